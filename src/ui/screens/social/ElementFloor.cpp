#include "ui/screens/social/ElementFloor.h"

#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/player/DB.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/UtilParameter.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

void SlotFloor::Clear() {
    ID = 0;
    Pos = engine::Vector2();
    AreaIcon.clear();
    TypeIcon.clear();
}

void ElementFloor::Awake() {
    engine::SceneObject* root = gameObject();
    m_Button = GetComponent<engine::Image>();
    m_Panel = social::Find<engine::Image>(root, "panel");
    m_Icon = social::Find<engine::Image>(root, "icon");
    m_TypeIcon = social::Find<engine::Image>(root, "icon_type");
    m_Name = social::Find<engine::Text>(root, "txt_name");
    m_Target = root->FindChild("target");
}

bool ElementFloor::SetData() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetAnchoredPosition(Pos);
    const SceneQueryTable* scenes = QueryDB::Scene();
    const SceneQueryRow* row = scenes != nullptr ? scenes->GetDataByID(ID) : nullptr;
    social::SetText(m_Name.get(), row != nullptr ? row->m_sceneName.str() : std::string());
    return true;
}

void ElementFloor::LoadData(ILoadAdapter* loader) {
    SlotFloor::LoadData(loader);
    if (loader != nullptr && !AreaIcon.empty() && m_Button) loader->RequestIcon(AreaIcon, m_Button);
}

void ElementFloor::SetTarget(bool on) { social::Show(m_Target.get(), on); }

void ElementFloor::SetState(int sceneID) {
    if (FloorType == EFloorType::eFT_Abyss) {
        ExpeditionDB* store = DB::instance() != nullptr ? DB::instance()->ExpeditionDB() : nullptr;
        const int nowLevel = store != nullptr && store->ExpedIdionData ? store->ExpedIdionData->m_NowLevel : -1;
        const int reached = Util::IntParameter(EParamIndex::e523_AbyssStart) + nowLevel + 1;
        m_Cleared = ID < reached;
        if (ILoadAdapter* loader = MainUI::CommonLoader(); loader != nullptr) {
            if (m_Panel) loader->RequestIcon(m_Cleared ? "panel_map02" : "panel_map01", m_Panel);
            if (m_Icon) loader->RequestIcon(m_Cleared ? "icon_map02" : "icon_map01", m_Icon);
            if (m_TypeIcon && !TypeIcon.empty()) loader->RequestIcon(TypeIcon, m_TypeIcon);
        }
    }
    SetTarget(ID == sceneID);
}

}  // namespace TzUI
