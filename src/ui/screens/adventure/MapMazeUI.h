#pragma once
// TzUI::MapMazeUI: the maze screen "ui_map_maze". Its go page enters a maze
// scene in person with the maze team (team 5) for a map item whose first
// variable names the scene; its send page runs the four treasure-hunt
// groups: each sends up to four heroes away with a maze map item for the
// item's minutes (less for the heroes' stars), then finishes, is stopped or
// is quickened for gems. The server owns the hunts: the screen mirrors the
// player's four assignment records and redraws on their refresh codes (29
// rebuilt, 30 the per-second tick, 0 back on top).
//
// Times are shown and charged in whole hours (days counted in), minutes and
// seconds. A rebuild keeps a free group's unsent item and heroes while they
// are still valid; a send with a hero already on a hunt is refused with a
// warning.
#include <any>
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/screens/mainmenu/MainMenu.h"

class AssignData;

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class ElementAvatarNew;
class ElementCrewNew;
class ElementItem;

// One treasure-hunt group as the screen sees it.
struct TreasureTeamData {
    TreasureTeamData() = default;
    TreasureTeamData(int teamIndex, std::vector<int> heroes, float leftTime, int itemID)
        : TeamIndex(teamIndex), HerosAssigneds(std::move(heroes)), LeftTime(leftTime), ItemID(itemID) {}

    int TeamIndex = 0;
    std::vector<int> HerosAssigneds;  // no zeros, at most 4
    float LeftTime = 0.0f;            // seconds
    int ItemID = 0;                   // the hunt's map item id; above 0 while out hunting
    int ItemUID = -1;                 // the bag slot picked for a free group; -1 none

    bool IsAssigned() const { return ItemID > 0; }
    bool IsDone() const { return LeftTime <= 0.0f; }
    bool HasItem() const { return ItemID > 0 || ItemUID > 0; }
    bool HasHeros() const { return !HerosAssigneds.empty(); }
};

class MapMazeUI : public MainMenu {
public:
    enum class EMapMazePageType : std::int32_t { eMMPT_None = -1, eMMPT_Go = 0, eMMPT_Send = 1 };
    enum class EMazePageSendType : std::int32_t {
        eMPST_None = -1,
        eMPST_Group1 = 0,
        eMPST_Group2 = 1,
        eMPST_Group3 = 2,
        eMPST_Group4 = 3,
        eMPST_Max = 4,
    };
    static constexpr int HeroSlotMax = 4;
    static constexpr int RewardSlotNum = 3;
    static constexpr int kMazeTeam = 5;
    static constexpr float kBtnCD = 0.8f;
    // Minutes a hero of star s takes off a hunt: parameter heroStarSubTimeIndex[s - 1].
    static const int heroStarSubTimeIndex[10];

    MapMazeUI() = default;
    MapMazeUI(const MapMazeUI& other) : MainMenu(other) {}

    // The pending picks (bag slot ids, -1 none), set by the openers and the bag.
    int MazeGoItemUID = 0;
    int MazeSendItemUID = 0;

    void OnTop() override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    EMapMazePageType GetNowTab() const;
    void ClearAllItem();
    bool GetNowGroupIsAssigned() const;
    // The selected group's own hero list (the roster edits it in place);
    // an empty scratch list while no group is selected.
    std::vector<int>& GetHeroAssigned();
    // Redraws the four avatars from the selected group, then the time.
    void SetHeroAssigned();
    static bool CheckGroupTab(int tabIndex) { return tabIndex < HeroSlotMax; }

    EMazePageSendType GetCanUseGroupTab();
    void SetGroupTab(int tabIndex);
    void ShowTab(EMapMazePageType type, bool show);

    void GoBtnStartClick();
    void MazeSendBtnStartClick();
    void BtnStopClick();
    void BtnQuickTimeClick();
    void QuickTimeOk(std::any carrier);

    // The gems a quicken of that many seconds left costs (parameter 222 per
    // started hour; 0 when it does not parse).
    static int QuickenCost(int leftSeconds);
    // The hunt's seconds for a map item and the heroes (the stars' minutes off).
    static int ExpectedSeconds(int itemID, const std::vector<int>& heroes);

    int GroupIndex() const { return m_groupIndex; }
    int GoItemUID() const { return m_goItemUID; }
    const std::vector<TreasureTeamData>& Groups() const { return m_treasureTeamData; }
    const std::vector<engine::Ref<ElementAvatarNew>>& Avatars() const { return m_avatars; }
    const std::vector<engine::Ref<ElementItem>>& SendRewards() const { return m_sendRewards; }
    const std::vector<engine::Ref<ElementItem>>& GoRewards() const { return m_goRewards; }
    bool IsSendReady() const { return m_bInit; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GetChilds();
    void OpenBag();
    void GroupTabInit(bool keepChoices);
    void SetData();
    void SetMazeMapData();
    void SetMazeSendData();
    void SetSendItem();
    void SetLeftTime(int group);
    void SetBtnState();
    void SyncPages();
    void RedrawActivePage();
    void BuildRewards(int dropID, std::vector<engine::Ref<ElementItem>>& icons,
                      const std::vector<engine::Ref<engine::SceneObject>>& slots);
    bool ValidGroup() const;

    // pages and tabs
    std::vector<engine::Ref<engine::SceneObject>> m_Pages;
    std::vector<engine::Ref<engine::Toggle>> m_TogglePages;
    engine::Ref<engine::SceneObject> m_CrewTemplate, m_AvatarTemplate, m_ItemTemplate;
    // go page
    engine::Ref<engine::Text> m_GoTitle, m_GoTip;
    engine::Ref<engine::SceneObject> m_GoHints, m_GoCrewContainer;
    engine::Ref<engine::Image> m_GoIcon;
    std::shared_ptr<engine::Sprite> m_GoEmptySprite;
    std::vector<engine::Ref<engine::SceneObject>> m_GoRewardSlots;
    std::vector<engine::Ref<ElementItem>> m_goRewards;
    engine::Ref<engine::Button> m_GoPickup, m_GoStart;
    engine::Ref<ElementCrewNew> m_crew;
    int m_goItemUID = -1;
    // send page
    engine::Ref<engine::Text> m_SendTitle, m_SendTip, m_TxtTime, m_TxtStart;
    engine::Ref<engine::SceneObject> m_SendHints, m_SendBottom;
    engine::Ref<engine::Image> m_SendIcon;
    engine::Ref<engine::SceneObject> m_tampleIcon;
    std::vector<engine::Ref<engine::SceneObject>> m_SendRewardSlots, m_AvatarPos;
    std::vector<engine::Ref<ElementItem>> m_sendRewards;
    std::vector<engine::Ref<engine::Toggle>> m_GroupToggles;
    std::vector<engine::Ref<ElementAvatarNew>> m_avatars;
    engine::Ref<engine::Button> m_BtnQuick, m_SendPickup, m_BtnStart, m_BtnStop;
    std::vector<TreasureTeamData> m_treasureTeamData;
    std::vector<int> m_noHeroes;
    int m_groupIndex = -1;
    bool m_bInit = false;
};

}  // namespace TzUI
