#pragma once
// TzUI::MapTowerUI: the tower "ui_map_tower". The tower's floors (parameter
// 225 to parameter 226, one scene row each) stand in layers of five, one
// transport row per layer from id 225 on; the screen shows one layer at a
// time in a looping carousel (ElementMapTower), with the tower team row, the
// selected floor's key cost, monster counts and reward, and the start, info,
// spot (back to the next floor) and ranking buttons. A floor is started
// with team 4 for its activity keys; the floors show the ranked players.
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/social/NodeMapData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class ElementCrewNew;
class MapTowerLoopTableViewController;

class MapTowerUI : public MainMenu {
public:
    static constexpr int kFloorsPerLayer = 5;
    static constexpr int kTowerTeam = 4;  // ETeamType eTT_Tower

    MapTowerUI() = default;
    MapTowerUI(const MapTowerUI& other) : MainMenu(other) {}

    int m_SceneID = 0;
    bool m_BackKeyEnable = false;

    void OnPreLoad(IAsyncRequestLoad& request) override { (void)request; }
    void OnTop() override;
    void OnBackKey() override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    // The layers of a tower from floor `start` to floor `end`: five floors a layer, the last one partial.
    static int CountLayers(int start, int end);

    void SetNowProcess();
    void SetData();
    void SetNodeState();
    void SetTowerRank();
    void SetBtnState();
    bool CheckBtnStart() const;
    void GetMonsterNumOfTeam(int monsterTeamID);
    static void GetTowerRank();
    void GetChilds();
    void ClickBattleScene();
    void ClickInfoButton();
    void ClickSpotButton();
    void ClickRankButton();
    void ClickUpSceneButton(engine::SceneObject* obj);

    int LayerCount() const { return m_layerAllCount; }
    const std::vector<LayerMapData>& Layers() const { return m_listMapData; }
    MapTowerLoopTableViewController* Loop() const { return m_MapTowerLoop.get(); }
    int BossNum() const { return m_bossNum; }
    int EliteNum() const { return m_eliteNum; }
    int MonsterNum() const { return m_monsterNum; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FindChilds();
    void FindButtonEvent();
    void InitLayers();
    void InitNodes();
    void SetTeamList();

    engine::Ref<engine::Text> m_TextSceneName;
    engine::Ref<engine::SceneObject> m_Map, m_Container;
    engine::Ref<engine::Button> m_BtnStart;
    engine::Ref<engine::Text> m_TextMonster01, m_TextMonster02, m_TextMonster03, m_Reward;
    engine::Ref<engine::Image> m_RewardIcon;
    engine::Ref<engine::Text> m_CostAP;
    engine::Ref<engine::SceneObject> m_ElementTowerTemplate, m_ElementCrewTemplate, m_ElementAvatarTemplate,
        m_ElementUserTemplate;
    engine::Ref<MapTowerLoopTableViewController> m_MapTowerLoop;
    engine::Ref<engine::SceneObject> m_MapTowerLoopCell;
    int m_layerAllCount = 0;
    std::vector<engine::Ref<ElementCrewNew>> m_allTeam;
    std::vector<LayerMapData> m_listMapData;
    int m_bossNum = 0, m_eliteNum = 0, m_monsterNum = 0;
};

}  // namespace TzUI
