/*
 * Turns the friend store's raids into list rows and hands each row to its ElementRaid component,
 * rebuilding all rows in SetData and changing only the marks in UpdateSelect.
 */
#include "ui/screens/social/RaidTableViewController.h"

#include "data/local/CharacterManager.h"
#include "data/player/FriendBattle.h"
#include "data/player/FriendDB.h"
#include "ui/screens/social/ElementRaid.h"

namespace TzUI {

void RaidTableViewCell::UpdateContent(ElementRaidData itemData) {
    engine::Ref<ElementRaid> row = GetComponent<ElementRaid>();
    if (!row) return;
    row->TempID = itemData.m_TempleID;
    row->FriendBattleData = std::move(itemData.m_FriendBattle);
    row->PageType = itemData.m_PageType;
    row->m_Selected = itemData.m_Select;
    // Init comes last, after the row's fields have been replaced, since cells can be given new
    // content.
    row->Init(nullptr);
}

void RaidTableViewController::Init() {
    if (!init) {
        StartOnce();
        init = true;
    }
    SetData();
}

void RaidTableViewController::SetData() {
    m_tableData.clear();
    if (FriendDB* store = CharacterManager::GetFriendDB()) {
        const FriendDB::RaidMap& raids = m_PageType == eRP_Past ? store->RaidEndDic() : store->RaidFightingDic();
        // The number is the row count before the push. Empty entries are skipped without using one
        // up: raid, null, raid gives 0 and 1.
        for (const auto& [finder, ofFinder] : raids)
            for (const auto& [endTime, raid] : ofFinder)
                if (raid) m_tableData.push_back({static_cast<int>(m_tableData.size()), raid, m_PageType, false});
    }
    UpdateContents(true);
}

void RaidTableViewController::UpdateSelect(int SelectID) {
    for (ElementRaidData& row : m_tableData) row.m_Select = row.m_FriendBattle && row.m_FriendBattle->CharID == SelectID;
    UpdateContents(false);
}

}  // namespace TzUI
