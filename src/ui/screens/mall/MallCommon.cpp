/*
 * Gives the mall screens lookups that hand back null instead of failing when a root or the
 * database is missing, and openers that finish their work in a load callback. Both openers note
 * whether an owner was given, then test it again once the object is loaded, so a requester that
 * has gone gets nothing opened. Only the screen opener pushes its result; the window one stops
 * after the caller's callback.
 */
#include "ui/screens/mall/MallCommon.h"

#include <utility>

#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/ItemmallData.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/WindowUI.h"

namespace TzUI::mall {

ItemmallData* Store() { return DB::instance() != nullptr ? DB::instance()->ItemmellDB() : nullptr; }

std::shared_ptr<CharData> Me() { return CharacterManager::GetCharData(); }

engine::Ref<engine::SceneObject> Node(engine::SceneObject* root, const std::string& path) {
    return root != nullptr ? root->FindChild(path) : engine::Ref<engine::SceneObject>();
}

void SetText(engine::Component* text, const std::string& value) {
    // A null component, or one that is not a Text, fails the cast and is ignored.
    if (auto* t = dynamic_cast<engine::Text*>(text)) t->SetText(value);
}

void StripPng(std::string& name) {
    static const std::string png = ".png";
    // The search resumes where the last match was cut, so "a.png.png" loses both suffixes, each at
    // index 1, and ends as "a".
    for (std::size_t at = name.find(png); at != std::string::npos; at = name.find(png, at)) name.erase(at, png.size());
}

std::string WithoutPng(std::string name) {
    StripPng(name);
    return name;
}

void OpenScreenFor(engine::Ref<engine::Component> owner, UIName::EUI screen, std::function<void(UI&)> arrive) {
    if (MainUI::IsExistUI(screen)) return;
    // Taken before loading: in the callback, an empty reference alone could not tell a destroyed
    // owner from none given.
    const bool owned = static_cast<bool>(owner);
    MainUI::LoadUI<UI>(screen, false, [owner, owned, arrive = std::move(arrive)](UI* ui) {
        if (ui == nullptr) return;
        if (owned && !owner) {
            engine::Object::Destroy(ui->gameObject());
            return;
        }
        if (arrive) arrive(*ui);
        MainUI::SetUI(ui);
    });
}

void OpenWindowFor(engine::Ref<engine::Component> owner, UIName::EUI window, std::function<void(WindowUI&)> arrive) {
    const bool owned = static_cast<bool>(owner);
    MainUI::LoadWindowUI<WindowUI>(window, [owner, owned, arrive = std::move(arrive)](WindowUI* box) {
        if (box == nullptr) return;
        if (owned && !owner) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        if (arrive) arrive(*box);
    });
}

}  // namespace TzUI::mall
