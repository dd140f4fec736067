#pragma once
// The generator of effect templates (LoadingType Effect, folder "effect", map
// "effect_ab_map"): the standard load of the key followed by ".prefab" from the
// lower-cased bundle, cached under the lower-cased name and looked up by the
// name as given. Releasing the kind empties the cache without destroying the
// templates; its bundles are released with it.
#include "assets/StandardGenerator.h"

class EffectGenerator : public StandardGenerator {
public:
    EffectGenerator() { m_RecordBundleAfterWait = true; }
    engine::Routine LoadTable() override { return StandardLoadTable("effect_ab_map"); }

protected:
    Names NamesOf(const RequestItem& request) const override {
        std::string key = AssetKey(request.name);
        return {key, key + ".prefab", key};
    }
    std::string LookupKey(std::string_view assetName) const override { return std::string(assetName); }
    std::string BundleOf(const std::string& mapped) const override { return AssetKey(mapped); }
};
