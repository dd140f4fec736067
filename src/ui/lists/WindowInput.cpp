#include "ui/lists/WindowInput.h"

#include "data/tables/UtilTableText.h"
#include "engine/SceneObject.h"
#include "ui/framework/UIText.h"

namespace TzUI {

void WindowInput::GetChilds() {
    engine::SceneObject* root = gameObject();
    if (engine::Ref<engine::SceneObject> t = root->FindChild("window/txt_title")) m_TxtTitle = t->GetComponent<engine::Text>();
    if (engine::Ref<engine::SceneObject> a = root->FindChild("window/area_input"))
        m_InputField = a->GetComponentInChildren<engine::InputField>(true);
    m_PageSearch = root->FindChild("window/page_search");
    m_PageType = root->FindChild("window/page_type");
}

void WindowInput::SetSearchMode(EWindowSearchType searchType) {
    m_SearchType = searchType;
    if (searchType == EWindowSearchType::eWST_Guild) {
        if (engine::Text* t = m_TxtTitle.get()) t->SetText(UIText::Get(eTI_249_FindGuild));
    } else if (searchType == EWindowSearchType::eWST_Friend) {
        SetHint(UIText::Get(eTI_551_FriendSearchHint));
    }
}

void WindowInput::SetCharacterLimit(int limit) {
    if (engine::InputField* f = m_InputField.get()) f->SetCharacterLimit(limit);
}

void WindowInput::SetHint(const std::string& hint) {
    engine::InputField* f = m_InputField.get();
    if (f == nullptr) return;
    if (auto* text = dynamic_cast<engine::Text*>(f->placeholder())) text->SetText(hint);
}

void WindowInput::Init() {
    if (engine::SceneObject* p = m_PageSearch.get()) p->SetActive(WindowInputType == EWindowInputType::EWI_Search);
    if (engine::SceneObject* p = m_PageType.get()) p->SetActive(WindowInputType == EWindowInputType::EWI_Type);
}

}  // namespace TzUI
