#pragma once
// A loaded cutscene: its object template and its cutscene data (a data asset
// of the type "CutsceneData", defined and registered by the cutscene player).
// The cutscene generator keeps one pack per cutscene; a fetch hands out a new
// pack with a fresh instance of the template and a copy of the data.
#include "assets/AssetHandle.h"
#include "assets/RequestItem.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class CutscenePack {
public:
    CutscenePack() = default;
    CutscenePack(ObjectTemplatePtr cutscenePrefab, AssetHandle cutsceneData)
        : m_cutscenePrefab(std::move(cutscenePrefab)), m_cutsceneData(std::move(cutsceneData)) {}

    ObjectTemplatePtr m_cutscenePrefab;  // the template
    AssetHandle m_cutsceneData;          // the cutscene data
    // In a handed-out pack: the instance made from the template.
    engine::Ref<engine::SceneObject> m_cutsceneInstance;
};
