/*
 * Runs the mail and chat tests against a real sample server process and gives them helpers to tap,
 * type, wait and read back. SetUp goes in a fixed order: the hub, the server, the receivers, the
 * scripts, the login, the world entry, then the wiring, and each step uses what the ones before it
 * set up. A Lua hook around NetSession.Send fills the global table Sent, which the C++ Sent()
 * reads and empties. Run and Press advance frames and network together, so an answer can reach a
 * screen while a test steps.
 */
#include "SocialFixture.h"

#include <algorithm>

#include "data/local/GlobalPlayerSetting.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/TextLimitQueryTable.h"
#include "support/TestTables.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/bridge/NativeBridge.h"
#include "shell/ClientWiring.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/login/LoginComponents.h"
#include "ui/screens/social/SocialComponents.h"

namespace socialtest {

namespace {
// The frame length that Run uses, thirty frames to a second.
constexpr float kStep = 1.0f / 30.0f;

// Keeps a line for every request the scripts send to the world server.
constexpr const char* kRequestLog = R"(
Sent = {}
local send = NetSession.Send
NetSession.Send = function(servertype, id, name, ...)
  if id == Protocol.Msg.Request then
    local parts = {}
    for i = 1, select('#', ...) do
      local v = select(i, ...)
      if type(v) == 'table' then
        local items = {}
        for _, x in ipairs(v) do items[#items + 1] = tostring(x) end
        parts[#parts + 1] = '{' .. table.concat(items, ',') .. '}'
      else
        parts[#parts + 1] = tostring(v)
      end
    end
    Sent[#Sent + 1] = name .. '(' .. table.concat(parts, ',') .. ')'
  end
  return send(servertype, id, name, ...)
end
)";
}  // namespace

void SocialFixture::SetUp() {
    // Set before the hub's SetUp runs, so that the values are in place when it does.
    m_Parameters = {{86, "100"}, {87, "50"}, {95, "200"}, {262, "10"}, {443, "50"}};
    m_Texts[324] = "{0}/{1}";
    m_Texts[3016] = "wait {0}";
    m_Texts[440] = "{0}h{1}m";
    m_Texts[219] = "{0}d";
    hubtest::HubFixture::SetUp();
    RegisterLoginComponents();
    TzUI::RegisterSocialComponents();
    std::string error;
    SampleServerProcess::Options server;
    server.args = m_ServerArgs;
    ASSERT_TRUE(m_Server.Start(server, &error)) << error;
    m_Receiver.Init();
    tztest::StartSampleScripts(m_Server.LoginPort());
    // The hook wraps the NetSession.Send that exists at this moment, so it goes in after the
    // scripts have started and before the login sends anything.
    ASSERT_EQ(tztest::RunLua(kRequestLog), "");
    NativeBridge::UserInfoCvSDK("sample", "token-sample");
    NativeBridge::UILogin("CVLogin");
    // The login is answered over the network, so each wait must succeed before the next step:
    // world 1 is confirmed only after the server selection has come.
    ASSERT_TRUE(Net([] { return ReceiveData::ms_SelectServer(); }));
    ASSERT_TRUE(NativeBridge::CallLuaScript("UIConfirmEnterWorld", {1}));
    ASSERT_TRUE(Net([] { return ReceiveData::ms_MigrationEnd(); }));
    // The screens reach the receivers' answers from here on.
    ClientWiring::WireProviders();
    GlobalPlayerSetting::instance()->InitPersonalChat();
    // Comes after the world entry, because the time the server gives there would otherwise replace
    // this one.
    if (!m_ServersClock) Me().SetServerTime(1'700'000'000.0);
    ASSERT_NE(OpenHub(), nullptr);
    // The result is dropped on purpose: this empties the log of login and hub requests, so a
    // test's first Sent() holds only what the test caused.
    Sent();
}

void SocialFixture::AddTables(tztest::TestTables& tables) {
    hubtest::HubFixture::AddTables(tables);
    TextLimitQueryRow banned;
    banned.m_ID = 1;
    banned.m_Text = "darn";
    tables.Row<TextLimitQueryTable>(std::move(banned));
    // The potion the sample's mails carry.
    ItemQueryRow potion;
    potion.m_ID = 24001;
    tables.Row<ItemQueryTable>(std::move(potion));
}

void SocialFixture::TearDown() {
    // The scripts stop first, while the server they talk to is still running.
    tztest::StopSampleScripts();
    m_Server.Stop();
}

std::vector<std::string> SocialFixture::Sent() {
    std::vector<std::string> lines;
    // Joins the Lua table into one string with line breaks and splits it again below. An empty log
    // gives an empty string, so the loop is skipped and no line comes back.
    const std::string all = tztest::LuaGlobal("table.concat(Sent, '\\n')");
    std::size_t from = 0;
    while (from < all.size()) {
        const std::size_t end = all.find('\n', from);
        // The last line has no break after it, so it runs to the end of the string and the loop
        // stops there.
        lines.push_back(all.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    // The hook looks up the global Sent at each request, so a new table is enough to start over
    // and the hook stays in place.
    tztest::RunLua("Sent = {}");
    return lines;
}

std::vector<std::string> SocialFixture::TaggedLabels() {
    static constexpr std::string_view kBreak = "\xE2\x80\x8B";  // what breaks a tag: a zero-width space after '<'
    // True when a broken tag is not directly followed by its format item. With "{0}" as the item,
    // a broken color tag followed by "{0}" passes, and one followed by "0" counts as lost.
    const auto lost = [&](const std::string& text, const std::string& broken, std::string_view item) {
        for (std::size_t at = text.find(broken); at != std::string::npos; at = text.find(broken, at + 1))
            if (text.compare(at + broken.size(), item.size(), item) != 0) return true;
        return false;
    };
    std::vector<std::string> found;
    std::vector<engine::Scene> scenes = {engine::SceneManager::GetKeptScene()};
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) scenes.push_back(engine::SceneManager::GetSceneAt(i));
    for (const engine::Scene& scene : scenes)
        for (const engine::Ref<engine::SceneObject>& root : scene.GetRootObjects())
            for (const engine::Ref<engine::Text>& label : root->GetComponentsInChildren<engine::Text>(true)) {
                const std::string& text = label->text();
                // A label without rich text (an input field's) shows its tags as typed.
                const bool unbroken = label->supportRichText &&
                                      (text.find("<color=red>") != std::string::npos || text.find("<b>{") != std::string::npos);
                // The search for "<b>{" needs the brace, so bold text that belongs to the screen
                // itself is not reported. A label that fails several checks is still listed once.
                if (unbroken || lost(text, "<" + std::string(kBreak) + "color=red>", "{0}") ||
                    lost(text, "<" + std::string(kBreak) + "b>", "{1}"))
                    found.push_back(label->gameObject()->name() + ": " + text);
            }
    return found;
}

// Compares whole lines, so "UIRequestMail(3)" does not count "UIRequestMail(30)".
int SocialFixture::Count(const std::vector<std::string>& sent, const std::string& line) {
    return static_cast<int>(std::count(sent.begin(), sent.end(), line));
}

void SocialFixture::Run(float seconds) {
    // The small margin absorbs rounding in the summed steps: one second gives 30 frames, not a
    // 31st when the sum ends just under 1. Other lengths round up to whole frames, so 0.05 seconds
    // gives two, and zero gives none.
    for (float t = 0.0f; t < seconds - 1e-4f; t += kStep) {
        Frame(kStep);
        m_Pump.Frames(1);
    }
}

bool SocialFixture::Press(engine::Component* root, const std::string& path) {
    if (!Tap(root, path)) return false;
    // The network goes first, so an answer that has already arrived can show in the frame that
    // follows.
    m_Pump.Frames(1);
    Frame();
    return true;
}

void SocialFixture::Enter(engine::Component* root, const std::string& path, const std::string& text) {
    Tap(root, path);
    engine::Ref<engine::SceneObject> node = root->gameObject()->FindChild(path);
    // A missing node or one without an input field is passed over silently, so a wrong path shows
    // up only in the test's later checks.
    if (engine::Ref<engine::InputField> field = node ? node->GetComponent<engine::InputField>() : nullptr) {
        // Emptied first, so the typed text replaces the old content and is not added to it.
        field->SetText(std::string());
        field->Type(text);
    }
}

std::string SocialFixture::BoxText() {
    auto* box = TzUI::MainUI::GetWindowUI<TzUI::WindowCheck>(TzUI::UIName::EUI::window_default);
    return box != nullptr ? TextOf(box, "window/txt_content_mid") : "<none>";
}

}  // namespace socialtest
