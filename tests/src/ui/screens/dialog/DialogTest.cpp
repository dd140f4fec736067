// The story dialog "ui_dialog" of the sample content: a five-line group
// typed out frame by frame, going on by itself 1.5 s after the last
// character, a tap, a skip on line 3 raising the events of lines 3 to 5 and
// "STOP_CUTSCENE", the speeds kept in the preferences, the placeholders, the
// preload of a group's assets and cutscenes, the model name helpers, the
// field avatar's stick switched off, and a speaker placed before the model
// camera.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../mainmenu/HubFixture.h"
#include "support/TestTables.h"
#include "core/DataRepository.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/tables/DialogQueryTable.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/InputSource.h"
#include "presentation/staging/CutsceneNameData.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/dialog/DialogLinks.h"
#include "ui/screens/dialog/DialogUI.h"
#include "ui/screens/dialog/HeroDialogAction.h"
#include "world/EventRequirement.h"
#include "world/field/JoyStick.h"
#include "world/field/PlayerActor.h"

using TzUI::DialogUI;
using TzUI::MainUI;

namespace {

// Builds a row with the fields all the lines need. The two sub-dialog entries are made here
// because callers write to [0] and [1] directly; fields not set here keep their defaults.
DialogQueryRow Line(int id, int group, int sequence, std::string name, std::string text, int eventNo) {
    DialogQueryRow row;
    row.m_ID = id;
    row.m_DialogGroupID = group;
    row.m_Sequence = sequence;
    row.m_CharName = std::move(name);
    row.m_Context = std::move(text);
    row.m_eventNo = eventNo;
    row.m_SubDialogData.resize(2);
    return row;
}

// Gives the story lines to the tables and writes down, in one list, the events a dialog raises, so
// a test can check their order across different event keys.
class Dialog : public hubtest::HubFixture {
protected:
    void AddTables(tztest::TestTables& tables) override {
        HubFixture::AddTables(tables);
        // Group 7 has a different event number on each line, 101 to 105, so the recorded list
        // tells which lines were left and in what order. The name and the text both carry a
        // placeholder to be filled in.
        tables.Row<DialogQueryTable>(Line(1, 7, 1, "%n%", "Hello %n%", 101));
        DialogQueryRow second = Line(2, 7, 2, "Guard", "Halt", 102);
        second.m_cutsceneName = "cs_gate";
        tables.Row<DialogQueryTable>(std::move(second));
        tables.Row<DialogQueryTable>(Line(3, 7, 3, "Guard", "Who goes there, %s%?", 103));
        tables.Row<DialogQueryTable>(Line(4, 7, 4, "%n%", "A friend", 104));
        tables.Row<DialogQueryTable>(Line(5, 7, 5, "Guard", "Pass", 105));
        // A group whose only line has no text: it ends at once.
        DialogQueryRow only = Line(6, 8, 1, "", "", 201);
        only.m_cutsceneFlag = 1;
        tables.Row<DialogQueryTable>(std::move(only));
        // A group with models, effects, a background and a gap after line 2.
        DialogQueryRow a = Line(7, 9, 1, "A", "a", 0);
        // The part after the $ is a size in percent, 150 for 1.5 times. The preload drops it and
        // asks for the actor "m1001", with an m for the first letter.
        a.m_SubDialogData[0].m_Model = "b1001$150";
        a.m_SubDialogData[0].m_Effect = "eff_hit01$04";
        a.m_SubDialogData[1].m_Model = "h2001";
        a.m_Background = "bg_forest";
        a.m_cutsceneName = "cs_one";
        tables.Row<DialogQueryTable>(std::move(a));
        DialogQueryRow b = Line(8, 9, 2, "B", "b", 0);
        // A name that does not fit the pattern of the others: the preload reports it as an error
        // and still goes on with the line's cutscene.
        b.m_SubDialogData[0].m_Model = "wizard";
        b.m_cutsceneName = "cs_two";
        tables.Row<DialogQueryTable>(std::move(b));
        // The sequence jumps from 2 to 4. The preload counts upward and stops at the missing 3, so
        // this model must never be asked for.
        DialogQueryRow c = Line(9, 9, 4, "C", "c", 0);
        c.m_SubDialogData[0].m_Model = "m3001";
        tables.Row<DialogQueryTable>(std::move(c));
    }
    void SetUp() override {
        // The two words for %s%: 733 for a character of gender 1, 734 for one whose style begins
        // with "g".
        m_Texts[733] = "Prince";
        m_Texts[734] = "Princess";
        HubFixture::SetUp();
        // The listeners below each add one entry to raised, with a text of its own for each key.
        EventNote::Add(EventKeys::EVENT_TRIGGER, EventNote::Message<std::shared_ptr<EventRequirement>>::FromCallable(
                                                     [this](const std::shared_ptr<EventRequirement>& e) {
                                                         raised.push_back("event " + std::to_string(e->m_eventNo));
                                                     }));
        EventNote::Add(EventKeys::STOP_CUTSCENE,
                       EventNote::Message<>::FromCallable([this] { raised.push_back("stop cutscene"); }));
        EventNote::Add(EventKeys::RESUME_FROM_PAUSE,
                       EventNote::Message<>::FromCallable([this] { raised.push_back("resume cutscene"); }));
        // The entry tells the cutscene's name and whether it may be skipped, as in "play cs_gate
        // skippable".
        EventNote::Add(EventKeys::PLAY_CUTSCENE, EventNote::Message<std::shared_ptr<CutsceneNameData>>::FromCallable(
                                                     [this](const std::shared_ptr<CutsceneNameData>& c) {
                                                         raised.push_back("play " + c->m_name + (c->m_canskip ? " skippable" : ""));
                                                     }));
    }
    // Asks for the group, lets the screen arrive and returns it. The result is null when the group
    // is refused, and also when the dialog has already ended by then, as with group 8; the count
    // in ended tells the two apart.
    DialogUI* Open(int group) {
        TzUI::DialogOpener::ShowDialog(group, [this] { ++ended; });
        Arrive();
        return MainUI::GetUI<DialogUI>(TzUI::UIName::EUI::ui_dialog);
    }
    std::string Typed(DialogUI* d) { return TextOf(d, "background/area_dialog/txt_dialog"); }

