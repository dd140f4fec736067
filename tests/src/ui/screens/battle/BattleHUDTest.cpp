// The battle HUD over the sample's "ui_game": a battle start binds the hero
// icons, the player's press, slide and release orders a skill, the speed and
// auto-battle controls keep their settings.
#include <gtest/gtest.h>

#include <algorithm>

#include "BattleHUDFixture.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/view/TurnBattleViewer.h"
#include "data/local/GlobalPlayerSetting.h"
#include "battle/engine/record/BattleGroupData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharDB.h"
#include "data/player/DB.h"
#include "ui/screens/profile/ElementUser.h"
#include "engine/Prefs.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Time.h"
#include "engine/ui/Color.h"
#include "engine/SceneObject.h"
#include "engine/ui/InputSource.h"
#include "battle/engine/state/TrunBattleCharacter.h"
#include "ui/screens/battle/RewardUI.h"
#include "ui/screens/battle/TurnBattleUI.h"
#include "ui/screens/battle/TurnHeroIconControler.h"
#include "world/TimeStage.h"

namespace tztest {
namespace {

using namespace TzTurnBattle;
using engine::InputSource;

// Works on the event log: HudEvents() holds one text line per event, the name followed by its
// arguments, as in "EVENT_UI_USE_SKILL 1 2". Tests read it after a Frame() to see what the HUD
// raised.
class BattleHUDTest : public BattleHUDFixture {
protected:
    // Compares whole lines, so the arguments must match too. It says nothing about order or count,
    // and old lines stay in the list until a test clears it.
    bool Has(const std::string& line) {
        return std::find(HudEvents().begin(), HudEvents().end(), line) != HudEvents().end();
    }
    // Returns a reference to the live team, so SetNowEp() in a test changes the energy that a
    // later order is paid from.
    TurnBattleTeam& Home() { return m_Manager->DataBase()->HomeTeam(); }
};

TEST_F(BattleHUDTest, ABattleStartBindsTheViewersHudAndFourHeroIcons) {
    StartBattle(4);
    ASSERT_NE(HUD(), nullptr);
    // The cast turns the HUD pointer into its interface pointer, so both sides of the comparison
    // have the same type.
    EXPECT_EQ(RealViewer()->BattleUI(), static_cast<IBattleUI*>(HUD()));
    ASSERT_EQ(HUD()->HeroIcons().size(), 4u);
    const std::vector<BattleAttrData*>& heroes = Home().TeamActor();
    for (int k = 0; k < 4; ++k) {
        TurnHeroIconControler* icon = Icon(k);
        // Icon k belongs to the hero at position k of the team list; the UId ties the two
        // together.
        EXPECT_EQ(icon->HeroUID(), heroes[static_cast<std::size_t>(k)]->UId);
        EXPECT_EQ(icon->NowSelectSpellClass(), eSC_None);
        ASSERT_NE(icon->FrameObject(), nullptr);
        // Stricter than activeSelf: the parents of the frame must be active as well.
        EXPECT_TRUE(icon->FrameObject()->activeInHierarchy());
        // The unique skill costs 600: three energy stars.
        ASSERT_EQ(icon->EPStartList().size(), 3u);
        for (const auto& star : icon->EPStartList()) EXPECT_TRUE(star->gameObject()->activeSelf());
        EXPECT_EQ(icon->HpNum()->text(), "1000");
        // The bar takes a fraction, not hit points: 1000 of 1000 gives 1.0.
        EXPECT_FLOAT_EQ(icon->Hp()->value(), 1.0f);
    }
    // The four icons are four nodes under the team row.
    EXPECT_EQ(Icon(3)->gameObject()->name(), "member04");
    EXPECT_EQ(Icon(3)->transform()->parent()->name(), "team");
    // The reward panel shows the reward record and the team's energy.
    EXPECT_EQ(HUD()->Reward()->NowMoney()->text(), "0");
    // Seven stars at 200 energy each, the same number as the cost row that the unique skill test
    // reads.
    EXPECT_EQ(HUD()->Reward()->EPStarList().size(), 7u);
}

// The HUD keeps all four icons whatever the team size. An unused one has its frame switched off
// and the hero UID 0, so code that walks the icons must expect 0.
TEST_F(BattleHUDTest, ATeamOfTwoLeavesTheLastTwoIconsEmpty) {
    StartBattle(2);
    EXPECT_TRUE(Icon(1)->FrameObject()->activeSelf());
    EXPECT_FALSE(Icon(2)->FrameObject()->activeSelf());
    EXPECT_FALSE(Icon(3)->FrameObject()->activeSelf());
    EXPECT_EQ(Icon(2)->HeroUID(), 0);
}

TEST_F(BattleHUDTest, PressSlideToTheUniqueButtonAndReleaseOrdersTheUniqueSkill) {
    StartBattle(4);
    m_Manager->SetEnabled(false);  // the battle holds still; the HUD takes the input
    Settle();
    // 1000 energy pays for the 600 of the unique skill and leaves 400, the numbers checked further
    // down. It is set once the manager is disabled, so the running battle does not move it.
    Home().SetNowEp(1000.0f);
    TurnHeroIconControler* icon = Icon(0);
    engine::SceneObject* unique = icon->UniqueSpell().m_SpellAreaTs.get();
    ASSERT_NE(unique, nullptr);

    // Input is given first and its effects are read after the next Frame(), when the HUD has
    // handled it.
    InputSource::PointerDown(Centre(icon->FrameObject()));
    Frame();
    EXPECT_TRUE(Has("BATTLE_PAUSE true"));
    EXPECT_TRUE(icon->SkillRoot()->activeSelf());
    EXPECT_TRUE(HUD()->AreaFrame()->activeSelf());
    EXPECT_TRUE(HUD()->WindowMid().root->activeSelf());
    // The press alone fills both skill windows, before any slide: the middle one with the normal
    // skill, the bottom one with the unique skill.
    EXPECT_EQ(HUD()->WindowMid().title->text(), "Strike");
    EXPECT_EQ(HUD()->WindowBot().title->text(), "Storm");

    InputSource::PointerMove(Centre(unique));
    Frame();
    EXPECT_EQ(icon->NowSelectSpellClass(), eSC_UniqueSkill);
    // The preview is signed: a cost is negative (-600 here), a gain positive (200 for the normal
    // skill in the next test). It is kept apart from the real energy and returns to 0 on release.
    EXPECT_FLOAT_EQ(Home().PreviewGainEp(), -600.0f);
    EXPECT_TRUE(HUD()->WindowBot().effect->activeSelf());
    // The cost row covers the energy from 400 to 1000: gems 3 to 5.
    const auto& cost = HUD()->Reward()->EPCostStarList();
    ASSERT_EQ(cost.size(), 7u);
    // The list counts from 0 while the gems count from 1, and a gem stands for 200 energy. So
    // cost[1] ends at 400 and stays empty, cost[2] to cost[4] span 400 to 1000 and are full, and
    // cost[5] starts at 1000 and is empty.
    EXPECT_FLOAT_EQ(cost[1]->fillAmount, 0.0f);
    EXPECT_FLOAT_EQ(cost[2]->fillAmount, 1.0f);
    EXPECT_EQ(cost[2]->fillOrigin, 0);
    EXPECT_FLOAT_EQ(cost[3]->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(cost[4]->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(cost[5]->fillAmount, 0.0f);

    // Drops the lines of the press, so the exact comparison below sees just what the release
    // raised.
    HudEvents().clear();
    InputSource::PointerUp(Centre(unique));
    Frame();
    // The pause must end before the order goes out, and the comparison fixes that order. The first
    // number follows the pressed icon (1 for Icon(0), 2 for Icon(1)), the second the skill (2 for
    // the unique one, 0 for the normal one).
    EXPECT_EQ(HudEvents(), (std::vector<std::string>{"BATTLE_PAUSE false", "EVENT_UI_USE_SKILL 1 2"}));
    EXPECT_FLOAT_EQ(Home().PreviewGainEp(), 0.0f);
    EXPECT_FALSE(icon->SkillRoot()->activeSelf());
    EXPECT_FALSE(HUD()->AreaFrame()->activeSelf());
    EXPECT_FALSE(HUD()->WindowBot().root->activeSelf());
    // The battle queued the order (and paid the skill's cost).
    ASSERT_EQ(m_Manager->HeroUseSpellList().size(), 1u);
    // The order waits in the list because the manager is disabled, yet the energy is already
    // taken: 1000 - 600 = 400. Payment happens on ordering, not when the skill is carried out.
    EXPECT_EQ(m_Manager->HeroUseSpellList()[0].m_SpellClass, eSC_UniqueSkill);
    EXPECT_FLOAT_EQ(Home().NowEp(), 400.0f);
}

TEST_F(BattleHUDTest, ThePressAloneOrdersNothingUntilASkillWasChosen) {
    StartBattle(4);
    m_Manager->SetEnabled(false);
    Settle();
    TurnHeroIconControler* icon = Icon(1);
    InputSource::Tap(Centre(icon->FrameObject()));
    Frame();
    // The whole list is compared, so no line from the battle start, which raises BATTLE_SPEEDUP
    // events, may be left in it at this point.
    EXPECT_EQ(HudEvents(), (std::vector<std::string>{"BATTLE_PAUSE true", "BATTLE_PAUSE false"}));

    // Onto the normal button: the preview is the energy the skill gains.
    InputSource::PointerDown(Centre(icon->FrameObject()));
    // No Frame() runs between the press and the move, so the HUD must also cope with both arriving
    // before its next update.
    InputSource::PointerMove(Centre(icon->NormalSpell().m_SpellAreaTs.get()));
    Frame();
    EXPECT_FLOAT_EQ(Home().PreviewGainEp(), 200.0f);
    InputSource::PointerUp(Centre(icon->NormalSpell().m_SpellAreaTs.get()));
    Frame();
    EXPECT_TRUE(Has("EVENT_UI_USE_SKILL 2 0"));
    // The same press and release on the avatar repeats the last order.
    HudEvents().clear();
    // There is no slide here, so the order can come just from the choice the icon kept from the
    // release before. The first tap of this test had no such choice and raised only the two pause
    // lines.
    InputSource::Tap(Centre(icon->FrameObject()));
    Frame();
    EXPECT_TRUE(Has("EVENT_UI_USE_SKILL 2 0"));
}

TEST_F(BattleHUDTest, ThreeSpeedClicksCycleTheStateAndWriteTheSetting) {
    // Set before StartBattle() because the battle start picks up the stored state. From eSUS_None
    // the first click leads to eSUS_Speed1x, which fixes the expected order.
    GlobalPlayerSetting::SetSpeedUpState(eSUS_None);
    StartBattle(4);
    m_Manager->SetEnabled(false);
    HudEvents().clear();
    const std::vector<ESpeedUpState> expected{eSUS_Speed1x, eSUS_Speed2x, eSUS_None};
    for (ESpeedUpState state : expected) {
        ASSERT_TRUE(InputSource::TapOn(HUD()->SpeedButton()));
        Frame();
        EXPECT_EQ(GlobalPlayerSetting::SpeedUpState(), state);
        // The fallback -1 is none of the states, so a key that was not written cannot pass for
        // eSUS_None, which is 0.
        EXPECT_EQ(engine::Prefs::GetInt("SETTING_BATTLE_STATUS", -1), static_cast<int>(state));
        // Exactly one icon is lit, the one whose index equals the state's number; eSUS_None has
        // its own icon at index 0.
        for (std::size_t i = 0; i < HUD()->SpeedUpIcons().size(); ++i)
            EXPECT_EQ(HUD()->SpeedUpIcons()[i]->activeSelf(), static_cast<int>(i) == static_cast<int>(state));
    }
    EXPECT_EQ(HudEvents(), (std::vector<std::string>{"BATTLE_SPEEDUP 1", "BATTLE_SPEEDUP 2", "BATTLE_SPEEDUP 0"}));
}

TEST_F(BattleHUDTest, AStoredSpeedCarriesIntoTheNextBattleAndAutoBattleIsStored) {
    GlobalPlayerSetting::SetSpeedUpState(eSUS_Speed2x);
    StartBattle(4);
    // The reset raises normal speed, then the stored state follows.
    const auto first = std::find(HudEvents().begin(), HudEvents().end(), "BATTLE_SPEEDUP 0");
    // The next search starts at this position, which proves the order: speed 0 first, then speed
    // 2. Finding both lines separately would not.
    ASSERT_NE(first, HudEvents().end());
    EXPECT_NE(std::find(first, HudEvents().end(), "BATTLE_SPEEDUP 2"), HudEvents().end());
    EXPECT_TRUE(HUD()->SpeedUpIcons()[2]->activeSelf());

    m_Manager->SetEnabled(false);
    // The tap flips the toggle, so it has to be on beforehand for the result below to be off.
    ASSERT_TRUE(HUD()->AutoBtn()->isOn());
    ASSERT_TRUE(InputSource::TapOn(HUD()->AutoBtn()->gameObject()));
    Frame();
    EXPECT_FALSE(GlobalPlayerSetting::instance()->AutoBattle());
    // Checks the stored value besides the one in memory. The fallback -1 tells a written 0 from a
    // missing key.
    EXPECT_EQ(engine::Prefs::GetInt("SETTING_AUTO_BATTLE", -1), 0);
}

TEST_F(BattleHUDTest, TheLeaderAbilityBarOpensChoosesAndWaitsForTheBattleToUseIt) {
    StartBattle(4);
    m_Manager->SetEnabled(false);
    Settle();
    TrunBattleCharacter* leader = m_Manager->DataBase()->BattleCharacter();
    ASSERT_NE(leader, nullptr);
    // The numbers below rest on a single ability: one slot is shown and the bar opens by one slot
    // width.
    ASSERT_EQ(leader->CharInitiativeAbilityList().size(), 1u);
    TrunBattleAbilityUI* bar = HUD()->BattleAbilityUI();
    EXPECT_EQ(bar->NowSkillCount(), 1);
    EXPECT_TRUE(bar->Slots()[0]->Root()->activeSelf());
    EXPECT_FALSE(bar->Slots()[1]->Root()->activeSelf());

    // Open: time freezes and the button slides one slot (185) to the right.
    ASSERT_TRUE(InputSource::TapOn(bar->Button()));
    Frame();
    EXPECT_TRUE(Has("BATTLE_PAUSE true"));
    EXPECT_TRUE(bar->Space()->activeSelf());
    EXPECT_TRUE(HUD()->WindowBot().root->activeSelf());
    // The bar borrows the bottom window that shows the unique skill during a press.
    EXPECT_EQ(HUD()->WindowBot().title->text(), "Rally");
    // A second tap while the slide runs does nothing.
    ASSERT_TRUE(InputSource::TapOn(bar->Button()));
    Frame();
    // Lets the slide run to its end before the position is read. Had the second tap counted as a
    // close, the button would not rest at the open position, 185 from its source.
    for (int k = 0; k < 10; ++k) Frame();
    EXPECT_FLOAT_EQ(bar->ButtonX(), bar->SourcePosX() + 185.0f);

    // Tapping the ready ability chooses it, shows the badge and snaps shut.
    HudEvents().clear();
    ASSERT_TRUE(InputSource::TapOn(bar->Slots()[0]->Root()));
    Frame();
    // Compares addresses: the leader points at the ability in its own list, not at a copy.
    EXPECT_EQ(leader->NowUseAbility(), leader->CharInitiativeAbilityList()[0].get());
    EXPECT_TRUE(bar->WaitUseAbility()->Root()->activeSelf());
    EXPECT_TRUE(bar->OrderAbility()->enabled());
    // One frame after the tap the button is already back at its source, whereas opening took
    // several frames.
    EXPECT_FLOAT_EQ(bar->ButtonX(), bar->SourcePosX());
    EXPECT_TRUE(Has("BATTLE_PAUSE false"));
    // The button stays shut while the ability waits.
    HudEvents().clear();
    // The disabled manager does not use up the chosen ability, so it is still waiting when this
    // tap lands.
    ASSERT_TRUE(InputSource::TapOn(bar->Button()));
    Frame();
    EXPECT_FALSE(Has("BATTLE_PAUSE true"));
}

TEST_F(BattleHUDTest, TheStageTimerShowsOnTheTimeDisplayAndBlinksFromThirtySecondsLeft) {
    StartBattle(4);
    m_Manager->SetEnabled(false);
    // Init() is given the address of this row, so the row is declared before the timer and
    // outlives it.
    SceneQueryRow row;
    row.m_LimitTimeItem = eTCT_NegCount;
    row.m_LimitTimer = 60;
    TimeStage timer;
    timer.Init(&row);
    timer.AddObserver(HUD());
    // The stage counts down from 60, so 29 seconds gone leave 31, shown as 00:31.
    timer.Update(29.0f);
    ASSERT_NE(HUD()->TimeText(), nullptr);
    EXPECT_TRUE(HUD()->TimeRoot()->activeSelf());
    EXPECT_EQ(HUD()->TimeText()->text(), "00:31");
    EXPECT_LE(HUD()->TwinkleTimer(), 0.0f);  // 31 s left: no blinking
    timer.Update(1.0f);
    EXPECT_EQ(HUD()->TimeText()->text(), "00:30");
    // The limit is inclusive: at exactly 30 seconds left the HUD starts its own countdown, which
    // then runs on with Step() and without further calls to timer.Update().
    EXPECT_FLOAT_EQ(HUD()->TwinkleTimer(), 30.0f);
    // Real time: white for the first half of each second, red for the second.
    Step(3);  // 29.7 s
    // Each Step() is 0.1 s. 29.7 has the fraction 0.7, in the first half of its second, so white;
    // 29.4 has 0.4, in the second half, so red.
    EXPECT_EQ(HUD()->TimeText()->color, engine::Color::white());
    Step(3);  // 29.4 s
    EXPECT_EQ(HUD()->TimeText()->color, engine::Color::red());
    // While battle time stands still the blinking waits.
    const float held = HUD()->TwinkleTimer();
    engine::Time::SetTimeScale(0.0f);
    Step(5);
    EXPECT_FLOAT_EQ(HUD()->TwinkleTimer(), held);
    // The time scale is global state; left at 0 it would freeze the tests that follow.
    engine::Time::SetTimeScale(1.0f);
    // The HUD is taken off the timer's observers before the timer is disposed of.
    timer.RemoveObserver(HUD());
    timer.Dispose();
}

TEST_F(BattleHUDTest, TheOfflineBattlePanelShowsTheOtherPlayersNamePowerAndAvatar) {
    StartBattle(4);
    m_Manager->SetEnabled(false);
    auto player = std::make_shared<BioHeroPlayerData>();
    player->m_GenIndex = 7;
    player->m_Name = "Rival";
    player->m_Power = 4321;
    player->m_Level = 42;
    player->m_Gender = 1;
    player->m_Icon = 3;
    // The panel finds the player through the group: m_generateID 7 matches the m_GenIndex of this
    // record.
    DB::instance()->CharDB()->AddMapBioHeroData(player);
    BattleGroupData group;
    group.m_generateID = 7;
    engine::SceneObject* panel = HUD()->ShowOfflineHeroInfo(&group);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panel->FindChild("user_info/name/txt_name")->GetComponent<engine::Text>()->text(), "Rival");
    EXPECT_EQ(panel->FindChild("user_info/force/num_force")->GetComponent<engine::Text>()->text(), "4321");
    TzUI::ElementUser* avatar = HUD()->OfflineElementUser();
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->UserType, TzUI::SlotUser::EUserType::eET_Normal);
    EXPECT_EQ(avatar->Lv, 42);
    EXPECT_EQ(avatar->Gender, 1);
    EXPECT_EQ(avatar->Icon, 3);
    EXPECT_TRUE(avatar->m_NumLevel);  // its nodes bound on the shown panel
    // Without the other player's record the panel still shows.
    group.m_generateID = 8;
    // No record was added for 8. The same pointer comes back, so the panel is reused rather than
    // built a second time.
    EXPECT_EQ(HUD()->ShowOfflineHeroInfo(&group), panel);
}

}  // namespace
}  // namespace tztest
