#include "ui/screens/hero/GearComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/hero/EquipUpGrade.h"
#include "ui/screens/hero/HeroAccessoryUI.h"
#include "ui/screens/hero/HeroEquipUI.h"

namespace TzUI {

void RegisterGearComponents() {
    using R = engine::ComponentRegistry;
    R::Register<HeroEquipUI>();
    R::Register<EquipUpGrade>();
    R::Register<EquipUpgradeWindowItem>();
    R::Register<HeroAccessoryUI>();
}

}  // namespace TzUI
