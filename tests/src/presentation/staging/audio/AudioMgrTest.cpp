// The audio manager made from the sample "AudioMgr" template over the sample
// mixer and clips: mixer states, music, sounds and voices by name, volumes
// from the player settings, and timed sound sequences.
#include <gtest/gtest.h>

#include "../StagingFixture.h"
#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/Service.h"
#include "data/local/GlobalPlayerSetting.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/audio/AudioSourceBase.h"

using engine::AudioEvent;
using Kind = engine::AudioEvent::Kind;
using Main = EAudioMgrMainAudioName;
using Status = EAudioMgrStatusName;

namespace {

// Every test starts with a manager made from the sample template and no mixer state chosen yet.
// Tests that need another manager destroy m_MgrObject first.
class AudioManager : public tztest::StagingFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the template needs the registered components and
        // mixer.
        StagingFixture::SetUp();
        m_Mgr = MakeAudioMgr();
        ASSERT_TRUE(m_Mgr);
    }
    // Reads through m_Mgr, so it can't be used once the manager is destroyed, until m_Mgr is set
    // again.
    const engine::AudioMixer& Mixer() const { return *m_Mgr->Mixers().front(); }
    // Needs at least one earlier state change, as back() on an empty list is undefined.
    std::string LastTransition() const { return Mixer().Transitions().back().snapshot; }
    static AudioMgr::AudioPlayList List(std::vector<AudioPlayData> entries) {
        return std::make_shared<std::vector<AudioPlayData>>(std::move(entries));
    }
    // Built in memory with a length of 2 s, so it plays without going through the loader.
    std::shared_ptr<engine::AudioClip> Voice(const std::string& name) {
        return std::make_shared<engine::AudioClip>(name, 2.0f);
    }

    AudioMgr* m_Mgr = nullptr;
};

}  // namespace

TEST_F(AudioManager, TheTemplateGivesSixGroupsOneMixerAndItsSnapshots) {
    EXPECT_TRUE(AudioMgr::isValid());
    EXPECT_TRUE(m_MgrObject->IsKept());
    std::vector<std::string> groups;
    // The joined strings check the order of the groups as well as their source counts.
    for (const auto& [name, sources] : m_Mgr->AudioSources()) groups.push_back(name + ":" + std::to_string(sources.size()));
    EXPECT_EQ(groups, (std::vector<std::string>{"Global:1", "UI:3", "MainScene:5", "BattleScene:5", "MapScene:5",
                                                "CutScene:2"}));
    ASSERT_EQ(m_Mgr->Mixers().size(), 1u);
    EXPECT_EQ(Mixer().name(), "AudioMgrMixer");
    // The status already reads Global, but no snapshot is active until the first StatusChange.
    EXPECT_EQ(m_Mgr->Snapshot(), "");
    EXPECT_EQ(m_Mgr->Status(), Status::Global);
    EXPECT_FALSE(AudioMgr::PlayOneShot(std::shared_ptr<engine::AudioClip>(Voice("early"))));  // no snapshot yet

    AudioMgr::SetVolume(0.25f);
    float master = 0.0f;
    // The master volume lands in the mixer's parameter as the plain 0.25, not converted to
    // decibels.
    EXPECT_TRUE(m_Mgr->Mixers().front()->GetFloat("masterVolume", master));
    EXPECT_FLOAT_EQ(master, 0.25f);
}

TEST_F(AudioManager, VolumesComeFromThePlayerSettings) {
    // The manager from SetUp was made before the settings change, so it is replaced by one that
    // starts with the new values.
    engine::Object::DestroyImmediate(m_MgrObject.get());
    GlobalPlayerSetting::instance()->SetBGMVolume(0.5f);
    GlobalPlayerSetting::instance()->SetSoundVolume(0.8f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("BGMVolume"), 0.5f);
    m_Mgr = MakeAudioMgr();
    ASSERT_TRUE(m_Mgr);
    // The three groups have one, three and two sources, so each kind of handler is checked for
    // keeping music and sound volumes apart.
    for (const char* group : {"Global", "UI", "CutScene"}) {
        AudioSourceBase* h = AudioMgr::GetHandler(group);
        EXPECT_FLOAT_EQ(h->m_AudioVolume, 0.5f) << group;
        EXPECT_FLOAT_EQ(h->m_SoundVolume, 0.8f) << group;
    }
    EXPECT_FLOAT_EQ(Sources("UI")[0]->volume(), 0.5f);
}

