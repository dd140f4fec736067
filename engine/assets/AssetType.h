#pragma once
// Asset kinds as the engine stores and loads them, and the type asked for
// when an asset is loaded from a bundle or from the built-in resources.
//
// What a loaded asset of each kind is (engine::Asset holding):
//   Template   std::shared_ptr<const nlohmann::json>  an object template
//   Text       std::shared_ptr<TextAsset>
//   Texture    std::shared_ptr<Texture2D>
//   Sprite     std::shared_ptr<Sprite>
//   AudioClip  std::shared_ptr<AudioClip>
//   Manifest   std::shared_ptr<AssetBundleManifest>
//   Data       what the decoder registered for its data type gives (DataAssetTypes)
//   Material   std::shared_ptr<Material>
//   Mesh       std::shared_ptr<Mesh>
//   Scene      not loadable as an asset: a scene bundle's scenes are loaded
//              by name through the SceneManager
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class AssetKind : uint8_t {
    Any = 0,
    Template = 1,
    Text = 2,
    Texture = 3,
    Sprite = 4,
    AudioClip = 5,
    Scene = 6,
    Manifest = 7,
    Data = 8,
    Material = 9,
    Mesh = 10,
    AnimatorController = 11,
};

// Name of a kind as written in bundle descriptions ("template", "text", ...).
const char* AssetKindName(AssetKind kind);
// The kind of a name; false when the name is none of them.
bool ParseAssetKind(std::string_view name, AssetKind& kind);

struct AssetType {
    AssetKind kind = AssetKind::Any;
    // For Data: the data type asked for (empty: any data asset).
    std::string dataType;

    AssetType() = default;
    AssetType(AssetKind k) : kind(k) {}  // NOLINT: a kind is a type
    static AssetType Data(std::string typeName) {
        AssetType t(AssetKind::Data);
        t.dataType = std::move(typeName);
        return t;
    }
    // Whether an entry of this kind and data type is what is asked for.
    bool Accepts(AssetKind entryKind, std::string_view entryDataType) const;
};

using TemplatePtr = std::shared_ptr<const nlohmann::json>;

}  // namespace engine
