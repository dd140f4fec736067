#pragma once
// The generator of scene world data (LoadingType WorldData, folder
// "scene/world"): every world data asset is a data asset of the type
// "WorldData" (defined and registered by the field world) in the one bundle
// "world_data", found by the request name as given. The map
// "worlddata_ab_map" is loaded at start-up but not consulted. A fetch hands
// out a copy (GetLoadedCopy).
#include <string>
#include <string_view>
#include <unordered_map>

#include "assets/BaseGenerator.h"

class SceneWorldDataGenerator : public BaseGenerator {
public:
    static constexpr const char* kBundle = "world_data";

    engine::Routine LoadAssetAsync(std::shared_ptr<RequestItem> request) override;
    engine::Routine LoadTable() override { return StandardLoadTable("worlddata_ab_map"); }
    void UnLoadBundles() override { _UnLoadBundles(m_Bundles); }
    void UnLoadAssets() override { m_Requests.clear(); }
    std::string GetBundleName(std::string_view) override { return kBundle; }

    // The cached world data of that name (empty when none).
    AssetHandle GetLoadedWorldData(std::string_view name) const;
    // A new copy of it (empty when none).
    AssetHandle GetLoadedCopy(std::string_view name) const { return GetLoadedWorldData(name).Clone(); }

protected:
    std::unordered_map<std::string, AssetHandle> m_Requests;
};
