// Sounds put on scene objects and screens (play lists, enable sounds, click
// triggers) and the scene record kept around a cutscene.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../StagingFixture.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/EventData.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/audio/AudioPlayList.h"
#include "presentation/staging/audio/EnablePlaySound.h"
#include "presentation/staging/audio/SceneRecord.h"
#include "presentation/staging/audio/TriggerPlaySound.h"

using Kind = engine::AudioEvent::Kind;
using Status = EAudioMgrStatusName;

namespace {

// Each test starts with an audio manager already in the MapScene status, so a sound played by name
// shows up as a OneShot event on an object called "MapScene". Tests that need the behaviour
// without a manager destroy m_MgrObject themselves, halfway through.
class AudioTriggers : public tztest::StagingFixture {
protected:
    void SetUp() override {
        StagingFixture::SetUp();
        ASSERT_TRUE(MakeAudioMgr());
        AudioMgr::StatusChange(Status::MapScene, false, 1.0f);  // a group with voice sources
    }
    // Calls Clip for both names first, so the entries find their clips as soon as the component
    // wakes. The entries are out of order on purpose (0.2, 0.0, 0.2), and only the last has type
    // 1. After waking they must read 0.0 ui_click, 0.2 se_roar, 0.2 ui_click as voice.
    engine::Ref<AudioPlayList> PlayListFromTemplate(bool startPlay) {
        Clip("ui_click");
        Clip("se_roar");
        nlohmann::json tpl = {{"name", "Effect"},
                              {"components",
                               {{{"type", "AudioPlayList"},
                                 {"startPlay", startPlay},
                                 {"entries",
                                  {{{"timer", 0.2}, {"clip", "se_roar"}},
                                   {{"timer", 0.0}, {"clip", "ui_click"}},
                                   {{"timer", 0.2}, {"clip", "ui_click"}, {"type", 1}}}}}}}};
        return engine::ObjectTemplate::Instantiate(tpl)->GetComponent<AudioPlayList>();
    }
    // A running total over the whole test, not a count per frame, so expected values only grow. It
    // adds both event kinds, so the result does not depend on whether a clip was sounded as a
    // one-shot or on a source.
    static int Sounded() {
        return static_cast<int>(engine::Audio::EventsOf(Kind::OneShot).size() +
                                engine::Audio::EventsOf(Kind::Play).size());
    }
};

}  // namespace

TEST_F(AudioTriggers, APlayListAt0And02And02SoundsOnTheRightFrames) {
    engine::Ref<AudioPlayList> list = PlayListFromTemplate(false);
    ASSERT_TRUE(list);
    const auto& entries = *list->m_AudioPlayList;
    EXPECT_FLOAT_EQ(entries[0].m_PlayTimer, 0.0f);  // sorted when it woke
    EXPECT_EQ(entries[0].m_PlayAudioClip->name(), "ui_click");
    EXPECT_EQ(entries[2].m_PlayType, eAD_Voice);
    Frames(2, 0.1f);
    EXPECT_EQ(Sounded(), 0);  // not started by itself

    list->Play();
    std::vector<int> counts;
    for (int i = 0; i < 3; ++i) {
        Frames(1, 0.1f);
        counts.push_back(Sounded());
    }
    // The total is 1 after the first frame (timer 0.0), still 1 after the second, and 3 after the
    // third, when both entries with timer 0.2 sound together.
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 3}));

    // Each Play starts another sequence over the same list.
    list->Play();
    // The second call comes before any frame has run, and it neither replaces nor restarts the
    // first. Two sequences of three sounds on top of the 3 already counted give 9.
    list->Play();
    Frames(4, 0.1f);
    EXPECT_EQ(Sounded(), 9);
}

