#pragma once
// TzUI::PvpRankUI: the arena ranking screen "ui_pvp_rank": the player's own
// ranking, the ranking list in pages of 20 with the page line, the refresh
// button (limited to once an interval: inside it a message says so and
// nothing is sent) and the list kinds' tabs (only the season tab shows).
// A row's duel, once the server has prepared it (eER_PvpMain_Fight), opens
// the transition screen on its duel page.
#include <vector>

#include "data/player/PvpDB.h"
#include "engine/Ref.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/social/PkRankTableViewController.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class PvpRankUI : public MainMenu {
public:
    static constexpr int m_MaxContents = 20;
    static constexpr int m_MaxPages = 5;
    static constexpr int FamousMaxPage = 3;

    PvpRankUI() = default;
    PvpRankUI(const PvpRankUI& other) : MainMenu(other) {}

    void OnPreLoad(IAsyncRequestLoad& request) override { (void)request; }
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    static int GetPvpRankingPageCount();
    void SetData();
    void SetTabType(EPvpRankPage kind);
    void PageChange(int delta);
    void RefreshPage();
    bool CheckTime();
    void DuelStart();

    int FriendMaxPage = 5;
    EPvpRankPage m_PvpRankPage = EPRP_ThisSeason;
    int m_NowPageIndex = 0;
    int m_NowMaxPage = 1;

    PkRankTableViewController* List() const { return m_List.get(); }

protected:
    void Awake() override;

private:
    void GetChilds();
    void Refill();
    void SetPageText();

    std::vector<engine::Ref<engine::Toggle>> m_TogglePages;
    engine::Ref<PkRankTableViewController> m_List;
    engine::Ref<engine::Text> m_OwnRank, m_Hint, m_PageText;
};

}  // namespace TzUI
