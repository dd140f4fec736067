/*
 * Runs the explore events one at a time as a chain: trigger, dialog, question window, result
 * window, end. m_IsInAdvEvent guards the chain: it is set when an event starts and cleared by its
 * end or by Dispose, and the window steps do nothing while it is false. EventSelect arrives over
 * the event bus between the two windows and leaves the choice and the prestige change for the
 * result step and UpdatePrestige to read.
 */
#include "world/Adventure.h"

#include <algorithm>
#include <memory>

#include "core/DataRepository.h"
#include "core/EventKeys.h"
#include "core/Service.h"
#include "data/tables/VarDefine.h"
#include "data/local/CharacterManager.h"
#include "data/local/IScreenManager.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/ExploreQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "presentation/actors/EffectManager.h"
#include "ui/framework/UIName.h"
#include "world/field/IFieldStage.h"
#include "world/field/PlayerActor.h"
#include "world/scene/SceneCommonTool.h"

// Covers an object destroyed without Dispose; after Dispose this does nothing, because
// m_Subscribed is already false.
Adventure::~Adventure() { Subscribe(false); }

void Adventure::Init() {
    m_AdvPrestige = kStartPrestige;
    m_PrestigeChange = 0;
    m_IsInAdvEvent = false;
    m_ChooseIndex = -1;
    m_NextEvent = 0;
    m_Current = nullptr;
    m_AdvRecordSelected.clear();
    // A repeated Init restarts the run's state but keeps the existing subscription, so no handler
    // is added twice.
    if (!m_Subscribed) {
        m_OnTrigger = EventNote::Message<>(this, &Adventure::TriggerExploreEvent);
        m_OnSelect = EventNote::Message<int>(this, &Adventure::EventSelect);
        m_OnUpdatePrestige = EventNote::Message<>(this, &Adventure::UpdatePrestige);
        Subscribe(true);
    }
}

void Adventure::Update(float seconds) { (void)seconds; }

void Adventure::Dispose() {
    Subscribe(false);
    m_IsInAdvEvent = false;
    RemoveAllObserver();
}

void Adventure::Subscribe(bool add) {
    // Makes repeated calls harmless: adding twice or removing twice changes nothing.
    if (add == m_Subscribed) return;
    m_Subscribed = add;
    if (add) {
        EventNote::Add(EventKeys::EVENT_TRIGGER_EXPLORE, m_OnTrigger);
        EventNote::Add(EventKeys::EVENT_SELECT, m_OnSelect);
        EventNote::Add(EventKeys::EVENT_UPDATE_PRESTIGE, m_OnUpdatePrestige);
    } else {
        EventNote::Remove(EventKeys::EVENT_TRIGGER_EXPLORE, m_OnTrigger);
        EventNote::Remove(EventKeys::EVENT_SELECT, m_OnSelect);
        EventNote::Remove(EventKeys::EVENT_UPDATE_PRESTIGE, m_OnUpdatePrestige);
    }
}

bool Adventure::IsExploreScene() const {
    return Service<IFieldStage>::Get().IsAdventure();
}

void Adventure::TriggerExploreEvent() {
    // A trigger during a running event is not queued. m_NextEvent does not move, so that event
    // starts with the next trigger after this one ends.
    if (m_IsInAdvEvent) {
        engine::Log::Warning("An explore event is running: the next waits");
        return;
    }
    std::shared_ptr<SceneTransferData> record = CharacterManager::SceneTransferData();
    const ExploreQueryTable* table = QueryDB::ExploreInfo();
    const std::vector<int>* events = record && record->m_ExploreEvent ? &*record->m_ExploreEvent : nullptr;
    const ExploreQueryRow* row = nullptr;
    // The index moves on even for an id without a row, so no id is tried twice. With ids 5, 7, 9
    // and no row for 5, this logs 5, starts 7 and leaves the index at 2, so the next trigger takes
    // 9.
    while (events != nullptr && m_NextEvent < events->size() && row == nullptr) {
        const int id = (*events)[m_NextEvent++];
        row = table != nullptr ? table->GetDataByID(id) : nullptr;
        if (row == nullptr) engine::Log::Error(engine::Format("Explore event {0} has no explore row", id));
    }
    if (row == nullptr) {
        engine::Log::Warning("No explore event is left to start");
        return;
    }
    m_Current = row;
    // Clears the previous event's answer, so the result step can tell when this one got none.
    m_ChooseIndex = -1;
    // Set before the notifications below, so handlers and observers that ask already see the event
    // running.
    m_IsInAdvEvent = true;
    EventNote::Invoke(EventKeys::STOP_AUTO_PATH_MOVE);
    if (IsExploreScene()) EventNote::Invoke(EventKeys::LOCK_BUTTON, true);
    NotifyAll();
    // The callbacks hold a plain pointer, so this object must outlive the dialog and windows it
    // opens.
    Adventure* self = this;
    // When no dialog opens, the question window is opened directly, so the event does not stall.
    if (!SceneCommonTool::ShowDialogUI(row->m_exploreDialogNo, [self] { self->ShowExploreSelectWindow(); }))
        ShowExploreSelectWindow();
}

