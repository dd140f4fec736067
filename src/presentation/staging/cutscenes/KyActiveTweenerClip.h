#pragma once
// KyActiveTweenerClip: shows the actor and runs the first tweener below it
// over the clip's length; the actor and the tweener stay hidden until then.
#include <nlohmann/json_fwd.hpp>

#include "engine/Ref.h"
#include "presentation/staging/cutscenes/KyTimedClip.h"

namespace engine {
class UITweener;
}

class KyActiveTweenerClip : public KyTimedClip {
public:
    bool NeedsActor() const override { return true; }
    void Deserialize(const nlohmann::json& fields) override;
    bool Initialize() override;
    void Enter() override;
    void Exit() override;

private:
    engine::Ref<engine::UITweener> m_tweener;
};
