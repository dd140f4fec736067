/*
 * Turns achievement table rows and the player's saved progress into the list on the achievement
 * screen. The controller's Group decides which rows are listed and in what order, and gathers the
 * ids for claim-all. Each cell then hands its id to an ElementAchievement, whose base class
 * SlotAchievement works out state, progress and rewards as plain values before the element writes
 * them to its nodes. Icons follow separately in LoadData, which relies on the values of that data
 * step. Completed and claimed states are read from CharacterManager's achievement data, not kept
 * by the list.
 */
#include "ui/screens/collection/AchievementRows.h"

#include <algorithm>

#include "assets/ILoadAdapter.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/player/AchievementDB.h"
#include "data/player/CharData.h"
#include "data/tables/AchievementQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIText.h"
#include "ui/screens/collection/CollectionNodes.h"

namespace TzUI {

namespace {

using EUI = UIName::EUI;

constexpr const char* kCoin = "icon_coin";
constexpr const char* kDiamond = "icon_diamond";

// Without achievement data nothing counts as completed, and by the same rule in Rewarded nothing
// counts as claimed.
bool Completed(int id) {
    const AchievementDB* db = CharacterManager::GetAchievementDB();
    return db != nullptr && db->GetIsComplete(id);
}

bool Rewarded(int id) {
    const AchievementDB* db = CharacterManager::GetAchievementDB();
    return db != nullptr && db->GetIsReward(id);
}

}  // namespace

// ---------------------------------------------------------------- one row's data

void SlotAchievement::Awake() {
    IElement::Awake();
    CanGetReward = false;
    ShowInPercent = false;
    AchievementIconName.clear();
}

// The reward icon names are left as they were; RewardNum at 0 keeps LoadData from requesting them.
// The target is 0 until SetData sets it, which ScheduleText allows for.
void SlotAchievement::Clear() {
    Schedule0 = 0;
    Schedule1 = 0;
    RewardNum = 0;
    AchievementNameText = "AchievementName";
    AchievementContentText = "AchievementContent";
    m_RewardNumText1.clear();
    m_RewardNumText2.clear();
}

bool SlotAchievement::SetData() {
    Clear();
    const AchievementQueryTable* table = QueryDB::Achievement();
    AchievementData = table != nullptr ? table->GetDataByID(AchievementTampleID) : nullptr;
    if (AchievementData == nullptr) {
        engine::Log::Error(engine::Format("AchievementTampleID:{0} AchievementData is null", AchievementTampleID));
        return false;
    }
    const AchievementQueryRow& row = *AchievementData;
    const bool complete = Completed(row.m_ID);
    const bool reward = Rewarded(row.m_ID);
    // Claimable and claimed exclude each other. A row that is not complete has both flags false,
    // which the view shows as the disabled mark.
    CanGetReward = complete && !reward;
    IsCompleteReward = complete && reward;
    const AchievementDB* db = CharacterManager::GetAchievementDB();
    Schedule0 = db != nullptr
                    ? db->GetAchievementProcess(row.m_achievementType, row.m_resetType, row.m_achievementTypeValue1)
                    : 0;
    // A target of 0 in the table counts as 1, so the progress text never divides by zero.
    Schedule1 = row.m_achievementTypeValue2 != 0 ? row.m_achievementTypeValue2 : 1;
    AchievementNameText = row.m_achievementName.str();
    AchievementContentText = row.m_content.str();
    AchievementIconName = row.m_Icon.str();
    ShowInPercent = row.m_ShowinPercent == 1;
    if (!row.m_achivementReward.empty()) {
        // The row has two reward views, so a table entry with three rewards shows the first two.
        RewardNum = std::clamp(static_cast<int>(row.m_achivementReward.size()), 0, 2);
        for (int k = 0; k < RewardNum; ++k) {
            const auto& p = row.m_achivementReward[static_cast<std::size_t>(k)].parameters;
            const std::vector<int> parameters(p.begin(), p.end());
            if (k == 0) SetRewardParams(parameters, m_RewardIconName1, m_RewardNumText1);
            else SetRewardParams(parameters, m_RewardIconName2, m_RewardNumText2);
        }
    }
    return true;
}

void SlotAchievement::SetRewardParams(const std::vector<int>& p, std::string& iconName, std::string& numText) {
    // Parameters missing from a short list read as 0, so an empty list ends in the default case
    // with no icon and no text.
    const auto at = [&p](std::size_t i) { return i < p.size() ? p[i] : 0; };
    // The first number picks the kind and the meaning of the rest. {1, 7, 50} gives the icon of
    // item 7 with "50", and {2, 1, 100} gives the coin with "100". For kind 3 the amount comes
    // second, so {3, 250} gives "250".
    switch (at(0)) {
        case 1: {  // an item
            const ItemQueryTable* items = QueryDB::Item();
            const ItemQueryRow* item = items != nullptr ? items->GetDataByID(at(1)) : nullptr;
            // An item id without a table row falls back to the coin icon, while the amount is
            // still shown.
            iconName = item != nullptr ? item->m_Icon.str() : kCoin;
            numText = std::to_string(at(2));
            break;
        }
        case 2:  // money: gold, else diamonds
            iconName = at(1) == 1 ? kCoin : kDiamond;
            numText = std::to_string(at(2));
            break;
        case 3:  // character experience
            iconName = kCoin;
            numText = std::to_string(at(1));
            break;
        default:
            iconName.clear();
            numText.clear();
            break;
    }
}

std::string SlotAchievement::ScheduleText() const {
    // Clear leaves the target at 0, so it is guarded here as well and the text can be asked for
    // before SetData.
    const int target = Schedule1 != 0 ? Schedule1 : 1;
    // Progress can run past the target: 7 of 5 is shown as 5 of 5, and the percentage stops at
    // 100.
    const int shown = std::min(Schedule0, target);
    // The casts come before the division, as integers would give 0 for any unfinished row.
    // Progress 3 of 8 gives 37.50%.
    if (ShowInPercent)
        return engine::Format("{0:F2}%", static_cast<float>(shown) / static_cast<float>(target) * 100.0f);
    return engine::Format(UIText::Get(ETextIndex::eTI_205_TwoTxt), shown, target);
}

// ---------------------------------------------------------------- reward view

engine::Image* ElementReward::IconReward() const { return m_IconReward.get(); }
engine::Text* ElementReward::TxtNumber() const { return m_TxtNumber.get(); }
engine::Button* ElementAchievement::GetRewardBtn() const { return m_GetRewardBtn.get(); }

void ElementReward::Awake() {
    IElement::Awake();
    Bind();
}

// Called both from Awake and from the owning row's Bind, whichever comes first; the flag makes the
// second call do nothing.
void ElementReward::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    m_IconReward = collection::Find<engine::Image>(gameObject(), "icon_reward");
    m_TxtNumber = collection::Find<engine::Text>(gameObject(), "txt_number");
}

