/*
 * Registers the component types of the guild screens with the engine's registry in one call, so
 * that the templates can refer to them by name.
 */
#include "ui/screens/guild/GuildComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/guild/DragSlotPlayer.h"
#include "ui/screens/guild/ElementGStage.h"
#include "ui/screens/guild/ElementGuild.h"
#include "ui/screens/guild/ElementGuildSkill.h"
#include "ui/screens/guild/ElementMember.h"
#include "ui/screens/guild/ElementText.h"
#include "ui/screens/guild/GWarGameUI.h"
#include "ui/screens/guild/GWarLogTableViewController.h"
#include "ui/screens/guild/GWarMainUI.h"
#include "ui/screens/guild/GWarMemberUI.h"
#include "ui/screens/guild/GWarResultUI.h"
#include "ui/screens/guild/GuildBannerLoopTableViewController.h"
#include "ui/screens/guild/GuildCreateUI.h"
#include "ui/screens/guild/GuildItemTableViewController.h"
#include "ui/screens/guild/GuildJoinUI.h"
#include "ui/screens/guild/GuildMainUI.h"
#include "ui/screens/guild/GuildManageUI.h"
#include "ui/screens/guild/GuildMemberTableViewController.h"
#include "ui/screens/guild/GuildMemberUI.h"
#include "ui/screens/guild/GuildPowerUI.h"
#include "ui/screens/guild/GuildRaidUI.h"
#include "ui/screens/guild/GuildSkillTableViewController.h"
#include "ui/screens/guild/GuildSkillUI.h"
#include "ui/screens/guild/WindowDonate.h"
#include "ui/screens/guild/WindowFunction.h"
#include "ui/screens/guild/WindowGuild.h"
#include "ui/screens/guild/WindowGwar.h"
#include "ui/screens/guild/WindowLog.h"
#include "ui/screens/guild/WindowRaid.h"
#include "ui/screens/guild/WindowTech.h"

namespace TzUI {

// A new guild component needs its header included above and a line here; the template argument
// must be a declared type. The call takes no arguments and keeps no state of its own.
void RegisterGuildComponents() {
    engine::ComponentRegistry::Register<GuildJoinUI>();
    // A list takes more than its controller: the controller, the cell and the element inside the
    // cell are separate component types, each with its own line. The skill list and the war log
    // below follow the same pattern.
    engine::ComponentRegistry::Register<GuildItemTableViewController>();
    engine::ComponentRegistry::Register<GuildItemTableViewCell>();
    engine::ComponentRegistry::Register<ElementGuild>();
    engine::ComponentRegistry::Register<WindowGuild>();
    engine::ComponentRegistry::Register<GuildCreateUI>();
    engine::ComponentRegistry::Register<GuildMainUI>();
    // The banner carousel depends on all three of these lines. GuildBannerLoopTableViewCell looks
    // for ElementGuildBanner on its own object, and if that component is absent its UpdateContent
    // does nothing and the banner stays unset.
    engine::ComponentRegistry::Register<GuildBannerLoopTableViewController>();
    engine::ComponentRegistry::Register<GuildBannerLoopTableViewCell>();
    engine::ComponentRegistry::Register<ElementGuildBanner>();
    engine::ComponentRegistry::Register<ElementText>();
    engine::ComponentRegistry::Register<GuildManageUI>();
    engine::ComponentRegistry::Register<WindowFunction>();
    engine::ComponentRegistry::Register<WindowDonate>();
    engine::ComponentRegistry::Register<GuildPowerUI>();
    engine::ComponentRegistry::Register<GuildMemberUI>();
    engine::ComponentRegistry::Register<ElementMember>();
    // This controller also serves outside the member screen: GWarResultUI holds a reference to one
    // for its ranking page, so removing the line would affect both.
    engine::ComponentRegistry::Register<GuildMemberTableViewController>();
    engine::ComponentRegistry::Register<GuildMemberTableViewCell>();
    engine::ComponentRegistry::Register<GuildSkillUI>();
    engine::ComponentRegistry::Register<GuildSkillTableViewController>();
    engine::ComponentRegistry::Register<GuildSkillTableViewCell>();
    engine::ComponentRegistry::Register<ElementGuildSkill>();
    engine::ComponentRegistry::Register<WindowTech>();
    engine::ComponentRegistry::Register<GuildRaidUI>();
    engine::ComponentRegistry::Register<WindowRaid>();
    // Neither this type nor the next has a header of its own name in the list above; the same goes
    // for DropSlotPlayer and ElementDragSlotPlayer below. They come in with the other headers, so
    // an include that looks unneeded may be what declares them.
    engine::ComponentRegistry::Register<WindowRaidUnlock>();
    engine::ComponentRegistry::Register<ElementGuildRaid>();
    // The guild war banner loads this type as its hub and sets IsShowResult on it before showing
    // it.
    engine::ComponentRegistry::Register<GWarMainUI>();
    engine::ComponentRegistry::Register<GWarMemberUI>();
    engine::ComponentRegistry::Register<GWarGameUI>();
    engine::ComponentRegistry::Register<ElementGStage>();
    engine::ComponentRegistry::Register<WindowGwar>();
    engine::ComponentRegistry::Register<DragSlotPlayer>();
    engine::ComponentRegistry::Register<DropSlotPlayer>();
    engine::ComponentRegistry::Register<ElementDragSlotPlayer>();
    engine::ComponentRegistry::Register<WindowLog>();
    engine::ComponentRegistry::Register<GWarLogTableViewController>();
    engine::ComponentRegistry::Register<GWarLogTableViewCell>();
    engine::ComponentRegistry::Register<ElementGWarLog>();
    engine::ComponentRegistry::Register<GWarResultUI>();
}

}  // namespace TzUI
