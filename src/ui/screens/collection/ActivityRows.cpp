/*
 * Fills and drives the reward targets and the activity rows of the daily activity screen. Both
 * kinds of element look up a table row by id, then write texts and marks into nodes that Bind
 * finds once. The list controller cuts today's ids into rows of three, and the cell passes each
 * row's ids to its element before calling Init on it. A claim sends a request and takes the id off
 * the open screen's claimable list; the claimed mark is drawn from the player's daily activity
 * data. Windows load through callbacks, so those callbacks test whether the element still exists.
 */
#include "ui/screens/collection/ActivityRows.h"

#include <algorithm>
#include <cmath>

#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/player/DailyActivityDB.h"
#include "data/tables/DailyActivityQueryTable.h"
#include "data/tables/DailyActivityRewardQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/screens/collection/ActivityUI.h"
#include "ui/screens/collection/CollectionNodes.h"
#include "ui/screens/collection/WindowGuide.h"
#include "ui/screens/collection/WindowReward.h"

namespace TzUI {

namespace {

using EUI = UIName::EUI;

ActivityUI* Screen() { return MainUI::GetUI<ActivityUI>(EUI::ui_activity); }

// Without daily activity data a reward counts as unclaimed.
bool Claimed(int id) {
    const DailyActivityDB* daily = CharacterManager::GetDailyActivityDB();
    return daily != nullptr && daily->CheckDailyReward(id);
}

}  // namespace

// ---------------------------------------------------------------- reward targets

bool SlotDailyActivityTarget::SetData() {
    // A missing table or row leaves ActivityReward null, which SetDailyActivity and
    // OpenWindowReward test before they use it.
    const DailyActivityRewardQueryTable* rewards = QueryDB::DailyActivityReward();
    ActivityReward = rewards != nullptr ? rewards->GetDataByID(DailyRewardID) : nullptr;
    IsGetDailyTarget = false;
    return ActivityReward != nullptr;
}

void ElementDailyActivityTarget::Awake() {
    SlotDailyActivityTarget::Awake();
    Bind();
}

void ElementDailyActivityTarget::Bind() {
    // Awake and SetTargetData both come here, so either may run first. The flag keeps the
    // listeners from being added twice, which would run OpenWindowReward twice for one tap.
    if (m_Bound) return;
    m_Bound = true;
    engine::SceneObject* root = gameObject();
    m_NumTarget = collection::Find<engine::Text>(root, "num_target");
    m_ImgAchieved = root->FindChild("panel/off/on");
    m_ImgGet = root->FindChild("img_get");
    m_BtnReward = collection::Find<engine::Button>(root, "btn_reward");
    if (!m_BtnReward) return;
    m_BtnReward->onClick.AddListener(
        engine::UIEvent<void()>::Listener(this, &ElementDailyActivityTarget::OpenWindowReward));
    engine::Ref<engine::EventTrigger> trigger = collection::Ensure<engine::EventTrigger>(*m_BtnReward->gameObject());
    // The handlers hold a Ref and test it at each event, so they do nothing once it no longer
    // yields a target.
    engine::Ref<ElementDailyActivityTarget> self(this);
    trigger->Add(engine::EventTriggerType::PointerDown, [self](engine::BaseEventData& data) {
        auto* pointer = dynamic_cast<engine::PointerEventData*>(&data);
        // Event data of another type carries no position, so the drag then starts from the current
        // pointer position.
        if (ElementDailyActivityTarget* target = self.get())
            target->SetClickHoldDown(pointer != nullptr ? pointer->position.x : engine::InputSource::pointerPosition().x);
    });
    trigger->Add(engine::EventTriggerType::PointerUp, [self](engine::BaseEventData&) {
        if (ElementDailyActivityTarget* target = self.get()) target->SetClickHoldUp();
    });
}

void ElementDailyActivityTarget::OnDestroy() {
    // Stopped before the base teardown, so the hold loop does not go on polling an element that is
    // being destroyed.
    m_Hold.Stop();
    SlotDailyActivityTarget::OnDestroy();
}

int ElementDailyActivityTarget::GetTotalActivityPoint() { return ActivityUI::GetTotalActivityPoint(); }

void ElementDailyActivityTarget::SetTargetData() {
    Bind();
    SetData();
    // The row is looked up even without the screen; the points and marks are drawn only while it
    // exists.
    if (Screen() != nullptr) SetDailyActivity();
}

void ElementDailyActivityTarget::SetDailyActivity() {
    if (ActivityReward == nullptr) return;
    collection::SetText(m_NumTarget.get(), std::to_string(ActivityReward->m_Point));
    // A claimed target shows both marks whatever the point total is. An unclaimed one shows the
    // reached mark from equality on: 40 points reach a target of 40.
    if (Claimed(DailyRewardID)) {
        Show(m_ImgAchieved, true);
        Show(m_ImgGet, true);
        return;
    }
    Show(m_ImgAchieved, GetTotalActivityPoint() >= ActivityReward->m_Point);
    Show(m_ImgGet, false);
}

void ElementDailyActivityTarget::OpenWindowReward() {
    if (ActivityReward == nullptr) return;
    const int id = DailyRewardID;
    // With a target of 40 points, a total of 45 sends the claim; a total of 35, or a target
    // already claimed, goes on to the reward window.
    if (!Claimed(id) && GetTotalActivityPoint() >= ActivityReward->m_Point) {
        SendData::luaDailyActivityReward(id);
        // Taking the id off now lets the claim-all button change before the server answers.
        // ActivityUI::SetData rebuilds the list at the next reward refresh.
        if (ActivityUI* screen = Screen()) screen->RemoveRewardID(id);
        return;
    }
    // The id is copied and the element held by Ref because the callback may run after this call
    // has returned. If the element is gone by then, the loaded window is destroyed instead of
    // being left open.
    engine::Ref<ElementDailyActivityTarget> self(this);
    MainUI::LoadWindowUI<WindowReward>(EUI::window_reward, [self, id](WindowReward* window) {
        if (window == nullptr) return;
        if (!self) {
            engine::Object::Destroy(window->gameObject());
            return;
        }
        // Both fields are set before Init so that they are in place when it runs.
        window->LinkUIType = EUI::ui_activity;
        window->DailyActivityRewardID = id;
        window->Init();
    });
}

void ElementDailyActivityTarget::SetClickHoldDown(float pointerX) {
    m_IsClickHoldDown = true;
    m_StartX = pointerX;
    // Ends a hold that had no release, so that one loop at a time moves the strip.
    m_Hold.Stop();
    CheckHoldDownPos();
    // The frame time at the press becomes the polling interval for the whole hold.
    m_Hold = StartRoutine(HoldRoutine(engine::Time::deltaTime()));
}

// Runs until SetClickHoldUp stops it or clears the flag. CheckHoldDownPos tests the flag again, as
// it may have changed during the wait.
engine::Routine ElementDailyActivityTarget::HoldRoutine(float interval) {
    while (m_IsClickHoldDown) {
        co_await engine::WaitForSeconds(interval);
        CheckHoldDownPos();
    }
}

void ElementDailyActivityTarget::CheckHoldDownPos() {
    if (!m_IsClickHoldDown) return;
    const float x = engine::InputSource::pointerPosition().x;
    // A pointer that rests leaves the strip alone; the small tolerance absorbs float noise.
    if (std::fabs(x - m_StartX) > 1e-5f) SrcollContainer(x);
}

void ElementDailyActivityTarget::SrcollContainer(float nowX) {
    ActivityUI* screen = Screen();
    if (screen == nullptr || !screen->DailyActivityRewardContainer) return;
    engine::Transform* strip = screen->DailyActivityRewardContainer.get();
    const engine::Vector3 at = strip->localPosition();
    // The strip moves by the pointer's way since the last step. With the strip at 340, a start of
    // 100 and the pointer now at 110, the sum is 350, which the clamp cuts to 344.8103.
    const float x = std::clamp(at.x - (m_StartX - nowX), -borderX, borderX);
    strip->SetLocalPosition(engine::Vector3(x, at.y, 0.0f));
    // The start moves along even when the strip is held at its border, so turning back moves the
    // strip at once instead of first using up the overshoot.
    m_StartX = nowX;
}

void ElementDailyActivityTarget::SetClickHoldUp() {
    m_Hold.Stop();
    m_IsClickHoldDown = false;
    m_StartX = 0.0f;
}

// ---------------------------------------------------------------- activity rows

bool SlotDailyActivity::DailyActivity::init() {
    const DailyActivityQueryTable* table = QueryDB::DailyActivity();
    DailyActivityData = table != nullptr ? table->GetDataByID(TempleID) : nullptr;
    if (DailyActivityData == nullptr) return false;
    const DailyActivityQueryRow& row = *DailyActivityData;
    Name = row.m_activityName.str();
    IconName = row.m_Icon.str();
    Reward = std::to_string(row.m_dailyValue);
    const DailyActivityDB* daily = CharacterManager::GetDailyActivityDB();
    const int progress = daily != nullptr ? daily->GetDailyActivityPoint(TempleID) : 0;
    // Whole completions only: a progress of 7 at 3 per completion gives 2. A row with no progress
    // per completion gives 0 and avoids a division by zero.
    const int times = row.m_activityTypeValue2 > 0 ? progress / row.m_activityTypeValue2 : 0;
    Schedule = engine::Format(UIText::Get(ETextIndex::eTI_205_TwoTxt), ActivityUI::GetActivityPoint(row, progress),
                              row.m_dailyValueLimit);
    // Compares the uncapped points with the cap. At 10 points per completion and a cap of 30, 2
    // completions are unfinished at 20, and 3 or more are finished.
    Finish = row.m_dailyValue * times >= row.m_dailyValueLimit;
    return true;
}

// Replaces all records, with the ids of 0 that fill up a short row still included; SetData drops
// those that have no table row.
void SlotDailyActivity::SetTemplateID(const std::vector<int>& templateID) {
    DailyActivities.clear();
    for (int id : templateID) DailyActivities.emplace_back(id);
}

bool SlotDailyActivity::SetData() {
    // Walks backwards so that erasing a record does not shift those still to be visited. The
    // survivors close up, so the row fills its places from the first one on.
    for (std::size_t i = DailyActivities.size(); i-- > 0;)
        if (!DailyActivities[i].init()) DailyActivities.erase(DailyActivities.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
}

void ElementDailyActivity::Awake() {
    SlotDailyActivity::Awake();
    Bind();
}

void ElementDailyActivity::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    engine::SceneObject* root = gameObject();
    using collection::Find;
    for (int i = 0; i < BUTTONS_OF_ROW; ++i) {
        const std::string path = "element" + std::to_string(i + 1);
        Place p;
        p.m_element = root->FindChild(path);
        p.m_TxtAction = Find<engine::Text>(root, path + "/txt_action");
        p.m_IconAction = Find<engine::Image>(root, path + "/icon_action");
        p.m_TxtSchedule = Find<engine::Text>(root, path + "/txt_schedule");
        p.m_ImgFinish = root->FindChild(path + "/img_finish");
        p.m_Btn = Find<engine::Button>(root, path);
        p.m_TxtReward = Find<engine::Text>(root, path + "/txt_reward");
        if (p.m_Btn) {
            engine::Ref<ElementDailyActivity> self(this);
            // Captures the place, not an activity id, because the records behind a place change
            // whenever the row gets new ids. The record is looked up at the tap.
            p.m_Btn->onClick.AddListener([self, i] {
                if (ElementDailyActivity* row = self.get()) row->OpenWindowGuide(i);
            });
        }
        // A place is added even when its nodes are missing, which keeps the index in m_Places
        // equal to the index in DailyActivities.
        m_Places.push_back(std::move(p));
    }
}

bool ElementDailyActivity::SetData() {
    Bind();
    // The result is ignored because the base version returns true in every case, even when no
    // record is left.
    SlotDailyActivity::SetData();
    return Screen() != nullptr;
}

void ElementDailyActivity::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    const std::size_t count = std::min(DailyActivities.size(), m_Places.size());
    for (std::size_t i = 0; i < count; ++i) {
        const DailyActivity& a = DailyActivities[i];
        const Place& p = m_Places[i];
        if (loader != nullptr && p.m_IconAction) loader->RequestIcon(a.IconName, p.m_IconAction);
        collection::SetText(p.m_TxtAction.get(), a.Name);
        collection::SetText(p.m_TxtSchedule.get(), a.Schedule);
        Show(p.m_ImgFinish, a.Finish);
        collection::SetText(p.m_TxtReward.get(), a.Reward);
        if (p.m_Btn) p.m_Btn->SetInteractable(true);
        Show(p.m_element, true);
    }
    // Places without a record are hidden, since this element may have shown a fuller row before.
    for (std::size_t i = count; i < m_Places.size(); ++i) Show(m_Places[i].m_element, false);
}

