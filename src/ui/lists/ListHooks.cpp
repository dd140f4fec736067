/*
 * Creates the shared hook set on first use; a world reset empties it in place.
 */
#include "ui/lists/ListHooks.h"

#include "engine/App.h"

namespace TzUI {

ListHooks& ListHooks::Get() {
    static ListHooks* hooks = [] {
        static ListHooks h;
        engine::App::RegisterReset([] { h = ListHooks{}; });
        return &h;
    }();
    return *hooks;
}

}  // namespace TzUI
