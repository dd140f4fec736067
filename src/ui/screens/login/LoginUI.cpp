/*
 * Drives the login scene from one coroutine: it decides whether to play the movie or log in at
 * once, then polls the receiver's flags frame by frame until another scene takes over. Taps and
 * dialog answers come in as callbacks that send requests and start the wait screen; their results
 * return through those polled flags, not through the callbacks. m_bActivate ends both the polling
 * and the taps, and an open server window blocks a second login. The server list belongs to
 * ServerManager, so the chosen index is checked again before each use.
 */
#include "ui/screens/login/LoginUI.h"

#include <string>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/UtilScene.h"
#include "data/local/GlobalPlayerSetting.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"
#include "net/receive/ReceiveData.h"
#include "platform/sdk/CvSDKCall.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/framework/WaitScreen.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/login/OpMovie.h"
#include "world/scene/SceneController.h"

namespace {

// Text ids of the enter-world question: its title, and a pattern that is formatted with the chosen
// server's name.
constexpr int kTitleText = 3000;
constexpr int kEnterWorldText = 3009;

// Both helpers do nothing while no wait screen exists, so callers need no check of their own.
void StartWait(float seconds) {
    if (TzUI::WaitScreen* wait = TzUI::WaitScreen::instance()) wait->StartWait(true, seconds);
}
void StopWait() {
    if (TzUI::WaitScreen* wait = TzUI::WaitScreen::instance()) wait->StopWait();
}

}  // namespace

bool LoginUI::IsFirstLogin() { return !engine::Prefs::HasKey("char_id"); }

// Deleting "char_id" makes IsFirstLogin true again, and deleting "SkipPlayOPMovie" lets the
// opening movie play at the next entry. The closing Save writes all the deletions in one go.
void LoginUI::DeleteAccountSaveData() {
    if (GlobalPlayerSetting::IsValid()) GlobalPlayerSetting::instance()->ResetBattleSpeed();
    SendData::luaDeleteAccount();
    for (const char* key : {"FastIP", "LoginPort", "CGIPort", "char_id", "FirstFightTech", "SkipPlayOPMovie"})
        engine::Prefs::DeleteKey(key);
    engine::Prefs::Save();
}

void LoginUI::Start() { StartRoutine(EntryRoutine()); }

// References that are already set are kept; only empty ones are looked up by path. The click
// handler of btn_create is attached inside that lookup, so a button assigned beforehand does not
// get it here.
void LoginUI::Init() {
    engine::Transform* root = transform();
    if (engine::Ref<engine::Transform> t = Util::Find(root, "blockTouch")) m_blockTouch = t->gameObject();
    if (!m_ElementButton)
        if (engine::Ref<engine::Transform> t =
                Util::Find(root, "window_serverselect/scrollview/viewport/content/element_button"))
            m_ElementButton = t->gameObject();
    if (!m_WindowServerSelect)
        if (engine::Ref<engine::Transform> t = Util::Find(root, "window_serverselect"))
            m_WindowServerSelect = t->gameObject();
    if (!m_BtnCreate)
        if (engine::Ref<engine::Transform> t = Util::Find(root, "window_serverselect/btn_create")) {
            m_BtnCreate = t->gameObject()->GetComponent<engine::Button>();
            if (engine::Button* b = m_BtnCreate.get())
                b->onClick.AddListener(engine::Delegate<void()>(engine::Ref<LoginUI>(this), &LoginUI::SendServerSelectBtn));
        }
    // The click listener sits on the screen's own root object, so a tap on the screen itself
    // starts the login.
    TzUI::EventTriggerListener::Get(gameObject())
        ->onClick.Append(TzUI::EventTriggerListener::VoidDelegate(engine::Ref<LoginUI>(this), &LoginUI::OnClickLogin));
}

engine::Button* LoginUI::BtnCreate() const { return m_BtnCreate.get(); }

bool LoginUI::WindowShown() const {
    return m_WindowServerSelect && m_WindowServerSelect->activeSelf();
}

void LoginUI::CanvasEnabled(engine::SceneObject* go, bool on) {
    if (go == nullptr) return;
    if (engine::Canvas* canvas = go->GetComponent<engine::Canvas>().get()) canvas->SetEnabled(on);
}

