// The read marks and small records of the settings: map nodes, interface
// tutorial marks, hint times and guild log reminders under the character-id
// prefixed keys, and the device-wide item marks and reset entries.
#include <gtest/gtest.h>

#include "LocalServicesFixture.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/local/PointManager.h"
#include "data/player/DB.h"
#include "data/player/GWarLogData.h"
#include "data/player/GuildDB.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"

namespace {

using engine::Prefs;
using GPS = GlobalPlayerSetting;

// The tests store or build up small records through the settings, then check the exact preference
// text and what a later load accepts from it. Most keys begin with the signed-in character's id,
// while item marks and reset entries share one key for the device. Restart empties memory and
// signs in again, and the matching Init or Load call must run before stored records are visible.
// Several tests overwrite a key with a marker text to find out whether a call writes at all.
class PlayerRecords : public localtest::LocalServices {
protected:
    void SetUp() override {
        LocalServices::SetUp();
        SignIn(12345);
    }
    // A new run of the client on the same device, signed in as `charID`.
    void Restart(int charID) {
        // Ending the frame first is what gets the changed preferences written; resetting earlier
        // would lose them.
        engine::App::Step(1.0f / 30.0f);  // the frame ends: its changed preferences are written
        engine::App::ResetWorld();
        engine::Log::SetCapture(true);
        engine::Log::SetSink([](engine::LogType, std::string_view) {});
        engine::Paths::SetPersistentDataPath(m_Dir.Path());
        SignIn(charID);
    }
    static GlobalPlayerSetting* Settings() { return GlobalPlayerSetting::instance(); }
};

}  // namespace

TEST_F(PlayerRecords, MapNodesLoadOnlyAsThreeLevels) {
    // The text is an owner id followed by level:node pairs. With one pair instead of three the
    // load rejects it whole, so level 1 reads 0 although 105 is there.
    Prefs::SetString("12345SETTING_SCENE", "12345|1:105|");
    Settings()->InitNowMapTransfer();
    EXPECT_EQ(Settings()->GetNowMapTransfer(12345, 1), 0);

    // The three levels need not be consecutive: 1, 3 and 4 load, and the absent level 2 reads 0.
    // Asking with another owner id also gives 0.
    Prefs::SetString("12345SETTING_SCENE", "12345|1:105|3:301|4:201|");
    Settings()->InitNowMapTransfer();
    EXPECT_EQ(Settings()->GetNowMapTransfer(12345, 1), 105);
    EXPECT_EQ(Settings()->GetNowMapTransfer(12345, 3), 301);
    EXPECT_EQ(Settings()->GetNowMapTransfer(12345, 4), 201);
    EXPECT_EQ(Settings()->GetNowMapTransfer(12345, 2), 0);
    EXPECT_EQ(Settings()->GetNowMapTransfer(777, 1), 0);

    // The setter stores the text at once and changes one node, keeping the order of the pairs.
    Settings()->SetNowMapTransfer(12345, 3, 302);
    EXPECT_EQ(Prefs::GetString("12345SETTING_SCENE"), "12345|1:105|3:302|4:201|");
    Restart(12345);
    Settings()->InitNowMapTransfer();
    EXPECT_EQ(Settings()->GetNowMapTransfer(12345, 3), 302);
}

TEST_F(PlayerRecords, InterfaceTutorialMarksPerCharacter) {
    Settings()->UpdateUINoviceStatus(4, true);
    Settings()->UpdateUINoviceStatus(8, false);
    EXPECT_EQ(Prefs::GetString("12345SETTING_UINOVICE"), "#4|1#8|0");
    Restart(12345);
    // Before the load even a mark stored as 1 reads false.
    EXPECT_FALSE(Settings()->GetUINoviceStatus(4));
    Settings()->InitUINoviceStatus();
    EXPECT_TRUE(Settings()->GetUINoviceStatus(4));
    EXPECT_FALSE(Settings()->GetUINoviceStatus(8));
    Restart(777);
    Settings()->InitUINoviceStatus();
    EXPECT_FALSE(Settings()->GetUINoviceStatus(4)) << "another character has its own marks";
}

