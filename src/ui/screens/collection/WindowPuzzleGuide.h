#pragma once
// TzUI::WindowPuzzleGuide: the pop-up "window_puzzle_guide" of one piece a
// board slot asks for: the piece's name and icon, the pieces the player
// holds against those the slot asks for, the hint and the place where the
// piece is won. The guide button takes the player there (a stage or the
// world map, the event stages, the maze, the tower, the arena, the guild,
// the friend raid, the shop or the gacha) and closes the window; it is not
// usable for a piece without a place, or while that place is locked.
#include "engine/Ref.h"
#include "ui/framework/WindowUI.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class WindowPuzzleGuide : public WindowUI {
public:
    WindowPuzzleGuide() { m_BtnCD = 1.0f; }
    WindowPuzzleGuide(const WindowPuzzleGuide& other) : WindowUI(other) {}

    int m_ID = 0;     // the piece-combination row
    int m_Group = 0;  // the board
    int m_Index = 0;  // the 1-based slot

    void GetChilds() override;
    void Init() override;
    // Whether the place of the piece can be reached now.
    bool CheckGuide() const;
    // The guide button.
    void Guide();

    engine::Button* GuideButton() const;

private:
    engine::Ref<engine::Text> m_Title, m_HintTip, m_Target, m_Number;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Button> m_BtnGuide;
};

}  // namespace TzUI
