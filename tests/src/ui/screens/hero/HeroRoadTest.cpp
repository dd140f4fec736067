// The hero detail screen and its level-up window played against the sample
// server: the sample character's hero 1001 (level 10) is fed the tomes of
// bag slot 2 (four of them); the server takes the tomes, grows the hero and
// answers, and the screen and the grid redraw from that answer; hero 1002
// (two stars) is evolved to five for 260 of the character's 300 evolve
// points; hero 1005 (five stars) is awakened to six for the rest of them and
// items of the bag, and the item reply 33 starts the awakening show. A use
// the bag or the points cannot cover is refused. Hero 1001 lights the first
// star of its melee astrolabe for two of the twenty star stones 17537 held.
// The talent screen spends the character's two unspent points on talent
// group 1 (one of two levels held) and resets the tree for gems. The refine
// screen unlocks the first rank of the special part for 10 diamonds, then
// refines it for 20: the first time it asks, the next time it goes after
// 0.8 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../mall/MallFixture.h"
#include "assets/ResourceLoader.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/ExpertQueryTable.h"
#include "data/tables/SpellQueryTable.h"
#include "data/tables/HeroAstrolabeQueryTable.h"
#include "data/tables/HeroStarLvQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/LevelQueryTable.h"
#include "data/tables/QueryDB.h"
#include "native/sdk/SdkDevice.h"
#include "engine/Log.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "presentation/staging/shows/AwakeController.h"
#include "src/net/BridgeTestSupport.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/ItemListContent.h"
#include "ui/screens/hero/AbilityUI.h"
#include "ui/screens/hero/GalaxyUI.h"
#include "ui/screens/hero/HeroAwake.h"
#include "ui/screens/hero/HeroEvolve.h"
#include "ui/screens/hero/HeroUI.h"
#include "ui/screens/hero/HeroUpGrade.h"
#include "ui/screens/hero/UserRefineUI.h"
#include "ui/screens/collection/WindowScreenHeroStory.h"