// ---------------------------------------------------------------- row view

void ElementAchievement::Awake() {
    SlotAchievement::Awake();
    Bind();
}

// SetData calls this too, so the nodes are there even if data arrives before Awake. The flag also
// keeps the claim listener from being added twice, which would send two claims for one press.
void ElementAchievement::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    engine::SceneObject* root = gameObject();
    using collection::Find;
    m_AchievementImage = Find<engine::Image>(root, "icon_achievement");
    m_Schedule = Find<engine::Text>(root, "schedule/txt_schedule");
    m_AchievementName = Find<engine::Text>(root, "txt_achievement");
    m_Content = Find<engine::Text>(root, "txt_content");
    m_GetRewardBtn = Find<engine::Button>(root, "btn_get");
    m_GotRewardBtn = root->FindChild("btn_got");
    m_DisableRewardBtn = root->FindChild("btn_disable");
    // The reward views are bound at once because the row writes their texts without waiting for
    // their own Awake. A layout without one of the nodes leaves that view empty.
    for (auto [path, view] : {std::pair{"area_reward/item_reward1", &m_ElementReward1},
                              std::pair{"area_reward/item_reward2", &m_ElementReward2}})
        if (engine::Ref<engine::SceneObject> node = root->FindChild(path)) {
            *view = collection::Ensure<ElementReward>(*node);
            (*view)->Bind();
        }
    if (m_GetRewardBtn)
        m_GetRewardBtn->onClick.AddListener(
            engine::UIEvent<void()>::Listener(this, &ElementAchievement::ReceiveAchievementReward));
}

