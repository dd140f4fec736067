// The login road as the client runs it: the start-up on the packed sample
// served by the sample server (bundles, redirect and setup files, login and
// world server), the scene "Login" with its login screen, the SDK's account,
// the server window and the hand-over, frame by frame.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "assets/SetupText.h"
#include "data/tables/VarDefine.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/assets/Resources.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Button.h"
#include "ui/framework/HintUI.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "native/sdk/SdkDevice.h"
#include "engine/Prefs.h"
#include "net/bridge/NativeBridge.h"
#include "net/receive/ReceiveData.h"
#include "shell/ClientEventLog.h"
#include "shell/ClientWiring.h"
#include "support/PackedLoader.h"
#include "support/SampleServerProcess.h"
#include "support/TempDir.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowUI.h"
#include "ui/screens/login/CreatePlayer.h"
#include "ui/screens/login/CreateV3.h"
#include "ui/screens/login/LoginUI.h"
#include "ui/screens/login/OpMovie.h"

using native::SdkDevice;

namespace {

const std::string kResources = TZ_SOURCE_DIR "/content/sample/resources";

class LoginFlow : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetCapture(true);
        engine::Paths::SetPersistentDataPath(m_Dir.File("data"));
        SampleServerProcess::Options options;
        options.args = {"--patch-dir", tztest::SamplePatch().string()};
        std::string error;
        ASSERT_TRUE(m_Server.Start(options, &error)) << error;
        const std::string http = "http://127.0.0.1:" + std::to_string(m_Server.HttpPort()) + "/";
        VarDefine::SetASSETBOUNDLE_DOWNLOADING_PATH(http);
        SetupText::SetREDIRECT_DEF_ADDRESS(http + "patch/zn_hk.txt");
        engine::Screen::SetNativeSize(1280, 720);
        engine::Resources::SetRoot(kResources);
        engine::SceneManager::SetContentFolder(kResources + "/Scenes");
        ClientWiring::RegisterComponents();
        SdkDevice::PowerOn();
        // The opening battle of a fresh device is played already
        // (OpeningBattleTest): these starts go to the login at once.
        engine::Prefs::SetInt("FirstFightTech", 1);
    }
    void TearDown() override {
        NativeBridge::LuaClose();
        engine::App::ResetWorld();
        m_Server.Stop();
    }

    // One frame of 1/30 s; the network and the bundle server get a moment of
    // real time.
    static void Frame() {
        engine::WebRequest::WaitForActivity(1);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        engine::App::Step(1.0f / 30.0f);
    }
    static bool FramesUntil(const std::function<bool()>& done, int frames = 6000) {
        for (int i = 0; i < frames && !done(); ++i) Frame();
        return done();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static bool SceneIs(const char* name) { return engine::SceneManager::GetActiveScene().name() == name; }
    static LoginUI* Login() {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::FindByName("LoginRoot");
        return root ? root->GetComponent<LoginUI>().get() : nullptr;
    }
    static bool WindowShown() {
        LoginUI* login = Login();
        return login != nullptr && login->WindowServerSelect() != nullptr &&
               login->WindowServerSelect()->activeInHierarchy();
    }
    static engine::SceneObject* Node(const char* path) {
        engine::Ref<engine::SceneObject> node = engine::SceneObject::FindByName(path);
        return node.get();
    }
    static bool Tap(const char* path) {
        engine::SceneObject* node = Node(path);
        return node != nullptr && engine::InputSource::TapOn(node);
    }
    // The yes button of the open message box.
    static engine::SceneObject* Yes() {
        TzUI::WindowUI* box = TzUI::MainUI::GetWindowUI("window_default");
        if (box == nullptr) return nullptr;
        engine::Ref<engine::SceneObject> yes = box->gameObject()->FindChild("window/buttons/area_proscons/btn_positive");
        return yes && yes->activeInHierarchy() ? yes.get() : nullptr;
    }
    static int LoginClicks() { return engine::Log::CountCaptured(engine::LogType::Log, "OnClick Login"); }
    // Starts the client from the scene "Start" and runs it to its login screen.
    void StartToLogin() {
        engine::SceneManager::LoadScene("Start");
        ASSERT_TRUE(FramesUntil([] { return SceneIs("Login") && Login() != nullptr; }));
    }
    // Confirms the chosen server: the enter-world button, then the box's yes.
    void ConfirmServer() {
        ASSERT_TRUE(Tap("LoginRoot/window_serverselect/btn_create"));
        ASSERT_TRUE(FramesUntil([] { return Yes() != nullptr; }));
        ASSERT_TRUE(engine::InputSource::TapOn(Yes()));
    }

    // The analytics texts sent with an event number, in order.
    static std::vector<std::string> Events(int id) {
        std::vector<std::string> out;
        for (const native::SdkCall& call : SdkDevice::CallsOf("Native_EventLog"))
            if (call.args.size() >= 2 && call.args[0] == std::to_string(id)) out.push_back(call.args[1].value_or(""));
        return out;
    }
    static TzUI::CreateV3* Creation() {
        return TzUI::MainUI::GetUI<TzUI::CreateV3>(TzUI::UIName::EUI::ui_create_ver03);
    }
    static CreatePlayer* Scene() {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::FindByName("CreatePlayerRoot");
        return root ? root->GetComponent<CreatePlayer>().get() : nullptr;
    }
    static engine::SceneObject* CreationNode(const std::string& path) {
        TzUI::CreateV3* screen = Creation();
        if (screen == nullptr) return nullptr;
        engine::Ref<engine::SceneObject> node = screen->gameObject()->FindChild(path);
        return node && node->activeInHierarchy() ? node.get() : nullptr;
    }
    static void TapCreation(const std::string& path) {
        engine::SceneObject* node = CreationNode(path);
        ASSERT_NE(node, nullptr) << path;
        engine::InputSource::TapOn(node);
        Frame();
    }

    tztest::TempDir m_Dir;
    SampleServerProcess m_Server;
};

}  // namespace

