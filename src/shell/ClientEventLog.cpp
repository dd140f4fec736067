/*
 * Turns what happens in the running client into lines of text for one writer. Install hooks a set
 * of observers and a per-frame input hook. The frame hook, the screen-list observer and the
 * server-event observer run the same catch-up, which compares the engine's load history and the
 * open screens and windows with what was last written, and writes the difference. Tutorial lines
 * and the client's own lines go straight to the writer without a catch-up. All of it shares one
 * state, which Uninstall puts back to empty.
 */
#include "shell/ClientEventLog.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "net/bridge/NetworkStatus.h"
#include "tutorial/NoviceTeachingManager.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ScreenListObserver.h"
#include "ui/framework/UI.h"
#include "ui/framework/WindowUI.h"

namespace {

constexpr const char* kHook = "tzclient.event-log";

struct LogState {
    ClientEventLog::Writer writer;
    std::size_t scenes = 0;  // entries of the load history written
    std::vector<std::string> screens;
    std::vector<std::string> windows;
    int serverEvents = 0;
    int screensOpened = 0;
};

// The initializer runs once, on first use, so the reset handler is registered a single time
// however often the log is installed.
LogState& State() {
    static LogState state = [] {
        engine::App::RegisterReset([] { ClientEventLog::Uninstall(); });
        return LogState{};
    }();
    return state;
}

void Write(const std::string& line) {
    // Without a writer the line is dropped, not kept for later.
    if (State().writer) State().writer(line);
}

// What was open before and is open now, by name, as opened and closed lines.
int Compare(std::vector<std::string>& before, std::vector<std::string> now, const char* what) {
    // Each match removes one entry from the copy, so duplicate names are paired one to one. With
    // A, B, A before and A, C now, this writes B closed, A closed, C opened, and returns 1.
    std::vector<std::string> left = now;
    for (const std::string& name : before) {
        auto it = std::find(left.begin(), left.end(), name);
        if (it != left.end()) left.erase(it);
        else Write(std::string(what) + " \"" + name + "\" closed");
    }
    for (const std::string& name : left) Write(std::string(what) + " \"" + name + "\" opened");
    before = std::move(now);
    return static_cast<int>(left.size());
}

// Whether the open ones are, by name and in order, those written before (a
// frame in which nothing opened or closed: nothing to write).
template <class T>
bool SameNames(const std::vector<std::string>& before, const std::vector<T*>& open) {
    std::size_t i = 0;
    for (const T* o : open) {
        // Skipped here as in NamesOf; otherwise a null entry would make the lists differ at every
        // check.
        if (o == nullptr) continue;
        if (i == before.size() || before[i] != o->gameObject()->name()) return false;
        ++i;
    }
    return i == before.size();
}

template <class T>
std::vector<std::string> NamesOf(const std::vector<T*>& open) {
    std::vector<std::string> names;
    for (const T* o : open)
        if (o != nullptr) names.push_back(o->gameObject()->name());
    return names;
}

// The scenes loaded since the last line, then what opened or closed since.
void CatchUp() {
    LogState& s = State();
    const std::vector<std::string>& history = engine::SceneManager::LoadHistory();
    // After 5 written scenes, a history of 2 starts again at 0 and both are written.
    if (history.size() < s.scenes) s.scenes = 0;  // the world was reset
    for (; s.scenes < history.size(); ++s.scenes) Write("scene \"" + history[s.scenes] + "\" loaded");
    std::vector<TzUI::UI*> screens;
    std::vector<TzUI::WindowUI*> windows;
    // With no screen manager both lists stay empty, so whatever was open before is written as
    // closed.
    if (TzUI::MainUI::main() != nullptr) {
        screens = TzUI::MainUI::Screens();
        windows = TzUI::MainUI::Windows();
    }
    if (!SameNames(s.screens, screens)) s.screensOpened += Compare(s.screens, NamesOf(screens), "screen");
    if (!SameNames(s.windows, windows)) Compare(s.windows, NamesOf(windows), "window");
}

}  // namespace

int ClientEventLog::ServerEvents() { return State().serverEvents; }

int ClientEventLog::ScreensOpened() { return State().screensOpened; }

std::string ClientEventLog::ServerEventLine(int code) {
    return "server event " + std::to_string(code) + " " +
           NetworkStatus::FlowName(static_cast<NetworkStatus::ENetFlow>(code));
}

void ClientEventLog::Tell(const std::string& line) { Write(line); }

void ClientEventLog::Install(Writer writer) {
    LogState& s = State();
    s.writer = std::move(writer);
    // Scenes loaded before this call are not written, but screens already open are told as opened,
    // and counted, at the next catch-up.
    s.scenes = engine::SceneManager::LoadHistory().size();
    s.screens.clear();
    s.windows.clear();
    s.serverEvents = 0;
    s.screensOpened = 0;
    NetworkStatus::FlowObserver() = [](NetworkStatus::ENetFlow code) {
        // Runs first so that the event's line follows the scenes and screens that came before it.
        CatchUp();
        ++State().serverEvents;
        Write(ServerEventLine(static_cast<int>(code)));
    };
    TzUI::ScreenListObserver() = [] { CatchUp(); };
    NoviceTeachingManager::TellObserver() = [](const std::string& line) { Write(line); };
    engine::App::SetInputHook(kHook, &ClientEventLog::Frame);
}

void ClientEventLog::Uninstall() {
    engine::App::RemoveInputHook(kHook);
    NetworkStatus::FlowObserver() = nullptr;
    TzUI::ScreenListObserver() = nullptr;
    NoviceTeachingManager::TellObserver() = nullptr;
    // Drops the writer and zeroes both counters.
    State() = LogState{};
}

void ClientEventLog::Frame() { CatchUp(); }