// Three ways in: a device with a "char_id" waits for a tap; a first login whose movie was already
// shown logs in at once; any other first login plays the movie and then logs in. All three meet in
// the polling loop below.
engine::Routine LoginUI::EntryRoutine() {
    Init();
    if (!IsFirstLogin()) {
        // A device that already has a character counts as having seen the movie, so the key is set
        // without playing it.
        engine::Prefs::SetInt(OpMovie::kSkipKey, 1);
    } else if (OpMovie::SkipPlayOPMovie()) {
        OnClickLogin(gameObject());
    } else {
        if (m_WindowServerSelect) m_WindowServerSelect->SetActive(false);
        AudioMgr::StatusChange(EAudioMgrStatusName::UI, false, 1.0f);
        // Only the Canvas component is switched off during the movie; the object stays active.
        CanvasEnabled(gameObject(), false);
        co_await OpMovie::_PlayVideo(gameObject());
        CanvasEnabled(gameObject(), true);
        OnClickLogin(gameObject());
    }
    if (m_WindowServerSelect) m_WindowServerSelect->SetActive(false);
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) co_await loader->WaitLoading();

    // The order of the checks sets their priority: entering the world comes before creating a
    // character, and that before showing the list. Clearing m_bActivate before a scene loads makes
    // OnClickLogin ignore taps in the meantime.
    while (m_bActivate) {
        co_await engine::NextFrame{};
        if (ReceiveData::ms_MigrationEnd()) {
            m_bActivate = false;
            StopWait();
            engine::Log::Info("LoginUI: the character entered the world, the main scene loads");
            SceneController::LoadMainScene();
            co_return;
        }
        if (ReceiveData::ms_NeedCreateNewCharacter()) {
            m_bActivate = false;
            StopWait();
            engine::Log::Info("LoginUI: no character on this world server, the creation scene loads");
            engine::SceneManager::LoadSceneAsync(kCreateScene, engine::LoadSceneMode::Single);
            co_return;
        }
        // The window check keeps the list from being rebuilt every frame while the flag stays set.
        if (ReceiveData::ms_SelectServer() && !WindowShown()) {
            ServerManager::GetServerListFormLua();
            // This points at ServerManager's own list rather than a copy, so its size can change
            // while the window is open.
            m_worldServerList = &ServerManager::GetServerList();
            StopWait();
            SetDropDownList();
        }
    }
}

void LoginUI::OnClickLogin(engine::SceneObject*) {
    // Once a scene change has begun or the server window is open, a tap must not start another
    // login.
    if (!m_bActivate || WindowShown()) return;
    engine::Log::Info("OnClick Login");
    // The wait screen goes up first, then the script is told to close its connections, and only
    // then does the SDK login begin.
    StartWait(static_cast<float>(LOGIN_CONNECT_TIMEOUT_SECONDS));
    NativeBridge::CallLuaScript("CloseAllConnect", {});
    CvSDKCall::API_Login();
    CvSDKCall::API_EventLog_TapToStart();
}

