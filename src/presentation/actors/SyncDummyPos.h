#pragma once
// SyncDummyPos: after a frame's updates its node takes the world position and
// rotation of a dummy point of an actor model (a cutscene effect's part that
// stays on the model); a dummy that no longer exists leaves it where it is.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

class ActorModelData;

class SyncDummyPos : public engine::Component {
public:
    engine::Ref<engine::Transform> m_SyncDummy;
    void LateUpdate() override {
        if (m_SyncDummy) transform()->SetPositionAndRotation(m_SyncDummy->position(), m_SyncDummy->rotation());
    }
};

namespace Util {
// Puts the effect below the model at local position zero on the layer
// "CutScene" and makes each direct child whose trimmed, upper-cased name is
// a dummy of the model follow that dummy.
void SetEffectSyncActorDummy(ActorModelData* model, engine::Transform* effect);
}  // namespace Util
