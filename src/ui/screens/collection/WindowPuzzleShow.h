#pragma once
// TzUI::WindowPuzzleShow: the pop-up "window_puzzle_show" that presents the
// reward of a claimed puzzle board: an item with its frame, stars and
// amount, or a hero's stand picture. When the hero was owned already, the
// evolve points the claim brought instead replace the picture as its tween
// ends; a new hero speaks its line. The window closes itself 3 s after its
// pictures have loaded.
#include <array>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "ui/framework/WindowUI.h"

namespace engine {
class Image;
class Text;
class UITweener;
}  // namespace engine

namespace TzUI {

class WindowPuzzleShow : public WindowUI {
public:
    static constexpr float kShowSeconds = 3.0f;

    WindowPuzzleShow() { m_BtnCD = 1.0f; }
    WindowPuzzleShow(const WindowPuzzleShow& other) : WindowUI(other) {}

    int m_PuzzleID = 0;  // the claimed board

    void GetChilds() override;
    void OnPreLoad(IAsyncRequestLoad& request) override;
    void Init() override;
    // The hero tween's end: the evolve points of a hero owned already.
    void CheckRepeatHero();
    void AutoClose();

private:
    engine::Routine Present();
    void ShowReward();

    engine::Ref<engine::UITweener> m_TweenerItem, m_TweenerShow, m_TweenerZoom, m_TweenerText;
    engine::Ref<engine::SceneObject> m_Item, m_Hero, m_HeroSoul;
    engine::Ref<engine::Image> m_Frame, m_Icon, m_HeroIcon, m_HeroSoulIcon;
    std::array<engine::Ref<engine::SceneObject>, 5> m_Stars;
    engine::Ref<engine::Text> m_Number, m_HeroSoulNumber;
    int m_HeroID = 0;
};

}  // namespace TzUI
