#pragma once
// TzUI::WindowExplore (template "window_mission"): an explore event's
// question with three answers and a countdown that takes the middle answer
// when it runs out (parameter 439 on explore scenes, else 489; 0 or
// unparsable gives 15 s). The chosen answer shows its outcome for two
// seconds (on explore scenes a right or wrong mark and the prestige before
// and after) and raises "EVENT_SELECT"; then the answer's dialog plays and
// the end callback runs. The window ends only by an answer or the countdown:
// a tap outside it does nothing.
//
// TzUI::WindowExploreResult (template "window_default"): the answer's result
// text; OK, a tap outside or three seconds end it: the end callback, the
// answer's scene buff, its trigger (a world event, or a battle), then
// "USE_ACTOR" for the event's three answers. A window its opener never
// filled closes in its first frame and raises nothing.
#include <functional>
#include <vector>

#include "data/tables/ExploreQueryTable.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/WindowUI.h"
#include "ui/screens/battle/WindowMessageNodes.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TzUI {

enum class EExploreBtn : int { eEB_Left = 0, eEB_Middle = 1, eEB_Right = 2 };

// The parts of one answer button.
struct ChooseButton {
    engine::Ref<engine::Button> m_btnChoose;
    engine::Ref<engine::Text> m_txtHint;
    engine::Ref<engine::Image> m_imgIcon;
    engine::Ref<engine::Button> m_btnIcon;
    engine::Ref<engine::SceneObject> m_resultTs;
    engine::Ref<engine::Image> m_imgAnswerResult;
    engine::Ref<engine::SceneObject> m_prestigeTs;
    engine::Ref<engine::Image> m_imgPresBefore, m_imgPresAfter;
    engine::Ref<engine::SceneObject> m_noneTs;
    engine::Ref<engine::Text> m_noneText;
};

class WindowExplore : public WindowUI {
public:
    static constexpr int CHOOSE_COUNT = 3;
    static constexpr float RESULT_SHOW_TIME = 2.0f;
    static constexpr float kDefaultChooseTime = 15.0f;
    static constexpr const char* PRESTIGE_ICON = "icon_prestige0";
    static constexpr const char* CORRECT_ICON = "icon_o";
    static constexpr const char* WRONG_ICON = "icon_x";

    WindowExplore() = default;
    WindowExplore(const WindowExplore& other) : WindowUI(other) {}

    void GetChilds() override;
    void OnDestroyWindowUI() override {}
    void Init() override;
    void CloseBtnClick() override {}
    // The question stays until it is answered.
    void ClickWindowOutSide() override {}

    void SetContent(int textID);
    void SetButton(EExploreBtn position, const ExploreResult& result);
    void SetResult(int index, const ExploreResult& result);

    std::function<void()> EndCallback;

    const std::vector<ChooseButton>& Choices() const { return m_btnChoose; }
    int CurrentIndex() const { return m_curIndex; }
    bool IsShowingResult() const { return m_showResult; }
    float ChooseTimer() const { return m_chooseTimer; }
    engine::Text* TimeText() const { return m_numTime.get(); }
    engine::Text* Question() const { return m_txtHint.get(); }

    // The countdown's text for t seconds: rounded up, two digits below 10.
    static std::string TimeString(float t);

protected:
    void Update() override;

private:
    void DrawTime(float t);
    void CallEventAndClose();

    std::vector<ChooseButton> m_btnChoose;
    engine::Ref<engine::Text> m_txtTitle, m_txtHint, m_numTime;
    engine::Ref<engine::SceneObject> m_effectO, m_effectX, m_time;
    int m_curIndex = static_cast<int>(EExploreBtn::eEB_Middle);
    ExploreResult m_curExploreResult;
    float m_chooseTimer = 0.0f;
    float m_lastUpdateTime = 0.0f;
    bool m_counting = false;
    bool m_showResult = false;
    float m_resultTimer = 0.0f;
};

class WindowExploreResult : public WindowUI {
public:
    using TriggerEvent = std::function<void()>;
    static constexpr float SHOW_TIME = 3.0f;

    WindowExploreResult() = default;
    WindowExploreResult(const WindowExploreResult& other) : WindowUI(other) {}

    void GetChilds() override;
    void Init() override;
    void CloseBtnClick() override;

    void SetContent(int textID);
    void SetButton(ETriggerExploreType triggerType, int triggerValue, int battleIndex);
    void CloseAndTriggerEvent();

    int AddBuffID = 0;
    TriggerEvent m_triggerEvent;

    const WindowMessageNodes& Nodes() const { return m_Nodes; }
    float ShowTimer() const { return m_showTimer; }

protected:
    void Update() override;

private:
    WindowMessageNodes m_Nodes;
    int m_battleIndex = 0;
    ETriggerExploreType m_triggerType = eTET_None;
    int m_triggerVar = 0;
    float m_showTimer = 0.0f;
    bool m_filled = false;
    bool m_closed = false;
};

}  // namespace TzUI
