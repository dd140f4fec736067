#pragma once
// TzUI::MapStageUI: the stage list "ui_map_stage" of one map: its stages as
// nodes on the map's own picture, the player's three main teams as pages
// below (the page shown is the team a stage is started with) and the star
// button. It marks the current stage and opens the stage entry window for a
// tapped stage, the star reward window from the star button.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/screens/adventure/ElementStage.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class ElementCrewNew;
class ScrollSnapRect;

class MapStageUI : public MainMenu {
public:
    struct StageMapData {
        int m_ID = 0;
        ETransportSceneType m_MapType = ETransportSceneType::eTST_None;
        std::string m_Name;
        std::string m_ButtonIcon;
        std::string m_AreaIcon;
        engine::Vector2 m_Pos;
    };

    MapStageUI() = default;
    MapStageUI(const MapStageUI& other) : MainMenu(other) {}

    // Set by the opener before the screen is shown.
    int ID = 0;
    std::string Name;
    ETransportSceneType MapType = ETransportSceneType::eTST_None;

    void OnPreLoad(IAsyncRequestLoad& request) override;
    void OnTop() override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetMapStage();
    void SetData();
    void SetStageData();
    void SetTeamList();
    void SetNowStage();
    void MoveTeam();
    void ClickUpSceneButton(engine::SceneObject* node);
    void ClickBattleScene();
    void ClickStarButton();
    static void CheckEndStage();

    int SceneID() const { return m_sceneID; }
    const std::vector<engine::Ref<ElementStage>>& Stages() const { return m_sceneGameObj; }
    const std::vector<StageMapData>& MapData() const { return m_listMapData; }
    ElementStage* NowStage() const { return m_nowElementStage.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GetChilds();
    void MarkOnly(ElementStage* stage);

    engine::Ref<engine::Text> m_TextSceneName;
    engine::Ref<engine::Image> m_MapIcon;
    engine::Ref<engine::SceneObject> m_Map, m_Container, m_StageTemplate, m_CrewTemplate, m_AvatarTemplate;
    engine::Ref<engine::Button> m_BtnStar;
    engine::Ref<ScrollSnapRect> m_ScrollTeam;
    std::vector<engine::Ref<ElementCrewNew>> m_allTeam;
    std::vector<engine::Ref<ElementStage>> m_sceneGameObj;
    int m_sceneID = 0;
    float m_stageDefaultSize = 1.0f;
    engine::Ref<ElementStage> m_nowElementStage;
    std::vector<StageMapData> m_listMapData;
};

}  // namespace TzUI
