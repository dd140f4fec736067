/*
 * Builds the one hook set on first use; a reset empties it in place, so references from Get stay
 * valid.
 */
#include "ui/screens/hero/MapMazeHooks.h"

#include "engine/App.h"

namespace TzUI {

MapMazeHooks& MapMazeHooks::Get() {
    static MapMazeHooks* hooks = [] {
        static MapMazeHooks h;
        engine::App::RegisterReset([] { h = MapMazeHooks{}; });
        return &h;
    }();
    return *hooks;
}

}  // namespace TzUI
