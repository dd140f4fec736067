#pragma once
// The generator of monster and NPC models (LoadingType Bio, folder
// "biology/biologyunit"): like the hero generator with the id lower-cased, a
// map of its own format (the unit table "biologyunitdatabase" in the folder
// "biology", BiologyUnitHolder) and the variant textures that give a spawned
// monster its colours.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "assets/BaseGenerator.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Texture2D;
}  // namespace engine

class BiologyGenerator : public BaseGenerator {
public:
    engine::Routine LoadAssetAsync(std::shared_ptr<RequestItem> request) override;
    engine::Routine LoadTable() override;
    void UnLoadBundles() override { _UnLoadBundles(m_Bundles); }
    void UnLoadAssets() override { m_Requests.clear(); }
    bool IsDownloaded(std::string_view assetName) override;
    std::string GetBundleName(std::string_view assetName) override;
    static std::string GetPrefabFullName(std::string_view name);

    // The cached template of a model (the variant is not used); a present key
    // counts.
    bool GetLoadedObj(std::string_view modelName, std::string_view variant, ObjectTemplatePtr& obj);
    using BaseGenerator::GetLoadedObj;

    // The texture "<model><variant>.png" from the model's loaded bundle (logs when none).
    std::shared_ptr<engine::Texture2D> GetVariantTexture(std::string_view modelName, std::string_view variant);
    // Puts the texture on a copy of the first skinned mesh's material.
    static void SetSkinnedMeshTexture(const engine::Ref<engine::SceneObject>& object,
                                      const std::shared_ptr<engine::Texture2D>& texture);
    bool SetBioTexture(const engine::Ref<engine::SceneObject>& object, std::string_view modelName,
                       std::string_view variant);

protected:
    std::unordered_map<std::string, ObjectTemplatePtr> m_Requests;
};
