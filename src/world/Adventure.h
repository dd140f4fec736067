#pragma once
// Adventure: the explore events of a stage. Made by the stage controller
// with the stage, ticked with it, disposed with it; the map overlay observes
// it (the prestige marks).
//
// A world event's random explore action raises "EVENT_TRIGGER_EXPLORE": the
// next explore event of the node (the transfer record's explore events, in
// the order the server sent them; each runs once) starts: the avatar's
// automatic path stops, on explore scenes the overlay's buttons lock
// ("LOCK_BUTTON" true), the observers are told, the event's dialog plays and
// then the question window opens. The answer ("EVENT_SELECT" with its index)
// changes the prestige (from 4, kept within 1 to 7) and is recorded per
// explore row for the stage report; the result window follows, and its end
// ends the event ("LOCK_BUTTON" false). "EVENT_UPDATE_PRESTIGE" shows the
// last change on the avatar ("s01471" gained, "s01472" lost).
//
// The two windows are the adventure screens' (IExploreWindows); without
// them the event ends at once with a warning, so the stage goes on.
#include <functional>
#include <string_view>

#include "core/EventNote.h"
#include "core/ISubject.h"
#include "engine/OrderedMap.h"

class ExploreQueryRow;
class ExploreResult;

// The explore event's two windows, reached through Service<IExploreWindows>.
// Unwired: neither window exists (false).
class IExploreWindows {
public:
    static constexpr std::string_view kProvider = "WindowExplore, WindowExploreResult (src/ui/screens)";
    virtual ~IExploreWindows() = default;
    // The question window (WindowExplore on "window_mission") for the row:
    // its question, its three answers; `ended` once the answer and its
    // dialog are done. False when no window opens.
    virtual bool ShowExploreSelectWindow(const ExploreQueryRow& row, std::function<void()> ended) {
        (void)row;
        (void)ended;
        return false;
    }
    // The result window (WindowExploreResult on "window_default") for the
    // chosen answer: its text and, when the stage's result level is known,
    // its trigger with the trigger value of that level and the battle index
    // (choice + 10 x row id); `ended` when it closes. False when no window
    // opens.
    virtual bool ShowExploreResultWindow(const ExploreResult& result, bool withTrigger, int triggerValue,
                                         int battleIndex, std::function<void()> ended) {
        (void)result, (void)withTrigger, (void)triggerValue, (void)battleIndex, (void)ended;
        return false;
    }
};

class Adventure : public ISubject {
public:
    static constexpr int kStartPrestige = 4;
    static constexpr int kMinPrestige = 1;
    static constexpr int kMaxPrestige = 7;
    static constexpr const char* kPrestigeUpEffect = "s01471";
    static constexpr const char* kPrestigeDownEffect = "s01472";
    static constexpr const char* kPrestigeDummy = "L12";

    Adventure() = default;
    ~Adventure() override;
    Adventure(const Adventure&) = delete;
    Adventure& operator=(const Adventure&) = delete;

    // Prestige 4, no event, nothing recorded; subscribes the bus keys.
    void Init();
    // Nothing of the explore events runs by time.
    void Update(float seconds);
    void Dispose();

    bool IsInAdvEvent() const { return m_IsInAdvEvent; }
    int AdvPrestige() const { return m_AdvPrestige; }
    // Explore row id to the chosen answer, in the order answered.
    const engine::OrderedMap<int, int>& AdvRecordSelected() const { return m_AdvRecordSelected; }
    // The explore event running (or last run); null before the first.
    const ExploreQueryRow* CurrentExplore() const { return m_Current; }
    int ChooseIndex() const { return m_ChooseIndex; }

    // Bus handlers.
    void TriggerExploreEvent();
    void EventSelect(int index);
    void UpdatePrestige();

    void ShowExploreSelectWindow();
    void ShowExploreResultWindow();
    void EndOfExploreEvent();

    // Closes the field bag (WindowBattleInfo) and the leave window
    // (WindowEnd) when they are open.
    static void DestroyMapSceneWindow();

private:
    void Subscribe(bool add);
    bool IsExploreScene() const;
    // Without the windows: the event ends and the avatar walks on.
    void EndWithoutWindow();

    int m_AdvPrestige = kStartPrestige;
    int m_PrestigeChange = 0;
    bool m_IsInAdvEvent = false;
    bool m_Subscribed = false;
    int m_ChooseIndex = -1;
    std::size_t m_NextEvent = 0;
    const ExploreQueryRow* m_Current = nullptr;
    engine::OrderedMap<int, int> m_AdvRecordSelected;

    EventNote::Message<> m_OnTrigger;
    EventNote::Message<int> m_OnSelect;
    EventNote::Message<> m_OnUpdatePrestige;
};
