// The local reminder schedule, read back from the platform SDK stand-in:
// push ids, dates, hours, minutes and the daily flag.
#include <gtest/gtest.h>

#include <algorithm>

#include "LocalServicesFixture.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/HeroAssignedData.h"
#include "data/tables/ActivitiesQueryTable.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "native/sdk/CvSdk.h"
#include "native/sdk/SdkDevice.h"

namespace {

using native::SdkDevice;

// One scheduled push as the device should hold it. The date is written as year, month and day
// without separators, and hour and minute have two digits, so five past nine is "09" and "05".
struct Expected {
    int id;
    const char* title;
    const char* content;
    const char* date;
    const char* hour;
    const char* minute;
    bool daily;
};

class Reminders : public localtest::LocalServices {
protected:
    // The clock stands at 10:00 UTC on 5 March 2024, and the expected times count from there. The
    // character lacks three main keys and its one PvP key, while the activity keys are full and so
    // give no reminder.
    void SetUp() override {
        LocalServices::SetUp();
        Parameter(47, "360.7");
        Parameter(49, "600");
        Parameter(51, "120");
        Parameter(53, "1230");
        Parameter(54, "50");
        Parameter(55, "905");
        Parameter(56, "60");
        Parameter(454, "2000");
        Text(1310, "Stamina");
        Text(1318, "At {0}: {1} stamina");
        Text(1311, "Keys");
        Text(1319, "Keys full");
        Text(1312, "Event keys");
        Text(1320, "Event keys full");
        Text(1313, "Duel keys");
        Text(1321, "Duel keys full");
        Text(1314, "Maze");
        Text(1322, "Back from the maze");
        Text(1316, "Guild battle");
        Text(1317, "The guild battle opens");
        Text(1388, "Event");
        Text(1389, "{0} opens");
        // The begin time is a number of the form year, month, day, hour, minute: 201805011930 is 1
        // May 2018, 19:30. Activity 8 has 0 and gets no reminder.
        Activity(7, 201805011930ull, "Spring");
        Activity(8, 0, "Never");
        Activity(51095, 202403051200ull, "Far");
        LoadTables();
        engine::Clock::SetUtc(2024, 3, 5, 10, 0, 0);
        me = SignIn(12345);
        me->SetMainKey(2);
        me->SetMaxMainKey(5);
        me->SetMainKeyTime(100);
        me->SetActivitiesKey(5);
        me->SetMaxActivitiesKey(5);
        me->SetPVPKey(0);
        me->SetMaxPVPKey(1);
        me->SetPVPKeyTime(30);
        CharacterManager::instance();
    }
    void Activity(int id, unsigned long long begin, const char* name) {
        ActivitiesQueryRow row;
        row.m_ID = id;
        row.m_BeginTime = begin;
        row.m_Name = name;
        Row<ActivitiesQueryTable>(row);
    }
    static void Assign(int slot, int leftTime) {
        CharacterManager::GetHeroAssignedData()->GetHeroAssigned(slot)->LeftTime = leftTime;
    }
    // Compares the set of ids first and the details afterwards. The expected ids are sorted
    // because the pushes are read in ascending order of id.
    static void ExpectSchedule(const std::vector<Expected>& expected) {
        const auto& pushes = SdkDevice::LocalPushes();
        std::vector<int> ids;
        for (const auto& [id, push] : pushes) ids.push_back(id);
        std::vector<int> expectedIDs;
        for (const Expected& e : expected) expectedIDs.push_back(e.id);
        std::sort(expectedIDs.begin(), expectedIDs.end());
        // This has to be an ASSERT: with a missing id the at() call below would throw. It leaves
        // this helper, not the calling test.
        ASSERT_EQ(ids, expectedIDs);
        for (const Expected& e : expected) {
            const native::LocalPush& p = pushes.at(e.id);
            EXPECT_EQ(p.title, e.title) << e.id;
            EXPECT_EQ(p.content, e.content) << e.id;
            EXPECT_EQ(p.date, e.date) << e.id;
            EXPECT_EQ(p.hour, e.hour) << e.id;
            EXPECT_EQ(p.minute, e.minute) << e.id;
            EXPECT_EQ(p.daily, e.daily) << e.id;
        }
    }

    std::shared_ptr<CharData> me;
};

}  // namespace

