/*
 * Keeps the current record index, the pages' offset from the middle and the contents of the cells
 * in step. A turn changes index and offset together, so the picture does not jump, and the offset
 * is then brought back to 0. While a drag runs, the offset follows the pointer and snapping is
 * off; after a release or a button click, m_Lerp hands it to the frame update. Call UpdateContents
 * after the records change, since the cells are made there.
 */
#include "ui/lists/ScrollRectLoopBase.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "ui/framework/MainUI.h"

namespace TzUI {

void ScrollRectLoopBase::Awake() {
    const int h = engine::Screen::height();
    m_AspectRatio = h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 0.0f;
}

void ScrollRectLoopBase::Start() { StartOnce(); }

// Both Start and UpdateContents call this, so m_Started guards it: a second run would add the
// button listeners again and one click would turn two pages.
void ScrollRectLoopBase::StartOnce() {
    if (m_Started) return;
    m_Started = true;
    if (engine::SceneObject* cb = m_CellBase.get()) {
        if (auto* rt = dynamic_cast<engine::RectTransform*>(cb->transform())) {
            m_PageWidth = rt->rect().width;
            m_BasePosition = rt->anchoredPosition();
        }
        cb->SetActive(false);
    }
    BindSiblings();
    isChange = true;
}

void ScrollRectLoopBase::BindSiblings() {
    engine::Ref<engine::Transform> parent = transform()->parent();
    if (!parent) return;
    if (engine::Ref<engine::Transform> prev = parent->Find("btn_prev"))
        if (auto b = prev->gameObject()->GetComponent<engine::Button>())
            b->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ScrollRectLoopBase::OnClickPrev));
    if (engine::Ref<engine::Transform> next = parent->Find("btn_next"))
        if (auto b = next->gameObject()->GetComponent<engine::Button>())
            b->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ScrollRectLoopBase::OnClickNext));
    if (engine::Ref<engine::Transform> points = parent->Find("page_point")) {
        m_PointRoot = engine::Ref<engine::SceneObject>(points->gameObject());
        if (points->childCount() > 0) {
            m_PointTemplate = engine::Ref<engine::SceneObject>(points->GetChild(0)->gameObject());
            m_PointTemplate->SetActive(false);
        }
    }
}

engine::Transform* ScrollRectLoopBase::PageParent() const {
    engine::SceneObject* cb = m_CellBase.get();
    return cb ? cb->transform()->parent().get() : nullptr;
}

// The remainder takes the sign of the index, so with 5 records -1 stays -1 and is raised to 4,
// while 7 gives 2. Without records the result is 0.
int ScrollRectLoopBase::Wrap(int index) const {
    const int n = DataCount();
    if (n <= 0) return 0;
    const int r = index % n;
    return r < 0 ? r + n : r;
}

// The start-up must come first, because the cell count and places depend on the template's
// measurements. The current index is kept, wrapped into the new record count.
void ScrollRectLoopBase::UpdateContents() {
    StartOnce();
    for (const engine::Ref<engine::SceneObject>& c : m_Pages)
        if (c) engine::Object::Destroy(c.get());
    m_Pages.clear();
    m_Offset = 0.0f;
    m_Lerp = false;
    const int n = DataCount();
    m_NowIndex = Wrap(m_NowIndex);
    engine::SceneObject* cb = m_CellBase.get();
    engine::Ref<engine::Transform> parent = cb ? cb->transform()->parent() : engine::Ref<engine::Transform>();
    if (n > 0 && cb != nullptr && parent) {
        // Enough cells to cover the view with one more on each side, an odd
        // number so that one stands in the middle; one alone for one record.
        int count = 1;
        if (n > 1) {
            const auto* own = dynamic_cast<engine::RectTransform*>(transform());
            const float view = own ? own->rect().width : m_PageWidth;
            // A view of 800 over pages of 400 gives 2, raised to 3, so 5 cells are made; a view of
            // 1000 gives 3 and also 5 cells.
            int across = m_PageWidth > 0.0f ? static_cast<int>(std::ceil(view / m_PageWidth)) : 1;
            if (across < 1) across = 1;
            if (across % 2 == 0) ++across;
            count = across + 2;
        }
        for (int k = 0; k < count; ++k) {
            engine::Ref<engine::SceneObject> o = engine::Object::Instantiate(cb, parent.get());
            if (!o) break;
            o->SetActive(true);
            if (CellOf(*o) != nullptr) m_Pages.push_back(o);
        }
    }
    PlaceCells();
    FillCells();
    UpdatePoints();
}

