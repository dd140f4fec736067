/*
 * Looks up scene nodes, item counts and texts for the hero views and opens their shared popup
 * windows. The ShowMessage overloads narrow down to ShowTitledMessage, the one place that loads
 * and fills the message box. Window loading finishes in a callback, so the arguments are captured
 * by value and the owner is tested again on arrival. A window whose owner has gone is destroyed
 * before any of its fields are set.
 */
#include "ui/screens/hero/HeroViewUtil.h"

#include "data/player/DB.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/UtilTableText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/TextChangeColor.h"
#include "ui/framework/WindowSort.h"

namespace TzUI::heroview {

void BindJobTabs(engine::SceneObject* root, std::function<void(EBioJobType)> onTab) {
    const char* tabs[] = {"tab_all", "tab_tank", "tab_melee", "tab_ranger", "tab_healer"};
    for (int i = 0; i < 5; ++i) {
        engine::Ref<engine::Button> tab = Find<engine::Button>(root, std::string("bottom/area_tabs/") + tabs[i]);
        // The tab's position doubles as the job value, so the order of the names above must match
        // EBioJobType: index 3, "tab_ranger", passes job 3. Each listener keeps its own copy of
        // the job and of onTab.
        const auto job = static_cast<EBioJobType>(i);
        if (tab) tab->onClick.AddListener([onTab, job] { onTab(job); });
    }
}

int OwnedAmount(EItemContainerType container, int itemId) {
    DB* db = DB::instance();
    const ItemDB* held = db != nullptr ? db->ItemDB() : nullptr;
    // Without a player database or item store the sum stays 0, the same answer as owning none. One
    // id may fill several stacks: stacks of 20 and 5 give 25.
    int owned = 0;
    if (held != nullptr)
        for (const std::shared_ptr<ItemData>& item : held->GetItemsByID(container, itemId))
            if (item) owned += item->Amount();
    return owned;
}

void WarnColour(engine::Text* text, bool warn) {
    if (text == nullptr) return;
    if (engine::Ref<TextChangeColor> colour = text->GetComponent<TextChangeColor>())
        text->color = warn ? colour->changeColor : colour->oriColor;
}

void ShowMessage(engine::Ref<engine::Component> owner, ETextIndex text, WindowCheck::EWindowType type,
                 WindowCheck::EBtnType buttons, WindowCheck::EventTriggerCheck yes) {
    // Turns the index into text at call time, while the title of the box is looked up only when
    // the window arrives.
    ShowMessage(std::move(owner), Util::GetTextIndex(text), type, buttons, std::move(yes));
}

void ShowMessage(engine::Ref<engine::Component> owner, std::string text, WindowCheck::EWindowType type,
                 WindowCheck::EBtnType buttons, WindowCheck::EventTriggerCheck yes, WindowCheck::ECostType cost,
                 std::string costText) {
    ShowTitledMessage(std::move(owner), ETextIndex::eTI_3000_SystemTitle, std::move(text), type, buttons, std::move(yes),
                      {}, cost, std::move(costText));
}

void ShowTitledMessage(engine::Ref<engine::Component> owner, ETextIndex title, std::string text,
                       WindowCheck::EWindowType type, WindowCheck::EBtnType buttons,
                       WindowCheck::EventTriggerCheck yes, std::any carrier, WindowCheck::ECostType cost,
                       std::string costText) {
    MainUI::LoadWindowUI<WindowCheck>(UIName::EUI::window_default, [owner, title, text, type, buttons, yes, carrier, cost,
                                                                    costText](WindowCheck* box) {
        if (box == nullptr) return;
        // The owner can vanish while the window loads; the box is then removed here, so its yes
        // action can't run for a screen that no longer exists.
        if (!owner) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        box->WindowType = type;
        // An empty handler or carrier isn't assigned, so the box keeps what it already has. Type,
        // handler and carrier are set before InitWindow so that they are in place when it runs.
        if (yes) box->m_EventTriggerCheck = yes;
        if (carrier.has_value()) box->SetCarrierObject(carrier);
        box->InitWindow(Util::GetTextIndex(title), WindowCheck::ETextType::eTT_MidText, text, cost, costText, buttons);
    });
}

std::string JobIcon(int jobType) {
    static constexpr const char* kJobType[4] = {"tank", "melee", "ranger", "healer"};
    // Jobs count from 1 and the array from 0: job 3 reads entry 2 and gives "role_ranger01". The
    // range test comes first, so job 0 (the "all" tab) never reads entry -1.
    return jobType >= 1 && jobType <= 4 ? std::string("role_") + kJobType[jobType - 1] + "01" : std::string();
}

ETextIndex JobName(int jobType) {
    static constexpr ETextIndex kJobName[4] = {eTI_18_Defense, eTI_19_Melee, eTI_20_Remote, eTI_21_Heal};
    // Same shift as in JobIcon: job 2 reads entry 1, eTI_19_Melee.
    return jobType >= 1 && jobType <= 4 ? kJobName[jobType - 1] : static_cast<ETextIndex>(0);
}

void OpenSortWindow(engine::Ref<engine::Component> owner, UIName::EUI link) {
    MainUI::LoadWindowUI<WindowSort>(UIName::EUI::window_organize, [owner, link](WindowSort* window) {
        if (window == nullptr) return;
        if (!owner) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        // The link is set before Init so that the window already knows its screen when it
        // initialises.
        window->LinkUIType = link;
        window->Init();
    });
}

}  // namespace TzUI::heroview
