/*
 * Loads a scene in two stages, first the manifest of the "scene" folder and then the level out of
 * its bundle, and records on the request whether the level loaded. SetActiveScene is the separate
 * step after that, which finds the loaded scene by name and can activate it.
 */
#include "assets/SceneGenerator.h"

#include "assets/AssetBundleManager.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtil.h"

using AssetBundles::AssetBundleManager;

engine::Routine SceneGenerator::LoadAssetAsync(std::shared_ptr<RequestItem> request) {
    auto self = shared_from_this();
    auto scene = std::dynamic_pointer_cast<RequestScene>(request);
    const std::string name = AssetKey(request->name);
    const std::string bundle = BundleOrHint(*request, name);
    // Without a bundle name the routine ends here and the request's flags stay as they were.
    if (bundle.empty()) co_return;
    request->HasManifest = false;
    if (AssetBundleManager::IsAssetBundleLoaded("scene")) {
        request->HasManifest = AssetBundleManager::InitializeManifest("scene", "scene");
    } else {
        co_await InitializeManifest("scene", "scene");
        if (AssetBundleManager::HasManifest("scene")) {
            auto download = AssetBundleManager::DownLoadLevelAsync(bundle, "scene");
            co_await UntilDone(download);
            request->HasManifest = true;
        }
    }
    if (request->HasManifest) {
        // A request that is not a RequestScene has a null scene here and loads as non-additive.
        auto level = AssetBundleManager::LoadLevelAsync(bundle, name, "scene", scene && scene->IsAdditive);
        co_await UntilDone(level);
        // A scene whose bundle was given up did not load.
        if (scene) scene->IsValid = level->error().empty();
    }
}

engine::Scene SceneGenerator::SetActiveScene(std::string_view sceneName, bool additive) {
    engine::Scene found;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene s = engine::SceneManager::GetSceneAt(i);
        // The loop does not stop at a match, so when two loaded scenes share a name the one with
        // the highest index is returned.
        if (engine::ToLower(s.name()) == engine::ToLower(sceneName)) found = s;
    }
    if (!found.IsValid()) {
        engine::Log::Error(engine::Format("Scene:{0} 載入失敗.", sceneName));
        return found;
    }
    if (additive) engine::SceneManager::SetActiveScene(found);
    return found;
}

void SceneGenerator::EnableCameraAudioListener(bool) {}
