/*
 * Gathers the headers of the hero and team components so that one function can hand their types to
 * engine::ComponentRegistry. The calls form a flat list that takes no arguments and reads no
 * results. A new component of these screens needs its header among the includes and its own line
 * in the list.
 */
#include "ui/screens/hero/HeroComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/hero/AbilityUI.h"
#include "ui/screens/hero/ArmyUI.h"
#include "ui/screens/hero/AwakeUI.h"
#include "ui/screens/hero/HeroAwake.h"
#include "ui/screens/hero/DragSlotHero.h"
#include "ui/screens/hero/DropSlotHero.h"
#include "ui/screens/hero/ElementAvatar.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/hero/ElementDragSlotHero.h"
#include "ui/screens/hero/ElementHero.h"
#include "ui/screens/hero/ElementTeam.h"
#include "ui/screens/hero/ElementStar.h"
#include "ui/screens/hero/GalaxyUI.h"
#include "ui/screens/hero/HeroEvolve.h"
#include "ui/screens/hero/HeroItemTableViewController.h"
#include "ui/screens/hero/HeroUI.h"
#include "ui/screens/hero/HeroUpGrade.h"
#include "ui/screens/hero/TeamUI.h"
#include "ui/screens/hero/TriggerAvater.h"
#include "ui/screens/hero/TriggerAvaterChoose.h"
#include "ui/screens/hero/TriggerAvaterMainHero.h"
#include "ui/screens/hero/TriggerAvaterTeam.h"
#include "ui/screens/hero/TriggerCrew.h"
#include "ui/screens/hero/UserRefineUI.h"
#include "ui/screens/hero/WindowElement.h"

namespace TzUI {

// Types are named as template arguments, so a renamed or deleted class stops the build here
// instead of surfacing as a failed lookup at run time.
void RegisterHeroComponents() {
    using R = engine::ComponentRegistry;
    R::Register<ElementAvatar>();
    R::Register<ElementAvatarNew>();
    R::Register<ElementHero>();
    R::Register<HeroItemTableViewController>();
    R::Register<HeroItemTableViewCell>();
    R::Register<ElementTeam>();
    R::Register<DragSlotHero>();
    R::Register<DropSlotHero>();
    R::Register<ElementDragSlotHero>();
    R::Register<ElementCrew>();
    R::Register<ElementCrewNew>();
    R::Register<TriggerCrew>();
    R::Register<TriggerAvater>();
    R::Register<TriggerAvaterChoose>();
    R::Register<TriggerAvaterMainHero>();
    R::Register<TriggerAvaterTeam>();
    R::Register<TeamUI>();
    R::Register<ArmyUI>();
    R::Register<HeroUI>();
    R::Register<HeroUpGrade>();
    R::Register<HeroInfoWindowItem>();
    R::Register<HeroEvolve>();
    R::Register<ElementStar>();
    R::Register<AwakeUI>();
    // The awakening window needs four entries although one header declares them all: HeroAwake
    // refers to a HeroAwakeTableViewController, and the cell's GetElement hands out an
    // ElementHeroAwake, each being a component type of its own.
    R::Register<HeroAwake>();
    R::Register<ElementHeroAwake>();
    R::Register<HeroAwakeTableViewCell>();
    R::Register<HeroAwakeTableViewController>();
    R::Register<GalaxyUI>();
    R::Register<AbilityUI>();
    R::Register<ElementAbility>();
    R::Register<UserRefineUI>();
    R::Register<WindowElement>();
}

}  // namespace TzUI
