#pragma once
// TzUI::WindowNovice ("window_novice"): a short guide as pages of pictures
// with a title, paged by swiping a looping carousel of three elements. The
// opener sets the pages (m_PopOutDatas picture names, m_PopOutDatas2 title
// text ids, the same length, at least one) and calls Init. While it is open
// the field avatar's automatic walk stops; closing it resumes the walk.
//
// Nodes: "window/page_dragon/scroll_info" (the carousel),
// ".../scroll_info/container/page0N/element_ad0N" (N 1 to 3, the elements),
// "window/page_dragon/page/page01" (the page marker template),
// "window/page_dragon/btn_close", "window/txt_title".
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/framework/IElement.h"
#include "ui/framework/WindowUI.h"
#include "ui/lists/ScrollRectLoopPages.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class SlotNovice : public IElement {
public:
    SlotNovice() = default;
    SlotNovice(const SlotNovice&) = default;
    std::string PopOutImageName;
};

// One picture of the carousel.
class ElementNovice : public SlotNovice {
public:
    ElementNovice() = default;
    ElementNovice(const ElementNovice&) = default;
    engine::Ref<engine::Image> m_ImageContent;
    void Awake() override;
    void LoadData(ILoadAdapter* loader) override;
};

class WindowNovice : public WindowUI {
public:
    WindowNovice();
    WindowNovice(const WindowNovice&) = default;

    int m_NowPage = 0;
    int m_NowMid = 0;  // -1, 0 or 1: which element is in the centre
    engine::Ref<ScrollRectLoop<>> m_ScrollData;
    engine::Ref<engine::SceneObject> m_PageObj;
    std::vector<engine::Ref<engine::SceneObject>> m_PageList;
    std::vector<engine::Ref<ElementNovice>> m_PopOutList;
    engine::Ref<engine::Text> m_Title;
    std::vector<std::string> m_PopOutDatas;
    std::vector<int> m_PopOutDatas2;
    engine::Ref<engine::SceneObject> m_BtnClose;

    void GetChilds() override;
    void Init() override;
    bool SetData();
    // The carousel moved by one page (+1 or -1).
    void OnPageChange(int pageTo);
    void ClickWindowOutSide() override;
    void CloseBtn();
};

}  // namespace TzUI
