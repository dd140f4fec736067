#pragma once
// BattleCamControler: works the battle camera of a turn battle. The camera
// manager adds it to its own object and forwards the battle's camera events
// to it. It keeps the camera's rest pose and field of view, zooms in on a
// target (0.5 s) and back out (1.25 s) late in the frame, locking the free
// camera while zoomed, and keeps the free camera's rotation path and
// progress, which the HUD's camera button sets.
//
// The shake clips ("Camera1" for level 0, "Camera2" for level 1) and the
// spell takes (the spell's take clip) are clips of the "Skill_Animation"
// object's clip player: a shake plays its clip on the camera hung under a
// "ShakeAnchor" node until it ends; a take plays on the takes object with its
// own camera and the scene-black fade. The free camera is the walker's follow
// mode on the rotation path, stopped where it is while a lock is set.
#include "battle/view/Walker.h"
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

namespace engine {
class Animation;
class Camera;
class SceneObject;
class Transform;
}  // namespace engine
class Points;
class SpellQueryRow;
struct SZoomINData;

class BattleCamControler : public engine::Component {
public:
    enum EBattleCamState : int { eNormal = 0, eZoomIn = 1, eZoomOut = 2 };
    enum EFreeCamLock : int { eFCL_None = 0, eFCL_Zoom = 1, eFCL_Spell = 2 };

    static constexpr const char* STRONG_SHAKE_ANIM = "Camera1";
    static constexpr const char* NORMAL_SHAKE_ANIM = "Camera2";
    static constexpr const char* WEAK_SHAKE_ANIM = "Camera3";
    static constexpr const char* EVENT_SET_SOURCE_POS = "EVENT_SET_SOURCE_POS";
    static constexpr const char* EVENT_SET_SOURCE_ROT = "EVENT_SET_SOURCE_ROT";
    static constexpr const char* SPELL_TAKES_NAME = "Skill_Animation";

    engine::Ref<engine::Camera> m_Cam;
    float m_ZoomInDur = 0.5f;
    float m_ZoomOutDur = 1.25f;
    float m_Timer = 0.0f;
    float m_ZoomInFov = 40.0f;
    float m_Damping = 1.0f;
    float m_DefaultFov = 60.0f;
    engine::Vector3 m_SourcePos;
    engine::Quaternion m_SourceRot;
    engine::Quaternion m_StartRot;
    engine::Quaternion m_TargetRot;
    engine::Ref<engine::Transform> m_Target;
    engine::Ref<engine::Transform> m_shakeAnchorTS;
    bool m_shakeFlag = false;
    int m_lockFlag = eFCL_None;
    engine::Ref<engine::SceneObject> m_spellTakes;

    // The free camera: its walker's follow mode on the rotation path.
    TzTurnBattle::Walker m_freeCamWalker;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    EBattleCamState BattleCamState() const { return m_BattleCamState; }
    void SetBattleCamState(EBattleCamState state) { m_BattleCamState = state; }
    bool IsCamValid() const;
    // What moves the camera: the shake anchor while a shake runs, else the camera's node.
    engine::Transform* HybridCam() const;

    void SetCurrentCamera(engine::Ref<engine::Camera> camera);
    void SetCamPosRot(const engine::Vector3& position, const engine::Quaternion& rotation);
    void CameraShake(int level);
    void ZoomIn(const SZoomINData& request);
    void ZoomOut();
    void ActiveWalker(bool on) { m_freeCamWalker.SetOnOff(on); }
    void SetWalkerRotatePath(engine::Ref<Points> path);
    void SetWalkerPath(engine::Ref<Points> path);
    void AddRotProgress(float increment);
    void SetRotProgress(float progress);
    bool ShowSpellCamera(engine::Ref<engine::Transform> parent, const SpellQueryRow* spell);
    void EndSpellCamera();

private:
    void ApplyZoom(float k);
    engine::Ref<engine::SceneObject> SpellTakes();
    engine::Routine ShakeEnd(engine::Ref<engine::Animation> player);
    EBattleCamState m_BattleCamState = eNormal;
};
