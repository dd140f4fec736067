/*
 * Keeps the toggles of a filter pop-up and a filter map in step. Init copies the map onto the
 * toggles that GetChilds found, so the link type and the map must be set before it runs. Until OK
 * the choices live in the toggles alone, which is why Cancel has nothing to undo.
 */
#include "ui/screens/collection/WindowFilter.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/collection/AchievementUI.h"
#include "ui/screens/collection/CollectionNodes.h"

namespace TzUI {

namespace {
using EUI = UIName::EUI;
}

void WindowFilter::GetChilds() {
    engine::SceneObject* root = gameObject();
    for (int k = 0; k < kToggles; ++k)
        m_TogglePages[k] = collection::Find<engine::Toggle>(root, "window/area_toggles/toggle_0" + std::to_string(k + 1));
    using L = engine::UIEvent<void()>::Listener;
    if (engine::Ref<engine::Button> ok = collection::Find<engine::Button>(root, "window/btn_ok"))
        ok->onClick.AddListener(L(this, &WindowFilter::OkBtn));
    if (engine::Ref<engine::Button> cancel = collection::Find<engine::Button>(root, "window/btn_cancel"))
        cancel->onClick.AddListener(L(this, &WindowFilter::CancelBtn));
}

// Callers pass flag - 1, so flag 1 is index 0 and flag 6 is index 5. An index out of range gives
// null, as does a toggle that was not found.
engine::Toggle* WindowFilter::TogglePage(int index) const {
    return index >= 0 && index < kToggles ? m_TogglePages[index].get() : nullptr;
}

void WindowFilter::Init() {
    if (m_type != EUI::ui_achievement) return;
    for (const auto& [flag, on] : FilterList())
        if (engine::Toggle* toggle = TogglePage(static_cast<int>(flag) - 1)) toggle->SetIsOn(on);
}

void WindowFilter::OkBtn() {
    if (m_type == EUI::ui_achievement) {
        FilterMap& list = FilterList();
        // A flag whose toggle is missing keeps the value it had in the map.
        for (int flag = eAF_Level; flag <= eAF_Other; ++flag)
            if (engine::Toggle* toggle = TogglePage(flag - 1))
                list.insert_or_assign(static_cast<EAchievementFlag>(flag), toggle->isOn());
        if (AchievementUI* screen = MainUI::GetUI<AchievementUI>(EUI::ui_achievement)) {
            screen->SeFilterList(list);
            screen->Refresh(ERefresh::eER_Achievement_Change);
        }
    }
    DestroyWindow();
}

void WindowFilter::CancelBtn() { DestroyWindow(); }

}  // namespace TzUI
