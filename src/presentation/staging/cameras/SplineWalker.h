#pragma once
// SplineWalker: moves its object (a camera) along one path by a progress from
// 0 to 1, turns it by the path's look rotations or toward a look point, can
// shake it, and, when a path that runs once reaches its end, waits a delay
// and calls its owner back. It runs by itself over a duration (auto walk:
// once, looping or back and forth) or follows a target progress its owner
// raises. The object is expected to have no parent that moves or turns it:
// path positions are world positions set as local positions.
//
// A path number outside the path list of a path info is refused with an
// error and the walker keeps what it was doing.
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

class Points;
class CameraPathInfo;

enum ESplineWalkerMode : int {
    eSWM_Once = 0,
    eSWM_Loop = 1,
    eSWM_PingPong = 2,
};

class SplineWalker : public engine::Component {
public:
    using EndChangeState = std::function<void()>;

    static constexpr float SHAKE_AMP = 0.3f;

    engine::Ref<Points> m_path;
    float m_duration = 0.0f;
    float m_progress = 0.0f;
    ESplineWalkerMode m_walkerMode = eSWM_Once;
    bool m_goingForward = true;
    bool m_autoWalk = false;
    bool m_useLookTarget = false;
    engine::Vector3 m_lookTarget;
    float m_shakeTimer = 0.0f;
    bool m_endChangeNextState = false;
    bool m_changingState = false;
    float m_changeStateDelay = 0.0f;
    engine::Vector3 m_movingTarget;
    engine::Vector3 m_movingTargetLook;
    EndChangeState endChangeState;

    float TargetProgress() const { return m_targetProgress; }
    void SetTargetProgress(float progress) { m_targetProgress = progress; }

    // Starts path number pathNo of the info at `progress`, looking at lookAt
    // when the info says so; false (with an error) for a path number outside
    // the info's paths.
    bool SetWalkerData(float progress, const engine::Vector3& lookAt, const CameraPathInfo& cameraPathInfo, int pathNo);
    void Shake(float time) { m_shakeTimer = time; }

    void Update() override;

private:
    engine::Routine EndRoutine();
    void ApplyPathLook();
    float m_targetProgress = 0.0f;
};
