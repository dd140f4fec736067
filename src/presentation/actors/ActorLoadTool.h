#pragma once
// ActorLoadTool: creates the actor of a creature record. The actor component
// (T, an IActor kind) goes on a new empty object named with the record's id
// in decimal digits, and loads the record's model (IActor::LoadBioActor).
// The actor comes back also when its model could not be loaded: it then has
// no model, and the load has logged why.
#include <memory>
#include <string>
#include <type_traits>

#include "data/player/IBioData.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "presentation/actors/IActor.h"

class ActorLoadTool {
public:
    // Null (with an error line) only when there is no record to name the actor after.
    template <class T>
    static engine::Ref<T> LoadActor(const std::shared_ptr<IBioData>& bioData) {
        static_assert(std::is_base_of_v<IActor, T>, "an actor derives from IActor");
        if (!bioData) {
            engine::Log::Error("ActorLoadTool: no creature record to load an actor for");
            return {};
        }
        engine::Ref<T> actor = engine::SceneObject::Create(std::to_string(bioData->ID()))->template AddComponent<T>();
        actor->LoadBioActor(bioData);
        return actor;
    }

    // The same, then the actor's node goes to the world position pos.
    template <class T>
    static engine::Ref<T> LoadActor(const std::shared_ptr<IBioData>& bioData, const engine::Vector3& pos) {
        engine::Ref<T> actor = LoadActor<T>(bioData);
        if (actor) actor->transform()->SetPosition(pos);
        return actor;
    }
};
