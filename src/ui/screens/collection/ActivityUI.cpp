/*
 * Runs the daily activity screen. Awake finds the nodes and prepares the list and the targets,
 * Init fills them, and Refresh fills them again when an update is announced. The targets, the
 * claimable ids and the bar all take their points from GetTotalActivityPoint, so they agree with
 * each other. SetData collects the ids of reached, unclaimed targets in m_RewardIDs and has to run
 * before SetAllRewardState, which enables the claim-all button from that list. Claims go to the
 * server, and the screen is redrawn from the player data afterwards.
 */
#include "ui/screens/collection/ActivityUI.h"

#include <algorithm>
#include <string>

#include "assets/ResourceLoader.h"
#include "data/local/CharacterManager.h"
#include "data/local/CountdownManager.h"
#include "data/local/PlayerUpdateFlagManager.h"
#include "data/local/PointManager.h"
#include "data/player/CharData.h"
#include "data/player/DailyActivityDB.h"
#include "data/tables/DailyActivityQueryTable.h"
#include "data/tables/DailyActivityRewardQueryTable.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/collection/CollectionNodes.h"

namespace TzUI {

engine::Slider* ActivityUI::SliderActivity() const { return m_SliderActivity.get(); }

void ActivityUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    using collection::Find;
    m_TxtTime = Find<engine::Text>(root, "top/area_reset/txt_time");
    m_TxtNumActivity = Find<engine::Text>(root, "area_tabs/num_activity");
    m_SliderActivity = Find<engine::Slider>(root, "area_tabs/scroll_tabs/container");
    // The same node carries the bar and the targets, so dragging this rectangle moves both
    // together.
    DailyActivityRewardContainer = Find<engine::RectTransform>(root, "area_tabs/scroll_tabs/container");
    m_BtnGetAll = Find<engine::Button>(root, "bottom/btn_get");
    if (m_BtnGetAll) m_BtnGetAll->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ActivityUI::GetAllReward));
    if (engine::Ref<engine::SceneObject> list = root->FindChild("bottom/area_action/scrollview")) {
        m_List = collection::Ensure<DailyActivityItemTableViewController>(*list);
        if (engine::Ref<engine::SceneObject> cell = list->FindChild("viewport/content/element_activity")) {
            // The element has to sit on the same node as the cell:
            // DailyActivityItemTableViewCell::UpdateContent looks it up there and draws nothing
            // without it. Both are added before the node becomes the list's cellBase.
            collection::Ensure<ElementDailyActivity>(*cell);
            collection::Ensure<DailyActivityItemTableViewCell>(*cell);
            m_List->cellBase = cell;
        }
    }
    m_DailyActivityTargets.clear();
    for (int k = 1; k <= kTargets; ++k) {
        engine::Ref<engine::SceneObject> node =
            root->FindChild(engine::Format("area_tabs/scroll_tabs/container/Elements/element_target{0:00}", k));
        // A missing node still adds an empty entry, so that entry k - 1 belongs to reward id k.
        // SetData derives the ids from the position.
        m_DailyActivityTargets.push_back(node ? collection::Ensure<ElementDailyActivityTarget>(*node)
                                              : engine::Ref<ElementDailyActivityTarget>());
    }
    SetMenuShow(false, false, false, true, true);
}

bool ActivityUI::Init(IRequestAsset& request) {
    (void)request;
    // Collects the claimable ids first, as the button state below depends on them.
    SetData();
    SetAllRewardState();
    if (m_List) m_List->Init();
    SetRewardSlider();
    SetRefreshTime();
    // Registers the countdown of this screen; OnDestroy removes it again.
    if (CountdownManager* countdown = CharacterManager::GetCountdownMgr())
        countdown->Sync(CountdownManager::eCDT_DailyActivityCD, 0);
    return true;
}

void ActivityUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_DailyActivity_UpdateTime: SetRefreshTime(); break;
        case ERefresh::eER_DailyActivity_UpdateReward:
            // A claim or new progress can change the rows, the marks, the claimable ids and the
            // bar, so all of them are rebuilt.
            if (m_List) m_List->Init();
            SetData();
            SetAllRewardState();
            SetRewardSlider();
            break;
        case ERefresh::eER_BackRefresh:
        case ERefresh::eER_Activity_Change: PlayerUpdateFlagManager::UpdateFlag(); break;
        default: break;
    }
}

