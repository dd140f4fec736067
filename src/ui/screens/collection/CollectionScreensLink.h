#pragma once
// TzUI::CollectionScreensLink: what the receivers ask of the collection
// screens (ICollectionScreens), wired by the shell: the puzzle reward show.
#include "net/receive/ICollectionScreens.h"

namespace TzUI {

class CollectionScreensLink : public ICollectionScreens {
public:
    // Opens "window_puzzle_show" with the board's group id, set before its Init.
    void ShowPuzzleReward(int puzzleId) override;
};

}  // namespace TzUI
