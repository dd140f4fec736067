#pragma once
// TzUI::MapUI: the world map "ui_map", the entry of the adventure. It shows
// the maps of one difficulty as nodes on the world picture, below four
// difficulty buttons (the fourth, the two-day map, only after its mission).
// A tap on an open map opens its stage list; a tap on the Capital asks, then
// enters it through the server. A map the server announced as newly reached
// grows in, is centred on, and the server is told it was shown.
#include <string>
#include <vector>

#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/screens/adventure/ElementStage.h"
#include "ui/screens/adventure/NodeAnimation.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class MapUI : public MainMenu {
public:
    static constexpr int KingCityID = 1;
    static constexpr const char* m_StageOpenEffectName = "s70030";

    struct LevelComponent {
        engine::Ref<engine::SceneObject> m_Obj;
        engine::Ref<engine::Toggle> m_Toggle;
    };
    struct StageComponent {
        engine::Ref<engine::SceneObject> m_Obj;
        engine::Ref<NodeAnimation> m_NodeAnim;
        engine::Ref<ElementStage> m_ElementStage;
    };
    struct MapData {
        int m_ID = 0;
        ETransportSceneType m_MapType = ETransportSceneType::eTST_None;
        std::string m_Name;
        std::string m_ButtonIcon;
        engine::Vector2 m_Pos;
    };

    MapUI() = default;
    MapUI(const MapUI& other) : MainMenu(other) {}

    EDifficultType m_MapLevel = eDT_Level1;

    void OnPreLoad(IAsyncRequestLoad& request) override;
    void OnTop() override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    // The hub's opening fields (GoMap): the difficulty, then its chosen map.
    static void SetOpening(UI& screen, int level, int transportID);
    void SetNowMap(int transferID);
    void SetMapState(int level);
    bool GetLevelState(int level) const;
    void ClickSceneButton(engine::SceneObject* node);
    void EnterScene(engine::SceneObject* node);
    static void EnterMainCity(std::any carrier);
    void SetTwoDayButton();
    void SetNodeAnimation();
    // Another difficulty than the shown one, whose button the player can
    // use, lists the map.
    bool OpenDifficultyHolds(int transportID) const;
    void SetNodeAnimationButtonState();
    void SetMapPos();

    const std::vector<StageComponent>& Nodes() const { return m_mapList; }
    // The node entry showing that map, or null.
    ElementStage* NodeOf(int transportID) const;
    engine::SceneObject* MapContainer() const { return m_Map.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void GetChilds();
    void SetMapData();
    void SetElementStage(std::size_t slot, const MapData& map);
    void SetStageData(ElementStage& node, const MapData& map);

    engine::Ref<engine::Text> m_TxtTitle;
    engine::Ref<engine::SceneObject> m_Map, m_WorldMap, m_NodeTemplate;
    std::vector<LevelComponent> m_LevelBtn;
    int m_twoDaySceneID = 0;
    bool m_init = false;
    engine::OrderedMap<int, engine::OrderedMap<int, MapData>> m_mapSceneData;
    engine::OrderedMap<int, std::vector<MapData>> m_mapListScene;
    std::vector<StageComponent> m_mapList;
};

}  // namespace TzUI