void ActivityUI::SetData() {
    // Emptied first, so that ids claimed since the last call drop out.
    m_RewardIDs.clear();
    for (int k = 0; k < static_cast<int>(m_DailyActivityTargets.size()); ++k) {
        if (ElementDailyActivityTarget* target = m_DailyActivityTargets[static_cast<std::size_t>(k)].get()) {
            // Reward ids count from 1, so the first target is reward 1.
            target->DailyRewardID = k + 1;
            target->SetTargetData();
        }
        // Also runs for a target without a node, so that a reward that can't be shown still
        // enables the claim-all button.
        SetRewardAilyActivity(k + 1);
    }
}

void ActivityUI::SetRewardAilyActivity(int index) {
    const DailyActivityDB* daily = CharacterManager::GetDailyActivityDB();
    const DailyActivityRewardQueryTable* rewards = QueryDB::DailyActivityReward();
    const DailyActivityRewardQueryRow* row = rewards != nullptr ? rewards->GetDataByID(index) : nullptr;
    // A reward without a table row or already claimed is not claimable. Missing player data passes
    // this test, but the total is then 0.
    if (row == nullptr || (daily != nullptr && daily->CheckDailyReward(index))) return;
    if (GetTotalActivityPoint() >= row->m_Point) AddRewardID(index);
}

void ActivityUI::AddRewardID(int index) {
    // Each id is kept once, however often it is added.
    if (std::find(m_RewardIDs.begin(), m_RewardIDs.end(), index) == m_RewardIDs.end()) m_RewardIDs.push_back(index);
}

// Called by a target right after it sends its claim. An id that is not listed changes nothing, and
// the button is disabled once the last id is gone.
void ActivityUI::RemoveRewardID(int index) {
    m_RewardIDs.erase(std::remove(m_RewardIDs.begin(), m_RewardIDs.end(), index), m_RewardIDs.end());
    SetAllRewardState();
}

void ActivityUI::SetAllRewardState() {
    if (m_BtnGetAll) m_BtnGetAll->SetInteractable(!m_RewardIDs.empty());
}

int ActivityUI::GetActivityPoint(const DailyActivityQueryRow& row, int progress) {
    // A row without a progress per completion gives no completions.
    const int times = row.m_activityTypeValue2 > 0 ? progress / row.m_activityTypeValue2 : 0;
    // With 5 points per completion, 4 progress per completion and a progress of 14, there are 3
    // completions worth 15 points; a cap of 12 cuts them to 12.
    return std::min(row.m_dailyValue * times, row.m_dailyValueLimit);
}

int ActivityUI::GetTotalActivityPoint() {
    const DailyActivityDB* daily = CharacterManager::GetDailyActivityDB();
    const DailyActivityQueryTable* table = QueryDB::DailyActivity();
    if (daily == nullptr) return 0;
    int total = 0;
    for (int id : daily->GetNowDailyActivity()) {
        const DailyActivityQueryRow* row = table != nullptr ? table->GetDataByID(id) : nullptr;
        // The sum gathered so far is dropped, so the targets, the bar and the claimable ids all
        // work with 0 instead of a partial total.
        if (row == nullptr) return 0;
        total += GetActivityPoint(*row, daily->GetDailyActivityPoint(id));
    }
    return total;
}

// The points are returned in table order, unsorted; DetermineSlideValue needs them ascending.
std::vector<int> ActivityUI::GetActivityPoints() {
    std::vector<int> points;
    if (const DailyActivityRewardQueryTable* rewards = QueryDB::DailyActivityReward())
        for (int i = 0; i < rewards->GetDataCount(); ++i)
            if (const DailyActivityRewardQueryRow* row = rewards->GetDataByIndex(i)) points.push_back(row->m_Point);
    return points;
}