TEST_F(PlayerRecords, StatusMarksAllBecomeRead) {
    // The outcome depends on the starting status: the collection entry being read ends as 3, and
    // the new one ends as 1. The new hero entry ends as 2.
    Settings()->UpdateCollectionStatus(5, GPS::eCS_Reading);
    Settings()->UpdateCollectionStatus(6, GPS::eCS_New);
    Settings()->UpdateHeroStatus(5, GPS::eHS_New);
    Settings()->SetCollectionRead();
    Settings()->SetHeroRead();
    EXPECT_EQ(Prefs::GetString("12345SETTING_COLLECTION_STATUS"), "#5|3#6|1");
    EXPECT_EQ(Prefs::GetString("12345SETTING_HERO_STATUS"), "#5|2");
}

TEST_F(PlayerRecords, TheDailyShopHintKeepsTheCharactersOwnEntry) {
    // The fraction is cut off, not rounded, so .7 does not carry to 1700000001.
    Settings()->SetDailyShopHintTime(12345, 1700000000.7);
    EXPECT_EQ(Prefs::GetString("12345SETTING_SHOP_HINT"), "12345|1700000000|");
    Restart(12345);
    EXPECT_EQ(Settings()->GetDailyShopHintTime(12345), 0.0);
    Settings()->InitDailyShopHintTime();
    EXPECT_EQ(Settings()->GetDailyShopHintTime(12345), 1700000000.0);
}

TEST_F(PlayerRecords, ItemMarksAreSavedInABatchWhenChanged) {
    // The part that is no number and the negative id are skipped without spooling the ids around
    // them.
    Prefs::SetString("SETTING_ITEM_STATUS", "5|abc|-3|7|");
    Settings()->InitReadItem();
    EXPECT_TRUE(Settings()->IsReadItem(5));
    EXPECT_TRUE(Settings()->IsReadItem(7));
    EXPECT_FALSE(Settings()->IsReadItem(-3));

    // The marker stands in for the stored text. A save with no change since the load must leave it
    // alone.
    Prefs::SetString("SETTING_ITEM_STATUS", "untouched");
    Settings()->SaveReadItem();
    EXPECT_EQ(Prefs::GetString("SETTING_ITEM_STATUS"), "untouched") << "nothing changed";
    // Adding 9 twice stores it once. With 5 removed, the loaded 7 and the new 9 remain.
    Settings()->AddReadItem(9);
    Settings()->AddReadItem(9);
    Settings()->RemoveReadItem(5);
    Settings()->SaveReadItem();
    EXPECT_EQ(Prefs::GetString("SETTING_ITEM_STATUS"), "7|9|");
    Settings()->RemoveReadItem(7);
    Settings()->SaveReadItem();
    EXPECT_EQ(Prefs::GetString("SETTING_ITEM_STATUS"), "9|") << "a removal alone is written too";
}

TEST_F(PlayerRecords, APointResetEntryHidesTheNoticesUntilItLapses) {
    const int64_t now = engine::Clock::UnixMilliseconds();
    PointManager* points = CharacterManager::instance()->PointMgr();
    struct Case {
        int64_t offset;
        bool hidden;
    };
    // An entry for the current moment still hides the notices, and one a millisecond earlier no
    // longer does. The last case lies a full day ahead.
    for (const Case& c : {Case{0, true}, Case{-1, false}, Case{86400000, true}}) {
        Settings()->AddResetTime(GPS::eRT_Point, static_cast<double>(now + c.offset));
        // The flag starts at the opposite of the expected value, so only the load can make the
        // check pass, in both directions.
        points->SetHide(!c.hidden);
        Settings()->InitResetTime();
        EXPECT_EQ(points->Hide(), c.hidden) << c.offset;
    }
    // The quarter is exact in a double, so the comparison can be strict: stored text with too few
    // digits, or with the fraction cut, would fail it.
    const double exact = 1712345678901.25;
    Settings()->AddResetTime(GPS::eRT_Point, exact);
    Restart(12345);
    Settings()->LoadResetTime();
    EXPECT_EQ(Settings()->GetResetTime(GPS::eRT_Point), exact) << "the moment reads back exactly";
}

