// The hero gear screen and its strengthen window played against the sample
// server: hero 1001 (level 10) wears Iron Gloves at level 3 (equipment slot
// 4); the bag holds six Forge Scrolls in slot 3 and 116 in slot 58. Each
// scroll the server takes raises the gloves a level, up to the hero's level.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../mall/MallFixture.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/IEquipData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/EquipDataQueryTable.h"
#include "data/tables/EquipStrengthQueryTable.h"
#include "data/tables/HeroGrowQueryTable.h"
#include "data/tables/HeroStarLvQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "net/receive/IHeroScreens.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/lists/ItemListContent.h"
#include "ui/screens/hero/EquipUpGrade.h"
#include "ui/screens/hero/HeroAccessoryUI.h"
#include "ui/screens/hero/HeroEquipUI.h"
#include "ui/screens/hero/HeroScreensLink.h"
#include "ui/screens/hero/HeroUI.h"

namespace {

using TzUI::EquipUpGrade;
using TzUI::HeroEquipUI;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

constexpr int kHero = 1001;
constexpr int kGloves = 4;         // the hero's hand piece, level 3
constexpr int kSmallStack = 3;     // six scrolls
constexpr int kLargeStack = 58;    // 116 scrolls
constexpr int kTomeSlot = 2;       // four experience tomes

class HeroGearRoad : public malltest::MallFixture {
protected:
    void SetUp() override {
        m_Parameters.emplace_back(9, "100");   // a one-star hero's growth
        m_Parameters.emplace_back(62, "100");  // a one-star hero's strengthening
        m_Texts[80] = "+{0}";
        m_Texts[529] = "Lv{0}";
        m_Texts[928] = "{0} used, {1} wasted, {2} levels";
        malltest::MallFixture::SetUp();
        // What the receivers ask of the gear screens, through the shell's link.
        Service<IHeroScreens>::Wire(std::make_shared<TzUI::HeroScreensLink>());
    }
    void AddTables(tztest::TestTables& tables) override {
        malltest::MallFixture::AddTables(tables);
        const EItemType kinds[4] = {EItemType::eIT_WeaponEquip, EItemType::eIT_HeadEquip, EItemType::eIT_BodyEquip,
                                    EItemType::eIT_HandEquip};
        for (int slot = 0; slot < 4; ++slot)
            for (int grade = 1; grade <= 3; ++grade) {
                ItemQueryRow row;
                row.m_ID = 20000 + 100 * slot + grade;
                row.m_Name = "Gear" + std::to_string(row.m_ID);
                row.m_Icon = "item_" + std::to_string(row.m_ID);
                row.m_ItemType = kinds[slot];
                row.m_ItemEquipFlag = static_cast<decltype(row.m_ItemEquipFlag)>(slot + 1);  // weapon .. hand
                row.m_Atk = row.m_Hp = row.m_Def = row.m_Cirt = 100;
                tables.Row<ItemQueryTable>(std::move(row));
            }
        // The accessories: 22001 grows to level 3, 22002 has one level only.
        for (int id : {22001, 22002}) {
            ItemQueryRow row;
            row.m_ID = id;
            row.m_Name = "Charm" + std::to_string(id);
            row.m_Icon = "item_" + std::to_string(id);
            row.m_Tip = "Tip" + std::to_string(id);
            row.m_ItemType = EItemType::eIT_Trophy;
            row.m_ItemEquipFlag = static_cast<decltype(row.m_ItemEquipFlag)>(5);  // an accessory
            row.m_ExtVar2 = id == 22001 ? 3 : 1;
            tables.Row<ItemQueryTable>(std::move(row));
        }
        // The growth and star rows a hero needs for its gear to be bound.
        for (int level = 1; level <= 20; ++level) {
            HeroGrowQueryRow row;
            row.m_Lv = level;
            tables.Row<HeroGrowQueryTable>(std::move(row));
        }
        for (int hero : {kHero, 1002})
            for (int star = 1; star <= 5; ++star) {
                HeroStarLvQueryRow row;
                row.m_ID = hero * 10 + star;
                row.m_HeroIndex = hero;
                row.m_Star = star;
                tables.Row<HeroStarLvQueryTable>(std::move(row));
            }
        ItemQueryRow tome;
        tome.m_ID = 24002;
        tome.m_ItemType = EItemType::eIT_HeroExpBook;
        tome.m_ExtVar1 = 100;
        tables.Row<ItemQueryTable>(std::move(tome));
        ItemQueryRow scroll;
        scroll.m_ID = 24003;
        scroll.m_Name = "Forge Scroll";
        scroll.m_Icon = "item_24003";
        scroll.m_ItemType = EItemType::eIT_EquipStrengVolumes;
        tables.Row<ItemQueryTable>(std::move(scroll));
        for (int level = 0; level <= 12; ++level) {
            EquipStrengthQueryRow row;
            row.m_Lv = level;
            row.m_Weapon = row.m_Head = row.m_Body = row.m_Hand = 10 * level;
            tables.Row<EquipStrengthQueryTable>(std::move(row));
        }
        for (int level = 1; level <= 20; ++level) {
            EquipDataQueryRow row;
            row.m_Lv = level;
            row.m_Weapon = row.m_Head = row.m_Body = row.m_Hand = 50;
            tables.Row<EquipDataQueryTable>(std::move(row));
        }
    }
    static int TomesHeld() { return Scrolls(kTomeSlot); }
    static int Scrolls(int slot) {
        std::shared_ptr<ItemData> item = DB::instance()->ItemDB()->GetItem(EItemContainerType::eICT_Item, slot);
        return item ? item->Amount() : 0;
    }
    static int GlovesLevel() {
        std::shared_ptr<HeroData> hero = CharacterManager::GetHeroDB()->GetHeroDataByID(kHero);
        std::shared_ptr<IEquipData> piece = hero ? hero->GetEquip(eHET_Hand) : nullptr;
        return piece ? piece->Lv : -1;
    }
    // The hero detail screen of a hero.
    TzUI::HeroUI* OpenHero(int hero) {
        MainUI::LoadUI<TzUI::HeroUI>(EUI::ui_hero, false, [hero](TzUI::HeroUI* screen) {
            screen->m_HeroID = hero;
            MainUI::SetUI(screen);
        });
        EXPECT_TRUE(Until([] { return MainUI::IsTopUI(EUI::ui_hero); }));
        return MainUI::GetUI<TzUI::HeroUI>(EUI::ui_hero);
    }
    // The hero detail screen of the hero, then its hand slot's handler.
    HeroEquipUI* OpenGloves() {
        OpenHero(kHero)->ClickEquip(eHET_Hand);
        // Shown once its preload (the star template) has arrived.
        EXPECT_TRUE(Until([] {
            HeroEquipUI* screen = MainUI::GetUI<HeroEquipUI>(EUI::ui_hero_equip);
            return MainUI::IsTopUI(EUI::ui_hero_equip) && screen != nullptr && screen->Hero() != nullptr;
        }));
        return MainUI::GetUI<HeroEquipUI>(EUI::ui_hero_equip);
    }
    EquipUpGrade* OpenWindow(HeroEquipUI* screen) {
        EXPECT_TRUE(TapAndRun(screen, "bottom/page_equip/btn_upgrade"));
        EquipUpGrade* window = nullptr;
        EXPECT_TRUE(Until([&] {
            window = MainUI::GetWindowUI<EquipUpGrade>(EUI::window_equip_upgrade);
            return window != nullptr && window->Grid() != nullptr && window->Grid()->IsBuilt();
        }));
        return window;
    }
    // Opens the panel of a bag slot's scrolls (false when it is not listed).
    bool Press(EquipUpGrade* window, int slot) {
        TzUI::ItemListContent* grid = window->Grid();
        for (std::size_t i = 0; i < grid->ItemDatas().size(); ++i)
            if (grid->ItemDatas()[i]->LocID == slot) {
                grid->OnElementPress(static_cast<int>(i));
                Run(0.2f);
                return window->Panel()->gameObject()->activeSelf();
            }
        return false;
    }
};

TEST_F(HeroGearRoad, AWholeStackStrengthensTheGlovesAndTheResultCountsIt) {
    HeroEquipUI* screen = OpenGloves();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->HeroID, kHero);
    EXPECT_EQ(screen->EquipPos, eHET_Hand);
    EXPECT_EQ(TextOf(screen, "top/txt_name"), "Gear20301");
    EXPECT_EQ(TextOf(screen, "top/num_level"), "Lv3");
    EXPECT_EQ(TextOf(screen, "top/area_equip/equip_hand/level/num_level"), "03");
    EXPECT_EQ(screen->TotalStrengthenValue(), 110);  // the hero's critical above its own: 50, and 20 a level
    EquipUpGrade* window = OpenWindow(screen);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Press(window, kSmallStack));
    // The whole stack is chosen, and the gloves are below the hero's level.
    EXPECT_EQ(window->Panel()->Number(), 6);
    EXPECT_TRUE(window->Panel()->UseButton()->IsInteractable());
    Sent();
    ASSERT_TRUE(TapAndRun(window->Panel(), "btn_use", 0.3f));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UIHandleItemEquipment(1,1001,4,3,6)"}));
    ASSERT_TRUE(Until([] { return GlovesLevel() == 9; }));
    Run(0.3f);
    EXPECT_EQ(Scrolls(kSmallStack), 0);
    EXPECT_EQ(TextOf(screen, "top/txt_result"), "6 used, 0 wasted, 6 levels");
    EXPECT_TRUE(Shown(screen, "top/txt_result"));
    EXPECT_EQ(TextOf(screen, "top/num_lplus"), "+6");
    EXPECT_EQ(TextOf(screen, "top/num_aplus"), "+120");
    EXPECT_FALSE(Shown(screen, "top/area_limit"));
    EXPECT_EQ(screen->UsedItemAmount, 0);
    EXPECT_EQ(TextOf(screen, "top/area_equip/equip_hand/level/num_level"), "09");
    // The used-up stack left the list.
    for (const std::shared_ptr<ItemData>& item : window->Grid()->ItemDatas()) EXPECT_NE(item->LocID, kSmallStack);
}

