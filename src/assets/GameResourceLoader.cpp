/*
 * Maps a folder kind to the path prefix that the loading template in the header puts before the
 * asset name.
 */
#include "assets/GameResourceLoader.h"

#include "engine/text/Format.h"

// Each prefix ends in a slash because the caller joins prefix and name directly: eFF_HeroModel
// with "abc" gives "hero/model/abc".
std::string GameResourceLoader::Prefix(EFileFolder eFileFolder) {
    switch (eFileFolder) {
        case EFileFolder::eFF_BioAnimator: return engine::Format("{0}/{1}/", "biology", "animator");
        case EFileFolder::eFF_BioModel: return engine::Format("{0}/{1}/", "biology", "model");
        case EFileFolder::eFF_HeroModel: return engine::Format("{0}/{1}/", "hero", "model");
        case EFileFolder::eFF_Database: return "db/";
        case EFileFolder::eFF_Program: return "programmer/Prefab/";
        case EFileFolder::eFF_WorldItem: return "WorldEditor/WorldItem/";
        case EFileFolder::eFF_SceneData: return "WorldEditor/SceneData/";
        case EFileFolder::eFF_Sound: return "audio/sound/";
        case EFileFolder::eFF_SoundEffect: return "audio/effect/";
        case EFileFolder::eFF_SoundUI: return "audio/ui/";
        case EFileFolder::eFF_Music: return "audio/music/";
        case EFileFolder::eFF_Effect: return "effect/Prefab/normal/";
        case EFileFolder::eFF_Cutscene: return "Cutscene/CutscenePrefab/";
        case EFileFolder::eFF_CutsceneData: return "Cutscene/CutsceneData/";
        case EFileFolder::eFF_NoviceTeaching: return "NoviceTeaching/";
    }
    // Reached by a value outside the enumerators, such as one cast from an integer; the asset name
    // alone then serves as the path.
    return std::string();
}
