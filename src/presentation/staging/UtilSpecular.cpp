/*
 * Sets one shader value on a model's materials and can derive that value from the scene's light.
 * AutoAdjustModelSpecular finds the light, reduces its color and intensity to one brightness, maps
 * that to a strength and hands it to SetModelSpecular, which does the writing.
 */
#include "presentation/staging/UtilSpecular.h"

#include <algorithm>
#include <memory>

#include "core/Service.h"
#include "data/local/IBattleStage.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Util {

namespace {
constexpr const char* kSpecularPower = "_SpecularPower";

engine::Ref<engine::Light> SceneLight() {
    engine::Ref<engine::SceneObject> holder;
    // The search by name runs only when the stage reports no main light.
    if (!Service<IBattleStage>::Get().StageMainLight(holder)) holder = engine::SceneObject::FindByName("Directional Light");
    return holder ? holder->GetComponent<engine::Light>() : engine::Ref<engine::Light>();
}
}  // namespace

void SetModelSpecular(engine::SceneObject* model, float strength) {
    if (model == nullptr) return;
    for (const engine::Ref<engine::Renderer>& renderer : model->GetComponentsInChildren<engine::Renderer>(false))
        for (const std::shared_ptr<engine::Material>& material : renderer->materials())
            if (material) material->SetFloat(kSpecularPower, strength);
}

void ResetModelSpecular(engine::SceneObject* model) { SetModelSpecular(model, 1.0f); }

float SpecularForBrightness(float brightness) {
    if (brightness == 0.0f) return 1.2f;
    // At 0.22 this gives about 1.14; below roughly 0.208 the cap of 1.2 holds. The curve meets the
    // neutral 1 exactly at 0.25, so there is no jump.
    if (brightness <= 0.25f) return std::clamp(0.25f / brightness, 1.0f, 1.2f);
    // At 0.8 this gives 0.9375; from about 0.833 on the floor of 0.9 holds.
    if (brightness >= 0.75f) return std::clamp(0.75f / brightness, 0.9f, 1.0f);
    return 1.0f;
}

void AutoAdjustModelSpecular(engine::SceneObject* model) {
    engine::Ref<engine::Light> light = SceneLight();
    if (!light) return;
    const engine::Color c = light->color;
    const float brightness = light->intensity * (0.299f * c.r + 0.587f * c.g + 0.114f * c.b);
    SetModelSpecular(model, SpecularForBrightness(brightness));
}

}  // namespace Util
