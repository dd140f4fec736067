#include "ui/screens/login/LoginComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/login/CreatePlayer.h"
#include "ui/screens/login/CreateV3.h"
#include "ui/screens/login/LoginUI.h"
#include "ui/screens/options/WindowOption.h"
#include "ui/screens/options/WindowPhoto.h"

void RegisterLoginComponents() {
    engine::ComponentRegistry::Register<LoginUI>();
    engine::ComponentRegistry::Register<CreatePlayer>();
    engine::ComponentRegistry::Register<TzUI::CreateV3>();
    engine::ComponentRegistry::Register<TzUI::WindowOption>();
    engine::ComponentRegistry::Register<TzUI::WindowPhoto>();
}
