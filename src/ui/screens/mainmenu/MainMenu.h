#pragma once
// TzUI::MainMenu: the hub screen "ui_menu" and the base of the feature
// screens built on it. This part holds the hub's chat marker.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/UI.h"

namespace TzUI {

class MainMenu : public UI {
public:
    MainMenu() = default;
    MainMenu(const MainMenu&) = default;

    // Shows or hides the chat marker "btn_chat/icon_point" (one mark object
    // shared by the class).
    void SetChatHint(bool hint);
    // Whether the chat marker is shown.
    bool GetChatHint() const;

protected:
    // The set-up's part for the chat button: finds "btn_chat/icon_point"
    // below the screen's root, keeps it as the chat marker and hides it; from
    // then on the bus key "CHAT_HINT" shows or hides it.
    void FindChatIconPoint();

    // The class-wide chat marker.
    static engine::Ref<engine::SceneObject>& m_IconPoint();

private:
    // "CHAT_HINT": shows or hides the class-wide marker.
    static void OnChatHint(bool hint);
};

}  // namespace TzUI
