#pragma once
// TzUI::WindowSignin: the daily sign-in window "window_signin": the seven
// days of this week's login reward (group e205_ThisMonthLoginReward), the
// days reached by logging in, the ones claimed and a shine on every day
// that can be claimed now. A tap on a claimable day shows it claimed, hides
// its shine and asks the server for it (whose answer, a new sign-in event,
// initialises the window again). Initialising again keeps one shine a day.
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/WindowUI.h"

class LoginRewardData;

namespace engine {
class Text;
class Toggle;
class Image;
}  // namespace engine

namespace TzUI {

class WindowSignin : public WindowUI {
public:
    static constexpr int kDays = 7;
    static constexpr const char* m_EffectShineName = "s70032";

    WindowSignin() = default;
    WindowSignin(const WindowSignin&) = default;

    bool m_IsCheck = false;
    const LoginRewardData* loginRewardData = nullptr;

    int GroupID() const { return m_GroupID; }
    void SetGroupID(int group) { m_GroupID = group; }
    // The field an opener sets on an arriving window (nothing on another window).
    static void SetGroup(WindowUI& window, int group);
    // The sign-in event: an open window is initialised again, else the
    // window is opened for the event (m_IsCheck) and initialised.
    static void ShowFromServer(int group);

    void GetChilds() override;
    void OnPreLoad(IAsyncRequestLoad& request) override;
    void Init() override;

    void InitDailyItems(int LoginDays);
    void GetDailyReward(int day);
    static bool CheckGetDailyReward(int day);

    // The shine of a day (null when it has none).
    engine::SceneObject* Shine(int day) const;

private:
    struct Day {
        engine::Ref<engine::Toggle> toggle;
        engine::Ref<engine::SceneObject> got, reached, shineAnchor, shine;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> amount, name, label;
    };
    void AddShine(Day& day);

    int m_GroupID = 0;
    engine::Ref<engine::Text> m_NumDays;
    engine::Ref<engine::SceneObject> m_Daily;
    std::vector<Day> m_Days;
};

}  // namespace TzUI
