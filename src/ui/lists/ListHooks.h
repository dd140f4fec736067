#pragma once
// TzUI::ListHooks: what the lists and item widgets ask of screens that sit
// beside them (the formation screen, the maze, the accessory composer, the
// wheel). Each such screen fills its hooks when it is made and empties them
// when it goes; an empty hook means the screen is not there to ask. One
// process-wide set, emptied with every world reset.
#include <functional>
#include <memory>
#include <vector>

class ItemData;

namespace TzUI {

struct ListHooks {
    // The maze screen's pages, as its GetNowTab tells them.
    enum class EMazePage { Send, Go };

    // The formation screen "ui_team": the page view shows team `page`.
    std::function<void(int page)> TeamSetTeamIndex;
    // The maze screen "ui_map_maze": the page it shows; the item slot ids it
    // sends a treasure hunt with and goes on one with.
    std::function<EMazePage()> MazeGetNowTab;
    std::function<void(int locId)> MazeSetSendItemUID;
    std::function<void(int locId)> MazeSetGoItemUID;
    // Loads the maze screen (none is open) and has it go on (`go`) or send
    // a treasure hunt with the item at that slot id.
    std::function<void(int locId, bool go)> MazeLoadWithItem;
    // The accessory composer "ui_accessory_compose": an accessory offered as
    // compose cost; answers whether it is now picked.
    std::function<bool(int locId)> AccessoryComposeSetCostCompose;
    // The wheel "ui_wheel": the items of its second list.
    std::function<std::vector<std::shared_ptr<ItemData>>()> WheelType2List;

    static ListHooks& Get();
};

}  // namespace TzUI
