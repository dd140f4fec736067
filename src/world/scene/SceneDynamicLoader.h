#pragma once
// The part of a stage's loader that loads, battle by battle, the models of
// other players' heroes met on the field map, and frees them after the
// battle (a memory recycle after every four freed models).
#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

class ActorUsingData;
class ISceneMode;
class SceneLoader;

class SceneDynamicLoader : public engine::Component {
public:
    static constexpr int HERO_RECYCLE_TRESHOLD = 4;

    void Init(SceneLoader* sceneLoader, const ISceneMode& strategy);
    void PreloadOfflineHeros(int generatorNo);
    void UsedActor(int generatorNo);
    void UnloadOfflineHeros();
    bool CanRemoveActor(std::string_view name) const;

    std::shared_ptr<ActorUsingData> m_ActorUsingData;
    engine::Ref<SceneLoader> m_SceneLoader;
    int m_HeroRecycleCnt = 0;
};
