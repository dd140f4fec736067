#pragma once
// LoginUI: the controller of the scene "Login". It plays the opening movie on
// a device's first login, starts the SDK's account login on a tap (or at once
// on a first login), shows the world servers the login server lists, lets the
// player choose one and hands over: to the creation scene "CreatePlayer" when
// the account has no character there, to the main scene once the character
// has entered the world. The scripts report the login state through three
// flags of the server event receiver, which the screen polls once a frame.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "net/bridge/ServerManager.h"

namespace engine {
class Button;
class SceneObject;
class Toggle;
}  // namespace engine

class LoginUI : public engine::Component {
public:
    static constexpr int LOGIN_CONNECT_TIMEOUT_SECONDS = 20;
    static constexpr const char* kCreateScene = "CreatePlayer";

    LoginUI() = default;
    LoginUI(const LoginUI&) = default;

    // No "char_id" on this device: its player has no character yet.
    static bool IsFirstLogin();
    // The SDK's logout, once the player confirmed it: the battle speed reset,
    // the account deletion request, the device's login data deleted and saved.
    static void DeleteAccountSaveData();

    void Start() override;

    void Init();
    void OnClickLogin(engine::SceneObject* go);
    void SetDropDownList();
    void OnSelectToggle(int index);
    void SetServerSelectedArrow();
    void SendServerSelectBtn();
    void OnSendServerSelectOk();
    static void CanvasEnabled(engine::SceneObject* go, bool on);

    // ---- read by tests ----
    bool Activate() const { return m_bActivate; }
    int SelectIndex() const { return m_SelectIndex; }
    const std::vector<engine::Ref<engine::Toggle>>& ElementList() const { return m_ElementList; }
    const std::vector<engine::Ref<engine::SceneObject>>& ElementListArrow() const { return m_ElementListArrow; }
    engine::SceneObject* WindowServerSelect() const { return m_WindowServerSelect.get(); }
    engine::Button* BtnCreate() const;

private:
    engine::Routine EntryRoutine();
    bool WindowShown() const;
    bool IndexInList() const;

    std::vector<SWorldServerList>* m_worldServerList = nullptr;
    std::vector<engine::Ref<engine::Toggle>> m_ElementList;
    std::vector<engine::Ref<engine::SceneObject>> m_ElementListArrow;
    int m_SelectIndex = 0;
    engine::Ref<engine::SceneObject> m_blockTouch;
    engine::Ref<engine::SceneObject> m_ElementButton;
    engine::Ref<engine::SceneObject> m_WindowServerSelect;
    engine::Ref<engine::Button> m_BtnCreate;
    bool m_bActivate = true;
};
