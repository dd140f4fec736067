#pragma once
// TzUI::SlotMapTower / ElementMapTower: one layer of the tower's looping
// carousel. The element's own image shows the layer picture; it owns five
// floor views made from the floor template on first use (scaled by
// parameter 136, each with the ranked-player template), places node i of the
// layer on floor i and hides the floors the layer has no node for.
// Releasing the pointer on a floor selects it on the tower screen.
// MapTowerLoopTableViewController is the carousel of layers,
// MapTowerLoopTableViewCell hands a layer record to its cell's element.
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/IElement.h"
#include "ui/lists/ScrollRectLoop.h"
#include "ui/lists/TableViewCell.h"
#include "ui/screens/social/NodeMapData.h"

namespace engine {
class Image;
}

namespace TzUI {

class ElementFloor;

struct ElementMapTowerData {
    engine::Ref<engine::SceneObject> m_ElementTowerTemplate;
    engine::Ref<engine::SceneObject> m_ElementUserTemplate;
    LayerMapData m_LayerMapData;
};

class SlotMapTower : public IElement {
public:
    SlotMapTower() = default;
    SlotMapTower(const SlotMapTower& other) : IElement(other) {}

    LayerMapData m_LayerMapData;
    engine::Ref<engine::SceneObject> m_ElementTowerTemplate;
    engine::Ref<engine::SceneObject> m_ElementUserTemplate;

    // True when the layer id is at least 1 and both templates are set.
    bool SetData() override;
    void Clear() {}
};

class ElementMapTower : public SlotMapTower {
public:
    static constexpr int kFloors = 5;

    ElementMapTower() = default;
    // A copied layer makes its own floors.
    ElementMapTower(const ElementMapTower& other) : SlotMapTower(other) {}

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    void HideSelect();
    // Every floor's look, lock and ranks by the selected floor.
    void SetState(int sceneID);
    // Every floor's ranks again.
    void SetTowerRank();
    // A floor released: it becomes the tower screen's selected floor.
    void ClickUpSceneButton(engine::SceneObject* floor);

    const std::vector<engine::Ref<ElementFloor>>& Floors() const { return m_sceneGameObj; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> m_MapImage;
    float m_stageDefaultSize = 1.0f;
    std::vector<engine::Ref<ElementFloor>> m_sceneGameObj;
};

class MapTowerLoopTableViewCell : public TableViewCell<ElementMapTowerData> {
public:
    MapTowerLoopTableViewCell() = default;
    MapTowerLoopTableViewCell(const MapTowerLoopTableViewCell&) = default;

    void UpdateContent(ElementMapTowerData itemData) override;
    ElementMapTower* GetElement() const;
};

class MapTowerLoopTableViewController : public ScrollRectLoop<ElementMapTowerData> {
public:
    MapTowerLoopTableViewController() = default;
    MapTowerLoopTableViewController(const MapTowerLoopTableViewController&) = default;

    bool bInit = false;
    engine::Ref<engine::SceneObject> m_ElementTowerTemplate;
    engine::Ref<engine::SceneObject> m_ElementUserTemplate;
    std::vector<LayerMapData> m_ListMapData;

    void Init() { SetData(); }
    // One record per layer, then the pages again.
    void SetData();
    // The layer element of the middle cell, or null.
    ElementMapTower* GetNowData() const;
};

}  // namespace TzUI
