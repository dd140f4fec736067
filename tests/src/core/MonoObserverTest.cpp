/*
 * Checks that destroying a component that observes subjects also takes it off their lists. The
 * component counts its callbacks, and the tests read those counts after it is gone. One test
 * destroys it at the next frame step while two subjects hold it, the other at once while none
 * does.
 */
#include "core/IMonoObserver.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/ISubject.h"
#include "engine/App.h"
#include "engine/SceneObject.h"

namespace {

struct Data : ISubject {};

struct HeroDisplay : IMonoObserver {
    // Static, because the counts are read after the component is destroyed. They carry over
    // between tests, so each test first zeroes the ones it checks.
    static int s_Notified, s_Released, s_TemplateCalls;
    void Notify(ISubject*) override { ++s_Notified; }
    void ReleaseResource() override { ++s_Released; }
    void OnDestroyTemplateMethod() override { ++s_TemplateCalls; }
};
int HeroDisplay::s_Notified = 0;
int HeroDisplay::s_Released = 0;
int HeroDisplay::s_TemplateCalls = 0;

TEST(MonoObserverTest, DestroyingTheComponentDetachesItFromEverySubject) {
    HeroDisplay::s_Notified = HeroDisplay::s_Released = HeroDisplay::s_TemplateCalls = 0;
    auto hero = std::make_shared<Data>();
    auto team = std::make_shared<Data>();
    auto display = engine::SceneObject::Create("HeroDisplay")->AddComponent<HeroDisplay>();
    hero->AddObserver(display.get());
    team->AddObserver(display.get());
    hero->NotifyAll();
    EXPECT_EQ(HeroDisplay::s_Notified, 1);

    engine::Object::Destroy(display->gameObject());
    // Destroy only marks the object; the step carries it out, so the lists are checked after it.
    engine::App::Step(0.02f);
    EXPECT_TRUE(hero->Observers().empty());
    EXPECT_TRUE(team->Observers().empty());
    EXPECT_EQ(HeroDisplay::s_Released, 3);  // two subjects: one release per nesting level
    EXPECT_EQ(HeroDisplay::s_TemplateCalls, 1);
    hero->NotifyAll();
    EXPECT_EQ(HeroDisplay::s_Notified, 1);
}

TEST(MonoObserverTest, ComponentNotObservingStillRunsItsTemplateMethod) {
    HeroDisplay::s_Released = HeroDisplay::s_TemplateCalls = 0;
    auto display = engine::SceneObject::Create("HeroDisplay")->AddComponent<HeroDisplay>();
    engine::Object::DestroyImmediate(display->gameObject());
    // With no subject there is no release at all, yet the template method still runs once.
    EXPECT_EQ(HeroDisplay::s_Released, 0);
    EXPECT_EQ(HeroDisplay::s_TemplateCalls, 1);
}

}  // namespace
