// The device-wide settings: defaults on a fresh device, the stored texts and
// their repairs, and values that survive a restart because every change is
// saved at once.
#include <gtest/gtest.h>

#include "assets/SetupText.h"

#include "LocalServicesFixture.h"
#include "data/local/GlobalPlayerSetting.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "native/sdk/SdkDevice.h"
#include "support/ServiceStandIns.h"

namespace {

using engine::Prefs;

// These tests change device-wide settings through the singleton and check either the raw
// preference texts or the values read after a simulated restart. Restart ends the frame, resets
// the world and points the paths at the same directory, so surviving values come from storage.
// Most tests need no sign-in, because the keys carry no character id. Texts stored by a test are
// put in place before its first use of the settings, as no separate load call follows.
class DeviceSettings : public localtest::LocalServices {
protected:
    // The client starts again on the same device: nothing kept in memory.
    void Restart() {
        // The step must come before the reset, because changed preferences are written when the
        // frame ends.
        engine::App::Step(1.0f / 30.0f);  // the frame ends: its changed preferences are written
        engine::App::ResetWorld();
        engine::Log::SetCapture(true);
        engine::Log::SetSink([](engine::LogType, std::string_view) {});
        engine::Paths::SetPersistentDataPath(m_Dir.Path());
    }
    static GlobalPlayerSetting* Settings() { return GlobalPlayerSetting::instance(); }
};

}  // namespace

TEST_F(DeviceSettings, AFreshDevice) {
    GlobalPlayerSetting* s = Settings();
    for (int i = 0; i < GlobalPlayerSetting::PUSH_MAX; ++i) EXPECT_TRUE(s->GetPush(i)) << i;
    EXPECT_EQ(s->GetPush(), "1:1:1:1:1:1:1:1:1");
    EXPECT_EQ(s->Helper(), 1);
    EXPECT_EQ(s->SystemScreen(), 1);
    EXPECT_EQ(s->ScreenWidth(), 0);
    EXPECT_EQ(s->ScreenHeight(), 0);
    EXPECT_TRUE(s->AutoBattle());
    EXPECT_FALSE(s->AutoPathFind());
    EXPECT_EQ(GlobalPlayerSetting::SpeedUpState(), eSUS_Speed1x);
    EXPECT_EQ(s->BGMVolume(), 1.0f);
    EXPECT_EQ(s->SoundVolume(), 1.0f);
    EXPECT_EQ(s->DialogSpeedState(), 0);
    EXPECT_EQ(s->RefineNumber(), 0);
    EXPECT_EQ(s->BattleTeamIndex(), 0);
    EXPECT_EQ(s->GWarStart(), 0);
    for (int v : {s->ItemSortType(), s->ItemSortSequence(), s->HeroSortType(), s->FriendSortSequence(),
                  s->SpiritSortType(), s->GemSortType(), s->AccessorySortSequence(), s->GuildSortType()})
        EXPECT_EQ(v, 0);
    // The third part of a three-part sort text defaults to 3, not 0, in line with the repaired
    // text \"0;0;3\" expected further down.
    EXPECT_EQ(s->GemShowSequenceType(), 3);
    EXPECT_EQ(s->AccessoryShowSequenceType(), 3);
    EXPECT_EQ(s->GuildShowSequenceType(), 3);
}

TEST_F(DeviceSettings, EveryChangeSurvivesARestart) {
    GlobalPlayerSetting* s = Settings();
    s->SetHelper(0);
    s->SetSystemScreen(0);
    s->SetScreenWidth(1920);
    s->SetScreenHeight(1080);
    // Switches count from 0, so index 4 clears the fifth part of the stored text.
    s->SetPush(4, false);
    s->SetItemSort("2;1");
    s->SetHeroSort("3;0");
    s->SetFriendSort("1;1");
    s->SetSpiritSort("4;1");
    // The parts are sort type, sort sequence and show sequence, in that order: here they read back
    // as 1, 2 and 0.
    s->SetGemSort("1;2;0");
    s->SetAccessorySort("2;0;1");
    s->SetGuildSort("5;1;2");
    s->SetGWarStart(88);
    s->SetBGMVolume(0.25f);
    s->SetSoundVolume(0.5f);
    s->SetDialogSpeedState(2);
    s->SetRefineNumber(6);
    s->SetBattleTeamIndex(3);
    s->SetAutoBattle(false);
    s->SetAutoPathFind(true);
    s->SetMainSceneCameraIndex(2);
    GlobalPlayerSetting::SetSpeedUpState(eSUS_Speed2x);
    // The speed state set above is held in memory until this call; without it the restart would
    // bring back the single speed.
    s->SaveBattleSpeed();

    Restart();  // nothing but the settings saved the preferences
    // The settings object is fetched again, since the old pointer belongs to the world that was
    // reset.
    s = Settings();
    EXPECT_EQ(s->Helper(), 0);
    EXPECT_EQ(s->SystemScreen(), 0);
    EXPECT_EQ(s->ScreenWidth(), 1920);
    EXPECT_EQ(s->ScreenHeight(), 1080);
    EXPECT_EQ(s->GetPush(), "1:1:1:1:0:1:1:1:1");
    EXPECT_FALSE(s->GetPush(4));
    EXPECT_EQ(s->ItemSortType(), 2);
    EXPECT_EQ(s->ItemSortSequence(), 1);
    EXPECT_EQ(s->HeroSortType(), 3);
    EXPECT_EQ(s->FriendSortSequence(), 1);
    EXPECT_EQ(s->SpiritSortType(), 4);
    EXPECT_EQ(s->GemSortSequence(), 2);
    EXPECT_EQ(s->GemShowSequenceType(), 0);
    EXPECT_EQ(s->AccessoryShowSequenceType(), 1);
    EXPECT_EQ(s->GuildSortType(), 5);
    EXPECT_EQ(s->GWarStart(), 88);
    EXPECT_EQ(s->BGMVolume(), 0.25f);
    EXPECT_EQ(s->SoundVolume(), 0.5f);
    EXPECT_EQ(s->DialogSpeedState(), 2);
    EXPECT_EQ(s->RefineNumber(), 6);
    EXPECT_EQ(s->BattleTeamIndex(), 3);
    EXPECT_FALSE(s->AutoBattle());
    EXPECT_TRUE(s->AutoPathFind());
    EXPECT_EQ(GlobalPlayerSetting::SpeedUpState(), eSUS_Speed2x);
    EXPECT_EQ(s->MainSceneCameraIndex(), 0) << "kept in memory only";
}

