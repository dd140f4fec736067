/*
 * Drives the camera by act: ChangeCameraActState looks up the act in m_pathList, positions the
 * path or camera where the act needs it, stores the selection and passes the path to the walker
 * through UpdateCameraActState. The walker's end callback enters AutoChangeState, which starts a
 * timed move or switches the act. BattleMove and TakeActorUsingSpell feed in the actor's position
 * and the spell take. The selected index and the act state are shared by these steps and have to
 * change together.
 */
#include "presentation/staging/cameras/CameraAct.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "presentation/staging/cameras/SplineWalker.h"
#include "presentation/paths/BezierSpline.h"
#include "presentation/paths/Points.h"

void CameraAct::Awake() {
    // A walker already set on the component is kept; one is added only when there is none.
    if (!m_splineWalker) m_splineWalker = gameObject()->AddComponent<SplineWalker>();
    if (m_splineWalker) {
        engine::Ref<CameraAct> self(this);
        m_splineWalker->endChangeState = [self] {
            if (self) self->AutoChangeState();
        };
    }
}

void CameraAct::OnEnable() {
    // Preview puts the camera at the start of the first path of the chosen act and loads the
    // walker, without going through ChangeCameraActState.
    if (m_preview) {
        const int index = GetActStateFirstIndex(m_cameraActState);
        if (index != INVALID_INDEX) {
            m_selectedPathIndex = index;
            if (engine::Ref<Points> path = m_pathList[static_cast<size_t>(index)].Path()) {
                transform()->SetPositionAndRotation(path->GetPointPos(0.0f), path->GetPointLook(0.0f));
                UpdateCameraActState(engine::Vector3());
            }
        }
    }
    // Starting from the reference position makes the travelled distance zero until the battle
    // reports a move.
    m_lastActorPos = m_oriLastActorPos;
}

// Gives the win transition's path back the z distance that ChangeCameraActState took from it: a
// path at z 10 pulled to an actor at z 4 recorded 6, and 4 + 6 puts it at 10 again.
void CameraAct::OnDisable() {
    if (engine::Mathf::Approximately(m_winZDistDiff, 0.0f)) return;
    const int index = GetActStateFirstIndex(eCAS_BattleWinTrans);
    if (index == INVALID_INDEX) return;
    if (engine::Ref<Points> path = m_pathList[static_cast<size_t>(index)].Path()) {
        engine::Transform* p = path->transform();
        p->SetPosition(p->position() + engine::Vector3(0.0f, 0.0f, m_winZDistDiff));
    }
}

// With several entries for one act the first wins. Callers must test for INVALID_INDEX before they
// use the result as an index.
int CameraAct::GetActStateFirstIndex(ECameraActState cameraActState) const {
    for (size_t i = 0; i < m_pathList.size(); ++i)
        if (m_pathList[i].m_actState == cameraActState) return static_cast<int>(i);
    return INVALID_INDEX;
}

// Checks the range because the index starts at -1 and ResetAct sets it to 0 even for an empty
// list. The pointer refers into m_pathList, so it must not be kept across a change of that list.
const CameraPathInfo* CameraAct::Current() const {
    if (m_selectedPathIndex < 0 || m_selectedPathIndex >= static_cast<int>(m_pathList.size())) return nullptr;
    return &m_pathList[static_cast<size_t>(m_selectedPathIndex)];
}

void CameraAct::UpdateCameraActState(engine::Vector3 lookPos) {
    const CameraPathInfo* info = Current();
    if (!info || !m_splineWalker) return;
    // An enabled look target overrides the position the caller passed in.
    if (info->m_lookTarget && info->m_useLookTarget) lookPos = info->m_lookTarget->position();
    // Only a spell take has a path per kind: melee (1) uses path 0, remote (2) path 1 and aid (3)
    // path 2. Other acts use path 0.
    const int pathNo = m_cameraActState == eCAS_BattleSpellTake ? TakePathNo(m_previewCameraPathType) : 0;
    m_splineWalker->SetWalkerData(0.0f, lookPos, *info, pathNo);
}

