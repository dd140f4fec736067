#pragma once
// GameResourceLoader: loads one asset that ships inside the program (the
// engine's built-in resources) by folder kind and name. It shares nothing
// with the resource loader: no batches, generators or reference counts.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/AssetType.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

class GameResourceLoader {
public:
    enum class EResourceLoaderMode : int32_t { eRLS_None = 0, eRLS_Resource = 1, eRLS_AssetDatabase = 2 };
    enum class EFileFolder : int32_t {
        eFF_BioAnimator = 0,
        eFF_BioModel = 1,
        eFF_HeroModel = 2,
        eFF_Database = 3,
        eFF_Program = 4,
        eFF_WorldItem = 5,
        eFF_SceneData = 6,
        eFF_Sound = 7,
        eFF_SoundEffect = 8,
        eFF_SoundUI = 9,
        eFF_Music = 10,
        eFF_Effect = 11,
        eFF_Cutscene = 12,
        eFF_CutsceneData = 13,
        eFF_NoviceTeaching = 14,
    };
    // The file type in the authoring tool's asset database; loading by path does not use it.
    enum class EFileType : int32_t {
        eFT_Prefab = 0,
        eFT_Model = 1,
        eFT_Animator = 2,
        eFT_Asset = 3,
        eFT_Texture = 4,
        eFT_Ogg = 5,
        eFT_Wav = 6,
    };

    // The path prefix of a folder kind ("hero/model/"); empty for other values.
    static std::string Prefix(EFileFolder eFileFolder);

    // With eRLS_Resource, the built-in asset at prefix + assetName as a T
    // (an object template: T = const nlohmann::json; an audio clip: T =
    // engine::AudioClip; a text: T = engine::TextAsset); null when there is
    // none of that type, and in every other mode. Nothing is logged.
    template <class T>
    static std::shared_ptr<T> LoadResource(std::string_view assetName, EFileFolder eFileFolder, EFileType eFileType,
                                           EResourceLoaderMode mode) {
        (void)eFileType;
        if (mode != EResourceLoaderMode::eRLS_Resource) return nullptr;
        return engine::Resources::Load(Prefix(eFileFolder) + std::string(assetName), KindOf<T>()).template As<T>();
    }

private:
    template <class T>
    static engine::AssetType KindOf() {
        using U = std::remove_const_t<T>;
        if constexpr (std::is_same_v<U, engine::AudioClip>) return engine::AssetKind::AudioClip;
        else if constexpr (std::is_same_v<U, engine::TextAsset>) return engine::AssetKind::Text;
        else return engine::AssetKind::Template;
    }
};
