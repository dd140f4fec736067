/*
 * Sets up a small client world in a temporary folder, so that the local services run against real
 * preferences, tables and screens. SetUp has to run first: it points the data path at that folder
 * and registers the recording components by name. Screens are then opened directly under a manager
 * made on demand, while windows are packed as templates and come in through the loader that Settle
 * drives.
 */
#include "LocalServicesFixture.h"

#include <fstream>

#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "engine/App.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SceneObject.h"
#include "shell/ClientWiring.h"
#include "support/RequestRecorder.h"

namespace localtest {

void LocalServices::SetUp() {
    engine::Paths::SetPersistentDataPath(m_Dir.Path());
    ClientWiring::WireProviders();  // the services reach the screen manager as in the client
    engine::ComponentRegistry::Register<RecordingScreen>("localtest.RecordingScreen");
    engine::ComponentRegistry::Register<RecordingWindow>("localtest.RecordingWindow");
}

void LocalServices::TearDown() {}

void LocalServices::StartScripts() {
    tztest::StartRequestRecorder();
}

std::vector<std::string> LocalServices::Sent() const { return tztest::SentRequests(); }

// Returns the same object that the services read through DB, so what a test changes on it takes
// effect directly.
std::shared_ptr<CharData> LocalServices::SignIn(int characterID) {
    std::shared_ptr<CharData> me = DB::instance()->CharDB()->CharData();
    me->SetID(characterID);
    return me;
}

// The returned pointer does not own the screen; the component belongs to its scene object.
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
    // The type must match the name registered in SetUp. The temporary stream closes at the end of
    // this statement, so the file is complete before it is packed.
    std::ofstream(folder / (name + ".json"))
        << R"({"name": ")" << name << R"(", "components": [{"type": "localtest.RecordingWindow"}]})";
    tztest::PackSpec spec;
    spec.uiTemplates = folder;
    m_UILoader = std::make_unique<tztest::LoaderRun>(
        tztest::PackPatch(spec, std::filesystem::path(m_Dir.Path()) / "patch"));
}

// Two rounds, so that loads queued during the first frame are finished as well. The loader is
// skipped when no window was served.
void LocalServices::Settle() {
    if (m_UILoader) tztest::LoaderRun::Settle();
    engine::App::Step(1.0f / 30.0f);
    if (m_UILoader) tztest::LoaderRun::Settle();
    engine::App::Step(1.0f / 30.0f);
}

int LocalServices::Errors(std::string_view needle) { return engine::Log::CountCaptured(engine::LogType::Error, needle); }

}  // namespace localtest
