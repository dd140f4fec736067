#pragma once
// AwakeController: the show of a hero's awakening in the home scene (the
// object "AwakeController", one at a time): the stage camera and the stage
// (without the gacha door and plate), the cutscene "heroawake" with the
// awakened hero's actors, the awakening screen two seconds after it starts,
// and the refresh eER_HeroAwake once the cutscene has ended. While it runs
// it holds the resource loader's automatic release (the release locker).
//
// Mended: a hero id without a hero row ends the show at once and lets go
// of the release locker (it is not held until the controller is destroyed).
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class SceneObject;
}

class AwakeController : public engine::Component {
public:
    static constexpr const char* kObjectName = "AwakeController";
    static constexpr const char* kCutsceneName = "heroawake";

    static AwakeController* Controller();
    static bool IsValid();
    static void CreateAwakeController(int heroID);
    static void DestroyController();

    void AddHero(int heroID) { m_heroID = heroID; }
    int HeroID() const { return m_heroID; }
    void WaitAndStart();
    void ChangeCam(bool isAwake);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ShowRoutine();
    engine::Routine AwakeRoutine();

    engine::Ref<engine::SceneObject> m_ObjRoot;
    engine::Ref<engine::SceneObject> m_HeroCamRoot;
    int m_heroID = 0;
};
