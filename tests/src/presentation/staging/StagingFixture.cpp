/*
 * SetUp puts the data path, loader, component types and mixer in place. MakeAudioMgr builds on
 * that, and Sources looks up groups on the object it made, so a test calls them in this order.
 * Clip and Events go through the resource loader and the audio event log and need no manager.
 */
#include "StagingFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/IRequestAsset.h"
#include "assets/ResourceLoader.h"
#include "core/Service.h"
#include "engine/App.h"
#include "engine/ObjectTemplate.h"
#include "engine/Paths.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "presentation/staging/StagingComponents.h"
#include "presentation/staging/audio/AudioMgr.h"

namespace tztest {
namespace {

nlohmann::json ReadJson(const std::string& path) {
    // A file that can't be opened leaves the text empty, and parse then throws instead of
    // returning an empty object.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

const std::string kSample = std::string(TZ_SOURCE_DIR) + "/content/sample";

}  // namespace

void StagingFixture::SetUp() {
    engine::Paths::SetPersistentDataPath(m_Dir.Path());
    m_Loader = std::make_unique<LoaderRun>();
    RegisterStagingComponents();
    std::string error;
    auto mixer = engine::AudioMixer::FromJson(ReadJson(kSample + "/resources/AudioMgrMixer.json"), error);
    // A failed parse ends SetUp here and prints the parser's message, so Register isn't reached
    // without a mixer.
    ASSERT_TRUE(mixer) << error;
    engine::AudioMixer::Register(mixer);
}

AudioMgr* StagingFixture::MakeAudioMgr() {
    m_MgrObject = engine::ObjectTemplate::Instantiate(ReadJson(kSample + "/resources/AudioMgr.json"), nullptr, false);
    return AudioMgr::getInstance();
}

std::vector<engine::Ref<engine::AudioSource>> StagingFixture::Sources(const std::string& group) const {
    engine::Ref<engine::Transform> child = m_MgrObject->transform()->Find(group);
    // An unknown group gives an empty list, so check its size before indexing.
    return child ? child->GetComponents<engine::AudioSource>() : std::vector<engine::Ref<engine::AudioSource>>();
}

std::shared_ptr<engine::AudioClip> StagingFixture::Clip(const std::string& name) {
    ILoadAdapter* loader = ResourceLoader::Adapter();
    // A clip that is already loaded needs no batch; otherwise Settle completes the queued one
    // before the second fetch.
    if (auto clip = loader->FetchAudio(name)) return clip;
    std::shared_ptr<IAsyncRequestLoad> batch = loader->AsyncRequestLoad(true);
    batch->AddAudio(name);
    LoaderRun::Settle();
    return loader->FetchAudio(name);
}

void StagingFixture::Frames(int n, float seconds) { engine::App::StepFrames(n, seconds); }

std::vector<engine::AudioEvent> StagingFixture::Events(engine::AudioEvent::Kind kind, const std::string& clip) {
    std::vector<engine::AudioEvent> out;
    for (const engine::AudioEvent& e : engine::Audio::EventsOfClip(clip))
        if (e.kind == kind) out.push_back(e);
    return out;
}

}  // namespace tztest
