#pragma once
// engine::WeaponTrail: the trail a weapon draws while it swings. The headless
// engine draws nothing: a trail shows while its object is active, and callers
// switch it by activating and deactivating that object.
#include "engine/Component.h"

namespace engine {

class WeaponTrail : public Component {};

}  // namespace engine
