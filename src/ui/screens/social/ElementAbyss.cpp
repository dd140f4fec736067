/*
 * Fills one abyss layer with floors, passes the selected stage on to them and reports a released
 * floor to the abyss screen. SetData has to come before SetState, since the floors that SetState
 * walks are created there. The layer picture is requested in LoadData and given back in OnDestroy.
 */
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
    m_stageDefaultSize = Util::FloatParameter(EParamIndex::e136_StageDefaultSize);
    // The first null leaves the floors without player portraits, the second without a loader for
    // their Init. The scale and the release handler matter only on the call that creates the
    // floors.
    PlaceLayerFloors(m_sceneGameObj, transform(), m_ElementAbyssPrefab.get(), EFloorType::eFT_Abyss, nullptr,
                     m_stageDefaultSize, EventTriggerListener::VoidDelegate(this, &ElementAbyss::ClickUpSceneButton),
                     m_LayerMapData, nullptr, kFloors);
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
    // The new stage is stored first, so SetNodeState already runs with it in place.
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