TEST_F(AudioManager, UIMusicThenMapMusic) {
    // Eight frames make up the 1.5 s cross-fade, so one frame of 0.1875 s moves a full-range
    // volume by 0.125.
    constexpr float dt = 1.5f / 8.0f;
    AudioMgr::PlayUIAudio("bgm_city", true);
    EXPECT_EQ(LastTransition(), "UI");
    EXPECT_TRUE(Events(Kind::Play, "bgm_city").empty());
    Complete();
    ASSERT_EQ(Events(Kind::Play, "bgm_city").size(), 1u);
    EXPECT_EQ(Events(Kind::Play, "bgm_city")[0].object, "UI");
    Frames(8, dt);

    // The mixer state changes at once; the music when its clip has loaded.
    AudioMgr::PlayMapSceneAudio("bgm_forest");
    EXPECT_EQ(m_Mgr->Status(), Status::MapScene);
    EXPECT_EQ(m_Mgr->MainAudio(), Main::MapScene);
    EXPECT_EQ(LastTransition(), "MapScene");
    EXPECT_FLOAT_EQ(Mixer().Transitions().back().seconds, 1.0f);
    EXPECT_TRUE(Events(Kind::Play, "bgm_forest").empty());
    // Frames alone don't finish a load; the music waits for Complete however much time passes.
    Frames(2, dt);
    EXPECT_TRUE(Events(Kind::Play, "bgm_forest").empty());
    Complete();
    ASSERT_EQ(Events(Kind::Play, "bgm_forest").size(), 1u);
    EXPECT_EQ(Events(Kind::Play, "bgm_forest")[0].object, "MapScene");
    EXPECT_TRUE(Events(Kind::Play, "bgm_forest")[0].loop);
    EXPECT_TRUE(Sources("UI")[0]->isPlaying());  // the UI group keeps its music under the new snapshot
    // With the two frames above this makes 6 x 0.1875 = 1.125 s since the state change, enough for
    // the 1 s transition to end.
    Frames(4, dt);
    EXPECT_FLOAT_EQ(Mixer().FindGroup("Master/MapScene")->EffectiveVolume(), 1.0f);

    // Another map music cross-fades over 1.5 s.
    const auto a = Sources("MapScene")[0];
    const auto b = Sources("MapScene")[1];
    AudioMgr::PlayMapSceneAudio("bgm_grave");
    Complete();
    // Seven of the eight fade steps bring the new music to 7 / 8 = 0.875, with the old one still
    // sounding. The eighth ends the fade and stops the old source.
    Frames(7, dt);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FLOAT_EQ(b->volume(), 0.875f);
    Frames(1, dt);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FLOAT_EQ(b->volume(), 1.0f);
    EXPECT_EQ(Events(Kind::Stop, "bgm_forest").size(), 1u);

    // The same clip name does not restart it.
    const float at = b->time();
    AudioMgr::PlayMapSceneAudio("bgm_grave");
    Complete();
    EXPECT_EQ(Events(Kind::Play, "bgm_grave").size(), 1u);
    EXPECT_GE(b->time(), at);  // not started again
}

TEST_F(AudioManager, BattleMusicStopsTheBattleGroupFirstAndAStateWithoutSnapshotChangesNothing) {
    AudioMgr::PlayBattleSceneAudio("bgm_battle");
    Complete();
    EXPECT_EQ(LastTransition(), "BattleScene");
    EXPECT_FLOAT_EQ(Mixer().Transitions().back().seconds, 0.5f);
    AudioMgr::PlayUIAudio("bgm_city", true);
    // The true flag asks for the entered group to be stopped: the battle music is still on its
    // source after the switch to UI, and returning this way stops it and clears the clip.
    AudioMgr::StatusChange(Status::BattleScene, true, 0.5f);
    Complete();
    EXPECT_EQ(Events(Kind::Stop, "bgm_battle").size(), 1u);
    EXPECT_FALSE(Sources("BattleScene")[0]->clip());

    // A mixer without the snapshot: no transition, no stop, the state stays.
    engine::Object::DestroyImmediate(m_MgrObject.get());
    auto thin = engine::AudioMixer::Create("Thin");
    auto out = thin->AddGroup("Master");
    // UI is the one snapshot here, so a change to any other state finds none.
    thin->AddSnapshot("UI");
    engine::AudioMixer::Register(thin);
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("AudioMgr");
    for (const char* group : {"UI", "BattleScene"}) {
        engine::Ref<engine::SceneObject> child = engine::SceneObject::Create(group, root->transform());
        child->AddComponent<engine::AudioSource>()->SetOutputAudioMixerGroup(out);
    }
    // The manager is added last, when its groups and their sources exist, because it is used right
    // away with no frame in between.
    root->AddComponent<AudioMgr>();
    AudioMgr::PlayAudio(Main::BattleScene, Voice("drums"), true);
    AudioMgr::StatusChange(Status::UI, false, 1.0f);
    // The stop flag is set, yet the drums go on: without a snapshot the change is dropped before
    // anything is stopped.
    AudioMgr::StatusChange(Status::BattleScene, true, 0.5f);
    EXPECT_EQ(AudioMgr::getInstance()->Status(), Status::UI);
    // The single transition is the one to UI; the refused change added none.
    EXPECT_EQ(thin->Transitions().size(), 1u);
    EXPECT_TRUE(Events(Kind::Stop, "drums").empty());
    // A music request still loads its clip and plays it on its fixed group.
    AudioMgr::PlayMapSceneAudio("bgm_forest");
    Complete();
    EXPECT_TRUE(Events(Kind::Play, "bgm_forest").empty());  // no MapScene group to play it
    AudioMgr::PlayCutSceneAudio("bgm_story", false);
    EXPECT_EQ(AudioMgr::getInstance()->Status(), Status::UI);
}