namespace {

using TzUI::HeroUI;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

constexpr int kTome = 24002;
constexpr int kTomeSlot = 2;  // four tomes in the sample bag

class HeroRoad : public malltest::MallFixture {
protected:
    void SetUp() override {
        m_Parameters.emplace_back(67, "11");   // the level cap
        m_Parameters.emplace_back(332, "6");  // awakened from six stars
        // The evolve points of the steps 2 to 3, 3 to 4 and 4 to 5, as the sample server counts them.
        m_Parameters.emplace_back(34, "30");
        m_Parameters.emplace_back(35, "80");
        m_Parameters.emplace_back(36, "150");
        m_Parameters.emplace_back(461, "300");  // the step from 5 to 6
        // The talent reset: 50 gems below level 2, 120 from it.
        m_Parameters.emplace_back(389, "50");
        m_Parameters.emplace_back(390, "120");
        m_Parameters.emplace_back(392, "2");
        // The refine: four ranks in the special part, 10 diamonds to unlock
        // the first, 20 a refine.
        m_Parameters.emplace_back(232, "20");
        m_Parameters.emplace_back(233, "4");
        m_Parameters.emplace_back(253, "10");
        malltest::MallFixture::SetUp();
    }
    void AddTables(tztest::TestTables& tables) override {
        malltest::MallFixture::AddTables(tables);
        // Level 10 starts at 0 experience, the cap (11) at 250.
        for (int level = 1; level <= 12; ++level) {
            LevelQueryRow row;
            row.m_Level = level;
            row.m_HeroExp = level <= 10 ? 0u : 250u * static_cast<uint32_t>(level - 10);
            tables.Row<LevelQueryTable>(std::move(row));
        }
        ItemQueryRow tome;
        tome.m_ID = kTome;
        tome.m_Name = "Hero Tome";
        tome.m_ItemType = EItemType::eIT_HeroExpBook;
        tome.m_ExtVar1 = 100;
        tables.Row<ItemQueryTable>(std::move(tome));
        // The sixth star of hero 1005 needs ten of 25003 and two of 29101
        // (bag slots 16 and 71 hold 32 and 142 of the first, 54 108 of the second).
        // Talent groups 1 (the root) and 2 below it, of two levels each.
        for (int k = 0; k < 4; ++k) {
            ExpertQueryRow row;
            row.m_ID = k + 1;
            row.m_SkillID = 3001 + k;
            row.m_GroupID = 1 + k / 2;
            if (k % 2 == 0) row.m_PosData = {SubPosData{k == 0 ? 0 : -100, k == 0 ? 0 : -100, {EPointType::ePT_Middle}}};
            if (k == 1) row.m_UnLockData = {SubUnLockData{{2}, {3002}, 500}};
            tables.Row<ExpertQueryTable>(std::move(row));
            SpellQueryRow spell;  // the talent, its icon named as the spell table stores it
            spell.m_ID = 3001 + k;
            spell.m_Icon = "skill_" + std::to_string(3001 + k) + ".png";
            tables.Row<SpellQueryTable>(std::move(spell));
        }
        // The melee astrolabe's first two stars (the sample's rows 11 and 12).
        for (int star = 0; star < 2; ++star) {
            HeroAstrolabeRow row;
            row.m_ID = 11 + star;
            row.m_Type = static_cast<EHeroAstrolabeType>(2);
            row.m_Order = star + 1;
            row.m_StarStone1 = 17537;
            row.m_NeedCount1 = 2 + star;
            row.m_Atk = star == 0 ? 0 : 8;
            row.m_Hp = star == 0 ? 40 : 0;
            tables.Row<HeroAstrolabeQueryTable>(std::move(row));
        }
        for (int id : {25003, 29101, 17537}) {
            ItemQueryRow item;
            item.m_ID = id;
            item.m_Name = "Stone" + std::to_string(id);
            item.m_Icon = "icon_" + std::to_string(id);
            tables.Row<ItemQueryTable>(std::move(item));
        }
        for (int star = 1; star <= 6; ++star) {
            HeroStarLvQueryRow row;
            row.m_ID = 10050 + star;
            row.m_HeroIndex = 1005;
            row.m_Star = star;
            row.m_HpGrow = row.m_AtkGrow = row.m_DefGrow = row.m_CirtGrow = 100;
            row.m_Equip = {0, 0, 0, 0};
            if (star == 6) row.m_Evolutions = {EvolutionNeedData{25003, 10}, EvolutionNeedData{29101, 2}};
            tables.Row<HeroStarLvQueryTable>(std::move(row));
        }
    }
    static int Tomes() {
        std::shared_ptr<ItemData> item = DB::instance()->ItemDB()->GetItem(EItemContainerType::eICT_Item, kTomeSlot);
        return item ? item->Amount() : 0;
    }
    // The talent screen once it is initialised: it is pushed on the stack
    // first and laid out when its node and line templates have loaded.
    TzUI::AbilityUI* OpenTalents() {
        MainUI::LoadUI<TzUI::AbilityUI>(EUI::ui_ability, false, [](TzUI::AbilityUI* screen) { MainUI::SetUI(screen); });
        if (!Until([] { return MainUI::IsTopUI(EUI::ui_ability) && !MainUI::main()->IsLoading(); })) return nullptr;
        return MainUI::GetUI<TzUI::AbilityUI>(EUI::ui_ability);
    }
    HeroUI* OpenHero(int hero) {
        MainUI::LoadUI<HeroUI>(EUI::ui_hero, false, [hero](HeroUI* screen) {
            screen->m_HeroID = hero;
            MainUI::SetUI(screen);
        });
        // Laid out once its preloaded effects have come.
        EXPECT_TRUE(Until([] { return MainUI::IsTopUI(EUI::ui_hero) && !MainUI::main()->IsLoading(); }));
        return MainUI::GetUI<HeroUI>(EUI::ui_hero);
    }
};

TEST_F(HeroRoad, TomesUsedFromTheLevelUpRowGrowTheHeroAndTheGridShowsWhatIsLeft) {
    HeroUI* screen = OpenHero(1001);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->m_HeroData);
    EXPECT_EQ(TextOf(screen, "top/progress_exp/num_exp"), "0.0%");
    ASSERT_EQ(Tomes(), 4);
    ASSERT_TRUE(TapAndRun(screen, "bottom/page_info/btn_upgrade"));
    TzUI::HeroUpGrade* window = nullptr;
    ASSERT_TRUE(Until([&] {
        window = MainUI::GetWindowUI<TzUI::HeroUpGrade>(EUI::window_hero_upgrade);
        return window != nullptr && window->Grid() != nullptr && window->Grid()->IsBuilt();
    }));
    // The tome's icon opens the row: 250 needed, 100 each, 4 owned.
    TzUI::ItemListContent* grid = window->Grid();
    int at = -1;
    for (std::size_t i = 0; i < grid->ItemDatas().size(); ++i)
        if (grid->ItemDatas()[i]->LocID == kTomeSlot) at = static_cast<int>(i);
    ASSERT_GE(at, 0);
    grid->OnElementPress(at);
    Run(0.2f);
    TzUI::HeroInfoWindowItem* row = window->Row();
    ASSERT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->Number(), 3);
    EXPECT_EQ(TextOf(screen, "top/progress_upgrade/num_exp"), "100.0%");
    Sent();
    ASSERT_TRUE(TapAndRun(row, "btn_use", 0.5f));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UIHandleItem(1,1,2,3,1001,0,0)"}));
    // The server's answer: one tome left, the hero grown (1,500 experience).
    ASSERT_TRUE(Until([] { return Tomes() == 1; }));
    Run(0.3f);
    EXPECT_EQ(CharacterManager::GetHeroDB()->GetHeroDataByID(1001)->Exp(), 1500u);
    EXPECT_EQ(TextOf(screen, "top/progress_exp/num_exp"), "100.0%");
    bool listed = false;
    for (const std::shared_ptr<ItemData>& item : grid->ItemDatas())
        if (item->LocID == kTomeSlot) listed = item->Amount() == 1;
    EXPECT_TRUE(listed);
    // Three more than the bag holds: refused, nothing changes.
    SendData::luaHandleItemUse(EItemContainerType::eICT_Item, kTomeSlot, 3, kTome, 1001);
    Run(0.5f);
    EXPECT_EQ(Tomes(), 1);
    EXPECT_EQ(CharacterManager::GetHeroDB()->GetHeroDataByID(1001)->Exp(), 1500u);
}

