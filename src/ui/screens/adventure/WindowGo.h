#pragma once
// TzUI::WindowGo: the stage entry window "window_go". Its info page shows the
// stage's experience, first-clear reward, goals, auto-play requirements,
// monsters and drops; its friend page the friends whose hero can be borrowed.
// Story and exploration stages get a start and an auto-play button, event
// stages a challenge button with the group's daily count. A start sends the
// node entry; the window stays until the stage load closes every window.
#include <vector>

#include "data/tables/ETransportSceneType.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "ui/framework/WindowUI.h"
#include "ui/lists/ElementListItem.h"
#include "ui/lists/ListItemTableViewController.h"
#include "ui/screens/adventure/MonsterItemTableViewController.h"

class SceneQueryRow;

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class WindowGo : public WindowUI {
public:
    static constexpr float CHANG_TIME = 0.2f;
    static constexpr int MAX_STAGE_STAR = 3;

    WindowGo() = default;
    WindowGo(const WindowGo& other) : WindowUI(other) {}

    // Set by the opener before Init.
    int SceneID = 0;
    bool IsLock = false;
    ETransportSceneType MapType = ETransportSceneType::eTST_None;

    void GetChilds() override;
    void Init() override;
    void Refresh(ERefresh refreshType) override;

    bool CheckDailyLimit();
    void ClickInfo();
    void ClickFriend();
    void ClickStart();
    void ClickAutoPlayButton();

    int LimitTimes() const { return m_LimitTimes; }
    int CurrentTimes() const { return m_CurrentTimes; }
    MonsterItemTableViewController* MonsterList() const { return m_MonsterList.get(); }
    // The friend page's row count from its last fill.
    int FriendRows() const { return m_friendRows; }

private:
    void PageInfo();
    void PageFriend();
    void SetExp();
    void SetFirst();
    void SetGoal();
    void SetAuto();
    void SetMonster();
    void SetItem();
    void SetInfoHeight();
    void SetFriend();
    void SetStartButton();
    void SetStartState();
    void SetAutoPlayState();
    void SetChallengeStartState();
    bool ClickCooldown();
    void SwitchTab();
    engine::Routine TabAnimation();

    const SceneQueryRow* m_sceneData = nullptr;
    int m_LimitTimes = 0;
    int m_CurrentTimes = 0;
    int m_friendRows = 0;
    std::vector<engine::Ref<engine::Text>> m_TextStar, m_TextRequire;
    std::vector<engine::Ref<engine::Toggle>> m_Star, m_Require;
    engine::Ref<engine::Text> m_Title, m_Level, m_UserExp, m_HeroExp, m_FirstName, m_FirstCount, m_StartKey, m_AutoKey,
        m_Times;
    engine::Ref<engine::SceneObject> m_Front, m_Back, m_PageInfo, m_PageFriend, m_AreaButtons, m_BtnStart02Obj, m_Content,
        m_AreaExp, m_AreaFirst, m_AreaGoal, m_AreaAuto, m_AreaMonster, m_AreaItem, m_FirstReward, m_FriendEmpty;
    engine::Ref<engine::Button> m_BtnInfo, m_BtnFriend, m_BtnStart, m_BtnAutoPlay, m_BtnStart02;
    engine::Ref<ElementListItem> m_FirstItem;
    engine::Ref<MonsterItemTableViewController> m_MonsterList;
    engine::Ref<ListItemTableViewController> m_ItemList;
};

}  // namespace TzUI
