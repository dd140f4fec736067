#pragma once
// TzUI::WindowStage: the read-only stage information pop-up "window_stage":
// the recommended level, the title (the transport's area name when the row
// exists, else the stage's name) and, in one of two layouts, the stage's
// monsters and drops. Story and exploration stages use the normal layout,
// which also shows the three goals with the stars already earned; every
// other stage (tower floors, event stages) the event layout, whose drop
// area is hidden when the stage drops nothing.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/WindowUI.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class ListItemTableViewController;
class MonsterItemTableViewController;

class WindowStage : public WindowUI {
public:
    static constexpr int MAX_STAGE_STAR = 3;

    WindowStage() {
        m_StageStars.reserve(MAX_STAGE_STAR);
        m_StageStarTexts.reserve(MAX_STAGE_STAR);
    }
    WindowStage(const WindowStage& other) : WindowUI(other), m_SceneID(other.m_SceneID), m_TransporID(other.m_TransporID) {}

    // Set by the opener before Init.
    int m_SceneID = 0;
    int m_TransporID = 0;

    // Opens the window on a stage for `opener` (a window that arrives after
    // the opener is gone is destroyed instead).
    static void Open(const engine::Ref<engine::Component>& opener, int sceneID, int transportID);

    void GetChilds() override;
    void Init() override;
    void CloseBtn();

    void SetNormalStage();
    void SetNormalStageListUI();
    void SetEventStageListUI();
    void SetEventStage() { SetEventStageListUI(); }

private:
    void GetNormalStageChilds();
    void GetEventStageChilds();
    void SetButtonEvent();

    engine::Ref<engine::Text> m_Title, m_Level;
    engine::Ref<engine::SceneObject> m_ScrollNormal, m_ScrollEvent;
    std::vector<engine::Ref<engine::Toggle>> m_StageStars;
    std::vector<engine::Ref<engine::Text>> m_StageStarTexts;
    engine::Ref<engine::SceneObject> m_ScrollViewContent, m_AreaGoal, m_AreaMonster, m_AreaItem, m_MonsterContent,
        m_DropItemContent;
    engine::Ref<MonsterItemTableViewController> m_NormalMonsterList;
    engine::Ref<ListItemTableViewController> m_DropItemList;
    engine::Ref<engine::SceneObject> m_EventScrollViewContent, m_EventAreaMonster, m_EventAreaItem,
        m_EventMonsterContent, m_EventDropItemContent;
    engine::Ref<MonsterItemTableViewController> m_EventMonsterList;
    engine::Ref<ListItemTableViewController> m_EventDropItemList;
};

}  // namespace TzUI
