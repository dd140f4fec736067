// The game's own cutscene clips on the sequencer: voice names, animator
// states, layer culling of the director camera and the actors.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "data/player/DB.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "engine/App.h"
#include "engine/Layers.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/rendering/Camera.h"
#include "presentation/staging/StagingComponents.h"
#include "presentation/staging/cutscenes/KyActorVoice.h"
#include "presentation/staging/cutscenes/KyAnimatorClip.h"

TEST(CutsceneClips, VoiceNamesFromHeroesAndTeamSlots) {
    DB* db = DB::instance();
    std::shared_ptr<TeamData> team = db->TeamDB()->NowSelectTeamData();
    ASSERT_TRUE(team);
    team->SetTeamMember(0, 1001);
    team->SetTeamMember(2, 1003);
    struct Case {
        const char* actor;
        EActorVoiceType type;
        const char* voice;
    } cases[] = {
        {"h12", eAVT_NormalAttack, "h012_5"},
        {"h7", eAVT_Victory, "h007_13"},
        {"tm1", eAVT_Greet, "h1001_2"},
        {"tm3", eAVT_Death, "h1003_4"},
        {"tm", eAVT_Greet, ""},
        {"x12", eAVT_Greet, ""},
        {"", eAVT_Greet, ""},
    };
    for (const Case& c : cases) {
        KyActorVoice clip;
        clip.m_ActorName = c.actor;
        clip.m_ActorVoiceType = c.type;
        EXPECT_EQ(clip.VoiceName(), c.voice) << c.actor;
    }
    // A random type is one of 1 to 13.
    KyActorVoice random;
    random.m_ActorName = "h1";
    for (int i = 0; i < 20; ++i) {
        const std::string name = random.VoiceName();
        const int type = std::stoi(name.substr(5));
        EXPECT_GE(type, 1);
        EXPECT_LE(type, 13);
    }
}

TEST(CutsceneClips, AnimatorStatesMapByNameAndThePlayerStandsAndWalks) {
    using S = EKyAnimatorState;
    using A = IActorAnimState;
    struct Case {
        S in;
        bool player;
        A out;
    } cases[] = {
        {S::Stand, false, A::Stand},      {S::Idle, false, A::Idle},       {S::Idle, true, A::Stand},
        {S::Move, true, A::Walk},         {S::Move, false, A::Move},       {S::Society06, false, A::Society06},
        {S::Society07, false, A::Society07}, {S::Society16, false, A::Society16},
        {S::Society17, false, static_cast<A>(24)}, {S::Society26, false, static_cast<A>(33)},
        {S::Condition, false, A::Condition}, {S::Shoot51, false, A::Shoot51}, {S::Shoot4, false, A::Shoot4},
        {S::Condition02, false, A::Condition02}, {S::None, false, A::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KyAnimatorClip::Convert(c.in, c.player), c.out) << static_cast<int>(c.in);
}

TEST(CutsceneClips, CullingPutsActorsOnTheCutsceneLayerAndRestoresEachOwnLayer) {
    RegisterStagingComponents();
    const int cutScene = engine::Layers::NameToLayer("CutScene");
    ASSERT_GE(cutScene, 0);
    const nlohmann::json tpl = nlohmann::json::parse(R"({
      "name": "cs", "components": [{"type": "engine.Cutscene", "duration": 2, "groups": [
        {"name": "director", "camera": "cam", "tracks": [{"type": "KyActionTrack", "clips": [
          {"type": "KyCulling", "start": 0.5, "m_length": 1.0, "m_clearFlag": 2, "m_backgroundColor": [0, 0, 0, 1]}]}]},
        {"name": "a", "actor": "a"}, {"name": "b", "actor": "b"}]}],
      "children": [{"name": "cam", "components": [{"type": "engine.Camera", "cullingMask": 5}]},
                   {"name": "a", "layer": 3, "children": [{"name": "a1", "layer": 3}]},
                   {"name": "b", "layer": 7}]})");
    engine::Ref<engine::SceneObject> object = engine::ObjectTemplate::Instantiate(tpl);
    engine::Ref<engine::Cutscene> cutscene = object->GetComponent<engine::Cutscene>();
    engine::Camera* camera = cutscene->currentDirectorCamera();
    ASSERT_NE(camera, nullptr);
    cutscene->Play();
    for (int i = 0; i < 6; ++i) engine::App::Step(0.1f);
    EXPECT_EQ(camera->cullingMask, 1 << cutScene);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(object->FindChild("a/a1")->layer(), cutScene);
    EXPECT_EQ(object->FindChild("b")->layer(), cutScene);
    for (int i = 0; i < 10; ++i) engine::App::Step(0.1f);
    EXPECT_EQ(camera->cullingMask, 5);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Skybox);
    EXPECT_EQ(object->FindChild("a")->layer(), 3);
    EXPECT_EQ(object->FindChild("a/a1")->layer(), 3);
    EXPECT_EQ(object->FindChild("b")->layer(), 7);
}
