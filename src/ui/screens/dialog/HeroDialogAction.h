#pragma once
// TzUI::HeroDialogAction: the actor of a story dialog's speaker model, so the
// model loads and animates like any actor. SetActionID("action$1") puts the
// actor in its base state first (Idle before attacks, hurt, death and shots;
// none before move, condition and magic, which always loop; Stand before the
// rest), then in the action's state, looping when the text after "$" is "1".
#include <string>

#include "presentation/actors/IActor.h"

namespace TzUI {

class HeroDialogAction : public IActor {
public:
    HeroDialogAction() = default;
    HeroDialogAction(const HeroDialogAction&) = default;

    void SetActionID(const std::string& actionID);
};

}  // namespace TzUI
