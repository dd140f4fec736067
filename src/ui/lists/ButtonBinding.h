#pragma once
// TzUI::BindButton: has the button on the node at `path` below `under` call
// a member of `target` when clicked; nothing when there is no such button.
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"

namespace TzUI {

template <class T, class C>
void BindButton(engine::SceneObject* under, const char* path, T* target, void (C::*method)()) {
    if (under == nullptr) return;
    if (engine::Ref<engine::SceneObject> n = under->FindChild(path))
        if (engine::Ref<engine::Button> b = n->GetComponent<engine::Button>())
            b->onClick.AddListener(engine::UIEvent<void()>::Listener(static_cast<C*>(target), method));
}

}  // namespace TzUI
