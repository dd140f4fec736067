#pragma once
// TzUI::HintUI: the system hint pop-up (a title, a text and an OK button),
// made once from the built-in template "UI/HintUI" and kept hidden until a
// hint is shown. Opening it plays its opening tween and broadcasts
// eER_Create_Name to the screens; a hint shown while it is open only changes
// the texts. OK closes it (with its closing tween when it has one).
//
// Nodes: "window/txt_title", "window/txt_content", "window/btn_confirm",
// "tweener_open", "tweener_close".
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweener.h"

namespace TzUI {

class HintUI : public engine::Component {
public:
    HintUI();
    HintUI(const HintUI&) = default;

    // The hint pop-up, or null before Init has made it.
    static HintUI* main();
    // Makes the pop-up under `parentTS`, hidden; nothing when one exists.
    static void Init(engine::Transform* parentTS);
    // True while the pop-up is shown.
    static bool IsVisible();

    // Shows a title and a text.
    void DisplaySystemHitUI(const std::string& title, const std::string& content);
    // The hint the scripts ask for: nothing before the static tables are
    // loaded; stops the wait screen; title text 3000; the message split at
    // ':' chooses the content: "SelectServer:<n>:<server id>" text 3009 with
    // text 994 + n (OK then asks for that server), "CharacterNameRepeat" text
    // 3010, "CharacterNameLimit" text 3011, "InputNameTooShort" text 3012, any
    // other message as it stands. Every hint it shows broadcasts
    // eER_Create_Name exactly once.
    void CallHintUI(const std::string& HintMsg);

    // The OK button.
    void OnConfirm();

    const std::string& title() const { return m_Title; }
    const std::string& content() const { return m_Content; }

    void Awake() override;
    void OnDestroy() override;

private:
    // Shows the texts; true when the pop-up opened (it was hidden).
    bool Show(const std::string& title, const std::string& content);
    void Hide();

    std::string m_Title;
    std::string m_Content;
    engine::Ref<engine::Text> m_TxtTitle;
    engine::Ref<engine::Text> m_TxtContent;
    engine::Ref<engine::UITweener> m_TweenerOpen;
    engine::Ref<engine::UITweener> m_TweenerClose;
    bool m_SelectServer = false;
    int m_ServerID = 0;
};

}  // namespace TzUI
