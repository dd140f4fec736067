#pragma once
// ReconnectWorld: the reconnect to the world server and the return to the
// login screen.
//
// When the scripts report that the world connection is lost (code 73 with
// true), Show(true) shows the connection overlay (made once from the
// built-in resource "UI/ui_wifi"), switches the reachability probe off,
// closes every connection through the scripts ("CloseAllConnect") and then
// asks the scripts to reconnect ("TryReconnectWorld") every 8 seconds of
// unscaled time, at most 3 times: attempts at 8, 16 and 24 s, and at 32 s the
// give-up question (retry, or back to the login screen). Code 73 with false
// (Show(false)) ends the series; while the handshake is busy it shows the
// connecting indicator until the network core reports the handshake idle.
//
// The return to login (forced by the server, after a failed login check, or
// the player's choice) closes the connections, the scene controller, every
// screen and window and the tutorial steps, starts the login music, tells
// the dispatcher to drop events, releases what the resource loader holds,
// checks that the data version has not changed and loads the scene "Login".
// A changed data version leaves the player on a box that only quits the game.
//
// Mends of the design it follows: a client version text that cannot be
// fetched asks to try again (or quit) instead of taking the empty text for a
// changed version; a return to login sets CheckDone again, so a give-up
// question left open by a forced return does not block later reconnects; a
// return to login already under way is not started a second time.
//
// The start-up adds it to the start-up object; there is one for the life of
// the process (Instance, set when it wakes). What it reaches above the
// script bridge goes through the interfaces the shell wires:
// IControlScreens (the boxes, closing the screens), IEventDispatcher,
// ISceneFlow, IGameAudio, ITutorialSteps, IWaitIndicator. Main thread
// only.
#include <any>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class SceneObject;
}

class ReconnectWorld : public engine::Component {
public:
    // Seconds of unscaled time between retry steps.
    static constexpr float TimeInterval = 8.0f;
    // Reconnect attempts before giving up.
    static constexpr std::uint32_t MaxTimes = 3;
    // The built-in resource of the connection overlay.
    static constexpr const char* kOverlayResource = "UI/ui_wifi";
    // The preference that holds the bundle version the client runs with.
    static constexpr const char* kBundleVersionKey = "BundleVersion";
    // The box of a changed data version ("Data update found! The game must be restarted.").
    static constexpr const char* kDataUpdatedText = "偵測到資料更新!\n需要重新啟遊戲.";
    // The box of a data version that could not be fetched ("Could not check
    // the data version! Try again?").
    static constexpr const char* kVersionUnreachableText = "無法確認資料版本!\n是否重試?";

    ReconnectWorld();
    ~ReconnectWorld() override;

    // The one instance; null before one wakes and after it is destroyed.
    static ReconnectWorld* Instance();

    // true: start the reconnect; false: stop it. Without an instance, nothing.
    static void Show(bool bShow);
    // Back to the login screen.
    void ReturnLogin();
    // Starts a series of retries (not while the give-up question waits).
    void DoReTry();
    // Gives up: ends the series, hides the overlay and asks the player
    // whether to try again or to go back to the login screen (after the last
    // attempt, and when the world entry cannot be finished). Nothing while
    // the question waits already.
    void AskRetryOrLogin();
    // The answers of the give-up question: yes checks the data version and
    // starts a new series, no returns to the login screen.
    void CheckAndReTry(std::any carrier);
    void ReLogin(std::any carrier);
    // Logs the warning "Application.Quit" and asks the application to quit.
    static void QuitApplication(std::any carrier);
    // Handshake listener: idle (1) closes the connecting indicator and ends
    // the subscription.
    static void HandShakeStateCallBack(int parm);
    // Listener of a failed reachability probe: starts the reconnect. Nothing
    // connects it to the probe.
    static void InternetCheckerCallBack(int parm);

    // The client version check: a routine that ends when the data version is
    // unchanged (and never after a changed one).
    engine::Routine CheckClientVersion();
    // The routine of the return to login, after ReturnLogin's first steps.
    engine::Routine BackLogin();

    // ---- state ----
    std::uint32_t RetryTimes() const { return m_RetryTimes; }
    float LastTime() const { return m_LastTime; }
    bool Active() const { return m_Active; }
    bool CheckDone() const { return m_CheckDone; }
    // Whether a return to login is under way (its routine runs).
    bool ReturningToLogin() const { return m_BackLogin; }
    // The connection overlay; null until made.
    engine::SceneObject* WIFI_UI() const { return m_WIFI_UI.get(); }
    // Whether this component listens to the handshake reports.
    static bool HandShakeSubscribed();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowOverlay(bool show);
    void OnReTry();
    engine::Routine CheckAndReTryRoutine();
    engine::Routine AskToFetchAgain();

    std::uint32_t m_RetryTimes = 0;
    float m_LastTime = 0.0f;
    bool m_Active = false;
    bool m_CheckDone = true;
    bool m_BackLogin = false;
    engine::Ref<engine::SceneObject> m_WIFI_UI;
};
