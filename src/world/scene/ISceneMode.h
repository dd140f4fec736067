#pragma once
// A stage as the scene flow loads it: its scene row, the node record of node
// and expedition stages, the buffs added besides the scene buff, the requests
// the preload recorded and the preload steps. Every battle mode is one
// (stage/modes/IBattleSceneStrategy); it travels on the event bus as
// std::shared_ptr<ISceneMode> with "LOAD_SCENE", and the scene controller
// runs its preload steps with the stage's scene loader, then hands it to the
// running stage (IFieldStage::InitStage).
#include <memory>
#include <vector>

#include "assets/RequestItem.h"
#include "battle/engine/ESceneDataType.h"
#include "data/tables/ESceneType.h"
#include "engine/OrderedMap.h"
#include "engine/Routine.h"

class SceneLoader;
class SceneQueryRow;
class SceneTransferData;

class ISceneMode {
public:
    virtual ~ISceneMode() = default;

    // The stage's scene row; null (logged "SceneRow Null") when the mode got none.
    const SceneQueryRow* Scene() const { return m_Scene; }
    ESceneType SceneType() const { return m_SceneType; }
    // The node record of node and expedition stages; null for the others.
    const std::shared_ptr<SceneTransferData>& TransData() const { return m_TransData; }
    // Buffs added besides the scene buff; null without a scene row.
    const std::shared_ptr<std::vector<int>>& ExtraBuffs() const { return m_ExtraBuffs; }

    // ---- preload steps (the scene controller runs them in this order) ----
    // The scenes and world of the stage; the base queues nothing.
    virtual engine::Routine PreLoadScene(SceneLoader& sceneLoader);
    // The models of the teams; the base queues nothing.
    virtual void PreLoadActor(SceneLoader& sceneLoader) { (void)sceneLoader; }
    // The stage's cutscenes, then the resources of its buffs.
    virtual engine::Routine PreLoadOthers(SceneLoader& sceneLoader);

    // The requests the preload recorded, by type.
    engine::OrderedMap<ESceneDataType, std::shared_ptr<RequestItem>> ScenePreloadList;
    template <class T>
    std::shared_ptr<T> GetScenePreLoadRequest(ESceneDataType type) const {
        const std::shared_ptr<RequestItem>* item = ScenePreloadList.get(type);
        return item != nullptr ? std::dynamic_pointer_cast<T>(*item) : nullptr;
    }

protected:
    ISceneMode() = default;

    const SceneQueryRow* m_Scene = nullptr;
    ESceneType m_SceneType = ESceneType::eST_None;
    std::shared_ptr<SceneTransferData> m_TransData;
    std::shared_ptr<std::vector<int>> m_ExtraBuffs;
};
