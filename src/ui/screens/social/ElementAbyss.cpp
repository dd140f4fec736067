#include "ui/screens/social/ElementAbyss.h"

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "data/player/UtilParameter.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/social/AbyssUI.h"
#include "ui/screens/social/ElementFloor.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

bool SlotAbyss::SetData() { return m_LayerMapData.m_ID >= 1 && m_ElementAbyssPrefab; }

void ElementAbyss::Awake() { m_MapImage = GetComponent<engine::Image>(); }

bool ElementAbyss::SetData() {
    if (!SlotAbyss::SetData()) return false;
    for (const engine::Ref<ElementFloor>& floor : m_sceneGameObj)
        if (floor) floor->SetTarget(false);
    m_stageDefaultSize = Util::FloatParameter(EParamIndex::e136_StageDefaultSize);
    if (m_sceneGameObj.empty()) {
        m_sceneGameObj.reserve(kFloors);
        for (int i = 0; i < kFloors; ++i) {
            engine::Ref<engine::SceneObject> node = engine::Object::Instantiate(m_ElementAbyssPrefab.get());
            if (!node) continue;
            node->transform()->SetLocalScale(node->transform()->localScale() * m_stageDefaultSize);
            engine::Ref<ElementFloor> floor = social::Ensure<ElementFloor>(*node);
            floor->FloorType = EFloorType::eFT_Abyss;
            node->transform()->SetParent(transform(), false);
            floor->Clear();
            EventTriggerListener::Get(node.get())->onUp.Append(
                EventTriggerListener::VoidDelegate(this, &ElementAbyss::ClickUpSceneButton));
            m_sceneGameObj.push_back(floor);
        }
    }
    for (const engine::Ref<ElementFloor>& floor : m_sceneGameObj)
        if (floor) social::Show(floor->gameObject(), false);
    const std::vector<NodeMapData>& nodes = m_LayerMapData.NodeMaps;
    for (std::size_t i = 0; i < nodes.size() && i < m_sceneGameObj.size(); ++i) {
        ElementFloor* floor = m_sceneGameObj[i].get();
        if (floor == nullptr) continue;
        floor->ID = nodes[i].m_SceneID;
        floor->Pos = nodes[i].m_Pos;
        floor->AreaIcon = nodes[i].m_AreaIcon;
        floor->TypeIcon = nodes[i].m_TypeIcon;
        floor->Init(nullptr);
        social::Show(floor->gameObject(), true);
    }
    return true;
}

void ElementAbyss::LoadData(ILoadAdapter* loader) {
    SlotAbyss::LoadData(loader);
    if (loader != nullptr && m_MapImage && !m_LayerMapData.m_AreaIcon.empty())
        loader->RequestIcon(m_LayerMapData.m_AreaIcon, m_MapImage);
}

void ElementAbyss::SetState(int sceneID) {
    for (const engine::Ref<ElementFloor>& floor : m_sceneGameObj)
        if (floor) floor->SetState(sceneID);
}

void ElementAbyss::ClickUpSceneButton(engine::SceneObject* node) {
    engine::Ref<ElementFloor> floor = node != nullptr ? node->GetComponent<ElementFloor>() : nullptr;
    AbyssUI* screen = MainUI::GetUI<AbyssUI>(UIName::EUI::ui_abyss);
    if (!floor || screen == nullptr) return;
    screen->m_SceneID = floor->ID;
    screen->SetNodeState();
}

void ElementAbyss::OnDestroy() {
    // The layer picture this element asked for goes back to the loader.
    if (m_MapImage && m_MapImage->sprite())
        ResourceLoader::ReleaseResource(LoadingType::UIIcon, m_MapImage->spriteName(), true);
    m_MapImage = nullptr;
}

}  // namespace TzUI
