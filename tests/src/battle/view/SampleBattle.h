#pragma once
// The sample battle as the view's tests and benchmark set it up: one sample
// hero of each job and four sample monsters on the models their rows name,
// and the sample battle root "BattleSceneRoot" under a battle manager with a
// battle scene's two cameras and a HUD root. Needs the packed sample loaded
// (tables, models, "BattleSceneRoot").
#include <memory>

#include "assets/ResourceLoader.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "data/player/BioData.h"
#include "data/player/HeroData.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"

namespace tztest {

// Heroes 1001, 1004, 1007 and 1010 (one of each job) at level 30 with 4 stars.
inline SBattlePrePareData::BioList SampleHeroes() {
    SBattlePrePareData::BioList heroes;
    const int ids[] = {1001, 1004, 1007, 1010};
    for (int k = 0; k < 4; ++k) heroes.push_back(std::make_shared<HeroData>(1, k, ids[k], 30, 4, 0u));
    return heroes;
}

// The four sample creatures from `first` on.
inline SBattlePrePareData::BioList SampleMonsters(int first) {
    SBattlePrePareData::BioList monsters;
    for (int k = 0; k < 4; ++k) monsters.push_back(std::make_shared<BioData>(first + k));
    return monsters;
}

// The battle manager on a copy of "BattleSceneRoot", attached to a battle
// scene with the cameras "CommCam/Camera1" and "Camera2" and to the HUD root
// "BattleUI"; no manager when the root is not loaded or does not attach.
struct SampleBattleRoot {
    engine::Ref<TzTurnBattle::TurnBattleManager> manager;
    engine::Ref<engine::SceneObject> scene;
    engine::Ref<engine::SceneObject> ui;
};

inline SampleBattleRoot MakeSampleBattleRoot() {
    SampleBattleRoot made;
    engine::Ref<engine::SceneObject> root = ResourceLoader::Adapter()->FetchPrefab("BattleSceneRoot");
    if (!root) return made;
    made.scene = engine::SceneObject::Create("battle_forest01");
    engine::Ref<engine::SceneObject> cams = engine::SceneObject::Create("CommCam", made.scene->transform());
    engine::SceneObject::Create("Camera1", cams->transform())->AddComponent<engine::Camera>();
    engine::SceneObject::Create("Camera2", cams->transform())->AddComponent<engine::Camera>();
    made.ui = engine::SceneObject::Create("BattleUI");
    made.manager = root->AddComponent<TzTurnBattle::TurnBattleManager>();
    if (!made.manager->SetStageGameObject(made.scene.get(), made.ui.get())) made.manager = {};
    return made;
}

}  // namespace tztest
