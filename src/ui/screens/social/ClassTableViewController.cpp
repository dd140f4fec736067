/*
 * Turns the arena tier table into list rows and draws each one with its reward item. The
 * controller stores pointers to table rows, the cell hands one to the ElementClass on its scene
 * object, and that element looks up the item before it writes its texts. The icon is requested
 * separately in LoadData, which needs both the tier row set by the cell and the image found in
 * Awake.
 */
#include "ui/screens/social/ClassTableViewController.h"

#include <string>

#include "assets/ILoadAdapter.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/PvpQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

namespace {
constexpr int kNotATierRow = 2;  // rows of this type are no tier rows
}  // namespace

void ClassTableViewController::SetData() {
    m_tableData.clear();
    if (const PvpQueryTable* table = QueryDB::Pvp())
        for (int k = 0; k < table->GetDataCount(); ++k) {
            const PvpQueryRow* row = table->GetDataByIndex(k);
            if (row == nullptr || static_cast<int>(row->m_Type) == kNotATierRow) continue;
            m_tableData.push_back({row});
        }
    UpdateContents(true);
}

void ClassTableViewCell::UpdateContent(ElementPvpData itemData) {
    engine::Ref<ElementClass> row = gameObject()->GetComponent<ElementClass>();
    if (!row) return;
    // Set before Init, because SetData and LoadData take everything they show from this tier row.
    row->PvpData = itemData.m_PvpData;
    row->Init(nullptr);
}

bool SlotClass::SetData() {
    const ItemQueryTable* items = QueryDB::Item();
    // Assigned anew on each call, and to null when the table or the tier row is absent, so a row
    // given another tier does not keep the previous tier's item.
    ItemData = items != nullptr && PvpData != nullptr ? items->FindDataByID(PvpData->m_Reward) : nullptr;
    return true;
}

void ElementClass::Awake() {
    IElement::Awake();
    engine::SceneObject* root = gameObject();
    m_Icon = social::Find<engine::Image>(root, "element_badge/icon");
    m_Threshold = social::Find<engine::Text>(root, "class/num_class");
    m_Name = social::Find<engine::Text>(root, "txt_name");
    m_Place = social::Find<engine::Text>(root, "txt_guild");
    m_Reward = social::Find<engine::Text>(root, "area_reward/txt_reward");
    m_Tip = social::Find<engine::Text>(root, "area_reward/txt_itemtip");
}

bool ElementClass::SetData() {
    SlotClass::SetData();
    // The texts are written only while the ui_pvp_reward screen exists; the result is true either
    // way.
    if (PvpData == nullptr || !MainUI::IsExistUI(UIName::EUI::ui_pvp_reward)) return true;
    const PvpQueryRow& row = *PvpData;
    social::SetText(m_Threshold.get(), std::to_string(row.m_RankingThreshold));
    social::SetText(m_Name.get(), Util::GetTextIndex(static_cast<ETextIndex>(row.m_Name)));
    if (m_Place) {
        // Shown first because an earlier tier may have hidden it. A champion row with upper bound
        // 1 reads "第1名", a legend row with bounds 2 and 10 reads "第2名~第10名", and other ranks hide
        // the text again.
        social::Show(m_Place->gameObject(), true);
        if (row.m_Rank == ePR_Champion) social::SetText(m_Place.get(), engine::Format("第{0}名", row.m_RankingUpBound));
        else if (row.m_Rank == ePR_Legend)
            social::SetText(m_Place.get(),
                            engine::Format("第{0}名~第{1}名", row.m_RankingUpBound, row.m_RankingDownBound));
        else social::Show(m_Place->gameObject(), false);
    }
    if (ItemData != nullptr) {
        social::SetText(m_Reward.get(), std::string(ItemData->m_Name.view()));
        social::SetText(m_Tip.get(), std::string(ItemData->m_Tip.view()));
    }
    return true;
}

void ElementClass::LoadData(ILoadAdapter* loader) {
    if (loader != nullptr && m_Icon && PvpData != nullptr) loader->RequestIcon(PvpData->m_Image.view(), m_Icon);
}

}  // namespace TzUI
