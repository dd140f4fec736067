#pragma once
// The generator of cutscenes (LoadingType Cutscene, folder "cutscene", map
// "cutscene_ab_map"): a cutscene named n is the template "n_prefab" and the
// cutscene data "n_data" (lower case), kept together as a pack under the
// lower-cased name.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/BaseGenerator.h"
#include "assets/CutscenePack.h"

class CutsceneGenerator : public BaseGenerator {
public:
    engine::Routine LoadAssetAsync(std::shared_ptr<RequestItem> request) override;
    engine::Routine LoadTable() override { return StandardLoadTable("cutscene_ab_map"); }
    // Unloads every bundle a part load began with (repeats included).
    void UnLoadBundles() override { _UnLoadBundles(m_CutsceneBundles); }
    void UnLoadAssets() override { m_CutsceneRequests.clear(); }

    // A new pack (a fresh instance of the template, a copy of the data) when
    // both parts of the cached pack of that name exist; null otherwise.
    std::shared_ptr<CutscenePack> GetCutscenePack(std::string_view name) const;
    // Routine: loads one part of a cutscene; its last value is the part (an AssetHandle).
    engine::Routine Load(std::string partName, std::string bundle, engine::AssetType type,
                         std::shared_ptr<RequestItem> request);

    const std::vector<std::string>& CutsceneBundles() const { return m_CutsceneBundles; }

protected:
    std::unordered_map<std::string, std::shared_ptr<CutscenePack>> m_CutsceneRequests;
    std::vector<std::string> m_CutsceneBundles;
};
