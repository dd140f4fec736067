#pragma once
// The loader of one stage, on the scene object "SceneLoader" of the
// transfer scene: the battle mode's preload steps call it to queue what
// the stage needs (the map and battle scenes, added to the transfer scene;
// the world data and its world; the stage root; the battle UI; models;
// cutscenes; buff resources). A failed step sends the player home. During
// the stage, its dynamic loader loads and frees the models of other
// players' heroes met on the map. It lives as long as the transfer scene.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventKeys.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class ISceneMode;
class SceneDynamicLoader;

namespace TzTurnBattle {
class SBattleStagePrePareData;
}

class SceneLoader : public engine::Component {
public:
    static constexpr const char* RESOURCE_BATTLE_SCENE_ROOT_NAME = "BattleSceneRoot";
    static constexpr const char* RESOURCE_BATTLE_UI_GAME = "ui_game";
    static constexpr EventKey USE_ACTOR = EventKeys::USE_ACTOR;
    static constexpr EventKey ADD_DIALOG_ACTOR = EventKeys::ADD_DIALOG_ACTOR;
    static constexpr EventKey ADD_CUTSCENE_ACTOR = EventKeys::ADD_CUTSCENE_ACTOR;

    void Awake() override;
    void OnDestroy() override;

    // A stage with a field map: scenes, world data, root, UI, explore
    // resources, models and icons; then the world; then the mission's
    // dialogs and the map overlay.
    engine::Routine MapScenePreload(ISceneMode& strategy);
    // A battle-only stage: its battle scene, root, UI, icons and enter dialog.
    engine::Routine BattleScenePreload(ISceneMode& strategy);
    // Builds the world of the field map from the world data the preload
    // recorded; false (logged) when there is none.
    bool InitWorldManager(ISceneMode& strategy);
    // The models of the current round's away and home teams.
    void LoadCurrentBattleActors(TzTurnBattle::SBattleStagePrePareData* prepare);
    // The same for every round of the current battle.
    void LoadAllBattleActors(TzTurnBattle::SBattleStagePrePareData* prepare);
    // The cutscenes of the scene, one at a time.
    engine::Routine LoadSceneCutscenes(int sceneID);
    // The resources of the scene buff and the mode's extra buffs.
    void LoadSceneBuffs(const ISceneMode& strategy);
    // The cutscenes the stage may play, ending with the battle end scenes.
    std::vector<std::string> GetCutscenePreloadList(int sceneID) const;
    // Leaves the node and goes home.
    void ErrorReturnHome();

    void InitDynamicLoader(const ISceneMode& strategy);
    void PreloadSceneObjs(int generatorNo);
    void UnloadUnusedSceneObjs();
    void UsedActor(int generatorNo);
    void AddDialogActor(std::string name);
    void AddCutsceneActor(std::string name);
    // True when some listed name contains `name`.
    bool IsDialogActor(std::string_view name) const;
    bool IsCutsceneActor(std::string_view name) const;

    engine::Ref<SceneDynamicLoader> m_SceneObjLoader;
    std::vector<std::string> m_DialogActors;
    std::vector<std::string> m_CutsceneActors;

private:
    void Subscribe(bool add);
};
