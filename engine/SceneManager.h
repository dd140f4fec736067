#pragma once
// engine::SceneManager: loads scenes by name.
//
// A scene comes from, in this order: a registered builder function; a scene
// template text given by the template provider; the file
// "<content folder>/<name>.json"; a loaded scene bundle (letter case ignored;
// the scene keeps the name stored in the bundle). A scene template is a JSON array of object
// templates (see ObjectTemplate.h), built as the scene's roots; no Awake runs
// before the whole scene exists. A name found nowhere is a logged error and
// nothing changes.
//
// LoadScene takes effect at the start of the next frame (App::Step), like the
// original runtime; LoadSceneAsync reports progress over frames (0.9 after the
// first frame, then done and loaded in the next frame, unless scene activation
// is held back). A single load destroys every object of the loaded scenes
// except the kept scene, then builds the new one and makes it active; an
// additive load adds the scene and leaves the active scene as it is.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects and removes it (the active scene moves to
    // the first loaded scene left). Done in the next frame.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& scene);
    // Loaded scenes, in load order, not counting the kept scene.
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(std::string_view name);
    // Where DontDestroyOnLoad puts objects.
    static Scene GetKeptScene();
    // True when a scene of that name can be loaded.
    static bool CanLoad(std::string_view name);

    // ---- where scenes come from (reset with the world) ----
    using Builder = std::function<void(Scene scene)>;
    // The builder makes the scene's objects with SceneObject::Create or
    // Object::Instantiate; they become roots of the scene being loaded.
    static void RegisterBuilder(std::string name, Builder builder);
    using TemplateProvider = std::function<std::optional<std::string>(std::string_view name)>;
    static void SetTemplateProvider(TemplateProvider provider);
    static void SetContentFolder(std::string folder);

    // ---- observable ----
    // Names of the scenes loaded since the world was reset, in order.
    static const std::vector<std::string>& LoadHistory();
};

}  // namespace engine
