/*
 * Runs a stage's clock, works out its score and ends the stage when the time runs out. Init reads
 * the limit and subscribes the event handlers; each Update then advances the clock, tells the
 * observers and checks for time-up. Event handlers change the same clock, limit and extra score
 * between ticks. Time-up stops the clock first, then closes a running battle's displays and sends
 * the result. Dispose undoes the subscriptions and the countdown.
 */
#include "world/TimeStage.h"

#include <algorithm>

#include "battle/engine/BattleTypes.h"
#include "battle/engine/IBattleUI.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/TurnBattleManager.h"
#include "core/Service.h"
#include "core/EventKeys.h"
#include "data/local/CharacterManager.h"
#include "data/local/CountdownManager.h"
#include "data/player/UtilParameter.h"
#include "data/tables/SceneQueryTable.h"
#include "world/field/IFieldStage.h"

TimeStage::~TimeStage() { Subscribe(false); }

void TimeStage::Init(const SceneQueryRow* scene) {
    m_Scene = scene;
    m_TimerType = eTCT_None;
    m_LimitTimer = 0.0f;
    if (scene != nullptr) {
        const int kind = scene->m_LimitTimeItem;
        // Only the two counting kinds are accepted; another value in the row falls back to no
        // shown timer instead of being cast to an unknown enum value.
        m_TimerType = kind == eTCT_PosCount || kind == eTCT_NegCount ? static_cast<ETimerCountType>(kind) : eTCT_None;
        const int limit = scene->m_LimitTimer != 0 ? scene->m_LimitTimer
                                                   : Util::IntParameter(EParamIndex::e423_TimerNegCountTime);
        m_LimitTimer = static_cast<float>(limit);
    }
    m_ExtraTime = 0.0f;
    m_NowTimer = 0.0f;
    m_ExtraScore = 0;
    m_TimeUp = false;
    m_Active = true;
    // A second Init on the same object resets the values but keeps the handlers already
    // registered, so an event is not handled twice.
    if (!m_Subscribed) {
        m_OnTimerActive = EventNote::Message<bool>(this, &TimeStage::TimerActive);
        m_OnAddTime = EventNote::Message<int>(this, &TimeStage::AddActiveTime);
        m_OnAddScore = EventNote::Message<int>(this, &TimeStage::AddExtraScore);
        m_OnResetTime = EventNote::Message<>(this, &TimeStage::ResetTime);
        Subscribe(true);
    }
    // The countdown manager ticks the stage while its stage countdown runs.
    if (CountdownManager* countdowns = CharacterManager::GetCountdownMgr())
        countdowns->Sync(CountdownManager::eCDT_Stage, 0);
}

void TimeStage::Dispose() {
    Subscribe(false);
    m_Active = false;
    if (CountdownManager* countdowns = CharacterManager::GetCountdownMgr())
        countdowns->RemoveSync(CountdownManager::eCDT_Stage);
    RemoveAllObserver();
}

void TimeStage::Subscribe(bool add) {
    // Makes the call repeatable: Dispose followed by the destructor removes the handlers once.
    if (add == m_Subscribed) return;
    m_Subscribed = add;
    if (add) {
        EventNote::Add(EventKeys::TIMER_ACTIVE, m_OnTimerActive);
        EventNote::Add(EventKeys::EVENT_ADD_ACTIVE_TIME, m_OnAddTime);
        EventNote::Add(EventKeys::EVENT_ADD_EXTRA_SCORE, m_OnAddScore);
        EventNote::Add(EventKeys::EVENT_RESET_TIME, m_OnResetTime);
    } else {
        EventNote::Remove(EventKeys::TIMER_ACTIVE, m_OnTimerActive);
        EventNote::Remove(EventKeys::EVENT_ADD_ACTIVE_TIME, m_OnAddTime);
        EventNote::Remove(EventKeys::EVENT_ADD_EXTRA_SCORE, m_OnAddScore);
        EventNote::Remove(EventKeys::EVENT_RESET_TIME, m_OnResetTime);
    }
}

void TimeStage::Update(float seconds) {
    // A stopped timer and a zero or negative step change nothing and tell no observer.
    if (!m_Active || seconds <= 0.0f) return;
    m_NowTimer += seconds;
    NotifyAll();
    CheckTimeUp();
}

int TimeStage::TimeScore() const {
    // Whole seconds run, at most the limit when there is one.
    float run = m_NowTimer;
    // The cap is applied before the fraction is cut. With a limit of 60, a run of 75.8 seconds
    // scores as 60; without a limit it scores as 75. The product is cut as well, so 61 seconds at
    // 2.5 points would give 152.
    if (SceneMaxTimer() > 0.0f) run = std::min(run, SceneMaxTimer());
    const int seconds = static_cast<int>(run);
    return static_cast<int>(static_cast<float>(seconds) * Util::FloatParameter(EParamIndex::e402_ScorePerSec));
}

int TimeStage::TotalScore() const { return TimeScore() + m_ExtraScore; }

bool TimeStage::EndsAtTimeUp() const {
    return (m_Scene != nullptr && m_Scene->IsTimePointSystem()) || m_TimerType == eTCT_NegCount;
}

void TimeStage::TimerActive(bool active) { m_Active = active; }

void TimeStage::AddActiveTime(int seconds) {
    // Added time raises the limit and leaves the clock alone: 50 seconds run against 60 becomes 50
    // against 90 after adding 30.
    m_ExtraTime += static_cast<float>(seconds);
    NotifyAll();
}

void TimeStage::AddExtraScore(int score) {
    m_ExtraScore += score;
    NotifyAll();
}

// The extra score survives a reset; only the clock, the added time and the time-up mark start
// over.
void TimeStage::ResetTime() {
    m_NowTimer = 0.0f;
    m_ExtraTime = 0.0f;
    m_TimeUp = false;
    m_Active = true;
    NotifyAll();
}

void TimeStage::CheckTimeUp() {
    // A timer without a limit never runs out.
    if (m_TimeUp || !EndsAtTimeUp() || SceneMaxTimer() <= 0.0f || m_NowTimer < SceneMaxTimer()) return;
    // Both flags are set before the events go out, so a handler that asks IsTimeUp gets true, and
    // a nested check returns at once instead of ending the stage again.
    m_TimeUp = true;
    m_Active = false;
    EventNote::Invoke(EventKeys::TIP_TIME_UP);
    if (Service<IFieldStage>::Get().BattleMode()) {
        EventNote::Invoke(EventKeys::EVENT_LEAVE_BATTLE);
        TzTurnBattle::TurnBattleManager* battle = Service<IFieldStage>::Get().StageBattle();
        if (TzTurnBattle::IBattleViewer* viewer = battle != nullptr ? battle->Viewer() : nullptr) {
            if (TzTurnBattle::IBattleUI* hud = viewer->BattleUI()) hud->SetSkipCutscene();
            viewer->EndUniqueSkillStaging();
            if (TzTurnBattle::IBattleUI* hud = viewer->BattleUI()) hud->SkillUIHide();
        }
    }
    TimeUpReturn();
}

void TimeStage::TimeUpReturn() {
    const bool scored = m_Scene != nullptr && m_Scene->IsTimePointSystem();
    EventNote::Invoke(EventKeys::BATTLE_RESULT, scored ? TzTurnBattle::eBR_BattleWin : TzTurnBattle::eBR_BattleFail);
}
