#pragma once
// TzUI::WindowSort: the sort window (template "window_organize"). Its opener
// sets the screen it sorts for (LinkUIType) and the current choice (key,
// order, show filter), then calls Init, which shows the page of that screen
// ("page_<screen name>", e.g. "page_ui_guild_join"; gems, accessories and
// spirits share "page_ui_gem", the hero lists "page_ui_army") and hides the
// others, and sets the page's toggles from the stored sort setting.
//
// A page holds one toggle per key (hero, friend and bag pages "sort_<n>" for
// key n; gems "gem_quality", "gem_star", "gem_name", "gem_gettime"; the guild page
// "guild_name", "guild_power", "guild_level", "guild_createtime",
// "guild_number", "guild_rank"), the orders "group02_ascend" and
// "group02_descend", and the show toggles (gems and accessories
// "group02_equiped" bit 1 and "group02_equip" bit 2, hidden for spirits; the
// guild page "group02_join" bit 1 and "group02_apply" bit 2). OK ("btn_ok")
// stores the choice in the screen's sort setting ("{0};{1}" or
// "{0};{1};{2}" with the show filter), tells the linked screen (an
// ISortedScreen: SetSortData, then UpdateSort) when it is open, and closes.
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
    void GetChilds() override;
    // Reads the page's toggles, stores the choice, tells the screen, closes.
    void ClickOK();
};

}  // namespace TzUI
