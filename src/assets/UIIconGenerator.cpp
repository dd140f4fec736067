/*
 * Turns icon requests into sprites and caches them by name. LoadBundled tries the cache, then a
 * bundle already loaded, then an asynchronous load; in the last two, an icon not found as an asset
 * of its own is looked for among the sub-assets of a sheet. Whatever is found passes through
 * AddSpriteToRequests, which stores it, and UnLoadListAssets takes the pending names out again.
 */
#include "assets/UIIconGenerator.h"

#include "assets/AssetBundleManager.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Texture2D.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/Sprite.h"

using AssetBundles::AssetBundleManager;

bool UIIconGenerator::GetLoadedObj(std::string_view name, std::shared_ptr<engine::Sprite>& sprite) const {
    auto it = m_UIIconRequests.find(std::string(name));
    sprite = it == m_UIIconRequests.end() ? nullptr : it->second;
    return it != m_UIIconRequests.end();
}

std::shared_ptr<engine::Sprite> UIIconGenerator::AddSpriteToRequests(const std::string& name, const AssetHandle& asset) {
    // The first sprite stored under a name wins; a repeated load returns it and leaves the new
    // asset unused.
    if (auto it = m_UIIconRequests.find(name); it != m_UIIconRequests.end()) return it->second;
    std::shared_ptr<engine::Sprite> sprite = asset.As<engine::Sprite>();
    if (!sprite) {
        // A plain texture becomes a sprite that covers all of it: 64 by 32 pixels give the
        // rectangle 0, 0, 64, 32.
        if (std::shared_ptr<engine::Texture2D> texture = asset.As<engine::Texture2D>())
            sprite = engine::Sprite::Create(
                texture,
                engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                engine::Vector2(0.0f, 0.0f));
    }
    if (!sprite) {
        engine::Log::Error(engine::Format("asset name:{0} type not Sprite or Texture2D", name));
        return nullptr;
    }
    sprite->SetName(name);
    m_UIIconRequests.emplace(name, sprite);
    return sprite;
}

bool UIIconGenerator::TryLoadSubAssets(const std::string& bundle, const std::string& name,
                                       std::shared_ptr<engine::Sprite>& sprite) {
    sprite = nullptr;
    std::string error;
    AssetBundles::LoadedAssetBundle* record = AssetBundleManager::GetLoadedAssetBundle(bundle, error);
    if (!record || !record->m_AssetBundle) return false;
    engine::AssetBundle& b = *record->m_AssetBundle;
    std::vector<AssetHandle> sprites = b.LoadAssetWithSubAssets(name, engine::AssetKind::Sprite);
    if (sprites.empty()) {
        // An icon may be one piece of a sliced sheet: when "icon_0" finds nothing, the sheet
        // "icon" is asked for.
        if (name.find("_0") != std::string::npos) {
            sprites = b.LoadAssetWithSubAssets(engine::Replace(name, "_0", ""), engine::AssetKind::Sprite);
        } else if (name.find("_1") != std::string::npos) {
            sprites = b.LoadAssetWithSubAssets(engine::Replace(name, "_1", ""), engine::AssetKind::Sprite);
        }
    }
    if (sprites.empty()) return false;
    for (const AssetHandle& a : sprites) {
        std::shared_ptr<engine::Sprite> s = a.As<engine::Sprite>();
        if (!s) continue;
        // Each sprite of the sheet is cached under its own name, so GetLoadedObj can find its
        // neighbours later. Only the one whose name matches is handed back; without a match the
        // call returns false, though the others stay cached.
        std::shared_ptr<engine::Sprite> cached = AddSpriteToRequests(s->name(), a);
        if (s->name() == name) sprite = cached;
    }
    return sprite != nullptr;
}

bool UIIconGenerator::IsSplatAltasTexture(const std::shared_ptr<engine::Texture2D>& texture) {
    return texture && texture->name().find("SpriteAtlasTexture") != std::string::npos;
}

engine::Routine UIIconGenerator::LoadBundled(std::shared_ptr<RequestItem> request, std::string key, std::string bundle) {
    auto self = shared_from_this();
    if (auto cached = m_UIIconRequests.find(request->name); cached != m_UIIconRequests.end()) {
        co_yield AssetHandle::Make(cached->second);
        co_return;
    }
    std::shared_ptr<engine::Sprite> result;
    if (AssetBundleManager::IsAssetBundleLoaded(bundle)) {
        AssetHandle asset = AssetBundleManager::LoadAsset(bundle, key);
        if (asset) {
            result = AddSpriteToRequests(key, asset);
        } else {
            TryLoadSubAssets(bundle, key, result);
        }
        co_yield AssetHandle::Make(result);
        co_return;
    }
    std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperationFull> op;
    co_await LoadThroughManifest(request, bundle, key, engine::AssetKind::Any, &op);
    if (!op) {
        co_yield AssetHandle();
        co_return;
    }
    _AddLoadedBundleName(bundle);
    if (AssetHandle asset = op->GetAsset()) {
        result = AddSpriteToRequests(key, asset);
    } else if (AssetBundleManager::IsAssetBundleLoaded(bundle)) {
        TryLoadSubAssets(bundle, key, result);
    }
    if (!result) Assert(false, LogErrorMessage(*op, *request, bundle));
    co_yield AssetHandle::Make(result);
}

bool UIIconGenerator::UnLoadListAssets() {
    bool released = false;
    for (const std::string& name : m_ReadyUnload) {
        auto it = m_UIIconRequests.find(name);
        if (it == m_UIIconRequests.end()) continue;
        // The texture is reached through the entry, so it is unloaded before the entry is erased.
        if (it->second && IsSplatAltasTexture(it->second->texture())) it->second->texture()->UnloadFromMemory();
        m_UIIconRequests.erase(it);
        released = true;
    }
    // Names without a cached sprite leave the list too; the result is true only when an entry was
    // erased.
    m_ReadyUnload.clear();
    return released;
}
