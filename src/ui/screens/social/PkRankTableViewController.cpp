/*
 * Turns the open ranking screen's current page into list rows and passes a cell's entry to its
 * ElementPkRank, clearing the old rows first so that a missing screen or store gives an empty
 * list.
 */
#include "ui/screens/social/PkRankTableViewController.h"

#include <vector>

#include "data/player/DB.h"
#include "data/player/PvpDB.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/social/ElementPkRank.h"
#include "ui/screens/social/PvpRankUI.h"

namespace TzUI {

void PkRankTableViewController::SetData() {
    m_tableData.clear();
    PvpRankUI* screen = MainUI::GetUI<PvpRankUI>(UIName::EUI::ui_pvp_rank);
    PvpDB* pvp = DB::instance() != nullptr ? DB::instance()->PvpDB() : nullptr;
    if (screen != nullptr && pvp != nullptr) {
        std::vector<std::shared_ptr<PvPRankingData>> page;
        pvp->GetPvpDataFromType(screen->m_PvpRankPage, screen->m_NowPageIndex, page);
        // The page is a local list, so its pointers can be moved into the rows.
        for (std::shared_ptr<PvPRankingData>& entry : page) m_tableData.push_back({std::move(entry)});
    }
    UpdateContents(true);
}

void PkRankTableViewCell::UpdateContent(ElementPkRankData itemData) {
    engine::Ref<ElementPkRank> row = gameObject()->GetComponent<ElementPkRank>();
    if (!row) return;
    row->PvpData = itemData.m_PvpData;
    row->Init(nullptr);
}

}  // namespace TzUI
