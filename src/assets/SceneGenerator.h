#pragma once
// The generator of scenes (LoadingType Scene, folder "scene", map
// "scene_ab_map"): a scene request item (RequestScene) is loaded from its
// scene bundle, single or additive; the item is marked valid once the scene
// has loaded. Scene bundles are neither recorded nor released here.
#include <memory>
#include <string_view>

#include "assets/BaseGenerator.h"
#include "engine/Scene.h"

class SceneGenerator : public BaseGenerator {
public:
    engine::Routine LoadAssetAsync(std::shared_ptr<RequestItem> request) override;
    engine::Routine LoadTable() override { return StandardLoadTable("scene_ab_map"); }
    void UnLoadBundles() override {}

    // The loaded scene of that name (letter case ignored), made the active
    // one when additive; logs "Scene:{0} 載入失敗." when there is none.
    static engine::Scene SetActiveScene(std::string_view sceneName, bool additive);
    // Switches the main camera's audio listener (nothing while the engine has no cameras).
    static void EnableCameraAudioListener(bool enable);
};
