/*
 * Finds a canvas's place among nested canvases by walking up the parents, and fits root canvases
 * to the screen. The root test and the sorting order are worked out afresh on each call, so moving
 * a canvas in the tree needs no bookkeeping. The scale factor is stored first and takes effect
 * when the root rectangle is next updated; the full update does this for the loaded canvases, then
 * rebuilds layout.
 */
#include "engine/ui/Canvas.h"

#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
// Starts at the parent transform, so a canvas is not found as its own parent.
Canvas* ParentCanvas(const Component& c) {
    Ref<Transform> parent = c.transform()->parent();
    if (!parent) return nullptr;
    return parent->gameObject()->GetComponentInParent<Canvas>(true).get();
}
}  // namespace

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* up = ParentCanvas(*c)) c = up;
    return const_cast<Canvas*>(c);
}

// The walk ends at the first canvas that overrides, or at the root. A canvas of order 5 inside a
// root of order 2 gives 2, or 5 once it overrides.
int Canvas::effectiveSortingOrder() const {
    const Canvas* c = this;
    while (!c->m_OverrideSorting) {
        Canvas* up = ParentCanvas(*c);
        if (up == nullptr) break;
        c = up;
    }
    return c->m_SortingOrder;
}

void Canvas::SetScaleFactor(float factor) {
    // UpdateRootRect divides by the factor, so zero and negative values are ignored and the old
    // factor stays.
    if (factor <= 0.0f) return;
    m_ScaleFactor = factor;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::UpdateRootRect() {
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float s = m_ScaleFactor;
    Vector3 parentScale = Vector3::one();
    if (Ref<Transform> p = rt->parent()) parentScale = p->lossyScale();
    // Dividing by the parent's world scale cancels it, leaving a world scale of s; an axis where
    // the parent's scale is zero uses s as it is.
    rt->SetLocalScale({parentScale.x != 0.0f ? s / parentScale.x : s, parentScale.y != 0.0f ? s / parentScale.y : s,
                       parentScale.z != 0.0f ? s / parentScale.z : s});
    // On a 1920 x 1080 screen with factor 2 the size is 960 x 540 units. A centred pivot then goes
    // to pixel (960, 540), which puts the bottom-left corner at (0, 0); z is kept.
    rt->SetSizeDelta({w / s, h / s});
    const Vector2 pivot = rt->pivot();
    const Vector3 world = rt->position();
    rt->SetPosition({pivot.x * w, pivot.y * h, world.z});
}

void Canvas::Awake() {
    if (dynamic_cast<RectTransform*>(transform()) == nullptr) gameObject()->AddComponent<RectTransform>();
    UpdateRootRect();
}

void Canvas::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("sortingOrder"); it != fields.end() && it->is_number_integer())
        m_SortingOrder = it->get<int>();
    if (auto it = fields.find("overrideSorting"); it != fields.end() && it->is_boolean())
        m_OverrideSorting = it->get<bool>();
}

void Canvas::ForceUpdateCanvases() {
    for (Component* found : detail::World::Get().Loaded(FrameList::Canvases)) {
        const Ref<Canvas> c(static_cast<Canvas*>(found));
        if (!c || !c->isRootCanvas()) continue;
        // The scaler goes first because the rectangle depends on its factor. The call after it
        // also covers canvases without an enabled scaler.
        if (Ref<CanvasScaler> scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Apply();
        c->UpdateRootRect();
    }
    // Layout comes last, so that it works from the root sizes just set.
    LayoutGroup::RebuildIfChanged();
}

}  // namespace engine
