/*
 * Answers questions about a scene by looking its handle up in the world at each call, so a held
 * Scene notices an unload by itself. When the lookup finds nothing, the answers are false, empty
 * or zero.
 */
#include "engine/Scene.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

bool Scene::IsValid() const { return handle_ != 0 && detail::World::Get().FindScene(handle_) != nullptr; }

std::string Scene::name() const {
    const detail::SceneData* s = detail::World::Get().FindScene(handle_);
    return s ? s->name : std::string();
}

int Scene::rootCount() const {
    const detail::SceneData* s = detail::World::Get().FindScene(handle_);
    return s ? static_cast<int>(s->roots.size()) : 0;
}

std::vector<Ref<SceneObject>> Scene::GetRootObjects() const {
    std::vector<Ref<SceneObject>> out;
    if (const detail::SceneData* s = detail::World::Get().FindScene(handle_))
        for (SceneObject* o : s->roots) out.emplace_back(o);
    return out;
}

}  // namespace engine