    std::vector<std::string> raised;
    // Raised by the callback given in Open, so dialogs started in another way are not counted
    // here.
    int ended = 0;
};

TEST_F(Dialog, TypesEachLineAndGoesOnByItselfThenASkipOnLineThreeRaisesTheRest) {
    // Set before the dialog opens, which takes its starting speed from the stored state. The state
    // is one less than the number in the button's name: 1 lights speed02.
    GlobalPlayerSetting::instance()->SetDialogSpeedState(1);  // types at one character per two frames
    DialogUI* d = Open(7);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->DialogShow);
    EXPECT_EQ(TextOf(d, "background/txt_name"), "Aria");
    EXPECT_EQ(d->TextContext(), "Hello Aria");
    EXPECT_TRUE(Shown(d, "background/area_dialog/btn_auto/speed02"));
    EXPECT_FALSE(Shown(d, "background/area_dialog/btn_auto/speed01"));
    // Some characters may have been typed while the screen arrived, so the test compares the
    // growth over two frames and not a fixed text.
    const std::string before = TextOf(d, "background/area_dialog/txt_dialog");
    Frame();
    Frame();
    const std::string after = TextOf(d, "background/area_dialog/txt_dialog");
    EXPECT_EQ(after.size(), before.size() + 1) << "one character every two frames";
    // "Hello Aria" has ten characters and needs about 20 frames at this speed. The limit of 40
    // leaves room and still ends the loop if the dialog never comes to wait.
    for (int i = 0; i < 40 && !d->Waiting(); ++i) Frame();
    EXPECT_EQ(TextOf(d, "background/area_dialog/txt_dialog"), "Hello Aria");
    EXPECT_TRUE(d->Waiting());
    EXPECT_TRUE(raised.empty()) << "a line's event is raised when it is left";
    // 1.4 s after the typing ended the line must still stand; the 0.2 s that follow bring it to
    // 1.6 s, past the 1.5 s of waiting.
    Frame(1.4f);
    EXPECT_EQ(d->NowIndex(), 1);
    Frame(0.2f);
    EXPECT_EQ(d->NowIndex(), 2) << "1.5 s after the last character";
    EXPECT_EQ(raised, (std::vector<std::string>{"event 101", "play cs_gate skippable"}));
    // A tap while typing shows the whole line; a second goes on at once.
    engine::InputSource::TapOn(d->gameObject()->FindChild("img_bg").get());
    Frame();
    EXPECT_EQ(TextOf(d, "background/area_dialog/txt_dialog"), "Halt");
    engine::InputSource::TapOn(d->gameObject()->FindChild("img_bg").get());
    Frame();
    EXPECT_EQ(d->NowIndex(), 3);
    EXPECT_EQ(d->TextContext(), "Who goes there, Prince?") << "%s% for a character of gender 1";
    raised.clear();
    engine::InputSource::TapOn(d->gameObject()->FindChild("background/area_dialog/btn_skip").get());
    Frame();
    // The line on show counts as not yet left, so its event 103 is raised too, followed by those
    // of the lines never shown and, last, the stop.
    EXPECT_EQ(raised, (std::vector<std::string>{"event 103", "event 104", "event 105", "stop cutscene"}));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(MainUI::GetUI<DialogUI>(TzUI::UIName::EUI::ui_dialog), nullptr);
}

