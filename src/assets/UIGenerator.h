#pragma once
// The generator of UI object templates (LoadingType UI, folder "ui", map
// "ui_ab_map"): screens, windows and list elements by their lower-cased
// template name. A UI template always loads through the manifest check and an
// asynchronous load, also when its bundle is loaded already.
#include <string>
#include <string_view>
#include <unordered_map>

#include "assets/BaseGenerator.h"

class UIGenerator : public BaseGenerator {
public:
    // Logs "Load ui asset <key>", then the load through the map.
    engine::Routine LoadAssetAsync(std::shared_ptr<RequestItem> request) override;
    engine::Routine LoadTable() override { return StandardLoadTable("ui_ab_map"); }
    void UnLoadBundles() override { _UnLoadBundles(m_Bundles); }
    void UnLoadAssets() override { m_UIRequests.clear(); }
    // Drops the pending templates from the cache (their bundles stay loaded),
    // then has the engine release what nothing uses.
    bool UnLoadListAssets() override;
    bool GetLoadedObj(std::string_view assetName, ObjectTemplatePtr& obj) override;

protected:
    engine::Routine LoadBundled(std::shared_ptr<RequestItem> request, std::string key, std::string bundle) override;

    std::unordered_map<std::string, ObjectTemplatePtr> m_UIRequests;
};
