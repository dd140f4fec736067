#pragma once
// TzUI::RunScroll: the hub's announcement ticker on its node "scrolltext".
// The server's ticker messages (the character's run-scroll records) cross the
// ticker from right to left one after the other, each in m_RunTime seconds
// (Parameter 456, 35 when below 1); a cycle shows every message that has
// begun, has not ended and whose conditions hold once, then a new cycle
// begins. With nothing to show it tries again every 5 seconds.
//
// Arena and guild messages are formats filled with the names of the top
// three of the arena ranking or the guild war list (left out of a cycle while
// that list holds fewer than four entries). They are filled from the stored
// format each time they are shown, the names with their rich-text tags made
// harmless, so later rankings show and a name cannot restyle the line.
#include <deque>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

class RunScrollData;

namespace TzUI {

class RunScroll : public engine::Component {
public:
    RunScroll() = default;
    RunScroll(const RunScroll&) = default;

    int m_RunTime = 35;
    engine::Ref<engine::SceneObject> m_BG;           // "viewport/content"
    engine::Ref<engine::SceneObject> m_TextScroll;   // "viewport/content/txt_scroll01"
    engine::Ref<engine::SceneObject> m_RunScroll;    // the message now crossing
    std::deque<std::shared_ptr<RunScrollData>> runScrollQueue;
    float showTimer = 1.0f;
    bool m_NextRunTimerEnable = false;
    float m_NextRunTimer = 0.0f;

    // Stops the pass, clears the wait and starts the pass again.
    void ReRun();
    void SetNextRunTimer(float countTime);
    void CloseNextRunTimer();

    // The text a message shows now (its format filled for arena and guild
    // messages); false when its list is too short to show it.
    static bool CheckConditions(const RunScrollData& data, std::string& text);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void QueueMsg();
    void NextRun();
    void CreateTextRScroll(const std::string& content);
    engine::Routine Run();

    engine::RoutineHandle m_Pass;
};

}  // namespace TzUI