TEST_F(AudioTriggers, APlayListStartsItselfOnItsFirstFrameUnlessEmpty) {
    engine::Ref<AudioPlayList> list = PlayListFromTemplate(true);
    EXPECT_EQ(Sounded(), 0);
    Frames(1, 0.1f);  // started in its first frame, before the manager's step of that frame
    EXPECT_FALSE(list->m_startPlay);
    EXPECT_EQ(Sounded(), 1);

    // A list without entries has nothing to start, so its m_startPlay flag stays set. The one
    // sequence counted below belongs to the first list, whose entries at 0.2 are still waiting in
    // this second frame.
    engine::Ref<AudioPlayList> empty = engine::SceneObject::Create("Quiet")->AddComponent<AudioPlayList>();
    Frames(1, 0.1f);
    EXPECT_TRUE(empty->m_startPlay);
    EXPECT_EQ(AudioMgr::getInstance()->SequenceCount(), 1u);

    // A clip the loader cannot give is reported and stays silent.
    nlohmann::json tpl = {{"name", "Odd"},
                          {"components", {{{"type", "AudioPlayList"}, {"entries", {{{"clip", "se_none"}}}}}}}};
    engine::Ref<AudioPlayList> odd = engine::ObjectTemplate::Instantiate(tpl)->GetComponent<AudioPlayList>();
    Complete();
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "AudioPlayList: audio \"se_none\" could not be loaded"));
    // The entry itself stays in the list with a null clip, so code that walks the list must expect
    // null clips.
    EXPECT_EQ((*odd->m_AudioPlayList)[0].m_PlayAudioClip, nullptr);
}

TEST_F(AudioTriggers, APlayListLoadsTheClipsThatAreNotLoadedWhenItWakes) {
    // The effect's sound lives in an audio bundle nobody has loaded yet.
    nlohmann::json tpl = {{"name", "Banner"},
                          {"components",
                           {{{"type", "AudioPlayList"},
                             {"startPlay", false},
                             {"entries", {{{"timer", 0.0}, {"clip", "se_roar"}}}}}}}};
    // No Clip call comes before this, unlike in PlayListFromTemplate, so the entry wakes with a
    // null clip and gets it only once Complete() has let the load finish.
    engine::Ref<AudioPlayList> list = engine::ObjectTemplate::Instantiate(tpl)->GetComponent<AudioPlayList>();
    ASSERT_TRUE(list);
    EXPECT_EQ((*list->m_AudioPlayList)[0].m_PlayAudioClip, nullptr);  // on its way
    Complete();
    ASSERT_NE((*list->m_AudioPlayList)[0].m_PlayAudioClip, nullptr);
    EXPECT_EQ((*list->m_AudioPlayList)[0].m_PlayAudioClip->name(), "se_roar");
    list->Play();
    Frames(1, 0.1f);
    EXPECT_EQ(Sounded(), 1);
    // A clip that arrives late is not a failure: the error is kept for clips that cannot be loaded
    // at all.
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error, "AudioPlayList"));
}

TEST_F(AudioTriggers, AnEnableSoundPlaysEachTimeItsObjectIsEnabled) {
    engine::Ref<engine::SceneObject> obj = engine::SceneObject::Create("Door");
    // The object is switched off before the component is added, so that m_soundName is in place
    // before the first enable. On an active object the enable would come before the name.
    obj->SetActive(false);
    engine::Ref<EnablePlaySound> sound = obj->AddComponent<EnablePlaySound>();
    sound->m_soundName = "se_roar";
    obj->SetActive(true);
    EXPECT_TRUE(Events(Kind::OneShot, "se_roar").empty());  // its clip is loading
    Complete();
    EXPECT_EQ(Events(Kind::OneShot, "se_roar").size(), 1u);
    // Two more off and on cycles add one sound each to the first, 1 + 2 = 3, with no Complete() in
    // between because the clip is already there.
    for (int i = 0; i < 2; ++i) {
        obj->SetActive(false);
        obj->SetActive(true);
    }
    EXPECT_EQ(Events(Kind::OneShot, "se_roar").size(), 3u);  // the loaded clip, at once
    EXPECT_EQ(Events(Kind::OneShot, "se_roar").back().object, "MapScene");

    // Without an audio manager the clip plays on an object of its own.
    engine::Object::DestroyImmediate(m_MgrObject.get());
    obj->SetActive(false);
    obj->SetActive(true);
    ASSERT_EQ(Events(Kind::Play, "se_roar").size(), 1u);
    EXPECT_EQ(Events(Kind::Play, "se_roar")[0].object, "playSnd");
    // The object made for the sound must remove itself once the clip is over, otherwise each
    // enable without a manager would leave one more in the scene.
    Frames(11, 0.125f);  // 1.25 s
    EXPECT_FALSE(engine::SceneObject::FindByName("playSnd"));
}

