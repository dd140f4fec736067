/*
 * Shifts a RawImage's uvRect origin toward negative x and y each frame, using the element held in
 * uiTexture or else the one Start finds on the same object.
 */
#include "presentation/staging/shows/ImageScrollingUVs.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/RawImage.h"

void ImageScrollingUVs::Deserialize(const nlohmann::json& f) {
    if (auto it = f.find("speedX"); it != f.end() && it->is_number()) speedX = it->get<float>();
}

void ImageScrollingUVs::Start() {
    if (!uiTexture) uiTexture = gameObject()->GetComponent<engine::RawImage>();
    if (!uiTexture) {
        engine::Log::Error("RawImage not exist!");
        m_Missing = true;
    }
}

void ImageScrollingUVs::Update() {
    if (m_Missing || !uiTexture) return;
    // With speedX 100 and a frame of 0.02 s, the step is 2.
    const float step = speedX * engine::Time::deltaTime();
    engine::Rect r = uiTexture->uvRect;
    r.x -= step;
    r.y -= step;
    uiTexture->uvRect = r;
}
