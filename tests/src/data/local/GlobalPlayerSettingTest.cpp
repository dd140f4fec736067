// The player settings that the player data model uses: battle automation,
// the guild-chat hint time and look mark, and the new-hero read marks, all
// kept in the device preferences across a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "../player/PlayerFixture.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/PersonalChatData.h"
#include "engine/App.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"

namespace {
using engine::Prefs;

class PlayerSettings : public tztest::PlayerFixture {
protected:
    // A new run of the client on the same device, signed in as `charID`.
    void Restart(int charID) {
        engine::App::Step(1.0f / 30.0f);  // the frame ends: its changed preferences are written
        // The reset drops what the settings held in memory, so anything read afterwards must come
        // from the stored preferences or from an Init call.
        engine::App::ResetWorld();
        engine::Log::SetCapture(true);
        engine::Log::SetSink([](engine::LogType, std::string_view) {});
        // Pointing the new run at the same folder is what makes it the same device; with another
        // folder it would find none of the preferences just written.
        engine::Paths::SetPersistentDataPath(m_Dir.Path());
        SignIn(charID);
    }
    // Sets nothing but the character id. The settings use that id as the prefix of the signed-in
    // character's keys, so calling this again switches characters without a restart.
    static void SignIn(int charID) { DB::instance()->CharDB()->CharData()->SetID(charID); }
    static GlobalPlayerSetting* Settings() { return GlobalPlayerSetting::instance(); }
};
}  // namespace

// The defaults with nothing stored. Automatic battle is the one switch that starts on.
TEST_F(PlayerSettings, AFreshDevice) {
    EXPECT_TRUE(Settings()->AutoBattle());
    EXPECT_FALSE(Settings()->AutoPathFind());
    EXPECT_EQ(GlobalPlayerSetting::SpeedUpState(), eSUS_Speed1x);
    EXPECT_EQ(GlobalPlayerSetting::BattleSpeed(), 1.0f);
    EXPECT_FALSE(Settings()->LookedGuildChat());
    EXPECT_EQ(Settings()->GetGuildChatHintTime(12345), 0.0);
    EXPECT_EQ(Settings()->GetCollectionStatus(5), GlobalPlayerSetting::eCS_None);
    EXPECT_EQ(Settings()->GetHeroStatus(5), GlobalPlayerSetting::eHS_None);
}

TEST_F(PlayerSettings, StoredSwitchesLoadAndEveryChangeIsSavedByTheEndOfItsFrame) {
    // Stored before the test first asks for the settings, so these are the values they load. For
    // the switches any nonzero number tried here counts as on (3 and 7), while the battle status
    // picks a speed: 2 gives eSUS_Speed2x.
    Prefs::SetInt("SETTING_AUTO_BATTLE", 0);
    Prefs::SetInt("SETTING_AUTO_PATH", 3);
    Prefs::SetInt("SETTING_BATTLE_STATUS", 2);
    Prefs::SetInt("SETTING_LOOKED_GUILDCHAT", 7);
    EXPECT_FALSE(Settings()->AutoBattle());
    EXPECT_TRUE(Settings()->AutoPathFind());
    EXPECT_EQ(GlobalPlayerSetting::SpeedUpState(), eSUS_Speed2x);
    EXPECT_TRUE(Settings()->LookedGuildChat());

    Settings()->SetAutoBattle(true);
    Settings()->SetAutoPathFind(false);
    Settings()->SetLookedGuildChat(false);
    GlobalPlayerSetting::SetBattleSpeed(2.0f);
    Restart(1);  // after the frame: nothing but its end saved the preferences
    // The default of -1 tells a key that was never saved from one saved as 0. The path switch was
    // stored as 3 and comes back as 0, since the setters write plain 1 or 0.
    EXPECT_EQ(Prefs::GetInt("SETTING_AUTO_BATTLE", -1), 1);
    EXPECT_EQ(Prefs::GetInt("SETTING_AUTO_PATH", -1), 0);
    EXPECT_EQ(Prefs::GetInt("SETTING_LOOKED_GUILDCHAT", -1), 0);
    EXPECT_TRUE(Settings()->AutoBattle());
    EXPECT_FALSE(Settings()->LookedGuildChat());
    EXPECT_EQ(GlobalPlayerSetting::BattleSpeed(), 1.0f);  // in memory only
}

