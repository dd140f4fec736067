#pragma once
// The nodes of the shared message-window layout ("window_default") that the
// battle's confirmation windows bind: title, top and middle texts, icon and
// input areas, the money line, the acknowledge button and the yes / no pair.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TzUI {

struct WindowMessageNodes {
    engine::Ref<engine::Text> title, contentTop, contentMid;
    engine::Ref<engine::SceneObject> areaIcon, areaInput, money, iconMoney, iconDiamond;
    engine::Ref<engine::Text> txtMoney;
    engine::Ref<engine::Button> admit, positive, negative;
    engine::Ref<engine::SceneObject> proscons;

    void Bind(engine::SceneObject* root);
    // Hides every part: the texts, the icon area and its "item1" slot, the
    // input area, the money line and its parts, and the three buttons.
    void HideAll();
};

}  // namespace TzUI
