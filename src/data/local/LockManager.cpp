/*
 * Turns the lock states that CharacterManager gives for a screen into enabled or disabled
 * controls, and a touch on a disabled control into a message. Requests arrive over the event bus
 * once Start has run; the two screen events share _UpdateSysLock, while the guild main screen goes
 * through DynamicLock. A newly shown screen and DynamicLock both end in AddLock, which stores a
 * CheckData on the control and hooks a click listener to it. A click then runs CheckLock, which
 * reads the control's state at that moment, finds the lock row and hands it to ShowSystemLockHint.
 */
#include "data/local/LockManager.h"

#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/TransformExtension.h"
#include "core/UtilText.h"
#include "data/local/CharacterManager.h"
#include "data/local/LockUIButton.h"
#include "data/player/SystemLockData.h"
#include "data/tables/DailyActivityQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/SystemLockTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace {

// _UpdateSysLock leaves this screen out and DynamicLock accepts no other, so a screen has its
// states set by one of the two, not both.
constexpr const char* kGuildMain = "ui_guild_main";

// A null transform, or one without an object, gives an empty name, so callers can pass what they
// have.
std::string NameOf(const engine::Ref<engine::Transform>& t) {
    engine::SceneObject* object = t ? t->gameObject() : nullptr;
    return object != nullptr ? object->name() : std::string();
}

}  // namespace

void LockManager::Start() {
    EventNote::Add(EventKeys::NEW_SYSLOCK, EventNote::Message<engine::Ref<engine::Transform>>(this, &LockManager::NewSysLock));
    EventNote::Add(EventKeys::UPDATE_SYSLOCK,
                   EventNote::Message<engine::Ref<engine::Transform>>(this, &LockManager::UpdateSysLock));
    EventNote::Add(EventKeys::ADD_LOCK, EventNote::Message<CheckData>(this, &LockManager::AddLock));
    EventNote::Add(EventKeys::CHECK_LOCK, EventNote::Message<CheckData>(this, &LockManager::CheckLock));
    EventNote::Add(EventKeys::DYNAMIC_LOCK, EventNote::Message<DynamicLockData>(this, &LockManager::DynamicLock));
    m_Subscribed = true;
}

void LockManager::OnDestroy() {
    // Without a Start there is nothing to remove, and the flag makes a second call do nothing.
    if (!m_Subscribed) return;
    m_Subscribed = false;
    // Each message is built anew from the same object and method as in Start. The two lists must
    // stay in step, or a listener could be left on the bus after this component is gone.
    EventNote::Remove(EventKeys::NEW_SYSLOCK,
                      EventNote::Message<engine::Ref<engine::Transform>>(this, &LockManager::NewSysLock));
    EventNote::Remove(EventKeys::UPDATE_SYSLOCK,
                      EventNote::Message<engine::Ref<engine::Transform>>(this, &LockManager::UpdateSysLock));
    EventNote::Remove(EventKeys::ADD_LOCK, EventNote::Message<CheckData>(this, &LockManager::AddLock));
    EventNote::Remove(EventKeys::CHECK_LOCK, EventNote::Message<CheckData>(this, &LockManager::CheckLock));
    EventNote::Remove(EventKeys::DYNAMIC_LOCK, EventNote::Message<DynamicLockData>(this, &LockManager::DynamicLock));
}

void LockManager::NewSysLock(engine::Ref<engine::Transform> baseUITs) { _UpdateSysLock(std::move(baseUITs), true); }

void LockManager::UpdateSysLock(engine::Ref<engine::Transform> baseUITs) { _UpdateSysLock(std::move(baseUITs), false); }

