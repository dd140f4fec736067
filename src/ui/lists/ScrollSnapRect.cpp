/*
 * Lays the children of a scroll view out as equal pages and brings the container to rest on one of
 * them. Update calls GoNowPage once children exist, which fills m_pagePositions with the container
 * position that shows each page; everything later works on that table. Buttons and the end of a
 * drag both go through LerpToPage, which sets the target that Update then approaches frame by
 * frame. m_pageCount and m_pagePositions describe the children as they were at the last GoNowPage,
 * so children added later need another call.
 */
#include "ui/lists/ScrollSnapRect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Service.h"
#include "data/player/DB.h"
#include "data/player/TeamDB.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/lists/ITeamScreen.h"

namespace TzUI {

void ScrollSnapRect::Awake() {
    m_scrollRectComponent = gameObject()->GetComponent<engine::ScrollRect>();
    if (engine::ScrollRect* s = m_scrollRectComponent.get()) {
        m_container = s->content;
        // Exactly one enabled axis decides the direction; both or neither count as horizontal,
        // with a warning.
        if (s->horizontal && !s->vertical) m_horizontal = true;
        else if (!s->horizontal && s->vertical) m_horizontal = false;
        else {
            engine::Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
            m_horizontal = true;
        }
    }
    // Leaves the layout to Update, which runs GoNowPage as soon as the container has a child.
    m_init = false;
    m_lerp = false;
    if (prevButton)
        if (auto b = prevButton->GetComponent<engine::Button>())
            b->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ScrollSnapRect::PreviousScreen));
    if (nextButton)
        if (auto b = nextButton->GetComponent<engine::Button>())
            b->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ScrollSnapRect::NextScreen));
}

engine::Vector2 ScrollSnapRect::ContainerPosition() const {
    return m_container ? m_container->anchoredPosition() : engine::Vector2{};
}

void ScrollSnapRect::SetContainerPosition(const engine::Vector2& p) {
    if (m_container) m_container->SetAnchoredPosition(p);
}

// The order matters: the count feeds the positions, SetPage needs the positions, and
// InitPageSelection decides m_showPageSelection and forgets the last lit icon before
// SetPageSelection lights the first one. m_init is set at the end, so Update does not lay the
// pages out a second time.
void ScrollSnapRect::GoNowPage() {
    engine::RectTransform* c = m_container.get();
    if (c == nullptr) return;
    m_pageCount = c->childCount();
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    if (m_showPageSelection) SetPageSelection(startingPage);
    // SetBtn does nothing for a single page, so the buttons are hidden here.
    if (m_pageCount == 1) {
        if (prevButton) prevButton->SetActive(false);
        if (nextButton) nextButton->SetActive(false);
        if (pageSelectionIcons) pageSelectionIcons->gameObject()->SetActive(false);
    }
    m_init = true;
}

// Centres the row of pages on the container's middle and stores for each page the negated child
// position, which is where the container must stand to show it. With a view 100 wide and 3 pages
// the children go to -100, 0 and 100, and the stored positions are 100, 0 and -100. Without a
// scroll rect, view or container the table stays empty, and SetPage and LerpToPage then return at
// once.
void ScrollSnapRect::SetPagePositions() {
    m_pagePositions.clear();
    engine::RectTransform* c = m_container.get();
    const engine::ScrollRect* s = m_scrollRectComponent.get();
    const engine::RectTransform* view = s ? s->viewRect() : nullptr;
    if (c == nullptr || view == nullptr) return;
    const int n = m_pageCount;
    if (m_horizontal) {
        // The size is cut to whole units, and the halves below are integer divisions too.
        const int w = static_cast<int>(view->rect().width);
        c->SetSizeDelta({static_cast<float>(w * n), 0.0f});
        c->SetAnchoredPosition({static_cast<float>((w * n) / 2), 0.0f});
        for (int i = 0; i < n; ++i) {
            auto* child = dynamic_cast<engine::RectTransform*>(c->GetChild(i).get());
            const engine::Vector2 pos{static_cast<float>(i * w - (w * n) / 2 + w / 2), 0.0f};
            if (child) child->SetAnchoredPosition(pos);
            m_pagePositions.push_back(-pos);
        }
        // One page length is the upper limit for a fast swipe; OnEndDrag sends longer drags to the
        // nearest page.
        m_fastSwipeThresholdMaxLimit = w;
    } else {
        const int h = static_cast<int>(view->rect().height);
        c->SetSizeDelta({0.0f, static_cast<float>(h * n)});
        c->SetAnchoredPosition({0.0f, static_cast<float>((h * n) / 2)});
        for (int i = 0; i < n; ++i) {
            auto* child = dynamic_cast<engine::RectTransform*>(c->GetChild(i).get());
            // Negated against the horizontal case because y points up: with h = 100 and 3 pages
            // the children stand at 100, 0 and -100, so page 0 is on top and the container moves
            // up to reach later pages.
            const engine::Vector2 pos{0.0f, static_cast<float>(-(i * h - (h * n) / 2 + h / 2))};
            if (child) child->SetAnchoredPosition(pos);
            m_pagePositions.push_back(-pos);
        }
        m_fastSwipeThresholdMaxLimit = h;
    }
}

