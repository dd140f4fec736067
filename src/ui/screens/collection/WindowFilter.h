#pragma once
// TzUI::WindowFilter: the pop-up "window_filter" with six toggles, one per
// achievement category (flags 1 to 6, in flag order). For the achievement
// screen it starts from the screen's filter; OK stores the toggles into it
// and refills the screen, Cancel drops the changes. Both close the window.
#include "data/tables/EAchievementFlag.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "ui/framework/UIName.h"
#include "ui/framework/WindowUI.h"

namespace engine {
class Toggle;
}

namespace TzUI {

class WindowFilter : public WindowUI {
public:
    using FilterMap = engine::OrderedMap<EAchievementFlag, bool>;
    static constexpr int kToggles = 6;

    WindowFilter() { m_BtnCD = 1.0f; }
    WindowFilter(const WindowFilter& other) : WindowUI(other) {}

    UIName::EUI LinkUIType() const { return m_type; }
    void SetLinkUIType(UIName::EUI type) { m_type = type; }
    // The map the window works on (the screen's own filter, not a copy);
    // an empty map of the window's own until one is set.
    FilterMap& FilterList() { return m_FilterList != nullptr ? *m_FilterList : m_OwnList; }
    void SetFilterList(FilterMap* list) { m_FilterList = list; }

    void GetChilds() override;
    void Init() override;
    void OkBtn();
    void CancelBtn();

    engine::Toggle* TogglePage(int index) const;

private:
    UIName::EUI m_type = static_cast<UIName::EUI>(-1);
    FilterMap* m_FilterList = nullptr;
    FilterMap m_OwnList;
    engine::Ref<engine::Toggle> m_TogglePages[kToggles];
};

}  // namespace TzUI
