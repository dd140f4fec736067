/*
 * Gives the framework tests a small running UI and records what happens to the screens and windows
 * in it. The fixture screen and window append entries such as "ui_menu:Init" to one list shared by
 * the whole process, which tests read back whole or by prefix. SetUp first registers the component
 * types and loads the packed templates and texts, and only then instantiates the manager. From
 * there a test opens screens, taps nodes and steps frames through the helpers at the end, which
 * let loading and input take effect before they return.
 */
#include "UIFixture.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/tables/ETextIndex.h"
#include "engine/App.h"
#include "engine/ComponentRegistry.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/Paths.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/TestTables.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/lists/ListComponents.h"

namespace uitest {

namespace {
// Refresh codes are recorded as numbers, so a mail update reads "Refresh:65".
std::string CodeText(TzUI::ERefresh code) { return std::to_string(static_cast<int>(code)); }

// Returns null both for a missing file and for broken JSON: with exceptions switched off, the
// parser reports an error as a discarded value.
std::shared_ptr<const nlohmann::json> ReadTemplate(const std::string& name) {
    std::ifstream in(std::string(TZ_SOURCE_DIR) + "/tests/fixtures/ui/" + name + ".json");
    if (!in) return nullptr;
    std::stringstream ss;
    ss << in.rdbuf();
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded()) return nullptr;
    return std::make_shared<const nlohmann::json>(std::move(j));
}
}  // namespace

// Handed out by reference so that a test can clear it midway. The list outlives each fixture,
// which is why SetUp empties it.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Returns copies in the order recorded, so the result stays valid after the list is cleared. The
// prefix "ui_" keeps "ui_menu:Init" and drops "window_get:Init"; an empty prefix keeps everything.
std::vector<std::string> EventsWith(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& e : Events())
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

// ---- FixtureScreen ----

void FixtureScreen::Note(const std::string& what) { Events().push_back(gameObject()->name() + ":" + what); }

void FixtureScreen::OnPreLoad(IAsyncRequestLoad& request) {
    for (const std::string& name : preload) request.AddUI(std::string_view(name));
    Note("OnPreLoad");
}
void FixtureScreen::OnTop() { Note("OnTop"); }
bool FixtureScreen::CheckIsBack() {
    Note("CheckIsBack");
    return checkIsBack;
}
void FixtureScreen::OnBackKey() { Note("OnBackKey"); }
// Keeps openedWith as it stood at this moment, so a test can tell whether it was set before Init
// ran. The event is recorded even when failInit makes the result false.
bool FixtureScreen::Init(IRequestAsset& request) {
    Note("Init");
    initOpenedWith = openedWith;
    // Requested items that have no prefab are left out of loadedItems.
    for (const auto& item : request.RequestList())
        if (item->Prefab()) loadedItems.push_back(item->name);
    return !failInit;
}
void FixtureScreen::Refresh(ERefresh refreshType) { Note("Refresh:" + CodeText(refreshType)); }
void FixtureScreen::SetMenuState() { Note("SetMenuState"); }
void FixtureScreen::TempHideMenu() { Note("TempHideMenu"); }
void FixtureScreen::ResumeHideMenu() { Note("ResumeHideMenu"); }

// Lets a template choose the screen's behaviour. Absent fields mean that Init succeeds, the screen
// is no menu screen and CheckIsBack answers true; a preload that is not an array is ignored.
void FixtureScreen::Deserialize(const nlohmann::json& fields) {
    failInit = fields.value("failInit", false);
    menuScreen = fields.value("menuScreen", false);
    checkIsBack = fields.value("checkIsBack", true);
    if (auto it = fields.find("preload"); it != fields.end() && it->is_array())
        for (const auto& p : *it) preload.push_back(p.get<std::string>());
}

// ---- FixtureWindow ----

void FixtureWindow::Note(const std::string& what) { Events().push_back(gameObject()->name() + ":" + what); }
void FixtureWindow::GetChilds() { Note("GetChilds"); }
void FixtureWindow::OnDestroyWindowUI() { Note("OnDestroyWindowUI"); }
void FixtureWindow::Init() { Note("Init"); }
void FixtureWindow::TweenerRun() {
    Note("TweenerRun");
    // The base version still runs, so recording the call does not replace the window's real
    // behaviour.
    WindowUI::TweenerRun();
}
void FixtureWindow::Refresh(TzUI::ERefresh refreshType) { Note("Refresh:" + CodeText(refreshType)); }

// Removes the component as soon as it awakes, so a later lookup on the object does not find it.
// Nothing of this object may be used after the call.
void FailingWindow::Awake() { engine::Object::DestroyImmediate(this); }

// ---- fixture ----

