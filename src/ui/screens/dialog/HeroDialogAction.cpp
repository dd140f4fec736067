/*
 * Turns an action id into animator state changes, going through a base state first for most
 * actions, and then sets looping.
 */
#include "ui/screens/dialog/HeroDialogAction.h"

#include <vector>

#include "engine/text/TextUtil.h"
#include "presentation/actors/IActorAnimState.h"

namespace TzUI {

void HeroDialogAction::SetActionID(const std::string& actionID) {
    const std::vector<std::string> parts = engine::Split(actionID, "$");
    std::string action = actionID;
    bool loop = false;
    if (parts.size() == 2) {
        // An id that does not split into exactly two parts is used whole and starts unlooped.
        action = parts[0];
        loop = parts[1] == "1";
    }
    const IActorAnimState state = TransActionStringToState(action);
    switch (state) {
        case IActorAnimState::Attack1:
        case IActorAnimState::Attack2:
        case IActorAnimState::Hurt01:
        case IActorAnimState::Dead:
        case IActorAnimState::Shoot1:
        case IActorAnimState::Shoot2:
        case IActorAnimState::Shoot51:
            SwitchAnState(IActorAnimState::Idle, false);
            break;
        case IActorAnimState::Move:
        case IActorAnimState::Condition:
        case IActorAnimState::Magic01:
            // Overrides the id's own mark, so these three loop even with "$0".
            loop = true;
            break;
        default:
            SwitchAnState(IActorAnimState::Stand, false);
            break;
    }
    SwitchAnState(state, false);
    // Applied last, after both state switches.
    SetActionLoop(loop);
}

}  // namespace TzUI
