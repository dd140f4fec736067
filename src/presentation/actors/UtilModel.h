#pragma once
// Util helpers for a character model's look and pose: two models exchange
// their skins (a model already shown takes a new look without losing its
// place, pose or animation), and a model's animation jumps forward at once.
namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace Util {

// When both models exist: the skinned renderers of the two, paired in tree
// order (inactive ones included), swap their shared meshes and shared
// materials; renderers without a partner keep theirs.
void CharacterApplySkin(engine::SceneObject* target, engine::SceneObject* source);
// When the model and its animator (on it or below it) exist: the animator
// is evaluated at once with 0 s, then advanced and evaluated by `seconds`.
void CharacterAnimUpdate(engine::SceneObject* model, float seconds);
void CharacterAnimUpdate(engine::Animator* animator, float seconds);

}  // namespace Util
