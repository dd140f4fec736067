#pragma once
// The generator of hero models (LoadingType Hero, folder "hero/herounit"). The
// id is the first 4 characters of the request name, letter case kept; the map
// is "herounitdatabase" in the folder "hero". A flush of the pending-unload
// list destroys the released models and unloads their bundles; a model
// requested again is taken off that list.
#include <string_view>

#include "assets/ModelGenerator.h"

class HeroGenerator : public ModelGenerator {
public:
    HeroGenerator() : ModelGenerator({true, false}) {}
    engine::Routine LoadAssetAsync(std::shared_ptr<RequestItem> request) override {
        return LoadMapped(request, GetPrefabFullName(request->name.substr(0, 4)));
    }
    engine::Routine LoadTable() override;
    bool UnLoadListAssets() override;
    // The cached template of lower-cased name + "_prefab" (the template itself).
    bool GetLoadedObj(std::string_view assetName, ObjectTemplatePtr& obj) override;
};
