#pragma once
// The generator of the static tables (LoadingType Table, folder "db", map
// "db_ab_map"): table assets "C_<table>" (data assets of the type
// "TableAsset"), each cached under the table's type name (what a fetch uses)
// and under the request name. It also reads the client version text.
// Releasing the kind releases the table bundles too.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "assets/BaseGenerator.h"

class IQueryTableInfo;

class DBGenerator : public BaseGenerator {
public:
    static constexpr const char* version_filename = "clientversion";

    engine::Routine LoadTable() override { return StandardLoadTable("db_ab_map"); }
    void UnLoadBundles() override { _UnLoadBundles(m_Bundles); }
    void UnLoadAssets() override { m_Requests.clear(); }

    // A loaded table by its type name or request name.
    bool GetLoadedObj(std::string_view name, std::shared_ptr<IQueryTableInfo>& table) const;
    using BaseGenerator::GetLoadedObj;
    // Routine whose last value is the client version text (std::string; empty when not found).
    static engine::Routine RequestClientVersion();

protected:
    engine::Routine LoadBundled(std::shared_ptr<RequestItem> request, std::string key, std::string bundle) override;
    void StoreUnderBothKeys(const std::string& requestName, const AssetHandle& asset);
    std::unordered_map<std::string, AssetHandle> m_Requests;
};
