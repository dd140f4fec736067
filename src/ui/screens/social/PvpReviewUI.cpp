/*
 * Shows the arena history and starts a replay from it. Awake prepares the list and its row
 * template, and Init counts the wins and fills the list through SetData. When eER_PVPReview_Fight
 * arrives, PvpReviewStart hands the mode held in PvpDB to the shared launcher.
 */
#include "ui/screens/social/PvpReviewUI.h"

#include <memory>

#include "core/UtilScene.h"
#include "data/player/DB.h"
#include "data/player/PvpDB.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/screens/social/PvpScreens.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

namespace {
PvpDB* Pvp() { return pvp::Store(); }
}  // namespace

void PvpReviewUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    m_NumberWinner = social::Find<engine::Text>(root, "top/num_winner");
    if (engine::Ref<engine::SceneObject> list = root->FindChild("bottom/page_review")) {
        m_List = social::Ensure<PkReviewTableViewController>(*list);
        m_ElementPrefab = list->FindChild("viewport/content/element_pkreview");
        if (m_ElementPrefab) {
            social::Ensure<PkReviewTableViewCell>(*m_ElementPrefab);
            social::Ensure<ElementPkReview>(*m_ElementPrefab);
            m_List->cellBase = m_ElementPrefab;
        }
    }
    m_ElementAvatarPrefab = Util::GetNowGameObject(root->transform(), "clone_gameobj/element_avatar", true);
    SetMenuShow(false, false, false, true, false);
}

bool PvpReviewUI::Init(IRequestAsset& request) {
    (void)request;
    SetData();
    return true;
}

void PvpReviewUI::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_PVPReview_Fight) PvpReviewStart();
}

void PvpReviewUI::SetData() {
    PvpDB* pvp = Pvp();
    if (m_NumberWinner) {
        if (pvp == nullptr) {
            m_NumberWinner->SetText("0");
        } else if (m_NumberWinner->GetComponent<ReadTextIndex>()) {
            int wins = 0;
            // A fight counts as won when it raised the points: changes of 12, 0 and -8 give one
            // win. Empty records are skipped.
            for (const auto& record : pvp->PvPReviewDataList())
                if (record && record->m_PointChange > 0) ++wins;
            Util::SetReadTextIndexWithFormatText(m_NumberWinner.get(), wins);
        }
    }
    if (m_List) m_List->Init();
}

void PvpReviewUI::PvpReviewStart() {
    // A refused launch returns here and keeps the selected review; it is cleared only after the
    // mode was passed on.
    if (!pvp::LaunchStoredMode(false, "PVP Strategy Faild")) return;
    if (PvpDB* store = Pvp()) store->NowSelectPVPReviewData.reset();
}

}  // namespace TzUI
