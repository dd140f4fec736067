#pragma once
// What the bag and its item panel ask of the maze screen "ui_map_maze",
// reached through Service<IMazeScreen>. Unwired: the send page, nothing set,
// and the maze cannot be loaded for an item (Find() answers null).
#include <string_view>

namespace TzUI {

class IMazeScreen {
public:
    static constexpr std::string_view kProvider = "the maze screen \"ui_map_maze\" (src/ui/screens/adventure)";
    virtual ~IMazeScreen() = default;

    // The maze screen's pages, as its GetNowTab tells them.
    enum class EMazePage { Send, Go };

    virtual EMazePage GetNowTab() { return EMazePage::Send; }
    // The item slot ids it sends a treasure hunt with and goes on one with.
    virtual void SetSendItemUID(int locId) { (void)locId; }
    virtual void SetGoItemUID(int locId) { (void)locId; }
    // Loads the maze screen (none is open) and has it go on (`go`) or send a
    // treasure hunt with the item at that slot id.
    virtual void LoadWithItem(int locId, bool go) { (void)locId, (void)go; }
};

}  // namespace TzUI
