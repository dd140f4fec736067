// The personal chat records kept on the device: which records are saved (the
// last thirty days' read ones, the newest of them a partner, never the unread),
// texts holding the record separators read back as written, the layout
// without escapes still loads, and the load runs once.
#include <gtest/gtest.h>

#include "LocalServicesFixture.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/player/PersonalChatData.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"

namespace {

using engine::Prefs;

// The tests drive the settings singleton through add, save, restart and load, then compare what
// each partner's list holds. The fixture signs a character in at a fixed server time, so record
// ages can be set exactly against it. Restart discards the state in memory but keeps the data
// directory, so whatever comes back was read from the stored preferences. A load must follow a
// sign-in, because the stored key begins with the character id.
constexpr int kNow = 1700000000;
constexpr int kDay = 86400;

class PersonalChats : public localtest::LocalServices {
protected:
    void SetUp() override {
        LocalServices::SetUp();
        SignIn(12345)->SetServerTime(kNow);
    }
    // The frame has to end before the world is reset, or the saved text never reaches the disk.
    // The path then points at the same directory, so the new run finds the old run's preferences.
    void Restart(int charID) {
        engine::App::Step(1.0f / 30.0f);  // the frame ends: its changed preferences are written
        engine::App::ResetWorld();
        engine::Log::SetCapture(true);
        engine::Log::SetSink([](engine::LogType, std::string_view) {});
        engine::Paths::SetPersistentDataPath(m_Dir.Path());
        SignIn(charID)->SetServerTime(kNow);
    }
    static GlobalPlayerSetting* Settings() { return GlobalPlayerSetting::instance(); }
    static std::shared_ptr<PersonalChatData> Line(int partner, std::string name, int sendTime, std::string content,
                                                  int status) {
        return std::make_shared<PersonalChatData>(partner, std::move(name), 30, 1, 4, sendTime, std::move(content), 0,
                                                  status);
    }
    // Joins name and text, so one comparison checks content, order and count. A partner without
    // records gives an empty list.
    static std::vector<std::string> Contents(int partner) {
        GlobalPlayerSetting::PersonalChatList list;
        Settings()->GetPersonalChat(partner, list);
        std::vector<std::string> out;
        for (const auto& r : list) out.push_back(r->m_TargetName + ":" + r->m_Content);
        return out;
    }
};

}  // namespace

TEST_F(PersonalChats, ReadRecordsOfTheLastThirtyDaysAreSavedAndUnreadOnesNever) {
    // This line is 2,512,800 seconds old, inside the 2,592,000 of thirty days. The next one is
    // exactly at the limit and is already dropped.
    Settings()->AddPersonalChat(Line(7, "Ann", kNow - 29 * kDay - 7200, "kept", 1));
    Settings()->AddPersonalChat(Line(7, "Ann", kNow - 30 * kDay, "too old", 1));
    Settings()->AddPersonalChat(Line(7, "Ann", kNow - 60, "unread", 0));
    Settings()->AddPersonalChat(Line(8, "Bob", kNow - 60, "hello", 0));
    // Watching turns Bob's unread line into a read one, so it must come before the save. Ann is
    // not watched, and her unread line is lost.
    Settings()->SetPersonalChatWatching(8);
    Settings()->SavePersonalChat();

    Restart(12345);
    Settings()->InitPersonalChat();
    EXPECT_EQ(Contents(7), (std::vector<std::string>{"Ann:kept"})) << "an unread line is not saved";
    EXPECT_EQ(Contents(8), (std::vector<std::string>{"Bob:hello"})) << "read once watched";
}

