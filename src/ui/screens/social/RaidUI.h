#pragma once
// TzUI::RaidUI: the friend raid screen "ui_raid", on the hub with its back
// button only. Two pages, each shown while its tab toggle is on: the raids
// running ("now"), with the friend raid team's crew row (team 6, a tap
// opens its formation), the key cost of the selected raid and the start,
// and the ended raids ("past"), with the count of rewards taken against
// parameter 301. The screen only reads the friend store; every raid comes
// from the server's raid reports (refresh 64 refills, 63 redraws the times).
//
// Starting: the selected raid's activity names the scene; with enough main
// keys (the hub's key check, which otherwise offers keys itself) the player
// confirms (text 3069) and "UIEnterNode"(scene, 6, 0, 0, finder, 0) goes out.
// A selected raid that a refill no longer holds among the running ones is
// let go: the start button is off again until another is picked.
#include <any>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/social/RaidTableViewController.h"

class FriendBattle;

namespace TzUI {

class ElementCrewNew;

class RaidUI : public MainMenu {
public:
    static constexpr int kRaidTeam = 6;  // eTT_FriendBattle

    RaidUI() = default;
    RaidUI(const RaidUI& other) : MainMenu(other) {}

    engine::Ref<RaidTableViewController> m_NowList, m_PastList;

    void OnPreLoad(IAsyncRequestLoad& request) override { (void)request; }
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    const std::shared_ptr<FriendBattle>& SelectFriendBattle() const { return m_SelectFriendBattle; }
    // Picks a running raid (null: none) and redraws the key line and the start button.
    void SetSelectFriendBattle(std::shared_ptr<FriendBattle> raid);
    void StartRaid();
    void ServerStartRaid(std::any carrier_obj);

protected:
    void Awake() override;

private:
    void Init();
    void SetKeyLine();
    void SetTeamList();
    void SetRewardHint();
    void SetEmptyHint();
    // Lets the selected raid go when the running list no longer holds it.
    void DropVanishedSelection();

    engine::Ref<engine::Button> m_BtnStart;
    engine::Ref<engine::Text> m_TxtKey, m_TxtHint;
    engine::Ref<engine::SceneObject> m_EmptyArea, m_Container, m_ElementCrewPrefab, m_ElementAvatarPrefab;
    engine::Ref<engine::SceneObject> m_Pages[2];
    engine::Ref<engine::Toggle> m_TogglePages[2];
    std::vector<engine::Ref<ElementCrewNew>> m_allTeam;
    std::shared_ptr<FriendBattle> m_SelectFriendBattle;
};

}  // namespace TzUI
