#pragma once
// TzUI::WindowPhoto: the portrait window "window_photo", opened from the
// options window. It offers the default portrait of the character's gender
// and that gender's seven portraits; a tap chooses one and shows it on top.
// Closing (the close or the confirm button) makes the choice the
// character's and sends it to the server when it differs from the portrait
// the window opened with.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/framework/WindowUI.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace TzUI {

class WindowPhoto : public WindowUI {
public:
    static constexpr int kPhotoCount = 8;

    WindowPhoto() = default;
    WindowPhoto(const WindowPhoto& other) : WindowUI(other) {}

    void GetChilds() override;
    void Init() override;
    void CloseBtnClick() override;

    void SetData();
    // Photo button `index` (0 to 7, in button order).
    void ClickPhoto(int index);

    int iconIndex() const { return m_iconIndex; }
    const std::vector<std::string>& charIcons() const { return m_charIcons; }

private:
    void ShowIcon(const std::string& name, const engine::Ref<engine::Image>& image) const;

    engine::Ref<engine::Image> m_IconChar;
    std::vector<engine::Ref<engine::Button>> m_Icons;
    std::vector<engine::Ref<engine::Image>> m_Photos;
    engine::Ref<engine::Button> m_Confirm;
    std::vector<std::string> m_charIcons;
    int m_iconIndex = -1;
    // The character's portrait when the window opened.
    int m_openedIndex = -1;
    int m_gender = 0;
    bool m_Initialised = false;
};

}  // namespace TzUI