void ScrollSnapRect::ShowPage(int page) {
    if (MainUI::IsExistUI(UIName::EUI::ui_team)) {
        Service<ITeamScreen>::Get().SetTeamIndex(page);
    } else if (!MainUI::IsExistUI(UIName::EUI::ui_gwar_main)) {
        if (DB* db = DB::instance(); db != nullptr && db->TeamDB() != nullptr) db->TeamDB()->SetNowSelectTeam(page);
        if (engine::Text* t = m_TextTeam.get()) t->SetText(std::to_string(page + 1));
    }
}

void ScrollSnapRect::SetPage(int aPageIndex) {
    if (m_pagePositions.empty()) return;
    // A filled position table means m_pageCount is at least 1, so the clamp range is valid here.
    aPageIndex = std::clamp(aPageIndex, 0, m_pageCount - 1);
    SetContainerPosition(m_pagePositions[static_cast<size_t>(aPageIndex)]);
    m_currentPage = aPageIndex;
    SetBtn(aPageIndex);
    ShowPage(aPageIndex);
}

// m_currentPage changes at once, not when the movement ends, so two quick NextScreen calls from
// page 0 aim at page 2. Past either end the clamp keeps the page: ShowPage still runs, but no
// event is sent. A jump from page 2 to page 0 sends -2, and listeners already read the new page
// from CurrentPage.
void ScrollSnapRect::LerpToPage(int aPageIndex) {
    if (m_pagePositions.empty()) return;
    aPageIndex = std::clamp(aPageIndex, 0, m_pageCount - 1);
    m_lerpTo = m_pagePositions[static_cast<size_t>(aPageIndex)];
    m_lerp = true;
    const int previous = m_currentPage;
    m_currentPage = aPageIndex;
    SetBtn(aPageIndex);
    ShowPage(aPageIndex);
    if (previous != aPageIndex) m_EventPageChange(aPageIndex - previous);
}

void ScrollSnapRect::NextScreen() { LerpToPage(m_currentPage + 1); }
void ScrollSnapRect::PreviousScreen() { LerpToPage(m_currentPage - 1); }

void ScrollSnapRect::InitPageSelection() {
    m_pageSelectionImages.clear();
    m_showPageSelection = unselectedPage != nullptr && selectedPage != nullptr && pageSelectionIcons;
    if (!m_showPageSelection) return;
    if (pageSelectionIcons->childCount() != m_pageCount) {
        engine::Log::Warning("Different count of pages and selection icons - will not show page selection");
        m_showPageSelection = false;
        return;
    }
    for (int i = 0; i < m_pageCount; ++i) {
        engine::Ref<engine::Transform> icon = pageSelectionIcons->GetChild(i);
        engine::Ref<engine::Image> image = icon ? icon->gameObject()->GetComponent<engine::Image>() : engine::Ref<engine::Image>();
        if (!image) engine::Log::Error("Page selection icon at position " + std::to_string(i) + " is missing Image component");
        // A missing image is stored as null, so that list indexes keep matching page numbers.
        m_pageSelectionImages.push_back(image);
    }
    m_previousPageSelectionIndex = -1;
}

// Changes only the icon lit before and the new one; the others keep the sprite they have. The
// index -1 means that none was lit yet, and the lookup turns it, any index out of range and a
// missing image into null.
void ScrollSnapRect::SetPageSelection(int aPageIndex) {
    if (aPageIndex == m_previousPageSelectionIndex) return;
    auto at = [&](int i) -> engine::Image* {
        if (i < 0 || i >= static_cast<int>(m_pageSelectionImages.size())) return nullptr;
        return m_pageSelectionImages[static_cast<size_t>(i)].get();
    };
    if (engine::Image* prev = at(m_previousPageSelectionIndex)) {
        prev->SetSprite(unselectedPage);
        prev->SetNativeSize();
    }
    if (engine::Image* now = at(aPageIndex)) {
        now->SetSprite(selectedPage);
        now->SetNativeSize();
    }
    m_previousPageSelectionIndex = aPageIndex;
}

