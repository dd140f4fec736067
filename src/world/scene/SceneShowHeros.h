#pragma once
// The home scene's show behind the main menu: the player's character three
// times and the four heroes of the selected team, each at a laid-out
// position ("HeroPos01" .. "HeroPos07" below the object "HeroPos") in its
// own pose, seen through one of three scene cameras
// ("Camera_Transforms/Camera_Transform_1" .. 3). The scene controller adds
// it at every home set-up; the lists are shared by every instance.
#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class ModelHelper;

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace TzUI {

class SceneShowHeros : public engine::Component {
public:
    static constexpr int HERO_POSISION_NUM = 7;
    static constexpr int SCENE_CAMERA_NUM = 3;
    // The pose of each position.
    static constexpr std::array<int, HERO_POSISION_NUM> m_actionList = {810, 811, 812, 813, 814, 815, 816};

    void InitCamera();
    void FindCameras();
    engine::Routine Init();
    engine::Routine LoadModels();
    // Starting a stage stops the loading of the home models.
    void StopLoadModel();
    void FindHeroModelPosition();
    // Replaces the character models in place, with the same poses.
    static engine::Routine UpdateCharModel();
    void ChangeCamera(int cameraIndex);
    void ActiveCurrentCamera(bool active);

    // The shared lists (a new home set-up empties and refills them).
    static std::vector<engine::Ref<engine::Transform>>& ModelPositions();
    static std::vector<engine::Ref<engine::SceneObject>>& HeroModels();
    static engine::OrderedMap<int, engine::Ref<engine::SceneObject>>& CharModels();
    static std::vector<engine::Ref<engine::SceneObject>>& Cameras();

private:
    engine::RoutineHandle m_Loading;
};

}  // namespace TzUI