// addEvent is true for a newly shown screen and false for a refresh, which sets the states again
// but leaves the touch checks as they are.
void LockManager::_UpdateSysLock(engine::Ref<engine::Transform> baseUITs, bool addEvent) {
    if (!baseUITs) return;
    const std::string screen = NameOf(baseUITs);
    const std::vector<LockUIButton> buttons = CharacterManager::GetLockButton(screen);
    if (screen == kGuildMain) return;
    std::vector<std::string> names;
    names.reserve(buttons.size());
    for (const LockUIButton& lock : buttons) names.push_back(lock.m_uiBtnName);
    // The result is read by index: controls[k] must belong to buttons[k], with a null entry for a
    // name that was not found.
    const std::vector<engine::Ref<engine::Transform>> controls =
        TransformExtension::FindChildrenByRecursive(baseUITs.get(), names);
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const LockUIButton& lock = buttons[k];
        const engine::Ref<engine::Transform>& control = controls[k];
        if (!control) continue;
        // Stays true only when a state was set below; a control of another kind gets no touch
        // check.
        bool touched = true;
        if (engine::Ref<engine::Button> button = control->GetComponent<engine::Button>()) {
            button->SetInteractable(!lock.m_isLock);
        } else if (engine::Ref<engine::Toggle> toggle = control->GetComponent<engine::Toggle>()) {
            toggle->SetInteractable(!lock.m_isLock);
            if (engine::Ref<engine::Transform> mark = control->Find("img_lock")) mark->gameObject()->SetActive(lock.m_isLock);
        } else if (control->GetComponent<engine::Image>() && control->GetComponent<engine::CanvasGroup>()) {
            control->GetComponent<engine::CanvasGroup>()->interactable = !lock.m_isLock;
        } else {
            touched = false;
        }
        // No row is passed, so CheckLock looks it up by the two object names when the control is
        // touched.
        if (addEvent && touched) AddLock(CheckData(baseUITs, control, nullptr));
    }
}

void LockManager::AddLock(CheckData lockData) {
    if (!lockData.m_target) return;
    engine::SceneObject* target = lockData.m_target->gameObject();
    // A second listener on the same control would show the message twice for one click, so only
    // the data is replaced here.
    if (engine::Ref<LockTouchCheck> check = target->GetComponent<LockTouchCheck>()) {
        // The control has its touch check already: it now checks this.
        check->m_lockData = std::move(lockData);
        return;
    }
    engine::Ref<engine::EventTrigger> trigger = target->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = target->AddComponent<engine::EventTrigger>();
    // A click entry that is already there is reused, which keeps its other listeners beside the
    // new one.
    engine::EventTrigger::Entry* click = nullptr;
    for (engine::EventTrigger::Entry& entry : trigger->triggers) {
        if (entry.eventID == engine::EventTriggerType::PointerClick) {
            click = &entry;
            break;
        }
    }
    if (click == nullptr) {
        engine::EventTrigger::Entry entry;
        entry.eventID = engine::EventTriggerType::PointerClick;
        trigger->triggers.push_back(std::move(entry));
        // Taken after the push, since the local entry was moved from and the listener has to go on
        // the stored one.
        click = &trigger->triggers.back();
    }
    engine::Ref<LockTouchCheck> check = target->AddComponent<LockTouchCheck>();
    check->m_lockData = std::move(lockData);
    engine::Ref<LockManager> self(this);
    // The listener holds the check component, not a copy of its data, so what a later AddLock
    // stores is used at the next click. Both references are tested because the click may come long
    // after this call.
    click->callback.AddListener([self, check](engine::BaseEventData&) {
        if (self && check) self->CheckLock(check->m_lockData);
    });
}

// The control's state decides, not the lock data: once a refresh has enabled it, clicks pass
// without a message although the check is still attached. A control with none of the known
// components counts as not interactable. Without a target, only a row given by the sender can lead
// to a message.
void LockManager::CheckLock(CheckData checkData) {
    if (checkData.m_target) {
        bool interactable = false;
        if (engine::Ref<engine::Button> button = checkData.m_target->GetComponent<engine::Button>())
            interactable = button->interactable();
        if (engine::Ref<engine::Toggle> toggle = checkData.m_target->GetComponent<engine::Toggle>())
            interactable = toggle->interactable();
        engine::Ref<engine::CanvasGroup> group = checkData.m_target->GetComponent<engine::CanvasGroup>();
        if (checkData.m_target->GetComponent<engine::Image>() && group) interactable = group->interactable;
        if (interactable) return;
    }
    std::shared_ptr<SystemLockRow> row = checkData.m_sysLockRow;
    if (!row && checkData.m_parent && checkData.m_target) {
        if (std::shared_ptr<SystemLockTable> table = CharacterManager::GetSystemLockTable())
            row = table->GetSystemLockRowByUIName(NameOf(checkData.m_parent), NameOf(checkData.m_target));
    }
    if (!row) return;
    ShowSystemLockHint(row);
}

