// The receivers of the character's own record: the character sheet,
// currencies, talents, buff grids, hearts, assignments, locks, flags and
// hint points.
#include "ReceiverFixture.h"

#include "core/EventKeys.h"
#include "core/PowerHintData.h"
#include "data/local/CharacterManager.h"
#include "data/local/CountdownManager.h"
#include "data/local/PointManager.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/FriendDB.h"
#include "data/player/FriendData.h"
#include "data/player/GuildDB.h"
#include "data/player/HeroAssignedData.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemmallData.h"
#include "data/player/SystemLockData.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

using namespace receivetest;

namespace {

// The base sheet for most tests here, which load it and then overwrite single fields, so a changed
// value can break expectations far below. The level is above the 16-bit range on purpose, and the
// key PLayerID must keep its odd capital L, because the tests that patch it use the same spelling.
const char* kSheet = R"(PlayerInfoData = {
  PLayerID = 1001, PlayerName = "Sampler", PlayerLv = 70000, Icon = 4, Exp = 340, ExpertPoint = 2,
  SModelModifier = { Gender = 0, FaceStyle = 3, EyesColor = 2, HairStyle = 1, HairColor = 4 },
  closet_id_0 = 0, closet_id_1 = 21002, closet_id_2 = 0, closet_id_3 = 21004, MainHero = 1005, TowerLevel = 3,
  ChangeNameTimes = 1, ChangeStyleTimes = 2, MainKey = 30, MaxMainKey = 60, MainKeyRemainTime = 120,
  ActivitiesKey = 5, MaxActivitiesKey = 5, ActivitiesKeyRemainTime = 0, PVPKey = 3, MaxPVPKey = 5,
  PVPKeyRemainTime = 600, SlayerMode = true, GMMoveSpeedRate = 150, GMBattleSpeedRate = 2,
  IsNoCheckStage = false, FamilyID = 77, FamilyDeleteTime = 1700000000, LastTimeGotFreeAP = 12, Comment = 3 })";

class PlayerReceivers : public ReceiverFixture {};

}  // namespace

TEST_F(PlayerReceivers, TheCharacterSheetFillsTheCharacterAndItsSideRecords) {
    ASSERT_EQ(Lua(kSheet), "");
    // Raised beforehand so that the false expected later proves that an arriving sheet ends the
    // need to create a character.
    ReceiveData::ms_NeedCreateNewCharacter() = true;
    Event(8);
    auto me = Me();
    EXPECT_EQ(me->ID(), 1001);
    EXPECT_EQ(me->Name(), "Sampler");
    // 70000 does not fit in 16 bits and wraps to 70000 - 65536 = 4464.
    EXPECT_EQ(me->LV(), 4464);  // a signed 16-bit level
    EXPECT_EQ(me->OldLV(), 1);
    EXPECT_EQ(me->EXP(), 340);
    EXPECT_EQ(me->Icon(), 4);
    // The look code is put together from the style fields. Gender 0 gives the letter g in each
    // part, FaceStyle 3 and EyesColor 2 give gf003s02, and HairStyle 1 and HairColor 4 give
    // gh001s04. The body part is the default one, as closet_id_2 is 0.
    EXPECT_EQ(me->CharacterStyle(), "g|2|g2002s01|f|gf003s02|h|gh001s04");
    EXPECT_EQ(me->ClosetList(), (std::array<int, 4>{0, 21002, 0, 21004}));
    EXPECT_EQ(me->AbilityPoint(), 2);
    EXPECT_EQ(me->MainHero(), 1005);
    EXPECT_EQ(CharacterManager::GetActiviesData()->NowTowerLevel(), 3);
    EXPECT_EQ(me->MainKey(), 30);
    EXPECT_EQ(me->MaxMainKey(), 60);
    EXPECT_EQ(me->PVPKeyTime(), 600);
    EXPECT_TRUE(me->SlayerMode());
    // The move rate is sent in percent, so 150 becomes 1.5, while the battle rate is taken as it
    // is and 2 stays 2. Only the move rate is passed on to the field.
    EXPECT_FLOAT_EQ(me->GMMoveSpeedRate(), 1.5f);
    EXPECT_FLOAT_EQ(me->GMBattleSpeedRate(), 2.0f);
    EXPECT_EQ(field->speeds, (std::vector<float>{1.5f}));
    EXPECT_EQ(DB::instance()->GuildDB()->GuildData()->ID(), 77);
    EXPECT_EQ(DB::instance()->GuildDB()->GuildCDTime, 1700000000);
    EXPECT_EQ(me->Comment(), 3);
    // The remaining seconds of the keys also feed the countdowns, so the character's value and the
    // timer must agree after each sheet.
    EXPECT_EQ(CharacterManager::GetCountdownMgr()->GetSyncTime(CountdownManager::eCDT_MainKey), 120.0);
    EXPECT_EQ(CharacterManager::GetCountdownMgr()->GetSyncTime(CountdownManager::eCDT_PVPKey), 600.0);
    EXPECT_FALSE(ReceiveData::ms_NeedCreateNewCharacter());
    EXPECT_EQ(engine::Prefs::GetString("char_id"), "1001");
    EXPECT_EQ(refreshes, (std::vector<int>{6, 2}));
    // The log line shows the level as sent, 70000, not the wrapped value the character keeps.
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning,
                                         "player_name: Sampler player_lv: 70000  exp:340 Gender: 0 FaceStyle: 3"));
}

