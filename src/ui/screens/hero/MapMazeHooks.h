#pragma once
// TzUI::MapMazeHooks: what the hero roster and its avatar triggers ask of
// the maze map screen "ui_map_maze" while they pick the heroes of its
// current treasure group. The maze screen fills them when it is made and
// empties them when it goes; an empty hook answers as if the group held no
// heroes and no treasure item. One process-wide set, emptied with every
// world reset.
#include <functional>
#include <vector>

namespace TzUI {

struct MapMazeHooks {
    // The hero template ids of the current group (MapMazeUI.GetHeroAssigned).
    std::function<std::vector<int>()> GetHeroAssigned;
    // The group's heroes become these, in order, and are applied
    // (GetHeroAssigned emptied and filled, then SetHeroAssigned()).
    std::function<void(const std::vector<int>& heroIDs)> SetHeroAssigned;
    // The current group holds a treasure item already (GetNowGroupIsAssigned).
    std::function<bool()> GetNowGroupIsAssigned;

    static MapMazeHooks& Get();
};

}  // namespace TzUI
