#pragma once
// The resource loader of the benchmarks over the packed sample patch of the
// build (content/sample/patch), read through file:// with every download
// finished within its frame, on a kept host object with the bundle manager.
//
//   engine::Ref<tzbench::LoaderHost> host = tzbench::StartSampleLoader(cache);
//   if (!host) { state.SkipWithError("..."); return; }
//   tzbench::RunToEnd(host.get(), ResourceLoader::LoadTable());
#include <filesystem>
#include <memory>
#include <string>

#include "assets/AssetBundleManager.h"
#include "assets/ResourceLoader.h"
#include "data/tables/VarDefine.h"
#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Paths.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/net/WebRequest.h"

namespace tzbench {

class LoaderHost : public engine::Component {};

// Steps frames until the routine has ended, at most maxFrames; true when it did.
inline bool RunToEnd(engine::Component* host, engine::Routine routine, int maxFrames = 3000) {
    auto done = std::make_shared<bool>(false);
    auto wrapper = [](engine::Routine r, std::shared_ptr<bool> end) -> engine::Routine {
        co_await std::move(r);
        *end = true;
    };
    host->StartRoutine(wrapper(std::move(routine), done));
    for (int i = 0; i < maxFrames && !*done; ++i) engine::App::Step(1.0f / 30.0f);
    return *done;
}

// The loader with its asset maps ready, the bundle cache in `cache`; none
// when the patch folder is missing or the maps did not load.
inline engine::Ref<LoaderHost> StartSampleLoader(const std::filesystem::path& cache) {
    const std::filesystem::path patch = std::filesystem::path(TZ_BINARY_DIR) / "content/sample/patch";
    if (!std::filesystem::exists(patch)) return {};
    engine::Paths::SetPersistentDataPath(cache.string());
    engine::WebRequest::SetCompleteWithinFrame(true);
    engine::Ref<engine::SceneObject> hostObject = engine::SceneObject::Create("LoaderHost");
    engine::Object::DontDestroyOnLoad(hostObject.get());
    hostObject->AddComponent<AssetBundles::AssetBundleManager>();
    engine::Ref<LoaderHost> host = hostObject->AddComponent<LoaderHost>();
    VarDefine::SetASSETBOUNDLE_DOWNLOADING_PATH("file://" + std::filesystem::absolute(patch).string() + "/");
    ResourceLoader::Init(host.get());
    if (!RunToEnd(host.get(), ResourceLoader::AssetBundleReady(true)) || ResourceLoader::Adapter() == nullptr) return {};
    return host;
}

}  // namespace tzbench
