/*
 * Converts asset kinds to and from their written names through one table, and decides whether a
 * stored entry satisfies an asked-for type.
 */
#include "engine/assets/AssetType.h"

namespace engine {

namespace {
struct KindName {
    AssetKind kind;
    const char* name;
};
// A kind without a row here is named "unknown" and cannot be parsed.
constexpr KindName kNames[] = {
    {AssetKind::Any, "any"},         {AssetKind::Template, "template"}, {AssetKind::Text, "text"},
    {AssetKind::Texture, "texture"}, {AssetKind::Sprite, "sprite"},     {AssetKind::AudioClip, "audio"},
    {AssetKind::Scene, "scene"},     {AssetKind::Manifest, "manifest"}, {AssetKind::Data, "data"},
    {AssetKind::Material, "material"}, {AssetKind::Mesh, "mesh"}, {AssetKind::AnimatorController, "animator"},
};
}  // namespace

const char* AssetKindName(AssetKind kind) {
    for (const KindName& k : kNames)
        if (k.kind == kind) return k.name;
    return "unknown";
}

// The match is case-sensitive, and kind is left untouched on false.
bool ParseAssetKind(std::string_view name, AssetKind& kind) {
    for (const KindName& k : kNames)
        if (name == k.name) {
            kind = k.kind;
            return true;
        }
    return false;
}

bool AssetType::Accepts(AssetKind entryKind, std::string_view entryDataType) const {
    // Tested before Any, so that asking for anything still never yields a scene.
    if (entryKind == AssetKind::Scene) return false;
    if (kind == AssetKind::Any) return true;
    if (kind != entryKind) return false;
    return kind != AssetKind::Data || dataType.empty() || dataType == entryDataType;
}

}  // namespace engine
