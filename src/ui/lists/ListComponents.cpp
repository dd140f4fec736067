/*
 * Makes the list screens' component types known to the engine's component registry, with the
 * framework's own components registered ahead of them. A component type added to this group needs
 * its header and a Register line here.
 */
#include "ui/lists/ListComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/lists/ElementItem.h"
#include "ui/lists/ElementListItem.h"
#include "ui/lists/ListItemTableViewController.h"
#include "ui/lists/ItemListContent.h"
#include "ui/lists/ItemUI.h"
#include "ui/lists/ItemWindowItem.h"
#include "ui/lists/ScrollRectLoopPages.h"
#include "ui/lists/ScrollSnapRect.h"
#include "ui/lists/TriggerItem.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/lists/WindowGet.h"
#include "ui/lists/WindowInput.h"
#include "ui/lists/WindowItem.h"

namespace TzUI {

void RegisterListComponents() {
    // The static's initializer runs on the first call only, so several start-up paths may call
    // this without registering a type twice. The returned true exists just to give the static a
    // value.
    static const bool done = [] {
        RegisterFrameworkComponents();
        engine::ComponentRegistry::Register<ScrollSnapRect>();
        // The template instance is registered under an explicit name; the other types here pass
        // none.
        engine::ComponentRegistry::Register<ScrollRectLoop<>>("TzUI.ScrollRectLoop");
        engine::ComponentRegistry::Register<ElementItem>();
        engine::ComponentRegistry::Register<TriggerItem>();
        engine::ComponentRegistry::Register<WindowItem>();
        engine::ComponentRegistry::Register<ItemWindowItem>();
        engine::ComponentRegistry::Register<ItemListContent>();
        engine::ComponentRegistry::Register<ItemUI>();
        engine::ComponentRegistry::Register<ElementListItem>();
        engine::ComponentRegistry::Register<ListItemTableViewCell>();
        engine::ComponentRegistry::Register<ListItemTableViewController>();
        engine::ComponentRegistry::Register<WindowGet>();
        engine::ComponentRegistry::Register<WindowInput>();
        engine::ComponentRegistry::Register<WindowDisplay>();
        return true;
    }();
    (void)done;
}

}  // namespace TzUI
