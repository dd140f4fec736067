// The hero gear screen and its strengthen window played against the sample
// server: hero 1001 (level 10) wears Iron Gloves at level 3 (equipment slot
// 4); the bag holds six Forge Scrolls in slot 3 and 116 in slot 58. Each
// scroll the server takes raises the gloves a level, up to the hero's level.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../mall/MallFixture.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/EquipData.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/IEquipData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/EquipDataQueryTable.h"
#include "data/tables/EquipStrengthQueryTable.h"
#include "data/tables/HeroGrowQueryTable.h"
#include "data/tables/HeroStarLvQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "native/sdk/SdkDevice.h"
#include "net/bridge/SendData.h"
#include "net/receive/IHeroScreens.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/ItemListContent.h"
#include "ui/screens/collection/CollectionComponents.h"
#include "ui/screens/hero/EquipUpGrade.h"
#include "ui/screens/hero/GemRefineUI.h"
#include "ui/screens/hero/GemUI.h"
#include "ui/screens/hero/HeroAccessoryUI.h"
#include "ui/screens/hero/HeroEquipUI.h"
#include "ui/screens/hero/HeroScreensLink.h"
#include "ui/screens/hero/HeroUI.h"
#include "ui/screens/mainmenu/MainMenu.h"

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

TEST_F(HeroGearRoad, ASlotTapMovesTheOpenWindowAndAResultOnTheGemPageIsIgnored) {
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
    // On the gem page a result is ignored entirely: nothing shows, the stored count stays.
    screen->gameObject()->FindChild("bottom/area_tabs/tab_gem")->GetComponent<engine::Toggle>()->SetIsOnWithoutNotify(true);
    screen->gameObject()->FindChild("bottom/area_tabs/tab_equip")->GetComponent<engine::Toggle>()->SetIsOnWithoutNotify(false);
    screen->UsedItemAmount = 5;
    HeroEquipUI::ShowStrengthenResultOnScreen(HeroEquipUI::eSER_Success, 2);
    EXPECT_EQ(screen->UsedItemAmount, 5);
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

// ---------------------------------------------------------------- gems
// The gem bag, its panel and the refine screen against the sample server,
// from the hero detail's hand slot. The sample character holds forty gems:
// slot s holds a Ruby, Topaz, Sapphire or Emerald by (s - 1) % 4 (ranks 1 to
// 4; the Topazes, yellow, at slots 2, 6, 10, ...), each with one buff, and
// 80 gem dust. Crushing yields 10/20/40/80 dust by rank up to 100 held; a
// refine costs 20/50/80/100 dust by level, or 30 diamonds.
namespace gems {

using TzUI::GemRefineUI;
using TzUI::GemUI;
using TzUI::WindowCheck;

class GemRoad : public HeroGearRoad {
protected:
    void SetUp() override {
        const std::pair<int, const char*> parameters[] = {{37, "10"}, {38, "20"}, {39, "40"}, {40, "80"}, {41, "20"},
                                                           {42, "50"}, {43, "80"}, {44, "100"}, {45, "30"}, {70, "200"},
                                                           {73, "100"}};
        for (const auto& [id, value] : parameters) m_Parameters.emplace_back(id, value);
        m_Texts[111] = "Use";
        m_Texts[112] = "Remove";
        m_Texts[321] = "no effect";
        m_Texts[322] = "???";
        m_Texts[324] = "{0}/{1}";
        m_Texts[3044] = "crush {0} for {1}?";
        m_Texts[3046] = "dust full";
        m_Texts[3047] = "{0} dust?";
        m_Texts[3048] = "{0} diamonds?";
        HeroGearRoad::SetUp();
    }
    void AddTables(tztest::TestTables& tables) override {
        HeroGearRoad::AddTables(tables);
        const EItemEquipFlag colours[4] = {eIEF_RedGem, eIEF_YellowGem, eIEF_BlueGem, eIEF_GreenGem};
        for (int k = 0; k < 4; ++k) {
            ItemQueryRow row;
            row.m_ID = 23001 + k;
            row.m_Name = "Gem" + std::to_string(row.m_ID);
            row.m_Icon = "item_" + std::to_string(row.m_ID);
            row.m_ItemType = EItemType::eIT_Gem;
            row.m_ItemEquipFlag = colours[k];
            row.m_ExtVar1 = k + 1;
            tables.Row<ItemQueryTable>(std::move(row));
        }
        for (int id = 401; id <= 412; ++id) {
            BuffQueryRow row;
            row.m_BuffID = id;
            row.m_Tip = "Buff" + std::to_string(id);
            tables.Row<BuffQueryTable>(std::move(row));
        }
    }
    static WindowCheck* Box() { return MainUI::GetWindowUI<WindowCheck>(EUI::window_default); }
    static std::string BoxText() {
        WindowCheck* box = Box();
        return box != nullptr ? TextOf(box, "window/txt_content_mid") : "<no box>";
    }
    static std::shared_ptr<ItemData> GemAt(int location) {
        return DB::instance()->ItemDB()->GetItem(EItemContainerType::eICT_Gem, location);
    }
    static int GemLocIDOfGloves() {
        std::shared_ptr<HeroData> hero = CharacterManager::GetHeroDB()->GetHeroDataByID(kHero);
        std::shared_ptr<IEquipData> piece = hero ? hero->GetEquip(eHET_Hand) : nullptr;
        const EquipData* equip = piece ? piece->AsEquipData() : nullptr;
        return equip != nullptr ? equip->GemLocID : -1;
    }
    static std::vector<std::string> SentOf(const std::string& function) {
        std::vector<std::string> sent;
        for (const std::string& s : Sent())
            if (s.rfind(function, 0) == 0) sent.push_back(s);
        return sent;
    }
    static std::size_t Spent() { return native::SdkDevice::CallsOf("Native_EventLog_SpentCredits").size(); }
    // The gear screen's gem tab on an empty piece opens the bag in inlay mode.
    // With a gem in the piece, the page's inlay button (`throughPage`) does.
    GemUI* OpenInlayBag(HeroEquipUI* gear, bool throughPage = false) {
        EXPECT_TRUE(TapAndRun(gear, "bottom/area_tabs/tab_gem"));
        if (throughPage) {
            EXPECT_TRUE(TapAndRun(gear, "bottom/page_gem/btn_inlay"));
        }
        GemUI* bag = nullptr;
        EXPECT_TRUE(Until([&] {
            bag = MainUI::GetUI<GemUI>(EUI::ui_gem);
            return MainUI::IsTopUI(EUI::ui_gem) && bag != nullptr && bag->List()->IsBuilt();
        }));
        return bag;
    }
    // Opens the panel of the gem at a grid index.
    bool Press(GemUI* bag, int index) {
        bag->List()->OnElementPress(index);
        Run(0.2f);
        return bag->Panel()->gameObject()->activeSelf();
    }
    // Sets the first listed Topaz into the gloves; its location.
    int InlayTopaz(HeroEquipUI* gear) {
        GemUI* bag = OpenInlayBag(gear);
        if (bag == nullptr || bag->List()->ItemDatas().empty() || !Press(bag, 0)) return 0;
        const int location = bag->List()->ItemDatas()[0]->LocID;
        Sent();
        EXPECT_TRUE(TapAndRun(bag->Panel(), "btn_inlay"));
        EXPECT_TRUE(Until([] { return !MainUI::IsExistUI(EUI::ui_gem) && MainUI::IsTopUI(EUI::ui_hero_equip); }));
        EXPECT_TRUE(Until([&] { return GemLocIDOfGloves() == location; }));
        return location;
    }
};

TEST_F(GemRoad, TheHandSlotsInlayLocksTheBagToYellowAndTheConfirmedInlayClosesIt) {
    HeroEquipUI* gear = OpenGloves();
    ASSERT_NE(gear, nullptr);
    GemUI* bag = OpenInlayBag(gear);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->HeroID, kHero);
    EXPECT_EQ(bag->EquipLocID, kGloves);
    EXPECT_EQ(bag->GemType, eIEF_YellowGem);
    EXPECT_EQ(bag->GemTabType, GemUI::eGTT_Yellow);
    for (GemUI::EGemTabType tab : {GemUI::eGTT_Red, GemUI::eGTT_Yellow, GemUI::eGTT_Blue, GemUI::eGTT_Green}) {
        EXPECT_EQ(bag->Tab(tab)->isOn(), tab == GemUI::eGTT_Yellow) << tab;
        EXPECT_EQ(bag->Tab(tab)->IsInteractable(), tab == GemUI::eGTT_Yellow) << tab;
    }
    EXPECT_FALSE(bag->GrindToggle()->activeSelf());
    EXPECT_EQ(TextOf(bag, "top/num_dust"), "80");
    EXPECT_EQ(TextOf(bag, "top/num_gem"), "40/200");
    // Only the ten Topazes, and another tab changes nothing.
    ASSERT_EQ(bag->List()->ItemDatas().size(), 10u);
    for (const std::shared_ptr<ItemData>& gem : bag->List()->ItemDatas()) EXPECT_EQ(gem->m_ItemQueryRow->m_ID, 23002);
    ASSERT_TRUE(TapAndRun(bag, "bottom/area_tabs/tab_red"));
    EXPECT_EQ(bag->GemTabType, GemUI::eGTT_Yellow);
    EXPECT_EQ(bag->List()->ItemDatas().size(), 10u);
    // The panel of a loose gem: inlay and crush, no removal, no refine.
    ASSERT_TRUE(Press(bag, 0));
    const int location = bag->List()->ItemDatas()[0]->LocID;
    EXPECT_TRUE(Shown(bag->Panel(), "btn_inlay"));
    EXPECT_FALSE(Shown(bag->Panel(), "btn_remove"));
    EXPECT_FALSE(Shown(bag->Panel(), "btn_refine"));
    EXPECT_TRUE(Shown(bag->Panel(), "btn_decompose"));
    EXPECT_TRUE(Shown(bag->Panel(), "buff01"));
    EXPECT_EQ(TextOf(bag->Panel(), "txt_title"), "Gem23002");
    Sent();
    ASSERT_TRUE(TapAndRun(bag->Panel(), "btn_inlay", 0.0f));
    EXPECT_EQ(SentOf("UIHandleItemEquipment"),
              (std::vector<std::string>{"UIHandleItemEquipment(2," + std::to_string(kHero) + ",4," + std::to_string(location) + ",1)"}));
    // The server's confirmation (eER_Gem_Equip) closes the bag on the gear screen.
    ASSERT_TRUE(Until([] { return !MainUI::IsExistUI(EUI::ui_gem) && MainUI::IsTopUI(EUI::ui_hero_equip); }));
    ASSERT_TRUE(Until([&] { return GemLocIDOfGloves() == location; }));
    EXPECT_GE(GemAt(location)->HeroEquipPosHeroID(), 1);
    // Opened again, the worn gem offers its removal, which the server takes back.
    bag = OpenInlayBag(gear, true);
    ASSERT_NE(bag, nullptr);
    int index = -1;
    for (std::size_t i = 0; i < bag->List()->ItemDatas().size(); ++i)
        if (bag->List()->ItemDatas()[i]->LocID == location) index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    ASSERT_TRUE(Press(bag, index));
    EXPECT_TRUE(Shown(bag->Panel(), "btn_remove"));
    EXPECT_FALSE(Shown(bag->Panel(), "btn_inlay"));
    EXPECT_FALSE(Shown(bag->Panel(), "btn_decompose"));
    EXPECT_EQ(TextOf(bag->Panel(), "btn_remove/txt_remove"), "Remove");
    Sent();
    ASSERT_TRUE(TapAndRun(bag->Panel(), "btn_remove", 0.0f));
    EXPECT_EQ(SentOf("UIHandleItemEquipment"),
              (std::vector<std::string>{"UIHandleItemEquipment(2," + std::to_string(kHero) + ",4," + std::to_string(location) + ",0)"}));
    ASSERT_TRUE(Until([] { return GemLocIDOfGloves() == 0; }));
    ASSERT_TRUE(Until([] { return !MainUI::IsExistUI(EUI::ui_gem); }));
}

TEST_F(GemRoad, ACrushUpToTheDustCapAsksAndOnePastItShowsTheFullBox) {
    HeroEquipUI* gear = OpenGloves();
    ASSERT_NE(gear, nullptr);
    GemUI* bag = OpenInlayBag(gear);
    ASSERT_NE(bag, nullptr);
    // 80 held and 20 from a Topaz: exactly the cap of 100, so it asks.
    ASSERT_TRUE(Press(bag, 0));
    const int first = bag->List()->ItemDatas()[0]->LocID;
    Sent();
    ASSERT_TRUE(TapAndRun(bag->Panel(), "btn_decompose"));
    ASSERT_TRUE(Until([] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), "crush Gem23002 for 20?");
    Box()->OnConfirm();
    EXPECT_EQ(SentOf("UIHandleItemGem"), (std::vector<std::string>{"UIHandleItemGem(1," + std::to_string(first) + ",23002,0)"}));
    ASSERT_TRUE(Until([&] { return GemAt(first) == nullptr && Me().GemDust() == 100; }));
    Run(0.3f);
    EXPECT_EQ(TextOf(bag, "top/num_dust"), "100");
    EXPECT_EQ(TextOf(bag, "top/num_gem"), "39/200");
    // The crush rebuilt the grid without the gem.
    ASSERT_EQ(bag->List()->ItemDatas().size(), 9u);
    ASSERT_FALSE(Box());
    // One more Topaz would pass the cap: the full box, and nothing is sent.
    ASSERT_TRUE(Press(bag, 0));
    ASSERT_TRUE(TapAndRun(bag->Panel(), "btn_decompose"));
    ASSERT_TRUE(Until([] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), "dust full");
    Box()->OnConfirm();
    Run(0.3f);
    EXPECT_TRUE(SentOf("UIHandleItemGem").empty());
    EXPECT_EQ(bag->List()->ItemDatas().size(), 9u);
    // The server holds the same cap.
    SendData::luaHandleGemCrush(bag->List()->ItemDatas()[0]->LocID, 23002);
    Run(0.5f);
    EXPECT_EQ(Me().GemDust(), 100);
    EXPECT_EQ(bag->List()->ItemDatas().size(), 9u);
}

TEST_F(GemRoad, ALockTapSetsTheMarkAtOnceAndALockedGemIsNotCrushed) {
    HeroEquipUI* gear = OpenGloves();
    ASSERT_NE(gear, nullptr);
    GemUI* bag = OpenInlayBag(gear);
    ASSERT_NE(bag, nullptr);
    ASSERT_TRUE(Press(bag, 0));
    const int loc = bag->List()->ItemDatas()[0]->LocID;
    engine::Toggle* lock = bag->Panel()->gameObject()->FindChild("btn_lock")->GetComponent<engine::Toggle>().get();
    ASSERT_NE(lock, nullptr);
    Sent();
    // The tap, without a frame: the request goes and the record is locked at once.
    lock->SetIsOnWithoutNotify(true);
    bag->Panel()->ClickLockBtn();
    EXPECT_TRUE(GemAt(loc)->Lock);
    EXPECT_EQ(SentOf("UIHandleItem("), (std::vector<std::string>{"UIHandleItem(3,3," + std::to_string(loc) + ",1,0,0,0)"}));
    ASSERT_TRUE(Until([loc] { return GemAt(loc) && GemAt(loc)->Lock; }));
    // The server keeps a locked gem from the crush.
    const std::int64_t dust = Me().GemDust();
    SendData::luaHandleGemCrush(loc, GemAt(loc)->ItemID());
    Run(0.5f);
    ASSERT_NE(GemAt(loc), nullptr);
    EXPECT_EQ(Me().GemDust(), dust);
    // Unlocking the same way.
    lock->SetIsOnWithoutNotify(false);
    bag->Panel()->ClickLockBtn();
    EXPECT_FALSE(GemAt(loc)->Lock);
    ASSERT_TRUE(Until([loc] { return GemAt(loc) && !GemAt(loc)->Lock; }));
}

TEST_F(GemRoad, RefiningAsksOnceForDustAndOnceForDiamondsAndARefusalGivesTheButtonBack) {
    HeroEquipUI* gear = OpenGloves();
    ASSERT_NE(gear, nullptr);
    const int location = InlayTopaz(gear);
    ASSERT_GE(location, 1);
    Run(0.3f);
    ASSERT_TRUE(TapAndRun(gear, "bottom/area_tabs/tab_gem"));
    ASSERT_TRUE(TapAndRun(gear, "bottom/page_gem/btn_refine"));
    ASSERT_TRUE(Until([] { return MainUI::IsTopUI(EUI::ui_gem_refine); }));
    GemRefineUI* screen = MainUI::GetUI<GemRefineUI>(EUI::ui_gem_refine);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GemUID, location);
    const std::string cost = "bottom/area_buffchange/area_cost/";
    const std::string refine = "bottom/area_buffchange/btn_refine";
    // A level-2 gem: 50 dust of the 80 held pay it.
    EXPECT_EQ(TextOf(screen, cost + "num_cost_dust"), "50");
    EXPECT_TRUE(Shown(screen, cost + "num_cost_dust"));
    EXPECT_FALSE(Shown(screen, cost + "num_cost_diamond"));
    EXPECT_EQ(TextOf(screen, "bottom/area_buff/buff02/txt_buff"), "no effect");
    EXPECT_FALSE(screen->ApplyButton()->IsInteractable());
    const std::size_t spent = Spent();
    ASSERT_TRUE(TapAndRun(screen, refine, 0.0f));
    ASSERT_TRUE(Until([] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), "50 dust?");
    EXPECT_EQ(Box()->WindowType, WindowCheck::EWindowType::eWT_CostGem);
    Run(1.2f);
    Sent();
    Box()->OnConfirm();
    EXPECT_FALSE(screen->RefineButton()->IsInteractable());
    ASSERT_TRUE(Until([] { return !SentOf("UIHandleItemGem").empty() || Me().GemDust() != 80; }));
    ASSERT_TRUE(Until([&] { return Me().GemDust() == 30 && screen->RefineButton()->IsInteractable(); }));
    Run(0.2f);
    // The rolled buff shows and can be accepted; dust is not reported as spent.
    EXPECT_NE(TextOf(screen, "bottom/area_buffchange/buffafter/txt_buff"), "???");
    EXPECT_TRUE(screen->ApplyButton()->IsInteractable());
    EXPECT_EQ(Spent(), spent);
    // 30 dust is short now: diamonds pay the next refine, and the cost line says so.
    EXPECT_TRUE(Shown(screen, cost + "num_cost_diamond"));
    EXPECT_FALSE(Shown(screen, cost + "num_cost_dust"));
    EXPECT_EQ(TextOf(screen, cost + "num_cost_diamond"), "30");
    const int diamonds = Me().Diamond();
    ASSERT_TRUE(TapAndRun(screen, refine, 0.0f));
    ASSERT_TRUE(Until([] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), "30 diamonds?");
    Run(1.2f);
    Box()->OnConfirm();
    EXPECT_EQ(Spent(), spent);
    ASSERT_TRUE(Until([&] { return Me().Diamond() == diamonds - 30 && screen->RefineButton()->IsInteractable(); }));
    Run(0.2f);
    EXPECT_EQ(Spent(), spent + 1);
    // Each currency asks once: the next diamond refine goes without a box.
    Run(1.2f);
    Sent();
    ASSERT_TRUE(TapAndRun(screen, refine, 1.0f));
    EXPECT_EQ(Box(), nullptr);
    ASSERT_TRUE(Until([&] { return Me().Diamond() == diamonds - 60; }));
    Run(0.3f);
    EXPECT_EQ(Spent(), spent + 2);
    // A line the server has no buff on (the client's copy says otherwise): refused.
    GemAt(location)->Buff()[1] = 404;
    screen->Refresh(TzUI::ERefresh::eER_BackRefresh);
    Run(1.2f);
    ASSERT_TRUE(TapAndRun(screen, "bottom/area_buff/buff02"));
    ASSERT_EQ(screen->RefineIndex(), GemRefineUI::eGB_Two);
    Run(1.2f);
    Sent();
    ASSERT_TRUE(TapAndRun(screen, refine, 0.0f));
    EXPECT_FALSE(screen->RefineButton()->IsInteractable());
    ASSERT_TRUE(Until([] { return !SentOf("UIHandleItemGem").empty(); }));
    ASSERT_TRUE(Until([&] { return screen->RefineButton()->IsInteractable(); }));
    Run(0.3f);
    EXPECT_EQ(Me().Diamond(), diamonds - 60);
    EXPECT_EQ(Spent(), spent + 2);
}

