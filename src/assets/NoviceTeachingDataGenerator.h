#pragma once
// The generator of tutorial parts (LoadingType NoviceTeachingData, folder
// "noviceteaching", map "noviceteaching_ab_map"): the standard load of data
// assets of the type "NoviceTeachingPart", which the guided tutorial defines
// and registers. GetLoadedPart finds a loaded part by its name as stored
// (lower case): a name in another letter case misses, and the load that
// follows finds the cached part under its lower-case name.
#include "assets/AssetDataTypes.h"
#include "assets/StandardGenerator.h"

class NoviceTeachingDataGenerator : public StandardGenerator {
public:
    NoviceTeachingDataGenerator() { m_AssetType = engine::AssetType::Data(kNoviceTeachingPartType); }
    engine::Routine LoadTable() override { return StandardLoadTable("noviceteaching_ab_map"); }
    // The loaded part of that name (empty when none).
    AssetHandle GetLoadedPart(std::string_view key) const { return GetLoadedAsset(key); }

protected:
    std::string LookupKey(std::string_view assetName) const override { return std::string(assetName); }
};