TEST_F(AudioTriggers, AClickTriggerCallsItsEntriesInOrderAndPlaysTheClickSound) {
    engine::Ref<TzUI::TriggerPlaySound> trigger =
        engine::SceneObject::Create("btn_ok")->AddComponent<TzUI::TriggerPlaySound>();
    std::vector<std::string> calls;
    // The callbacks are stored inside the trigger and keep only a plain pointer to it, and a
    // reference to calls. Both live to the end of the test, so they are valid whenever a callback
    // runs.
    TzUI::TriggerPlaySound* raw = trigger.get();
    auto add = [&](engine::EventTriggerType type, std::string note, bool click) {
        TzUI::TriggerPlaySound::Entry e;
        e.eventID = type;
        e.callback.AddListener([&calls, note, click, raw](engine::BaseEventData&) {
            calls.push_back(note);
            if (click) raw->PlaySnd("ui_click");
        });
        trigger->delegates.push_back(std::move(e));
    };
    // The Drag entry sits between the two click entries, so the test shows both that entries of
    // another type are skipped and that the matching ones keep their list order.
    add(engine::EventTriggerType::PointerClick, "first", true);
    add(engine::EventTriggerType::Drag, "drag", false);
    add(engine::EventTriggerType::PointerClick, "second", false);
    engine::PointerEventData data;
    trigger->OnPointerClick(data);
    // No entry is registered for pointer down, so this call must add nothing to calls.
    trigger->OnPointerDown(data);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    Complete();
    // Only the entry "first" asks for the sound, so one click gives one event although two
    // callbacks ran.
    ASSERT_EQ(Events(Kind::OneShot, "ui_click").size(), 1u);
    EXPECT_EQ(Events(Kind::OneShot, "ui_click")[0].object, "MapScene");

    // Without an audio manager the click comes from the built-in resources.
    engine::Object::DestroyImmediate(m_MgrObject.get());
    // The resource root is pointed at the sample audio folder, because without a manager PlaySnd
    // looks the clip up there by its name.
    engine::Resources::SetRoot(std::string(TZ_SOURCE_DIR) + "/content/sample/bundles/audio");
    trigger->PlaySnd("ui_click");
    trigger->PlaySnd("ui_none");
    ASSERT_EQ(Events(Kind::Play, "ui_click").size(), 1u);
    // The object is named palySnd here, while EnablePlaySound uses playSnd. The lookup below must
    // use the same spelling, or it would find nothing and pass even if the object were left
    // behind.
    EXPECT_EQ(Events(Kind::Play, "ui_click")[0].object, "palySnd");
    Frames(2, 0.125f);
    EXPECT_FALSE(engine::SceneObject::FindByName("palySnd"));
}

TEST_F(AudioTriggers, TheSceneRecordPutsTheCameraAndTheAudioStateBack) {
    engine::Ref<engine::Camera> cam = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->transform()->SetPosition(engine::Vector3(1, 2, 3));
    // The battle status is entered with 0.5 s, so the 1.0 s checked at the end can only come from
    // a later transition.
    AudioMgr::StatusChange(Status::BattleScene, false, 0.5f);
    SceneRecord record;
    record.Reset();
    record.SetOriginCam(cam);
    // What holds when this call returns, the camera at (1, 2, 3) and the BattleScene status, is
    // what ResumeScene must bring back.
    record.RecordScene();
    EXPECT_EQ(record.m_oriAudioStatus, Status::BattleScene);

    // Camera and audio status are both changed after the recording, so each check after
    // ResumeScene fails if that half is not restored.
    cam->transform()->SetPosition(engine::Vector3(9, 9, 9));
    AudioMgr::PlayCutsceneSound(Clip("se_roar"), 1.0f);
    EXPECT_EQ(AudioMgr::getInstance()->Status(), Status::CutScene);
    record.ResumeScene();
    EXPECT_EQ(cam->transform()->position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(AudioMgr::getInstance()->Status(), Status::BattleScene);
    const auto& transitions = AudioMgr::getInstance()->Mixers().front()->Transitions();
    EXPECT_EQ(transitions.back().snapshot, "BattleScene");
    EXPECT_FLOAT_EQ(transitions.back().seconds, 1.0f);
    // Sounds by name go to the battle group again.
    AudioMgr::PlayOneShot("se_roar");
    EXPECT_EQ(Events(Kind::OneShot, "se_roar").back().object, "BattleScene");
}
