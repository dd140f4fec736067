#pragma once
// What the player-local services ask of the screen manager, reached through
// Service<IScreenManager>; the shell wires the screen manager (MainUI).
// Unwired, no screen or window is open and none opens.
#include <functional>
#include <string_view>

#include "engine/Ref.h"
#include "ui/framework/UIName.h"

namespace engine {
class Component;
}

class IScreenManager {
public:
    static constexpr std::string_view kProvider = "MainUI (src/ui/framework), wired by the shell";
    using EUI = TzUI::UIName::EUI;
    virtual ~IScreenManager() = default;

    // Whether a screen of that name is on the stack.
    virtual bool IsExistUI(EUI ui) {
        (void)ui;
        return false;
    }
    // Whether a window of that name is open.
    virtual bool IsExistWindowUI(EUI ui) {
        (void)ui;
        return false;
    }
    // Whether that screen is the top screen.
    virtual bool IsTopUI(EUI ui) {
        (void)ui;
        return false;
    }
    // Opens the window; once made it is handed to `opened` and initialised
    // (its Init). A window that cannot be made is not handed over.
    virtual void OpenWindow(EUI ui, std::function<void(engine::Ref<engine::Component> window)> opened) {
        (void)ui;
        (void)opened;
    }
    // Closes the window of that name, when open.
    virtual void CloseWindow(EUI ui) { (void)ui; }
};