TEST_F(HeroRoad, EvolvingToFiveStarsIsChargedAndTheWindowClosesItself) {
    HeroUI* screen = OpenHero(1002);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(Me().HeroClips(), 300);
    ASSERT_TRUE(TapAndRun(screen, "bottom/page_info/btn_evolve"));
    TzUI::HeroEvolve* window = nullptr;
    ASSERT_TRUE(Until([&] {
        window = MainUI::GetWindowUI<TzUI::HeroEvolve>(EUI::window_hero_evolve);
        return window != nullptr && window->OpenStar(4) != nullptr;
    }));
    window->SetEvolvePoint(window->OpenStar(4));
    EXPECT_EQ(window->NeedValue(), 260);
    Sent();
    window->ServerSetEvolve();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UIHeroEvolve(1002,5)"}));
    ASSERT_TRUE(Until([] { return CharacterManager::GetHeroDB()->GetHeroDataByID(1002)->Star() == 5; }));
    EXPECT_TRUE(Until([] { return !MainUI::IsExistWindowUI(EUI::window_hero_evolve); }));
    EXPECT_EQ(Me().HeroClips(), 40);
    EXPECT_EQ(screen->StarObjects(), 5);
    // Hero 1003 from three stars to five needs 230: refused.
    SendData::luaHeroEvolve(1003, 5);
    Run(0.5f);
    EXPECT_EQ(CharacterManager::GetHeroDB()->GetHeroDataByID(1003)->Star(), 3);
    EXPECT_EQ(Me().HeroClips(), 40);
}

