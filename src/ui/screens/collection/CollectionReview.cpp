/*
 * Fills the story rows of one hero. The controller turns the achievement table's stories into
 * ElementReviewData, the cell copies each entry into its ElementReview and calls Init, and the
 * row's SetData and LoadData work from those ids. Achievement completion decides whether the play
 * button reacts, and pressing it looks the dialog up again by AchievementID.
 */
#include "ui/screens/collection/CollectionReview.h"

#include "assets/ILoadAdapter.h"
#include "core/UtilIcons.h"
#include "data/local/CharacterManager.h"
#include "data/player/AchievementDB.h"
#include "data/tables/AchievementQueryTable.h"
#include "data/tables/DialogQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/screens/collection/CollectionNodes.h"
#include "ui/screens/dialog/DialogUI.h"

namespace TzUI {

bool SlotReview::SetData() {
    ::AchievementDB* achievements = CharacterManager::GetAchievementDB();
    // Recomputed on every fill, so a row never keeps the play right of the story it held before; a
    // missing achievement store counts as not complete.
    CanReview = achievements != nullptr && achievements->GetIsComplete(AchievementID);
    const HeroQueryTable* heroes = QueryDB::Hero();
    HeroData = heroes != nullptr ? heroes->GetDataByID(HeroID) : nullptr;
    return true;
}

void ElementReview::Awake() {
    IElement::Awake();
    Bind();
}

void ElementReview::Bind() {
    // Both Awake and SetData call this, and the flag keeps the play listener from being added
    // twice, which would start the dialog twice per press.
    if (m_Bound) return;
    m_Bound = true;
    engine::SceneObject* root = gameObject();
    using collection::Find;
    m_Avatar = Find<engine::Image>(root, "hero_area/avatar");
    m_Edge = Find<engine::Image>(root, "hero_area/edge");
    m_Frame = Find<engine::Image>(root, "hero_area/frame");
    m_Title = Find<engine::Text>(root, "img/txt_id");
    m_Goal = Find<engine::Text>(root, "txt_goal");
    m_Play = Find<engine::Button>(root, "btn_story");
    if (m_Play) m_Play->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ElementReview::ReviewDialog));
}

bool ElementReview::SetData() {
    Bind();
    SlotReview::SetData();
    if (m_Play) m_Play->SetInteractable(CanReview);
    const AchievementQueryTable* table = QueryDB::Achievement();
    const AchievementQueryRow* row = table != nullptr ? table->GetDataByID(AchievementID) : nullptr;
    const DialogQueryTable* dialogs = QueryDB::Dialog();
    // The title is the name of the group's first dialog line. An empty group blanks it, while a
    // missing row or group leaves the text as it was.
    if (row != nullptr && dialogs != nullptr)
        if (const DialogQueryTable::DialogGroup* group = dialogs->GetDataByGroup(row->m_achievementDialog))
            collection::SetText(m_Title.get(), group->empty() || group->begin()->second == nullptr
                                                   ? std::string()
                                                   : group->begin()->second->m_Name.str());
    if (m_Goal)
        if (engine::Ref<ReadTextIndex> marker = m_Goal->gameObject()->GetComponent<ReadTextIndex>())
            m_Goal->SetText(engine::Format(marker->GetTextIndex(), LoveLv));
    return true;
}

void ElementReview::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    // HeroData comes from SetData, so the icons depend on that having run for the current HeroID.
    if (HeroData == nullptr || loader == nullptr) return;
    const int job = static_cast<int>(HeroData->m_JobType);
    if (m_Avatar) loader->RequestIcon(HeroData->m_HeroIcon.view(), m_Avatar);
    if (m_Frame) loader->RequestIcon(Util::GetHeroFrameName(job), m_Frame);
    if (m_Edge) loader->RequestIcon(Util::GetHeroEdgeRoleName(job), m_Edge);
}

void ElementReview::ReviewDialog() {
    const AchievementQueryTable* table = QueryDB::Achievement();
    const AchievementQueryRow* row = table != nullptr ? table->GetDataByID(AchievementID) : nullptr;
    // A dialog id of zero or less means there is nothing to play.
    if (row == nullptr || row->m_achievementDialog <= 0) return;
    StartRoutine(DialogOpener::PreloadAndShow(row->m_achievementDialog));
}

void ReviewItemTableViewCell::UpdateContent(ElementReviewData itemData) {
    engine::Ref<ElementReview> row = gameObject()->GetComponent<ElementReview>();
    if (!row) return;
    // The ids go in before Init because SetData reads them.
    row->HeroID = itemData.m_HeroID;
    row->LoveLv = itemData.m_LoveLv;
    row->AchievementID = itemData.m_AchievementID;
    row->Init(nullptr);
}

void ReviewItemTableViewController::SetData() {
    m_tableData.clear();
    const AchievementQueryTable* table = QueryDB::Achievement();
    const AchievementQueryTable::LoveStory* stories = nullptr;
    if (table != nullptr && table->GetHeroLoveDialogs(HeroID, stories) && stories != nullptr)
        for (const auto& [level, achievement] : *stories) m_tableData.push_back({HeroID, level, achievement});
    // Runs for an empty list too, so the previous hero's entries do not stay behind.
    UpdateContents(true);
}

}  // namespace TzUI
