/*
 * Passes page queries and item picks on to the maze screen, which is looked up again on each call,
 * so a pick set while no screen is found is dropped.
 */
#include "ui/screens/adventure/MazeScreenLink.h"

#include "engine/SceneObject.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/adventure/MapMazeUI.h"

namespace TzUI {

namespace {

MapMazeUI* Maze() { return MainUI::GetUI<MapMazeUI>(UIName::EUI::ui_map_maze); }

}  // namespace

// With no maze screen, the answer is Send, as for a page other than Go.
IMazeScreen::EMazePage MazeScreenLink::GetNowTab() {
    MapMazeUI* maze = Maze();
    return maze != nullptr && maze->GetNowTab() == MapMazeUI::EMapMazePageType::eMMPT_Go ? EMazePage::Go
                                                                                          : EMazePage::Send;
}

void MazeScreenLink::SetSendItemUID(int locId) {
    if (MapMazeUI* maze = Maze()) maze->MazeSendItemUID = locId;
}

void MazeScreenLink::SetGoItemUID(int locId) {
    if (MapMazeUI* maze = Maze()) maze->MazeGoItemUID = locId;
}

void MazeScreenLink::LoadWithItem(int locId, bool go) {
    MainUI::LoadUI<MapMazeUI>(UIName::EUI::ui_map_maze, false, [locId, go](MapMazeUI* maze) {
        if (maze == nullptr) return;
        // The picks are in place before SetUI shows the screen.
        if (go) maze->MazeGoItemUID = locId;
        maze->MazeSendItemUID = locId;
        MainUI::SetUI(maze);
    });
}

}  // namespace TzUI