TEST_F(LoginFlow, AFirstStartLogsInWithoutATapListsTheServersAndGoesToCreation) {
    std::vector<std::string> lines;
    ClientEventLog::Install([&lines](const std::string& line) { lines.push_back(line); });
    StartToLogin();
    // No video player in the scene: the movie counts as shown and the login
    // starts at once.
    ASSERT_TRUE(FramesUntil(WindowShown));
    EXPECT_FALSE(OpMovie::ms_bPlayMovie());
    EXPECT_EQ(LoginClicks(), 1);
    EXPECT_EQ(SdkDevice::CallsOf("Native_Login").size(), 1u);
    EXPECT_EQ(SdkDevice::CallsOf("Native_EventLog_ShowServerList").size(), 1u);

    // One row per world server in display order (Cinder without one, then
    // Borealis 1 and Aurora 2), the first chosen and its arrow alone shown;
    // the hint label named by the display order.
    LoginUI* login = Login();
    ASSERT_EQ(login->ElementList().size(), 3u);
    EXPECT_EQ(login->SelectIndex(), 0);
    EXPECT_TRUE(login->ElementList()[0]->isOn());
    const char* names[] = {"Cinder", "Borealis", "Aurora"};
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* row = login->ElementList()[i]->gameObject();
        EXPECT_EQ(row->FindChild("txt_text")->GetComponent<engine::Text>()->text(), names[i]);
        EXPECT_EQ(login->ElementListArrow()[i]->activeSelf(), i == 0);
        EXPECT_EQ(row->FindChild("area_hints")->activeSelf(), i != 0) << names[i];
        for (int order = 1; order <= 3; ++order)
            EXPECT_EQ(row->FindChild("area_hints/txt_hint0" + std::to_string(order))->activeSelf(), order == i)
                << names[i] << " " << order;
    }
    EXPECT_FALSE(login->WindowServerSelect()->FindChild("scrollview/viewport/content/element_button")->activeSelf());

    // Taps on the screen while the window is shown start no new login.
    ASSERT_TRUE(engine::InputSource::TapOn(Node("LoginRoot/background")));
    Frames(3);
    EXPECT_EQ(LoginClicks(), 1);

    // Aurora: its arrow moves; switched off again, the choice stays.
    login->ElementList()[0]->SetIsOn(false);
    login->ElementList()[2]->SetIsOn(true);
    EXPECT_EQ(login->SelectIndex(), 2);
    login->ElementList()[2]->SetIsOn(false);
    EXPECT_EQ(login->SelectIndex(), 2);
    EXPECT_TRUE(login->ElementListArrow()[2]->activeSelf());
    EXPECT_FALSE(login->ElementListArrow()[0]->activeSelf());

    // The account of the SDK has no character: the creation scene follows.
    ConfirmServer();
    ASSERT_TRUE(FramesUntil([] { return SceneIs(LoginUI::kCreateScene); }));
    EXPECT_TRUE(ReceiveData::ms_NeedCreateNewCharacter());
    ASSERT_EQ(SdkDevice::CallsOf("Native_EventLog_ClickEnterWorld").size(), 1u);
    EXPECT_EQ(SdkDevice::CallsOf("Native_EventLog_ClickEnterWorld")[0].args[0], "1");

    // One line for each scene, screen, window and server event, in order.
    ASSERT_TRUE(FramesUntil([] { return Creation() != nullptr; }));
    Frame();
    ClientEventLog::Uninstall();
    std::vector<std::string> wanted = {"scene \"Start\" loaded",
                                       "scene \"Login\" loaded",
                                       ClientEventLog::ServerEventLine(6),
                                       "window \"window_default\" opened",
                                       "window \"window_default\" closed",
                                       ClientEventLog::ServerEventLine(2),
                                       "scene \"CreatePlayer\" loaded",
                                       "screen \"ui_create_ver03\" opened"};
    std::size_t at = 0;
    for (const std::string& line : lines)
        if (at < wanted.size() && line == wanted[at]) ++at;
    EXPECT_EQ(at, wanted.size()) << "missing from the log: " << (at < wanted.size() ? wanted[at] : "");
    EXPECT_EQ(ClientEventLog::ServerEventLine(6), "server event 6 eGetWorldServerList");
}

