#pragma once
// TzUI::ListHooks: what the lists and item widgets ask of screens that sit
// beside them (the formation screen, the maze, the accessory composer, the
// wheel, the social and guild screens' rows). Each such screen fills its hooks when it is made and empties them
// when it goes; an empty hook means the screen is not there to ask. One
// process-wide set, emptied with every world reset.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/tables/EBioJobType.h"

class FriendData;
class GuildBaseData;
class ItemData;

namespace engine {
class SceneObject;
}

namespace TzUI {

class WindowDisplay;
enum class EItemListType : int32_t;

struct ListHooks {
    // The maze screen's pages, as its GetNowTab tells them.
    enum class EMazePage { Send, Go };

    // The formation screen "ui_team": the page view shows team `page`.
    std::function<void(int page)> TeamSetTeamIndex;
    // The maze screen "ui_map_maze": the page it shows; the item slot ids it
    // sends a treasure hunt with and goes on one with.
    std::function<EMazePage()> MazeGetNowTab;
    std::function<void(int locId)> MazeSetSendItemUID;
    std::function<void(int locId)> MazeSetGoItemUID;
    // Loads the maze screen (none is open) and has it go on (`go`) or send
    // a treasure hunt with the item at that slot id.
    std::function<void(int locId, bool go)> MazeLoadWithItem;
    // The accessory composer "ui_accessory_compose": an accessory offered as
    // compose cost; answers whether it is now picked.
    std::function<bool(int locId)> AccessoryComposeSetCostCompose;
    // The wheel "ui_wheel": the items of its second list.
    std::function<std::vector<std::shared_ptr<ItemData>>()> WheelType2List;

    // The hero roster "ui_army": its job filter for the grid's hero lists.
    std::function<EBioJobType()> ArmyClassSort;
    // The hero screens' avatar view on an element node of a grid's hero list
    // (the list type, the hero's template id, the second avatar style, every
    // element node of the grid); called when the grid is built or redrawn.
    std::function<void(engine::SceneObject& element, EItemListType type, int heroTampleID, bool isAvatarV2,
                       const std::vector<engine::SceneObject*>& all)>
        HeroListElement;

    // The social and guild screens' rows in the common windows.
    enum class EPartnerList { Friend, TowerRank };
    // The partner list (friends to borrow a hero from, or the friends'
    // ranking of tower level `id`) on a list node of the display window;
    // answers its row count.
    std::function<int(engine::SceneObject& list, EPartnerList kind, int id)> PartnerListInit;
    // The friend list of the friend raid, with select rows asking the window
    // (WindowDisplay IsSelect / SelectID); answers its row count.
    std::function<int(engine::SceneObject& list, WindowDisplay& window)> FriendBattleListInit;
    // The raid pop-up "ui_befall": on its raid page, invites friends.
    std::function<void()> RaidInviteFriend;
    // The input window's search result row under `holder`: the found guild
    // (with its own detail panel) or the found player (a row of the friend
    // search tab); null clears the row.
    std::function<void(engine::SceneObject& holder, const std::shared_ptr<GuildBaseData>& guild)> GuildSearchRow;
    std::function<void(engine::SceneObject& holder, const std::shared_ptr<FriendData>& player)> FriendSearchRow;

    static ListHooks& Get();
};

}  // namespace TzUI