TEST_F(DeviceSettings, SwitchTextsWithoutNinePartsLoadAsAllOn) {
    // Three parts are too few, so the whole text is discarded: even the 0 in second place loads as
    // on.
    Prefs::SetString("SETTING_PUSH", "1:0:1");
    GlobalPlayerSetting* s = Settings();
    EXPECT_EQ(s->GetPush(), "1:1:1:1:1:1:1:1:1");
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(s->GetPush(i)) << i;
    // One change writes all nine parts, which replaces the malformed text in storage.
    s->SetPush(2, false);
    EXPECT_EQ(Prefs::GetString("SETTING_PUSH"), "1:1:0:1:1:1:1:1:1");
    // Indexes 9 and -1 lie just outside the range 0 to 8. Setting them changes nothing, and
    // reading index 9 gives false.
    s->SetPush(9, true);
    s->SetPush(-1, true);
    EXPECT_EQ(Prefs::GetString("SETTING_PUSH"), "1:1:0:1:1:1:1:1:1");
    EXPECT_FALSE(s->GetPush(9));
}

TEST_F(DeviceSettings, SortTextsOfTheWrongShape) {
    // The gem text is one part short and the item text one part long. The gem text is replaced by
    // its default, while the item text stays as it is and both of its values read 0.
    Prefs::SetString("SETTING_GEM_SORT", "2;1");
    Prefs::SetString("SETTING_ITEM_SORT", "2;1;0");
    // The count of parts is right, so this text is not replaced: x reads 0, and 7 is taken without
    // a range check.
    Prefs::SetString("SETTING_GUILD_SORT", "x;1;7");
    GlobalPlayerSetting* s = Settings();
    EXPECT_EQ(s->GemSort(), "0;0;3") << "a three-part text is repaired at load";
    EXPECT_EQ(s->ItemSort(), "2;1;0") << "a two-part text is kept as stored";
    EXPECT_EQ(s->ItemSortType(), 0);
    EXPECT_EQ(s->ItemSortSequence(), 0);
    EXPECT_EQ(s->GuildSortType(), 0) << "a part that is no number reads 0";
    EXPECT_EQ(s->GuildShowSequenceType(), 7);
}

TEST_F(DeviceSettings, BattleSpeedIsSavedOnlyWhenAsked) {
    GlobalPlayerSetting* s = Settings();
    GlobalPlayerSetting::SetSpeedUpState(eSUS_Speed2x);
    GlobalPlayerSetting::SetBattleSpeed(2.0f);
    // Neither setter touches the preferences, so the key does not exist until the save.
    EXPECT_FALSE(Prefs::HasKey("SETTING_BATTLE_STATUS"));
    s->SaveBattleSpeed();
    EXPECT_EQ(Prefs::GetInt("SETTING_BATTLE_STATUS"), 2);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "Save Battle Speed <color=magenta>2</color>"));
    // Unlike the setters, the reset writes at once, and it puts both the speed and the speed state
    // back to single.
    s->ResetBattleSpeed();
    EXPECT_EQ(Prefs::GetInt("SETTING_BATTLE_STATUS"), 1);
    EXPECT_EQ(GlobalPlayerSetting::BattleSpeed(), 1.0f);
    EXPECT_EQ(GlobalPlayerSetting::SpeedUpState(), eSUS_Speed1x);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "Reset Battle Speed <color=magenta>1</color>"));
}

TEST_F(DeviceSettings, TheSystemStartShowsTheHelperAndRebuildsTheReminders) {
    SignIn(12345);
    Settings()->InitSystem();
    EXPECT_TRUE(native::SdkDevice::FloatingBallShown());
    EXPECT_EQ(native::SdkDevice::FloatingBallPosition(), 2);
    EXPECT_EQ(native::SdkDevice::CallsOf("Native_LocalPushClearAll").size(), 1u);

    Settings()->SetHelper(0);
    // A second start must hide the ball that the first one showed, not merely skip showing it.
    Settings()->InitSystem();
    EXPECT_FALSE(native::SdkDevice::FloatingBallShown());

    SetupText::review() = 1;
    // The recorded calls are cleared so that the checks below see this start alone. The reminders
    // are still cleared once during review; only the ball is left out.
    native::SdkDevice::ClearCalls();
    Settings()->InitSystem();
    EXPECT_TRUE(native::SdkDevice::CallsOf("Native_ShowFloatingBall").empty()) << "not in store review";
    EXPECT_EQ(native::SdkDevice::CallsOf("Native_LocalPushClearAll").size(), 1u);
}
