#pragma once
// The generator of hero models (LoadingType Hero, folder "hero/herounit"). A
// model is the object template "<id>_prefab.prefab" in the bundle named by the
// lower-cased id followed by "_prefab"; the id is the first 4 characters of
// the request name (letter case kept). The map is "herounitdatabase" in the
// folder "hero". Cached by bundle name; a flush of the pending-unload list
// destroys the released models and unloads their bundles.
#include <string>
#include <string_view>
#include <unordered_map>

#include "assets/BaseGenerator.h"

class HeroGenerator : public BaseGenerator {
public:
    engine::Routine LoadAssetAsync(std::shared_ptr<RequestItem> request) override;
    engine::Routine LoadTable() override;
    void UnLoadBundles() override { _UnLoadBundles(m_Bundles); }
    void UnLoadAssets() override { m_HeroRequests.clear(); }
    bool UnLoadListAssets() override;
    bool GetLoadedObj(std::string_view assetName, ObjectTemplatePtr& obj) override;
    std::string GetBundleName(std::string_view assetName) override;
    static std::string GetPrefabFullName(std::string_view name);

protected:
    std::unordered_map<std::string, ObjectTemplatePtr> m_HeroRequests;
};
