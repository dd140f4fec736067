#pragma once
// TzUI::PuzzleUI: the puzzle board screen "ui_puzzle" (back button only).
// The boards of one category (hero, item, or the costume boards of the
// character's sex) page by in a looping carousel; for the board on the
// middle page the screen shows its reward (a hero or an item with its stars
// and amount), its event period and hint, its claims against its limit and
// the player's gems. The drop-down switches the category; the piece button
// opens the catalogue of every piece.
//
// Reset mode: the player picks slots of the current board (one by one, all
// or none) and pays their gem cost to have the server change what they ask
// for. The confirm button is usable while the cost is above 0 and within the
// player's gems (the server checks the gems itself); 1.5 s after the confirm
// the request goes out and the mode ends. The gems count as spent once the
// server's board update arrives.
//
// The hub opens the screen on a category (SetChangeType before its Init);
// every fill starts from that category.
#include <array>
#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "ui/screens/collection/PuzzleRows.h"
#include "ui/screens/mainmenu/MainMenu.h"

class PuzzleData;

namespace engine {
class Button;
class Image;
class Text;
class UITweener;
}  // namespace engine

namespace TzUI {

class PuzzleUI : public MainMenu {
public:
    using TabType = PuzzleTabType;
    static constexpr int STAR_COUNT = 5;
    static constexpr float kChangeDelay = 1.5f;

    PuzzleUI() = default;
    PuzzleUI(const PuzzleUI& other) : MainMenu(other) {}

    void OnPreLoad(IAsyncRequestLoad& request) override { (void)request; }
    bool Init(IRequestAsset& request) override;
    void OnTop() override;
    void Refresh(ERefresh refreshType) override;

    // The hub's opener: the category of the first fill.
    static void SetChangeType(UI& screen, int tab);

    void SetData();
    ElementPuzzle* GetNowData() const;
    void SetReward();
    void SetTip();
    void SetCurrency();
    void SetChangeButtonState();
    void ChangeType(TabType type);
    void ChangeBtnClick();
    void PieceBtnClick();
    // Reset mode.
    void ResetBtnClick();
    void SetResetMode(bool on);
    void SetResetCost();
    void AllSelectBtnClick(bool isSelect);
    void CancelBtnClick() { SetResetMode(false); }
    void ConfirmBtnClick();

    TabType m_ChangeType = TabType::TT_Hero;
    int m_PageIndex = 0;

    // ---- what the tests read ----
    PuzzleLoopTableViewController* PuzzleLoop() const { return m_PuzzleLoop.get(); }
    bool ResetMode() const { return m_ResetMode; }
    bool DropDownOpen() const { return m_DropOpen; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ChangeAfterDelay();
    engine::Routine HideDropDown(float seconds);
    void ReportConfirmedChange();

    engine::Ref<PuzzleLoopTableViewController> m_PuzzleLoop;
    engine::Ref<engine::SceneObject> m_PuzzleLoopCell;
    std::array<engine::Ref<engine::SceneObject>, STAR_COUNT> m_Stars, m_AvatarStars;
    engine::Ref<engine::Button> m_BtnPiece, m_BtnChange, m_BtnItem, m_BtnPlus, m_BtnReset, m_BtnConfirm;
    std::array<engine::Ref<engine::Button>, 3> m_BtnTypes;
    engine::Ref<engine::Image> m_IconChange, m_ItemFrame, m_ItemIcon, m_HeroIcon, m_HeroFrame, m_HeroEdge;
    engine::Ref<engine::SceneObject> m_AreaChange, m_Item, m_ItemClear, m_Avatar, m_AvatarClear, m_ResetBlock;
    engine::Ref<engine::UITweener> m_TweenChange;
    engine::Ref<engine::Text> m_ItemNumber, m_Hint, m_Time, m_Total, m_Currency, m_Cost;
    bool m_ResetMode = false;
    bool m_DropOpen = false;
    // A change sent and not yet answered: its board record then, and its cost.
    int m_PendingGroup = 0;
    int m_PendingCost = 0;
    std::shared_ptr<PuzzleData> m_PendingBoard;
};

}  // namespace TzUI