TEST_F(GemRoad, TheHubsBackButtonLiesInFrontOfTheBarScreensAndTakesEachHome) {
    // The bag, the gem bag and its refine screen, the talents, the refine
    // grid and the closet keep clear of the hub's bar: a finger on the back
    // button touches the button and goes home.
    using TzUI::MainMenu;
    struct Case {
        EUI screen;
        std::function<void(MainMenu& hub)> open;
    };
    const Case cases[] = {
        {EUI::ui_item, [](MainMenu& hub) { hub.ItemBtnClick(); }},
        {EUI::ui_gem, [](MainMenu& hub) { hub.GemBtnClick(); }},
        {EUI::ui_gem_refine, [](MainMenu& hub) { GemRefineUI::OpenFor(&hub, 1); }},
        {EUI::ui_ability, [](MainMenu& hub) { hub.AbilityBtnClick(); }},
        {EUI::ui_user_refine, [](MainMenu& hub) { hub.RefineBtnClick(); }},
        {EUI::ui_costume, [](MainMenu& hub) { hub.CostumeBtnClick(); }},
    };
    TzUI::RegisterCollectionComponents();
    engine::Ref<engine::SceneObject> back = m_Hub->gameObject()->FindChild("btn_back");
    ASSERT_TRUE(back);
    for (const Case& c : cases) {
        const std::string name = TzUI::UIName::GetUIName(c.screen);
        Run(1.0f);  // the hub's press cool-down
        c.open(*m_Hub);
        ASSERT_TRUE(Until([&] { return MainUI::IsTopUI(c.screen); })) << name;
        Run(0.3f);
        ASSERT_TRUE(back->activeInHierarchy()) << name;
        const engine::Rect rect = dynamic_cast<engine::RectTransform*>(back->transform())->worldRect();
        const std::vector<engine::RaycastResult> hits = engine::EventSystem::current()->RaycastAll(
            engine::Vector2{rect.x + rect.width / 2, rect.y + rect.height / 2});
        ASSERT_FALSE(hits.empty()) << name;
        EXPECT_EQ(hits.front().gameObject.get(), back.get())
            << name << " in front: " << hits.front().gameObject->name();
        Run(1.0f);
        ASSERT_TRUE(TapAndRun(m_Hub.get(), "btn_back", 0.3f)) << name;
        EXPECT_TRUE(Until([&] { return !MainUI::IsExistUI(c.screen) && MainUI::IsTopUI(EUI::ui_menu); })) << name;
    }
}

}  // namespace gems

}  // namespace