TEST_F(HeroRoad, ASkillRaisedIsPaidInGoldAndOneThatCannotBePaidIsRefused) {
    ASSERT_EQ(Me().Gold(), 12000);
    // The unique skill of hero 1001 from rank 1 to 2: 3,000 gold, answered
    // with the hero (not acknowledged).
    SendData::luaHeroSkillLevelUp(1001, 2, 2);
    ASSERT_TRUE(Until([] { return Me().Gold() == 9000; }));
    Run(0.3f);
    EXPECT_EQ(tztest::LuaGlobal("type(NetSession.acks.UIHeroSkill)"), "nil");
    // From 2 to 3 costs 15,000: refused, only acknowledged.
    SendData::luaHeroSkillLevelUp(1001, 3, 2);
    ASSERT_TRUE(Until([] { return tztest::LuaGlobal("type(NetSession.acks.UIHeroSkill)") == "table"; }));
    EXPECT_EQ(Me().Gold(), 9000);
}

TEST_F(HeroRoad, AwakeningAtFiveStarsWaitsForReply33ThenHandsOverToTheShow) {
    HeroUI* screen = OpenHero(1005);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->m_HeroData->Star(), 5);
    screen->AwakeBtnClick();
    TzUI::HeroAwake* window = nullptr;
    ASSERT_TRUE(Until([&] {
        window = MainUI::GetWindowUI<TzUI::HeroAwake>(EUI::window_hero_awake);
        return window != nullptr && window->m_HeroData != nullptr;
    }));
    Run(0.2f);
    // The cost page: 174 of 10 (bag slots 16 and 71) and 108 of 2 held, 300
    // points of 300.
    TzUI::ElementHeroAwake* page = nullptr;
    for (TzUI::TableViewCellBase* cell : window->Pages()->Cells())
        if (auto* typed = dynamic_cast<TzUI::HeroAwakeTableViewCell*>(cell))
            if (typed->GetElement() != nullptr && typed->GetElement()->m_Index == TzUI::SlotHeroAwake::EHeroAwakePageType::ePageNeed)
                page = typed->GetElement();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page, "area_need/num_need"), "300");
    EXPECT_EQ(TextOf(page, "area_need/num_spend"), "300");
    EXPECT_EQ(TextOf(page, "area_need/area_item/item01/area_number/num_consume"), "174");
    EXPECT_EQ(TextOf(page, "area_need/area_item/item02/area_number/num_reserve"), "2");
    EXPECT_FALSE(Shown(page, "area_need/area_item/item03"));
    EXPECT_EQ(window->AfterAvatar()->Star, 6);
    ASSERT_TRUE(window->AwakeButton()->IsInteractable());
    Sent();
    ASSERT_TRUE(TapAndRun(window, "window/btn_awake", 0.0f));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UIHeroEvolve(1005,6)"}));
    // Below Parameter 332 the window stays until the reply brings six stars.
    EXPECT_TRUE(MainUI::IsExistWindowUI(EUI::window_hero_awake));
    EXPECT_FALSE(window->AwakeButton()->IsInteractable());
    ASSERT_TRUE(Until([] { return !MainUI::IsExistWindowUI(EUI::window_hero_awake); }));
    EXPECT_EQ(CharacterManager::GetHeroDB()->GetHeroDataByID(1005)->Star(), 6);
    EXPECT_TRUE(AwakeController::IsValid());
    EXPECT_EQ(Me().HeroClips(), 0);
    EXPECT_TRUE(Until([] { return MainUI::IsExistUI(EUI::ui_awake); }));
    AwakeController::DestroyController();
}

TEST_F(HeroRoad, AnAwakenedHerosWindowClosesAtTheTapWithoutAShow) {
    HeroUI* screen = OpenHero(1005);
    ASSERT_NE(screen, nullptr);
    screen->m_HeroData->SetStar(6);
    screen->AwakeBtnClick();
    TzUI::HeroAwake* window = nullptr;
    ASSERT_TRUE(Until([&] {
        window = MainUI::GetWindowUI<TzUI::HeroAwake>(EUI::window_hero_awake);
        return window != nullptr && window->m_HeroData != nullptr;
    }));
    Sent();
    window->AwakeBtnClick();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UIHeroEvolve(1005,7)"}));
    EXPECT_TRUE(Until([] { return !MainUI::IsExistWindowUI(EUI::window_hero_awake); }));
    Run(0.5f);
    EXPECT_FALSE(AwakeController::IsValid());
}

