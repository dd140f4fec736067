/*
 * Enters the component types of the collection, encyclopedia, costume, achievement, daily activity
 * and puzzle screens in the engine's component registry through a single call. The function keeps
 * no state of its own and has no conditions, so one call covers all these screens together. The
 * includes supply the class behind each template argument, which is why a type added to the
 * function also needs its header here.
 */
#include "ui/screens/collection/CollectionComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/collection/CollectRows.h"
#include "ui/screens/collection/CollectUI.h"
#include "ui/screens/collection/CollectionDiscuss.h"
#include "ui/screens/collection/CollectionReview.h"
#include "ui/screens/collection/CollectionUI.h"
#include "ui/screens/collection/CostumeRows.h"
#include "ui/screens/collection/CostumeUI.h"
#include "ui/screens/collection/WindowScreenHeroStory.h"
#include "ui/screens/collection/WindowVote.h"
// achievements and daily activity
#include "ui/screens/collection/AchievementUI.h"
#include "ui/screens/collection/ActivityUI.h"
#include "ui/screens/collection/WindowFilter.h"
#include "ui/screens/collection/WindowGuide.h"
#include "ui/screens/collection/WindowReward.h"
// the puzzle boards
#include "ui/screens/collection/PuzzleRows.h"
#include "ui/screens/collection/PuzzleUI.h"
#include "ui/screens/collection/WindowPuzzleGuide.h"
#include "ui/screens/collection/WindowPuzzlePiece.h"
#include "ui/screens/collection/WindowPuzzleShow.h"

namespace TzUI {

// Only types that sit on scene objects are listed. Plain row data such as ElementCollectData or
// ElementDiscussData is passed by value to the cells and has no entry.
void RegisterCollectionComponents() {
    engine::ComponentRegistry::Register<CollectUI>();
    // A list is made of three cooperating types: the controller holds the row data, the cell
    // receives one entry of it, and the element on the cell's object draws it. CollectUI::Awake
    // puts these same types on the list and its row template.
    engine::ComponentRegistry::Register<CollectItemTableViewController>();
    engine::ComponentRegistry::Register<CollectItemTableViewCell>();
    engine::ComponentRegistry::Register<ElementCollect>();
    // The carousel follows the same split, with its pages in the role of the rows.
    engine::ComponentRegistry::Register<CollectLoopTableViewController>();
    engine::ComponentRegistry::Register<CollectLoopTableViewCell>();
    engine::ComponentRegistry::Register<ElementCollectGroup>();
    engine::ComponentRegistry::Register<CollectionUI>();
    // The comment cell looks up ElementDiscuss on its own object and leaves the row unfilled when
    // there is none, so these two belong together.
    engine::ComponentRegistry::Register<DiscussItemTableViewController>();
    engine::ComponentRegistry::Register<DiscussItemTableViewCell>();
    engine::ComponentRegistry::Register<ElementDiscuss>();
    engine::ComponentRegistry::Register<ReviewItemTableViewController>();
    engine::ComponentRegistry::Register<ReviewItemTableViewCell>();
    engine::ComponentRegistry::Register<ElementReview>();
    engine::ComponentRegistry::Register<WindowVote>();
    engine::ComponentRegistry::Register<WindowScreenHeroStory>();
    // the costume closet
    engine::ComponentRegistry::Register<CostumeUI>();
    engine::ComponentRegistry::Register<CostumeCrew>();
    engine::ComponentRegistry::Register<ElementCostume>();
    engine::ComponentRegistry::Register<CostumeScrollSnapRect>();
    engine::ComponentRegistry::Register<SlotCostume>();
    engine::ComponentRegistry::Register<TriggerCostume>();
    // For the costume rows the Slot types are entered as well as the Element ones; SlotCollect,
    // SlotCollectGroup and SlotDiscuss serve purely as base classes and are not.
    engine::ComponentRegistry::Register<SlotCosOverview>();
    engine::ComponentRegistry::Register<ElementCosOverview>();
    engine::ComponentRegistry::Register<CosOverviewItemTableViewCell>();
    // achievements and daily activity
    engine::ComponentRegistry::Register<AchievementUI>();
    engine::ComponentRegistry::Register<AchievementItemTableViewController>();
    engine::ComponentRegistry::Register<AchievementItemTableViewCell>();
    engine::ComponentRegistry::Register<ElementAchievement>();
    engine::ComponentRegistry::Register<ElementReward>();
    engine::ComponentRegistry::Register<WindowFilter>();
    engine::ComponentRegistry::Register<ActivityUI>();
    engine::ComponentRegistry::Register<ElementDailyActivityTarget>();
    engine::ComponentRegistry::Register<DailyActivityItemTableViewController>();
    engine::ComponentRegistry::Register<DailyActivityItemTableViewCell>();
    engine::ComponentRegistry::Register<ElementDailyActivity>();
    engine::ComponentRegistry::Register<WindowGuide>();
    engine::ComponentRegistry::Register<WindowReward>();
    // the puzzle boards
    engine::ComponentRegistry::Register<PuzzleUI>();
    engine::ComponentRegistry::Register<PuzzleLoopTableViewController>();
    engine::ComponentRegistry::Register<PuzzleLoopTableViewCell>();
    engine::ComponentRegistry::Register<ElementPuzzle>();
    engine::ComponentRegistry::Register<ElementPiece>();
    engine::ComponentRegistry::Register<WindowPuzzleGuide>();
    engine::ComponentRegistry::Register<WindowPuzzlePiece>();
    engine::ComponentRegistry::Register<ElementPuzzleGroup>();
    engine::ComponentRegistry::Register<WindowPuzzleShow>();
}

}  // namespace TzUI
