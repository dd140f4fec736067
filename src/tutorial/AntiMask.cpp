/*
 * Decides which presses the tutorial layer swallows and feeds the same two holes to its material.
 * The setters only store a hole; RenderAntiMask pushes both to the material and caches the
 * parent's size, which the hit test needs to turn screen points into local ones.
 */
#include "tutorial/AntiMask.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/NoviceTeaching.h"

namespace {
// Gives a default vector when there is no parent or it is not a RectTransform.
engine::Vector2 ParentSize(const engine::Component& c) {
    engine::Transform* parent = c.transform()->parent().get();
    auto* rect = dynamic_cast<engine::RectTransform*>(parent);
    if (rect == nullptr) return {};
    const engine::Rect r = rect->rect();
    return {r.width, r.height};
}

// A hole at (100, 50) sized 40 by 20 covers x from 80 up to but not including 120, and y from 40
// to 60 likewise. A zero size contains no point.
bool Inside(const engine::Vector4& hole, const engine::Vector2& p) {
    const float left = hole.x - hole.z / 2.0f;
    const float bottom = hole.y - hole.w / 2.0f;
    return p.x >= left && p.x < left + hole.z && p.y >= bottom && p.y < bottom + hole.w;
}

bool Open(const engine::Vector4& hole) { return hole.z > 0.0f && hole.w > 0.0f; }
}  // namespace

void AntiMask::Awake() {
    if (GetComponent<engine::Image>()) m_Material = std::make_shared<engine::Material>("AntiMask");
    else engine::Log::Error("AntiMask Material is null.");
}

void AntiMask::SetAniMask1(float x, float y, float width, float height, float ratio) {
    (void)ratio;
    // InHole sees the new hole at once, the material only after the next RenderAntiMask.
    m_AniMask1 = engine::Vector4(x, y, width, height);
}

void AntiMask::SetAniMask2(float x, float y, float width, float height, float ratio) {
    (void)ratio;
    m_AniMask2 = engine::Vector4(x, y, width, height);
}

void AntiMask::SetColor(const engine::Color& colour) {
    if (m_Material) m_Material->SetColor("_Color1", colour);
}

void AntiMask::RenderAntiMask() {
    const float softness = Open(m_AniMask1) || Open(m_AniMask2) ? 50.0f : 0.0f;
    m_Gradient = softness;
    if (m_Material) {
        m_Material->SetVector("_Clip1", m_AniMask1);
        m_Material->SetVector("_Clip2", m_AniMask2);
        m_Material->SetFloat("_Ratio", m_Ratio);
        m_Material->SetFloat("_ColorAlpha", 0.17f);
        m_Material->SetFloat("_Gradient", softness);
    }
    // Call RenderAntiMask again after the parent is resized, or presses are converted with the old
    // size.
    m_ParentSizeData = ParentSize(*this);
}

bool AntiMask::InHole(const engine::Vector2& local) const { return Inside(m_AniMask1, local) || Inside(m_AniMask2, local); }

bool AntiMask::IsRaycastLocationValid(const engine::Vector2& screenPoint, const engine::Camera* eventCamera) const {
    (void)eventCamera;
    // Only a press is taken: hover and drags pass through.
    if (!engine::InputSource::pointerDownThisFrame()) return false;
    return !InHole(NoviceTeaching::ScreenToLocal(screenPoint, m_ParentSizeData));
}
