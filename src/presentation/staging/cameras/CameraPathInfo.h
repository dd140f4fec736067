#pragma once
// The acts of a battle camera rig and the authored path of each act.
#include <vector>

#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "presentation/staging/cameras/SplineWalker.h"

namespace engine {
class Transform;
}
class Points;

enum ECameraActState : int {
    eCAS_None = 0,
    eCAS_BattleEnter = 1,
    eCAS_BattleCommon = 2,
    eCAS_BattleBoss = 3,
    eCAS_BattleSpellTake = 4,
    eCAS_BattleWinTrans = 5,
    eCAS_BattleWin = 6,
};

// The kind of a spell take.
enum ECameraPathType : int {
    eCPT_None = 0,
    eCPT_Melee = 1,
    eCPT_Remote = 2,
    eCPT_Aid = 3,
    eCPT_Max = 4,
};

struct SpellTakeInfo {
    engine::Vector3 m_actorPos;          // world position of the acting hero
    engine::Quaternion m_actorRotation;  // its world rotation
    ECameraPathType m_cameraPathType = eCPT_None;
};

class CameraPathInfo {
public:
    CameraPathInfo() = default;
    // One empty path slot, or three (melee, remote, aid) for the spell take.
    explicit CameraPathInfo(ECameraActState cameraActState)
        : m_actState(cameraActState), m_path(cameraActState == eCAS_BattleSpellTake ? 3 : 1) {}

    ECameraActState m_actState = eCAS_None;
    ESplineWalkerMode m_walkMode = eSWM_Once;
    bool m_autoWalk = false;
    float m_duration = 0.0f;
    bool m_useLookTarget = false;
    engine::Ref<engine::Transform> m_lookTarget;
    ECameraActState m_nextActState = eCAS_None;
    float m_changeStateDelay = 0.0f;
    float m_changeStateMoveTime = 0.0f;
    std::vector<engine::Ref<Points>> m_path;

    // The first path, none when the list is empty.
    engine::Ref<Points> Path() const { return m_path.empty() ? engine::Ref<Points>() : m_path.front(); }
};
