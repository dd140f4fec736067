/*
 * Loads and unloads scenes by name, building them from a registered builder function or from a
 * JSON list of object templates. Requests are checked for a known name at once but carried out
 * later: plain loads wait in a queue until ProcessPending drains it, asynchronous ones run as
 * tracked operations that are stepped. Both load paths end in DoLoad, which changes the scene list
 * in the World. Builders, template sources, queue and history share one static record, which Reset
 * replaces as a whole.
 */
#include "engine/SceneManager.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/assets/AssetBundle.h"

namespace engine {

namespace {

struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
};

struct SceneSources {
    // std::less<> lets Known look up a string_view without building a string first.
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    SceneManager::TemplateProvider provider;
    std::string folder;
    std::vector<PendingLoad> pending;
    std::vector<std::string> history;
};
SceneSources& S() {
    static SceneSources s;
    return s;
}

// Asks the provider first; when it has no text for the name, falls back to <folder>/<name>.json,
// provided a folder is set.
std::optional<std::string> TemplateText(std::string_view name) {
    SceneSources& s = S();
    if (s.provider)
        if (auto text = s.provider(name)) return text;
    if (!s.folder.empty()) {
        std::ifstream in(s.folder + "/" + std::string(name) + ".json", std::ios::binary);
        if (in) {
            std::ostringstream ss;
            ss << in.rdbuf();
            return ss.str();
        }
    }
    return std::nullopt;
}

void LogMissing(std::string_view name) {
    Log::Error("Scene '" + std::string(name) +
               "' couldn't be loaded: there is no scene builder or scene template of that name.");
}

// Builds the scene `name` into a new loaded scene. False (nothing changed) when unknown.
bool DoLoad(const std::string& name, LoadSceneMode mode) {
    auto& w = detail::World::Get();
    SceneSources& s = S();
    auto b = s.builders.find(name);
    std::optional<nlohmann::json> nodes;
    std::string sceneName = name;
    // A builder wins over a template of the same name. Templates are fetched and parsed here,
    // before any scene is touched, so an unknown name or a malformed template leaves the loaded
    // scenes as they were.
    if (b == s.builders.end()) {
        std::optional<std::string> text = TemplateText(name);
        if (!text) {
            // A scene of a loaded scene bundle keeps its stored name.
            if (auto stored = AssetBundle::FindSceneTemplate(name)) {
                sceneName = stored->first;
                text = std::move(stored->second);
            }
        }
        if (!text) {
            LogMissing(name);
            return false;
        }
        nodes = ObjectTemplate::Parse(*text, "scene " + name);
        if (!nodes) return false;
        if (!nodes->is_array()) {
            Log::Error("Scene template '" + name + "' is not a list of object templates.");
            return false;
        }
    }
    if (mode == LoadSceneMode::Single) {
        // Gathers the roots of all scenes before destroying the first one, so the loops over the
        // scene and root lists are finished by then.
        std::vector<Ref<SceneObject>> roots;
        for (auto& sc : w.scenes)
            for (SceneObject* o : sc.roots) roots.emplace_back(o);
        for (Ref<SceneObject>& r : roots) w.DestroyObjectNow(r.get());
        w.scenes.clear();
    }
    int handle = w.NewScene(sceneName);
    // An additive load takes over as active scene only if the current active handle no longer
    // names a scene.
    if (mode == LoadSceneMode::Single || !w.FindScene(w.activeScene)) w.activeScene = handle;
    // Saved and put back at the end rather than cleared, so a load that runs inside another build
    // hands the outer scene back.
    int previousBuilding = w.buildingScene;
    w.buildingScene = handle;
    if (b != s.builders.end()) {
        // The copy keeps the callable alive even if the builder replaces its own entry. A builder
        // that throws is logged, but its scene stays loaded and still enters the history.
        SceneManager::Builder builder = b->second;  // the builder may register builders
        try {
            builder(Scene(handle));
        } catch (const std::exception& e) {
            Log::Exception("Scene builder '" + name + "': " + e.what());
        } catch (...) {
            Log::Exception("Scene builder '" + name + "': unknown exception");
        }
    } else {
        // Works in passes: build and attach every root, then read the collected fields, then
        // activate. No root is activated before the fields of all of them are read, and those no
        // longer alive by then are left out.
        std::vector<detail::World::PendingFields> fields;
        std::vector<SceneObject*> roots;
        for (const nlohmann::json& node : *nodes)
            if (SceneObject* o = w.BuildTemplate(node, nullptr, fields)) {
                w.AttachRoot(o, handle);
                roots.push_back(o);
            }
        w.ReadFields(fields);
        std::vector<SceneObject*> live;
        for (SceneObject* o : roots)
            if (o->IsAlive()) live.push_back(o);
        w.UpdateActiveMany(live);
    }
    w.buildingScene = previousBuilding;
    s.history.push_back(sceneName);
    return true;
}

// Checks only that a source exists. Template text is fetched but not parsed, so a malformed
// template passes here and fails later in DoLoad.
bool Known(std::string_view name) {
    SceneSources& s = S();
    if (s.builders.count(name)) return true;
    return TemplateText(name).has_value() || AssetBundle::FindSceneTemplate(name).has_value();
}

class SceneLoadOperation : public AsyncOperation {
public:
    SceneLoadOperation(std::string name, LoadSceneMode mode) : name_(std::move(name)), mode_(mode) {}
    void Step() override {
        // The first Step only reports 0.9. From the second on, the load happens as soon as
        // activation is allowed; until then each Step returns with nothing changed.
        if (++frames_ == 1) {
            SetProgress(0.9f);
            return;
        }
        if (!allowSceneActivation()) return;
        DoLoad(name_, mode_);
        Complete();
    }
    // False only while the operation is held at 0.9 waiting for allowSceneActivation.
    bool StepsOnByItself() const override { return frames_ == 0 || allowSceneActivation(); }

private:
    std::string name_;
    LoadSceneMode mode_;
    int frames_ = 0;
};

class SceneUnloadOperation : public AsyncOperation {
public:
    explicit SceneUnloadOperation(int handle) : handle_(handle) {}
    void Step() override {
        auto& w = detail::World::Get();
        // Looked up again by handle, because the scene may have gone between the request and this
        // step; the operation then just completes.
        detail::SceneData* sd = w.FindScene(handle_);
        if (sd && handle_ != detail::World::KeptSceneHandle) {
            std::vector<Ref<SceneObject>> roots;
            for (SceneObject* o : sd->roots) roots.emplace_back(o);
            for (Ref<SceneObject>& r : roots) w.DestroyObjectNow(r.get());
            for (auto it = w.scenes.begin(); it != w.scenes.end(); ++it)
                if (it->handle == handle_) {
                    w.scenes.erase(it);
                    break;
                }
            // If the active scene was removed, the first remaining one takes over, or 0 when none
            // is left.
            if (w.activeScene == handle_) w.activeScene = w.scenes.empty() ? 0 : w.scenes.front().handle;
        }
        Complete();
    }

private:
    int handle_;
};

}  // namespace

