/*
 * Checks how scenes are loaded, added, unloaded and refused. SetUp offers two sources, a builder
 * function for Town and a template provider for the rest, and a Probe component records its
 * lifecycle calls in a shared list. Requests are carried out by a later App::Step, so the tests
 * ask, step, and then look at the active scene, the scene count or the list.
 */
#include "engine/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/App.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

using namespace engine;

namespace scn {
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
struct Probe : Component {
    void Awake() override {
        // Looking up B from A's Awake shows whether the objects later in the template exist by
        // then.
        Calls().push_back("awake " + name() + " sees " + (SceneObject::FindByName("B") ? "B" : "-"));
    }
    void Start() override { Calls().push_back("start " + name()); }
    void OnDestroy() override { Calls().push_back("destroy " + name()); }
};
}  // namespace scn
using namespace scn;

namespace {
class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        // Templates name component types by string, so Probe must be registered under the name
        // used in the JSON before Field is loaded.
        ComponentRegistry::Register<Probe>("Test.Probe");
        SceneManager::RegisterBuilder("Town", [](Scene s) {
            Calls().push_back("build " + s.name());
            // The new object goes into the scene being built, even if another scene is active, as
            // in the additive test.
            SceneObject::Create("Townhall")->AddComponent<Probe>();
        });
        // std::nullopt means that the provider has no such scene. Broken does return text, but it
        // isn't valid JSON, so it fails at parsing and not at lookup.
        SceneManager::SetTemplateProvider([](std::string_view name) -> std::optional<std::string> {
            if (name == "Field")
                return std::string(R"([{"name": "A", "components": [{"type": "Test.Probe"}]}, {"name": "B"}])");
            if (name == "Broken") return std::string("[{");
            return std::nullopt;
        });
    }
};
}  // namespace

TEST_F(SceneManagerTest, SingleLoadHappensNextFrameAndKeepsKeptObjects) {
    Ref<SceneObject> kept = SceneObject::Create("Kept");
    Object::DontDestroyOnLoad(kept);
    Ref<SceneObject> old = SceneObject::Create("Old");
    old->AddComponent<Probe>();
    // Drops what adding the Probe recorded, so that the list holds only what the load causes.
    Calls().clear();
    SceneManager::LoadScene("Field");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
    App::Step(0.1f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Field");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    // The two roots are A and B; the kept object lives in another scene and isn't counted here.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 2);
    // The whole scene exists before the first Awake; started in the same frame.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"destroy Old", "awake A sees B", "start A"}));
    EXPECT_EQ(SceneManager::LoadHistory(), (std::vector<std::string>{"Field"}));
}

TEST_F(SceneManagerTest, AdditiveLoadAndBuilders) {
    SceneManager::LoadScene("Field");
    App::Step(0.1f);
    SceneManager::LoadScene("Town", LoadSceneMode::Additive);
    App::Step(0.1f);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // An additive load leaves the active scene alone; SetActiveScene has to switch it, and new
    // objects then go into the scene it names.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Field");
    Scene town = SceneManager::GetSceneByName("Town");
    ASSERT_TRUE(town.IsValid());
    ASSERT_EQ(town.rootCount(), 1);
    EXPECT_EQ(town.GetRootObjects()[0]->name(), "Townhall");
    EXPECT_TRUE(SceneManager::GetSceneAt(1) == town);
    EXPECT_TRUE(SceneManager::SetActiveScene(town));
    EXPECT_TRUE(SceneObject::Create("New")->scene() == town);
    auto unload = SceneManager::UnloadSceneAsync("Field");
    App::Step(0.1f);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_FALSE(SceneObject::FindByName("A"));
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressAndCanBeHeld) {
    auto op = SceneManager::LoadSceneAsync("Town");
    EXPECT_FALSE(op->isDone());
    // Holding the activation stops progress at 0.9 however many frames pass, and the old scene
    // stays active. Once allowed, the next step finishes the load.
    op->SetAllowSceneActivation(false);
    App::Step(0.1f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    App::Step(0.1f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(SceneManager::GetActiveScene().name(), "Town");
    op->SetAllowSceneActivation(true);
    bool completed = false;
    op->OnCompleted([&](AsyncOperation&) { completed = true; });
    App::Step(0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Town");

    struct Loader : Component {
        Routine Run() {
            Calls().push_back("loading");
            co_await SceneManager::LoadSceneAsync("Field");
            Calls().push_back("loaded " + SceneManager::GetActiveScene().name());
        }
    };
    Ref<SceneObject> l = SceneObject::Create("Loader");
    // A single load destroys the objects of the old scene. Without this the loader and its waiting
    // routine would go with them, and "loaded" would not be recorded.
    Object::DontDestroyOnLoad(l);
    Ref<Loader> loader = l->AddComponent<Loader>();
    Calls().clear();
    loader->StartRoutine(loader->Run());
    App::StepFrames(2, 0.1f);
    EXPECT_EQ(Calls().back(), "loaded Field");
}

TEST_F(SceneManagerTest, MissingOrBrokenScenesAreLoggedAndChangeNothing) {
    SceneManager::LoadScene("Nowhere");
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "Scene 'Nowhere' couldn't be loaded"));
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    // The operation for an unknown scene is already done, so code that waits on it doesn't hang.
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(SceneManager::CanLoad("Nowhere"));
    SceneManager::LoadScene("Broken");
    App::Step(0.1f);
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "Malformed object template 'scene Broken'"));
    // A failed load leaves the active scene as it was and adds nothing to the history.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
    EXPECT_TRUE(SceneManager::LoadHistory().empty());
    SceneManager::UnloadSceneAsync("Nowhere");
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "couldn't be unloaded"));
}

TEST_F(SceneManagerTest, TemplatesFromTheContentFolder) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "engcore_scenes";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load asks for it. The provider from SetUp returns nothing for Hub, which leaves the folder
    // as the source.
    std::ofstream(dir / "Hub.json") << R"([{"name": "HubRoot"}])";
    SceneManager::SetContentFolder(dir.string());
    SceneManager::LoadScene("Hub");
    App::Step(0.1f);
    // The folder is removed only after the step that carries out the load.
    std::filesystem::remove_all(dir);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Hub");
    EXPECT_TRUE(SceneObject::FindByName("HubRoot"));
}