void LoginUI::SetDropDownList() {
    CvSDKCall::API_EventLog_ShowServerList();
    if (m_blockTouch) m_blockTouch->SetActive(true);
    if (m_WindowServerSelect) m_WindowServerSelect->SetActive(true);
    // Rows of an earlier list (a list that arrived again) go first.
    for (const engine::Ref<engine::Toggle>& toggle : m_ElementList)
        if (toggle && toggle->gameObject() != m_ElementButton.get()) engine::Object::Destroy(toggle->gameObject());
    m_ElementList.clear();
    m_ElementListArrow.clear();
    engine::SceneObject* rowTemplate = m_ElementButton.get();
    const std::size_t count = m_worldServerList != nullptr ? m_worldServerList->size() : 0;
    for (std::size_t i = 0; rowTemplate != nullptr && i < count; ++i) {
        const SWorldServerList& server = (*m_worldServerList)[i];
        // The template is active while it is copied so that the rows come out active; it is hidden
        // again after the loop.
        rowTemplate->SetActive(true);
        engine::Ref<engine::SceneObject> row = engine::Object::Instantiate(rowTemplate, rowTemplate->transform()->parent());
        if (!row) continue;
        row->SetName(rowTemplate->name() + "_" + std::to_string(i));
        if (engine::Ref<engine::SceneObject> t = row->FindChild("txt_text"))
            if (engine::Text* text = t->GetComponent<engine::Text>().get()) text->SetText(server.WorldServerName);
        // Orders 1 to 3 light a hint label, order 2 for example "txt_hint02"; rows with any other
        // order leave the hint area as the template has it.
        const int order = server.WorldServerOrder;
        if (order >= 1 && order <= 3)
            if (engine::Ref<engine::SceneObject> hints = row->FindChild("area_hints")) {
                hints->SetActive(true);
                if (engine::Ref<engine::SceneObject> hint = hints->FindChild(engine::Format("txt_hint0{0}", order)))
                    hint->SetActive(true);
            }
        if (engine::Ref<engine::Toggle> toggle = row->GetComponent<engine::Toggle>()) {
            // Set without notification, so that building the rows does not count as a choice.
            toggle->SetIsOnWithoutNotify(false);
            // The index is the toggle's place in m_ElementList. The arrow is added in the same
            // step, so both lists share it, even when the arrow node is missing and an empty
            // reference goes in.
            const int index = static_cast<int>(m_ElementList.size());
            m_ElementList.push_back(toggle);
            m_ElementListArrow.push_back(row->FindChild("off/on/img"));
            engine::Ref<LoginUI> self(this);
            toggle->onValueChanged.AddListener([self, index](bool) {
                if (LoginUI* login = self.get()) login->OnSelectToggle(index);
            });
        }
    }
    if (rowTemplate != nullptr) rowTemplate->SetActive(false);
    // With no server to choose from, the button is disabled and the selection below is skipped.
    if (count == 0) {
        if (engine::Button* b = m_BtnCreate.get()) b->SetInteractable(false);
        return;
    }
    // Takes the hidden template out of the toggle group, so that it plays no part in the choice
    // among the rows.
    if (rowTemplate != nullptr)
        if (engine::Toggle* t = rowTemplate->GetComponent<engine::Toggle>().get()) t->SetGroup(nullptr);
    m_SelectIndex = 0;
    if (!m_ElementList.empty() && m_ElementList[0]) m_ElementList[0]->SetIsOn(true);
    // Called directly as well, so the arrows are right even if switching the first row on raised
    // no change event.
    SetServerSelectedArrow();
}

// Runs for rows switched off as well as on. Going from row 0 to row 2, the event of row 0 finds
// its toggle off and keeps the index, while that of row 2 sets it to 2.
void LoginUI::OnSelectToggle(int index) {
    if (index >= 0 && index < static_cast<int>(m_ElementList.size()) && m_ElementList[index] &&
        m_ElementList[index]->isOn())
        m_SelectIndex = index;
    SetServerSelectedArrow();
}

void LoginUI::SetServerSelectedArrow() {
    for (std::size_t i = 0; i < m_ElementListArrow.size(); ++i)
        if (engine::SceneObject* arrow = m_ElementListArrow[i].get())
            arrow->SetActive(static_cast<int>(i) == m_SelectIndex);
}

bool LoginUI::IndexInList() const {
    return m_worldServerList != nullptr && m_SelectIndex >= 0 &&
           m_SelectIndex < static_cast<int>(m_worldServerList->size());
}

// Sends nothing yet; it only asks the question, and the request goes out from
// OnSendServerSelectOk.
void LoginUI::SendServerSelectBtn() {
    if (!IndexInList()) return;
    const std::string content =
        engine::Format(TzUI::UIText::Get(kEnterWorldText), (*m_worldServerList)[m_SelectIndex].WorldServerName);
    engine::Ref<LoginUI> self(this);
    TzUI::MainUI::ShowMessageCheckBox(TzUI::UIText::Get(kTitleText), content,
                                      TzUI::WindowCheck::EBtnType::eBT_YesOrNo,
                                      TzUI::WindowCheck::EventTriggerCheck::FromCallable([self](std::any) {
                                          if (LoginUI* login = self.get()) login->OnSendServerSelectOk();
                                      }));
}

void LoginUI::OnSendServerSelectOk() {
    // Checked again because the list may have changed while the question was open.
    if (!IndexInList()) return;
    // A copy, so the ID stays valid for the request below whatever closing the list UI does to
    // ServerManager's list.
    const SWorldServerList server = (*m_worldServerList)[m_SelectIndex];
    CvSDKCall::API_EventLog_ClickEnterWorld(std::to_string(server.WorldServerID));
    ServerManager::CloseServerListUI();
    SendData::luaSelectServer(server.WorldServerID);
    if (m_blockTouch) m_blockTouch->SetActive(false);
    StartWait(static_cast<float>(LOGIN_CONNECT_TIMEOUT_SECONDS));
}
