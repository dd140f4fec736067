#include "ui/framework/WindowSort.h"

#include "engine/SceneObject.h"
#include "engine/text/TextUtil.h"

namespace TzUI {

engine::SceneObject* WindowSort::CurrentPage() const {
    return gameObject()->FindInDescendants("page_" + UIName::GetUIName(LinkUIType)).get();
}

void WindowSort::Init() {
    const std::string wanted = "page_" + UIName::GetUIName(LinkUIType);
    std::vector<engine::Transform*> stack{transform()};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        for (const engine::Ref<engine::Transform>& c : t->children()) {
            if (!c) continue;
            const std::string& n = c->gameObject()->name();
            if (engine::StartsWith(n, "page_")) c->gameObject()->SetActive(n == wanted);
            else stack.push_back(c.get());
        }
    }
}

}  // namespace TzUI
