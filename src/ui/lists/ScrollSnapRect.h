#pragma once
// TzUI::ScrollSnapRect: a page view that shows the children of its scroll
// view's content one page at a time and snaps to the nearest page (the
// hero team pager). It sits on the node of an engine::ScrollRect and takes
// its drags beside it.
//
// Pages are laid out lazily, in the first frame in which the content has
// children: one page per child, as wide (or high) as the scroll view, the
// content moved to startingPage. With a single page the previous and next
// buttons and the page icons are hidden.
//
// Showing a page (SetPage, LerpToPage) selects that hero team: while the
// formation screen "ui_team" is open it is told the page; while the guild war
// screen is open the selection is left as it is; otherwise the team store's
// selected team becomes the page and the team text shows its number.
// m_EventPageChange gets the signed number of pages turned after a turn
// (LerpToPage to another page; not the jumps of SetPage).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
}  // namespace engine

namespace TzUI {

class ScrollSnapRect : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    ScrollSnapRect() = default;
    ScrollSnapRect(const ScrollSnapRect&) = default;

    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;
    float fastSwipeThresholdDistance = 100.0f;
    float decelerationRate = 10.0f;
    engine::Ref<engine::SceneObject> prevButton;
    engine::Ref<engine::SceneObject> nextButton;
    std::shared_ptr<engine::Sprite> unselectedPage;
    std::shared_ptr<engine::Sprite> selectedPage;
    engine::Ref<engine::Transform> pageSelectionIcons;
    // The text that shows the selected team's number (optional).
    engine::Ref<engine::Text> m_TextTeam;

    engine::DelegateChain<void(int)> m_EventPageChange;

    // Lays the pages out now and jumps to startingPage.
    void GoNowPage();
    void SetPage(int aPageIndex);
    void LerpToPage(int aPageIndex);
    void NextScreen();
    void PreviousScreen();
    int GetNearestPage() const;
    void SetPageSelection(int aPageIndex);
    void SetBtn(int index);

    int CurrentPage() const { return m_currentPage; }
    int PageCount() const { return m_pageCount; }
    bool IsLerping() const { return m_lerp; }

    void Awake() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void Deserialize(const nlohmann::json& fields) override;

protected:
    // What showing a page selects (the hero team of the page).
    virtual void ShowPage(int page);

private:
    void SetPagePositions();
    void InitPageSelection();
    engine::Vector2 ContainerPosition() const;
    void SetContainerPosition(const engine::Vector2& p);

    int m_fastSwipeThresholdMaxLimit = 0;
    engine::Ref<engine::ScrollRect> m_scrollRectComponent;
    engine::Ref<engine::RectTransform> m_container;
    bool m_horizontal = true;
    int m_pageCount = 0;
    int m_currentPage = 0;
    bool m_lerp = false;
    engine::Vector2 m_lerpTo;
    std::vector<engine::Vector2> m_pagePositions;
    bool m_dragging = false;
    float m_timeStamp = 0.0f;
    engine::Vector2 m_startPosition;
    bool m_showPageSelection = false;
    int m_previousPageSelectionIndex = -1;
    std::vector<engine::Ref<engine::Image>> m_pageSelectionImages;
    bool m_init = false;
};

}  // namespace TzUI