TEST_F(HeroRoad, TheStoryButtonOpensTheStoryOfTheShownHeroAtItsStars) {
    HeroUI* screen = OpenHero(1003);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->m_HeroData->Star(), 3);
    Run(0.9f);  // the screen's press cool-down
    ASSERT_TRUE(TapAndRun(screen, "bottom/page_info/area_persona/btn_story"));
    TzUI::WindowScreenHeroStory* story = nullptr;
    ASSERT_TRUE(Until([&] {
        story = MainUI::GetWindowUI<TzUI::WindowScreenHeroStory>(EUI::window_screen);
        return story != nullptr;
    }));
    EXPECT_EQ(story->HeroTampleID, 1003);
    EXPECT_EQ(story->Star, 3);
    EXPECT_EQ(TextOf(story, "area_hero/area_story/txt_title"), "Hero1003");
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Warning, "WindowScreenHeroStory HeroTampleID <= 0"));
}

TEST_F(HeroRoad, TheMeleeAstrolabesFirstStarIsLitForItsStonesAndTheNextOneSelected) {
    HeroUI* screen = OpenHero(1001);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(TapAndRun(screen, "bottom/page_info/area_persona/btn_galaxy"));
    ASSERT_TRUE(Until([] { return MainUI::IsTopUI(EUI::ui_galaxy); }));
    TzUI::GalaxyUI* galaxy = MainUI::GetUI<TzUI::GalaxyUI>(EUI::ui_galaxy);
    ASSERT_NE(galaxy, nullptr);
    ASSERT_TRUE(Shown(galaxy, "area_tabs/tab_melee"));
    galaxy->gameObject()->FindChild("area_tabs/tab_melee")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Run(0.1f);
    ASSERT_EQ(galaxy->SelectedAstrolabe(), 1);
    TzUI::AstrolabeInfo* melee = galaxy->Page(1);
    ASSERT_NE(melee, nullptr);
    EXPECT_EQ(melee->SelectedStar(), 0);
    // Two stones needed, twenty held; the gain shown, the button pressable.
    ASSERT_EQ(DB::instance()->ItemDB()->GetItemsByID(EItemContainerType::eICT_StarStone, 17537).size(), 1u);
    const std::string cost = "bottom/area_element/area_demand/element01/element_item01/area_number/";
    EXPECT_EQ(TextOf(galaxy, cost + "num_consume"), "2");
    EXPECT_EQ(TextOf(galaxy, cost + "num_reserve"), "20");
    EXPECT_FALSE(Shown(galaxy, "bottom/area_element/area_demand/element02/element_item02"));
    EXPECT_TRUE(Shown(galaxy, "bottom/area_values/values/num_plus01"));
    EXPECT_FALSE(Shown(galaxy, "bottom/area_values/values/num_plus02"));
    ASSERT_TRUE(galaxy->SublimateButton()->IsInteractable());
    Sent();
    ASSERT_TRUE(TapAndRun(galaxy, "bottom/btn_evevate", 0.0f));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UIHeroAstrolabe(1001,11)"}));
    ASSERT_TRUE(Until([&] { return melee->Star(0)->IsOn(); }));
    const auto lit = [](int id) {
        const std::vector<int>& stars = CharacterManager::GetHeroDB()->GetHeroDataByID(1001)->Astrolabes;
        return std::find(stars.begin(), stars.end(), id) != stars.end();
    };
    EXPECT_TRUE(lit(11));
    // The next star is selected: three stones of the eighteen left.
    EXPECT_EQ(melee->SelectedStar(), 1);
    EXPECT_EQ(TextOf(galaxy, cost + "num_consume"), "3");
    EXPECT_EQ(TextOf(galaxy, cost + "num_reserve"), "18");
    // Tapping the lit star shows its cost without gains and hides the button.
    melee->SelectWithRefresh(0, false);
    EXPECT_FALSE(Shown(galaxy, "bottom/area_values/values/num_plus01"));
    EXPECT_FALSE(Shown(galaxy, "bottom/btn_evevate"));
    // Star 3 cannot be lit before star 2: refused.
    SendData::luaAddHeroAstrolable(1001, 13);
    Run(0.5f);
    EXPECT_FALSE(lit(13));
}