// An act without an entry in the list changes nothing, so the running act goes on.
void CameraAct::ChangeCameraActState(ECameraActState cameraState) {
    const int index = GetActStateFirstIndex(cameraState);
    if (index == INVALID_INDEX) return;
    const CameraPathInfo& info = m_pathList[static_cast<size_t>(index)];
    engine::Vector3 lookPos;
    if (cameraState == eCAS_BattleSpellTake) {
        const int pathNo = TakePathNo(m_spellTakeInfo.m_cameraPathType);
        // Catches a kind beyond the authored paths, and also an empty path list, before the path
        // is indexed. Returning here leaves the previous act selected.
        if (pathNo >= static_cast<int>(info.m_path.size())) {
            engine::Log::Error(engine::Format("CameraAct: the spell take of kind {0} has no path (the act has {1})",
                                              static_cast<int>(m_spellTakeInfo.m_cameraPathType),
                                              static_cast<int>(info.m_path.size())));
            return;
        }
        if (engine::Ref<Points> path = info.m_path[static_cast<size_t>(pathNo)]) {
            // The take's path is placed on the actor with the actor's rotation first; the camera
            // then goes to the path's first control point.
            path->transform()->SetPositionAndRotation(m_spellTakeInfo.m_actorPos, m_spellTakeInfo.m_actorRotation);
            transform()->SetPosition(path->GetControlPoint(0));
        }
        lookPos = m_spellTakeInfo.m_actorPos;
    } else if (cameraState == eCAS_BattleWinTrans) {
        if (engine::Ref<Points> path = info.Path()) {
            engine::Transform* p = path->transform();
            const engine::Vector3 pos = p->position();
            // Remembers how far the path is pulled along z to line up with the last reported actor
            // position, so that OnDisable can undo it. The x and y of the path stay as authored.
            m_winZDistDiff = pos.z - m_lastActorPos.z;
            p->SetPosition(engine::Vector3(pos.x, pos.y, m_lastActorPos.z));
            transform()->SetPosition(path->GetControlPoint(0));
        }
    }
    // Both fields are set before the update, because UpdateCameraActState reads the entry through
    // the index and chooses the path number by the state.
    m_selectedPathIndex = index;
    m_cameraActState = cameraState;
    UpdateCameraActState(lookPos);
}

void CameraAct::BattleMove(const engine::Vector3& lastActorPos) {
    // Stored in every act, since the win transition and the return to the common battle act also
    // read it.
    m_lastActorPos = lastActorPos;
    if (m_cameraActState != eCAS_BattleCommon && m_cameraActState != eCAS_BattleBoss) return;
    const CameraPathInfo* info = Current();
    if (!info || !m_splineWalker) return;
    engine::Ref<Points> path = m_splineWalker->m_path ? m_splineWalker->m_path : info->Path();
    if (!path) return;
    const float dz = (lastActorPos - m_oriLastActorPos).z;
    const int points = path->ControlPointCount();
    // Consecutive Bezier segments share an end point, so each one adds three points: 7 control
    // points make 2 segments. On other paths each pair of neighbours is a segment, so 7 points
    // make 6.
    const int segments = dynamic_cast<BezierSpline*>(path.get()) ? (points - 1) / 3 : points - 1;
    // A path with too few points has no segment to divide by.
    if (segments <= 0) return;
    // Each full 1.75 units of z travel counts as one step, and the target lies one step ahead.
    // From the default reference z of -4.375, an actor at z -0.375 has moved 4, which is 2 full
    // steps; on 6 segments the target is 3 / 6 = 0.5.
    const float whole = std::trunc(dz / 1.75f);
    m_splineWalker->SetTargetProgress((whole + 1.0f) / static_cast<float>(segments));
}