bool ElementAchievement::SetData() {
    Bind();
    if (!SlotAchievement::SetData()) return false;
    // The base step has already filled the data fields at this point; with the screen closed just
    // the nodes stay untouched.
    if (!MainUI::IsExistUI(EUI::ui_achievement)) return false;
    if (m_ElementReward1 && m_ElementReward1->TxtNumber()) collection::SetText(m_ElementReward1->TxtNumber(), RewardNumText1());
    if (m_ElementReward2 && m_ElementReward2->TxtNumber()) collection::SetText(m_ElementReward2->TxtNumber(), RewardNumText2());
    if (m_Schedule) {
        collection::SetText(m_Schedule.get(), ScheduleText());
        m_Schedule->color = engine::Color::white();
    }
    collection::SetText(m_AchievementName.get(), AchievementNameText);
    collection::SetText(m_Content.get(), AchievementContentText);
    // Exactly one of the three nodes is shown. Complete and unclaimed gives the claim button,
    // complete and claimed gives the claimed mark, and the rest gives the disabled mark.
    ShowOf(m_GetRewardBtn, CanGetReward && !IsCompleteReward);
    Show(m_GotRewardBtn, IsCompleteReward && !CanGetReward);
    Show(m_DisableRewardBtn, !CanGetReward && !IsCompleteReward);
    // ReceiveAchievementReward switches the button off after a press, so a refilled or reused row
    // has to switch it on again.
    if (m_GetRewardBtn) m_GetRewardBtn->SetInteractable(true);
    return true;
}

void ElementAchievement::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    if (loader != nullptr && m_AchievementImage) loader->RequestIcon(AchievementIconName, m_AchievementImage);
    engine::Image* icon1 = m_ElementReward1 ? m_ElementReward1->IconReward() : nullptr;
    engine::Image* icon2 = m_ElementReward2 ? m_ElementReward2->IconReward() : nullptr;
    // Both reward icons must exist before either is switched or loaded.
    if (icon1 == nullptr || icon2 == nullptr) return;
    // This runs even without a loader, so a reused row does not keep the icon of an earlier second
    // reward. With RewardNum 1 the first icon is on and the second off.
    icon1->SetEnabled(RewardNum >= 1);
    icon2->SetEnabled(RewardNum >= 2);
    if (loader == nullptr) return;
    if (RewardNum >= 1) loader->RequestIcon(RewardIconName1(), engine::Ref<engine::Image>(icon1));
    if (RewardNum >= 2) loader->RequestIcon(RewardIconName2(), engine::Ref<engine::Image>(icon2));
}

void ElementAchievement::ReceiveAchievementReward() {
    const std::vector<int> ids{AchievementTampleID};
    SendData::luaAchievementRewards(&ids, true);
    // Blocks a second press on the same claim until SetData fills the row again.
    if (m_GetRewardBtn) m_GetRewardBtn->SetInteractable(false);
    // The event is sent with 0 when the row has no data.
    EventNote::Invoke(EventKeys::ACHIEVEMENT_DIALOG, AchievementData != nullptr ? AchievementData->m_achievementDialog : 0);
}

void AchievementItemTableViewCell::UpdateContent(ElementAchievementData itemData) {
    engine::Ref<ElementAchievement> row = gameObject()->GetComponent<ElementAchievement>();
    if (!row) return;
    // The id has to be in place before Init, as SetData looks up the table row by it.
    row->AchievementTampleID = itemData.m_TampleID;
    row->Init(nullptr);
}

// ---------------------------------------------------------------- the list

bool AchievementItemTableViewController::IsFilterOn(const AchievementQueryRow& row) {
    // A flag that is missing from the filter map counts as off, so its rows are not listed.
    const bool* on = UI::m_AchievementFilter().get(row.m_achievementFlag);
    return on != nullptr && *on;
}

