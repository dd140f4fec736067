#pragma once
// CameraAct: stages a battle camera as a chain of acts (battle entry, common
// battle, boss battle, spell take, transition to the win, win). Each act has
// authored camera paths; the act's path goes to the spline walker on the same
// object, and when a path ends the walker calls back so the camera moves on
// to the next act (directly, or after a timed move to the next act's start).
// In the common and boss acts the walker's target progress follows the actor
// position the battle reports; a spell take moves the take's path to the
// acting hero.
//
// The rigs (path infos, paths, look targets) are scene content, authored on
// the component; the scenes' bindings call BattleMove, TakeActorUsingSpell
// and ShakeCamera.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "presentation/staging/cameras/CameraPathInfo.h"

class SplineWalker;

class CameraAct : public engine::Component {
public:
    static constexpr int INVALID_INDEX = -1;

    bool m_preview = false;
    ECameraActState m_cameraActState = eCAS_None;
    int m_selectedPathIndex = INVALID_INDEX;
    std::vector<CameraPathInfo> m_pathList;
    engine::Ref<SplineWalker> m_splineWalker;
    float m_winZDistDiff = 0.0f;
    engine::Vector3 m_oriLastActorPos = engine::Vector3(2.075f, 0.0f, -4.375f);
    engine::Vector3 m_lastActorPos;
    SpellTakeInfo m_spellTakeInfo;
    ECameraPathType m_previewCameraPathType = eCPT_None;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int GetActStateFirstIndex(ECameraActState cameraActState) const;
    void ChangeCameraActState(ECameraActState cameraState);
    void UpdateCameraActState(engine::Vector3 lookPos);
    void BattleMove(const engine::Vector3& lastActorPos);
    void TakeActorUsingSpell(const SpellTakeInfo& spellTakeInfo);
    void ShakeCamera(float shakeTime);
    // The walker's end-of-path callback.
    void AutoChangeState();
    void ChangeStateMoving();
    // The editor's reset: restart from the battle-entry act.
    void ResetAct();

private:
    const CameraPathInfo* Current() const;
    // The path number of the acting take kind (0 for none).
    static int TakePathNo(ECameraPathType type) { return type > eCPT_None ? static_cast<int>(type) - 1 : 0; }
};
