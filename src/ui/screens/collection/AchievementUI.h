#pragma once
// TzUI::AchievementUI: the achievement screen "ui_achievement" (back button
// and main menu only). Three tabs list the weekly, monthly and one-time
// achievements (AchievementRows.h); the claim-all button claims every
// completed, unclaimed achievement of the tab that the list may claim, the
// ones the filter, the dates or a precondition hide included. The filter
// window (WindowFilter) narrows the list to chosen categories; the filter
// (UI::m_AchievementFilter) is all on at every initialisation.
//
// The hub's three achievement buttons open the screen on their tab: the
// screen initialises on the weekly tab, then switches to the one asked for.
#include "data/tables/EAchievementFlag.h"
#include "data/tables/EAchievementResetType.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "ui/screens/collection/AchievementRows.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace TzUI {

class WindowFilter;

class AchievementUI : public MainMenu {
public:
    AchievementUI() = default;
    AchievementUI(const AchievementUI& other) : MainMenu(other) {}

    void OnPreLoad(IAsyncRequestLoad& request) override { (void)request; }
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetTabType(EAchievementResetType tabType);
    // The claim-all button.
    void ClickGetBtn();
    void SetGetBtnState();
    // The values of the flags 1 to 6 of the list, copied into the filter.
    void SeFilterList(const engine::OrderedMap<EAchievementFlag, bool>& newList);
    // The filter button: opens the filter window.
    void SortBtnClick() { LoadFilterUI(); }
    void LoadFilterUI();

    // The hub's opener: the tab the screen shows once it has initialised.
    static void SetOpeningTab(UI& screen, int tab);

    AchievementItemTableViewController* m_ItemList() const { return m_List.get(); }
    EAchievementResetType TabType() const { return m_List ? m_List->AchievementSort : eAR_None; }

protected:
    void Awake() override;

private:
    void Fill();

    engine::Ref<AchievementItemTableViewController> m_List;
    engine::Ref<engine::Toggle> m_TogglePages[3];
    engine::Ref<engine::Button> m_BtnGet;
    engine::Ref<WindowFilter> m_windowFilter;
    EAchievementResetType m_OpeningTab = eAR_None;
};

}  // namespace TzUI
