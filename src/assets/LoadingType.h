#pragma once
// Asset kinds: one value per kind of run-time asset and per loader generator.
#include <cstdint>

enum class LoadingType : int32_t {
    Hero = 0,                 // a hero model
    Bio = 1,                  // a monster or NPC model
    Character = 2,            // a player-character model built from costume elements
    UI = 3,                   // a UI object template (screen, window, list element)
    UIIcon = 4,               // an icon sprite
    WorldData = 5,            // the world data of a scene
    Table = 6,                // a static data table
    Prefab = 7,               // a general object template
    Effect = 8,               // an effect template
    CharItem = 9,             // a costume item object
    Audio = 10,               // an audio clip
    Scene = 11,               // a scene
    Lua = 12,                 // the script bundle
    Cutscene = 13,            // a cutscene
    NoviceTeachingData = 14,  // a tutorial asset

    MIN_OF_TYPE = 0,
    MAX_OF_TYPE = 15,  // the number of kinds
};

// State of a request batch.
enum class RequestState : int32_t {
    None = 0,     // idle: new, or its last run has finished
    EnQueue = 1,  // waiting in the loader's queue
    Loading = 2,  // a processing routine is loading its items
};

// The name of a kind ("Prefab", "UIIcon"); "Unknown" for other values.
inline const char* LoadingTypeName(LoadingType type) {
    static const char* const kNames[] = {"Hero",   "Bio",    "Character", "UI",    "UIIcon",
                                         "WorldData", "Table", "Prefab", "Effect", "CharItem",
                                         "Audio",  "Scene",  "Lua",    "Cutscene", "NoviceTeachingData"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(LoadingType::MAX_OF_TYPE) ? kNames[i] : "Unknown";
}