// The stored text is the character id and the time in whole seconds, each followed by a bar, and a
// later time replaces the earlier one. The key is prefixed with the id passed in, not with the
// signed-in one, which is why 777 gets its own entry while 12345 is signed in.
TEST_F(PlayerSettings, TheGuildChatHintTimeReadsBackAsWritten) {
    SignIn(12345);
    Settings()->SetGuildChatHintTime(12345, 1700000000.9);
    Settings()->SetGuildChatHintTime(12345, 1700000050.0);
    // Another character of the same device keeps its own entry.
    Settings()->SetGuildChatHintTime(777, 1600000000.0);
    EXPECT_EQ(Prefs::GetString("12345SETTING_GUILDCHAT_HINT"), "12345|1700000050|");
    EXPECT_EQ(Prefs::GetString("777SETTING_GUILDCHAT_HINT"), "777|1600000000|");

    Restart(12345);
    // After a restart the time reads 0 until InitGuildChatHintTime has run. That call loads the
    // signed-in character's entry and no other, so 777 still reads 0 here and gets its time back
    // only after signing in itself.
    EXPECT_EQ(Settings()->GetGuildChatHintTime(12345), 0.0);
    Settings()->InitGuildChatHintTime();
    EXPECT_EQ(Settings()->GetGuildChatHintTime(12345), 1700000050.0);
    EXPECT_EQ(Settings()->GetGuildChatHintTime(777), 0.0);

    Restart(777);
    Settings()->InitGuildChatHintTime();
    EXPECT_EQ(Settings()->GetGuildChatHintTime(777), 1600000000.0);
}

TEST_F(PlayerSettings, AHintTextOfAnotherShapeLoadsNothing) {
    SignIn(12345);
    // A text counts only in the exact form "id|time|". The first one has a field too many and the
    // second lacks the closing bar. If either were accepted, the time would read 100 instead of 0.
    for (const char* stored : {"12345|100|200|", "12345|100", ""}) {
        Prefs::SetString("12345SETTING_GUILDCHAT_HINT", stored);
        Settings()->InitGuildChatHintTime();
        EXPECT_EQ(Settings()->GetGuildChatHintTime(12345), 0.0) << stored;
    }
    // The shape is right here but the time is not a number, and this too must end as 0 rather than
    // as an error.
    Prefs::SetString("12345SETTING_GUILDCHAT_HINT", "12345|abc|");
    Settings()->InitGuildChatHintTime();
    EXPECT_EQ(Settings()->GetGuildChatHintTime(12345), 0.0);
}