TEST_F(HeroRoad, TheTalentHotKeyFillsTheGroupWithWhatTheUnspentPointsAllow) {
    TzUI::AbilityUI* screen = OpenTalents();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(QueryDB::Expert()->GetGruopPosData(1), nullptr);
    EXPECT_TRUE(Shown(screen, "bottom/area_info/txt_hint"));
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error, "AbilityUI: the node or line template is missing"));
    ASSERT_EQ(screen->Nodes().size(), 2u);
    ASSERT_NE(screen->NodeOf(1), nullptr);
    ASSERT_NE(screen->NodeOf(2), nullptr);
    EXPECT_EQ(TextOf(screen, "top/num_skillpoint"), "2");
    screen->NodeOf(1)->ClickAbilityBtn();
    EXPECT_EQ(screen->SelectedSkillGroupId, 1);
    EXPECT_EQ(TextOf(screen, "bottom/area_info/info/num_select"), "1/2");
    ASSERT_TRUE(Shown(screen, "bottom/btn_hotkey"));
    // Two unspent and one held, of two levels: the group is sent full.
    Sent();
    ASSERT_TRUE(TapAndRun(screen, "bottom/btn_hotkey", 0.0f));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UIExpertPoint(1,1,2)"}));
    // The server's expert data: one point left, group 1 full, no selection.
    ASSERT_TRUE(Until([] { return Me().AbilityPoint() == 1; }));
    Run(0.2f);
    EXPECT_EQ(TextOf(screen, "top/num_skillpoint"), "1");
    EXPECT_EQ(screen->SelectedSkillGroupId, TzUI::AbilityUI::InvalidGroupID);
    EXPECT_TRUE(TzUI::AbilityUI::IsMaxPointGroup(1));
    EXPECT_FALSE(TzUI::AbilityUI::IsActivateGroup(1));
    // Pending points: plus up to the group's levels, dropped when another
    // group is chosen.
    screen->NodeOf(2)->ClickAbilityBtn();
    Run(0.9f);
    ASSERT_TRUE(TapAndRun(screen, "bottom/area_info/info/btn_plus", 0.9f));
    EXPECT_EQ(screen->NowPoint(), 0);
    EXPECT_TRUE(Shown(screen, "bottom/btn_confirm"));
    ASSERT_TRUE(TapAndRun(screen, "bottom/area_info/info/btn_plus", 0.9f));
    EXPECT_EQ(screen->SkillTemplatePoints().at(2), 1);
    screen->NodeOf(1)->ClickAbilityBtn();
    EXPECT_TRUE(screen->SkillTemplatePoints().empty());
    EXPECT_EQ(screen->NowPoint(), 1);
    // A node's icon is asked for under the name its picture is loaded by.
    const TzUI::SlotAbility& node = *screen->NodeOf(1);
    ASSERT_FALSE(node.m_IconName.empty());
    EXPECT_EQ(node.m_IconName.front(), "skill_3001");
    EXPECT_NE(ResourceLoader::Adapter()->FetchIcon(node.m_IconName.front()), nullptr);
}

TEST_F(HeroRoad, TheTalentResetCostTurnsAtItsLevelAndItsSpendingIsReportedOnceConfirmed) {
    TzUI::AbilityUI* screen = OpenTalents();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->Nodes().empty());
    const int level = Me().LV();
    Me().SetLV(1);
    EXPECT_EQ(TzUI::AbilityUI::ResetCost(), 50);
    Me().SetLV(2);
    EXPECT_EQ(TzUI::AbilityUI::ResetCost(), 120);
    Me().SetLV(level);
    Sent();
    TzUI::AbilityUI::ExpertPointReset(50);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UIExpertPoint(0,0,0)"}));
    EXPECT_TRUE(native::SdkDevice::CallsOf("Native_EventLog_SpentCredits").empty());
    // The reset returns the three points held: five unspent.
    ASSERT_TRUE(Until([] { return Me().AbilityPoint() == 5; }));
    Run(0.2f);
    EXPECT_EQ(native::SdkDevice::CallsOf("Native_EventLog_SpentCredits").size(), 1u);
}