// With nothing stored the dialog starts in the manual speed: no typing and no going on by itself.
// Each press then moves to the next speed and stores it at once.
TEST_F(Dialog, TheAutoButtonCyclesTheSpeedsAndKeepsTheChoice) {
    DialogUI* d = Open(7);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Speed(), DialogUI::SpeedState::eSpeed01);
    Frame();
    EXPECT_EQ(Typed(d), "Hello Aria") << "manual: the whole line at once";
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(d->NowIndex(), 1) << "manual: no automatic advance";
    d->ClickAuto();
    EXPECT_EQ(d->Speed(), DialogUI::SpeedState::eSpeed02);
    EXPECT_EQ(GlobalPlayerSetting::instance()->DialogSpeedState(), 1);
    // The first press led to the second speed; two more go through the third and round to the
    // first again.
    d->ClickAuto();
    d->ClickAuto();
    EXPECT_EQ(d->Speed(), DialogUI::SpeedState::eSpeed01);
    EXPECT_TRUE(Shown(d, "background/area_dialog/btn_auto/speed01"));
    EXPECT_FALSE(Shown(d, "background/area_dialog/btn_auto/speed03"));
}

TEST_F(Dialog, AGroupWhoseOnlyLineHasNoTextEndsAtOnceAndAnUnknownGroupIsRefused) {
    DialogUI* d = Open(8);
    EXPECT_EQ(d, nullptr);
    // The list must hold this entry and nothing else: the line's own event 201 is not raised, and
    // there is no stop.
    EXPECT_EQ(raised, std::vector<std::string>{"resume cutscene"});
    EXPECT_EQ(ended, 1);
    // A group without rows is refused before any screen is there: an error is logged and the end
    // callback is not called, so ended stays at 1 from group 8.
    EXPECT_EQ(Open(99), nullptr);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error,
                                         "[DialogUI]: DialogUI find Dialog GroupID Error. Group ID :99"));
    EXPECT_EQ(ended, 1) << "a refused group never ends";
}

