/*
 * Works out a UI node's rectangle from its parent's and converts between anchored and local
 * positions. A rectangle depends on the whole chain of rectangle parents above it, so rect()
 * climbs through ParentRect and keeps its result under a global change stamp. The setters for
 * anchors, pivot and size share one order: note the anchored positions, write the field, report
 * the change, then place the nodes again. The offset and size helpers go through SetSizeDelta and
 * so follow the same order.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"

namespace engine {

// The flag set by RectTransform's constructor stands in for a dynamic_cast, so layoutNode() may be
// true only for a RectTransform.
Rect RectTransform::ParentRect(const Transform& t) {
    Ref<Transform> parent = t.parent();
    if (parent && parent->layoutNode()) return static_cast<const RectTransform*>(parent.get())->rect();
    return {};
}

// The point, in the parent's local space, that anchored positions count from. With a parent
// rectangle from x -100 to 100, anchors 0 and 0.5 and pivot 0.5, the fraction is 0.25 and the
// point lies at x -50.
Vector2 RectTransform::AnchorReference() const {
    const Rect pr = ParentRect(*this);
    const Vector2 a{m_AnchorMin.x + (m_AnchorMax.x - m_AnchorMin.x) * m_Pivot.x,
                    m_AnchorMin.y + (m_AnchorMax.y - m_AnchorMin.y) * m_Pivot.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

// With a parent 200 wide, anchors 0 and 1, a size delta of -20 and pivot 0.5, the width is 180 and
// x is -90.
Rect RectTransform::rect() const {
    if (m_RectAt == detail::g_rectShapes) return m_Rect;
    const Rect pr = ParentRect(*this);
    const Vector2 size{pr.width * (m_AnchorMax.x - m_AnchorMin.x) + m_SizeDelta.x,
                       pr.height * (m_AnchorMax.y - m_AnchorMin.y) + m_SizeDelta.y};
    m_Rect = {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
    m_RectAt = detail::g_rectShapes;
    return m_Rect;
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3& p = localPosition();
    return Vector2{p.x, p.y} - AnchorReference();
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

// Only x and y are replaced; the local z stays.
void RectTransform::SetAnchoredPosition(const Vector2& v) {
    const Vector2 ref = AnchorReference();
    SetLocalPosition({ref.x + v.x, ref.y + v.y, localPosition().z});
}

// An anchored position is the local position minus a point that depends on the parent's rectangle,
// so the positions below must be read before `change` runs. The walk covers the whole subtree,
// through plain transforms too, because nested stretched rectangles change along with this one.
// `change` must not call a setter that comes back here: both lists are static and would be
// overwritten.
void RectTransform::ChangeKeepingChildren(const std::function<void()>& change) {
    // Reused between calls: placing the kept nodes again changes no rectangle,
    // so no call runs inside another.
    static std::vector<std::pair<RectTransform*, Vector2>> kept;
    static std::vector<Transform*> stack;
    kept.clear();
    stack.clear();
    auto pushChildren = [](const Transform& t) {
        for (int i = 0, n = t.childCount(); i < n; ++i) stack.push_back(t.GetChild(i).get());
    };
    pushChildren(*this);
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t == nullptr) continue;
        if (t->layoutNode()) {
            auto* rt = static_cast<RectTransform*>(t);
            kept.emplace_back(rt, rt->anchoredPosition());
        }
        pushChildren(*t);
    }
    change();
    // Reported before the loop, since placing a kept node reads its parent's rect(), which has to
    // reflect the new values.
    detail::LayoutChanged();
    for (auto& [rt, pos] : kept) rt->SetAnchoredPosition(pos);
}

// The node's own anchored position is kept as well, so its local position may move. Under a parent
// spanning x -100 to 100, with pivot 0.5, both anchors at 0.5 and anchored x 10, an anchor minimum
// of 0 shifts the reference from 0 to -50 and local x from 10 to -40.
void RectTransform::SetAnchorMin(const Vector2& v) {
    if (v == m_AnchorMin) return;
    detail::LayoutChanged();
    const Vector2 pos = anchoredPosition();
    ChangeKeepingChildren([&] { m_AnchorMin = v; });
    SetAnchoredPosition(pos);
}

void RectTransform::SetAnchorMax(const Vector2& v) {
    if (v == m_AnchorMax) return;
    detail::LayoutChanged();
    const Vector2 pos = anchoredPosition();
    ChangeKeepingChildren([&] { m_AnchorMax = v; });
    SetAnchoredPosition(pos);
}

// The pivot stays at the same anchored position, so the rectangle shifts around it: at width 100,
// going from pivot 0.5 to 0 turns the local span -50 to 50 into 0 to 100.
void RectTransform::SetPivot(const Vector2& v) {
    if (v == m_Pivot) return;
    detail::LayoutChanged();
    const Vector2 pos = anchoredPosition();
    ChangeKeepingChildren([&] { m_Pivot = v; });
    SetAnchoredPosition(pos);
}

void RectTransform::SetSizeDelta(const Vector2& v) {
    if (v == m_SizeDelta) return;
    detail::LayoutChanged();
    const Vector2 pos = anchoredPosition();
    ChangeKeepingChildren([&] { m_SizeDelta = v; });
    SetAnchoredPosition(pos);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(m_SizeDelta, m_Pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(m_SizeDelta, Vector2::one() - m_Pivot);
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    const Vector2 offset = v - offsetMin();
    SetSizeDelta(m_SizeDelta - offset);
    SetAnchoredPosition(anchoredPosition() + Vector2::Scale(offset, Vector2::one() - m_Pivot));
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    const Vector2 offset = v - offsetMax();
    SetSizeDelta(m_SizeDelta + offset);
    SetAnchoredPosition(anchoredPosition() + Vector2::Scale(offset, m_Pivot));
}

// Solves the size formula of rect() for the size delta: 150 wide under a parent 200 wide with
// anchors 0 and 1 needs -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect pr = ParentRect(*this);
    Vector2 d = m_SizeDelta;
    if (axis == Axis::Horizontal) d.x = size - pr.width * (m_AnchorMax.x - m_AnchorMin.x);
    else d.y = size - pr.height * (m_AnchorMax.y - m_AnchorMin.y);
    SetSizeDelta(d);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin(), 0.0f}), TransformPoint({r.xMin(), r.yMax(), 0.0f}),
            TransformPoint({r.xMax(), r.yMax(), 0.0f}), TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

// For a rotated node this box is larger than the rectangle itself, and Contains tests against the
// box.
Rect RectTransform::worldRect() const {
    const auto c = GetWorldCorners();
    Vector2 mn{c[0].x, c[0].y};
    Vector2 mx = mn;
    for (const Vector3& p : c) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::MinMax(mn, mx);
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screen, Vector2& local) const {
    const Vector3 p = InverseTransformPoint({screen.x, screen.y, position().z});
    local = {p.x, p.y};
    return true;
}

Rect RectTransform::RectIn(const Transform& space) const {
    const auto c = GetWorldCorners();
    Vector3 first = space.InverseTransformPoint(c[0]);
    Vector2 mn{first.x, first.y};
    Vector2 mx = mn;
    for (const Vector3& w : c) {
        const Vector3 p = space.InverseTransformPoint(w);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::MinMax(mn, mx);
}

bool RectTransform::Contains(const Vector2& worldPoint) const { return worldRect().Contains(worldPoint); }

// Writes the fields directly, without the setters' keeping of the positions below.
void RectTransform::Deserialize(const nlohmann::json& fields) {
    detail::LayoutChanged();
    m_AnchorMin = ObjectTemplate::ReadVector2(fields, "anchorMin", m_AnchorMin);
    m_AnchorMax = ObjectTemplate::ReadVector2(fields, "anchorMax", m_AnchorMax);
    m_Pivot = ObjectTemplate::ReadVector2(fields, "pivot", m_Pivot);
    m_SizeDelta = ObjectTemplate::ReadVector2(fields, "sizeDelta", m_SizeDelta);
    detail::LayoutChanged();
    // The parent's fields were read before this node's (templates are read
    // from the root down), so the anchor reference is final here. Without an
    // anchored position the node sits at its anchor reference, unless the
    // template placed it with a "position" of its own.
    if (fields.contains("anchoredPosition")) SetAnchoredPosition(ObjectTemplate::ReadVector2(fields, "anchoredPosition"));
    else if (localPosition() == Vector3::zero()) SetAnchoredPosition(Vector2::zero());
}

}  // namespace engine