// Compares squared distances, which order the same way as real ones and save the root. On a tie
// the lower page wins, and without positions the current page is returned.
int ScrollSnapRect::GetNearestPage() const {
    if (m_pagePositions.empty()) return m_currentPage;
    const engine::Vector2 now = ContainerPosition();
    int nearest = 0;
    float best = 0.0f;
    for (size_t i = 0; i < m_pagePositions.size(); ++i) {
        const float d = (m_pagePositions[i] - now).SqrMagnitude();
        if (i == 0 || d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void ScrollSnapRect::SetBtn(int index) {
    if (m_pageCount <= 1) return;
    if (prevButton) prevButton->SetActive(index != 0);
    if (nextButton) nextButton->SetActive(index != m_pageCount - 1);
}

void ScrollSnapRect::Update() {
    if (!m_init && m_container && m_container->childCount() > 0) GoNowPage();
    if (!m_lerp) return;
    // The share of the remaining way covered in this frame: a rate of 10 and a frame of 0.02 s
    // give 0.2. The cap at 1 keeps a long frame from carrying the container past the target.
    const float t = std::fmin(decelerationRate * engine::Time::deltaTime(), 1.0f);
    const engine::Vector2 now = ContainerPosition();
    SetContainerPosition(now + (m_lerpTo - now) * t);
    // The remaining way shrinks by a fraction and might never reach zero, so within half a unit
    // (0.25 squared) the container is set on the target and the movement ends.
    if ((ContainerPosition() - m_lerpTo).SqrMagnitude() < 0.25f) {
        SetContainerPosition(m_lerpTo);
        m_lerp = false;
        if (m_scrollRectComponent) m_scrollRectComponent->StopMovement();
    }
    // Follows the container rather than m_currentPage, so the icons in between light up as their
    // pages pass.
    if (m_showPageSelection) SetPageSelection(GetNearestPage());
}

// Stops a running movement so that it does not pull against the drag. The start time and position
// are taken in the first OnDrag after this.
void ScrollSnapRect::OnBeginDrag(engine::PointerEventData&) {
    m_lerp = false;
    m_dragging = false;
}

void ScrollSnapRect::OnDrag(engine::PointerEventData&) {
    if (!m_dragging) {
        m_dragging = true;
        m_timeStamp = engine::Time::unscaledTime();
        m_startPosition = ContainerPosition();
    } else if (m_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::OnEndDrag(engine::PointerEventData&) {
    const engine::Vector2 now = ContainerPosition();
    // Positive means towards the next page on both axes: later pages need a smaller container x
    // but a larger container y.
    const float difference = m_horizontal ? m_startPosition.x - now.x : now.y - m_startPosition.y;
    const float magnitude = std::fabs(difference);
    // A short, quick drag turns one page even if it did not get halfway. With the default
    // thresholds, 150 units in 0.2 s on a page 800 long turn the page; 60 units, or the same 150
    // in 0.5 s, go to the nearest one.
    if (engine::Time::unscaledTime() - m_timeStamp < fastSwipeThresholdTime && magnitude > fastSwipeThresholdDistance &&
        magnitude < static_cast<float>(m_fastSwipeThresholdMaxLimit)) {
        if (difference > 0.0f) NextScreen();
        else PreviousScreen();
    } else {
        LerpToPage(GetNearestPage());
    }
    m_dragging = false;
}

void ScrollSnapRect::Deserialize(const nlohmann::json& fields) {
    auto node = [&](const char* key) -> engine::Ref<engine::Transform> {
        auto it = fields.find(key);
        if (it == fields.end() || !it->is_string()) return {};
        engine::Ref<engine::Transform> t = transform()->Find(it->get<std::string>());
        // Names are looked up below this node first and then below its parent, so buttons and
        // icons may also sit beside the scroll view.
        if (!t && transform()->parent()) t = transform()->parent()->Find(it->get<std::string>());
        return t;
    };
    if (auto t = node("prevButton")) prevButton = engine::Ref<engine::SceneObject>(t->gameObject());
    if (auto t = node("nextButton")) nextButton = engine::Ref<engine::SceneObject>(t->gameObject());
    if (auto t = node("pageSelectionIcons")) pageSelectionIcons = t;
    if (auto t = node("textTeam")) m_TextTeam = t->gameObject()->GetComponent<engine::Text>();
    if (auto it = fields.find("selectedPage"); it != fields.end() && it->is_string())
        selectedPage = engine::Sprite::Create(it->get<std::string>());
    if (auto it = fields.find("unselectedPage"); it != fields.end() && it->is_string())
        unselectedPage = engine::Sprite::Create(it->get<std::string>());
    if (auto it = fields.find("startingPage"); it != fields.end() && it->is_number_integer()) startingPage = it->get<int>();
}

}  // namespace TzUI
