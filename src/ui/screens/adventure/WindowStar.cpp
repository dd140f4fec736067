/*
 * Lists the one-time star achievements in claim order and sends the claim for all finished ones at
 * once. SetData sorts the table rows into groups and rebuilds both the displayed rows and the list
 * of claimable ids; the window's button state and its claim request are taken from that id list.
 * An achievement change refreshes the window through RewardUpdate, which rebuilds the list before
 * the button is set again.
 */
#include "ui/screens/adventure/WindowStar.h"

#include <memory>

#include "data/local/CharacterManager.h"
#include "data/player/AchievementDB.h"
#include "data/player/CharData.h"
#include "data/tables/AchievementQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "ui/screens/adventure/AdventureNodes.h"

namespace TzUI {

// The achievement id has to be on the row before its Init runs. A cell without the row component
// is skipped.
void StarRewardItemTableViewCell::UpdateContent(ElementStarRewardData itemData) {
    engine::Ref<ElementStarReward> row = GetComponent<ElementStarReward>();
    if (!row) return;
    row->m_AchievementID = itemData.m_TampleID;
    row->Init(nullptr);
}

// Without the achievement data every row counts as active, so nothing is offered for claiming. A
// completed row is eReward until its reward has been taken and eComplete afterwards.
StarRewardItemTableViewController::EAchievementItemType StarRewardItemTableViewController::GetSortType(
    const AchievementQueryRow& row) {
    AchievementDB* db = CharacterManager::GetAchievementDB();
    if (db == nullptr || !db->GetIsComplete(row.m_ID)) return eActive;
    return db->GetIsReward(row.m_ID) ? eComplete : eReward;
}

void StarRewardItemTableViewController::SetData() {
    m_rewardIDs.clear();
    m_tableData.clear();
    const AchievementQueryTable* table = QueryDB::Achievement();
    const AchievementQueryTable::AchievementMap* once =
        table != nullptr ? table->GetAchievementByResetType(eAR_Once) : nullptr;
    if (once != nullptr) {
        // The group value is used as the array index, and eEnd is the highest one (2), hence eEnd
        // + 1 = 3 slots.
        std::vector<const AchievementQueryRow*> groups[eEnd + 1];
        for (const auto& [id, row] : *once)
            if (row != nullptr && row->m_achievementType == EAchievementType::eAT_NodeStar)
                groups[GetSortType(*row)].push_back(row);
        // This order, not the numeric order of the enum, decides what the player sees: claimable,
        // then still open, then already claimed. Inside a group the rows keep the order of the
        // table's map.
        for (int group : {eReward, eActive, eComplete})
            for (const AchievementQueryRow* row : groups[group]) {
                m_tableData.push_back({row->m_ID});
                if (group == eReward) m_rewardIDs.push_back(row->m_ID);
            }
    }
    // Runs even when the table or its one-time group is missing, so that old rows do not stay on
    // screen over the emptied data.
    UpdateContents(true);
}

void WindowStar::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_StarNum = adventure::Find<engine::Text>(root, "window/area_star/area_panel/num_star");
    if (engine::Ref<engine::SceneObject> list = root->FindChild("window/scrollview_normal"))
        m_StarRewardItemTableViewController = adventure::Ensure<StarRewardItemTableViewController>(*list);
    m_ElementStarReward = root->FindChild("window/scrollview_normal/viewport/content/element_star_reward");
    if (m_ElementStarReward) {
        adventure::Ensure<ElementStarReward>(*m_ElementStarReward);
        adventure::Ensure<StarRewardItemTableViewCell>(*m_ElementStarReward);
    }
    m_BtnGet = adventure::Find<engine::Button>(root, "window/btn_get");
    if (m_BtnGet) m_BtnGet->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowStar::ClickGetBtn));
}

void WindowStar::Init() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    adventure::SetText(m_StarNum.get(), std::to_string(me ? me->GetNodeAllStar() : 0));
    if (m_StarRewardItemTableViewController) {
        // The template row must be set before the controller's Init, which builds the rows at
        // once.
        m_StarRewardItemTableViewController->cellBase = m_ElementStarReward;
        m_StarRewardItemTableViewController->Init();
    }
    SetGetBtnState();
}

void WindowStar::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_Achievement_Change) RewardUpdate();
}

// Rebuilds the rows and the button only; the star total is written in Init.
void WindowStar::RewardUpdate() {
    if (!m_StarRewardItemTableViewController) return;
    m_StarRewardItemTableViewController->Init();
    SetGetBtnState();
}

void WindowStar::SetGetBtnState() {
    // The button reads the id list that SetData fills, so this must follow the controller's Init.
    // No list or no claimable id disables it.
    if (m_BtnGet)
        m_BtnGet->SetInteractable(m_StarRewardItemTableViewController &&
                                  !m_StarRewardItemTableViewController->GetRewardIDs().empty());
}

void WindowStar::ClickGetBtn() {
    if (!m_StarRewardItemTableViewController) return;
    // A copy rather than a reference, because SetData clears the controller's own vector whenever
    // the list is rebuilt.
    const std::vector<int> ids = m_StarRewardItemTableViewController->GetRewardIDs();
    SendData::luaAchievementRewards(&ids, false);
}

}  // namespace TzUI
