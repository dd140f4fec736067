// The three kinds of audio source handler on the groups of the sample audio
// manager: Global (one source: cut), CutScene (two: fade out, then in) and
// UI / MapScene (three and five: cross-fade, voices).
#include <gtest/gtest.h>

#include "../StagingFixture.h"
#include "engine/Log.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/audio/AudioSourceCrossFaderHandler.h"
#include "presentation/staging/audio/AudioSourceFadeOutPlayHandler.h"

using engine::AudioEvent;
using Kind = engine::AudioEvent::Kind;
using Main = EAudioMgrMainAudioName;

namespace {

std::shared_ptr<engine::AudioClip> NewClip(const std::string& name, float length = 30.0f) {
    return std::make_shared<engine::AudioClip>(name, length);
}

class AudioHandlers : public tztest::StagingFixture {
protected:
    void SetUp() override {
        StagingFixture::SetUp();
        ASSERT_TRUE(MakeAudioMgr());
    }
    static float Volume(const engine::Ref<engine::AudioSource>& s) { return s->volume(); }
    static std::string ClipOf(const engine::Ref<engine::AudioSource>& s) {
        return s->clip() ? s->clip()->name() : std::string();
    }
};

}  // namespace

TEST_F(AudioHandlers, EachGroupGetsTheHandlerOfItsSourceCount) {
    EXPECT_NE(dynamic_cast<AudioSourceBaseHandler*>(AudioMgr::GetHandler("Global")), nullptr);
    EXPECT_NE(dynamic_cast<AudioSourceFadeOutPlayHandler*>(AudioMgr::GetHandler("CutScene")), nullptr);
    for (const char* g : {"UI", "MainScene", "BattleScene", "MapScene"})
        EXPECT_NE(dynamic_cast<AudioSourceCrossFaderHandler*>(AudioMgr::GetHandler(g)), nullptr) << g;
    EXPECT_EQ(AudioMgr::PickSourceHandler(0), nullptr);
    EXPECT_EQ(AudioMgr::GetHandler("Elsewhere"), nullptr);
    AudioSourceBase* handler = nullptr;
    EXPECT_TRUE(AudioMgr::GetAudioSourceHandle("UI", handler));
    EXPECT_EQ(handler->Name(), "UI");
    // Right after start-up the cross-fader's primary music source has the music volume.
    EXPECT_FLOAT_EQ(Volume(Sources("UI")[0]), 1.0f);
    EXPECT_FLOAT_EQ(Volume(Sources("UI")[1]), 0.0f);
    EXPECT_FLOAT_EQ(Volume(Sources("MapScene")[3]), 0.0f);
}

TEST_F(AudioHandlers, TheBaseHandlerCutsAndScalesSoundsByTheMusicVolume) {
    AudioMgr::PlayAudio(Main::Global, NewClip("theme"), true);
    AudioMgr::PlayAudio(Main::Global, NewClip("theme"), true);
    EXPECT_EQ(Events(Kind::Play, "theme").size(), 2u);  // the same clip starts again

    AudioMgr::SetAudioVolume(EAudioMgrStatusName::Global, 0.5f);
    AudioMgr::PlayOneShot(Main::Global, NewClip("blip", 0.2f));
    ASSERT_EQ(Events(Kind::OneShot, "blip").size(), 1u);
    EXPECT_FLOAT_EQ(Events(Kind::OneShot, "blip")[0].volume, 1.0f);  // scale 2 on a source of volume 0.5
    AudioMgr::SetAudioVolume(EAudioMgrStatusName::Global, 0.0f);
    AudioMgr::PlayOneShot(Main::Global, NewClip("blip", 0.2f));
    EXPECT_FLOAT_EQ(Events(Kind::OneShot, "blip")[1].volume, 0.0f);

    EXPECT_TRUE(AudioMgr::PlayVoice(Main::Global, NewClip("line")));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "PlayVoice Empty!"));
}

TEST_F(AudioHandlers, TheFadeOutHandlerFadesOutThenIn) {
    const auto music = Sources("CutScene")[0];
    AudioMgr::PlayAudio(Main::CutScene, NewClip("a"), true);
    EXPECT_EQ(ClipOf(music), "a");
    EXPECT_FLOAT_EQ(Volume(music), 1.0f);  // the first music starts at once
    AudioMgr::PlayAudio(Main::CutScene, NewClip("a"), true);
    EXPECT_EQ(Events(Kind::Play, "a").size(), 1u);

    AudioMgr::PlayAudio(Main::CutScene, NewClip("b"), true);
    Frames(2, 0.125f);
    EXPECT_FLOAT_EQ(Volume(music), 0.5f);
    AudioMgr::PlayAudio(Main::CutScene, NewClip("c"), true);  // replaces the clip waiting to start
    Frames(2, 0.125f);
    EXPECT_EQ(ClipOf(music), "c");
    EXPECT_TRUE(Events(Kind::Play, "b").empty());
    EXPECT_FLOAT_EQ(Volume(music), 0.0f);
    Frames(3, 0.125f);
    EXPECT_FLOAT_EQ(Volume(music), 0.75f);
    Frames(1, 0.125f);
    EXPECT_FLOAT_EQ(Volume(music), 1.0f);
    EXPECT_FALSE(dynamic_cast<AudioSourceFadeOutPlayHandler*>(AudioMgr::GetHandler("CutScene"))->m_bDoFadeOutUpdate);
}