TEST_F(PlayerReceivers, TheLookCodeTakesGenderAndBodyCostume) {
    // A body costume the item table knows dresses the body; an unknown one keeps the default.
    ASSERT_EQ(Lua(kSheet), "");
    // Gender 1 swaps the letter g for b throughout the code. The zero move rate is patched in as
    // well, to check in the same pass that no speed reaches the field.
    ASSERT_EQ(Lua("PlayerInfoData.SModelModifier.Gender = 1 PlayerInfoData.closet_id_2 = 25032 "
                  "PlayerInfoData.GMMoveSpeedRate = 0"),
              "");
    Event(8);
    EXPECT_EQ(Me()->CharacterStyle(), "b|2|b2001s01|f|bf003s02|h|bh001s04");
    EXPECT_TRUE(field->speeds.empty());  // a rate of 0 is stored, not applied
    // The lookup of costume 99999 fails and the body falls back from b2001s01 to the default
    // b2002s01. Face and hair do not depend on it.
    ASSERT_EQ(Lua("PlayerInfoData.closet_id_2 = 99999"), "");
    Event(8);
    EXPECT_EQ(Me()->CharacterStyle(), "b|2|b2002s01|f|bf003s02|h|bh001s04");
}

TEST_F(PlayerReceivers, KeysThatRiseOnTheHomeSceneOfTheHubPlayItsEffect) {
    ASSERT_EQ(Lua(kSheet), "");
    // The first sheet sets the starting amounts (30 main, 5 activity and 3 PvP keys) before the
    // menu is among the screens. Each later sheet is compared with what the character holds by
    // then.
    Event(8);
    screens->screens.insert(EUI::ui_menu);
    struct Case {
        int home;
        const char* change;
        int effects;
    };
    // The rows depend on their order, because amounts and effect counts carry over. PvP keys go
    // from 3 to 4 in the second row without an effect, so the 5 in the third is again a rise and
    // lifts the total from 1 to 2. The last two rows leave it at 2.
    const Case cases[] = {
        {0, "PlayerInfoData.MainKey = 31", 1},        // main keys rose on the main home scene
        {0, "PlayerInfoData.PVPKey = 4", 1},          // PvP keys do not count there
        {2, "PlayerInfoData.PVPKey = 5", 2},          // but on the arena scene
        {1, "PlayerInfoData.ActivitiesKey = 5", 2},   // equal: nothing
        {1, "PlayerInfoData.ActivitiesKey = 4", 2},   // a fall: nothing
    };
    for (const Case& c : cases) {
        hub->homeScene = c.home;
        ASSERT_EQ(Lua(c.change), "");
        Event(8);
        EXPECT_EQ(hub->gainKeyEffects, c.effects) << c.change;
    }
}

TEST_F(PlayerReceivers, CharacterIdZeroWritesNoPreference) {
    ASSERT_EQ(Lua(kSheet), "");
    ASSERT_EQ(Lua("PlayerInfoData.PLayerID = 0"), "");
    Event(8);
    // Checks that the key is absent, since reading it could not tell a missing entry from an empty
    // one.
    EXPECT_FALSE(engine::Prefs::HasKey("char_id"));
}

TEST_F(PlayerReceivers, CurrenciesChangeOnlyTheSlotsListed) {
    // Slot 2 is not in the message, so this 9 must survive: the list is a set of changes, not a
    // full replacement.
    Me()->Currency[2] = 9;
    // Uses explicit Lua keys to reach past both ends of the slots. Keys 12 and -1 are each logged
    // and skipped, which gives the two errors, and the valid slots 1 and 3 are still written. Gold
    // reads slot 1.
    ASSERT_EQ(Lua("PlayerInfoData = { FirstDepositCompleted = 1, CurrencyList = { [1] = 500, [3] = 42, [12] = 7, "
                  "[-1] = 8 } }"),
              "");
    Event(7);
    EXPECT_EQ(Me()->Gold(), 500);
    EXPECT_EQ(Me()->Currency[3], 42);
    EXPECT_EQ(Me()->Currency[2], 9);
    EXPECT_EQ(DB::instance()->ItemmellDB()->m_nFirstDepositCompleted, 1);
    EXPECT_EQ(Errors("is outside 0..11; skipped"), 2);
    EXPECT_EQ(refreshes, (std::vector<int>{6}));
}