TEST_F(PlayerSettings, NewHeroesAreMarkedOncePerCharacter) {
    SignIn(42);
    // Hero 5 is marked as read in the collection before the character owns it. Adding the hero
    // must not turn that mark back to new, though its separate hero mark does start as new.
    Settings()->UpdateCollectionStatus(5, GlobalPlayerSetting::eCS_Read);
    HeroDB* heroes = DB::instance()->HeroDB();
    EXPECT_TRUE(CharacterManager::AddHero(std::make_shared<HeroData>(42, 0, 5, 1, 1, 0u)));
    EXPECT_TRUE(CharacterManager::AddHero(std::make_shared<HeroData>(42, 0, 6, 1, 1, 0u)));
    // A second hero 6 is refused with false, and the texts below show that it adds no second mark.
    EXPECT_FALSE(CharacterManager::AddHero(std::make_shared<HeroData>(42, 0, 6, 1, 1, 0u)));
    EXPECT_EQ(Settings()->GetCollectionStatus(5), GlobalPlayerSetting::eCS_Read);
    EXPECT_EQ(Settings()->GetHeroStatus(5), GlobalPlayerSetting::eHS_New);
    EXPECT_EQ(Settings()->GetCollectionStatus(6), GlobalPlayerSetting::eCS_New);
    // Each mark is stored as "#id|status", joined without a separator. The two kinds of mark
    // number their states differently: read is 3 in the collection, but 2 among the hero marks, as
    // the next test shows.
    EXPECT_EQ(Prefs::GetString("42SETTING_COLLECTION_STATUS"), "#5|3#6|1");
    EXPECT_EQ(Prefs::GetString("42SETTING_HERO_STATUS"), "#5|1#6|1");

    // SetHeroData files a hero without marking it.
    heroes->SetHeroData(std::make_shared<HeroData>(42, 0, 7, 1, 1, 0u));
    EXPECT_EQ(Settings()->GetHeroStatus(7), GlobalPlayerSetting::eHS_None);

    Restart(42);
    // The marks are loaded by these calls, not by signing in. Character 43 has no stored text, so
    // after its own call hero 5 reads as unmarked.
    Settings()->InitCollectionStatus();
    Settings()->InitHeroStatus();
    EXPECT_EQ(Settings()->GetCollectionStatus(6), GlobalPlayerSetting::eCS_New);
    EXPECT_EQ(Settings()->GetHeroStatus(5), GlobalPlayerSetting::eHS_New);
    Restart(43);
    Settings()->InitHeroStatus();
    EXPECT_EQ(Settings()->GetHeroStatus(5), GlobalPlayerSetting::eHS_None);
}

TEST_F(PlayerSettings, MarkTextsReadAsSetAtOnceAndGoToTheCharacterMarkedFor) {
    SignIn(42);
    for (int id = 1; id <= 3; ++id) Settings()->UpdateHeroStatus(id, GlobalPlayerSetting::eHS_New);
    // Another character signs in before the frame ends: the first one's text
    // holds its own three marks, the second one's all four.
    SignIn(43);
    // Signing in as another character does not clear the marks in memory. The text for 43
    // therefore starts with the three marks made under 42, while the text for 42 stays as it was.
    Settings()->UpdateHeroStatus(9, GlobalPlayerSetting::eHS_Read);
    Settings()->UpdateCollectionStatus(9, GlobalPlayerSetting::eCS_New);
    EXPECT_TRUE(Prefs::HasUnsavedChanges());
    EXPECT_EQ(Prefs::GetString("42SETTING_HERO_STATUS"), "#1|1#2|1#3|1");
    EXPECT_EQ(Prefs::GetString("43SETTING_HERO_STATUS"), "#1|1#2|1#3|1#9|2");
    // Turns all four hero marks to read at once, so each status in the saved text becomes 2. The
    // collection mark has its own call and its own text.
    Settings()->SetHeroRead();
    Settings()->UpdateCollectionStatus(9, GlobalPlayerSetting::eCS_Read);
    // The end of the frame sets and saves them.
    engine::App::Step(1.0f / 30.0f);
    EXPECT_FALSE(Prefs::HasUnsavedChanges());
    // Reads the file itself, because Prefs would also answer with values that have not been saved
    // yet. Each entry is an object that names its type, here "string".
    std::ifstream file(Prefs::FilePath());
    const nlohmann::json saved = nlohmann::json::parse(file);
    EXPECT_EQ(saved["43SETTING_HERO_STATUS"]["string"], "#1|2#2|2#3|2#9|2");
    EXPECT_EQ(saved["43SETTING_COLLECTION_STATUS"]["string"], "#9|3");
    // A deleted key stays deleted; a text queued before the deletion is not
    // set after it.
    Settings()->UpdateHeroStatus(10, GlobalPlayerSetting::eHS_New);
    Prefs::DeleteKey("43SETTING_HERO_STATUS");
    engine::App::Step(1.0f / 30.0f);
    EXPECT_FALSE(Prefs::HasKey("43SETTING_HERO_STATUS"));
}