// A short ring repeats its records rather than leaving gaps: with 2 records, 5 cells and current
// index 0, the cells show 0, 1, 0, 1, 0.
void ScrollRectLoopBase::FillCells() {
    const int mid = (static_cast<int>(m_Pages.size()) - 1) / 2;
    for (size_t k = 0; k < m_Pages.size(); ++k) {
        TableViewCellBase* c = m_Pages[k] ? CellOf(*m_Pages[k]) : nullptr;
        if (c == nullptr) continue;
        const int index = Wrap(m_NowIndex + static_cast<int>(k) - mid);
        c->dataIndex = index;
        UpdateCellContent(*c, index);
    }
}

void ScrollRectLoopBase::PlaceCells() {
    const int mid = (static_cast<int>(m_Pages.size()) - 1) / 2;
    for (size_t k = 0; k < m_Pages.size(); ++k) {
        engine::SceneObject* o = m_Pages[k].get();
        if (o == nullptr) continue;
        if (auto* rt = dynamic_cast<engine::RectTransform*>(o->transform()))
            rt->SetAnchoredPosition(
                {m_BasePosition.x + static_cast<float>(static_cast<int>(k) - mid) * m_PageWidth + m_Offset,
                 m_BasePosition.y});
    }
}

void ScrollRectLoopBase::UpdatePoints() {
    engine::SceneObject* root = m_PointRoot.get();
    engine::SceneObject* tpl = m_PointTemplate.get();
    if (root == nullptr || tpl == nullptr) return;
    const int n = DataCount();
    // Points are remade only when the record count has changed; a turn just moves the mark.
    if (static_cast<int>(m_Points.size()) != n) {
        for (const engine::Ref<engine::SceneObject>& p : m_Points)
            if (p) engine::Object::Destroy(p.get());
        m_Points.clear();
        for (int i = 0; i < n; ++i) {
            engine::Ref<engine::SceneObject> p = engine::Object::Instantiate(tpl, root->transform());
            if (!p) break;
            p->SetActive(true);
            m_Points.push_back(p);
        }
    }
    SetPageSelection(m_NowIndex);
}

void ScrollRectLoopBase::SetPageSelection(int j) {
    for (size_t i = 0; i < m_Points.size(); ++i) {
        engine::SceneObject* p = m_Points[i].get();
        if (p == nullptr) continue;
        const bool on = static_cast<int>(i) == j;
        if (engine::Ref<engine::SceneObject> sel = p->FindChild("select")) sel->SetActive(on);
        const std::shared_ptr<engine::Sprite>& picture = on ? m_PointSelected : m_PointUnselected;
        if (picture)
            if (engine::Ref<engine::Image> image = p->GetComponent<engine::Image>()) image->SetSprite(picture);
    }
}

// Leaves the offset for the caller to settle. From rest with a width of 400, a step of +1 makes it
// 400: the new current page still stands one width to the right, and a snap then slides it in.
void ScrollRectLoopBase::Turn(int step) {
    if (DataCount() <= 0 || step == 0) return;
    m_NowIndex = Wrap(m_NowIndex + step);
    // The page coming into the middle keeps its place on screen.
    m_Offset += static_cast<float>(step) * m_PageWidth;
    OnTurned(step);
    PlaceCells();
    UpdatePoints();
}

TableViewCellBase* ScrollRectLoopBase::GetNowCell() const {
    // This check must come first, as size() - 1 is unsigned and would wrap round on an empty list.
    if (m_Pages.empty()) return nullptr;
    engine::SceneObject* o = m_Pages[(m_Pages.size() - 1) / 2].get();
    return o ? CellOf(*o) : nullptr;
}

int ScrollRectLoopBase::GetNowIndex() const { return m_Pages.empty() ? 0 : m_NowIndex; }

void ScrollRectLoopBase::MoveToIndex(int toIndex) {
    if (toIndex < 0 || toIndex >= DataCount()) return;
    const int n = DataCount();
    // The shorter way round, so a ring of fixed pages turns as few as it can.
    int step = Wrap(toIndex - m_NowIndex);
    // With 6 records, going from 0 to 5 gives 5, which is over 3 and becomes -1; going from 0 to 3
    // stays 3 steps forward.
    if (step > n / 2) step -= n;
    m_Lerp = false;
    if (step != 0) Turn(step);
    // Cancels the shift Turn added, so the page appears at once without a snap. The refill also
    // serves a step of 0, when Turn was not called.
    m_Offset = 0.0f;
    FillCells();
    PlaceCells();
    UpdatePoints();
}

std::vector<TableViewCellBase*> ScrollRectLoopBase::Cells() const {
    std::vector<TableViewCellBase*> out;
    for (const engine::Ref<engine::SceneObject>& o : m_Pages)
        if (o)
            if (TableViewCellBase* c = CellOf(*o)) out.push_back(c);
    return out;
}

