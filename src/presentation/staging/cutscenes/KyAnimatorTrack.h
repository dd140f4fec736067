#pragma once
// KyAnimatorTrack: the track of an actor group's animator clips. While it
// plays, the model's animation events do not act on the game.
#include "engine/Ref.h"
#include "engine/cutscene/Cutscene.h"

namespace engine {
class Animator;
}

class KyAnimatorTrack : public engine::CutsceneTrack {
public:
    bool Initialize() override;
    void Enter() override;
    void Exit() override;

private:
    void SetEventForwarding(bool on);
    engine::Ref<engine::Animator> m_animator;
};

// KyActionTrack: a plain track for clips.
class KyActionTrack : public engine::CutsceneTrack {};