void LockManager::DynamicLock(DynamicLockData data) {
    // Types below 1 are ignored, which includes the 0 of a default DynamicLockData.
    if (static_cast<int>(data.m_type) < 1 || !data.m_parent) return;
    const std::string screen = NameOf(data.m_parent);
    const std::vector<LockUIButton> buttons = CharacterManager::GetLockButton(screen);
    if (screen != kGuildMain) return;
    // Points into buttons, which must therefore live until the end of the method. The first entry
    // of the feature counts.
    const LockUIButton* lock = nullptr;
    for (const LockUIButton& b : buttons) {
        if (b.m_sysType == data.m_type) {
            lock = &b;
            break;
        }
    }
    // A feature with no entry for this screen counts as open, so a button given by the sender is
    // then enabled.
    const bool enabled = lock == nullptr || !lock->m_isLock;
    engine::Ref<engine::Button> button = data.m_btn;
    if (!button) {
        // The control would have to be found by the entry's name, so without an entry there is
        // nothing to look for.
        if (lock == nullptr) return;
        engine::Ref<engine::Transform> control = TransformExtension::FindChildByRecursive(data.m_parent.get(), lock->m_uiBtnName);
        if (!control) return;
        button = control->GetComponent<engine::Button>();
    }
    if (!button) return;
    button->SetInteractable(enabled);
    // Registered even when enabled: CheckLock stays silent while the button is interactable, and
    // the check is in place if a later call disables it.
    AddLock(CheckData(data.m_parent, engine::Ref<engine::Transform>(button->transform()), nullptr));
}

void LockManager::ShowSystemLockHint(const std::shared_ptr<SystemLockRow>& row) {
    if (!row) return;
    const SceneQueryTable* scenes = QueryDB::Scene();
    const SceneQueryRow* scene = scenes != nullptr ? scenes->GetDataByID(row->m_sceneID) : nullptr;
    // The message needs the scene's name, so a missing table or scene row means no message.
    if (scene == nullptr) return;
    EventNote::Invoke(EventKeys::MESSAGE_SHOW,
                      engine::Format(Util::GetTextIndex(eTI_3014_SystemLockedText), scene->m_sceneName));
}

// Leaves the button's interactable state alone. CheckLock says nothing for an interactable button,
// so the message appears only if the button is disabled elsewhere.
bool LockManager::CheckDailyActiveLock(int dailyActivityID, engine::Ref<engine::Transform> windowTS,
                                       engine::Ref<engine::Button> btnGuide) {
    const DailyActivityQueryTable* activities = QueryDB::DailyActivity();
    const DailyActivityQueryRow* row = activities != nullptr ? activities->GetDataByID(dailyActivityID) : nullptr;
    if (row == nullptr) return false;
    ESystemType feature{};
    switch (row->m_guideType) {
        case eDAG_TowerUI: feature = ESystemType::eST_Tower; break;
        case eDAG_HeroUI:
            // Hero and item guides are narrowed by activity type: one type of each maps to a
            // feature, and the others answer false without registering.
            if (row->m_activityType != eDAT_EquipStrengthenTimes) return false;
            feature = ESystemType::eST_EquipStrenghten;
            break;
        case eDAG_GemUI: feature = ESystemType::eST_Gem; break;
        case eDAG_CollosseumUI: feature = ESystemType::eST_Colosseum; break;
        case eDAG_ActivityUI: feature = ESystemType::eST_EventActivity; break;
        case eDAG_ItemUI:
            if (row->m_activityType != eDAT_ClearNodeType) return false;
            feature = ESystemType::eST_Maze;
            break;
        case eDAG_GachaUI:
            // The value picks the gacha: 3 gives eST_TrophyGacha, 4 gives eST_GemGacha, and 5, for
            // example, ends with false.
            if (row->m_guideTypeValue == 3) feature = ESystemType::eST_TrophyGacha;
            else if (row->m_guideTypeValue == 4) feature = ESystemType::eST_GemGacha;
            else return false;
            break;
        case eDAG_FamilyUI: feature = ESystemType::eST_Family; break;
        case eDAG_Explore: feature = ESystemType::eST_Explore; break;
        case eDAG_RaidUI: feature = ESystemType::eST_FriendRaid; break;
        default: return false;
    }
    // The feature is known by now, but without a button the answer is false even if it is locked.
    if (!btnGuide) return false;
    std::shared_ptr<SystemLockData> locks = CharacterManager::GetSystemLockData();
    // Missing lock data counts as unlocked; the button is still registered below.
    const bool locked = locks && locks->IsLock(feature);
    std::shared_ptr<SystemLockTable> table = CharacterManager::GetSystemLockTable();
    // May be null; CheckLock then falls back on the names of the window and the button.
    std::shared_ptr<SystemLockRow> first = table ? table->GetFirstSystemLockRowByType(feature) : nullptr;
    // This method is static and has no manager to call, so the registration goes over the bus and
    // needs a started LockManager.
    EventNote::Invoke(EventKeys::ADD_LOCK,
                      CheckData(std::move(windowTS), engine::Ref<engine::Transform>(btnGuide->transform()), first));
    return locked;
}