TEST_F(HeroRoad, TheFirstRefineAsksAndALaterOneGoesAfterADelay) {
    TzUI::UserRefineUI::ResetFirstRefineAsk();
    MainUI::LoadUI<TzUI::UserRefineUI>(EUI::ui_user_refine, false, [](TzUI::UserRefineUI* screen) { MainUI::SetUI(screen); });
    ASSERT_TRUE(Until([] { return MainUI::IsTopUI(EUI::ui_user_refine); }));
    TzUI::UserRefineUI* screen = MainUI::GetUI<TzUI::UserRefineUI>(EUI::ui_user_refine);
    ASSERT_NE(screen, nullptr);
    Run(0.1f);
    const auto box = [] { return MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default); };
    const auto spent = [] { return native::SdkDevice::CallsOf("Native_EventLog_SpentCredits").size(); };
    const auto refines = [] {
        std::vector<std::string> sent;
        for (const std::string& s : Sent())
            if (s.rfind("UIHandleBuffRefine", 0) == 0) sent.push_back(s);
        return sent;
    };
    // Nothing unlocked: the hint instead of the refine area; rank 2 cannot be pressed yet.
    EXPECT_TRUE(Shown(screen, "bottom/area_buffchange/txt_hint"));
    EXPECT_TRUE(Shown(screen, "bottom/area_buff/buff01/area_unlock"));
    EXPECT_TRUE(Shown(screen, "bottom/area_buff/buff02/icon_lock"));
    screen->ClickRank(1);
    Run(0.3f);
    EXPECT_EQ(box(), nullptr);
    // Rank 1 is unlocked for its diamonds, reported once the server confirms.
    screen->ClickRank(0);
    ASSERT_TRUE(Until([&] { return box() != nullptr; }));
    EXPECT_EQ(box()->cost(), "10");
    const std::size_t before = spent();
    Sent();
    box()->OnConfirm();
    EXPECT_EQ(refines(), (std::vector<std::string>{"UIHandleBuffRefine(0,0,0)"}));
    EXPECT_EQ(spent(), before);
    ASSERT_TRUE(Until([] { return Me().m_FashionBuff[0][0] != 0; }));
    Run(0.2f);
    EXPECT_EQ(spent(), before + 1);
    EXPECT_FALSE(Shown(screen, "bottom/area_buffchange/txt_hint"));
    ASSERT_TRUE(Until([&] { return box() == nullptr; }));
    // The first refine asks with its price.
    Run(1.6f);
    ASSERT_TRUE(TapAndRun(screen, "bottom/area_buffchange/area_changeinfo/btn_refine", 0.0f));
    ASSERT_TRUE(Until([&] { return box() != nullptr; }));
    EXPECT_EQ(box()->cost(), "20");
    EXPECT_EQ(box()->WindowType, TzUI::WindowCheck::EWindowType::eWT_CostGem);
    Sent();
    box()->OnConfirm();
    EXPECT_FALSE(TzUI::UserRefineUI::AskFirstRefine());
    Run(0.5f);
    EXPECT_TRUE(refines().empty());
    Run(0.5f);
    EXPECT_EQ(refines(), (std::vector<std::string>{"UIHandleBuffRefine(1,0,0)"}));
    ASSERT_TRUE(Until([] { return Me().m_RefineBuff[0][0] != 601 && Me().m_RefineBuff[0][0] != 0; }));
    ASSERT_TRUE(Until([&] { return box() == nullptr; }));
    // A later one opens no box and goes after 0.8 s.
    Run(1.6f);
    ASSERT_TRUE(TapAndRun(screen, "bottom/area_buffchange/area_changeinfo/btn_refine", 0.5f));
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(refines().empty());
    Run(0.5f);
    EXPECT_EQ(refines(), (std::vector<std::string>{"UIHandleBuffRefine(1,0,0)"}));
}

}  // namespace