float ActivityUI::DetermineSlideValue(int activityValue) { return DetermineSlideValue(activityValue, GetActivityPoints()); }

// Each threshold owns one tenth of the bar, however many points lie between it and the one before,
// so that the bar lines up with evenly spaced targets. For thresholds 20, 50 and 100, a value of
// 35 lies halfway through the second tenth and gives 0.15. A value of 20 gives 0.1, and 120 is
// past them all and gives 0.3.
float ActivityUI::DetermineSlideValue(int v, const std::vector<int>& thresholds) {
    if (thresholds.empty()) return 0.0f;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        // Stops at the first threshold not yet passed; equality fills that threshold's tenth
        // completely.
        if (thresholds[i] < v) continue;
        const int prev = i == 0 ? 0 : thresholds[i - 1];
        const int span = thresholds[i] - prev;
        // A threshold equal to the one before it is reached as soon as that one is.
        const float part = span != 0 ? static_cast<float>(v - prev) / static_cast<float>(span) : 1.0f;
        return static_cast<float>(i) * 0.1f + part * 0.1f;
    }
    return static_cast<float>(thresholds.size()) * 0.1f;
}

void ActivityUI::SetRewardSlider() {
    const int total = GetTotalActivityPoint();
    collection::SetText(m_TxtNumActivity.get(), std::to_string(total));
    if (m_SliderActivity) m_SliderActivity->SetValue(DetermineSlideValue(total));
}

int ActivityUI::SecondsToReset(int now, int resetHHMM) {
    // HHMM is split by its decimal digits: 430 is 4 hours and 30 minutes, or 16200 seconds.
    int reset = resetHHMM / 100 * 3600 + resetHHMM % 100 * 60;
    // The server clock counts on past midnight while the screen stays open.
    now %= kDaySeconds;
    // The remainder of a negative number is negative or 0 in C++, so it is moved up into the day.
    if (now < 0) now += kDaySeconds;
    // A reset already past today is taken as tomorrow's. At 23:00, second 82800, a reset at 430
    // becomes 102600, which leaves 19800 seconds. At the exact reset second the result is 0.
    if (reset < now) reset += kDaySeconds;
    return std::max(reset - now, 0);
}

void ActivityUI::SetRefreshTime() {
    // Stays 0, meaning midnight, when the parameter table is missing.
    int resetHHMM = 0;
    if (const ParameterQueryTable* parameters = QueryDB::Parameter())
        parameters->GetIntValue(EParamIndex::e331_DailyActivityResetTime, resetHHMM);
    const std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    // The elapsed seconds are added to the server's second of the day, so the sum can exceed one
    // day; SecondsToReset folds it back.
    const int now = me ? me->ServerSecondOfDay() + me->ElapsedSecond() : 0;
    const int left = SecondsToReset(now, resetHHMM);
    collection::SetText(m_TxtTime.get(), engine::Format("{0}:{1}:{2}", left / 3600, left % 3600 / 60, left % 60));
}

// Sends 0, which is no target's id as those start at 1. The claimable list is left as it is until
// the reward refresh rebuilds it.
void ActivityUI::GetAllReward() { SendData::luaDailyActivityReward(0); }

void ActivityUI::OnDestroy() {
    if (CharacterManager* manager = CharacterManager::instance()) {
        // Removed before the point refresh is announced, so that listeners find the new state.
        if (PointManager* points = manager->PointMgr()) points->RemovePoints(1);
        MainUI::OnRefresh(ERefresh::eER_Point_Update);
        if (CountdownManager* countdown = manager->CountdownMgr())
            countdown->RemoveSync(CountdownManager::eCDT_DailyActivityCD);
    }
    // Pending icon requests are cancelled while the loader pointer is still set, and before the
    // screen's resources are released.
    if (IALoader != nullptr) IALoader->CancelRequestIcon();
    IALoader = nullptr;
    ResourceLoader::ReleaseResource(LoadingType::UI, gameObject()->name(), false);
    ResourceLoader::Recycle();
    // The base teardown comes last because the steps above still use the loader and the scene
    // object's name.
    MainMenu::OnDestroy();
}

}  // namespace TzUI