TEST_F(HeroGearRoad, ScrollsPastTheHeroLevelStayAndThePieceAtTheLevelCannotBeStrengthened) {
    HeroEquipUI* screen = OpenGloves();
    ASSERT_NE(screen, nullptr);
    EquipUpGrade* window = OpenWindow(screen);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Press(window, kLargeStack));
    ASSERT_EQ(window->Panel()->Number(), 116);
    Sent();
    ASSERT_TRUE(TapAndRun(window->Panel(), "btn_use", 0.3f));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UIHandleItemEquipment(1,1001,4,58,116)"}));
    // Seven levels to the hero's level 10; the rest stays in the bag.
    ASSERT_TRUE(Until([] { return GlovesLevel() == 10; }));
    Run(0.3f);
    EXPECT_EQ(Scrolls(kLargeStack), 109);
    EXPECT_EQ(TextOf(screen, "top/txt_result"), "7 used, 0 wasted, 7 levels");
    EXPECT_TRUE(Shown(screen, "top/area_limit"));
    EXPECT_EQ(TextOf(screen, "top/num_lplus"), "+7");
    // The panel stays on the stack, whose use is now refused on the client...
    ASSERT_TRUE(window->Panel()->gameObject()->activeSelf());
    EXPECT_EQ(window->Panel()->Number(), 109);
    EXPECT_FALSE(window->Panel()->UseButton()->IsInteractable());
    // ...and on the server: the limit with no level and nothing taken.
    SendData::luaHandleEquipmentStrengthen(kHero, kGloves, kLargeStack, 1);
    Run(0.5f);
    EXPECT_EQ(Scrolls(kLargeStack), 109);
    EXPECT_EQ(GlovesLevel(), 10);
    EXPECT_TRUE(Shown(screen, "top/area_limit"));
    EXPECT_FALSE(Shown(screen, "top/num_lplus"));
    EXPECT_EQ(TextOf(screen, "top/txt_result"), "0 used, 0 wasted, 0 levels");
    // More scrolls than the slot holds, or another hero's piece: refused.
    SendData::luaHandleEquipmentStrengthen(kHero, 1, kLargeStack, 200);
    SendData::luaHandleEquipmentStrengthen(1002, kGloves, kLargeStack, 1);
    Run(0.5f);
    EXPECT_EQ(Scrolls(kLargeStack), 109);
}

