#pragma once
// TzUI::WindowTip: the tip window (template "window_tip"): a title and a text
// shown beside the item that was tapped. Its panel "window" is placed to the
// right of the item (to the left with InvertPosition), its vertical centre at
// the item's centre raised by OffsetHeight.
//
// Nodes: "window", "window/txt_title", "window/txt_tip".
#include <string>

#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/WindowUI.h"

namespace TzUI {

class WindowTip : public WindowUI {
public:
    WindowTip() = default;
    WindowTip(const WindowTip& other) : WindowUI(other) {}

    std::string TipTitle;
    std::string TipContent;
    engine::Ref<engine::RectTransform> ClickItem;
    float OffsetHeight = 0.0f;
    bool InvertPosition = false;

    void GetChilds() override;
    void Init() override;

private:
    engine::Ref<engine::RectTransform> m_Panel;
    engine::Ref<engine::Text> m_TxtTitle;
    engine::Ref<engine::Text> m_TxtTip;
};

}  // namespace TzUI
