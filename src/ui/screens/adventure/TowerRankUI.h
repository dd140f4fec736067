#pragma once
// TzUI::TowerRankUI: the tower ranking "ui_tower_rank": the player's own
// rank at the top, a refresh button limited in time (parameter 84 minutes
// since the last refresh, kept in the rank manager), and the best tower
// climbers of the shown ranking, each row with the player's portrait and a
// frame by rank, level, power, main hero, name, guild and reached floor.
// The tower screen keeps the ranking current and passes its rank updates on.
#include <memory>
#include <string>

#include "data/player/FriendData.h"
#include "engine/Ref.h"
#include "ui/framework/IElement.h"
#include "ui/lists/TableViewController.h"
#include "ui/screens/mainmenu/MainMenu.h"

class HeroData;

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TzUI {

struct ElementTowerRankData {
    std::shared_ptr<FriendData> m_FriendData;
    int Rank = 0;
};

class SlotTowerRank : public IElement {
public:
    SlotTowerRank() = default;
    SlotTowerRank(const SlotTowerRank& other) : IElement(other) {}

    std::shared_ptr<FriendData> TowerFriendData;
    int Rank = 0;
    std::shared_ptr<HeroData> TowerHeroData;
    std::string UserImageName, UserFrameName, HeroImageName, EdgeImageName, FrameImageName;

    bool SetData() override;
};

class ElementTowerRank : public SlotTowerRank {
public:
    static constexpr int kStars = 5;

    ElementTowerRank() = default;
    // A copied row finds its own nodes.
    ElementTowerRank(const ElementTowerRank& other) : SlotTowerRank(other) {}

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> m_User, m_UserFrame, m_Avatar, m_HeroEdge, m_HeroFrame;
    engine::Ref<engine::Text> m_UserLv, m_NumForce, m_HeroLv, m_TxtRank, m_TxtName, m_TxtGuild, m_TxtStage;
    engine::Ref<engine::SceneObject> m_HeroStars[kStars], m_HeroAWakeStars[kStars];
};

class TowerRankTableViewCell : public TableViewCell<ElementTowerRankData> {
public:
    TowerRankTableViewCell() = default;
    TowerRankTableViewCell(const TowerRankTableViewCell&) = default;

    void UpdateContent(ElementTowerRankData itemData) override;
};

class TowerRankTableViewController : public TableViewController<ElementTowerRankData> {
public:
    TowerRankTableViewController() = default;
    TowerRankTableViewController(const TowerRankTableViewController&) = default;

    bool bInit = false;

    void Init();
    void SetData();
};

class TowerRankUI : public MainMenu {
public:
    TowerRankUI() = default;
    TowerRankUI(const TowerRankUI& other) : MainMenu(other) {}

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetTopData();
    void GetChilds();
    // The refresh button: a new ranking is asked for when the limit allows.
    static void RefreshRank();
    // False (and the message box) within parameter 84 minutes of the last
    // refresh; otherwise the refresh time becomes now.
    static bool CheckRefresh();

    TowerRankTableViewController* List() const { return m_TowerRankList.get(); }

protected:
    void Awake() override;

private:
    void FindChilds();
    void FindButtonEvent();

    engine::Ref<engine::Text> m_TextSelfRank, m_TextRefreshHint;
    engine::Ref<TowerRankTableViewController> m_TowerRankList;
};

}  // namespace TzUI
