#pragma once
// Util helpers for the specular strength of a model's materials (the
// material property "_SpecularPower", 1 neutral): set on every material of
// the model's active renderers, reset to 1, or adapted to the brightness of
// the scene's main light so that models do not glare in bright scenes or
// look flat in dark ones.
namespace engine {
class SceneObject;
}  // namespace engine

namespace Util {

// "_SpecularPower" = strength on every material of every active skinned or
// plain mesh renderer of the model and its descendants.
void SetModelSpecular(engine::SceneObject* model, float strength);
void ResetModelSpecular(engine::SceneObject* model);
// The strength for a light of brightness b: 0.25 / b within 1..1.2 at b up
// to 0.25, 0.75 / b within 0.9..1 from 0.75 on, else 1 (b = 0 gives 1.2).
float SpecularForBrightness(float brightness);
// The light is the battle stage's main light while a battle stage exists,
// else the light of the object "Directional Light"; brightness = intensity x
// (0.299 r + 0.587 g + 0.114 b). Without a light nothing changes.
void AutoAdjustModelSpecular(engine::SceneObject* model);

}  // namespace Util
