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

#include "assets/ModelGenerator.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Texture2D;
}  // namespace engine

class BiologyGenerator : public ModelGenerator {
public:
    // The id is lower-cased; released models are not taken off the pending
    // list; a model cached during the wait is the result.
    BiologyGenerator() : ModelGenerator({false, true}) {}
    engine::Routine LoadAssetAsync(std::shared_ptr<RequestItem> request) override {
        return LoadMapped(request, GetPrefabFullName(AssetKey(request->name.substr(0, 4))));
    }
    engine::Routine LoadTable() override;
    bool IsDownloaded(std::string_view assetName) override;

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
};
