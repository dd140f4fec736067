/*
 * Builds the stage for the hub tests: a template folder mixed from sample and fixture screens, and
 * a character with known values in DB. SetUp must run first; OpenHub then loads ui_menu and keeps
 * the hub in m_Hub, which TheBackButtonTakesHome reads. Arrive lets queued work settle before a
 * test looks at the screens. The static helpers read the state back: node text and visibility, the
 * open screens, and the requests recorded since the last take.
 */
#include "HubFixture.h"

#include <algorithm>
#include <filesystem>

#include "support/TestTables.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/net/BridgeTestSupport.h"
#include "support/RequestRecorder.h"
#include "net/bridge/NativeBridge.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/mainmenu/MainMenuComponents.h"

namespace hubtest {

namespace fs = std::filesystem;

void HubFixture::SetUp() {
    // The sample's templates and the framework fixtures' feature screens.
    const fs::path folder = fs::path(m_Dir.Path()) / "ui";
    fs::create_directories(folder);
    // Names in m_LeaveOut are compared with the file stem, so "ui_gem" would keep out ui_gem.json.
    // A derived fixture has to fill the list before calling this SetUp.
    for (const auto& entry : fs::directory_iterator(fs::path(TZ_SOURCE_DIR) / "content/sample/bundles/ui"))
        if (entry.path().extension() == ".json" &&
            std::find(m_LeaveOut.begin(), m_LeaveOut.end(), entry.path().stem().string()) == m_LeaveOut.end())
            fs::copy_file(entry.path(), folder / entry.path().filename());
    const fs::path fixtures = fs::path(TZ_SOURCE_DIR) / "tests/fixtures/ui";
    // These names may already have been copied from the sample, and copy_file without
    // overwrite_existing fails on an existing target.
    for (const char* name : {"ui_team", "ui_army", "ui_hero", "window_default"})
        fs::copy_file(fixtures / (std::string(name) + ".json"), folder / (std::string(name) + ".json"),
                      fs::copy_options::overwrite_existing);
    // Each pair is source, then target: {"ui_hero", "ui_guild_main"} puts ui_hero.json in the
    // folder as ui_guild_main.json.
    for (const auto& [file, name] : m_FixturesAs)
        fs::copy_file(fixtures / (file + ".json"), folder / (name + ".json"), fs::copy_options::overwrite_existing);
    // A store that sets up (the framework fixtures' store refuses its Init).
    fs::copy_file(fixtures / "ui_hero.json", folder / "ui_shop.json", fs::copy_options::overwrite_existing);
    // The folder and texts are set ahead of the base SetUp, so it runs with them in place.
    m_UITemplates = folder.string();
    m_Texts[527] = "{0}/{1}";
    m_Texts[3104] = "buy {1} keys for {0}";
    uitest::UIFramework::SetUp();
    TzUI::RegisterMainMenuComponents();
    tztest::StartRequestRecorder();
    auto me = std::make_shared<CharData>();
    me->SetName("Aria");
    me->SetLV(12);
    me->SetGold(500);
    // The three key kinds cover different states: 3 of 10, a full 5 of 5, and 1 of 4.
    me->SetMainKey(3);
    me->SetMaxMainKey(10);
    me->SetMainKeyTime(3725);
    me->SetActivitiesKey(5);
    me->SetMaxActivitiesKey(5);
    me->SetActivitiesKeyTime(40);
    me->SetPVPKey(1);
    me->SetMaxPVPKey(4);
    me->SetPVPKeyTime(59);
    me->SetServerSecondOfDay(12 * 3600);
    me->SetServerTime(1'700'000'000.0);
    DB::instance()->CharDB()->SetCharData(me);
}

void HubFixture::AddTables(tztest::TestTables& tables) {
    for (const auto& [id, text] : m_Parameters) tables.Parameter(id, text);
}

// Refers to the object DB holds, so a test's changes through it reach the screens' data.
// SetCharData must have run.
CharData& HubFixture::Me() { return *DB::instance()->CharDB()->CharData(); }

TzUI::MainMenu* HubFixture::OpenHub() {
    TzUI::MainUI::LoadUI<TzUI::MainMenu>(TzUI::UIName::EUI::ui_menu, true);
    Arrive();
    m_Hub = TzUI::MainMenu::Hub();
    return m_Hub.get();
}

void HubFixture::Arrive() {
    for (int i = 0; i < 4; ++i) Settle();
}

std::string HubFixture::TextOf(engine::Component* root, const std::string& path) {
    if (root == nullptr) return "<none>";
    engine::Ref<engine::SceneObject> node = root->gameObject()->FindChild(path);
    engine::Ref<engine::Text> text = node ? node->GetComponent<engine::Text>() : engine::Ref<engine::Text>();
    return text ? text->text() : "<none>";
}

// An active node under an inactive parent counts as not shown.
bool HubFixture::Shown(engine::Component* root, const std::string& path) {
    if (root == nullptr) return false;
    engine::Ref<engine::SceneObject> node = root->gameObject()->FindChild(path);
    return node && node->activeInHierarchy();
}

testing::AssertionResult HubFixture::TheBackButtonTakesHome() {
    engine::Ref<engine::SceneObject> back = m_Hub ? m_Hub->gameObject()->FindChild("btn_back") : nullptr;
    const auto* rect = back ? dynamic_cast<const engine::RectTransform*>(back->transform()) : nullptr;
    if (rect == nullptr || !back->activeInHierarchy() || engine::EventSystem::current() == nullptr)
        return testing::AssertionFailure() << "no back button shown";
    // The ray goes through the button's centre: x 10 and width 40 give 30. The front hit must be
    // the button itself, otherwise something covers it.
    const engine::Rect r = rect->worldRect();
    const std::vector<engine::RaycastResult> hits =
        engine::EventSystem::current()->RaycastAll(engine::Vector2{r.x + r.width / 2, r.y + r.height / 2});
    if (hits.empty() || hits.front().gameObject.get() != back.get())
        return testing::AssertionFailure() << "in front: " << (hits.empty() ? "nothing" : hits.front().gameObject->name());
    CoolDown();
    if (!Tap(m_Hub.get(), "btn_back")) return testing::AssertionFailure() << "the tap found no button";
    Arrive();
    const std::vector<std::string> stack = Stack();
    if (stack != std::vector<std::string>{"ui_menu"})
        return testing::AssertionFailure() << "screens after the tap: " << stack.size();
    return testing::AssertionSuccess();
}

// Callers compare the whole list, so the order of Screens() matters.
std::vector<std::string> HubFixture::Stack() {
    std::vector<std::string> names;
    for (TzUI::UI* s : TzUI::MainUI::Screens()) names.push_back(s->gameObject()->name());
    return names;
}

// The list is read before RecordedCalls is emptied; a later call returns just what was sent in
// between.
std::vector<std::string> HubFixture::TakeRequests() {
    std::vector<std::string> sent = tztest::SentRequests();
    tztest::RunLua("RecordedCalls = {}");
    return sent;
}

}  // namespace hubtest
