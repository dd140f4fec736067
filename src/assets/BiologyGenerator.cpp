/*
 * Fills the asset map for models from a table of units, finds loaded model templates, and puts
 * texture variants on model objects. LoadTable spreads each unit's file list into
 * m_BundleInfoDict, the map that the base's lookup reads. SetBioTexture joins the two texture
 * steps: GetVariantTexture fetches the picture from a bundle that is already loaded, and
 * SetSkinnedMeshTexture gives it to the object's renderer.
 */
#include "assets/BiologyGenerator.h"

#include <nlohmann/json.hpp>

#include "assets/AssetBundleManager.h"
#include "assets/AssetMappingBundleInfoHolder.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/assets/Texture2D.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/text/Format.h"

using AssetBundles::AssetBundleManager;

bool BiologyGenerator::IsDownloaded(std::string_view assetName) {
    // Only the first four characters choose the bundle, so "wolf_02" is checked as "wolf". A
    // shorter name is used whole.
    return BaseGenerator::IsDownloaded(assetName.substr(0, 4));
}

bool BiologyGenerator::GetLoadedObj(std::string_view modelName, std::string_view, ObjectTemplatePtr& obj) {
    // Templates are cached under the lower-cased name plus a suffix: "Wolf" is looked up as
    // "wolf_prefab". The second argument has no effect on the search.
    auto it = m_Models.find(AssetKey(modelName) + "_prefab");
    if (it == m_Models.end()) {
        obj = nullptr;
        return false;
    }
    obj = it->second;
    return true;
}

engine::Routine BiologyGenerator::LoadTable() {
    auto self = shared_from_this();
    auto manifestOp = AssetBundleManager::downloadAndInitializeManifest("biology", "biology");
    co_await UntilDone(manifestOp);
    auto op = AssetBundleManager::LoadAssetAsync("biologyunitdatabase", "biologyunitdatabase.asset", "biology",
                                                 engine::AssetType::Data(BiologyUnitHolder::kTypeName), true);
    co_await UntilDone(op);
    std::shared_ptr<BiologyUnitHolder> holder = op->GetAsset<BiologyUnitHolder>();
    if (!holder) {
        engine::Log::Error("BiologyGenerator: the unit table biologyunitdatabase cannot be loaded");
    } else {
        for (const BiologyUnit& unit : holder->content)
            for (const std::string& file : unit.m_Files) {
                // File names become keys as the table writes them, without AssetKey. The first
                // unit that lists a file keeps it.
                if (m_BundleInfoDict.count(file)) {
                    engine::Log::Warning(engine::Format("CreateBundleInfoDict {0} ContainsKey {1}", "biology", file));
                    continue;
                }
                m_BundleInfoDict.emplace(file, unit.m_bundleName);
            }
        // Counts units, not files: 2 units with 3 files each are logged as 2.
        engine::Log::Warning(engine::Format("Load {0} Table : count {1}", "biology", holder->content.size()));
    }
    // Runs whether or not the unit table could be read.
    co_await InitializeManifest("biology/biologyunit", "biologyunit");
}

std::shared_ptr<engine::Texture2D> BiologyGenerator::GetVariantTexture(std::string_view modelName,
                                                                      std::string_view variant) {
    const std::string bundle = GetBundleName(modelName);
    const std::string textureName = engine::Format("{0}{1}.png", modelName, variant);
    std::shared_ptr<engine::Texture2D> texture;
    // No load is started here; the model's bundle must already be in memory or the result is null.
    // Model "wolf" with variant "_b" asks for "wolf_b.png".
    if (AssetBundleManager::IsAssetBundleLoaded(bundle))
        texture = AssetBundleManager::LoadAsset(bundle, textureName, engine::AssetKind::Texture).As<engine::Texture2D>();
    if (!texture) engine::Log::Error(engine::Format("GetVariantTexture faile : name = {0}", textureName));
    return texture;
}

void BiologyGenerator::SetSkinnedMeshTexture(const engine::Ref<engine::SceneObject>& object,
                                            const std::shared_ptr<engine::Texture2D>& texture) {
    if (!object) return;
    engine::Ref<engine::SkinnedMeshRenderer> renderer =
        object->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    // An object without a skinned renderer is left as it is, with no log.
    if (!renderer) return;
    // The material is copied because other renderers may share it, and setting the texture on the
    // shared one would change them too. A renderer without a material gets a new one.
    auto material = renderer->sharedMaterial() ? std::make_shared<engine::Material>(*renderer->sharedMaterial())
                                               : std::make_shared<engine::Material>();
    material->SetMainTexture(texture);
    renderer->SetSharedMaterial(material);
}

bool BiologyGenerator::SetBioTexture(const engine::Ref<engine::SceneObject>& object, std::string_view modelName,
                                     std::string_view variant) {
    std::shared_ptr<engine::Texture2D> texture = GetVariantTexture(modelName, variant);
    // True means that the texture was found; it does not tell whether the object had a renderer to
    // take it.
    if (texture) {
        SetSkinnedMeshTexture(object, texture);
        return true;
    }
    // GetVariantTexture has already logged the file name; this line adds the model and the
    // variant.
    engine::Log::Error("Can't Find Bio :" + std::string(modelName) + " Texture :" + std::string(variant));
    return false;
}