void Adventure::ShowExploreSelectWindow() {
    // A dialog may end after Dispose has cleared the flag; then no window opens.
    if (!m_IsInAdvEvent || m_Current == nullptr) return;
    Adventure* self = this;
    if (Service<IExploreWindows>::Get().ShowExploreSelectWindow(*m_Current, [self] { self->ShowExploreResultWindow(); }))
        return;
    engine::Log::Warning(engine::Format("The explore window of event {0} is not there: the event ends", m_Current->m_ID));
    EndWithoutWindow();
}

void Adventure::EventSelect(int index) {
    // Rejects an answer before any event has started, or one outside the row's results, and leaves
    // prestige and record untouched.
    if (m_Current == nullptr || index < 0 || index >= static_cast<int>(m_Current->m_exploreResult.size())) {
        engine::Log::Error(engine::Format("Explore answer {0} is not one of the running event's", index));
        return;
    }
    m_ChooseIndex = index;
    const int before = m_AdvPrestige;
    const int after = std::clamp(before + m_Current->m_exploreResult[static_cast<std::size_t>(index)].m_addPrestige,
                                 kMinPrestige, kMaxPrestige);
    m_AdvPrestige = after;
    // The change is measured after clamping. At prestige 6, a result of +3 gives 9, clamped to 7,
    // so the change is 1; at 7 it would be 0 and UpdatePrestige would show nothing.
    m_PrestigeChange = after - before;
    // Answering the same row again replaces its recorded choice.
    m_AdvRecordSelected.insert_or_assign(m_Current->m_ID, index);
}

void Adventure::ShowExploreResultWindow() {
    if (!m_IsInAdvEvent || m_Current == nullptr) return;
    // The question window closed without a valid answer, so m_ChooseIndex is still -1 and the
    // event ends without a result.
    if (m_ChooseIndex < 0 || m_ChooseIndex >= static_cast<int>(m_Current->m_exploreResult.size())) {
        EndOfExploreEvent();
        return;
    }
    const ExploreResult& result = m_Current->m_exploreResult[static_cast<std::size_t>(m_ChooseIndex)];
    IFieldStage& stage = Service<IFieldStage>::Get();
    int level = 0;
    // HasStage is tested first, so the stage scene is read only when there is one. Without a level
    // the trigger value stays 0.
    const bool withTrigger =
        stage.HasStage() && SceneCommonTool::GetExploreResultLevel(stage.StageScene(),
                                                                   static_cast<int>(result.m_triggerVar.size()), level);
    const int value = withTrigger ? result.m_triggerVar[static_cast<std::size_t>(level)] : 0;
    Adventure* self = this;
    // The battle index packs row and choice into one number: row 123 with choice 2 gives 1232.
    // This stays unambiguous while a row has at most ten results.
    if (Service<IExploreWindows>::Get().ShowExploreResultWindow(result, withTrigger, value,
                                                                m_ChooseIndex + 10 * m_Current->m_ID,
                                                                [self] { self->EndOfExploreEvent(); }))
        return;
    engine::Log::Warning(
        engine::Format("The explore result window of event {0} is not there: the event ends", m_Current->m_ID));
    EndWithoutWindow();
}

void Adventure::EndWithoutWindow() {
    // The event ends before the movement key is raised, so its handlers no longer see an event
    // running.
    EndOfExploreEvent();
    EventNote::Invoke(EventKeys::DO_AUTO_PATH_MOVE);
}

// m_Current and m_ChooseIndex are kept, so the last event and its answer can still be read
// afterwards.
void Adventure::EndOfExploreEvent() {
    m_IsInAdvEvent = false;
    EventNote::Invoke(EventKeys::LOCK_BUTTON, false);
}

void Adventure::UpdatePrestige() {
    // Nothing is shown when the prestige did not move, or when its change was already shown.
    if (m_PrestigeChange == 0) return;
    if (EffectManager::IsValid()) {
        PlayerActor* avatar = DataRepository::GetDataByUID<PlayerActor>(eDRK_MainPlayerInBattleScene, 0);
        if (avatar != nullptr) {
            // The effect sits on the avatar's own transform unless the dummy node is found below
            // it.
            engine::Transform* dummy = avatar->transform();
            if (engine::Ref<engine::SceneObject> point = avatar->gameObject()->FindInDescendants(kPrestigeDummy))
                dummy = point->transform();
            EffectManager::instance()->AddEffectOnDummy(m_PrestigeChange > 0 ? kPrestigeUpEffect : kPrestigeDownEffect,
                                                        dummy, VarDefine::NORMAL_EFFECT_EXIST_TIME, false, false, true);
        }
    }
    NotifyAll();
    // Cleared last, because the sign picks the effect above and observers may still be reading the
    // state; a repeated key then does not replay the effect.
    m_PrestigeChange = 0;
}

void Adventure::DestroyMapSceneWindow() {
    IScreenManager& screens = Service<IScreenManager>::Get();
    using EUI = IScreenManager::EUI;
    // Each window is closed only if it exists, so this may be called with neither open.
    for (EUI ui : {EUI::window_list, EUI::window_end})
        if (screens.IsExistWindowUI(ui)) screens.CloseWindow(ui);
}