// The old push 99 must be gone afterwards, so the rebuild clears before it adds. The assignment
// with 0 s left gives no reminder. Nor is a begin time in the past filtered out: the 2018 event is
// still scheduled.
TEST_F(Reminders, TheRebuildSchedulesEveryReminderOfTheCharacter) {
    Native_LocalPushAdd(99, "old", "old", "20000101", "00", "00", 0);
    Assign(0, 3600);
    Assign(2, 0);
    CharacterManager::InitPush();
    ExpectSchedule({
        {0, "Stamina", "At 1230: 50 stamina", "20240305", "12", "30", true},
        {1, "Stamina", "At 905: 60 stamina", "20240305", "09", "05", true},
        // 100 + 360 * 2 seconds, and a minute more: 10:14:40.
        {2, "Keys", "Keys full", "20240305", "10", "14", false},
        // The PvP keys fill with the next one: 30 s and a minute.
        {4, "Duel keys", "Duel keys full", "20240305", "10", "01", false},
        {51105, "Maze", "Back from the maze", "20240305", "11", "00", false},
        {6, "Guild battle", "The guild battle opens", "20240305", "20", "00", true},
        {400007, "Event", "Spring opens", "20180501", "19", "30", false},
        {451095, "Event", "Far opens", "20240305", "12", "00", false},
    });
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "ePC_GetFreeApA Time Day20240305 Hour12 , Min30"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "ePC_MazeMap id51105 Time Day20240305 Hour11 , Min00"));
}

// Event ids are the activity id plus 400000, so 51095 becomes 451095 and stays clear of the
// assignment's 51105. Without that distance the later of the two would replace the earlier.
TEST_F(Reminders, MazeAndEventRemindersKeepApartIds) {
    // An assignment back at 11:00 of day 5 has the id 51105, which is also
    // activity 51095 plus 10.
    Assign(1, 3600);
    CharacterManager::SetPushByMazeMap();
    CharacterManager::SetPushByEventBeginTime();
    ASSERT_EQ(SdkDevice::LocalPushes().count(51105), 1u);
    EXPECT_EQ(SdkDevice::LocalPushes().at(51105).title, "Maze");
    EXPECT_EQ(SdkDevice::LocalPushes().at(451095).title, "Event");
}

// 600 s and 630 s from 10:00 both fall in the minute 10:10. The id is built from day, hour and
// minute, here 5 * 10000 + 10 * 100 + 10 + 5 = 51015, so the second call replaces the first push.
TEST_F(Reminders, AssignmentsEndingInTheSameMinuteShareOneReminder) {
    Assign(0, 600);
    Assign(3, 630);
    CharacterManager::SetPushByMazeMap();
    EXPECT_EQ(SdkDevice::CallsOf("Native_LocalPushAdd").size(), 2u);
    EXPECT_EQ(SdkDevice::LocalPushes().size(), 1u);
    EXPECT_EQ(SdkDevice::LocalPushes().count(51015), 1u);
}

TEST_F(Reminders, OnlySwitchedOnRemindersAreRebuilt) {
    // The switches are stored as one text separated by colons. With this one the stamina, key and
    // guild battle reminders disappear, though the character's state would otherwise call for
    // them.
    engine::Prefs::SetString("SETTING_PUSH", "0:0:0:0:0:1:0:1:1");
    CharacterManager::InitPush();
    ExpectSchedule({
        {400007, "Event", "Spring opens", "20180501", "19", "30", false},
        {451095, "Event", "Far opens", "20240305", "12", "00", false},
    });
}

TEST_F(Reminders, WithPushesDisabledTheRebuildOnlyClears) {
    Native_LocalPushAdd(99, "old", "old", "20000101", "00", "00", 0);
    // Switched off after the old push is added, so there is something to clear. The assignment
    // would normally give a reminder, which shows that the rebuild stops after clearing.
    SdkDevice::SetPushEnabled(false);
    Assign(0, 3600);
    CharacterManager::InitPush();
    EXPECT_TRUE(SdkDevice::LocalPushes().empty());
    EXPECT_EQ(SdkDevice::CallsOf("Native_LocalPushClearAll").size(), 1u);
    EXPECT_TRUE(SdkDevice::CallsOf("Native_LocalPushAdd").size() == 1u) << "only the one added by the test";
}

TEST_F(Reminders, FullKeysScheduleNothing) {
    // The activity keys are already full from SetUp, so both calls find nothing left to
    // regenerate.
    me->SetMainKey(5);
    CharacterManager::SetPushByMainKey();
    CharacterManager::SetPushByActivitiesKey();
    EXPECT_TRUE(SdkDevice::LocalPushes().empty());
}
