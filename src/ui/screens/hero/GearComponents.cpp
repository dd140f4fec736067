/*
 * Hands the gear screens and their window item classes to the engine's component registry in a
 * single call, one line per type.
 */
#include "ui/screens/hero/GearComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/hero/AccessoryComposeUI.h"
#include "ui/screens/hero/AccessoryUI.h"
#include "ui/screens/hero/EquipUpGrade.h"
#include "ui/screens/hero/GemRefineUI.h"
#include "ui/screens/hero/GemUI.h"
#include "ui/screens/hero/GemWindowItem.h"
#include "ui/screens/hero/WindowGemInfo.h"
#include "ui/screens/hero/HeroAccessoryUI.h"
#include "ui/screens/hero/HeroEquipUI.h"
#include "ui/screens/hero/SpiritUI.h"

namespace TzUI {

void RegisterGearComponents() {
    using R = engine::ComponentRegistry;
    // Each type is passed as a template argument, so its declaration must be visible here; a new
    // entry needs its header included above as well.
    R::Register<HeroEquipUI>();
    R::Register<EquipUpGrade>();
    R::Register<EquipUpgradeWindowItem>();
    R::Register<HeroAccessoryUI>();
    R::Register<GemUI>();
    R::Register<GemWindowItem>();
    R::Register<GemRefineUI>();
    R::Register<WindowGemInfo>();
    R::Register<AccessoryUI>();
    R::Register<AccessoryWindowItem>();
    R::Register<AccessoryComposeUI>();
    R::Register<AccessoryComposeWindowItem>();
    R::Register<SpiritUI>();
    R::Register<SpiritWindowItem>();
}

}  // namespace TzUI
