/*
 * Builds the overlay once, hidden, and then shows it for one wait at a time. Both StartWait forms
 * show it, stop the previous routine and start Wait with a different end condition. Wait disables
 * the event system, turns the cursor each frame and finishes through StopWait, which undoes both
 * the display and the input lock. m_waitCoroutine holds the running routine and is empty when none
 * runs.
 */
#include "ui/framework/WaitScreen.h"

#include <utility>

#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Color.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace TzUI {

void WaitScreen::OnInitialize() {
    engine::SceneObject* root = gameObject();
    engine::Object::DontDestroyOnLoad(root);
    engine::Ref<engine::SceneObject> screen = engine::SceneObject::Create("LoadingScreen", root->transform());
    m_LoadingScreen = screen->AddComponent<engine::Canvas>();
    m_LoadingScreen->SetSortingOrder(5);
    engine::Ref<engine::CanvasScaler> scaler = screen->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = engine::Vector2(1920.0f, 1080.0f);
    m_rawImage = screen->AddComponent<engine::RawImage>();
    m_rawImage->color = engine::Color::FromBytes(0, 0, 0, 150);
    // The dim layer takes no part in blocking input; that is done by disabling the event system,
    // so it works without the dim layer too.
    m_rawImage->raycastTarget = false;

    engine::Ref<engine::SceneObject> cursor = engine::SceneObject::Create("waitCursor", screen->transform());
    engine::Ref<engine::Image> image = cursor->AddComponent<engine::Image>();
    image->SetSprite(engine::Resources::Load(kCursorSprite, engine::AssetKind::Sprite).As<engine::Sprite>());
    // The cast gives null if the transform is not a RectTransform; the layout below and the
    // spinning in Wait are then skipped.
    m_waitCursorTS = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(cursor->transform()));
    if (engine::RectTransform* ts = m_waitCursorTS.get()) {
        ts->SetAnchorMin(engine::Vector2(0.5f, 0.5f));
        ts->SetAnchorMax(engine::Vector2(0.5f, 0.5f));
        ts->SetSizeDelta(engine::Vector2(200.0f, 200.0f));
        ts->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
    screen->SetActive(false);
}

bool WaitScreen::IsShown() const {
    const engine::Canvas* c = m_LoadingScreen.get();
    return c != nullptr && c->gameObject()->activeSelf();
}

void WaitScreen::Show(bool blackScreen) {
    if (engine::Canvas* c = m_LoadingScreen.get()) c->gameObject()->SetActive(true);
    // Only the dim layer depends on blackScreen; the cursor shows either way.
    if (engine::RawImage* dim = m_rawImage.get()) dim->SetEnabled(blackScreen);
}

void WaitScreen::StartWait(bool blackScreen, float waitSec) {
    Show(blackScreen);
    // Stops just the old routine and not the whole wait, so the overlay stays up when one wait
    // replaces another.
    StopWaitCoroutine();
    m_waitTime = waitSec;
    // The negated comparison ends the wait at the first check for zero, negative and NaN times.
    m_waitCoroutine = StartRoutine(Wait([this](float elapsed) { return !(elapsed < m_waitTime); }));
}

void WaitScreen::StartWait(bool blackScreen, std::function<bool()> predicate) {
    Show(blackScreen);
    StopWaitCoroutine();
    // An empty predicate counts as fulfilled, so the wait ends at its first check instead of
    // lasting until StopWait is called.
    m_waitCoroutine =
        StartRoutine(Wait([predicate = std::move(predicate)](float) { return !predicate || predicate(); }));
}

// Looks for an event system in the scene when none is current, and makes the one found current.
// Returns null if there is none, which both callers test.
engine::EventSystem* WaitScreen::CurrentEventSystem() {
    if (engine::EventSystem::current() == nullptr) {
        engine::Ref<engine::EventSystem> found = engine::Object::FindObjectOfType<engine::EventSystem>();
        engine::EventSystem::SetCurrent(found.get());
    }
    return engine::EventSystem::current();
}

// The condition is taken by value so that it lives in the coroutine's frame after StartWait has
// returned. It is checked before each frame's step: with 1 second and frames of 0.25 it holds at
// the fifth check, after four frames.
engine::Routine WaitScreen::Wait(std::function<bool(float elapsed)> done) {
    m_curEventSystem = CurrentEventSystem();
    if (engine::EventSystem* events = m_curEventSystem.get()) events->SetEnabled(false);
    float elapsed = 0.0f;
    while (true) {
        if (done(elapsed)) {
            // The wait ends here: it is no longer the running one.
            m_waitCoroutine = engine::RoutineHandle();
            // Since the handle is already empty, StopWait does not try to stop the very routine
            // that is calling it.
            StopWait();
            co_return;
        }
        const float dt = engine::Time::deltaTime();
        if (engine::RectTransform* ts = m_waitCursorTS.get())
            ts->SetLocalRotation(ts->localRotation() *
                                 engine::Quaternion::AngleAxis(kCursorDegreesPerSecond * dt, engine::Vector3(0, 0, 1)));
        elapsed += dt;
        co_await engine::NextFrame{};
    }
}

// Leaves the overlay visible and the input disabled; a caller that wants the wait to be over uses
// StopWait.
void WaitScreen::StopWaitCoroutine() {
    if (m_waitCoroutine) StopRoutine(m_waitCoroutine);
    m_waitCoroutine = engine::RoutineHandle();
}

void WaitScreen::StopWait() {
    StopWaitCoroutine();
    if (engine::EventSystem* events = CurrentEventSystem()) events->SetEnabled(true);
    if (engine::Canvas* c = m_LoadingScreen.get()) c->gameObject()->SetActive(false);
}

}  // namespace TzUI
