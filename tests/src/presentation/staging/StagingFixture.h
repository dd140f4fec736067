#pragma once
// Shared set-up of the staged presentation's tests: a temporary data folder,
// the sample audio clips served by a folder loader (standing in for the
// resource loader), the sample mixer registered, and the sample "AudioMgr"
// template made into the audio manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/audio/Audio.h"
#include "support/PackedLoader.h"
#include "support/TempDir.h"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace engine
class AudioMgr;

namespace tztest {

class StagingFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // Makes the audio manager from the sample template (after Prefs are set up).
    AudioMgr* MakeAudioMgr();
    // The group's sources in template order.
    std::vector<engine::Ref<engine::AudioSource>> Sources(const std::string& group) const;
    // A clip of the sample content, loaded as the loader would.
    std::shared_ptr<engine::AudioClip> Clip(const std::string& name);
    // Loads every queued batch (a load completing).
    void Complete() { LoaderRun::Settle(); }
    // Steps frames of the given length.
    static void Frames(int n, float seconds);
    // The audio events of one kind, of one clip.
    static std::vector<engine::AudioEvent> Events(engine::AudioEvent::Kind kind, const std::string& clip);

    TempDir m_Dir;
    std::unique_ptr<LoaderRun> m_Loader;
    engine::Ref<engine::SceneObject> m_MgrObject;
};

}  // namespace tztest
