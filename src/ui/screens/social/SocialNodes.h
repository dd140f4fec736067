#pragma once
// Small node helpers shared by the mail and chat screens and their rows.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/Show.h"

class FriendData;

namespace engine {
class Text;
}

namespace TzUI::social {

template <class T>
engine::Ref<T> Find(engine::SceneObject* root, std::string_view path) {
    engine::Ref<engine::SceneObject> node = root != nullptr ? root->FindChild(path) : engine::Ref<engine::SceneObject>();
    return node ? node->GetComponent<T>() : engine::Ref<T>();
}

// The node's component of that type, added when it has none.
template <class T>
engine::Ref<T> Ensure(engine::SceneObject& node) {
    engine::Ref<T> c = node.GetComponent<T>();
    return c ? c : node.AddComponent<T>();
}

// Nodes are shown or hidden through the screens' one helper.
using TzUI::Show;

void SetText(engine::Text* text, const std::string& value);

// The player's current server time (seconds); 0 without a character.
int ServerNow();

// Opens another player's card (window_user) for `card`; when the window
// arrives after `owner` is gone, the window goes too.
void OpenUserWindow(engine::Ref<engine::Component> owner, std::shared_ptr<FriendData> card);

}  // namespace TzUI::social
