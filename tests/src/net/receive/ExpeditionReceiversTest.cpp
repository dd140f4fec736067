// The expedition state, the preparation and start of a fight, its failure,
// and the passers-by.
#include "ReceiverFixture.h"

#include "stage/modes/ExpeditionSceneStragtegy.h"
#include "stage/modes/IBattleSceneStrategy.h"
#include "battle/engine/record/SBattlePrePareBioData.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattlePrePareTeamData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "core/EventKeys.h"
#include "data/local/CharacterManager.h"
#include "data/player/BioHeroData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/DB.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/ExpeditionData.h"
#include "data/player/ExpeditionRival.h"
#include "data/player/ExpeditionRivalSimpleHero.h"
#include "data/player/FriendDB.h"
#include "data/player/FriendData.h"
#include "data/player/HeroData.h"
#include "data/player/SceneTransferData.h"
#include "data/player/TeamData.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"

using namespace receivetest;

namespace {

class Expedition : public ReceiverFixture {
protected:
    static ExpeditionDB& Store() { return *DB::instance()->ExpeditionDB(); }
    // A rival hero of the start event from position 5: index, owner, then 43 values.
    static std::string RivalHero(int index, int hero, const std::string& gem0 = "0, 0, 0, 0, 0", const std::string& set = "255") {
        // The 43 values are 9 for the hero, 4 times 7 for the equipment and 6 at the end. gem0
        // replaces the last five values of the first equipment, and set is the closing value.
        std::string s = "1, " + std::to_string(index) + ", 3003, " + std::to_string(hero) + ", 20, 3, 1, 1, 1, 1, 1, 0";
        s += ", 20001, 3, " + gem0;
        // The first equipment is written above with gem0, so the loop starts at 1 and adds 20101,
        // 20201 and 20301 with zeros in the five places.
        for (int k = 1; k < 4; ++k) s += ", " + std::to_string(20001 + 100 * k) + ", 3, 0, 0, 0, 0, 0";
        return s + ", 0, 0, 0, 0, 0, " + set;
    }
};

}  // namespace

TEST_F(Expedition, StateEventsBuildTheRivalsAndTheirHeroes) {
    // A hit point value left from before, so that the -1 below shows that kind 0 of event 85
    // forgets the stored heroes.
    Store().ExpedIdionData->SetHeroNowHp(1001, 5);
    Event(85, "0, 1001, 2");
    EXPECT_EQ(Store().ExpedIdionData->m_CharID, 1001);
    EXPECT_EQ(Store().ExpedIdionData->m_NowLevel, 2);
    EXPECT_EQ(Store().ExpedIdionData->GetHeroHp(1001), -1);
    // Kind 1 sets the hit points of an own hero, here 1001 to 800.
    Event(85, "1, 1001, 800");
    EXPECT_EQ(Store().ExpedIdionData->GetHeroHp(1001), 800);
    Event(85, "2, 1, 3003, 30, 1, 4, 9000, \"Rival A\"");
    Event(85, "2, 2, 3004, 31, 0, 5, 9100, \"Rival B\"");
    // Rival positions count from 1 in the event and from 0 in the list, so 2 reaches
    // GetRivalByIndex(1). Hit points 700 come before the maximum 1000 and the hero id 1004.
    Event(85, "3, 2, 700, 1000, 1004, 30, 3");
    Event(85, "3, 9, 1, 1, 1, 1, 1");
    // Position 9 becomes index 8 in the message. The hero is dropped, and the two rivals stay as
    // they were.
    EXPECT_EQ(Errors("Faild Get Rival By Index:8"), 1);
    ASSERT_EQ(Store().ExpedIdionData->m_NowExpeditionRival.size(), 2u);
    auto second = Store().ExpedIdionData->GetRivalByIndex(1);
    EXPECT_EQ(second->m_Name, "Rival B");
    ASSERT_EQ(second->m_RivalHeroList.size(), 1u);
    EXPECT_EQ(second->m_RivalHeroList[0]->m_HeroID, 1004);
    EXPECT_EQ(second->m_RivalHeroList[0]->m_NowHp, 700);
    // The first rival has no hero of its own, which shows that the hero went to the rival named
    // and not to the first one.
    EXPECT_TRUE(Store().ExpedIdionData->GetRivalByIndex(0)->m_RivalHeroList.empty());
    // The list complete: the abyss screen is opened from the hub, unless open.
    screens->screens.insert(EUI::ui_menu);
    Event(85, "4");
    screens->screens.insert(EUI::ui_abyss);
    Event(85, "4");
    // Two list-complete events but one opening: the second found ui_abyss open.
    EXPECT_EQ(hub->abyssOpened, 1);
}

