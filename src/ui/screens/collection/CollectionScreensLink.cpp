/*
 * Opens the puzzle reward window and hands it the puzzle id before Init, doing nothing when the
 * window fails to load.
 */
#include "ui/screens/collection/CollectionScreensLink.h"

#include "ui/framework/MainUI.h"
#include "ui/screens/collection/WindowPuzzleShow.h"

namespace TzUI {

void CollectionScreensLink::ShowPuzzleReward(int puzzleId) {
    MainUI::LoadWindowUI<WindowPuzzleShow>(UIName::EUI::window_puzzle_show, [puzzleId](WindowPuzzleShow* window) {
        if (window == nullptr) return;
        window->m_PuzzleID = puzzleId;
        window->Init();
    });
}

}  // namespace TzUI
