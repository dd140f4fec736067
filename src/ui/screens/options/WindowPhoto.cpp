/*
 * Fills the portrait picker and holds the pending choice as an index into VarDefine::CharIcons,
 * with -1 standing for the gender's default portrait. GetChilds binds the buttons and pictures,
 * Init reads the character and builds the list of offered names, and SetData draws that list, so
 * they have to run in this order. A tap changes only m_iconIndex and the top picture; the
 * character itself is written when the window closes.
 */
#include "ui/screens/options/WindowPhoto.h"

#include <memory>

#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/tables/VarDefine.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"

namespace TzUI {

namespace {
template <class T>
engine::Ref<T> Find(engine::SceneObject* root, const std::string& path) {
    engine::Ref<engine::SceneObject> node = root->FindChild(path);
    return node ? node->GetComponent<T>() : engine::Ref<T>();
}

// CharIcons is read as two runs of this length: indexes 0 to 6 for a nonzero gender and 7 to 13
// for gender 0.
constexpr int kIconsPerGender = 7;
}  // namespace

void WindowPhoto::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_IconChar = Find<engine::Image>(root, "window/page_user/top/mainhero/user/element_user/icon_hero");
    m_Icons.clear();
    m_Photos.clear();
    // Button names count from 01, so i = 0 is "photo/01". A button that is not found is still
    // pushed as an empty reference, which keeps m_Icons and m_Photos in step with the slots of
    // m_charIcons.
    for (int i = 0; i < kPhotoCount; ++i) {
        const std::string path = engine::Format("window/page_user/bottom/viewport/content/photo/{0:D2}", i + 1);
        engine::Ref<engine::Button> button = Find<engine::Button>(root, path);
        if (button) button->onClick.AddListener([self = engine::Ref<WindowPhoto>(this), i] {
            if (WindowPhoto* w = self.get()) w->ClickPhoto(i);
        });
        m_Icons.push_back(button);
        m_Photos.push_back(Find<engine::Image>(root, path + "/icon_user"));
    }
    m_Confirm = Find<engine::Button>(root, "window/btn_confirm");
    if (m_Confirm) m_Confirm->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowPhoto::CloseBtnClick));
}

void WindowPhoto::Init() {
    // Leaving early on the first Init keeps m_Initialised false, and CloseBtnClick then leaves the
    // character's portrait alone.
    if (!m_IconChar) return;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me) return;
    m_gender = me->Gender();
    m_iconIndex = me->Icon();
    m_openedIndex = m_iconIndex;
    m_Initialised = true;
    m_charIcons.clear();
    // Slot 0 is the default portrait, so the gender's table portraits start at slot 1; ClickPhoto
    // relies on this offset.
    m_charIcons.push_back(CharacterManager::GetCharIcon(-1, m_gender));
    const size_t first = m_gender != 0 ? 0 : kIconsPerGender;
    for (size_t i = first; i < first + kIconsPerGender && i < VarDefine::CharIcons.size(); ++i)
        m_charIcons.emplace_back(VarDefine::CharIcons[i]);
    SetData();
}

void WindowPhoto::ShowIcon(const std::string& name, const engine::Ref<engine::Image>& image) const {
    ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
    if (loader != nullptr && image) loader->RequestIcon(name, image);
}

void WindowPhoto::SetData() {
    ShowIcon(CharacterManager::GetCharIcon(m_iconIndex, m_gender), m_IconChar);
    // Every button is hidden first, so one without an entry stays hidden when the table holds
    // fewer portraits than there are buttons.
    for (const auto& button : m_Icons)
        if (button) button->gameObject()->SetActive(false);
    for (size_t i = 0; i < m_charIcons.size() && i < m_Icons.size(); ++i) {
        if (!m_Icons[i]) continue;
        m_Icons[i]->gameObject()->SetActive(true);
        ShowIcon(m_charIcons[i], m_Photos[i]);
    }
}

void WindowPhoto::ClickPhoto(int index) {
    if (index == 0) {
        m_iconIndex = -1;
        ShowIcon(CharacterManager::GetCharIcon(-1, m_gender), m_IconChar);
        return;
    }
    // Turns a button back into a table index, matching the list built in Init: button 1 gives 0
    // for a nonzero gender and 1 + 6 = 7 for gender 0, button 7 gives 6 or 13.
    m_iconIndex = m_gender != 0 ? index - 1 : index + 6;
    if (m_iconIndex >= 0 && m_iconIndex < static_cast<int>(VarDefine::CharIcons.size()))
        ShowIcon(std::string(VarDefine::CharIcons[static_cast<size_t>(m_iconIndex)]), m_IconChar);
}

void WindowPhoto::CloseBtnClick() {
    // A window that never showed the character's portrait changes nothing;
    // closing without a new choice sends nothing.
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (m_Initialised && me) {
        me->SetIcon(m_iconIndex);
        // The comparison needs m_openedIndex because the choice has already been handed to the
        // character on the line before.
        if (m_iconIndex != m_openedIndex) SendData::luaChangeCharIcon(m_iconIndex);
    }
    DestroyWindow();
}

}  // namespace TzUI
