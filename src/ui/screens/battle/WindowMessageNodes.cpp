/*
 * Finds the parts of a message window by fixed paths under its root and keeps them as references.
 * HideAll works on those references, so Bind has to run first with a non-null root.
 */
#include "ui/screens/battle/WindowMessageNodes.h"

#include "ui/framework/Show.h"

namespace TzUI {

namespace {

// A null root or a path without a node gives an empty reference, so a layout that lacks a part
// just leaves that field empty.
template <class T>
engine::Ref<T> ChildOf(engine::SceneObject* root, const char* path) {
    engine::Ref<engine::SceneObject> n = root != nullptr ? root->FindChild(path) : engine::Ref<engine::SceneObject>();
    return n ? n->GetComponent<T>() : engine::Ref<T>();
}

}  // namespace

void WindowMessageNodes::Bind(engine::SceneObject* root) {
    if (root == nullptr) return;
    title = ChildOf<engine::Text>(root, "window/txt_title");
    contentTop = ChildOf<engine::Text>(root, "window/txt_content_top");
    contentMid = ChildOf<engine::Text>(root, "window/txt_content_mid");
    areaIcon = root->FindChild("window/area_icon");
    areaInput = root->FindChild("window/area_input");
    money = root->FindChild("window/money");
    iconMoney = root->FindChild("window/money/icon_coin");
    iconDiamond = root->FindChild("window/money/icon_diamond");
    txtMoney = ChildOf<engine::Text>(root, "window/money/num_money");
    admit = ChildOf<engine::Button>(root, "window/buttons/btn_admit");
    proscons = root->FindChild("window/buttons/area_proscons");
    positive = ChildOf<engine::Button>(root, "window/buttons/area_proscons/btn_positive");
    negative = ChildOf<engine::Button>(root, "window/buttons/area_proscons/btn_negative");
}

// The proscons container itself is not switched here, just the two buttons inside it.
void WindowMessageNodes::HideAll() {
    ShowOf(title, false);
    ShowOf(contentTop, false);
    ShowOf(contentMid, false);
    Show(areaIcon, false);
    // The slot has its own active flag; hiding the area alone would let the slot reappear as soon
    // as the area is shown again.
    if (areaIcon)
        if (engine::Ref<engine::SceneObject> slot = areaIcon->FindChild("item1")) slot->SetActive(false);
    Show(areaInput, false);
    Show(money, false);
    Show(iconMoney, false);
    Show(iconDiamond, false);
    ShowOf(txtMoney, false);
    ShowOf(admit, false);
    ShowOf(positive, false);
    ShowOf(negative, false);
}

}  // namespace TzUI