TEST_F(PlayerRecords, RemovingAResetEntryAlwaysRewritesTheKey) {
    // No entry exists to remove, yet the key is rewritten with the empty list. Item marks differ:
    // they are written only after a change.
    Prefs::SetString("SETTING_RESET_TIME", "stale");
    Settings()->RemoveResetTime(GPS::eRT_Point);
    EXPECT_EQ(Prefs::GetString("SETTING_RESET_TIME"), "");
    // Entries are type:time pairs. The one without a colon and the one without a time do not stop
    // the valid 1:100 from loading.
    Prefs::SetString("SETTING_RESET_TIME", "0:5|1:100|x|2:|");
    Settings()->LoadResetTime();
    EXPECT_EQ(Settings()->GetResetTime(GPS::eRT_Point), 100.0);
    EXPECT_EQ(Settings()->GetResetTime(GPS::eRT_None), 0.0) << "type 0 entries are skipped";
}

TEST_F(PlayerRecords, GuildLogRemindersPerCharacter) {
    Settings()->AddReadGuildLogRemind(20240301);
    Settings()->AddReadGuildLogRemind(20240301);
    Settings()->AddReadGuildLogRemind(20240302);
    EXPECT_EQ(Prefs::GetString("12345SETTING_GUILD_LOG_REMIND"), "20240301|20240302|");
    Restart(12345);
    Settings()->InitReadGuildLogRemind();
    EXPECT_TRUE(Settings()->IsReadGuildLogRemind(20240302));
    EXPECT_FALSE(Settings()->IsReadGuildLogRemind(20240303));
}

namespace {

// Sets the player id and time, the pair a stored mark is matched on, and leaves the read state to
// the code under test.
std::shared_ptr<GWarLogData> LogEntry(int playerID, int time) {
    auto entry = std::make_shared<GWarLogData>();
    entry->SetPlayerID(playerID);
    entry->SetTime(time);
    return entry;
}

}  // namespace

TEST_F(PlayerRecords, GuildWarLogMarksFollowTheEntriesOfTheGuildStore) {
    auto army = std::make_shared<GuildDB::LogList>(GuildDB::LogList{LogEntry(5, 100), LogEntry(6, 200)});
    auto enemy = std::make_shared<GuildDB::LogList>(GuildDB::LogList{LogEntry(70, 300)});
    // The log lists must be in the guild store before the marks load, because the load sets the
    // read state on the entries it finds there.
    DB::instance()->GuildDB()->GWarGameLog().insert_or_assign(eGLP_Army, army);
    DB::instance()->GuildDB()->GWarGameLog().insert_or_assign(eGLP_Enemy, enemy);

    // Only 5|100 matches an entry. Player 9 has none, player 6's time is 200 and not 201, and the
    // last record is malformed. The load itself writes the shortened text back.
    Prefs::SetString("12345SETTING_GWAR_LOG", "#5|100|1#9|999|1#6|201|1#bad");
    Settings()->InitGWarLogRead();
    EXPECT_TRUE((*army)[0]->IsRead());
    EXPECT_FALSE((*army)[1]->IsRead()) << "the time must match too";
    EXPECT_EQ(Prefs::GetString("12345SETTING_GWAR_LOG"), "#5|100|1") << "marks of entries gone are dropped";

    // Marks the enemy list's entries and adds them to the army mark already stored, so one key
    // serves both lists.
    Settings()->SetGWarLogRead(eGLP_Enemy);
    EXPECT_TRUE((*enemy)[0]->IsRead());
    EXPECT_EQ(Prefs::GetString("12345SETTING_GWAR_LOG"), "#5|100|1#70|300|1");
    Prefs::SetString("12345SETTING_GWAR_LOG", "untouched");
    Settings()->SetGWarLogRead(eGLP_Enemy);
    EXPECT_EQ(Prefs::GetString("12345SETTING_GWAR_LOG"), "untouched") << "nothing changed, nothing written";
}