TEST_F(LoginFlow, AKnownDeviceWaitsForATapAndEntersTheWorld) {
    engine::Prefs::SetString("char_id", "1001");
    SdkDevice::SetAccount(native::SdkAccount{"sample", "{\"token\":\"sample-token\"}"});
    StartToLogin();
    Frames(30);
    EXPECT_EQ(LoginClicks(), 0) << "no login before a tap";
    EXPECT_EQ(engine::Prefs::GetInt(OpMovie::kSkipKey, 0), 1);

    ASSERT_TRUE(engine::InputSource::TapOn(Node("LoginRoot/background")));
    ASSERT_TRUE(FramesUntil(WindowShown));
    EXPECT_EQ(LoginClicks(), 1);
    ConfirmServer();
    ASSERT_TRUE(FramesUntil([] { return SceneIs("Main"); }));
    EXPECT_TRUE(ReceiveData::ms_MigrationEnd());
    EXPECT_FALSE(Login() != nullptr && Login()->Activate());
    // The login token reaches the scripts, never the log.
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Log, "sample-token"));
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Warning, "sample-token"));
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error, "sample-token"));
}

TEST_F(LoginFlow, DeletingTheAccountDataMakesTheNextLoginAFirstOne) {
    for (const char* key : {"FastIP", "LoginPort", "CGIPort", "char_id", "FirstFightTech", "SkipPlayOPMovie"})
        engine::Prefs::SetString(key, "x");
    EXPECT_FALSE(LoginUI::IsFirstLogin());
    LoginUI::DeleteAccountSaveData();
    EXPECT_TRUE(LoginUI::IsFirstLogin());
    for (const char* key : {"FastIP", "LoginPort", "CGIPort", "char_id", "FirstFightTech", "SkipPlayOPMovie"})
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "DeleteAccount"));
}

