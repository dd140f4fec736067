// Display models over the packed sample: heroes and player characters loaded
// through the resource loader, the costume rules and items of a closet,
// placing before a camera, animations, and destroying the held model.
#include "presentation/actors/ModelHelper.h"

#include <gtest/gtest.h>

#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "presentation/actors/ActorModelData.h"
#include "presentation/actors/BaseLayerStateControler.h"
#include "presentation/actors/IActor.h"
#include "presentation/actors/ResourceUtil.h"
#include "assets/ResourceLoader.h"
#include "support/PackedLoader.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using tztest::LoaderRun;

namespace {

constexpr int kSword = 21010;  // "w0001", hand-held
constexpr int kCap = 21011;    // "b1101", head: half hair
// "g2003": a body costume, whose look is a style element and no
// costume model, worn here in the back slot.
constexpr int kNoModel = 21003;
const char* kStyle = "b|2|b2002s01|f|bf001s01|h|bh001s01";

std::shared_ptr<CharData> Wear(std::array<int, 4> closet) {
    std::shared_ptr<CharData> me = DB::instance()->CharDB()->CharData();
    me->ClosetList() = closet;
    me->SetCharacterStyle(kStyle);
    return me;
}

std::vector<std::string> MaterialNames(SceneObject* model) {
    std::vector<std::string> names;
    for (const auto& m : model->GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterials()) names.push_back(m->name());
    return names;
}

}  // namespace

