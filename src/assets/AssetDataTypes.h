#pragma once
// The data asset types of asset loading, as the engine's registry knows them:
// the map tables (AssetMappingBundleInfoHolder), the monster unit table
// (BiologyUnitHolder), the animation sound table (AnimationSoundHolder) and
// the static tables ("TableAsset", decoded by TableAsset into an
// IQueryTableInfo). Types that other parts own (world data, cutscene data,
// tutorial parts, the character element table) are registered by them.
inline constexpr const char* kTableAssetDataType = "TableAsset";
inline constexpr const char* kWorldDataType = "WorldData";
inline constexpr const char* kCutsceneDataType = "CutsceneData";
inline constexpr const char* kNoviceTeachingPartType = "NoviceTeachingPart";

// Registers the types above that asset loading decodes itself. Runs once; the
// generators call it when they are made.
void RegisterAssetDataTypes();
