#pragma once
// Small node helpers the hero views share: a component on a node below a
// root and a component found or added.
#include <any>
#include <functional>
#include <string>
#include <utility>

#include "data/player/EItemContainerType.h"
#include "data/tables/EBioJobType.h"
#include "data/tables/ETextIndex.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/framework/UIName.h"
#include "ui/framework/WindowCheck.h"

namespace engine {
class Text;
}

namespace TzUI::heroview {

template <class T>
engine::Ref<T> Find(engine::SceneObject* root, const std::string& path) {
    engine::Ref<engine::SceneObject> node = root != nullptr ? root->FindChild(path) : engine::Ref<engine::SceneObject>();
    return node ? node->GetComponent<T>() : engine::Ref<T>();
}

// Nodes are shown or hidden through the screens' one helper.
using TzUI::Show;

template <class T>
engine::Ref<T> Ensure(engine::SceneObject* node) {
    if (node == nullptr) return {};
    engine::Ref<T> c = node->GetComponent<T>();
    return c ? c : node->AddComponent<T>();
}

// The button on the node below `root` (when there is one) calls the handler.
template <class T>
void BindButton(T* owner, engine::SceneObject* root, const std::string& path, void (T::*handler)()) {
    if (engine::Ref<engine::Button> button = Find<engine::Button>(root, path))
        button->onClick.AddListener(engine::UIEvent<void()>::Listener(owner, handler));
}

// The job tabs "bottom/area_tabs/tab_all", "tab_tank", "tab_melee",
// "tab_ranger", "tab_healer" below a screen's root: a tap passes jobs 0 to 4.
void BindJobTabs(engine::SceneObject* root, std::function<void(EBioJobType)> onTab);

// The message box "window_default" with title text 3000 and `text` as its
// middle text, no cost line; destroyed unopened when `owner` is gone by the
// time it arrives.
void ShowMessage(engine::Ref<engine::Component> owner, ETextIndex text, WindowCheck::EWindowType type,
                 WindowCheck::EBtnType buttons, WindowCheck::EventTriggerCheck yes = {});
// The same with a middle text already written, and a cost line.
void ShowMessage(engine::Ref<engine::Component> owner, std::string text, WindowCheck::EWindowType type,
                 WindowCheck::EBtnType buttons, WindowCheck::EventTriggerCheck yes = {},
                 WindowCheck::ECostType cost = WindowCheck::ECostType::eCT_None, std::string costText = "");
// The same with the text of `title` as its title and, when given, the object
// the box carries to its actions.
void ShowTitledMessage(engine::Ref<engine::Component> owner, ETextIndex title, std::string text,
                       WindowCheck::EWindowType type, WindowCheck::EBtnType buttons,
                       WindowCheck::EventTriggerCheck yes = {}, std::any carrier = {},
                       WindowCheck::ECostType cost = WindowCheck::ECostType::eCT_None, std::string costText = "");

// Loads the screen of that name without showing it; once it arrives, `fill`
// sets its fields and it is shown, unless `opener` is gone by then: then it
// is destroyed unshown.
template <class T>
void OpenScreenFor(engine::Component* opener, UIName::EUI name, std::function<void(T&)> fill = {}) {
    engine::Ref<engine::Component> self(opener);
    MainUI::LoadUI<T>(name, false, [self, fill = std::move(fill)](T* screen) {
        if (screen == nullptr) return;
        if (!self) {
            engine::Object::Destroy(screen->gameObject());
            return;
        }
        if (fill) fill(*screen);
        MainUI::SetUI(screen);
    });
}

// Job types 1 to 4: the job's icon "role_<stem>01" (stems "tank", "melee",
// "ranger", "healer") and the text of the job's name (18 to 21); "" and text
// 0 for other values.
std::string JobIcon(int jobType);
ETextIndex JobName(int jobType);

// The summed amount of the player's items of that id in one container.
int OwnedAmount(EItemContainerType container, int itemId);
// A text shown in the warning colour of its TextChangeColor when `warn`,
// else in its normal colour; a text without one keeps its colour.
void WarnColour(engine::Text* text, bool warn);

// The sort window "window_organize" linked to a screen, while `owner` exists.
void OpenSortWindow(engine::Ref<engine::Component> owner, UIName::EUI link);

}  // namespace TzUI::heroview