TEST(ModelHelperTest, AHeroLoadsStartsHalfWayThroughItsIdleAndIsDestroyedByName) {
    LoaderRun run;
    auto helper = std::make_shared<ModelHelper>();
    Ref<SceneObject> got;
    float startTime = -1.0f;  // read at delivery: the animator runs on from there
    run.Run(helper->LoadHeroFunc("m001", [&](Ref<SceneObject> m) {
        got = m;
        startTime = helper->animator()->GetCurrentAnimatorStateInfo(0).normalizedTime;
    }));
    ASSERT_TRUE(got);
    EXPECT_EQ(helper->GetGameObj(), got.get());
    EXPECT_TRUE(got->activeSelf());
    EXPECT_FALSE(helper->animator()->fireEvents);
    EXPECT_EQ(helper->animator()->CurrentStateName(0), "battle01");
    EXPECT_FLOAT_EQ(startTime, 0.5f);
    // (The model's own behaviour, when its type is entered, fires the trigger at start-up too.)
    const int triggers = helper->animator()->TriggerCount(engine::Animator::StringToHash("Trigger"));
    helper->SetAction(201);
    EXPECT_EQ(helper->GetAction(), 201);
    EXPECT_EQ(helper->animator()->TriggerCount(engine::Animator::StringToHash("Trigger")), triggers + 1);
    helper->SetBattleAction();
    EXPECT_FLOAT_EQ(helper->animator()->GetFloat("Battle"), 1.0f);

    // Before a camera: turned, offset, and with the UI scaling in the camera's frame.
    Ref<SceneObject> camera = SceneObject::Create("camera");
    camera->transform()->SetLocalScale({2, 2, 2});
    helper->AttachToCamera(camera->transform(), true, 40, -1);
    EXPECT_EQ(got->transform()->parent(), camera->transform());
    EXPECT_TRUE(Vector3::Approximately(got->transform()->localPosition(), {0, -0.5f, 20}));
    EXPECT_TRUE(Vector3::Approximately(got->transform()->localScale(), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Vector3::Approximately(got->transform()->localRotation() * Vector3::forward(), {0, 0, -1}));

    EXPECT_EQ(helper->Destroy(), got->name());
    EXPECT_FALSE(helper->GetGameObj());
    helper->Show(false);  // nothing held: nothing happens
    EXPECT_EQ(helper->Destroy(), "");
    EXPECT_EQ(helper->GetAction(), 0);
    engine::App::Step(0.0f);
    EXPECT_FALSE(got);

    // A hero the loader cannot give calls nothing.
    bool called = false;
    run.Run(helper->LoadHeroFunc("9999", [&](Ref<SceneObject>) { called = true; }));
    EXPECT_FALSE(called);
}

TEST(ModelHelperTest, ADeliveredModelTakesThePlaceOfTheHeldOneWhichIsDestroyed) {
    LoaderRun run;
    auto helper = std::make_shared<ModelHelper>();
    Ref<SceneObject> hero, character;
    run.Run(helper->LoadHeroFunc("m001", [&](Ref<SceneObject> m) { hero = m; }));
    ASSERT_TRUE(hero);
    run.Run(helper->LoadCharacterFunc(kStyle, [&](Ref<SceneObject> m) { character = m; }));
    ASSERT_TRUE(character);
    EXPECT_EQ(helper->GetGameObj(), character.get());
    engine::App::Step(0.0f);
    EXPECT_FALSE(hero);
    EXPECT_TRUE(character);
}

TEST(ModelHelperTest, ClosetLoadsApplyTheHairRulesAndHangTheItemsOnTheirDummies) {
    LoaderRun run;
    run.LoadTables();
    Wear({kSword, kCap, 0, 0});
    EXPECT_EQ(ModelHelper::ApplyCharacterItemRule(kStyle), "b|2|b2002s01|f|bf001s01|h|bh201s01");

    auto helper = std::make_shared<ModelHelper>();
    Ref<SceneObject> got;
    run.Run(helper->LoadCharacterAllClosetFunc(kStyle, [&](Ref<SceneObject> m) { got = m; }));
    ASSERT_TRUE(got);
    ASSERT_TRUE(LoaderRun::Settle());
    // The half hair (one material), the cap on the head, the sword in the hand.
    EXPECT_EQ(MaterialNames(got.get()), (std::vector<std::string>{"b2002s01_mat", "bf001s01_mat", "bh201s01_mat"}));
    Ref<engine::Transform> hand = got->transform()->Find("Bip01/Spine/L05");
    Ref<engine::Transform> head = got->transform()->Find("Bip01/Spine/Head/L15");
    ASSERT_TRUE(hand && head);
    ASSERT_EQ(hand->childCount(), 1);
    EXPECT_EQ(hand->GetChild(0)->gameObject()->name(), "w0001");
    EXPECT_TRUE(Vector3::Approximately(hand->GetChild(0)->position(), hand->position()));
    ASSERT_EQ(head->childCount(), 1);
    EXPECT_EQ(helper->GetGameObj(), got.get());
    EXPECT_TRUE(got->activeSelf());

    // The scene load takes the head item only.
    auto scene = std::make_shared<ModelHelper>();
    Ref<SceneObject> sceneModel;
    run.Run(scene->LoadCharacterSceneFunc(kStyle, [&](Ref<SceneObject> m) { sceneModel = m; }));
    ASSERT_TRUE(LoaderRun::Settle());
    ASSERT_TRUE(sceneModel);
    EXPECT_EQ(sceneModel->transform()->Find("Bip01/Spine/L05")->childCount(), 0);
    EXPECT_EQ(sceneModel->transform()->Find("Bip01/Spine/Head/L15")->childCount(), 1);

    // A four-slot closet of another length loads nothing.
    bool called = false;
    run.Run(helper->LoadCharacterAllClosetFunc(kStyle, std::vector<int>{kSword, kCap}, [&](Ref<SceneObject>) { called = true; }, false));
    EXPECT_FALSE(called);
    // The four-slot load: the callback first, the items after it.
    int itemsAtCallback = -1;
    Ref<SceneObject> four;
    run.Run(helper->LoadCharacterAllClosetFunc(kStyle, std::vector<int>{kSword, 0, 0, 0},
                                               [&](Ref<SceneObject> m) {
                                                   four = m;
                                                   itemsAtCallback = m->transform()->Find("Bip01/Spine/L05")->childCount();
                                               },
                                               true));
    ASSERT_TRUE(LoaderRun::Settle());
    ASSERT_TRUE(four);
    EXPECT_EQ(itemsAtCallback, 0);
    EXPECT_EQ(four->transform()->Find("Bip01/Spine/L05")->childCount(), 1);
    EXPECT_EQ(MaterialNames(four.get()).size(), 4u);  // full hair: two materials
    EXPECT_TRUE(helper->skin());
}

TEST(ModelHelperTest, TheMainCharacterIsRequestedOnceUntilTheLoaderReleasesItsResources) {
    LoaderRun run;
    run.LoadTables();
    Wear({kSword, 0, 0, 0});
    ResourceUtil::LoadMainChar();
    EXPECT_TRUE(ResourceUtil::IsLoadMainChar());
    const size_t queued = ResourceLoader::Instance()->QueueLength();
    ResourceUtil::LoadMainChar();  // queues nothing more
    EXPECT_EQ(ResourceLoader::Instance()->QueueLength(), queued);
    ASSERT_TRUE(LoaderRun::Settle());
    // The built model is gone; its pieces stay loaded for the actors.
    EXPECT_FALSE(SceneObject::FindByName("b"));
    EXPECT_TRUE(ResourceLoader::IsCharacterDownloaded(kStyle));
    EXPECT_TRUE(ResourceLoader::Adapter()->FetchItem("w0001"));
    Ref<SceneObject> copy = ResourceLoader::Adapter()->FetchCharacter(kStyle);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), kStyle);

    ResourceLoader::ReleaseUnUsed();
    EXPECT_FALSE(ResourceUtil::IsLoadMainChar());
}