TEST_F(PersonalChats, APartnerFloodingLinesHasOnlyItsNewestSaved) {
    const int most = 200;  // the lines of a partner a save writes
    // The 250 send times rise from kNow - 1000 to kNow - 751, all recent, so only the limit per
    // partner can drop lines: line0 to line49 go, and line50 to line249 stay.
    for (int k = 0; k < most + 50; ++k)
        Settings()->AddPersonalChat(Line(7, "Ann", kNow - 1000 + k, "line" + std::to_string(k), 1));
    Settings()->AddPersonalChat(Line(8, "Bob", kNow, "hello", 1));
    Settings()->SavePersonalChat();
    Restart(12345);
    Settings()->InitPersonalChat();
    const std::vector<std::string> ann = Contents(7);
    ASSERT_EQ(ann.size(), static_cast<std::size_t>(most));
    EXPECT_EQ(ann.front(), "Ann:line50");
    EXPECT_EQ(ann.back(), "Ann:line" + std::to_string(most + 49));
    EXPECT_EQ(Contents(8), (std::vector<std::string>{"Bob:hello"}));
}

TEST_F(PersonalChats, TextsWithTheSeparatorsReadBackAsWritten) {
    const std::string name = "A|n#n 100%";
    // The text has the shape of a whole nine-field record, which would load under partner 1 if its
    // separators were stored raw. The literal %23 must not come back as a '#'.
    const std::string content = "#1|2|3|4|5|6|7|8|9 and %23 stays";
    Settings()->AddPersonalChat(Line(7, name, kNow, content, 1));
    Settings()->SavePersonalChat();
    Restart(12345);
    Settings()->InitPersonalChat();
    GlobalPlayerSetting::PersonalChatList list;
    ASSERT_TRUE(Settings()->GetPersonalChat(7, list));
    ASSERT_EQ(list.size(), 1u) << "no forged records";
    EXPECT_EQ(list[0]->m_TargetName, name);
    EXPECT_EQ(list[0]->m_Content, content);
    EXPECT_EQ(list[0]->m_TargetLv, 30);
    EXPECT_EQ(list[0]->m_SendTime, kNow);
    EXPECT_EQ(Settings()->GetPersonalChat().size(), 1u);
}

TEST_F(PersonalChats, RecordsStoredWithoutEscapesStillLoad) {
    // A record is '#' and nine fields split by '|'. The bare percent sign is no escape and stays,
    // and partner 9's record has just three fields.
    Prefs::SetString("12345SETTING_PERSONAL_CHAT",
                     "#7|Ann|30|1|4|1699990000|50% off|0|1#8|Bob|x|0|2|1699990001|hi|1|1#9|short|1");
    Settings()->InitPersonalChat();
    EXPECT_EQ(Contents(7), (std::vector<std::string>{"Ann:50% off"})) << "taken as written";
    GlobalPlayerSetting::PersonalChatList bob;
    ASSERT_TRUE(Settings()->GetPersonalChat(8, bob));
    EXPECT_EQ(bob[0]->m_TargetLv, 0) << "a number that does not parse reads 0";
    EXPECT_FALSE(Settings()->GetPersonalChat(9, bob)) << "a record of the wrong size is skipped";
}

TEST_F(PersonalChats, RepeatedLoadsDoNotDuplicateRecords) {
    Settings()->AddPersonalChat(Line(7, "Ann", kNow, "one", 1));
    Settings()->SavePersonalChat();
    Restart(12345);
    // The record is in memory after the first pass, so a load that appended would double it, and
    // the save would then store the doubled list.
    for (int menuOpened = 0; menuOpened < 3; ++menuOpened) {
        Settings()->InitPersonalChat();
        Settings()->SavePersonalChat();
    }
    EXPECT_EQ(Contents(7), (std::vector<std::string>{"Ann:one"}));
    Restart(12345);
    Settings()->InitPersonalChat();
    EXPECT_EQ(Contents(7).size(), 1u) << "the saved text did not grow";

    // There is no restart here: the load for the new character must itself replace the records
    // still in memory.
    SignIn(777);
    Settings()->InitPersonalChat();
    EXPECT_TRUE(Contents(7).empty()) << "another character's records are not carried over";
}