// The stage waits for a dialog on its way as for one shown: the link tells of
// it from the request until its screen is there, and gives up, with an
// error, on one that never comes.
TEST_F(Dialog, TheLinkTellsOfADialogOnItsWayUntilItIsThereAndGivesUpOnOneThatNeverComes) {
    // The link is used directly here, not through Open, because its own state between the request
    // and the arrival is what is tested.
    TzUI::DialogPreloadLink link;
    EXPECT_FALSE(link.IsDialogOnItsWay());
    int ends = 0;
    link.ShowDialog(7, [&ends] { ++ends; });
    EXPECT_TRUE(link.IsDialogOnItsWay());
    Arrive();
    DialogUI* d = MainUI::GetUI<DialogUI>(TzUI::UIName::EUI::ui_dialog);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(link.IsDialogOnItsWay());
    // Asked for while another is open: its screen is refused and never comes.
    link.ShowDialog(8, nullptr);
    // Ends the first dialog, whose callback is called once. The second request does not take its
    // place: no screen is there 0.1 s later.
    d->ClickSkip();
    EXPECT_EQ(ends, 1);
    Frame(0.1f);
    EXPECT_EQ(MainUI::GetUI<DialogUI>(TzUI::UIName::EUI::ui_dialog), nullptr);
    // The link cannot yet tell a refused screen from a late one, so it goes on reporting the
    // dialog as coming.
    EXPECT_TRUE(link.IsDialogOnItsWay());
    // By now 5.1 s have passed since the skip, and the link has given up. Without this limit the
    // stage would wait for ever.
    Frame(5.0f);
    EXPECT_FALSE(link.IsDialogOnItsWay());
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "The dialog 8 did not open"));
}

TEST_F(Dialog, ThePreloadQueuesTheGroupsAssetsUpToItsGapAndGivesItsCutscenes) {
    std::vector<std::string> actors;
    EventNote::Add(EventKeys::ADD_DIALOG_ACTOR,
                   EventNote::Message<std::string>::FromCallable([&](const std::string& a) { actors.push_back(a); }));
    EXPECT_EQ(DialogUI::preLoad(9), (std::vector<std::string>{"cs_one", "cs_two"})) << "the gap after line 2 ends it";
    // "b1001$150" and "h2001" come out as "m1001" and "m2001". Neither "wizard" nor the model
    // behind the gap, m3001, is asked for.
    EXPECT_EQ(actors, (std::vector<std::string>{"m1001", "m2001"}));
    // The effect loses its ending in the same way: "eff_hit01$04" is loaded as "eff_hit01".
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "DialogUI preLoad = eff_hit01"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "DialogUI preLoad error  wizard"));
    EXPECT_TRUE(DialogUI::preLoad(77).empty());
}

TEST_F(Dialog, ModelNamesCarryTheirSizeAndBattleActionsTheirStance) {
    struct Case {
        const char* name;
        const char* cut;
        float size;
    };
    // One $ splits the name from a percentage, 150 giving 1.5. Without a $ the size is 1, and with
    // two of them the name is left whole and the size is 1 as well.
    for (const Case& c : {Case{"b1001$150", "b1001", 1.5f}, Case{"b1001", "b1001", 1.0f}, Case{"h1$2$3", "h1$2$3", 1.0f}}) {
        // ParseModelName shortens the string it is given, so each case needs a copy that can be
        // changed.
        std::string name = c.name;
        EXPECT_FLOAT_EQ(DialogUI::ParseModelName(name), c.size) << c.name;
        EXPECT_EQ(name, c.cut);
    }
    // The limit lies between 100 and 101: 101 and the larger numbers tried give the battle stance,
    // 1, while 100 gives 0, as do an empty name and one that is no number.
    for (const char* battle : {"101", "751", "3001"}) EXPECT_EQ(DialogUI::GetBattleValue(battle), 1.0f) << battle;
    for (const char* other : {"100", "", "idle"}) EXPECT_EQ(DialogUI::GetBattleValue(other), 0.0f) << other;
    // The style's leading "g" changes the character's gender, so %s% now takes text 734 where the
    // skip test got "Prince" from 733.
    Me().SetCharacterStyle("g|001|s01|001|s01");
    EXPECT_EQ(DialogUI::ChangeContext("%s% %n%"), "Princess Aria");
}