TEST_F(AudioHandlers, AMusicAskedForDuringTheFadeInIsNotLost) {
    const auto music = Sources("CutScene")[0];
    AudioMgr::PlayAudio(Main::CutScene, NewClip("a"), true);
    AudioMgr::PlayAudio(Main::CutScene, NewClip("b"), true);
    Frames(5, 0.125f);  // faded out in 4 frames, b fading in
    EXPECT_EQ(ClipOf(music), "b");
    AudioMgr::PlayAudio(Main::CutScene, NewClip("d"), false);
    AudioMgr::SetAudioVolume(EAudioMgrStatusName::CutScene, 0.5f);  // waits for the end of the switch
    Frames(3, 0.125f);
    EXPECT_FLOAT_EQ(Volume(music), 0.5f);  // fade-in done, the new volume applied
    EXPECT_EQ(ClipOf(music), "b");
    Frames(4, 0.125f);  // its own switch: out at the new volume's pace, then in
    EXPECT_FLOAT_EQ(Volume(music), 0.0f);
    EXPECT_EQ(ClipOf(music), "d");
    ASSERT_EQ(Events(Kind::Play, "d").size(), 1u);
    EXPECT_FALSE(Events(Kind::Play, "d")[0].loop);
    Frames(4, 0.125f);
    EXPECT_FLOAT_EQ(Volume(music), 0.5f);

    // Asking again for the music that fades in drops a request waiting behind it.
    AudioMgr::PlayAudio(Main::CutScene, NewClip("e"), true);
    Frames(5, 0.125f);
    AudioMgr::PlayAudio(Main::CutScene, NewClip("f"), true);
    AudioMgr::PlayAudio(Main::CutScene, NewClip("e"), true);
    Frames(10, 0.125f);
    EXPECT_EQ(ClipOf(music), "e");
    EXPECT_TRUE(Events(Kind::Play, "f").empty());
}

TEST_F(AudioHandlers, TheCrossFaderFadesOverOneAndAHalfSecondsAndReusesASourceStillFading) {
    const auto a = Sources("UI")[0];
    const auto b = Sources("UI")[1];
    constexpr float dt = 1.5f / 8.0f;
    AudioMgr::PlayAudio(Main::UI, NewClip("one"), true);
    Frames(1, dt);  // the first music starts at full volume: its fade-in ends at once
    AudioMgr::PlayAudio(Main::UI, NewClip("two"), true);
    EXPECT_EQ(ClipOf(b), "two");
    Frames(4, dt);
    EXPECT_FLOAT_EQ(Volume(a), 0.5f);
    EXPECT_FLOAT_EQ(Volume(b), 0.5f);
    // A third music: the one fading out stops where it is and takes the new clip.
    AudioMgr::PlayAudio(Main::UI, NewClip("three"), true);
    EXPECT_EQ(ClipOf(a), "three");
    EXPECT_EQ(Events(Kind::Stop, "one").size(), 1u);
    EXPECT_FLOAT_EQ(Volume(a), 0.5f);
    Frames(2, dt);  // two fade steps of each kind run now: twice as fast
    EXPECT_FLOAT_EQ(Volume(a), 1.0f);
    EXPECT_FLOAT_EQ(Volume(b), 0.0f);
    EXPECT_EQ(ClipOf(b), "");
    EXPECT_EQ(Events(Kind::Stop, "two").size(), 1u);
}

TEST_F(AudioHandlers, VoicesTakeTheFreeVoiceSourceAndFadeOutWhenStopped) {
    const auto v1 = Sources("MapScene")[3];
    const auto v2 = Sources("MapScene")[4];
    AudioMgr::PlayVoice(Main::MapScene, NewClip("hello", 3.0f));
    AudioMgr::PlayVoice(Main::MapScene, NewClip("there", 3.0f));
    EXPECT_EQ(ClipOf(v1), "hello");
    EXPECT_EQ(ClipOf(v2), "there");
    EXPECT_FLOAT_EQ(Volume(v1), 1.0f);
    AudioMgr::PlayVoice(Main::MapScene, NewClip("again", 3.0f));
    EXPECT_EQ(ClipOf(v1), "again");
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning,
                                         "ReUse VoiceSource to Play voice clip again old clip is hello!"));

    AudioMgr::StopVoice(Main::MapScene);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "Stop Voice"));
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(Volume(v1), 0.5f);
    EXPECT_FLOAT_EQ(Volume(v2), 0.5f);
    // A voice during the fade-out cancels it; the faded source keeps its volume.
    AudioMgr::PlayVoice(Main::MapScene, NewClip("late", 3.0f));
    EXPECT_EQ(ClipOf(v1), "late");
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(Volume(v2), 0.5f);
    EXPECT_TRUE(v2->isPlaying());

    // Stopping with both voices already silent stops and clears them on the next frame.
    v1->SetVolume(0.0f);
    v2->SetVolume(0.0f);
    AudioMgr::StopVoice(Main::MapScene);
    Frames(1, 0.1f);
    EXPECT_EQ(ClipOf(v1), "");
    EXPECT_EQ(ClipOf(v2), "");
    EXPECT_FALSE(v2->isPlaying());
}

TEST_F(AudioHandlers, MusicVolumeZeroAndBackKeepsTheMusicPlaying) {
    AudioMgr::PlayAudio(Main::UI, NewClip("calm"), true);
    AudioMgr::PlayAudio(Main::Global, NewClip("base"), true);
    AudioMgr::SetAudioVolume(0.0f);
    AudioMgr::SetAudioVolume(1.0f);
    Frames(3, 0.1f);
    EXPECT_TRUE(Sources("UI")[0]->isPlaying());
    EXPECT_TRUE(Sources("Global")[0]->isPlaying());
    EXPECT_FLOAT_EQ(Volume(Sources("UI")[0]), 1.0f);
    EXPECT_TRUE(Events(Kind::Stop, "calm").empty());
}
