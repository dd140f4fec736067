/*
 * Makes the component types of the adventure screens known to the engine's component registry, one
 * Register call per type, so that templates can use them. The calls pass nothing to each other and
 * keep no result. A new component of these screens needs its header included above and a line of
 * its own in the function.
 */
#include "ui/screens/adventure/AdventureComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/adventure/ElementMapTower.h"
#include "ui/screens/adventure/ElementMonster.h"
#include "ui/screens/adventure/ElementStage.h"
#include "ui/screens/adventure/ElementStarReward.h"
#include "ui/screens/adventure/MapMazeUI.h"
#include "ui/screens/adventure/MapEventUI.h"
#include "ui/screens/adventure/MapRewardUI.h"
#include "ui/screens/adventure/MapSceneUI.h"
#include "ui/screens/adventure/MapStageUI.h"
#include "ui/screens/adventure/MapTowerUI.h"
#include "ui/screens/adventure/MapUI.h"
#include "ui/screens/adventure/MonsterItemTableViewController.h"
#include "ui/screens/adventure/NodeAnimation.h"
#include "ui/screens/adventure/RewardSpecialUI.h"
#include "ui/screens/adventure/WindowExplore.h"
#include "ui/screens/adventure/TowerRankUI.h"
#include "ui/screens/adventure/WindowGo.h"
#include "ui/screens/adventure/WindowStage.h"
#include "ui/screens/adventure/WindowStar.h"

namespace TzUI {

void RegisterAdventureComponents() {
    engine::ComponentRegistry::Register<MapUI>();
    engine::ComponentRegistry::Register<NodeAnimation>();
    engine::ComponentRegistry::Register<ElementStage>();
    engine::ComponentRegistry::Register<MapStageUI>();
    engine::ComponentRegistry::Register<WindowGo>();
    // A list is registered piece by piece: the controller, its cell and the element are separate
    // types, and registering one does not bring in the others.
    engine::ComponentRegistry::Register<MonsterItemTableViewController>();
    engine::ComponentRegistry::Register<MonsterItemTableViewCell>();
    engine::ComponentRegistry::Register<ElementMonster>();
    engine::ComponentRegistry::Register<WindowStar>();
    // These two types have no header of their own in the include list; they come in through
    // another header there, so removing an include can break more than the type it is named after.
    engine::ComponentRegistry::Register<StarRewardItemTableViewController>();
    engine::ComponentRegistry::Register<StarRewardItemTableViewCell>();
    engine::ComponentRegistry::Register<ElementStarReward>();
    engine::ComponentRegistry::Register<MapRewardUI>();
    engine::ComponentRegistry::Register<MapSceneUI>();
    engine::ComponentRegistry::Register<RewardSpecialUI>();
    engine::ComponentRegistry::Register<MapMazeUI>();
    engine::ComponentRegistry::Register<WindowExplore>();
    engine::ComponentRegistry::Register<WindowExploreResult>();
    // the tower, its ranking, the stage information and the event stages
    engine::ComponentRegistry::Register<WindowStage>();
    engine::ComponentRegistry::Register<TowerRankUI>();
    engine::ComponentRegistry::Register<TowerRankTableViewController>();
    engine::ComponentRegistry::Register<TowerRankTableViewCell>();
    engine::ComponentRegistry::Register<ElementTowerRank>();
    engine::ComponentRegistry::Register<MapTowerUI>();
    engine::ComponentRegistry::Register<MapTowerLoopTableViewController>();
    engine::ComponentRegistry::Register<MapTowerLoopTableViewCell>();
    // The concrete element is registered, not its base SlotMapTower. The tower cell fetches
    // ElementMapTower from its own object with GetComponent, so both components have to sit on the
    // same node.
    engine::ComponentRegistry::Register<ElementMapTower>();
    engine::ComponentRegistry::Register<MapEventUI>();
    engine::ComponentRegistry::Register<MapEventLoopTableViewController>();
    engine::ComponentRegistry::Register<MapEventLoopTableViewCell>();
    engine::ComponentRegistry::Register<ElementMapEvent>();
}

}  // namespace TzUI
