#pragma once
// TzUI::MenuAnimation and TzUI::FunctionAnimation: the buttons of a panel
// appear one after another. When added, every direct child of the node is
// hidden and listed in child order; each fixed step shows the next one, and
// one step after the last the behaviour removes itself. The hub adds
// MenuAnimation to its menu panel "area_menu/menu_main" each time the panel
// opens (and removes it when a feature is chosen); FunctionAnimation is the
// same for panels whose templates carry it. Two classes, so the hub finds
// and removes its own without touching another panel's.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace TzUI {

class PopInAnimation : public engine::Component {
public:
    PopInAnimation() = default;
    PopInAnimation(const PopInAnimation&) = default;

    std::vector<engine::Ref<engine::SceneObject>> m_childs;
    int m_nowIndex = 0;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
};

class MenuAnimation : public PopInAnimation {
public:
    MenuAnimation() = default;
    MenuAnimation(const MenuAnimation&) = default;
};

class FunctionAnimation : public PopInAnimation {
public:
    FunctionAnimation() = default;
    FunctionAnimation(const FunctionAnimation&) = default;
};

}  // namespace TzUI
