#pragma once
// TimeStage: the stage timer. Made by the stage controller when a stage is
// set up, ticked by it in whole seconds (the countdown manager's stage
// countdown, which the timer keeps running while it lives), disposed with
// the stage.
//
// The timer shows as its scene row says (m_LimitTimeItem: none, counting up
// or counting down) against the row's limit (m_LimitTimer, parameter 423
// when 0) plus the time the world events add ("EVENT_ADD_ACTIVE_TIME"). It
// runs from its set-up until "TIMER_ACTIVE" with false or the stage's end
// stops it; "EVENT_RESET_TIME" starts it again from 0. Observers (the battle
// HUD, the map overlay) are told at every tick.
//
// The score: parameter 402 points for each whole second the stage has run
// (at most the limit), plus the extra points of the world events
// ("EVENT_ADD_EXTRA_SCORE").
//
// Time-up: on time-point scenes and on count-down timers the stage ends when
// the time runs out: "TIP_TIME_UP"; during a battle "EVENT_LEAVE_BATTLE" with
// the close-up ended, the cutscene skip set and the skill banners hidden;
// then "BATTLE_RESULT": a win on a time-point scene (its score is what
// counts), else a fail.
#include "core/EventNote.h"
#include "core/ISubject.h"
#include "core/UtilTime.h"

class SceneQueryRow;

class TimeStage : public ISubject {
public:
    TimeStage() = default;
    ~TimeStage() override;
    TimeStage(const TimeStage&) = delete;
    TimeStage& operator=(const TimeStage&) = delete;

    // Reads the scene row (none: no timer shown, nothing ends at time-up),
    // subscribes the bus keys, starts the stage countdown and runs.
    void Init(const SceneQueryRow* scene);
    // The stage time goes on by the elapsed seconds while the timer runs;
    // observers are told, then the time-up is checked.
    void Update(float seconds);
    // Unsubscribes, stops the stage countdown and the observers.
    void Dispose();

    ETimerCountType TimerType() const { return m_TimerType; }
    float SceneNowTimer() const { return m_NowTimer; }
    // The limit plus the time added.
    float SceneMaxTimer() const { return m_LimitTimer + m_ExtraTime; }
    // The time score plus the extra score.
    int TotalScore() const;
    int TimeScore() const;
    int ExtraScore() const { return m_ExtraScore; }

    bool Active() const { return m_Active; }
    void SetActive(bool active) { m_Active = active; }
    // Whether the stage's time has run out (only on stages that end at time-up).
    bool IsTimeUp() const { return m_TimeUp; }
    // Whether the stage ends when its time runs out.
    bool EndsAtTimeUp() const;

    // Bus handlers.
    void TimerActive(bool active);
    void AddActiveTime(int seconds);
    void AddExtraScore(int score);
    void ResetTime();

    // The time-up, once per run of the timer.
    void CheckTimeUp();

private:
    void Subscribe(bool add);
    void TimeUpReturn();

    const SceneQueryRow* m_Scene = nullptr;
    ETimerCountType m_TimerType = eTCT_None;
    float m_LimitTimer = 0.0f;
    float m_ExtraTime = 0.0f;
    float m_NowTimer = 0.0f;
    int m_ExtraScore = 0;
    bool m_Active = false;
    bool m_TimeUp = false;
    bool m_Subscribed = false;

    EventNote::Message<bool> m_OnTimerActive;
    EventNote::Message<int> m_OnAddTime;
    EventNote::Message<int> m_OnAddScore;
    EventNote::Message<> m_OnResetTime;
};