TEST_F(HeroGearRoad, ASlotTapMovesTheOpenWindowAndAResultOnTheGemPageOnlyResetsTheCount) {
    HeroEquipUI* screen = OpenGloves();
    ASSERT_NE(screen, nullptr);
    EquipUpGrade* window = OpenWindow(screen);
    ASSERT_NE(window, nullptr);
    // (The slot's handler: a tap there would land outside the window and close it.)
    screen->ClickEquip(eHET_Weapon);
    Run(0.2f);
    EXPECT_EQ(screen->EquipPos, eHET_Weapon);
    EXPECT_EQ(window->HeroEquipPos, eHET_Weapon);
    EXPECT_EQ(TextOf(screen, "top/num_level"), "Lv0");
    // A failure (count -1) shows no level and hides the gains.
    screen->UsedItemAmount = 4;
    HeroEquipUI::ShowStrengthenResultOnScreen(HeroEquipUI::eSER_Fail, -1);
    EXPECT_EQ(TextOf(screen, "top/txt_result"), "4 used, 4 wasted, 0 levels");
    EXPECT_FALSE(Shown(screen, "top/num_lplus"));
    EXPECT_TRUE(Shown(screen, "top/effect_fail"));
    // A press on the page clears the result.
    ASSERT_TRUE(TapAndRun(screen, "bottom/page_equip/area_tip/txt_tip"));
    EXPECT_FALSE(Shown(screen, "top/txt_result"));
    // On the gem page a result shows nothing but spends the stored count.
    screen->gameObject()->FindChild("bottom/area_tabs/tab_gem")->GetComponent<engine::Toggle>()->SetIsOnWithoutNotify(true);
    screen->gameObject()->FindChild("bottom/area_tabs/tab_equip")->GetComponent<engine::Toggle>()->SetIsOnWithoutNotify(false);
    screen->UsedItemAmount = 5;
    HeroEquipUI::ShowStrengthenResultOnScreen(HeroEquipUI::eSER_Success, 2);
    EXPECT_EQ(screen->UsedItemAmount, 0);
    EXPECT_FALSE(Shown(screen, "top/txt_result"));
}