void UIFramework::SetUp() {
    engine::Paths::SetPersistentDataPath(m_Dir.Path());  // the screen settings stay in the test's folder
    TzUI::RegisterListComponents();  // the framework's and the list windows'
    // Registered before any template is instantiated, since components are created from these
    // names.
    engine::ComponentRegistry::Register<FixtureScreen>("FixtureScreen");
    engine::ComponentRegistry::Register<FixtureWindow>("FixtureWindow");
    engine::ComponentRegistry::Register<FailingWindow>("FailingWindow");
    Events().clear();
    engine::Screen::SetNativeSize(1280, 720);
    tztest::PackSpec ui;
    // Read here once: a test class has to fill m_UITemplates before this set-up runs.
    ui.uiTemplates = m_UITemplates;
    m_Loader = std::make_unique<tztest::LoaderRun>(tztest::PackPatch(ui, std::filesystem::path(m_Dir.Path()) / "patch"));
    LoadTexts();
    // The built-in resources: the system hint's template of the fixtures.
    const std::filesystem::path builtIn = std::filesystem::path(m_Dir.Path()) / "resources";
    // The folder must exist first, as copy_file does not create it.
    std::filesystem::create_directories(builtIn / "UI");
    std::filesystem::copy_file(std::filesystem::path(TZ_SOURCE_DIR) / "tests/fixtures/ui/HintUI.json",
                               builtIn / "UI/HintUI.json");
    engine::Resources::SetRoot(builtIn.string());
    std::shared_ptr<const nlohmann::json> manager = ReadTemplate("UIManager");
    ASSERT_TRUE(manager);
    engine::Ref<engine::SceneObject> go = engine::ObjectTemplate::Instantiate(*manager, nullptr, false);
    ASSERT_TRUE(go);
    m_Manager = go->GetComponent<TzUI::MainUI>();
    // Instantiating the template must by itself have made this component the current manager.
    ASSERT_EQ(TzUI::MainUI::main(), m_Manager.get());
    Frame();
}

void UIFramework::TearDown() {}

void UIFramework::LoadTexts() {
    // Every text of the index reads "T<id>", unless the test set its own.
    tztest::TestTables tables(std::filesystem::path(m_Dir.Path()) / "texts");
    std::map<int, std::string> texts = m_Texts;
    // emplace does not overwrite an existing key, so a text set by the test wins; otherwise id 5
    // reads "T5".
    for (ETextIndex id : engine::EnumValues<ETextIndex>())
        texts.emplace(static_cast<int>(id), "T" + std::to_string(static_cast<int>(id)));
    for (const auto& [id, text] : texts) tables.Text(id, text);
    // Comes before Load so that the tables a test adds are loaded together with the texts.
    AddTables(tables);
    tables.Load();
}

void UIFramework::Frame(float seconds) { engine::App::Step(seconds); }

// The extra frame lets the UI act on what has just finished loading.
void UIFramework::Settle() {
    tztest::LoaderRun::Settle();
    Frame();
}

FixtureScreen* UIFramework::Open(TzUI::UIName::EUI ui) {
    TzUI::MainUI::LoadUI<FixtureScreen>(ui, true);
    Settle();
    return TzUI::MainUI::GetUI<FixtureScreen>(ui);
}

// True means that the node was found and the tap sent, not that anything reacted to it. A null
// owner or an unknown path gives false.
bool UIFramework::Tap(engine::Component* owner, const std::string& path) {
    if (owner == nullptr) return false;
    engine::Ref<engine::SceneObject> node = owner->gameObject()->FindChild(path);
    if (!node) return false;
    engine::InputSource::TapOn(node.get());
    Frame();
    return true;
}

// Tests the centre of the node's rectangle, so a node covered there by something unrelated gives
// false, as does an inactive one.
bool UIFramework::TakesAFinger(engine::Component* owner, const std::string& path) {
    engine::Ref<engine::SceneObject> node = owner != nullptr ? owner->gameObject()->FindChild(path) : nullptr;
    const auto* rect = node ? dynamic_cast<const engine::RectTransform*>(node->transform()) : nullptr;
    if (rect == nullptr || !node->activeInHierarchy() || engine::EventSystem::current() == nullptr) return false;
    const std::vector<engine::RaycastResult> hits = engine::EventSystem::current()->RaycastAll(rect->worldRect().center());
    if (hits.empty()) return false;
    const engine::Transform* front = hits.front().gameObject->transform();
    // The first hit may lie inside the node or be one of its ancestors: a label within a button
    // counts for the button, and the button counts for its label.
    return front->IsChildOf(node->transform()) || node->transform()->IsChildOf(front);
}

}  // namespace uitest