void CameraAct::TakeActorUsingSpell(const SpellTakeInfo& spellTakeInfo) {
    // A take may start from the common or boss act or replace a running take; in other acts the
    // request is ignored.
    if (m_cameraActState != eCAS_BattleCommon && m_cameraActState != eCAS_BattleBoss &&
        m_cameraActState != eCAS_BattleSpellTake)
        return;
    // The kind is stored twice because ChangeCameraActState reads it from m_spellTakeInfo while
    // UpdateCameraActState reads the preview field. Both must agree for the path that is moved to
    // be the one that is walked.
    m_previewCameraPathType = spellTakeInfo.m_cameraPathType;
    m_spellTakeInfo = spellTakeInfo;
    ChangeCameraActState(eCAS_BattleSpellTake);
}

void CameraAct::ShakeCamera(float shakeTime) {
    if (m_splineWalker) m_splineWalker->Shake(shakeTime);
}

void CameraAct::AutoChangeState() {
    const CameraPathInfo* info = Current();
    if (!info || info->m_nextActState == eCAS_None || !m_splineWalker) return;
    // The timed move comes first when it is requested. ChangeStateMoving clears this flag, so the
    // next callback passes this test and reaches the direct switch below.
    if (m_splineWalker->m_endChangeNextState) {
        ChangeStateMoving();
        return;
    }
    if (info->m_nextActState == eCAS_BattleCommon) {
        ChangeCameraActState(eCAS_BattleCommon);
        // Read again because the switch above has changed the selected entry.
        const CameraPathInfo* common = Current();
        engine::Ref<Points> path = common ? common->Path() : engine::Ref<Points>();
        const float p = (m_lastActorPos.z - m_oriLastActorPos.z) / 1.75f * 4.0f;
        m_splineWalker->m_progress = p;
        m_splineWalker->SetTargetProgress(p);
        if (path) {
            engine::Transform* pt = path->transform();
            transform()->SetPosition(pt->TransformPoint(path->GetPointPos(p)));
            transform()->SetLocalRotation(
                engine::Quaternion::Euler(pt->TransformDirection(path->GetPointLook(p).eulerAngles())));
        }
    } else if (info->m_nextActState == eCAS_BattleWin) {
        ChangeCameraActState(eCAS_BattleWin);
    }
}

// Prepares the walker to move to the first control point of the next act within the authored time.
// The selected act and the state stay as they are; the switch itself is left to a later
// AutoChangeState.
void CameraAct::ChangeStateMoving() {
    const CameraPathInfo* info = Current();
    if (!info || !m_splineWalker) return;
    const int next = GetActStateFirstIndex(info->m_nextActState);
    if (next == INVALID_INDEX) return;
    m_splineWalker->m_duration = info->m_changeStateMoveTime;
    if (engine::Ref<Points> path = m_pathList[static_cast<size_t>(next)].Path()) {
        m_splineWalker->m_movingTarget = path->GetControlPoint(0);
        m_splineWalker->m_movingTargetLook = path->GetControlPointLook(0);
    }
    m_splineWalker->m_progress = 0.0f;
    m_splineWalker->m_changeStateDelay = 0.0f;
    m_splineWalker->m_autoWalk = true;
    m_splineWalker->m_endChangeNextState = false;
    m_splineWalker->m_changingState = true;
}

void CameraAct::ResetAct() {
    // Set before the path check, so index 0 stays selected even when the reset stops there.
    m_selectedPathIndex = 0;
    engine::Ref<Points> path = m_pathList.empty() ? engine::Ref<Points>() : m_pathList.front().Path();
    if (!path) {
        engine::Log::Info("攝影機路徑企劃未設定");
        return;
    }
    // The position comes before the rotation, because the look direction is measured from the new
    // position.
    transform()->SetPosition(path->GetControlPoint(0));
    if (engine::Ref<engine::Transform> target = m_pathList.front().m_lookTarget)
        transform()->SetRotation(engine::Quaternion::LookRotation(target->position() - transform()->position()));
    // Selects by act, so the entry used from here on is the first battle-entry one, which need not
    // be entry 0.
    ChangeCameraActState(eCAS_BattleEnter);
}
