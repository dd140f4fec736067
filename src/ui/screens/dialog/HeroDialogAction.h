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

namespace engine {
class Transform;
struct Vector3;
}  // namespace engine

namespace Util {

// Puts a speaker model in front of the dialog's model camera: under the
// camera node (local placement kept), turned to the Euler angles in world
// space, at the position pushed 2.8 further into the picture, at a uniform
// size. An orthographic camera is made perspective with clip planes 0.3 and 5.
void SetDialogHero(TzUI::HeroDialogAction& actor, engine::Transform* camera, const engine::Vector3& rotation,
                   const engine::Vector3& position, float size);

}  // namespace Util
