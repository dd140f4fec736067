/*
 * Registers each component class of these screens with the engine's component registry through one
 * function, which does nothing but a flat run of Register calls. No call uses the result of
 * another, so a new class just needs its include and one more line here.
 */
#include "ui/screens/login/LoginComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/appearance/CreateResourseUI.h"
#include "ui/screens/appearance/CreateUI.h"
#include "ui/screens/login/CreatePlayer.h"
#include "ui/screens/login/CreateV3.h"
#include "ui/screens/login/LoginUI.h"
#include "ui/screens/options/WindowOption.h"
#include "ui/screens/options/WindowPhoto.h"
#include "ui/screens/profile/ElementUser.h"
#include "ui/screens/profile/UserUI.h"
#include "ui/screens/profile/WindowUser.h"

// The class name is the template argument, so a renamed or removed class stops the build here
// instead of going unnoticed.
void RegisterLoginComponents() {
    engine::ComponentRegistry::Register<LoginUI>();
    engine::ComponentRegistry::Register<CreatePlayer>();
    engine::ComponentRegistry::Register<TzUI::CreateV3>();
    engine::ComponentRegistry::Register<TzUI::WindowOption>();
    engine::ComponentRegistry::Register<TzUI::WindowPhoto>();
    engine::ComponentRegistry::Register<TzUI::UserUI>();
    engine::ComponentRegistry::Register<TzUI::WindowUser>();
    engine::ComponentRegistry::Register<TzUI::ElementUser>();
    engine::ComponentRegistry::Register<TzUI::TriggerUser>();
    engine::ComponentRegistry::Register<TzUI::CreateUI>();
    engine::ComponentRegistry::Register<TzUI::CreateResourseUI>();
}
