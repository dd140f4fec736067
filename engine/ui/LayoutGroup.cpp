/*
 * Arranges the active children of a UI node in a row or column and works out the size such a group
 * would like to have. RebuildIfChanged compares a global change count with the one the last layout
 * began from and, when they differ, has RebuildAll run SetLayout on the active size fitters and
 * groups, deepest first. SetLayout measures the children with ChildSize and PreferredSize, then
 * writes their rectangles through PlaceChild. Measuring recurses into nested groups through
 * PreferredSizeOf.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Counts the ancestors: 0 for a root, 1 for its child.
int Depth(const Component& c) {
    int d = 0;
    for (Ref<Transform> p = c.transform()->parent(); p; p = p->parent()) ++d;
    return d;
}
}  // namespace

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (const Ref<Transform>& c : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(c.get());
        // Inactive children are left out here, so they take up neither room nor spacing in
        // measuring or placing.
        if (rt != nullptr && rt->gameObject()->activeInHierarchy()) out.push_back(rt);
    }
    return out;
}

Vector2 LayoutGroup::PreferredSizeOf(const RectTransform& node) {
    SceneObject* o = node.gameObject();
    // An enabled group decides before an enabled text on the same node; with neither, the node's
    // present size stands as its preferred one.
    if (Ref<LayoutGroup> g = o->GetComponent<LayoutGroup>(); g && g->enabled()) return g->PreferredSize();
    const Rect r = node.rect();
    if (Ref<Text> t = o->GetComponent<Text>(); t && t->enabled()) return {t->preferredWidth(), t->preferredHeight()};
    return r.size();
}

// Here x and y run right and down from the parent's top-left corner. With both anchors on that
// corner, the size delta is the size itself and the anchored position is that of the pivot, with y
// pointing up. A 100 by 40 child with pivot (0.5, 0.5) at x 10, y 20 gets the anchored position
// (60, -40).
void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, float width, float height) const {
    if (child.anchorMin() != Vector2{0.0f, 1.0f}) child.SetAnchorMin({0.0f, 1.0f});
    if (child.anchorMax() != Vector2{0.0f, 1.0f}) child.SetAnchorMax({0.0f, 1.0f});
    child.SetSizeDelta({width, height});
    const Vector2 pivot = child.pivot();
    child.SetAnchoredPosition({x + pivot.x * width, -(y + (1.0f - pivot.y) * height)});
}

// Takes the size of the content without padding. With width 200, horizontal padding 20 and content
// 80 wide, 100 is free, and an anchor factor of 0.5 shifts the content by 50. Content larger than
// the padded area gets no shift, so it runs over at the right or bottom only.
Vector2 LayoutGroup::AlignmentOffset(const Vector2& size) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return {};
    const Rect r = rt->rect();
    const float freeX = r.width - static_cast<float>(padding.horizontal()) - size.x;
    const float freeY = r.height - static_cast<float>(padding.vertical()) - size.y;
    return {freeX > 0.0f ? freeX * AnchorHorizontal(childAlignment) : 0.0f,
            freeY > 0.0f ? freeY * AnchorVertical(childAlignment) : 0.0f};
}

void LayoutGroup::RebuildAll() {
    // Deepest nodes first, so a group sees the final size of the groups inside
    // it; a fitter before the group on the same node. Twice, so that sizes a
    // group gives its children reach the groups inside them.
    for (int pass = 0; pass < 2; ++pass) {
        struct Work {
            int depth;
            int kind;  // 0 fitter, 1 group
            Component* component;
        };
        // Gathered anew in each pass, so the second one goes by what is active after the first.
        std::vector<Work> work;
        const detail::World& world = detail::World::Get();
        for (Component* f : world.Loaded(FrameList::SizeFitters))
            if (f->isActiveAndEnabled()) work.push_back({Depth(*f), 0, f});
        for (Component* g : world.Loaded(FrameList::LayoutGroups))
            if (g->isActiveAndEnabled()) work.push_back({Depth(*g), 1, g});
        if (work.empty()) return;
        // The sort is stable: entries of equal depth and kind keep the order in which the world
        // lists them.
        std::stable_sort(work.begin(), work.end(), [](const Work& a, const Work& b) {
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.kind < b.kind;
        });
        for (const Work& w : work) {
            const Ref<Component> c(w.component);
            if (!c) continue;
            // The kind also says which class the pointer has, so it must match the list the
            // component was taken from for these casts to be valid.
            if (w.kind == 1) static_cast<LayoutGroup*>(c.get())->SetLayout();
            else static_cast<ContentSizeFitter*>(c.get())->SetLayout();
        }
    }
}

namespace {
// The change count the last layout started from; ~0 before any.
uint64_t& LaidOutAt() {
    static uint64_t at = [] {
        // Back at ~0 after a reset, the stored count differs from a change count starting low, so
        // the next check lays out again.
        App::RegisterReset([] { LaidOutAt() = ~uint64_t{0}; });
        return ~uint64_t{0};
    }();
    return at;
}
}  // namespace

void LayoutGroup::RebuildIfChanged() {
    uint64_t& at = LaidOutAt();
    if (at == detail::g_layoutChanges) return;
    // Stored before the rebuild: a change counted while the layout runs leaves the two counts
    // different, and the next call lays out once more.
    at = detail::g_layoutChanges;
    RebuildAll();
}

void LayoutGroup::Deserialize(const nlohmann::json& fields) {
    detail::LayoutChanged();
    if (auto it = fields.find("padding"); it != fields.end() && it->is_array() && it->size() == 4) {
        // Padding is replaced only as a whole: one entry that is not an integer, such as 4.5,
        // leaves the old padding in place.
        bool ints = true;
        for (const auto& v : *it) ints = ints && v.is_number_integer();
        if (ints) padding = {(*it)[0].get<int>(), (*it)[1].get<int>(), (*it)[2].get<int>(), (*it)[3].get<int>()};
    }
    if (auto it = fields.find("childAlignment"); it != fields.end() && it->is_string())
        childAlignment = TextAnchorFromName(it->get<std::string>(), childAlignment);
}

// ---- horizontal / vertical ----

Vector2 HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, const Vector2& area) const {
    // Starts from the child's present size and replaces only the axes the group controls.
    // Force-expand works only on a controlled axis, and only across the main one.
    Vector2 size = child.rect().size();
    if (childControlWidth || childControlHeight) {
        const Vector2 preferred = PreferredSizeOf(child);
        if (childControlWidth) size.x = preferred.x;
        if (childControlHeight) size.y = preferred.y;
    }
    // Force-expand fills the padded area across the main axis.
    if (m_Vertical && childControlWidth && childForceExpandWidth) size.x = area.x;
    if (!m_Vertical && childControlHeight && childForceExpandHeight) size.y = area.y;
    return size;
}

// Sums the children along the main axis and takes the largest across it. A column of heights 30,
// 40 and 50 with spacing 5 and vertical padding 20 wants 120 + 10 + 20 = 150. A force-expanded
// child measures as wide (in a row, as high) as the padded area, so the result then depends on the
// group's present rectangle.
Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    const Vector2 area{r.width - static_cast<float>(padding.horizontal()), r.height - static_cast<float>(padding.vertical())};
    float along = 0.0f, across = 0.0f;
    const std::vector<RectTransform*> kids = rectChildren();
    for (const RectTransform* c : kids) {
        const Vector2 s = ChildSize(*c, area);
        along += m_Vertical ? s.y : s.x;
        across = std::max(across, m_Vertical ? s.x : s.y);
    }
    // The check also keeps the unsigned size() - 1 from wrapping round when there are no children.
    if (kids.size() > 1) along += spacing * static_cast<float>(kids.size() - 1);
    return m_Vertical ? Vector2{across + padding.horizontal(), along + padding.vertical()}
                      : Vector2{along + padding.horizontal(), across + padding.vertical()};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const Rect r = rt->rect();
    const Vector2 area{r.width - static_cast<float>(padding.horizontal()), r.height - static_cast<float>(padding.vertical())};
    const Vector2 pref = PreferredSize();
    // The padding comes off again because AlignmentOffset subtracts it from the group's size
    // itself.
    const Vector2 block{pref.x - padding.horizontal(), pref.y - padding.vertical()};
    const Vector2 offset = AlignmentOffset(block);
    float cursor = 0.0f;
    for (RectTransform* c : rectChildren()) {
        const Vector2 s = ChildSize(*c, area);
        if (m_Vertical) {
            // Alignment applies twice: the offset places the whole block in the group, and this
            // places a narrower child within the block. A child 60 wide in a block of 100 moves by
            // 20 at a factor of 0.5.
            const float freeX = block.x - s.x;
            const float x = padding.left + offset.x + (freeX > 0.0f ? freeX * AnchorHorizontal(childAlignment) : 0.0f);
            PlaceChild(*c, x, padding.top + offset.y + cursor, s.x, s.y);
            cursor += s.y + spacing;
        } else {
            const float freeY = block.y - s.y;
            const float y = padding.top + offset.y + (freeY > 0.0f ? freeY * AnchorVertical(childAlignment) : 0.0f);
            PlaceChild(*c, padding.left + offset.x + cursor, y, s.x, s.y);
            // With left padding 10, no offset, spacing 5 and a first child 50 wide, the second
            // child starts at 10 + 55 = 65.
            cursor += s.x + spacing;
        }
    }
}

void HorizontalOrVerticalLayoutGroup::Deserialize(const nlohmann::json& fields) {
    LayoutGroup::Deserialize(fields);
    auto flag = [&](const char* key, bool& out) {
        // A key that is missing or not a boolean leaves the flag as it was.
        if (auto it = fields.find(key); it != fields.end() && it->is_boolean()) out = it->get<bool>();
    };
    if (auto it = fields.find("spacing"); it != fields.end() && it->is_number()) spacing = it->get<float>();
    flag("childControlWidth", childControlWidth);
    flag("childControlHeight", childControlHeight);
    flag("childForceExpandWidth", childForceExpandWidth);
    flag("childForceExpandHeight", childForceExpandHeight);
}

}  // namespace engine
