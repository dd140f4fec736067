/*
 * Fills the dragged portrait by requesting an icon for each of its three images, and moves it with
 * the pointer through MoveTo. The images are looked up during LoadData and not kept, so the class
 * has no fields of its own.
 */
#include "ui/screens/hero/ElementDragSlotHero.h"

#include "assets/ILoadAdapter.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace TzUI {

void ElementDragSlotHero::LoadData(ILoadAdapter* loader) {
    SlotHero::LoadData(loader);
    if (loader == nullptr) return;
    // A missing child gives an empty reference, and the tests below then skip just that icon.
    auto image = [this](const char* path) {
        engine::Ref<engine::SceneObject> node = gameObject()->FindChild(path);
        return node ? node->GetComponent<engine::Image>() : engine::Ref<engine::Image>();
    };
    if (engine::Ref<engine::Image> i = image("avatar")) loader->RequestIcon(HeroIconName, i);
    if (engine::Ref<engine::Image> i = image("frame")) loader->RequestIcon(ClassFrameName, i);
    if (engine::Ref<engine::Image> i = image("edge")) loader->RequestIcon(ClassIconName, i);
}

void ElementDragSlotHero::MoveTo(const engine::Vector2& screenPosition) {
    transform()->SetPosition({screenPosition.x, screenPosition.y, 0.0f});
}

void ElementDragSlotHero::OnApplicationFocus(bool focused) {
    // Losing focus destroys the whole scene object, so a holder of this element must expect it to
    // vanish.
    if (!focused) engine::Object::Destroy(gameObject());
}

}  // namespace TzUI
