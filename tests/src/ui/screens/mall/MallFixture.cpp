/*
 * Starts a sample server, wires the client to it, logs the sample character in and opens the hub,
 * then offers helpers that drive frames, read widgets and collect requests. Until and Run advance
 * one shared network clock, m_NetSeconds, and pump the event queue before each UI frame, so
 * answers are handled ahead of the frame that shows them. A Lua wrapper around NetSession.Send
 * fills the SentRequests table, which Sent reads and empties. SetUp depends on its order: server,
 * UI and wiring, scripts, login, world entry, hub.
 */
#include "MallFixture.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/TestTables.h"
#include "src/net/BridgeTestSupport.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/ItemmallData.h"
#include "data/tables/CurrencyQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/LoginRewardQueryTable.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "net/bridge/NativeBridge.h"
#include "platform/sdk/CvSDKCallBack.h"
#include "shell/ClientWiring.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowUI.h"

namespace malltest {

namespace fs = std::filesystem;

void MallFixture::SetUp() {
    std::string error;
    // The server comes first because the scripts need its login port further down. A failed ASSERT
    // leaves SetUp at once, with the rest not done.
    ASSERT_TRUE(m_Server.Start(&error)) << error;
    const fs::path folder = fs::path(m_Dir.Path()) / "ui";
    fs::create_directories(folder);
    // copy_file without options fails when the target exists, so the folder must not hold these
    // templates yet.
    for (const auto& entry : fs::directory_iterator(fs::path(TZ_SOURCE_DIR) / "content/sample/bundles/ui"))
        if (entry.path().extension() == ".json") fs::copy_file(entry.path(), folder / entry.path().filename());
    m_UITemplates = folder.string();
    m_Texts[5] = "{0}";
    m_Texts[367] = "x{0}";
    m_Texts[368] = "free {0}";
    m_Texts[802] = "SOLD OUT";
    m_Texts[805] = "{0}d {1}h {2}m";
    m_Texts[992] = "today {0}/{1}";
    m_Texts[1520] = "{0}/{1} free";
    // The placeholders are numbered, not positional: with T279, 50 and T279 as arguments 0 to 2
    // this gives "50 T279 for T279?".
    m_Texts[3038] = "{1} {0} for {2}?";
    uitest::UIFramework::SetUp();
    ClientWiring::RegisterComponents();
    ClientWiring::WireProviders();
    CharacterManager::instance();
    engine::SceneObject::Create("MainObj")->AddComponent<CvSDKCallBack>();
    m_Receiver.Init();
    tztest::StartSampleScripts(m_Server.LoginPort());
    // Every request on its way to the server is noted.
    const std::string noted = tztest::RunLua(R"lua(
        SentRequests = {}
        local send = NetSession.Send
        NetSession.Send = function(servertype, id, name, ...)
          if id == Protocol.Msg.Request then
            local parts = {}
            for i = 1, select('#', ...) do parts[#parts + 1] = tostring((select(i, ...))) end
            SentRequests[#SentRequests + 1] = name .. "(" .. table.concat(parts, ",") .. ")"
          end
          return send(servertype, id, name, ...)
        end)lua");
    ASSERT_EQ(noted, "");
    NativeBridge::UserInfoCvSDK("sample", "token-sample");
    NativeBridge::UILogin("CVLogin");
    // Each login step waits for the answer to the one before: the server choice must have arrived
    // before the world is entered, and the migration must have ended before the hub is loaded.
    ASSERT_TRUE(Until([] { return ReceiveData::ms_SelectServer(); }));
    ASSERT_TRUE(NativeBridge::CallLuaScript("UIConfirmEnterWorld", {1}));
    ASSERT_TRUE(Until([] { return ReceiveData::ms_MigrationEnd(); }));
    TzUI::MainUI::LoadUI<TzUI::MainMenu>(TzUI::UIName::EUI::ui_menu, true);
    Run(0.3f);
    m_Hub = TzUI::MainMenu::Hub();
    ASSERT_TRUE(m_Hub);
    // Throws away the requests of the login and the hub, so a test's first Sent() starts from an
    // empty list.
    Sent();
}

// The scripts stop while their server still runs, and the UI framework goes last.
void MallFixture::TearDown() {
    tztest::StopSampleScripts();
    m_Server.Stop();
    uitest::UIFramework::TearDown();
}

void MallFixture::AddTables(tztest::TestTables& tables) {
    // Read here during table setup, so a derived fixture has to fill m_Parameters before it calls
    // SetUp.
    for (const auto& [id, text] : m_Parameters) tables.Parameter(id, text);
    tables.Parameter(205, "1");  // this month's sign-in group
    for (int day = 1; day <= 7; ++day) {
        LoginRewardQueryRow row;
        row.m_ID = day;
        row.m_GroupID = 1;
        row.m_WeekDay = day;
        row.m_RewardType = 1;
        row.m_RewardID = 24001;
        row.m_RewardAmount = 10 * day;
        tables.Row<LoginRewardQueryTable>(row);
    }
    for (int k = 0; k < 12; ++k) {
        HeroQueryRow row;
        row.m_Id = 1001 + k;
        row.m_HeroName = "Hero" + std::to_string(1001 + k);
        row.m_HeroIcon = "hero_" + std::to_string(1001 + k);
        row.m_HeroStandPic = "stand_" + std::to_string(1001 + k);
        // Integer division gives three heroes per job: 1001 to 1003 get job 1, 1010 to 1012 get
        // job 4.
        row.m_JobType = static_cast<EBioJobType>(1 + k / 3);
        row.m_MaxLv = 80;
        tables.Row<HeroQueryTable>(row);
    }
}

void MallFixture::AddMallGoods(tztest::TestTables& tables) {
    for (int id : {22001, 22002, 23001, 23002, 24001, 24002}) {
        ItemQueryRow row;
        row.m_ID = id;
        row.m_Name = "Item" + std::to_string(id);
        row.m_Icon = "icon_" + std::to_string(id);
        // The thousands pick the type: 23001 / 1000 is 23, a gem, while 24001 / 1000 is 24 and
        // stays without a type.
        row.m_ItemType = id / 1000 == 23 ? EItemType::eIT_Gem : EItemType::eIT_None;
        row.m_ExtVar1 = id == 23001 ? 5 : 1;
        tables.Row<ItemQueryTable>(row);
    }
    for (int id : {1, 2}) {
        CurrencyQueryRow row;
        row.m_ID = id;
        row.m_CurrencyTextID = 277 + id;
        tables.Row<CurrencyQueryTable>(row);
    }
}

CharData& MallFixture::Me() { return *CharacterManager::GetCharData(); }

ItemmallData& MallFixture::Store() { return *DB::instance()->ItemmellDB(); }

// The condition is tested after a frame, so at least one frame runs even when it holds already.
// The 600 rounds cover 20 s of network time; the sleep gives the separate server process real time
// to answer.
bool MallFixture::Until(const std::function<bool()>& done) {
    for (int k = 0; k < 600; ++k) {
        m_NetSeconds += 1.0f / 30.0f;
        NativeBridge::CsUpdateEventQueue(m_NetSeconds);
        Frame();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

void MallFixture::Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 30.0f) {
        m_NetSeconds += 1.0f / 30.0f;
        NativeBridge::CsUpdateEventQueue(m_NetSeconds);
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Lua arrays start at 1. Reading empties the table, so a second call straight after returns
// nothing; keep the result if several checks need it.
std::vector<std::string> MallFixture::Sent() {
    std::vector<std::string> sent;
    const int n = std::stoi(tztest::LuaGlobal("#SentRequests"));
    for (int i = 1; i <= n; ++i) sent.push_back(tztest::LuaGlobal("SentRequests[" + std::to_string(i) + "]"));
    tztest::RunLua("SentRequests = {}");
    return sent;
}

std::string MallFixture::TextOf(engine::Component* root, const std::string& path) {
    if (root == nullptr) return "<none>";
    engine::Ref<engine::SceneObject> node = root->gameObject()->FindChild(path);
    engine::Ref<engine::Text> text = node ? node->GetComponent<engine::Text>() : engine::Ref<engine::Text>();
    return text ? text->text() : "<none>";
}

// An active node under a hidden parent counts as not shown. A missing node does too, so a false
// result does not prove that the path exists.
bool MallFixture::Shown(engine::Component* root, const std::string& path) {
    if (root == nullptr) return false;
    engine::Ref<engine::SceneObject> node = root->gameObject()->FindChild(path);
    return node && node->activeInHierarchy();
}

bool MallFixture::CloseRewards() {
    const auto rewards = [] { return TzUI::MainUI::GetWindowUI<TzUI::WindowUI>(TzUI::UIName::EUI::window_get); };
    if (!Until([&] { return rewards() != nullptr; })) return false;
    rewards()->CloseBtnClick();
    Run(0.1f);
    return true;
}

bool MallFixture::TapAndRun(engine::Component* root, const std::string& path, float seconds) {
    if (!Tap(root, path)) return false;
    Run(seconds);
    return true;
}

}  // namespace malltest