// Id 0 means there is no precondition. A precondition id without a table row counts as unmet and
// keeps the achievement hidden.
bool AchievementItemTableViewController::IsConditionFinish(const AchievementQueryRow& row) {
    if (row.m_preConditionID == 0) return true;
    const AchievementQueryTable* table = QueryDB::Achievement();
    const AchievementQueryRow* before = table != nullptr ? table->GetDataByID(row.m_preConditionID) : nullptr;
    if (before == nullptr) return false;
    // Rows with this value are never listed by Shows, so a claim is not demanded for them and
    // completion is enough. Other preconditions must be claimed too, so the next step of a chain
    // appears after the claim.
    if (before->m_achievementShow == 1) return Completed(before->m_ID);
    return Completed(before->m_ID) && Rewarded(before->m_ID);
}

bool AchievementItemTableViewController::IsFullFinish(const AchievementQueryRow& row) {
    // A claimed row with m_EndShow 1 is not counted as finished, because it stays in the list.
    return Completed(row.m_ID) && Rewarded(row.m_ID) && row.m_EndShow != 1;
}

namespace {

int ServerTime() {
    const std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    return me ? me->CurrentServerTime() : 0;
}

}  // namespace

// Whether the row shows at `time`, its own two states given.
bool AchievementItemTableViewController::Shows(const AchievementQueryRow& row, int time, bool complete, bool reward) {
    return row.m_achievementShow != 1 && row.CheckTime(time) && IsFilterOn(row) && IsConditionFinish(row) &&
           !(complete && reward && row.m_EndShow != 1);
}

// Reads time and states for a single row. Group calls Shows directly with values it has already
// read.
bool AchievementItemTableViewController::CheckShow(const AchievementQueryRow& row) {
    return Shows(row, ServerTime(), Completed(row.m_ID), Rewarded(row.m_ID));
}

void AchievementItemTableViewController::SetData() {
    // Clearing before the lookup means that a missing table or an unknown reset period draws an
    // empty list instead of the previous tab's rows.
    m_rewardIDs.clear();
    m_tableData.clear();
    const AchievementQueryTable* table = QueryDB::Achievement();
    const AchievementQueryTable::AchievementMap* rows =
        table != nullptr ? table->GetAchievementByResetType(AchievementSort) : nullptr;
    if (rows != nullptr) Group(*rows);
    UpdateContents(true);
}

// Clears both lists itself, so it can be called without SetData and never adds to earlier results.
void AchievementItemTableViewController::Group(const AchievementQueryTable::AchievementMap& rows) {
    m_rewardIDs.clear();
    m_tableData.clear();
    // The time is read once for the list and each row's two states once for the row.
    const int time = ServerTime();
    std::vector<int> groups[eEnd + 1];
    for (const auto& [id, row] : rows) {
        // Rows of this type are left out of both the list and the claim-all ids.
        if (row == nullptr || row->m_achievementType == EAchievementType::eAT_NodeStar) continue;
        const bool complete = Completed(row->m_ID);
        const bool reward = Rewarded(row->m_ID);
        // Collected before the visibility test, so claim-all also covers claimable rows that the
        // filter, the dates or a precondition keep off the list.
        if (complete && !reward && row->m_achievementShow == 0) m_rewardIDs.push_back(row->m_ID);
        if (!Shows(*row, time, complete, reward)) continue;
        // The last branch is reached just by claimed rows with m_EndShow 1, since Shows has
        // dropped the other claimed ones.
        if (complete && !reward) groups[eReward].push_back(row->m_ID);
        else if (!complete) groups[eActive].push_back(row->m_ID);
        else groups[eComplete].push_back(row->m_ID);
    }
    // Counts down from claimable to claimed. If 1 is in progress, 2 and 4 are claimable and 3 is
    // claimed but stays listed, the order is 2, 4, 1, 3.
    for (int group = eEnd; group >= eBegin; --group)
        for (int id : groups[group]) m_tableData.push_back(ElementAchievementData{id});
}

}  // namespace TzUI
