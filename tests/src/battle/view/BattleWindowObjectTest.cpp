// The attack preview set-up: its fields read from a template, its effect
// objects hidden when it wakes, and the event component's defaults.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/view/BattleWindowObject.h"
#include "battle/view/TurnBattlePresentation.h"
#include "data/tables/VarDefine.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"

using engine::Ref;
using engine::SceneObject;

TEST(BattleWindowObjectTest, WakingHidesTheEffectsThatAreSetAndTheFieldsComeFromTheTemplate) {
    TzTurnBattle::RegisterBattleViewComponents();
    engine::Camera::RegisterComponents();  // the animator type of the template
    Ref<SceneObject> root = engine::Object::Instantiate(nlohmann::json::parse(R"({
        "name": "preview",
        "components": [{"type": "BattleWindowObject", "m_Hero": "hero", "m_Enemy": "enemy",
                        "m_Shoot1": "shoot1", "m_Fly": "fly", "m_Hit": "hit", "m_Shoot2": "missing",
                        "m_ActionId": 701, "m_HitEffectSpeed": 1.5, "m_HitNode": "L04",
                        "m_EventPlayObj": "play", "m_HeroAnimator": "hero"}],
        "children": [
          {"name": "hero", "components": [{"type": "engine.Animator"}]}, {"name": "enemy"},
          {"name": "shoot1"}, {"name": "fly"}, {"name": "hit"}, {"name": "shoot2"},
          {"name": "play", "components": [{"type": "BattleWindowObjectEvent", "m_FlySpeed": 2.5}]}]})"));
    ASSERT_TRUE(root);
    Ref<BattleWindowObject> preview = root->GetComponent<BattleWindowObject>();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->m_ActionId, VarDefine::ACTIONID_SHOOT01);
    EXPECT_DOUBLE_EQ(preview->m_HitEffectSpeed, 1.5);
    EXPECT_EQ(preview->m_HitNode, "L04");
    EXPECT_TRUE(preview->m_Hero == root->FindChild("hero"));
    EXPECT_TRUE(preview->m_HeroAnimator);
    EXPECT_FALSE(preview->m_EnemyAnimator);
    EXPECT_FALSE(preview->m_Shoot2);  // its path finds nothing
    // The three effects set are hidden; the models and the unnamed effect object stay.
    for (const char* hidden : {"shoot1", "fly", "hit"}) EXPECT_FALSE(root->FindChild(hidden)->activeSelf()) << hidden;
    for (const char* shown : {"hero", "enemy", "shoot2"}) EXPECT_TRUE(root->FindChild(shown)->activeSelf()) << shown;

    ASSERT_TRUE(preview->m_EventPlayObj);
    EXPECT_DOUBLE_EQ(preview->m_EventPlayObj->m_FlySpeed, 2.5);
    EXPECT_DOUBLE_EQ(preview->m_EventPlayObj->m_FlyVar, 1.0);
    EXPECT_FALSE(preview->m_EventHitObj);
}

TEST(BattleWindowObjectTest, Defaults) {
    Ref<SceneObject> bare = SceneObject::Create("bare");
    Ref<BattleWindowObject> preview = bare->AddComponent<BattleWindowObject>();  // nothing set: nothing to hide
    EXPECT_EQ(preview->m_ActionId, 201);
    EXPECT_DOUBLE_EQ(preview->m_HitEffectSpeed, 1.0);
    EXPECT_TRUE(bare->activeSelf());
}