// Only queues the load, so the current scenes are still in place when this returns.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!Known(name)) {
        LogMissing(name);
        return;
    }
    S().pending.push_back({std::string(name), mode});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!Known(name)) {
        LogMissing(name);
        return AsyncOperation::Done();
    }
    auto op = std::make_shared<SceneLoadOperation>(std::string(name), mode);
    AsyncOperation::Track(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene scene = GetSceneByName(name);
    if (!scene.IsValid()) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be unloaded: it is not loaded.");
        return AsyncOperation::Done();
    }
    if (sceneCount() <= 1) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be unloaded: it is the only loaded scene.");
        return AsyncOperation::Done();
    }
    auto op = std::make_shared<SceneUnloadOperation>(scene.handle());
    AsyncOperation::Track(op);
    return op;
}

Scene SceneManager::GetActiveScene() { return Scene(detail::World::Get().TargetSceneForNewRoots()); }

bool SceneManager::SetActiveScene(const Scene& scene) {
    auto& w = detail::World::Get();
    if (!scene.IsValid() || scene.handle() == detail::World::KeptSceneHandle) return false;
    w.activeScene = scene.handle();
    return true;
}

int SceneManager::sceneCount() { return static_cast<int>(detail::World::Get().scenes.size()); }

Scene SceneManager::GetSceneAt(int index) {
    auto& sc = detail::World::Get().scenes;
    if (index < 0 || index >= static_cast<int>(sc.size())) return {};
    return Scene(sc[index].handle);
}

// With several loaded scenes of one name, the first in list order is returned.
Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : detail::World::Get().scenes)
        if (s.name == name) return Scene(s.handle);
    return {};
}

Scene SceneManager::GetKeptScene() { return Scene(detail::World::KeptSceneHandle); }

bool SceneManager::CanLoad(std::string_view name) { return Known(name); }

void SceneManager::RegisterBuilder(std::string name, Builder builder) { S().builders[std::move(name)] = std::move(builder); }

void SceneManager::SetTemplateProvider(TemplateProvider provider) { S().provider = std::move(provider); }

void SceneManager::SetContentFolder(std::string folder) { S().folder = std::move(folder); }

const std::vector<std::string>& SceneManager::LoadHistory() { return S().history; }

namespace detail {
void SceneControl::ProcessPending() {
    auto& s = S();
    if (s.pending.empty()) return;
    std::vector<PendingLoad> batch;
    // Swapping the queue out first means a LoadScene called during these loads waits for the next
    // ProcessPending and doesn't alter the batch being walked.
    batch.swap(s.pending);
    for (PendingLoad& p : batch) DoLoad(p.name, p.mode);
}

bool SceneControl::HasPending() { return !S().pending.empty(); }

void SceneControl::Reset() { S() = SceneSources{}; }
}  // namespace detail

}  // namespace engine
