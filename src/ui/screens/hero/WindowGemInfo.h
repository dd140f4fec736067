#pragma once
// TzUI::WindowGemInfo: the info window "window_info": a title
// ("window/title/txt_title") and a text ("window/txt_content") of a text id;
// the window "window" grows or shrinks with the height the text needs.
#include <string>

#include "data/tables/ETextIndex.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/WindowUI.h"

namespace engine {
class Text;
}

namespace TzUI {

class WindowGemInfo : public WindowUI {
public:
    WindowGemInfo() = default;
    WindowGemInfo(const WindowGemInfo&) = default;

    std::string m_titleName;
    ETextIndex m_textIndex = static_cast<ETextIndex>(0);

    // Opens the window with that title and text; when `opener` is gone by the
    // time it arrives, the window is destroyed instead.
    static void OpenFor(engine::Component* opener, std::string title, ETextIndex text);

    void GetChilds() override;
    void Init() override;

private:
    engine::Ref<engine::SceneObject> m_Window;
    engine::Ref<engine::Text> m_TextTitleText;
    engine::Ref<engine::SceneObject> m_TextContent;
    engine::Ref<engine::Text> m_TextContentText;
};

}  // namespace TzUI
