#pragma once
// The generator of costume item templates (LoadingType CharItem, folder
// "item", map "item_ab_map"): the standard load of the lower-cased name
// followed by "_prefab", cached and looked up under the name as given.
#include "assets/StandardGenerator.h"

class ItemGenerator : public StandardGenerator {
public:
    ItemGenerator() { m_RecordBundleAfterWait = true; }
    engine::Routine LoadTable() override { return StandardLoadTable("item_ab_map"); }

protected:
    Names NamesOf(const RequestItem& request) const override {
        std::string key = AssetKey(request.name) + "_prefab";
        return {key, key, request.name};
    }
    std::string LookupKey(std::string_view assetName) const override { return std::string(assetName); }
};
