#pragma once
// The world data asset of one field map: one list of records per kind of
// world item. Stored in the bundle "world_data" as JSON (docs/CONTENT.md);
// a fetch hands out a copy whose records are its own, so a stage may change
// its records without touching the loaded asset.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "world/scene/WorldEventData.h"
#include "world/scene/WorldItemData.h"

class WorldData {
public:
    template <class T>
    using List = std::optional<std::vector<std::shared_ptr<T>>>;

    WorldData() = default;
    WorldData(const WorldData& other);
    WorldData& operator=(const WorldData& other);

    List<TriggerPointData> m_triggerPointData;
    List<BornPointData> m_bornPointData;
    List<SpawnBiologyData> m_spawnBioData;
    List<WorldEventData> m_worldEventData;
    List<SoundData> m_soundData;
    List<WallData> m_wallData;
    List<RoadsignData> m_roadsignData;

    // Reads the stored form; false with the reason when it is not one
    // (the lists that are left out stay absent).
    static bool FromJson(const nlohmann::json& json, WorldData& out, std::string& error);
    // Registers the decoder of the data asset type "WorldData" (once).
    static void RegisterAssetType();
};