// Refused during a drag, whose next move would overwrite the offset. A click during a snap is
// accepted, and the remaining offset adds to the new shift, so the motion goes on from where the
// pages stand.
void ScrollRectLoopBase::OnClickPrev() {
    if (!isChange || DataCount() <= 1 || m_Dragging) return;
    MainUI::OnRefresh(ERefresh::eER_LoopBegin);
    Turn(-1);
    m_Lerp = true;
}

void ScrollRectLoopBase::OnClickNext() {
    if (!isChange || DataCount() <= 1 || m_Dragging) return;
    MainUI::OnRefresh(ERefresh::eER_LoopBegin);
    Turn(+1);
    m_Lerp = true;
}

// Measured in the space the pages are placed in, so that they keep up with the finger when the
// canvas is scaled.
float ScrollRectLoopBase::PointerX(const engine::PointerEventData& eventData) const {
    engine::Transform* parent = PageParent();
    if (parent == nullptr) return eventData.position.x;
    return parent->InverseTransformPoint({eventData.position.x, eventData.position.y, 0.0f}).x;
}

// Catching the pages during a snap starts from their present offset, so they do not jump. A page
// width of 0 is refused because the loops in OnDrag would not end.
void ScrollRectLoopBase::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!isChange || DataCount() <= 1 || m_PageWidth <= 0.0f) return;
    m_Dragging = true;
    m_Lerp = false;
    m_DragStartPointer = PointerX(eventData);
    m_DragStartOffset = m_Offset;
    MainUI::OnRefresh(ERefresh::eER_LoopBegin);
}

void ScrollRectLoopBase::OnDrag(engine::PointerEventData& eventData) {
    if (!m_Dragging) return;
    m_Offset = m_DragStartOffset + (PointerX(eventData) - m_DragStartPointer);
    // Every whole page passed brings the next (leftwards) or previous page in.
    while (m_Offset <= -m_PageWidth) {
        // The start offset moves along with the turn, or the next drag event would compute the old
        // offset and turn again. With width 400 and a pull of -450, the start becomes 400 and the
        // offset -50; a pull of -460 then gives -60.
        m_DragStartOffset += m_PageWidth;
        Turn(+1);
    }
    while (m_Offset >= m_PageWidth) {
        m_DragStartOffset -= m_PageWidth;
        Turn(-1);
    }
    PlaceCells();
}

void ScrollRectLoopBase::OnEndDrag(engine::PointerEventData& eventData) {
    if (!m_Dragging) return;
    // Takes in the last pointer position, so that less than a whole page is left to judge.
    OnDrag(eventData);
    m_Dragging = false;
    // With m_WidthParcent 0.3 and width 400 the limit is 120: a release at -150 turns to the next
    // page and snaps from 250 to 0, while one at -100 slides the current page back.
    const float share = m_WidthParcent * m_PageWidth;
    if (m_Offset <= -share) Turn(+1);
    else if (m_Offset >= share) Turn(-1);
    m_Lerp = true;
}

void ScrollRectLoopBase::Update() {
    if (!m_Lerp) return;
    // Capped at 1 so that a long frame lands on the middle instead of overshooting. At rate 10 and
    // a frame of 0.02 seconds t is 0.2, taking 400 to 320 and then 256.
    const float t = std::fmin(m_DecelerationRate * engine::Time::deltaTime(), 1.0f);
    m_Offset += (0.0f - m_Offset) * t;
    // Each step covers only a share of the rest, so anything under half a unit counts as arrived.
    if (std::fabs(m_Offset) < 0.5f) {
        m_Offset = 0.0f;
        m_Lerp = false;
        PlaceCells();
        MainUI::OnRefresh(ERefresh::eER_LoopEnd);
        return;
    }
    PlaceCells();
}

// A field that is missing or of the wrong type leaves its member unchanged.
void ScrollRectLoopBase::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("cellBase"); it != fields.end() && it->is_string()) {
        // The path is tried from this node first, then from its parent, since the template may
        // stand beside the carousel.
        engine::Ref<engine::Transform> t = transform()->Find(it->get<std::string>());
        if (!t && transform()->parent()) t = transform()->parent()->Find(it->get<std::string>());
        if (t) m_CellBase = engine::Ref<engine::SceneObject>(t->gameObject());
    }
    if (auto it = fields.find("widthParcent"); it != fields.end() && it->is_number())
        m_WidthParcent = it->get<float>();
    if (auto it = fields.find("pointSelected"); it != fields.end() && it->is_string())
        m_PointSelected = engine::Sprite::Create(it->get<std::string>());
    if (auto it = fields.find("pointUnselected"); it != fields.end() && it->is_string())
        m_PointUnselected = engine::Sprite::Create(it->get<std::string>());
}

}  // namespace TzUI
