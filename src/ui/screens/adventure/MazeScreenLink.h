#pragma once
// TzUI::MazeScreenLink: what the bag and its item panel ask of the maze
// screen "ui_map_maze" (IMazeScreen, wired by the shell): its page, its
// pending picks, and the maze opened for a used map item.
#include "ui/lists/IMazeScreen.h"

namespace TzUI {

class MazeScreenLink : public IMazeScreen {
public:
    EMazePage GetNowTab() override;
    void SetSendItemUID(int locId) override;
    void SetGoItemUID(int locId) override;
    // Loads the maze with the item as its send pick and, for `go`, its go
    // pick too, then shows it.
    void LoadWithItem(int locId, bool go) override;
};

}  // namespace TzUI