TEST_F(HeroGearRoad, TheAccessoryScreenTakesTurnsWithTheGearScreenAndFallsBackToItsSlot) {
    OpenHero(kHero)->ClickTrophy(eHET_TrophyLeft);
    ASSERT_TRUE(Until([] { return MainUI::IsTopUI(EUI::ui_hero_accessory); }));
    TzUI::HeroAccessoryUI* screen = MainUI::GetUI<TzUI::HeroAccessoryUI>(EUI::ui_hero_accessory);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->HeroEquipPos, eHET_TrophyLeft);
    EXPECT_EQ(TextOf(screen, "top/txt_name"), "Charm22001");
    EXPECT_EQ(TextOf(screen, "bottom/area_buff/txt_tip"), "Tip22001");
    EXPECT_TRUE(screen->ComposeButton()->IsInteractable());  // level 1 of 3
    // Back from the bag with the empty right slot still empty: the left one again.
    screen->HeroEquipPos = eHET_TrophyRight;
    screen->Refresh(TzUI::ERefresh::eER_BackRefresh);
    EXPECT_EQ(screen->HeroEquipPos, eHET_TrophyLeft);
    EXPECT_EQ(TextOf(screen, "top/txt_name"), "Charm22001");
    // A piece's slot: the gear screen replaces this one, and back again.
    ASSERT_TRUE(TapAndRun(screen, "top/area_equip/equip_head/icon_head", 0.3f));
    ASSERT_TRUE(Until([] { return MainUI::IsTopUI(EUI::ui_hero_equip); }));
    Run(0.2f);
    EXPECT_FALSE(MainUI::IsExistUI(EUI::ui_hero_accessory));
    HeroEquipUI* gear = MainUI::GetUI<HeroEquipUI>(EUI::ui_hero_equip);
    EXPECT_EQ(gear->EquipPos, eHET_Head);
    ASSERT_TRUE(TapAndRun(gear, "top/area_equip/equip_accessory01", 0.3f));
    ASSERT_TRUE(Until([] { return MainUI::IsTopUI(EUI::ui_hero_accessory); }));
    Run(0.2f);
    EXPECT_FALSE(MainUI::IsExistUI(EUI::ui_hero_equip));
}

TEST_F(HeroGearRoad, AnAccessoryAtItsTopLevelCannotBeComposed) {
    OpenHero(1002)->ClickTrophy(eHET_TrophyLeft);
    ASSERT_TRUE(Until([] { return MainUI::IsTopUI(EUI::ui_hero_accessory); }));
    TzUI::HeroAccessoryUI* screen = MainUI::GetUI<TzUI::HeroAccessoryUI>(EUI::ui_hero_accessory);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(screen, "top/txt_name"), "Charm22002");
    EXPECT_FALSE(screen->ComposeButton()->IsInteractable());
}

}  // namespace