TEST_F(AudioManager, SoundsByNameStayOnTheGroupTheyWereAskedFor) {
    EXPECT_FALSE(AudioMgr::PlayOneShot(""));
    EXPECT_FALSE(AudioMgr::PlayOneShot(std::string()));
    // The loader being ready shows that an empty name is turned down before a load is queued.
    EXPECT_TRUE(ResourceLoader::Adapter()->IsReady());  // nothing was asked for

    AudioMgr::StatusChange(Status::MapScene, false, 1.0f);
    // True means the request was accepted; the sound itself comes when the clip has loaded.
    EXPECT_TRUE(AudioMgr::PlayOneShot("se_roar"));
    AudioMgr::StatusChange(Status::UI, false, 1.0f);
    // The load completes under the UI state, but the sound goes to MapScene, the group remembered
    // at the request.
    Complete();
    ASSERT_EQ(Events(Kind::OneShot, "se_roar").size(), 1u);
    EXPECT_EQ(Events(Kind::OneShot, "se_roar")[0].object, "MapScene");
    // Once loaded, a clip plays at once on the group of now.
    EXPECT_TRUE(AudioMgr::PlayOneShot("se_roar"));
    ASSERT_EQ(Events(Kind::OneShot, "se_roar").size(), 2u);
    EXPECT_EQ(Events(Kind::OneShot, "se_roar")[1].object, "UI");
    // A loaded clip by itself goes to the group named by the snapshot.
    EXPECT_TRUE(AudioMgr::PlayOneShot(Clip("ui_click")));
    EXPECT_EQ(Events(Kind::OneShot, "ui_click")[0].object, "UI");

    // The result is true and the warning is logged at the call, before any load completes.
    EXPECT_TRUE(AudioMgr::PlayVoice("vo_missing"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "PlayVoice vo_missing"));
}

TEST_F(AudioManager, ASoundThatCannotBeLoadedIsReported) {
    AudioMgr::StatusChange(Status::UI, false, 1.0f);
    // A missing clip isn't known at the call, so the result is still true and the error appears
    // once the load has completed.
    EXPECT_TRUE(AudioMgr::PlayOneShot("se_missing"));
    Complete();
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "AudioMgr: audio \"se_missing\" could not be loaded"));
    AudioMgr::PlayUIAudio("bgm_missing", true);
    Complete();
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "AudioMgr: audio \"bgm_missing\" could not be loaded"));

    // Without a loader nothing can be loaded: the request fails at once.
    ResourceLoader::Destroy();
    // This clip was not loaded earlier in the test, so the call depends on the loader and returns
    // false.
    EXPECT_FALSE(AudioMgr::PlayOneShot("se_roar"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "no resource loader to load audio \"se_roar\""));
}

TEST_F(AudioManager, WithoutAManagerEveryOperationDoesNothing) {
    engine::Object::DestroyImmediate(m_MgrObject.get());
    EXPECT_FALSE(AudioMgr::isValid());
    EXPECT_FALSE(AudioMgr::PlayOneShot("se_roar"));
    EXPECT_FALSE(AudioMgr::PlayAudio(Main::UI, Voice("x"), true));
    EXPECT_FALSE(AudioMgr::PlayVoice(Main::UI, Voice("x")));
    EXPECT_FALSE(AudioMgr::StopVoice());
    AudioMgr::PlayUIAudio("bgm_city", true);
    // Completing any queued loads before looking at the event log shows that the music request
    // isn't merely delayed.
    Complete();
    EXPECT_TRUE(engine::Audio::Events().empty());
    // The pointer starts out non-null, so the check proves that a failed lookup clears it instead
    // of leaving it as it was.
    AudioSourceBaseHandler other;
    AudioSourceBase* handler = &other;
    EXPECT_FALSE(AudioMgr::GetAudioSourceHandle("UI", handler));
    EXPECT_EQ(handler, nullptr);
}

