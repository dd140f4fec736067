#pragma once
// StartGame: the start-up component on the first scene's object "MainObj".
// When it starts it runs one routine, stepped once per frame, through 13
// stages: the permission answer; the player settings; the resolution; the
// login background's version line, the crash handler and the SDK callbacks
// (and the SDK's first view); the wait screen, the hint pop-up, the deep link
// and the redirect file; the setup file; the full patch; the bundle manager
// and the resource loader; the client version; the asset maps; the tables
// and the player data root; the main entry (which starts the scripts), the
// audio manager, the global event handler and the tutorial manager; the
// feature locks, the reconnect and reachability services.
//
// The second half is InitNetworkComplete, which the script bridge calls once
// the scripts run: the login server is chosen (redirect, else the
// preferences "FastIP"/"LoginPort", else the scripts' globals), the UI
// manager is made from "UI/UIManager" and the scene "Login" (or, on a first
// login, the opening battle "FakeBattle") is loaded.
//
// It also owns the handlers the setup reader and the bundle loader call (the
// error message, the forced update, the bundle retry notice) and answers the
// platform's "OpenURLComplete" message. When it wakes it wires every provider
// that exists (ClientWiring).
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class SetupText;
class QueryDB;

namespace AssetBundles {
class AssetBundlePatch;
}

class StartGame : public engine::Component {
public:
    static constexpr const char* kObjectName = "MainObj";
    static constexpr const char* REGION_TAG = "HK";

    StartGame();

    // The setup configuration (SetupText::Instance()).
    static SetupText* m_setupText();

    // The stage the routine is in (1 to 13; 14 once it has ended, 0 before).
    int Stage() const { return m_Stage; }

    void ShowVersion();
    static void SpecialDeviceSetting();
    engine::Routine InitNoviceTech();
    static void InitNetworkComplete();
    static void FakeBattleTech();
    static engine::Routine OnRedirectErrorCallback(std::string errorMessage);
    static engine::Routine OnForceUpdateVersion(std::string update_url, std::string message);
    static void OnBundleRetryNotify(const std::string& name, int retryCount);
    void OpenURLComplete(const std::string& url);
    static void LogToFile(const std::string& message) { (void)message; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();

    int m_Stage = 0;
    engine::Ref<engine::SceneObject> m_Permission;
    engine::Ref<engine::SceneObject> m_LoginBackground;
    engine::Ref<AssetBundles::AssetBundlePatch> m_Patch;
    engine::Ref<engine::SceneObject> m_QueryDBObject;
    engine::Ref<engine::SceneObject> m_AudioMgr;
};
