#include "ReceiverFixture.h"

#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/FriendData.h"
#include "data/player/GuildBaseData.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SceneObject.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"
#include "support/FolderLoadAdapter.h"
#include "world/MissionManager.h"

namespace receivetest {

std::shared_ptr<MissionManager> Field::NewMissionManager() { return std::make_shared<MissionManager>(); }

// A null card is written as -1, which keeps a call without data apart from no call at all.
void Calls::OnFriendQueryResult(std::shared_ptr<FriendData> card) {
    lines.push_back("OnFriendQueryResult " + std::to_string(card ? card->ID : -1));
}
void Calls::ShowUserWindow(std::shared_ptr<FriendData> card) {
    lines.push_back("ShowUserWindow " + std::to_string(card ? card->ID : -1));
}
void Calls::SetSearchGuildData(std::shared_ptr<GuildBaseData> guild) {
    lines.push_back("SetSearchGuildData " + std::to_string(guild ? guild->ID() : -1));
}
namespace {
// "id/star" per entry, with "xcount" when counts are given.
std::string Prizes(const std::vector<int>& ids, const std::vector<int>& stars, const std::vector<int>* counts = nullptr) {
    std::string s;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        // Lists of unequal length are tolerated: ids {5, 6}, stars {2} and counts {1, 3} give "
        // 5/2x1 6/-1x3".
        s += " " + std::to_string(ids[k]) + "/" + std::to_string(k < stars.size() ? stars[k] : -1);
        if (counts != nullptr) s += "x" + std::to_string(k < counts->size() ? (*counts)[k] : -1);
    }
    return s;
}
}  // namespace

void Calls::SpinWheel(std::vector<int> items, std::vector<int> stars, std::vector<int> counts) {
    lines.push_back("SpinWheel" + Prizes(items, stars, &counts));
}
void Calls::OpenWheel(std::vector<int> items, std::vector<int> stars, std::vector<int> counts, std::uint32_t useItemID) {
    lines.push_back("OpenWheel" + Prizes(items, stars, &counts) + " item " + std::to_string(useItemID));
}
void Calls::UpdateHeart(std::shared_ptr<FriendData> card) {
    lines.push_back("UpdateHeart " + std::to_string(card ? card->ID : -1));
}

namespace {

template <class I, class T>
T* Wire(std::shared_ptr<T> provider) {
    T* raw = provider.get();
    // The interface pointer shares ownership with the provider, so the raw pointer handed back
    // stays valid only while some owner remains.
    Service<I>::Wire(std::shared_ptr<I>(provider, raw));
    return raw;
}

}  // namespace

void ReceiverFixture::SetUp() {
    engine::Paths::SetPersistentDataPath(m_dir.Path());
    {
        FolderLoadAdapter loader(std::string(TZ_BINARY_DIR) + "/content/sample/db");
        engine::Ref<QueryDB> db = engine::SceneObject::Create("QueryDB")->AddComponent<QueryDB>();
        db->StartRoutine(db->InitDB(loader));
        // StartRoutine leaves the load to run over frames, so these are stepped while the loader
        // still exists; it is gone at the end of this block.
        engine::App::StepFrames(3, 1.0f / 30.0f);
    }
    screens = Wire<IScreenManager>(std::make_shared<Screens>());
    hub = Wire<IMainMenuEffects>(std::make_shared<Hub>());
    stage = Wire<IBattleStage>(std::make_shared<Stage>());
    field = Wire<IFieldWorld>(std::make_shared<Field>());
    // One recorder stands behind seven interfaces, so its lines keep the order of calls across
    // them.
    auto recorder = std::make_shared<Calls>();
    calls = recorder.get();
    Wire<ISocialScreens>(recorder);
    Wire<IProfileScreens>(recorder);
    Wire<IMallScreens>(recorder);
    Wire<IAdventureScreens>(recorder);
    Wire<ICollectionScreens>(recorder);
    Wire<IHeroScreens>(recorder);
    Wire<IGuildScreens>(recorder);
    CharacterManager::instance();

    m_receiver.Init();
    StartScripts();
    // Listening starts after the scripts and the log is cleared last, so nothing from the setup
    // counts in a test.
    RefreshBroadcast::Listen(RefreshBroadcast::Listener::FromCallable(
        [this](TzUI::ERefresh r) { refreshes.push_back(static_cast<int>(r)); }));
    engine::Log::ClearCaptured();
}

void ReceiverFixture::StartScripts() {
    auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
    loader->OnScriptsLoaded(tztest::Scripts({{"init.lua", "function InitialNetwork() end"}}));
}

// The arguments are pasted in as Lua source, so strings must bring their own quotes: code 67 with
// "0, 0, 0" runs lua_SetNetworkFlow(67, 0, 0, 0).
void ReceiverFixture::Event(int code, const std::string& args) {
    const std::string error =
        Lua("lua_SetNetworkFlow(" + std::to_string(code) + (args.empty() ? "" : ", " + args) + ")");
    ASSERT_EQ(error, "");
}

std::shared_ptr<CharData> ReceiverFixture::Me() { return CharacterManager::GetCharData(); }

int ReceiverFixture::Errors(const std::string& needle) {
    return engine::Log::CountCaptured(engine::LogType::Error, needle);
}

// Each step waits for the one before; a failed assertion leaves only this function, and the
// calling test runs on.
void EnterSampleWorld(tztest::NetPump& pump) {
    NativeBridge::UserInfoCvSDK("sample", "token-sample");
    NativeBridge::UILogin("CVLogin");
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_SelectServer(); }));
    ASSERT_TRUE(NativeBridge::CallLuaScript("UIConfirmEnterWorld", {1}));
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_MigrationEnd(); }));
}

bool Patiently(tztest::NetPump& pump, const std::function<bool()>& until) {
    // A timed-out wait is repeated, up to twelve in all, and the first success ends the loop.
    for (int k = 0; k < 12; ++k)
        if (pump.Until(until)) return true;
    return false;
}

}  // namespace receivetest