// Talents arrive one row per event: the row count, the row index, the talent group, its level, a
// further value and the unlock mark. Nothing is rebuilt until the index reaches count - 1, so a
// batch of three acts on row 2.
TEST_F(PlayerReceivers, TalentRowsRebuildTheTalentsOnceAndShowThePowerChange) {
    // A melee hero: the first talent (buff 501) raises melee attack.
    auto hero = std::make_shared<HeroData>(1001, 0, 1004, 30, 3, 0u);
    CharacterManager::AddHero(hero);
    // Measured before the first row arrives, because the power event must carry the old total as
    // its starting value.
    const int before = CharacterManager::GetHeroDB()->GetAllHeroPower();
    BusRecorder<PowerHintData> power(EventKeys::POWER_SET);
    // A leftover from an earlier batch. If row 0 did not clear the map, talents that are no longer
    // sent would stay active.
    Me()->Ability().insert_or_assign(9, 9);
    Event(29, "3, 0, 1, 1, 0, 1");
    EXPECT_FALSE(Me()->Ability().contains(9));  // row 0 starts afresh
    Event(29, "3, 1, 2, 0, 0, 0");
    EXPECT_TRUE(refreshes.empty());
    Event(29, "3, 2, 3, 0, 0, 1");
    // The last argument marks a group as unlocked: rows 0 and 2 have 1, row 1 has 0. Group 2 is
    // therefore missing here but still counts among the three talents, even with level 0.
    EXPECT_EQ(Me()->AbilityUnLock(), (std::vector<int>{1, 3}));
    EXPECT_EQ(Me()->Ability().size(), 3u);
    EXPECT_EQ(*Me()->Ability().get(1), 1);
    // The talents reach the hero with the last row; its power changes then.
    ASSERT_EQ(power.values.size(), 1u);
    EXPECT_EQ(power.values[0].m_InitValue, before);
    EXPECT_EQ(power.values[0].m_FinalValue, CharacterManager::GetHeroDB()->GetAllHeroPower());
    // Without this check the two comparisons above would also pass if the talents never reached
    // the hero.
    EXPECT_NE(power.values[0].m_FinalValue, before);
    EXPECT_EQ(refreshes, (std::vector<int>{26, 86}));
    // Group 1 is sent with level 5 but keeps level 1, so a batch with count 0 must be dropped
    // before it clears or files anything.
    Event(29, "0, 0, 1, 5, 0, 1");  // a count below 1 is ignored
    EXPECT_EQ(*Me()->Ability().get(1), 1);
}

TEST_F(PlayerReceivers, ATalentGroupFiledTwiceIsLoggedAndTheRestOfTheBatchIsMerged) {
    Event(29, "3, 0, 1, 1, 0, 1");
    // The repeat asks for level 4, but the first filing stands and level 1 remains. The row still
    // counts, so the batch can finish with row 2.
    Event(29, "3, 1, 1, 4, 0, 1");  // group 1 again
    Event(29, "3, 2, 2, 1, 0, 0");
    EXPECT_EQ(Errors("talent group 1 is already filed"), 1);
    EXPECT_EQ(*Me()->Ability().get(1), 1);
    EXPECT_EQ(*Me()->Ability().get(2), 1);
    EXPECT_EQ(refreshes, (std::vector<int>{26}));  // the last row still rebinds
}

TEST_F(PlayerReceivers, BuffRowsFillBothGridsAndRefreshAfterTheLastRow) {
    // After the row count comes a zero, then the position in the batch, the grid row, four fashion
    // buffs and four refine buffs. The grid row is independent of the position: the first row sent
    // here fills grid row 1.
    Event(47, "2, 0, 0, 1, 501, 0, 502, 0, 601, 602, 603, 604");
    EXPECT_EQ(Me()->m_FashionBuff[1], (std::array<int, 4>{501, 0, 502, 0}));
    EXPECT_EQ(Me()->m_RefineBuff[1], (std::array<int, 4>{601, 602, 603, 604}));
    EXPECT_TRUE(refreshes.empty());
    Event(47, "2, 0, 1, 4, 503, 0, 0, 0, 0, 0, 0, 0");  // a row outside 0..3
    EXPECT_EQ(Errors("grid row 4 is outside 0..3"), 1);
    Event(47, "2, 0, 1, 3, 503, 0, 0, 0, 0, 0, 0, 0");
    EXPECT_EQ(Me()->m_FashionBuff[3][0], 503);
    // The list runs through the grid in row order and leaves out empty cells, so 501, 0, 502, 0
    // and the 503 of row 3 give three ids.
    EXPECT_EQ(Me()->GetFashionBuffList(), (std::vector<int>{501, 502, 503}));
    EXPECT_EQ(refreshes, (std::vector<int>{61}));  // no heroes: no power change
}