TEST_F(Dialog, ShowingADialogSwitchesTheFieldAvatarsStickOffAndStopsItsAutoPath) {
    // The scene's stick and the avatar bound as the main player.
    engine::Ref<engine::SceneObject> base = engine::SceneObject::Create("Joystick");
    base->AddComponent<engine::RectTransform>();
    engine::Ref<engine::SceneObject> knob = engine::SceneObject::Create("Stick", base->transform());
    knob->AddComponent<engine::RectTransform>();
    engine::Ref<PlayerActor> avatar = engine::SceneObject::Create("Avatar")->AddComponent<PlayerActor>();
    avatar->Init(0);
    // The entry for the key is added first and then bound to the avatar. This is how the test
    // hands over the main player; the dialog gets no pointer to it.
    DataRepository::Add(EDataRespositoryKey::eDRK_MainPlayerInBattleScene);
    DataRepository::BindData(EDataRespositoryKey::eDRK_MainPlayerInBattleScene, avatar.get());
    ASSERT_NE(avatar->JoyStickVar(), nullptr);
    // The stick is switched on first and its object checked, because the false results after the
    // dialog opens would otherwise prove nothing.
    avatar->JoyStickVar()->SetJoyStickActive(true);
    ASSERT_TRUE(base->activeSelf());
    int stops = 0;
    EventNote::Add(EventKeys::STOP_AUTO_PATH_MOVE, EventNote::Message<>::FromCallable([&stops] { ++stops; }));
    ASSERT_NE(Open(7), nullptr);
    EXPECT_FALSE(avatar->JoyStickVar()->IsOn());
    EXPECT_FALSE(base->activeSelf());
    EXPECT_FALSE(knob->activeSelf());
    EXPECT_EQ(stops, 1);
}

TEST_F(Dialog, ASpeakerStandsBeforeTheModelCameraMadePerspective) {
    engine::Ref<engine::SceneObject> cameraNode = engine::SceneObject::Create("camera_model");
    engine::Ref<engine::Camera> camera = cameraNode->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // A near plane behind the camera works for an orthographic picture but not for a perspective
    // one, which is why the planes must change along with the projection.
    camera->nearClipPlane = -10.0f;
    camera->farClipPlane = 100.0f;
    // The camera is turned by 90 degrees so that world and local rotation differ; with an unturned
    // camera the check on the angles could not tell which of the two was set.
    cameraNode->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    engine::Ref<TzUI::HeroDialogAction> actor = engine::SceneObject::Create("m1001")->AddComponent<TzUI::HeroDialogAction>();
    // The arguments after the camera node are the speaker's angles, its position before the camera
    // and its size.
    Util::SetDialogHero(*actor, cameraNode->transform(), engine::Vector3(0.0f, 180.0f, 0.0f),
                        engine::Vector3(1.0f, -0.5f, 0.2f), 1.5f);
    EXPECT_FALSE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.3f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 5.0f);
    engine::Transform* ts = actor->transform();
    EXPECT_EQ(ts->parent(), cameraNode->transform());
    EXPECT_NEAR(ts->localPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(ts->localPosition().y, -0.5f, 1e-5f);
    // 0.2 from the given position plus 2.8 makes 3.0, which lies between the new clip planes at
    // 0.3 and 5.
    EXPECT_NEAR(ts->localPosition().z, 3.0f, 1e-5f) << "2.8 further into the picture";
    EXPECT_NEAR(ts->rotation().eulerAngles().y, 180.0f, 1e-3f) << "the angles are the world rotation";
    EXPECT_NEAR(ts->localScale().x, 1.5f, 1e-6f);
    // A perspective camera keeps its clip planes.
    camera->nearClipPlane = 1.0f;
    Util::SetDialogHero(*actor, cameraNode->transform(), engine::Vector3(), engine::Vector3(), 1.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 1.0f);
    // Without a camera on the node nothing moves.
    engine::Ref<engine::SceneObject> bare = engine::SceneObject::Create("bare");
    engine::Log::SetCapture(true);
    // Earlier messages are cleared, so the error found below can only come from this last call.
    engine::Log::ClearCaptured();
    Util::SetDialogHero(*actor, bare->transform(), engine::Vector3(), engine::Vector3(), 2.0f);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "Set Camera To DialHero No Cam"));
    // The call must give up before it changes anything: the speaker keeps its old parent, and its
    // size stays at the 1.0 of the second call instead of the 2.0 asked for here.
    EXPECT_EQ(ts->parent(), cameraNode->transform());
    EXPECT_NEAR(ts->localScale().x, 1.0f, 1e-6f);
}

}  // namespace