TEST_F(LoginFlow, ANewCharacterIsNamedCheckedDressedAndCreatedThenTheMainSceneLoads) {
    StartToLogin();
    ASSERT_TRUE(FramesUntil(WindowShown));
    ConfirmServer();
    ASSERT_TRUE(FramesUntil([] { return Scene() != nullptr && Scene()->SetUpDone() && Creation() != nullptr; }));
    CreatePlayer* scene = Scene();
    TzUI::CreateV3* screen = Creation();
    ASSERT_NE(scene->BoyObj(), nullptr);
    ASSERT_NE(scene->GirlObj(), nullptr);
    EXPECT_EQ(scene->OriGender(), 1);
    // The set's three bystanders stand at their anchors in their models.
    for (const auto& [id, anchor] : {std::pair{"49993", "m306"}, {"14241", "m424"}, {"49992", "m442"}}) {
        engine::Ref<engine::SceneObject> bystander = engine::SceneObject::FindByName(id);
        ASSERT_TRUE(bystander) << id;
        ASSERT_TRUE(bystander->transform()->parent()) << id;
        EXPECT_EQ(bystander->transform()->parent()->gameObject()->name(), anchor) << id;
        EXPECT_GT(bystander->transform()->childCount(), 0) << id << " has its model";
    }
    EXPECT_NE(CreationNode("step01/front"), nullptr);
    EXPECT_EQ(CreationNode("step02"), nullptr);

    // A drawn name, then a typed one with a quote and a backslash: the
    // analytics texts stay valid JSON, the scripts get the name as it is.
    TapCreation("step01/front/page_name/btn_random");
    engine::InputField* input = CreationNode("step01/front/page_name/area_id")->GetComponent<engine::InputField>().get();
    const std::string drawn = input->text();
    EXPECT_FALSE(drawn.empty());
    EXPECT_EQ(Events(220), (std::vector<std::string>{"{\"john\":\"" + drawn + "\"}"}));
    input->SetText("Ann\"a\\");
    TapCreation("step01/front/page_name/btn_step02");
    const std::vector<std::string> named = Events(220);
    ASSERT_EQ(named.size(), 3u);
    EXPECT_EQ(named[1], "{\"whoami\":\"Ann\\\"a\\\\\"}");
    EXPECT_EQ(named[2], "{\"step02\":\"Ann\\\"a\\\\\"}");

    // The connection check (event 81), the name check, the hints, then step two.
    ASSERT_TRUE(FramesUntil([] { return CreationNode("step01/end") != nullptr; }));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "CheckLogin : 1"));
    ASSERT_TRUE(FramesUntil([] { return CreationNode("step02") != nullptr; }, 600));
    EXPECT_EQ(CreationNode("step01"), nullptr);

    // Face 3 for the male redresses the model he has; a second click on it
    // changes nothing.
    engine::SceneObject* boy = scene->BoyObj();
    TapCreation("step02/bottom/page_face/btn_face03");
    EXPECT_EQ(screen->BoyData().m_FaceStyle, 3);
    EXPECT_EQ(Events(220).back(), "{\"face\":\"003\"}");
    const std::size_t events = Events(220).size();
    TapCreation("step02/bottom/page_face/btn_face03");
    EXPECT_EQ(Events(220).size(), events);
    Frames(10);
    EXPECT_EQ(scene->BoyObj(), boy) << "the shown model keeps its place and pose";

    // The female: the camera moves along the path for 3 s; her hair colour 2.
    const engine::Vector3 before = scene->CameraRig()->transform()->position();
    TapCreation("step02/bottom/page_gender/btn_female");
    EXPECT_EQ(screen->Model().m_Gender, 0);
    EXPECT_EQ(scene->OriGender(), 0);
    EXPECT_FALSE(CreationNode("step02/bottom/page_gender/btn_male")->GetComponent<engine::Toggle>()->interactable());
    Frames(100);
    EXPECT_TRUE(CreationNode("step02/bottom/page_gender/btn_male")->GetComponent<engine::Toggle>()->interactable());
    EXPECT_NE(scene->CameraRig()->transform()->position(), before);
    TapCreation("step02/bottom/page_color/btn_color02");
    EXPECT_EQ(screen->GirlData().m_HairColorStyle, 2);
    EXPECT_EQ(screen->GirlData().m_FaceStyle, 1);
    EXPECT_EQ(screen->BoyData().m_FaceStyle, 3) << "the male keeps his choices";

    // A name taken by then: the server refuses the create, the system hint
    // says so, and create can be pressed again.
    auto createUsable = [] {
        return CreationNode("step02/bottom/btn_create")->GetComponent<engine::Button>()->interactable();
    };
    const std::string typed = input->text();
    input->SetText("Sampler");
    Frames(50);  // the screen's press debounce
    TapCreation("step02/bottom/btn_create");
    ASSERT_TRUE(FramesUntil([] { return TzUI::HintUI::IsVisible(); }, 200));
    EXPECT_TRUE(createUsable());
    EXPECT_EQ(Events(221).size(), 1u);
    EXPECT_FALSE(SceneIs("Main"));
    engine::InputSource::TapOn(TzUI::HintUI::main()->gameObject()->FindChild("window/btn_confirm").get());
    ASSERT_TRUE(FramesUntil([] { return !TzUI::HintUI::IsVisible(); }, 100));

    // Create sends the female's look; world entry plays the cutscene and the
    // main scene follows.
    input->SetText(typed);
    Frames(50);
    TapCreation("step02/bottom/btn_create");
    EXPECT_EQ(Events(221), (std::vector<std::string>(2, "{\"CreateBtn\":\"1\"}")));
    ASSERT_TRUE(FramesUntil([] { return SceneIs("Main"); }, 1200));
    EXPECT_EQ(Events(222), (std::vector<std::string>{"{\"create\":\"Gender:0,Face:1,Eye:1,Hair:1,HairColor:2\"}"}));
    EXPECT_TRUE(engine::Prefs::HasKey("char_id"));
}