TEST_F(PlayerReceivers, HeartsByKind) {
    screens->screens.insert(EUI::ui_friend);
    // An old entry that the totals of kind 0 must clear; kind 1 then starts a new list with 2002.
    Me()->HeartList() = {5};
    Event(40, "0, 10, 20, 3");
    EXPECT_EQ(Me()->HeartPoint(), 10);
    EXPECT_EQ(Me()->TotalHeart(), 20);
    EXPECT_EQ(Me()->TodayHeart(), 3);
    EXPECT_TRUE(Me()->HeartList().empty());
    Event(40, "1, 2002");
    EXPECT_EQ(Me()->HeartList(), (std::vector<int>{2002}));
    // A card for a player not among the friends still reaches the card cache.
    ASSERT_EQ(Lua("FriendMgr = { FriendData = { { ID = 3003, Name = \"Kay\", Level = 9, AllGetHeart = 4 } } }"), "");
    Event(40, "2");
    ASSERT_TRUE(Me()->GetOtherPlayerData(3003));
    EXPECT_EQ(Me()->GetOtherPlayerData(3003)->TotalHeart, 4);
    EXPECT_EQ(CharacterManager::GetFriendDB()->FriendCount(), 0);
    ASSERT_EQ(screens->searchCards.size(), 1u);
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"UpdateHeart 3003", "RefreshFriendData"}));
    Event(40, "9");
    // Four events give four refreshes, so the unknown kind 9 still refreshes although it changes
    // no data.
    EXPECT_EQ(refreshes, (std::vector<int>{53, 53, 53, 53}));
}

TEST_F(PlayerReceivers, AHeroAssignmentFillsItsSlot) {
    // The arguments are slot, item, seconds left and four heroes. A 0 is an empty place and keeps
    // its position, so hero 1004 stays in the fourth.
    Event(35, "2, 24007, 3600, 1001, 1002, 0, 1004");
    auto assignment = CharacterManager::GetHeroAssignedData()->GetHeroAssigned(2);
    EXPECT_EQ(assignment->ItemID, 24007);
    EXPECT_EQ(assignment->LeftTime, 3600);
    EXPECT_EQ(assignment->Heros, (std::array<int, 4>{1001, 1002, 0, 1004}));
    EXPECT_TRUE(CharacterManager::GetCountdownMgr()->HasSync(CountdownManager::eCDT_HeroAssign));
    EXPECT_EQ(refreshes, (std::vector<int>{29}));
    Event(35, "7, 1, 1, 1, 1, 1, 1");
    EXPECT_EQ(Errors("no assignment in slot 7"), 1);
    // The bad slot is logged and dropped before the refresh, so the count stays at one.
    EXPECT_EQ(refreshes.size(), 1u);
}

TEST_F(PlayerReceivers, AFeatureUnlockedIsAnnouncedOnlyWhenTheServerSaysSo) {
    auto locks = CharacterManager::GetSystemLockData();
    // The feature has to start locked, or the unlock below would prove nothing.
    ASSERT_TRUE(locks->IsLock(ESystemType::eST_Family));
    Event(34, "false, 2");
    EXPECT_FALSE(locks->IsLock(ESystemType::eST_Family));
    EXPECT_TRUE(CharacterManager::instance()->CurrentUnlockSystemList().empty());
    Event(34, "true, 4");
    // The number is the system type and the leading flag decides on the announcement. Type 2 was
    // unlocked silently, so type 4 stands alone in the list, although both events refresh.
    EXPECT_EQ(CharacterManager::instance()->CurrentUnlockSystemList(), (std::vector<ESystemType>{ESystemType::eST_FamilyRaid}));
    EXPECT_EQ(refreshes, (std::vector<int>{3, 3}));
}

TEST_F(PlayerReceivers, FlagsAddUpAndHintPointsFileTheirIds) {
    Event(62, "1");
    // The value is above the signed 32-bit range and must be read as unsigned. Joined with the 1
    // already held, it sets all 32 bits.
    Event(62, "4294967294");  // unsigned bits
    EXPECT_EQ(Me()->UpdateFlag(), 4294967295u);
    EXPECT_TRUE(refreshes.empty());
    ASSERT_EQ(Lua("Points = { Data = { { ID = 1 }, { ID = 4 }, { ID = 999 } } }"), "");
    Event(61, "1");
    EXPECT_TRUE(refreshes.empty());
    // Kind 0 is what brings the refresh; kind 1 just before it left the screens alone. Of the
    // three ids listed, two end up filed.
    Event(61, "0");
    PointManager* points = CharacterManager::instance()->PointMgr();
    EXPECT_EQ(points->GetPointIDs().size(), 2u);
    EXPECT_EQ(refreshes, (std::vector<int>{79}));
}
