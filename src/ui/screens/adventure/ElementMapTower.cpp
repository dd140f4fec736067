/*
 * Shows the tower map as a list whose entries are layers with several floors each. The controller
 * turns its layer list into cell data, a cell copies that data into the element on its own object
 * and calls Init, and the element places the floors and requests the layer's picture. The placed
 * floors are kept in m_sceneGameObj, which the later updates of selection, state and rank walk
 * through. A click on a floor goes to the open tower screen, which holds the chosen scene id.
 */
#include "ui/screens/adventure/ElementMapTower.h"

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "data/player/UtilParameter.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/adventure/AdventureNodes.h"
#include "ui/screens/adventure/MapTowerUI.h"
#include "ui/screens/social/ElementFloor.h"

namespace TzUI {

// A layer counts as usable from id 1 upwards, and both templates must be present; otherwise
// ElementMapTower::SetData places no floors and returns false.
bool SlotMapTower::SetData() { return m_LayerMapData.m_ID >= 1 && m_ElementTowerTemplate && m_ElementUserTemplate; }

void ElementMapTower::Awake() { m_MapImage = GetComponent<engine::Image>(); }

bool ElementMapTower::SetData() {
    if (!SlotMapTower::SetData()) return false;
    m_stageDefaultSize = Util::FloatParameter(EParamIndex::e136_StageDefaultSize);
    PlaceLayerFloors(m_sceneGameObj, transform(), m_ElementTowerTemplate.get(), EFloorType::eFT_MapTower,
                     m_ElementUserTemplate, m_stageDefaultSize,
                     EventTriggerListener::VoidDelegate(this, &ElementMapTower::ClickUpSceneButton), m_LayerMapData,
                     MainUI::CommonLoader(), kFloors);
    return true;
}

void ElementMapTower::LoadData(ILoadAdapter* loader) {
    SlotMapTower::LoadData(loader);
    // The picture is only requested when there is a loader, an image component and an icon name.
    if (loader != nullptr && m_MapImage && !m_LayerMapData.m_AreaIcon.empty())
        loader->RequestIcon(m_LayerMapData.m_AreaIcon, m_MapImage);
}

void ElementMapTower::HideSelect() {
    for (const engine::Ref<ElementFloor>& floor : m_sceneGameObj)
        if (floor) floor->SetTarget(false);
}

void ElementMapTower::SetState(int sceneID) {
    for (const engine::Ref<ElementFloor>& floor : m_sceneGameObj)
        if (floor) floor->SetState(sceneID);
}

void ElementMapTower::SetTowerRank() {
    for (const engine::Ref<ElementFloor>& floor : m_sceneGameObj)
        if (floor) floor->UpdateRank();
}

void ElementMapTower::ClickUpSceneButton(engine::SceneObject* node) {
    engine::Ref<ElementFloor> floor = node != nullptr ? node->GetComponent<ElementFloor>() : nullptr;
    MapTowerUI* screen = MainUI::GetUI<MapTowerUI>(UIName::EUI::ui_map_tower);
    if (!floor || screen == nullptr) return;
    // The id is stored before SetNodeState runs, so the refresh starts from the new choice:
    // clicking the floor with ID 12 first makes m_SceneID 12.
    screen->m_SceneID = floor->ID;
    screen->SetNodeState();
}

void ElementMapTower::OnDestroy() {
    // The layer picture this element asked for goes back to the loader.
    if (m_MapImage && m_MapImage->sprite())
        ResourceLoader::ReleaseResource(LoadingType::UIIcon, m_MapImage->spriteName(), true);
    m_MapImage = nullptr;
}

void MapTowerLoopTableViewCell::UpdateContent(ElementMapTowerData itemData) {
    engine::Ref<ElementMapTower> element = GetComponent<ElementMapTower>();
    if (!element) return;
    // The item data is this method's own copy, so the layer can be moved out of it. Layer and
    // templates must be in place before Init, because SetData checks them.
    element->m_LayerMapData = std::move(itemData.m_LayerMapData);
    element->m_ElementTowerTemplate = itemData.m_ElementTowerTemplate;
    element->m_ElementUserTemplate = itemData.m_ElementUserTemplate;
    element->Init(MainUI::CommonLoader());
}

ElementMapTower* MapTowerLoopTableViewCell::GetElement() const { return GetComponent<ElementMapTower>().get(); }

void MapTowerLoopTableViewController::SetData() {
    // The table is rebuilt from scratch in the order of m_ListMapData, each entry with the same
    // two templates. An empty layer list leaves an empty table, and UpdateContents runs in that
    // case too.
    tableData.clear();
    tableData.reserve(m_ListMapData.size());
    for (const LayerMapData& layer : m_ListMapData)
        tableData.push_back({m_ElementTowerTemplate, m_ElementUserTemplate, layer});
    UpdateContents();
}

ElementMapTower* MapTowerLoopTableViewController::GetNowData() const {
    // The cast gives null both when there is no current cell and when it is of another type, so
    // callers must expect null.
    auto* cell = dynamic_cast<MapTowerLoopTableViewCell*>(GetNowCell());
    return cell != nullptr ? cell->GetElement() : nullptr;
}

}  // namespace TzUI
