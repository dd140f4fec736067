#include "LocalServicesFixture.h"

#include <fstream>

#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/TableAsset.h"
#include "data/tables/TableImport.h"
#include "data/tables/TextQueryTable.h"
#include "engine/App.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SceneObject.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"

namespace localtest {

namespace {

// Request functions that record their calls in the global list "sent".
const char* kRecorder = R"(
function InitialNetwork() end
sent = {}
local function recorder(name)
  return function(...)
    local parts = {}
    for i = 1, select('#', ...) do parts[#parts + 1] = tostring(select(i, ...)) end
    sent[#sent + 1] = name .. '(' .. table.concat(parts, ',') .. ')'
  end
end
UIPoint = recorder('UIPoint')
UIPointBeSee = recorder('UIPointBeSee')
UIPlayerUpdateFlagManager = recorder('UIPlayerUpdateFlagManager')
UINoviceLooked = recorder('UINoviceLooked')
)";

}  // namespace

void LocalServices::SetUp() {
    engine::Paths::SetPersistentDataPath(m_Dir.Path());
    engine::ComponentRegistry::Register<RecordingScreen>("localtest.RecordingScreen");
    engine::ComponentRegistry::Register<RecordingWindow>("localtest.RecordingWindow");
}

void LocalServices::TearDown() { TzUI::MainUI::SetCommonLoader(nullptr); }

void LocalServices::Parameter(int id, std::string text) {
    ParameterQueryRow row;
    row.m_ID = id;
    row.m_Text = std::move(text);
    Row<ParameterQueryTable>(std::move(row));
}

void LocalServices::Text(int id, std::string text) {
    TextQueryRow row;
    row.m_ID = id;
    row.m_Text = std::move(text);
    Row<TextQueryTable>(std::move(row));
}

void LocalServices::LoadTables() {
    const std::filesystem::path folder = std::filesystem::path(m_Dir.Path()) / "tables";
    std::filesystem::create_directories(folder);
    for (const auto& entry : m_Tables) {
        const std::vector<uint8_t> bytes = TableAsset::Encode(*entry.table);
        std::ofstream out(folder / (entry.asset + std::string(TableImport::kAssetExtension)),
                          std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    m_TableLoader = std::make_unique<FolderLoadAdapter>(folder);
    engine::Ref<QueryDB> holder = engine::SceneObject::Create("QueryDB")->AddComponent<QueryDB>();
    holder->StartRoutine(holder->InitDB(*m_TableLoader));
    engine::App::StepFrames(3, 1.0f / 30.0f);
}

void LocalServices::StartScripts() {
    auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
    NativeBridge::ScriptTable scripts;
    const std::string code = kRecorder;
    scripts.emplace_back("recorder", std::vector<std::uint8_t>(code.begin(), code.end()));
    loader->OnScriptsLoaded(std::move(scripts));
}

std::vector<std::string> LocalServices::Sent() const {
    std::vector<std::string> out;
    lua_State* L = NativeBridge::luaState();
    if (L == nullptr) return out;
    lua_getglobal(L, "sent");
    if (lua_istable(L, -1)) {
        const int n = static_cast<int>(lua_objlen(L, -1));
        for (int i = 1; i <= n; ++i) {
            lua_rawgeti(L, -1, i);
            if (const char* s = lua_tostring(L, -1)) out.emplace_back(s);
            lua_pop(L, 1);
        }
    }
    lua_pop(L, 1);
    return out;
}

std::shared_ptr<CharData> LocalServices::SignIn(int characterID) {
    std::shared_ptr<CharData> me = DB::instance()->CharDB()->CharData();
    me->SetID(characterID);
    return me;
}

RecordingScreen* LocalServices::OpenScreen(TzUI::UIName::EUI ui) {
    if (!m_Manager) m_Manager = engine::SceneObject::Create("UIManager")->AddComponent<TzUI::MainUI>();
    engine::Ref<RecordingScreen> screen =
        engine::SceneObject::Create(TzUI::UIName::GetUIName(ui))->AddComponent<RecordingScreen>();
    TzUI::MainUI::SetUI(screen.get());
    return screen.get();
}

void LocalServices::ServeWindow(TzUI::UIName::EUI ui) {
    const std::filesystem::path folder = std::filesystem::path(m_Dir.Path()) / "ui";
    std::filesystem::create_directories(folder);
    const std::string name = TzUI::UIName::GetUIName(ui);
    std::ofstream(folder / (name + ".json"))
        << R"({"name": ")" << name << R"(", "components": [{"type": "localtest.RecordingWindow"}]})";
    m_UILoader = std::make_unique<FolderLoadAdapter>(folder);
    TzUI::MainUI::SetCommonLoader(m_UILoader.get());
}

void LocalServices::Settle() {
    if (m_UILoader) m_UILoader->Pump();
    engine::App::Step(1.0f / 30.0f);
    if (m_UILoader) m_UILoader->Pump();
    engine::App::Step(1.0f / 30.0f);
}

int LocalServices::Errors(std::string_view needle) { return engine::Log::CountCaptured(engine::LogType::Error, needle); }

}  // namespace localtest
