#pragma once
// engine::UITweener: a stand-in for the UI tweens of windows and panels. It
// runs while enabled: its factor moves from 0 to 1 (forward) or back to 0
// (reverse) over `duration` seconds (unscaled time unless `ignoreTimeScale`
// is off), and applies `from`..`to` to its own node as a uniform scale or a
// canvas-group alpha (kind None applies nothing). When it reaches the end it
// disables itself and runs its finished listeners.
//
// Template fields: "duration", "kind" ("None", "Scale", "Alpha"), "from",
// "to", "ignoreTimeScale" (and the component entry's "enabled").
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class UITweener : public Component {
public:
    enum class Kind { None, Scale, Alpha };

    UITweener() = default;
    UITweener(const UITweener&) = default;

    float duration = 1.0f;
    Kind kind = Kind::None;
    float from = 0.0f;
    float to = 1.0f;
    bool ignoreTimeScale = true;
    UIEvent<void()> onFinished;

    // 0 at the start, 1 at the end.
    float tweenFactor() const { return m_Factor; }
    bool forward() const { return m_Forward; }
    // Plays from where it stands towards the end (or the start).
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Back to the start of the current direction, applied; does not start it.
    void ResetToBeginning();
    // Applies a factor now.
    void Sample(float factor);
    // The value at the current factor.
    float value() const;

    void Update() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    float m_Factor = 0.0f;
    bool m_Forward = true;
};

}  // namespace engine
