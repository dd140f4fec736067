#include "ui/lists/ListComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/lists/ScrollSnapRect.h"

namespace TzUI {

void RegisterListComponents() {
    static const bool done = [] {
        RegisterFrameworkComponents();
        engine::ComponentRegistry::Register<ScrollSnapRect>();
        return true;
    }();
    (void)done;
}

}  // namespace TzUI
