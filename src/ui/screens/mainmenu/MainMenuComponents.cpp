/*
 * Adds the component types of the main menu, its windows and its dialogs to the engine's component
 * registry, one templated call per type, behind a run-once guard.
 */
#include "ui/screens/mainmenu/MainMenuComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/lists/ListComponents.h"
#include "ui/screens/social/WindowChat.h"
#include "ui/screens/dialog/DialogUI.h"
#include "ui/screens/dialog/HeroDialogAction.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/mainmenu/MenuAnimation.h"
#include "ui/screens/mainmenu/RunScroll.h"
#include "ui/screens/mainmenu/WindowPoint.h"

namespace TzUI {

void RegisterMainMenuComponents() {
    // The lambda runs during the first call's initialisation of this static, so later calls
    // register nothing again and concurrent first callers wait for it. If it throws, the next call
    // starts over from the list components.
    static const bool done = [] {
        RegisterListComponents();
        // Screens derived from MainMenu get no registration from this line.
        engine::ComponentRegistry::Register<MainMenu>();
        engine::ComponentRegistry::Register<RunScroll>();
        engine::ComponentRegistry::Register<MenuAnimation>();
        engine::ComponentRegistry::Register<FunctionAnimation>();
        engine::ComponentRegistry::Register<WindowChat>();
        engine::ComponentRegistry::Register<WindowPoint>();
        engine::ComponentRegistry::Register<ElementPoint>();
        engine::ComponentRegistry::Register<PointItemTableViewController>();
        engine::ComponentRegistry::Register<PointItemTableViewCell>();
        engine::ComponentRegistry::Register<DialogUI>();
        engine::ComponentRegistry::Register<HeroDialogAction>();
        return true;
    }();
    (void)done;
}

}  // namespace TzUI
