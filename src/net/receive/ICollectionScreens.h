#pragma once
// What the receivers ask of the collection and progress screens, reached
// through Service<ICollectionScreens>. Unwired, nothing is shown.
#include <string_view>

class ICollectionScreens {
public:
    static constexpr std::string_view kProvider =
        "the puzzle reward window, the collection screens (src/ui/screens/collection)";
    virtual ~ICollectionScreens() = default;

    // Opens the puzzle reward window ("window_puzzle_show") with the puzzle
    // id, handed over before it initialises.
    virtual void ShowPuzzleReward(int puzzleId) { (void)puzzleId; }
};
