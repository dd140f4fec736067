/*
 * Runs the achievement screen: three tabs by reset period, one shared list, a claim-all button and
 * a filter window. Awake binds the nodes and listeners, and Init resets the filter and picks the
 * first tab. Tab changes and data updates all go through Fill, which rebuilds the list and then
 * the state of the claim-all button. The filter is one map shared with the list rows and the
 * filter window.
 */
#include "ui/screens/collection/AchievementUI.h"

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/collection/CollectionNodes.h"
#include "ui/screens/collection/WindowFilter.h"

namespace TzUI {

namespace {
using EUI = UIName::EUI;
}

void AchievementUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    if (engine::Ref<engine::SceneObject> list = root->FindChild("bottom/page_all")) {
        m_List = collection::Ensure<AchievementItemTableViewController>(*list);
        if (engine::Ref<engine::SceneObject> cell = list->FindChild("viewport/content/element_achievement")) {
            // The template cell needs both components before the list uses it as cellBase, because
            // the cell's UpdateContent looks for the ElementAchievement beside it.
            collection::Ensure<ElementAchievement>(*cell);
            collection::Ensure<AchievementItemTableViewCell>(*cell);
            m_List->cellBase = cell;
        }
    }
    // The order must match SetTabType, which uses the tab value less 1 as the toggle index.
    constexpr std::pair<const char*, EAchievementResetType> kTabs[] = {
        {"tab_week", eAR_OnceAWeek}, {"tab_month", eAR_OnceAMonth}, {"tab_once", eAR_Once}};
    for (int k = 0; k < 3; ++k) {
        const std::string path = std::string("bottom/area_tabs/") + kTabs[k].first;
        m_TogglePages[k] = collection::Find<engine::Toggle>(root, path);
        if (engine::Ref<engine::SceneObject> node = root->FindChild(path)) {
            engine::Ref<AchievementUI> self(this);
            const EAchievementResetType tab = kTabs[k].second;
            // Listens to the click and not to the toggle's value, so SetIsOn calls from code do
            // not come back into SetTabType.
            collection::Ensure<engine::EventTrigger>(*node)->Add(engine::EventTriggerType::PointerClick,
                                                                   [self, tab](engine::BaseEventData&) {
                                                                       if (AchievementUI* s = self.get()) s->SetTabType(tab);
                                                                   });
        }
    }
    using L = engine::UIEvent<void()>::Listener;
    m_BtnGet = collection::Find<engine::Button>(root, "bottom/btn_get");
    if (m_BtnGet) m_BtnGet->onClick.AddListener(L(this, &AchievementUI::ClickGetBtn));
    if (engine::Ref<engine::Button> filter = collection::Find<engine::Button>(root, "bottom/btn_filter"))
        filter->onClick.AddListener(L(this, &AchievementUI::SortBtnClick));
    SetMenuShow(false, false, false, true, true);
}

bool AchievementUI::Init(IRequestAsset& request) {
    (void)request;
    engine::OrderedMap<EAchievementFlag, bool> filter;
    // Each opening starts with every flag on, because the list treats a flag missing from the map
    // as off.
    for (int flag = eAF_Level; flag <= eAF_Other; ++flag) filter.insert_or_assign(static_cast<EAchievementFlag>(flag), true);
    m_AchievementFilter() = std::move(filter);
    if (m_List) m_List->AchievementSort = eAR_OnceAWeek;
    if (m_TogglePages[0]) m_TogglePages[0]->SetIsOn(true);
    Fill();
    // The hub's button asked for its own tab.
    const EAchievementResetType opening = m_OpeningTab;
    // The request is used once; the next opening without one stays on the weekly tab.
    m_OpeningTab = eAR_None;
    if (opening != eAR_None) SetTabType(opening);
    return true;
}

// Has to be called before Init, which reads the value. Screens of another type are ignored.
void AchievementUI::SetOpeningTab(UI& screen, int tab) {
    if (auto* achievements = dynamic_cast<AchievementUI*>(&screen))
        achievements->m_OpeningTab = static_cast<EAchievementResetType>(tab);
}

void AchievementUI::Fill() {
    // The list goes first, as SetGetBtnState reads the claim ids it rebuilds.
    if (m_List) m_List->SetData();
    SetGetBtnState();
}

void AchievementUI::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_BackRefresh || refreshType == ERefresh::eER_Achievement_Change) Fill();
}

void AchievementUI::SetTabType(EAchievementResetType tabType) {
    // Pressing the current tab again does not rebuild the list.
    if (!m_List || m_List->AchievementSort == tabType) return;
    // Tab value 2 gives index 1, the month toggle. Out-of-range values move no toggle.
    const int index = static_cast<int>(tabType) - 1;
    if (index >= 0 && index < 3 && m_TogglePages[index]) m_TogglePages[index]->SetIsOn(true);
    m_List->AchievementSort = tabType;
    Fill();
}

void AchievementUI::ClickGetBtn() {
    if (!m_List) return;
    // Passes false where the claim of a single row passes true.
    SendData::luaAchievementRewards(&m_List->GetRewardIDs(), false);
}

void AchievementUI::SetGetBtnState() {
    if (m_BtnGet) m_BtnGet->SetInteractable(m_List && !m_List->GetRewardIDs().empty());
}

// Flags missing from newList keep their state. The list is not refilled here, so a change shows
// after the next Fill.
void AchievementUI::SeFilterList(const engine::OrderedMap<EAchievementFlag, bool>& newList) {
    for (int flag = eAF_Level; flag <= eAF_Other; ++flag) {
        const auto key = static_cast<EAchievementFlag>(flag);
        if (const bool* on = newList.get(key)) m_AchievementFilter().insert_or_assign(key, *on);
    }
}

void AchievementUI::LoadFilterUI() {
    engine::Ref<AchievementUI> self(this);
    MainUI::LoadWindowUI<WindowFilter>(EUI::window_filter, [self](WindowFilter* window) {
        if (window == nullptr) return;
        AchievementUI* screen = self.get();
        // The screen may be gone by the time the window has loaded; the window is then destroyed,
        // as nothing would own it.
        if (screen == nullptr) {
            engine::Object::Destroy(window->gameObject());
            return;
        }
        screen->m_windowFilter = engine::Ref<WindowFilter>(window);
        window->SetLinkUIType(EUI::ui_achievement);
        // The window gets the address of the shared map, and it is set before Init runs.
        window->SetFilterList(&m_AchievementFilter());
        window->Init();
    });
}

}  // namespace TzUI