TEST_F(Expedition, AFightIsPreparedAndStartedWithTheAbyssFormation) {
    // The recorder has to exist before the start events, since it collects what is published under
    // LOAD_SCENE while they run.
    BusRecorder<std::shared_ptr<ISceneMode>> loads(EventKeys::LOAD_SCENE);
    CharacterManager::AddHero(std::make_shared<HeroData>(1001, 0, 1001, 20, 3, 0u));
    Event(86, "0, 9001, 3003");
    EXPECT_EQ(Store().AttackRivalUID, 3003);
    EXPECT_EQ(Store().AttackSceneID, 9001);
    // The gem values have a 5 in third place behind a gem id of 0. That is logged as an error, yet
    // the hero is still added, as the size of 2 below shows.
    Event(86, RivalHero(1, 1004, "0, 0, 5, 0, 0"));
    EXPECT_EQ(Errors("Equip Embed Gem ID Is 0 But Buff Is Not Zero"), 1);
    Event(86, RivalHero(2, 1005));
    ASSERT_EQ(Store().FightEnemy->m_BioHeroData.size(), 2u);
    auto rivalHero = std::dynamic_pointer_cast<BioHeroData>(Store().FightEnemy->m_BioHeroData[0]);
    EXPECT_EQ(rivalHero->GetHeroID(), 1004);
    EXPECT_EQ(rivalHero->CharID, 3003);
    // The set value 255 is FF in hexadecimal, eight bits, and the hero ends up with eight
    // astrolabes.
    EXPECT_EQ(rivalHero->Astrolabes.size(), 8u);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning,
                                         "index 1 player_heroId 1004 heroLv 20 heroStar 3 AstrolabesSet FF"));
    Event(86, "2");  // no abyss formation yet: nothing starts
    EXPECT_TRUE(loads.values.empty());
    // Team 11 is the abyss formation the start reads. Filling it after the first attempt makes it
    // the one difference between the start that fails and the one that loads.
    CharacterManager::GetTeamData(11)->SetTeamMember(0, 1001);
    Event(86, "2");
    ASSERT_EQ(loads.values.size(), 1u);
    auto fight = std::dynamic_pointer_cast<ExpeditionSceneStragtegy>(loads.values[0]);
    ASSERT_TRUE(fight);
    EXPECT_EQ(fight->GetStrategyType(), eBSST_ExpeditionScene);
    EXPECT_EQ(fight->Scene()->m_ID, 9001);
    EXPECT_EQ(fight->TransData()->m_NodeID, 9001);
    // The fight holds the same enemy object that the hero events filled, not a copy.
    EXPECT_EQ(fight->EnemyBioHeroPlayer(), Store().FightEnemy);
    ASSERT_FALSE(fight->PlayerTeamHeroes().empty());
    EXPECT_EQ(fight->PlayerTeamHeroes()[0]->ID(), 1001);
    // The scene number is overwritten in the store because the start takes it from there and not
    // from its own event.
    Store().AttackSceneID = 12345;  // a scene the table lacks: nothing starts
    Event(86, "2");
    EXPECT_EQ(loads.values.size(), 1u);
}

TEST_F(Expedition, TheRivalsHeroesStartTheFightWithTheHitPointsTheAbyssKept) {
    // Rival 3003 of the list, its hero 1004 at 700 of 1000 and 1005 at 40.
    Event(85, "0, 2001, 0");
    Event(85, "2, 1, 3003, 30, 1, 4, 9000, \"Rival A\"");
    Event(85, "3, 1, 700, 1000, 1004, 30, 3");
    Event(85, "3, 1, 40, 1000, 1005, 30, 3");
    // Event 85 has filled the abyss list by now; event 86 below prepares the fight against the
    // same rival 3003, and the two meet by player and hero id when the battle data is built.
    BusRecorder<std::shared_ptr<ISceneMode>> loads(EventKeys::LOAD_SCENE);
    CharacterManager::AddHero(std::make_shared<HeroData>(1001, 0, 1001, 20, 3, 0u));
    CharacterManager::GetTeamData(11)->SetTeamMember(0, 1001);
    Event(86, "0, 9001, 3003");
    Event(86, RivalHero(1, 1004));
    Event(86, RivalHero(2, 1005));
    Event(86, "2");
    ASSERT_EQ(loads.values.size(), 1u);
    auto fight = std::dynamic_pointer_cast<ExpeditionSceneStragtegy>(loads.values[0]);
    ASSERT_TRUE(fight);
    // The start is followed down to the away team of the current round, because that is where the
    // hit points have to arrive.
    const auto& away = fight->BattleStagePrePareData()->CurrentBattle()->GetCurrentRound()->m_AwayTeam->BioDataList();
    ASSERT_EQ(away.size(), 2u);
    // 700 and 40 differ from each other and from the maximum of 1000, so a full or a swapped value
    // would show.
    EXPECT_EQ(away[0].NowHp(), 700);
    EXPECT_EQ(away[1].NowHp(), 40);
    // No such error means that both heroes were found in the abyss list.
    EXPECT_EQ(Errors("Hero Expedition Can't Get:"), 0);
}

TEST_F(Expedition, AFailedOperationShowsItsNoticeAndClosesTheAbyss) {
    screens->screens.insert(EUI::ui_abyss);
    Event(87);
    Event(88);
    // One box and one destroyed screen are counted over both events together, so neither may
    // happen twice.
    ASSERT_EQ(screens->boxes.size(), 1u);
    EXPECT_EQ(screens->boxes[0].title, "");
    EXPECT_EQ(screens->destroyed, (std::vector<EUI>{EUI::ui_abyss}));
}

TEST_F(Expedition, PassersAreReplacedWholeAndTheSamePlayerKeptOnce) {
    FriendDB& friends = *CharacterManager::GetFriendDB();
    // Player 2001 is listed twice, with level 3 and then 9. Two passers remain, and the later
    // entry wins.
    ASSERT_EQ(Lua("FriendMgr = { PasserData = { { ID = 2001, Level = 3 }, { ID = 2002 }, { ID = 2001, Level = 9 } } }"), "");
    screens->windows.insert(EUI::window_go);
    Event(74);
    ASSERT_EQ(friends.PasserList().size(), 2u);
    EXPECT_EQ(friends.GetPasserDataByID(2001)->LV, 9);
    EXPECT_EQ(screens->ownRefreshes, (std::vector<std::pair<EUI, int>>{{EUI::window_go, 87}}));
    ASSERT_EQ(Lua("FriendMgr = { PasserData = {} }"), "");
    Event(74);
    EXPECT_TRUE(friends.PasserList().empty());
    // The empty list clears the passers but asks for no redraw, although window_go is still open;
    // the count stays at the one from the first event.
    EXPECT_EQ(screens->ownRefreshes.size(), 1u);
}
