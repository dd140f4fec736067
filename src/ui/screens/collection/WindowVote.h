#pragma once
// TzUI::WindowVote: the pop-up "window_vote" in which the player rates a
// hero with one to five stars. A star tap selects that many stars (tapping
// a lit star again keeps the selection); confirm sends the whole-star score
// and closes, cancel only closes. The server's rating event then updates the
// encyclopedia page.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/framework/WindowUI.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class WindowVote : public WindowUI {
public:
    static constexpr int APPRAISE_STAR_MAX = 5;

    WindowVote() = default;
    WindowVote(const WindowVote& other) : WindowUI(other) {}

    int HeroID = 0;
    bool IsOnSet = false;

    void GetChilds() override;
    void InitWindow(const std::string& strTitle, int heroID);
    void SetContent();
    void ClickAppraiseBtn(int index);
    void ClickConfirmBtn();
    void ClickCancelBtn();

    const std::vector<engine::Ref<engine::Toggle>>& Stars() const { return m_AppraiseStars; }

private:
    std::vector<engine::Ref<engine::Toggle>> m_AppraiseStars;
    engine::Ref<engine::Text> m_TxtTitle, m_AppraiseScore;
    engine::Ref<engine::Button> m_ConfirmBtn, m_CancelBtn;
};

}  // namespace TzUI