TEST_F(AudioManager, APlayListEntrySoundsInTheFrameWhoseWindowHoldsItsTime) {
    // Entries hold clips, not names, so the clips are loaded before the list is built.
    const auto click = Clip("ui_click");
    const auto roar = Clip("se_roar");
    AudioMgr::StatusChange(Status::UI, false, 1.0f);
    AudioMgr::PlaySequence(List({{0.0f, click, eAD_Sound}, {0.2f, roar, eAD_Sound}, {0.2f, click, eAD_Sound}}));
    EXPECT_EQ(m_Mgr->SequenceCount(), 1u);
    std::vector<int> frames;
    // The counts add up over frames of 0.1 s. A window includes its start but not its end: the
    // entry at 0 sounds in the first frame, and the two at 0.2 sound in the third, not in the
    // second, which ends there.
    for (int i = 0; i < 4; ++i) {
        Frames(1, 0.1f);
        frames.push_back(static_cast<int>(engine::Audio::EventsOf(Kind::OneShot).size()));
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 1, 3, 3}));
    const auto sounds = engine::Audio::EventsOf(Kind::OneShot);
    EXPECT_EQ(sounds[1].clip, "se_roar");  // due together: in list order
    EXPECT_EQ(sounds[2].clip, "ui_click");
    EXPECT_EQ(sounds[1].frame, sounds[2].frame);
    EXPECT_EQ(m_Mgr->SequenceCount(), 0u);  // removed on the frame after the last entry sounded

    // A sequence keeps the group it started on.
    AudioMgr::StatusChange(Status::BattleScene, false, 0.5f);
    // 0.15 s lies in the second frame's window, 0.1 to 0.2, and by then the state is UI.
    AudioMgr::PlaySequence(List({{0.15f, roar, eAD_Sound}}));
    AudioMgr::StatusChange(Status::UI, false, 1.0f);
    Frames(2, 0.1f);
    EXPECT_EQ(engine::Audio::EventsOf(Kind::OneShot).back().object, "BattleScene");
}

TEST_F(AudioManager, StopVoiceDropsOnlyTheGroupsSequencesWithVoicesToCome) {
    const auto click = Clip("ui_click");
    AudioMgr::StatusChange(Status::MapScene, false, 1.0f);
    AudioMgr::PlaySequence(List({{1.0f, Voice("vo_map"), eAD_Voice}}));
    AudioMgr::StatusChange(Status::UI, false, 1.0f);
    AudioMgr::PlaySequence(List({{0.0f, click, eAD_Sound}, {1.0f, Voice("vo_ui"), eAD_Voice}}));
    AudioMgr::PlaySequence(List({{0.0f, click, eAD_Sound}, {1.0f, Clip("se_roar"), eAD_Sound}}));
    // One frame lets the entries at 0 sound, so what remains in the two UI sequences is one voice
    // and one sound.
    Frames(1, 0.25f);
    ASSERT_EQ(m_Mgr->SequenceCount(), 3u);
    // Without an argument it acts on the group of the present state, UI. The sequence waiting for
    // vo_ui goes; the one with a sound to come and the one on MapScene stay, which leaves two.
    EXPECT_TRUE(AudioMgr::StopVoice());
    EXPECT_EQ(m_Mgr->SequenceCount(), 2u);
    // Five frames have now run, and the fifth covers 1.0 to 1.25 s, where the remaining entries
    // are due.
    Frames(4, 0.25f);
    EXPECT_EQ(Events(Kind::OneShot, "se_roar").size(), 1u);
    EXPECT_EQ(Events(Kind::Play, "vo_map").size(), 1u);
    EXPECT_EQ(Events(Kind::Play, "vo_map")[0].object, "MapScene");
    EXPECT_TRUE(Events(Kind::Play, "vo_ui").empty());
}

TEST_F(AudioManager, WithoutAManagerASequencePlaysOnObjectsOfItsOwn) {
    engine::Object::DestroyImmediate(m_MgrObject.get());
    const auto click = Clip("ui_click");  // 0.25 s
    // The last entry has no clip; it must neither fail nor leave an object behind.
    AudioMgr::PlaySequence(List({{0.0f, click, eAD_Voice}, {0.25f, click, eAD_Sound}, {0.5f, nullptr, eAD_Sound}}));
    EXPECT_TRUE(engine::SceneObject::FindByName("palySnd"));
    Frames(2, 0.125f);
    // Without a manager the sound entry is logged as Play like the voice, not as OneShot, and both
    // are logged by 0.25 s.
    EXPECT_EQ(Events(Kind::Play, "ui_click").size(), 2u);
    Frames(1, 0.125f);
    EXPECT_TRUE(engine::SceneObject::FindByName("palySnd"));  // the second one: 0.25 + 0.25 s
    // The fourth frame reaches 0.5 s, when the second clip ends and its object is gone.
    Frames(1, 0.125f);
    EXPECT_FALSE(engine::SceneObject::FindByName("palySnd"));
}
