/*
 * Runs the hero awakening show: it swaps the scene's camera and object roots, plays the cutscene
 * and opens the awake screen. One controller at a time sits in a shared slot, which the static
 * methods read and fill. WaitAndStart starts ShowRoutine, which loads and plays the cutscene and
 * then waits in AwakeRoutine until it is over. A release locker is registered before the routine
 * starts, and the routine takes it back at its end or when the hero is unknown. DestroyController
 * reverses the scene and screen changes.
 */
#include "presentation/staging/shows/AwakeController.h"

#include <memory>

#include "assets/ResourceLoader.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/RefreshBroadcast.h"
#include "core/Resettable.h"
#include "core/Service.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/SceneObject.h"
#include "presentation/staging/CutsceneNameData.h"
#include "presentation/staging/cutscenes/CutsceneController.h"
#include "presentation/staging/shows/IShowScreens.h"
#include "ui/framework/ERefresh.h"

namespace {

struct AwakeState {
    engine::Ref<AwakeController> controller;
};

// Returns a reference to the slot itself, so callers can assign to it as well as read it.
engine::Ref<AwakeController>& Current() { return Resettable<AwakeState>::Get().controller; }

// Gives an empty reference when the root is missing, so callers need to check only the result.
engine::Ref<engine::SceneObject> FindBelow(const char* root, const char* path) {
    engine::Ref<engine::SceneObject> top = engine::SceneObject::FindByName(root);
    return top ? top->FindChild(path) : engine::Ref<engine::SceneObject>();
}

}  // namespace

AwakeController* AwakeController::Controller() { return Current().get(); }
bool AwakeController::IsValid() { return static_cast<bool>(Current()); }

void AwakeController::CreateAwakeController(int heroID) {
    // An existing controller is reused, so a further call only adds its hero to it.
    if (!Current()) Current() = engine::SceneObject::Create(kObjectName)->AddComponent<AwakeController>();
    Current()->AddHero(heroID);
}

void AwakeController::DestroyController() {
    // The cutscene is destroyed even when there is no controller; the screens and camera are
    // touched only when there is one.
    CutsceneController::DestroyCutsceneByName(kCutsceneName);
    IShowScreens& screens = Service<IShowScreens>::Get();
    if (AwakeController* controller = Controller()) {
        controller->ChangeCam(false);
        screens.DestroyScreen(TzUI::UIName::EUI::ui_awake);
        screens.ShowTopUI();
        screens.ReSetNowUI();
        engine::Object::Destroy(controller->gameObject());
        // Emptying the slot here makes IsValid false at once and lets the next create call build a
        // new controller.
        Current() = engine::Ref<AwakeController>();
    }
}

void AwakeController::Awake() {
    m_HeroCamRoot = FindBelow("Camera_Transforms", "Camera_Transform_4");
    m_ObjRoot = FindBelow("Object", "04");
    if (m_ObjRoot) {
        m_ObjRoot->SetActive(false);
        // These two children are switched off on their own, so they stay hidden when ChangeCam
        // later switches the root on.
        for (const char* part : {"UA00158", "UA00157"})
            if (engine::Ref<engine::SceneObject> hidden = m_ObjRoot->FindChild(part)) hidden->SetActive(false);
    }
}

void AwakeController::OnDestroy() {
    // Clears the slot only if it still holds this object, so a late destruction cannot drop a
    // newer controller.
    if (Current().get() == this) Current() = engine::Ref<AwakeController>();
}

void AwakeController::ChangeCam(bool isAwake) {
    Service<IShowScreens>::Get().RenderTerrainResume();
    // Roots that Awake did not find are skipped.
    if (m_ObjRoot) m_ObjRoot->SetActive(isAwake);
    if (m_HeroCamRoot) m_HeroCamRoot->SetActive(isAwake);
}

void AwakeController::WaitAndStart() {
    ResourceLoader::RegisterReleaseLocker(this);
    StartRoutine(ShowRoutine());
}

engine::Routine AwakeController::ShowRoutine() {
    const HeroQueryTable* heroes = QueryDB::Hero();
    if (heroes == nullptr || heroes->GetDataByID(m_heroID) == nullptr) {
        // Leaving early must give back the locker WaitAndStart registered, because AwakeRoutine is
        // never reached on this path.
        ResourceLoader::DeregisterReleaseLocker(this);
        co_return;
    }
    ChangeCam(true);
    // The hero ID is set before the load begins, so it is in place while the cutscene loads.
    CutsceneController::SetAwakeHeroID(m_heroID);
    // Playing is requested only after the load has finished.
    co_await CutsceneController::Controller()->LoadCutscene(kCutsceneName, false, false);
    EventNote::Invoke(EventKeys::PLAY_CUTSCENE, std::make_shared<CutsceneNameData>(kCutsceneName, false));
    co_await AwakeRoutine();
}

engine::Routine AwakeController::AwakeRoutine() {
    IShowScreens& screens = Service<IShowScreens>::Get();
    screens.HideTopUI();
    // The screen opens two seconds after the play request, and only then does the loop start to
    // ask whether the cutscene is playing. If it has stopped by then, the loop ends at once.
    co_await engine::WaitForSeconds(2.0f);
    Service<IShowScreens>::Get().OpenAwakeScreen();
    while (CutsceneController::IsPlaying()) co_await engine::NextFrame();
    // The refresh goes out after the cutscene has ended, and the locker is held until it has been
    // raised.
    RefreshBroadcast::Raise(TzUI::ERefresh::eER_HeroAwake);
    ResourceLoader::DeregisterReleaseLocker(this);
}
