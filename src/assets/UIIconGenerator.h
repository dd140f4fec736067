#pragma once
// The generator of icons (LoadingType UIIcon, folder "ui_icon", map
// "icon_ab_map"). An icon in its bundle is a sprite, a plain texture (made
// into a sprite of its full size) or a sprite of a sheet (a texture with its
// sprites as sub-assets); the first request of any sprite of a sheet caches
// every sprite of it.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "assets/BaseGenerator.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

class UIIconGenerator : public BaseGenerator {
public:
    engine::Routine LoadTable() override { return StandardLoadTable("icon_ab_map"); }
    void UnLoadBundles() override { _UnLoadBundles(m_Bundles); }
    // Empties the cache without destroying the sprites.
    void UnLoadAssets() override { m_UIIconRequests.clear(); }
    bool UnLoadListAssets() override;

    // A cached sprite by the name as given.
    bool GetLoadedObj(std::string_view name, std::shared_ptr<engine::Sprite>& sprite) const;
    using BaseGenerator::GetLoadedObj;

    std::shared_ptr<engine::Sprite> AddSpriteToRequests(const std::string& name, const AssetHandle& asset);
    bool TryLoadSubAssets(const std::string& bundle, const std::string& name, std::shared_ptr<engine::Sprite>& sprite);
    static bool IsSplatAltasTexture(const std::shared_ptr<engine::Texture2D>& texture);

protected:
    engine::Routine LoadBundled(std::shared_ptr<RequestItem> request, std::string key, std::string bundle) override;

    std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> m_UIIconRequests;
};
