/*
 * Shows one star achievement's reward and lets the player claim it. SetData resolves the
 * achievement row, resets the display fields, reads the claim state from the player's achievement
 * data and takes the first usable item reward; the element then writes the texts and sets its
 * buttons by that state. LoadData requests the icon afterwards, from the name SetData stored. A
 * click sends the claim and blocks the button until the state is set again.
 */
#include "ui/screens/adventure/ElementStarReward.h"

#include <vector>

#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/player/AchievementDB.h"
#include "data/tables/AchievementQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "ui/screens/adventure/AdventureNodes.h"

namespace TzUI {

namespace {
constexpr int kItemReward = 1;
constexpr std::string_view kIdeographicComma = "\xE3\x80\x81";  // U+3001
}  // namespace

// Resets the derived fields only. The achievement id and row stay, because SetData calls this
// between finding the row and reading from it.
void SlotStarReward::Clear() {
    m_RewardType = EStarRewardType::eActive;
    m_ItemName.clear();
    m_ItemIcon.clear();
    m_ItemTips.clear();
    m_ItemNumber = 0;
}

// Completion is tested first, so a reward flag counts only for a completed achievement. Without
// achievement data the row is shown as still running.
EStarRewardType SlotStarReward::GetRewardType(int id) {
    AchievementDB* db = CharacterManager::GetAchievementDB();
    if (db == nullptr || !db->GetIsComplete(id)) return EStarRewardType::eActive;
    return db->GetIsReward(id) ? EStarRewardType::eReward : EStarRewardType::eComplete;
}

bool SlotStarReward::SetData() {
    const AchievementQueryTable* table = QueryDB::Achievement();
    AchievementData = table != nullptr ? table->GetDataByID(m_AchievementID) : nullptr;
    if (AchievementData == nullptr) return false;
    Clear();
    m_RewardType = GetRewardType(m_AchievementID);
    GetRewardItem();
    return true;
}

void SlotStarReward::GetRewardItem() {
    for (const ComplexData& reward : AchievementData->m_achivementReward) {
        const auto& p = reward.parameters;
        // An item reward has exactly three parameters: the kind, the item id and the amount. For
        // example {1, 500, 3} gives three of item 500; other shapes and kinds are passed over.
        if (p.size() != 3 || p[0] != kItemReward) continue;
        const ItemQueryTable* items = QueryDB::Item();
        const ItemQueryRow* item = items != nullptr ? items->GetDataByID(p[1]) : nullptr;
        // An unknown item ends the search, so a later reward in the list is not tried and the
        // cleared fields stay empty.
        if (item == nullptr) return;
        m_ItemName = item->m_Name.str();
        m_ItemIcon = item->m_Icon.str();
        m_ItemNumber = p[2];
        std::string_view tip = item->m_Tip.view();
        // Turns the comma-separated tip into lines, each ending in a line break, the last one too:
        // a tip of two parts A and B becomes "A\nB\n". The separator is three bytes long in UTF-8,
        // so its size is used to step over it.
        for (;;) {
            const std::size_t cut = tip.find(kIdeographicComma);
            m_ItemTips.append(tip.substr(0, cut)).append("\n");
            if (cut == std::string_view::npos) break;
            tip.remove_prefix(cut + kIdeographicComma.size());
        }
        return;
    }
}

void ElementStarReward::Awake() {
    SlotStarReward::Awake();
    GetChilds();
}

void ElementStarReward::GetChilds() {
    // The guard also keeps the click listener from being added again, since both Awake and SetData
    // come through here.
    if (m_found) return;
    m_found = true;
    engine::SceneObject* root = gameObject();
    m_Name = adventure::Find<engine::Text>(root, "txt_title");
    m_Icon = adventure::Find<engine::Image>(root, "element_item/icon");
    m_Number = adventure::Find<engine::Text>(root, "element_item/number/num_number");
    m_Tip = adventure::Find<engine::Text>(root, "txt_reward");
    m_BtnGet = adventure::Find<engine::Button>(root, "btn_get");
    m_TxtGet = root->FindChild("btn_get/txt_get");
    m_BtnDisable = root->FindChild("btn_disable");
    m_Clear = root->FindChild("area_clear");
    if (m_BtnGet)
        m_BtnGet->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ElementStarReward::ClickGetRewardBtn));
}

bool ElementStarReward::SetData() {
    GetChilds();
    if (!SlotStarReward::SetData()) return false;
    adventure::SetText(m_Name.get(), m_ItemName);
    adventure::SetText(m_Number.get(), std::to_string(m_ItemNumber));
    adventure::SetText(m_Tip.get(), m_ItemTips);
    SetState();
    return true;
}

void ElementStarReward::SetState() {
    // These three start hidden and each case shows what it needs. The cleared mark is not among
    // them, so each case has to set it itself.
    adventure::ShowOf(m_BtnGet, false);
    adventure::Show(m_BtnDisable, false);
    adventure::Show(m_TxtGet, false);
    switch (m_RewardType) {
        case EStarRewardType::eReward:
            adventure::ShowOf(m_BtnGet, true);
            if (m_BtnGet) m_BtnGet->SetInteractable(false);
            adventure::Show(m_Clear, true);
            break;
        case EStarRewardType::eComplete:
            adventure::ShowOf(m_BtnGet, true);
            if (m_BtnGet) m_BtnGet->SetInteractable(true);
            adventure::Show(m_TxtGet, true);
            adventure::Show(m_Clear, false);
            break;
        case EStarRewardType::eActive:
            adventure::Show(m_BtnDisable, true);
            adventure::Show(m_Clear, false);
            break;
    }
}

void ElementStarReward::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    if (loader != nullptr && m_Icon && !m_ItemIcon.empty()) loader->RequestIcon(m_ItemIcon, m_Icon);
}

void ElementStarReward::ClickGetRewardBtn() {
    const std::vector<int> ids{m_AchievementID};
    SendData::luaAchievementRewards(&ids, true);
    // Blocks a second claim while the first is on its way; SetState makes the button usable again
    // if the row is still claimable.
    if (m_BtnGet) m_BtnGet->SetInteractable(false);
}

}  // namespace TzUI
