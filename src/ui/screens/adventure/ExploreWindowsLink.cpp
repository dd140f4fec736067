/*
 * Opens the explore event's question and result windows and passes the event's data into them.
 * Windows load through a callback, so both methods capture copies of what they need and hand the
 * caller's ended function to the window.
 */
#include "ui/screens/adventure/ExploreWindowsLink.h"

#include "core/Service.h"
#include "data/tables/ExploreQueryTable.h"
#include "engine/SceneObject.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/adventure/WindowExplore.h"
#include "world/field/IFieldStage.h"

namespace TzUI {

// Needs at least three results, one per button; further ones are ignored. A true result means that
// the window was requested, not that it is already open.
bool ExploreWindowsLink::ShowExploreSelectWindow(const ExploreQueryRow& row, std::function<void()> ended) {
    if (row.m_exploreResult.size() < 3) return false;
    const int id = row.m_ID;
    const int question = row.m_exploreTextIndex;
    const std::vector<ExploreResult> answers(row.m_exploreResult.begin(), row.m_exploreResult.begin() + 3);
    MainUI::LoadWindowUI<WindowExplore>(UIName::EUI::window_mission, [id, question, answers, ended](WindowExplore* window) {
        if (window == nullptr) return;
        IFieldStage& stage = Service<IFieldStage>::Get();
        Adventure* adventure = stage.HasStage() ? stage.StageAdventure() : nullptr;
        const ExploreQueryRow* current = adventure != nullptr ? adventure->CurrentExplore() : nullptr;
        // The event may have ended or changed while the window was loading. The question is shown
        // only if the same explore is still current; otherwise the window is removed and ended is
        // not called.
        if (current == nullptr || current->m_ID != id || !adventure->IsInAdvEvent()) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        window->SetContent(question);
        window->SetButton(EExploreBtn::eEB_Left, answers[0]);
        window->SetButton(EExploreBtn::eEB_Middle, answers[1]);
        window->SetButton(EExploreBtn::eEB_Right, answers[2]);
        window->EndCallback = ended;
        window->Init();
    });
    return true;
}

bool ExploreWindowsLink::ShowExploreResultWindow(const ExploreResult& result, bool withTrigger, int triggerValue,
                                                 int battleIndex, std::function<void()> ended) {
    MainUI::LoadWindowUI<WindowExploreResult>(
        UIName::EUI::window_default, [result, withTrigger, triggerValue, battleIndex, ended](WindowExploreResult* window) {
            if (window == nullptr) return;
            window->SetContent(result.m_resultTextIndex);
            window->m_triggerEvent = ended;
            // Stops before the button and Init, leaving just the text and the end callback on the
            // window.
            if (!withTrigger) return;
            window->SetButton(result.m_triggerType, triggerValue, battleIndex);
            window->AddBuffID = result.m_addBuffID;
            window->Init();
        });
    return true;
}

}  // namespace TzUI