TEST(ModelHelperTest, TheLoadedMainCharacterIsBuiltOntoAnActorWithTheWornItems) {
    RegisterActorStateBehaviours();
    LoaderRun run;
    run.LoadTables();
    std::shared_ptr<CharData> me = Wear({kSword, kCap, 0, 0});
    const std::string costumed = ModelHelper::ApplyCharacterItemRule(kStyle);
    // Not loaded yet: nothing to build.
    Ref<IActor> early = SceneObject::Create("early")->AddComponent<IActor>();
    EXPECT_FALSE(ResourceUtil::CreateChar(early.get()));
    EXPECT_FALSE(early->ModelRoot());

    ResourceUtil::LoadMainChar();
    ASSERT_TRUE(LoaderRun::Settle());
    Ref<IActor> actor = SceneObject::Create("player")->AddComponent<IActor>();
    actor->transform()->SetPosition({3, 0, 4});
    ASSERT_TRUE(ResourceUtil::CreateChar(actor.get()));
    Ref<SceneObject> model = actor->ModelRoot();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name(), costumed);
    EXPECT_TRUE(model->activeInHierarchy());
    EXPECT_EQ(model->transform()->parent(), actor->transform());
    Ref<engine::Animator> animator = model->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(animator->applyRootMotion);
    EXPECT_TRUE(model->GetComponent<engine::SkinnedMeshRenderer>()->updateWhenOffscreen());
    EXPECT_FALSE(model->GetComponent<engine::SkinnedMeshRenderer>()->receiveShadows);
    // Bound to the actor, with the player dummies.
    ASSERT_TRUE(actor->GetActorModelData());
    EXPECT_EQ(actor->GetActorModelData()->m_Actor.get(), actor.get());
    EXPECT_EQ(actor->GetActorModelData()->GetDummyByName("L05"), model->transform()->Find("Bip01/Spine/L05").get());
    // Its animator's base layer reports to the model behaviour, and so does the move layer.
    EXPECT_TRUE(actor->GetActorModelData()->GetNowMachineBehaviour());
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error, "m_BaseLayerControler null"));
    animator->SetInteger("ActionID", 302);
    engine::App::Step(1.0f / 30.0f);
    engine::App::Step(1.0f / 30.0f);
    EXPECT_EQ(animator->CurrentStateName(1), "move");
    // The sword in the hand, the cap on the head.
    ASSERT_EQ(model->transform()->Find("Bip01/Spine/L05")->childCount(), 1);
    EXPECT_EQ(model->transform()->Find("Bip01/Spine/L05")->GetChild(0)->gameObject()->name(), "w0001_prefab(Clone)");
    ASSERT_EQ(model->transform()->Find("Bip01/Spine/Head/L15")->childCount(), 1);
    EXPECT_EQ(model->transform()->Find("Bip01/Spine/Head/L15")->GetChild(0)->gameObject()->name(), "b1101_prefab(Clone)");

    // A worn item the loader has not got is skipped; the character is still built.
    me->ClosetList() = {kSword, kCap, 0, kNoModel};
    Ref<IActor> second = SceneObject::Create("second")->AddComponent<IActor>();
    ASSERT_TRUE(ResourceUtil::CreateChar(second.get()));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "BindCharacter null object."));
    EXPECT_NE(second->ModelRoot(), model);
    EXPECT_EQ(second->ModelRoot()->transform()->Find("Bip01/Spine/L05")->childCount(), 1);

    // Nothing worn: the plain character, no item bound.
    me->ClosetList() = {0, 0, 0, 0};
    ResourceUtil::SetIsLoadMainChar(false);
    ResourceUtil::LoadMainChar();
    ASSERT_TRUE(LoaderRun::Settle());
    Ref<IActor> plain = SceneObject::Create("plain")->AddComponent<IActor>();
    ASSERT_TRUE(ResourceUtil::CreateChar(plain.get()));
    EXPECT_EQ(plain->ModelRoot()->name(), kStyle);
    EXPECT_EQ(plain->ModelRoot()->transform()->Find("Bip01/Spine/L05")->childCount(), 0);
    EXPECT_EQ(plain->ModelRoot()->transform()->Find("Bip01/Spine/Head/L15")->childCount(), 0);
}