// The value follows the signed-in character at once, with no restart and no Init call in between.
// The number is stored under the prefixed key, and the key without a prefix must not appear at
// all.
TEST_F(PlayerSettings, TheWarStartShownIsKeptForEachCharacter) {
    SignIn(42);
    Settings()->SetGWarStart(7001);
    SignIn(43);
    EXPECT_EQ(Settings()->GWarStart(), 0) << "another character has not seen that war start";
    Settings()->SetGWarStart(7002);
    SignIn(42);
    EXPECT_EQ(Settings()->GWarStart(), 7001);
    EXPECT_EQ(Prefs::GetInt("42SETTING_GWAR_START"), 7001);
    EXPECT_FALSE(Prefs::HasKey("SETTING_GWAR_START"));
}

// Checks the key list in both directions. A setter that writes an unlisted key fails the final
// comparison, and so does a listed key that nothing here writes. A new setting therefore needs
// both a row in the list and a call in this test.
TEST_F(PlayerSettings, EveryPreferenceWrittenIsOneKeyOfTheList) {
    std::set<std::string> names;
    for (const SettingKeyRow& row : GlobalPlayerSetting::Keys())
        EXPECT_TRUE(names.insert(std::string(row.name)).second) << "listed twice: " << row.name;
    // The stored names differ from the names in the code. They have to stay as they are, because a
    // changed name would no longer find the values already saved on a device.
    EXPECT_EQ(GlobalPlayerSetting::SETTING_BGM_VOLUME.name, "BGMVolume");
    EXPECT_EQ(GlobalPlayerSetting::SETTING_UINOIVCE.name, "SETTING_UINOVICE");

    SignIn(42);
    GlobalPlayerSetting* s = Settings();
    // One call for each stored setting. The values hardly matter, as only the key names are
    // compared, but the calls that take a character id must use 42 to match the prefix expected
    // below.
    s->SetHelper(0);
    s->SetSystemScreen(0);
    s->SetScreenWidth(1280);
    s->SetScreenHeight(720);
    s->SetPush(2, false);
    s->SetItemSort("1;0");
    s->SetHeroSort("1;0");
    s->SetFriendSort("1;0");
    s->SetSpiritSort("1;0");
    s->SetGemSort("1;0;3");
    s->SetAccessorySort("1;0;3");
    s->SetGuildSort("1;0;3");
    s->SetGWarStart(3);
    s->SetBGMVolume(0.5f);
    s->SetSoundVolume(0.5f);
    s->SetDialogSpeedState(1);
    s->SetRefineNumber(4);
    s->SetBattleTeamIndex(1);
    s->SetAutoBattle(false);
    s->SetAutoPathFind(true);
    s->SaveBattleSpeed();
    s->SetLookedGuildChat(true);
    s->SetGuildChatHintTime(42, 100);
    s->SetDailyShopHintTime(42, 100);
    s->UpdateCollectionStatus(5, GlobalPlayerSetting::eCS_New);
    s->UpdateHeroStatus(5, GlobalPlayerSetting::eHS_New);
    s->AddPersonalChat(std::make_shared<PersonalChatData>(7, "Vela", 3, 1, 2, 100, "hi", 0, 1));
    s->SavePersonalChat();
    s->SetNowMapTransfer(42, 1, 1001);
    s->UpdateUINoviceStatus(3, true);
    s->AddReadItem(11);
    s->SaveReadItem();
    s->AddResetTime(GlobalPlayerSetting::eRT_Point, 1.5);
    s->SaveGWarLogRead();
    s->AddReadGuildLogRemind(20240101);
    // Saves directly instead of ending a frame. The file is read right after this, so a failed
    // save has to stop the test.
    ASSERT_TRUE(Prefs::Save());

    std::ifstream file(Prefs::FilePath());
    const nlohmann::json stored = nlohmann::json::parse(file);
    std::set<std::string> written;
    for (const auto& [key, value] : stored.items()) written.insert(key);  // {"key": {"int": 5}, ...}
    ASSERT_FALSE(written.empty());
    std::set<std::string> listed;
    // Rows with character scope are stored with the id in front, such as "42SETTING_HERO_STATUS";
    // the rest use the bare name.
    for (const SettingKeyRow& row : GlobalPlayerSetting::Keys())
        listed.insert(row.scope == ESettingScope::Character ? "42" + std::string(row.name) : std::string(row.name));
    EXPECT_EQ(written, listed);
}
