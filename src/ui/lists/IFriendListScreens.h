#pragma once
// What the common windows ask of the friend screens for their rows, reached
// through Service<IFriendListScreens>. Unwired: no rows, nothing drawn.
#include <memory>
#include <string_view>

class FriendData;

namespace engine {
class SceneObject;
}

namespace TzUI {

class WindowDisplay;

class IFriendListScreens {
public:
    static constexpr std::string_view kProvider =
        "FriendUI, the friend raid and the raid pop-up \"ui_befall\" (src/ui/screens/social)";
    virtual ~IFriendListScreens() = default;

    enum class EPartnerList { Friend, TowerRank, EPST_Raid };

    // The partner list (friends to borrow a hero from, or the friends'
    // ranking of tower level `id`) on a list node of the display window;
    // answers its row count.
    virtual int PartnerListInit(engine::SceneObject& list, EPartnerList kind, int id) {
        (void)list, (void)kind, (void)id;
        return 0;
    }
    // The friend list of the friend raid, with select rows asking the window
    // (WindowDisplay IsSelect / SelectID); answers its row count.
    virtual int FriendBattleListInit(engine::SceneObject& list, WindowDisplay& window) {
        (void)list, (void)window;
        return 0;
    }
    // The raid pop-up "ui_befall": on its raid page, invites friends.
    virtual void RaidInviteFriend() {}
    // The input window's search result row under `holder`: the found player
    // (a row of the friend search tab); null clears the row.
    virtual void FriendSearchRow(engine::SceneObject& holder, const std::shared_ptr<FriendData>& player) {
        (void)holder, (void)player;
    }
};

}  // namespace TzUI
