/*
 * Keeps the entries read from a bundle's bytes and decodes each one on first request, caching the
 * result by entry index. Lookups by name go through FindMain to an index, and Decode turns that
 * index into an Asset; a template is also bound there to the meshes and controllers its components
 * name. A file-wide list of weak references, in load order, lets one bundle find controllers in
 * another and lets scenes be found across bundles. Unload empties a bundle and takes it off that
 * list, after which lookups find nothing.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/ObjectTemplate.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetDecode.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TemplateRefs.h"
#include "engine/assets/Texture2D.h"
#include "engine/rendering/Mesh.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {

// The list holds weak references, so being listed never keeps a bundle alive. The first call also
// registers a reset with App that clears the list; bundles still held elsewhere survive that but
// are no longer found through it.
std::vector<std::weak_ptr<AssetBundle>>& Loaded() {
    static std::vector<std::weak_ptr<AssetBundle>> loaded;
    static const bool registered = [] {
        App::RegisterReset([] { Loaded().clear(); });
        return true;
    }();
    (void)registered;
    return loaded;
}

// Also drops expired entries. That is what removes a bundle under destruction: its weak reference
// can no longer be locked, so the pointer comparison only matters for a bundle still alive, as in
// Unload.
void Forget(const AssetBundle* bundle) {
    auto& list = Loaded();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::weak_ptr<AssetBundle>& w) {
                                  auto s = w.lock();
                                  return !s || s.get() == bundle;
                              }),
               list.end());
}

// A template decoded from a bundle with the assets its fields refer to.
struct BoundTemplate {
    nlohmann::json tree;
    std::vector<std::shared_ptr<const void>> assets;
};

}  // namespace

// A component field "controller" that names an animator asset of this bundle
// or of another loaded one (a dependency, loaded first) refers to that asset;
// a name that no loaded bundle holds stays a controller by name only.
void AssetBundle::BindController(nlohmann::json& component, std::vector<std::shared_ptr<const void>>& keep) {
    auto field = component.find("controller");
    if (field == component.end() || !field->is_string()) return;
    const std::string name = field->get<std::string>();
    std::shared_ptr<RuntimeAnimatorController> found;
    // This bundle comes first, so its own controller wins over one of the same name elsewhere. If
    // it fails to decode, `found` stays null and the other bundles are tried in load order.
    if (const int i = FindMain(name, AssetKind::AnimatorController); i >= 0)
        found = Decode(static_cast<size_t>(i)).As<RuntimeAnimatorController>();
    for (const std::weak_ptr<AssetBundle>& w : Loaded()) {
        if (found) break;
        std::shared_ptr<AssetBundle> other = w.lock();
        if (!other || other.get() == this) continue;
        if (const int i = other->FindMain(name, AssetKind::AnimatorController); i >= 0)
            found = other->Decode(static_cast<size_t>(i)).As<RuntimeAnimatorController>();
    }
    if (!found) return;
    *field = nlohmann::json{{"asset", TemplateRefs::Bind(found)}};
    // The tree holds only what Bind returned, so this list is what keeps the controller alive
    // along with the template.
    keep.push_back(found);
}

// Binds every component field "mesh" that names a mesh of this bundle.
void AssetBundle::BindTemplateRefs(nlohmann::json& node, const std::string& templateName,
                                   std::vector<std::shared_ptr<const void>>& keep) {
    if (!node.is_object()) return;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (nlohmann::json& c : *comps) {
            if (!c.is_object()) continue;
            // Done before the mesh check, whose `continue` would otherwise skip the controller of
            // a component without a mesh.
            BindController(c, keep);
            auto field = c.find("mesh");
            if (field == c.end() || !field->is_string()) continue;
            const std::string meshName = field->get<std::string>();
            const int i = FindMain(meshName, AssetKind::Mesh);
            std::shared_ptr<Mesh> mesh = i < 0 ? nullptr : Decode(static_cast<size_t>(i)).As<Mesh>();
            // A missing or undecodable mesh is logged and the field keeps its plain name; the rest
            // of the template is still bound.
            if (!mesh) {
                Log::Error("AssetBundle " + m_Name + ": template " + templateName + " names the mesh " + meshName +
                           ", which the bundle does not hold");
                continue;
            }
            *field = nlohmann::json{{"asset", TemplateRefs::Bind(mesh)}};
            keep.push_back(mesh);
        }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (nlohmann::json& child : *children) BindTemplateRefs(child, templateName, keep);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::span<const uint8_t> bytes, std::string name,
                                                         std::string& error) {
    std::shared_ptr<AssetBundle> b(new AssetBundle());
    if (!AssetBundleFile::Read(bytes, b->m_Contents, error)) return nullptr;
    b->m_Name = std::move(name);
    // m_Decoded and m_Tried run parallel to the entries: one index serves all three, so they must
    // change size together.
    b->m_Decoded.resize(b->m_Contents.entries.size());
    b->m_Tried.assign(b->m_Contents.entries.size(), false);
    Loaded().push_back(b);
    return b;
}

AssetBundle::~AssetBundle() {
    if (!m_Unloaded) Forget(this);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const BundleEntry& e : m_Contents.entries)
        if (e.parent < 0 && e.kind != AssetKind::Scene) names.push_back(e.name);
    return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> names;
    for (const BundleEntry& e : m_Contents.entries)
        if (e.kind == AssetKind::Scene) names.push_back(e.name);
    return names;
}

bool AssetBundle::Contains(std::string_view name) const { return FindMain(name, AssetType()) >= 0; }

// Gives the index of the first match in entry order, or -1. Entries with a parent are passed over,
// so a sub-asset is reached only through its main asset.
int AssetBundle::FindMain(std::string_view name, const AssetType& type) const {
    if (m_Unloaded || name.empty()) return -1;
    for (size_t i = 0; i < m_Contents.entries.size(); ++i) {
        const BundleEntry& e = m_Contents.entries[i];
        if (e.parent >= 0 || !type.Accepts(e.kind, e.dataType)) continue;
        if (AssetNameMatches(e.name, name)) return static_cast<int>(i);
    }
    return -1;
}

Asset AssetBundle::Decode(size_t index) {
    if (m_Tried[index]) return m_Decoded[index];
    // Set before the work starts, so a failed entry is not decoded or logged again, and an entry
    // met again during its own decoding yields an empty asset instead of endless recursion.
    m_Tried[index] = true;
    const BundleEntry& e = m_Contents.entries[index];
    std::string error;
    std::shared_ptr<Texture2D> parentTexture;
    // The parent goes through the same cache, so all sub-assets of one texture share a single
    // Texture2D. It stays null when the parent is not a texture or failed.
    if (e.parent >= 0) parentTexture = Decode(static_cast<size_t>(e.parent)).As<Texture2D>();
    Asset a;
    if (e.kind == AssetKind::Template) {
        auto bound = std::make_shared<BoundTemplate>();
        // With exceptions turned off, malformed text gives a discarded value, tested on the next
        // line.
        bound->tree = nlohmann::json::parse(e.bytes.begin(), e.bytes.end(), nullptr, false);
        if (bound->tree.is_discarded() || !bound->tree.is_object()) {
            error = "not a JSON object";
        } else {
            const std::string templateName = e.name;
            BindTemplateRefs(bound->tree, templateName, bound->assets);
            // The pointer aims at the tree but shares ownership of the whole BoundTemplate, so the
            // bound meshes and controllers live as long as anyone holds the tree.
            a = Asset::Make(std::shared_ptr<const nlohmann::json>(bound, &bound->tree));
        }
    } else {
        a = DecodeAsset(e.kind, e.dataType, e.name, e.bytes, parentTexture, error);
    }
    if (!a) {
        m_LastError = "asset " + e.name + " cannot be loaded: " + error;
        Log::Error("AssetBundle " + m_Name + ": " + m_LastError);
    }
    m_Decoded[index] = a;
    return a;
}

Asset AssetBundle::LoadAsset(std::string_view name, const AssetType& type) {
    int i = FindMain(name, type);
    return i < 0 ? Asset() : Decode(static_cast<size_t>(i));
}

// The main asset is found whatever its type, and `type` then filters what is returned. With a main
// entry at index 2, entries whose parent is 2 can be returned even when the main one is not
// accepted. The main asset comes first, and failed decodes are left out.
std::vector<Asset> AssetBundle::LoadAssetWithSubAssets(std::string_view name, const AssetType& type) {
    std::vector<Asset> out;
    int main = FindMain(name, AssetType());
    if (main < 0) return out;
    const BundleEntry& m = m_Contents.entries[static_cast<size_t>(main)];
    if (type.Accepts(m.kind, m.dataType))
        if (Asset a = Decode(static_cast<size_t>(main))) out.push_back(a);
    for (size_t i = 0; i < m_Contents.entries.size(); ++i) {
        const BundleEntry& e = m_Contents.entries[i];
        if (e.parent == main && type.Accepts(e.kind, e.dataType))
            if (Asset a = Decode(i)) out.push_back(a);
    }
    return out;
}

std::vector<Asset> AssetBundle::LoadAllAssets(const AssetType& type) {
    std::vector<Asset> out;
    if (m_Unloaded) return out;
    for (size_t i = 0; i < m_Contents.entries.size(); ++i) {
        const BundleEntry& e = m_Contents.entries[i];
        if (e.parent < 0 && type.Accepts(e.kind, e.dataType))
            if (Asset a = Decode(i)) out.push_back(a);
    }
    return out;
}

// The request gets a weak reference and its own copy of the name, so it neither keeps the bundle
// alive nor depends on the caller's text.
std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name, const AssetType& type) {
    auto request = std::make_shared<AssetBundleRequest>(weak_from_this(), std::string(name), type);
    AsyncOperation::Track(request);
    return request;
}

// The flag makes no difference: assets already handed out live on through their own shared
// ownership, and only the bundle's references are dropped. A second call does nothing.
void AssetBundle::Unload(bool) {
    if (m_Unloaded) return;
    m_Unloaded = true;
    Forget(this);
    m_Contents.entries.clear();
    m_Decoded.clear();
    m_Tried.clear();
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> out;
    for (const auto& w : Loaded())
        if (auto s = w.lock()) out.push_back(s);
    return out;
}

// Returns the name's stem and the entry's raw bytes as text, bypassing Decode. The earliest loaded
// bundle with a match wins.
std::optional<std::pair<std::string, std::string>> AssetBundle::FindSceneTemplate(std::string_view sceneName) {
    for (const auto& w : Loaded()) {
        auto b = w.lock();
        if (!b || b->m_Unloaded) continue;
        for (const BundleEntry& e : b->m_Contents.entries)
            if (e.kind == AssetKind::Scene && AssetNameMatches(e.name, sceneName))
                return std::make_pair(AssetStem(e.name), std::string(e.bytes.begin(), e.bytes.end()));
    }
    return std::nullopt;
}

// The whole load happens in this one step. The request completes even when the bundle is gone or
// the load fails, so a waiter is never left hanging.
void AssetBundleRequest::Step() {
    if (auto b = m_Bundle.lock()) m_Asset = b->LoadAsset(m_Name, m_Type);
    Complete();
}

}  // namespace engine
