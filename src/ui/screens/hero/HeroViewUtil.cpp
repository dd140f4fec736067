#include "ui/screens/hero/HeroViewUtil.h"

#include "data/tables/UtilTableText.h"
#include "engine/ui/Button.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowSort.h"

namespace TzUI::heroview {

void BindJobTabs(engine::SceneObject* root, std::function<void(EBioJobType)> onTab) {
    const char* tabs[] = {"tab_all", "tab_tank", "tab_melee", "tab_ranger", "tab_healer"};
    for (int i = 0; i < 5; ++i) {
        engine::Ref<engine::Button> tab = Find<engine::Button>(root, std::string("bottom/area_tabs/") + tabs[i]);
        const auto job = static_cast<EBioJobType>(i);
        if (tab) tab->onClick.AddListener([onTab, job] { onTab(job); });
    }
}

void ShowMessage(engine::Ref<engine::Component> owner, ETextIndex text, WindowCheck::EWindowType type,
                 WindowCheck::EBtnType buttons, WindowCheck::EventTriggerCheck yes) {
    MainUI::LoadWindowUI<WindowCheck>(UIName::EUI::window_default, [owner, text, type, buttons, yes](WindowCheck* box) {
        if (box == nullptr) return;
        if (!owner) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        box->WindowType = type;
        if (yes) box->m_EventTriggerCheck = yes;
        box->InitWindow(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle), WindowCheck::ETextType::eTT_MidText,
                        Util::GetTextIndex(text), WindowCheck::ECostType::eCT_None, "", buttons);
    });
}

void OpenSortWindow(engine::Ref<engine::Component> owner, UIName::EUI link) {
    MainUI::LoadWindowUI<WindowSort>(UIName::EUI::window_organize, [owner, link](WindowSort* window) {
        if (window == nullptr) return;
        if (!owner) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        window->LinkUIType = link;
        window->Init();
    });
}

}  // namespace TzUI::heroview
