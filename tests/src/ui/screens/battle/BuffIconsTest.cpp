// The buff icon rows: a battle bar's row (six fixed slots, the buffs with an
// icon in the controller's order, a hidden buff left out, a transferred buff
// with its transfer icon) and the field row (six slots made from one
// template image, every buff shown at 60 % with the default icon for a row
// without one, the icons of running-out buffs pulsing), fed with the scene's
// buffs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleHUDFixture.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/rules/BuffController.h"
#include "battle/rules/BuffQuery.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/tables/BuffQueryTable.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "support/PackedLoader.h"
#include "ui/screens/battle/BuffIconControler.h"
#include "ui/screens/battle/SceneBuffFeed.h"
#include "ui/screens/battle/TurnBattleHID.h"
#include "ui/screens/battle/TurnBattleUI.h"
#include "ui/screens/battle/TurnBuffIconControler.h"

namespace tztest {
namespace {

using namespace TzTurnBattle;

constexpr int kPositive = 801;  // 801..807: seven positive buffs with the icon "icon_item_0"
constexpr int kNegative = 811;  // a negative buff, "icon_item_1"
constexpr int kHidden = 812;    // a positive buff flagged hidden
constexpr int kTransfer = 813;  // a buff whose transferred form shows "item_10001"
constexpr int kNoIcon = 814;    // a positive buff whose row names no icon
constexpr int kSteady = 815;    // a positive buff flagged never to flicker

class BuffIconsTest : public BattleHUDFixture {
protected:
    void AddRows(TestTables& t) override {
        BattleHUDFixture::AddRows(t);
        auto add = [&t](int id, EBuffType type, const std::string& icon, EBuffFlag flag = eBF_None) {
            BuffQueryRow row;
            row.m_BuffID = id;
            row.m_BuffType = type;
            row.m_Icon = icon;
            row.m_BuffFlag = flag;
            return std::ref(t.Row<BuffQueryTable>(row));
        };
        for (int id = kPositive; id < kPositive + 7; ++id) add(id, eBFT_Positive, "icon_item_0");
        add(kNegative, eBFT_Negative, "icon_item_1");
        add(kHidden, eBFT_Positive, "icon_item_0", eBF_HideBuff);
        BuffQueryRow& transfer = add(kTransfer, eBFT_Positive, "icon_item_0");
        transfer.m_TransIcon = "item_10001";
        transfer.m_BuffTransType = eBFT_Positive;
        transfer.m_TransTIme = 5;
        add(kNoIcon, eBFT_Positive, "");
        add(kSteady, eBFT_Positive, "icon_item_0", eBF_NoFlicker);
        t.Parameter(93, "8");  // icons pulse below 8 units left
    }
    static void Add(BuffController& controller, int id, int time = 5, bool transfer = false) {
        const BuffQuery query(id, time, transfer);
        ASSERT_TRUE(controller.AddBuff(&query, nullptr)) << id;
    }
    static std::string Sprite(const engine::Ref<engine::Image>& image) {
        return image && image->sprite() ? image->sprite()->name() : "-";
    }
    // A field row's node with the given number of template images.
    static engine::Ref<engine::SceneObject> FieldNode(int images) {
        engine::Ref<engine::SceneObject> node = engine::SceneObject::Create("area_scenebuff");
        node->SetActive(false);
        for (int i = 0; i < images; ++i)
            engine::SceneObject::Create("buff", node->transform())->AddComponent<engine::Image>();
        return node;
    }
};

TEST_F(BuffIconsTest, ABarsRowShowsSixIconedBuffsPositivesFirst) {
    StartBattle(1);
    BattleAttrData* hero = m_Manager->DataBase()->HomeTeam().TeamActor()[0];
    TurnBuffIconControler* row = HUD()->HIDList()[0]->BuffRow();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->BuffIconList().size(), 6u);
    // Two positives, one hidden, one negative: the visible ones in the first
    // two slots, the rest disabled.
    Add(*hero->BuffIntegrate, kNegative);
    Add(*hero->BuffIntegrate, kPositive);
    Add(*hero->BuffIntegrate, kHidden);
    Add(*hero->BuffIntegrate, kTransfer, 5, true);
    Step(1);
    ASSERT_TRUE(LoaderRun::Settle());
    const auto& slots = row->BuffIconList();
    std::vector<std::string> shown;
    for (const auto& slot : slots) shown.push_back(slot->enabled() ? Sprite(slot) : "off");
    EXPECT_EQ(shown, (std::vector<std::string>{"icon_item_0", "item_10001", "icon_item_1", "off", "off", "off"}));

