#pragma once
// TzUI::WindowSort: the sort window (template "window_organize"). Its opener
// sets the screen it sorts for (LinkUIType) and the current choice (key,
// order, show filter), then calls Init, which shows the page of that screen
// ("page_<screen name>", e.g. "page_ui_guild_join") and hides the others. Each
// page's keys, what OK stores and which screen it re-sorts belong to the
// screen that opens it.
#include <cstdint>
#include <string>

#include "ui/framework/UIName.h"
#include "ui/framework/WindowUI.h"

namespace TzUI {

class WindowSort : public WindowUI {
public:
    WindowSort() = default;
    WindowSort(const WindowSort& other) : WindowUI(other) {}

    UIName::EUI LinkUIType = UIName::EUI::ui_menu;
    int TypeSort = 0;
    int SequenceSort = 0;
    int ShowSequenceType = 0;
    int ClassSort = 0;

    // The page node of the linked screen, or null.
    engine::SceneObject* CurrentPage() const;

    void Init() override;
};

}  // namespace TzUI
