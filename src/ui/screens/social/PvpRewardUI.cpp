/*
 * Fills the arena tier screen once, when it opens. Awake collects the pages, tabs and score labels
 * into index-matched vectors, and Init reads the ranking store and the tier table into them before
 * starting the reward list. Later refresh events change nothing.
 */
#include "ui/screens/social/PvpRewardUI.h"

#include <string>

#include "data/player/DB.h"
#include "data/player/PvPRankingData.h"
#include "data/player/PvpDB.h"
#include "data/tables/PvpQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

void PvpRewardUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    m_NowRank = social::Find<engine::Text>(root, "top/num_skillpoint");
    for (const char* page : {"bottom/page_class", "bottom/page_reward"}) m_Pages.push_back(root->FindChild(page));
    for (const char* tab : {"tab_class", "tab_reward"})
        m_TogglePages.push_back(social::Find<engine::Toggle>(root, std::string("bottom/area_tabs/") + tab));
    // Tiers count from 1 and the path pads them to two digits, so tier 1 is class01 and tier 10 is
    // class10. Each tier adds one entry, found or not, so tier t sits at index t - 1.
    for (int t = 1; t <= kTiers; ++t)
        m_RankScoreText.push_back(
            social::Find<engine::Text>(root, engine::Format("bottom/page_class/class{0:00}/num_class", t)));
    if (engine::Ref<engine::SceneObject> list = root->FindChild("bottom/page_reward")) {
        m_List = social::Ensure<ClassTableViewController>(*list);
        if (engine::Ref<engine::SceneObject> cell = list->FindChild("viewport/content/element_class")) {
            social::Ensure<ClassTableViewCell>(*cell);
            social::Ensure<ElementClass>(*cell);
            m_List->cellBase = cell;
        }
    }
    SetMenuShow(false, false, false, true, false);
}

bool PvpRewardUI::Init(IRequestAsset& request) {
    (void)request;
    PvpDB* pvp = DB::instance() != nullptr ? DB::instance()->PvpDB() : nullptr;
    const std::shared_ptr<PvPRankingData> own = pvp != nullptr ? pvp->PvPRankingData() : nullptr;
    social::SetText(m_NowRank.get(), std::to_string(own ? own->m_Ranking : 0));
    // Page k belongs to tab k. A page whose toggle is missing is hidden.
    for (std::size_t k = 0; k < m_Pages.size() && k < m_TogglePages.size(); ++k)
        social::Show(m_Pages[k].get(), m_TogglePages[k] && m_TogglePages[k]->isOn());
    const PvpQueryTable* table = QueryDB::Pvp();
    for (int t = 1; t <= kTiers; ++t) {
        const int score = table != nullptr ? table->GetRankScaleSCore(static_cast<EPvpRankType>(t)) : 0;
        // The index is unchecked and relies on Awake having added all kTiers entries. A starting
        // score of 1200 reads "1200+".
        social::SetText(m_RankScoreText[static_cast<std::size_t>(t - 1)].get(), std::to_string(score) + "+");
    }
    if (m_List) m_List->Init();
    return true;
}

}  // namespace TzUI
