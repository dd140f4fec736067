#pragma once
// HUDTextControler: the component of the floating-text templates
// ("BattleHUDText", "BuffHUDText"): the text shown, the node it floats over
// and whether it is a buff notice.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace TzTurnBattle {

class HUDTextControler : public engine::Component {
public:
    std::string m_text;
    engine::Ref<engine::Transform> m_Transform;
    bool m_isBuffText = false;
};

}  // namespace TzTurnBattle
