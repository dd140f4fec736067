#include "ui/screens/login/LoginComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/login/LoginUI.h"

void RegisterLoginComponents() {
    engine::ComponentRegistry::Register<LoginUI>();
}
