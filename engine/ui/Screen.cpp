/*
 * Keeps the screen's sizes and mode in one shared state, created with its defaults on the first
 * call to a Screen function and put back to them by Reset.
 */
#include "engine/ui/Screen.h"

#include "engine/App.h"

namespace engine {

namespace {
struct ScreenState {
    int width = 1280;
    int height = 720;
    bool fullScreen = true;
    int nativeWidth = 1280;
    int nativeHeight = 720;
    int changes = 0;
};
ScreenState& State() {
    // The initialiser runs once, so the reset is registered once. RegisterReset must not run the
    // callback on the spot, as that would enter State() while the static is still being built.
    static ScreenState state = [] {
        App::RegisterReset([] { Screen::Reset(); });
        return ScreenState{};
    }();
    return state;
}
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
bool Screen::fullScreen() { return State().fullScreen; }
void Screen::SetResolution(int width, int height, bool fullScreen) {
    ScreenState& s = State();
    s.width = width;
    s.height = height;
    s.fullScreen = fullScreen;
    // Counts each call, even one that changes no value.
    ++s.changes;
}
int Screen::nativeWidth() { return State().nativeWidth; }
int Screen::nativeHeight() { return State().nativeHeight; }
// Leaves the full-screen flag and the change count as they are.
void Screen::SetNativeSize(int width, int height) {
    ScreenState& s = State();
    s.nativeWidth = width;
    s.nativeHeight = height;
    s.width = width;
    s.height = height;
}
int Screen::resolutionChanges() { return State().changes; }
void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
