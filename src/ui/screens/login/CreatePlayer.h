#pragma once
// CreatePlayer: the controller of the scene "CreatePlayer". It frees what
// earlier scenes left, opens the creation screen, loads the set "s098_1" on
// top, places the camera and fills the set with three figures and a male and
// a female player model; it redresses the model of a gender on every look
// change ("EVENT_CREATE_PLAYER"), moves the camera along the set's path when
// the gender changes, and clears the set for the creation cutscene
// ("EVENT_CUTSCENE_CREATE").
#include <array>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Vector3.h"
#include "ui/screens/login/PlayerModelData.h"

class HermiteSpline;

class CreatePlayer : public engine::Component {
public:
    static constexpr const char* CUTSCENE_CREATE = "charcreate01";
    static constexpr float CAMERA_MOV_TIME = 3.0f;
    static constexpr const char* CREATE_SCENE = "s098_1";
    static constexpr int M306_ID = 49993;
    static constexpr int M424_ID = 14241;
    static constexpr int M442_ID = 49992;
    static constexpr int kBoyCloset = 25038;
    static constexpr int kGirlCloset = 25039;

    CreatePlayer() = default;
    CreatePlayer(const CreatePlayer&) = default;

    void Start() override;
    void OnDestroy() override;

    void ChangePlayerModel(PlayerModelData playerModelData);
    void RemoveModel();
    void SetAction();

    // ---- read by tests ----
    engine::SceneObject* BoyObj() const { return m_BoyObj.get(); }
    engine::SceneObject* GirlObj() const { return m_GirlObj.get(); }
    engine::SceneObject* CameraRig() const { return m_cameraController.get(); }
    int OriGender() const { return m_OriGender; }
    bool SetUpDone() const { return m_setUpDone; }

private:
    engine::Routine SetUp();
    engine::Routine CreateSceneModel();
    engine::Routine CreateBio(int id, engine::Ref<engine::SceneObject> anchor);
    engine::Routine CreateModel(int gender);
    engine::Routine ChangeCameraPos();
    void PlaceCamera(float t, bool toGirl);

    engine::Ref<engine::SceneObject> m_cameraController;
    engine::Ref<engine::SceneObject> m_BoyObj, m_GirlObj;
    int m_OriGender = 1;
    PlayerModelData m_modelBoyData{1, 1, 1, 1, 1};
    PlayerModelData m_modelGirlData{0, 1, 1, 1, 1};
    engine::Ref<engine::SceneObject> m_TsM306, m_TsM424, m_TsM442, m_TsB, m_TsG;
    engine::Ref<engine::SceneObject> m_MaidServant;
    engine::Ref<engine::SceneObject> m_PathObject;
    engine::Vector3 pos01{20.0f, 17.5f, -11.5f};
    engine::Vector3 ang01{28.0f, 68.0f, -3.0f};
    engine::RoutineHandle m_cameraMove;
    std::array<engine::RoutineHandle, 2> m_modelLoads;  // female, male
    bool m_subscribed = false;
    bool m_setUpDone = false;
};