    // Seven iconed buffs and more: six slots, the seventh buff not shown.
    for (int id = kPositive + 1; id < kPositive + 7; ++id) Add(*hero->BuffIntegrate, id);
    Step(1);
    ASSERT_TRUE(LoaderRun::Settle());
    int enabled = 0;
    for (const auto& slot : slots) enabled += slot->enabled() ? 1 : 0;
    EXPECT_EQ(enabled, 6);
    EXPECT_EQ(Sprite(slots[5]), "icon_item_0");  // positives fill the "debuff" slots too
}

TEST_F(BuffIconsTest, TheFieldRowsSlotsComeFromItsOneTemplateImage) {
    engine::Ref<engine::SceneObject> two = FieldNode(2);
    engine::Ref<BuffIconControler> none = two->AddComponent<BuffIconControler>();
    none->GenEmptyBuffIconList();
    EXPECT_TRUE(none->BuffIconList().empty());
    EXPECT_FALSE(two->activeSelf());

    engine::Ref<engine::SceneObject> one = FieldNode(1);
    engine::Ref<BuffIconControler> row = one->AddComponent<BuffIconControler>();
    row->GenEmptyBuffIconList();
    ASSERT_EQ(row->BuffIconList().size(), 6u);
    EXPECT_EQ(one->transform()->childCount(), 6);
    EXPECT_TRUE(one->activeSelf());
    for (const auto& slot : row->BuffIconList()) EXPECT_FALSE(slot->gameObject()->activeSelf());
}

// The field rules: every buff in order, the default icon for a row without
// one, a hidden buff's slot hidden, 60 % size, and with parameter 93 at 8
// the transparency |(left mod 10) / 5 - 1| below 8 units left.
TEST_F(BuffIconsTest, TheFieldRowShowsEveryBuffAndPulsesThoseRunningOut) {
    StartBattle(1);
    BattleAttrData* hero = m_Manager->DataBase()->HomeTeam().TeamActor()[0];
    Add(*hero->BuffIntegrate, kPositive, 3);
    Add(*hero->BuffIntegrate, kPositive + 1, 5);
    Add(*hero->BuffIntegrate, kPositive + 2, 8);
    Add(*hero->BuffIntegrate, kSteady, 3);
    Add(*hero->BuffIntegrate, kNoIcon, 9);
    Add(*hero->BuffIntegrate, kHidden, 9);
    engine::Ref<engine::SceneObject> node = FieldNode(1);
    engine::Ref<BuffIconControler> row = node->AddComponent<BuffIconControler>();
    row->GenEmptyBuffIconList();
    hero->BuffIntegrate->AddBuffObserver(row.get());  // drawn at once
    Step(1);
    ASSERT_TRUE(LoaderRun::Settle());
    const auto& slots = row->BuffIconList();
    ASSERT_EQ(slots.size(), 6u);
    struct Slot {
        bool shown;
        std::string icon;
        float alpha;
    };
    const std::vector<Slot> expected = {{true, "icon_item_0", 0.4f}, {true, "icon_item_0", 0.0f},
                                        {true, "icon_item_0", 1.0f}, {true, "icon_item_0", 1.0f},
                                        {true, "unknown_skill", 1.0f}, {false, "", 1.0f}};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]->gameObject()->activeSelf(), expected[i].shown) << i;
        if (!expected[i].shown) continue;
        EXPECT_EQ(Sprite(slots[i]), expected[i].icon) << i;
        EXPECT_NEAR(slots[i]->color.a, expected[i].alpha, 1e-5f) << i;
        EXPECT_FLOAT_EQ(slots[i]->transform()->localScale().x, 0.6f) << i;
    }
    // Fewer buffs: the slots past them back at full size and hidden.
    hero->BuffIntegrate->ClearBuffControler();
    row->RefBuffUI(hero->BuffIntegrate.get());
    for (const auto& slot : slots) {
        EXPECT_FALSE(slot->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(slot->transform()->localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(slot->color.a, 1.0f);
    }
}

// The field row fed with the scene's buffs: a buff the stage or a world event
// adds shows within a frame, one removed goes.
TEST_F(BuffIconsTest, TheFieldRowIsFedWithTheScenesBuffs) {
    CharDB* chars = DB::instance()->CharDB();
    if (!chars->CharData()) chars->SetCharData(std::make_shared<CharData>());
    std::vector<int>& scene = chars->CharData()->SceneBuffs();
    scene = {kPositive};
    engine::Ref<engine::SceneObject> node = FieldNode(1);
    engine::Ref<BuffIconControler> row = node->AddComponent<BuffIconControler>();
    row->GenEmptyBuffIconList();
    node->AddComponent<SceneBuffFeed>();
    Step(1);
    ASSERT_TRUE(LoaderRun::Settle());
    const auto& slots = row->BuffIconList();
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_TRUE(slots[0]->gameObject()->activeSelf());
    EXPECT_EQ(Sprite(slots[0]), "icon_item_0");
    EXPECT_FALSE(slots[1]->gameObject()->activeSelf());

    scene.push_back(kNegative);
    Step(1);
    ASSERT_TRUE(LoaderRun::Settle());
    EXPECT_TRUE(slots[1]->gameObject()->activeSelf());
    EXPECT_EQ(Sprite(slots[1]), "icon_item_1");

    scene.clear();
    Step(1);
    for (const auto& slot : slots) EXPECT_FALSE(slot->gameObject()->activeSelf());
}

}  // namespace
}  // namespace tztest
