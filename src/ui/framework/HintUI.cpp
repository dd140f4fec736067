#include "ui/framework/HintUI.h"

#include <nlohmann/json.hpp>

#include "core/Resettable.h"
#include "data/tables/ETextIndex.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/Button.h"
#include "net/bridge/SendData.h"
#include "ui/framework/WaitScreen.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"

namespace TzUI {

namespace {
struct HintSlot {
    engine::Ref<HintUI> main;
};
engine::Ref<HintUI>& Main() { return Resettable<HintSlot>::Get().main; }

engine::Ref<engine::UITweener> TweenerAt(engine::SceneObject* root, std::string_view name) {
    engine::Ref<engine::SceneObject> n = root->FindInDescendants(name);
    return n ? n->GetComponent<engine::UITweener>() : engine::Ref<engine::UITweener>();
}
}  // namespace

HintUI::HintUI() { RegisterMethod("Hide", &HintUI::Hide); }

HintUI* HintUI::main() { return Main().get(); }

void HintUI::Init(engine::Transform* parentTS) {
    if (Main()) return;
    std::shared_ptr<const nlohmann::json> prefab =
        engine::Resources::Load("UI/HintUI", engine::AssetKind::Template).As<const nlohmann::json>();
    if (!prefab) {
        engine::Log::Error("HintUI: the template UI/HintUI is missing.");
        return;
    }
    engine::Ref<engine::SceneObject> go = engine::ObjectTemplate::Instantiate(*prefab, parentTS, false);
    if (!go) return;
    go->SetName("HintUI");
    engine::Ref<HintUI> hint = go->GetComponent<HintUI>();
    if (!hint) hint = go->AddComponent<HintUI>();
    Main() = hint;
    go->SetActive(false);
}

bool HintUI::IsVisible() {
    HintUI* h = main();
    return h != nullptr && h->gameObject()->activeSelf();
}

void HintUI::Awake() {
    if (!Main()) Main() = engine::Ref<HintUI>(this);
    engine::SceneObject* root = gameObject();
    if (engine::Ref<engine::SceneObject> t = root->FindChild("window/txt_title")) m_TxtTitle = t->GetComponent<engine::Text>();
    if (engine::Ref<engine::SceneObject> t = root->FindChild("window/txt_content"))
        m_TxtContent = t->GetComponent<engine::Text>();
    m_TweenerOpen = TweenerAt(root, "tweener_open");
    m_TweenerClose = TweenerAt(root, "tweener_close");
    if (engine::Ref<engine::SceneObject> ok = root->FindChild("window/btn_confirm")) {
        engine::Ref<engine::Button> b = ok->GetComponent<engine::Button>();
        if (!b) b = ok->AddComponent<engine::Button>();
        b->onClick.AddListener(engine::Delegate<void()>(engine::Ref<HintUI>(this), &HintUI::OnConfirm));
    }
}

void HintUI::OnDestroy() {
    if (Main().get() == this) Main() = nullptr;
}

bool HintUI::Show(const std::string& title, const std::string& content) {
    m_Title = title;
    m_Content = content;
    if (engine::Text* t = m_TxtTitle.get()) t->SetText(title);
    if (engine::Text* t = m_TxtContent.get()) t->SetText(content);
    if (gameObject()->activeSelf()) return false;
    CancelInvoke();
    gameObject()->SetActive(true);
    if (engine::UITweener* open = m_TweenerOpen.get()) {
        open->ResetToBeginning();
        open->PlayForward();
    }
    MainUI::OnRefresh(ERefresh::eER_Create_Name);
    return true;
}

void HintUI::DisplaySystemHitUI(const std::string& title, const std::string& content) {
    m_SelectServer = false;
    Show(title, content);
}

void HintUI::CallHintUI(const std::string& HintMsg) {
    if (!UIText::TablesReady()) return;
    if (WaitScreen::IsValid()) WaitScreen::instance()->StopWait();
    const std::string title = UIText::Get(eTI_3000_SystemTitle);
    std::string content = HintMsg;
    bool selectServer = false;
    int serverID = 0;
    const std::vector<std::string> parts = engine::Split(HintMsg, ':');
    const std::string& head = parts.front();
    if (head == "SelectServer" && parts.size() >= 3) {
        int n = 0;
        if (engine::TryParseInt(parts[1], n) && engine::TryParseInt(parts[2], serverID)) {
            content = engine::Format(UIText::Get(eTI_3009_LoginCheck), UIText::Get(994 + n));
            selectServer = true;
        }
    } else if (head == "CharacterNameRepeat") {
        content = UIText::Get(eTI_3010_NameIsUsed);
    } else if (head == "CharacterNameLimit") {
        content = UIText::Get(eTI_3011_NameIsNotLegal);
    } else if (head == "InputNameTooShort") {
        content = UIText::Get(eTI_3012_NameIsSpace);
    }
    m_SelectServer = selectServer;
    m_ServerID = serverID;
    if (!Show(title, content)) MainUI::OnRefresh(ERefresh::eER_Create_Name);
}

void HintUI::OnConfirm() {
    if (!gameObject()->activeSelf()) return;
    const bool selectServer = m_SelectServer;
    const int serverID = m_ServerID;
    m_SelectServer = false;
    if (engine::UITweener* close = m_TweenerClose.get()) {
        close->ResetToBeginning();
        close->PlayForward();
        Invoke("Hide", close->duration);
    } else {
        Hide();
    }
    if (selectServer) SendData::luaSelectServer(serverID);
}

void HintUI::Hide() { gameObject()->SetActive(false); }

}  // namespace TzUI
