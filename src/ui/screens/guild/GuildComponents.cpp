#include "ui/screens/guild/GuildComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/guild/ElementGuild.h"
#include "ui/screens/guild/ElementText.h"
#include "ui/screens/guild/GuildBannerLoopTableViewController.h"
#include "ui/screens/guild/GuildCreateUI.h"
#include "ui/screens/guild/GuildItemTableViewController.h"
#include "ui/screens/guild/GuildJoinUI.h"
#include "ui/screens/guild/GuildMainUI.h"
#include "ui/screens/guild/GuildManageUI.h"
#include "ui/screens/guild/GuildPowerUI.h"
#include "ui/screens/guild/WindowDonate.h"
#include "ui/screens/guild/WindowFunction.h"
#include "ui/screens/guild/WindowGuild.h"

namespace TzUI {

void RegisterGuildComponents() {
    engine::ComponentRegistry::Register<GuildJoinUI>();
    engine::ComponentRegistry::Register<GuildItemTableViewController>();
    engine::ComponentRegistry::Register<GuildItemTableViewCell>();
    engine::ComponentRegistry::Register<ElementGuild>();
    engine::ComponentRegistry::Register<WindowGuild>();
    engine::ComponentRegistry::Register<GuildCreateUI>();
    engine::ComponentRegistry::Register<GuildMainUI>();
    engine::ComponentRegistry::Register<GuildBannerLoopTableViewController>();
    engine::ComponentRegistry::Register<GuildBannerLoopTableViewCell>();
    engine::ComponentRegistry::Register<ElementGuildBanner>();
    engine::ComponentRegistry::Register<ElementText>();
    engine::ComponentRegistry::Register<GuildManageUI>();
    engine::ComponentRegistry::Register<WindowFunction>();
    engine::ComponentRegistry::Register<WindowDonate>();
    engine::ComponentRegistry::Register<GuildPowerUI>();
}

}  // namespace TzUI