void ElementDailyActivity::OpenWindowGuide(int i) {
    // A row can hold fewer records than it has buttons, so the index is checked here.
    if (i < 0 || static_cast<std::size_t>(i) >= DailyActivities.size()) return;
    const DailyActivity& a = DailyActivities[static_cast<std::size_t>(i)];
    if (a.Finish) return;
    // Copied because the records may be replaced before the window has loaded, which would leave
    // the reference dangling.
    const int id = a.TempleID;
    engine::Ref<ElementDailyActivity> self(this);
    MainUI::LoadWindowUI<TzUI::WindowGuide>(EUI::window_guide, [self, id](TzUI::WindowGuide* window) {
        if (window == nullptr) return;
        ElementDailyActivity* row = self.get();
        if (row == nullptr) {
            engine::Object::Destroy(window->gameObject());
            return;
        }
        row->WindowGuide = engine::Ref<TzUI::WindowGuide>(window);
        window->LinkUIType = EUI::ui_activity;
        window->DailyActivityID = id;
        window->Init();
    });
}

void DailyActivityItemTableViewCell::UpdateContent(ElementDailyActivityData itemData) {
    if (Screen() == nullptr) return;
    engine::Ref<ElementDailyActivity> row = gameObject()->GetComponent<ElementDailyActivity>();
    if (!row) return;
    // The ids go in before Init, so that it works on the new records and not on those of the row
    // shown before.
    row->SetTemplateID(itemData.m_TampleID);
    row->Init(nullptr);
}

std::vector<ElementDailyActivityData> DailyActivityItemTableViewController::Rows(const std::vector<int>& ids) {
    std::vector<ElementDailyActivityData> rows;
    constexpr std::size_t n = SlotDailyActivity::BUTTONS_OF_ROW;
    // Seven ids give three rows, the last one being the seventh id followed by 0 and 0. No ids
    // give no rows.
    for (std::size_t r = 0; r * n < ids.size(); ++r) {
        ElementDailyActivityData row;
        for (std::size_t k = 0; k < n; ++k) row.m_TampleID.push_back(r * n + k < ids.size() ? ids[r * n + k] : 0);
        rows.push_back(std::move(row));
    }
    return rows;
}

void DailyActivityItemTableViewController::SetData() {
    const DailyActivityDB* daily = CharacterManager::GetDailyActivityDB();
    // Without daily activity data the table is emptied, so no old rows stay listed.
    m_tableData = Rows(daily != nullptr ? daily->GetNowDailyActivity() : std::vector<int>());
    UpdateContents(true);
}

}  // namespace TzUI
