#include "ui/framework/FrameworkComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/UIComponents.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/HintUI.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/TextChangeColor.h"
#include "ui/framework/TriggerRotationModel.h"
#include "ui/framework/TriggerToggle.h"
#include "ui/framework/UGUILongPress.h"
#include "ui/framework/WindowCheck.h"
#include "ui/framework/WindowPatch.h"
#include "ui/framework/WindowRoll.h"
#include "ui/framework/WindowSort.h"
#include "ui/framework/WindowTip.h"

namespace TzUI {

void RegisterFrameworkComponents() {
    static const bool done = [] {
        engine::RegisterUIComponents();
        engine::ComponentRegistry::Register<MainUI>();
        engine::ComponentRegistry::Register<HintUI>();
        engine::ComponentRegistry::Register<EventTriggerListener>();
        engine::ComponentRegistry::Register<WindowUI>();
        engine::ComponentRegistry::Register<WindowCheck>();
        engine::ComponentRegistry::Register<WindowTip>();
        engine::ComponentRegistry::Register<WindowRoll>();
        engine::ComponentRegistry::Register<WindowPatch>();
        engine::ComponentRegistry::Register<WindowSort>();
        engine::ComponentRegistry::Register<TextChangeColor>();
        engine::ComponentRegistry::Register<TriggerRotationModel>();
        engine::ComponentRegistry::Register<UGUILongPress>();
        engine::ComponentRegistry::Register<TriggerToggle>();
        engine::ComponentRegistry::Register<ReadTextIndex>();
        return true;
    }();
    (void)done;
}

}  // namespace TzUI
