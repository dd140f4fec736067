// The game's own cutscene clips on the sequencer: voice names, animator
// states, layer culling of the director camera and the actors; played over
// the sample: a verbatim text, a looping sound effect, an effect on the
// actor, the skin fade.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "data/player/DB.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "engine/App.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponents.h"
#include "presentation/actors/ActorEffectControler.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/staging/StagingComponents.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/cutscenes/KyActorVoice.h"
#include "presentation/staging/cutscenes/KyAnimatorClip.h"
#include "../StagingFixture.h"

// A name is "h", the hero number padded to three digits, "_" and the type's number: "h7" with type
// 13 gives "h007_13". A longer number such as 1001 is kept whole. "tm" names count team slots from
// 1, so "tm1" reads slot 0 and "tm3" slot 2. A missing number or an unknown prefix gives an empty
// name.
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
        // A new clip for each case, so nothing carries over from the case before.
        KyActorVoice clip;
        clip.m_ActorName = c.actor;
        clip.m_ActorVoiceType = c.type;
        EXPECT_EQ(clip.VoiceName(), c.voice) << c.actor;
    }
    // A random type is one of 1 to 13.
    KyActorVoice random;
    // The voice type is left at its default, which is what makes VoiceName() draw a random one.
    random.m_ActorName = "h1";
    for (int i = 0; i < 20; ++i) {
        const std::string name = random.VoiceName();
        // "h001_" is five characters long, so the type's number starts at index 5. std::stoi would
        // throw if no number stood there.
        const int type = std::stoi(name.substr(5));
        EXPECT_GE(type, 1);
        EXPECT_LE(type, 13);
    }
}

TEST(CutsceneClips, AnimatorStatesMapByNameAndThePlayerStandsAndWalks) {
    using S = EKyAnimatorState;
    using A = IActorAnimState;
    // The player flag changes two of the states listed: Idle becomes Stand and Move becomes Walk.
    // From Society17 on, the expected values are given as numbers, 17 to 24 and 26 to 33, so the
    // states keep a fixed distance of 7.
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
    // The template below names its components by type string, so the types have to be registered
    // before it is instantiated.
    RegisterStagingComponents();
    const int cutScene = engine::Layers::NameToLayer("CutScene");
    // The layer number is used as a shift count below, and shifting by a negative number is
    // undefined.
    ASSERT_GE(cutScene, 0);
    // The clip runs from 0.5 to 1.5 s in a cutscene of 2 s. The camera's own mask is 5, layers 0
    // and 2. The actors start on different layers, 3 and 7, and one has a child, so the test can
    // tell whether each object gets its own layer back.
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
    // Six steps reach 0.6 s, just inside the clip.
    for (int i = 0; i < 6; ++i) engine::App::Step(0.1f);
    EXPECT_EQ(camera->cullingMask, 1 << cutScene);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(object->FindChild("a/a1")->layer(), cutScene);
    EXPECT_EQ(object->FindChild("b")->layer(), cutScene);
    // Ten more steps reach 1.6 s, after the clip's end but before the cutscene's, so it is the
    // clip's end that restores the values.
    for (int i = 0; i < 10; ++i) engine::App::Step(0.1f);
    EXPECT_EQ(camera->cullingMask, 5);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Skybox);
    EXPECT_EQ(object->FindChild("a")->layer(), 3);
    EXPECT_EQ(object->FindChild("a/a1")->layer(), 3);
    EXPECT_EQ(object->FindChild("b")->layer(), 7);
}

namespace cutscene_clips_test {

// Clips played over the packed sample: the text table, loaded audio and
// effects, the audio manager.
class CutsceneClipsPlay : public tztest::StagingFixture {
protected:
    // The base SetUp comes first because m_Loader is used right after it. The UI types are
    // registered so that a template can hold an engine.Text, and the tables supply the text that a
    // clip names by its index.
    void SetUp() override {
        StagingFixture::SetUp();
        engine::RegisterUIComponents();
        engine::Log::SetCapture(true);
        m_Loader->LoadTables();
        MakeAudioMgr();
        engine::App::Step(1.0f / 30);  // the audio manager up
    }
    // A cutscene of one actor group "a" (the child "a") holding the clip.
    static engine::Ref<engine::Cutscene> Make(float duration, const nlohmann::json& clip,
                                               const nlohmann::json& actor = nlohmann::json::object()) {
        // The actor description is copied so that its name can be forced to "a", the name the
        // group uses to find its actor among the children.
        nlohmann::json a = actor;
        a["name"] = "a";
        // In nlohmann::json a braced list of pairs that each start with a string becomes an
        // object. The extra pair of braces around the component, the group and the track makes
        // each of them an array with one object; without it the lists would turn into plain
        // objects.
        const nlohmann::json tpl = {
            {"name", "cs"},
            {"components",
             {{{"type", "engine.Cutscene"},
               {"duration", duration},
               {"groups", {{{"name", "a"}, {"actor", "a"}, {"tracks", {{{"type", "KyActionTrack"}, {"clips", {clip}}}}}}}}}}},
            {"children", {a}}};
        engine::Ref<engine::SceneObject> object = engine::ObjectTemplate::Instantiate(tpl);
        // A failed instantiation gives an empty reference, which the tests can assert on before
        // they play the cutscene.
        return object ? object->GetComponent<engine::Cutscene>() : engine::Ref<engine::Cutscene>();
    }
};

}  // namespace cutscene_clips_test

using cutscene_clips_test::CutsceneClipsPlay;

TEST_F(CutsceneClipsPlay, AVerbatimTextTypesItselfOutOverItsTimeAndLeavesWithTheClip) {
    // Text 111 of the sample text table is "Equip Hero", ten characters.
    engine::Ref<engine::Cutscene> cs =
        Make(4.0f,
             {{"type", "KyUIText"}, {"start", 0.0}, {"m_length", 3.0}, {"m_blendOut", 0.5}, {"m_textIndex", 111},
              {"m_textMode", 1}, {"m_verbetimTime", 2.0}, {"m_color", {1, 1, 1, 1}}},
             {{"active", false}, {"components", {{{"type", "engine.Text"}}}}});
    // Ten characters over 2 s are five a second, so 1 s shows "Equip". The blend-out covers the
    // last 0.5 s of the clip, from 2.5 to 3 s, which makes the alpha one half at 2.75 s.
    ASSERT_TRUE(cs);
    engine::SceneObject* actor = cs->groups()[0]->actor();
    ASSERT_NE(actor, nullptr);
    // The actor starts inactive and the clip switches it on, so the component is fetched from an
    // inactive object here.
    engine::Ref<engine::Text> text = actor->GetComponent<engine::Text>();
    cs->Play();
    // Steps of 0.25 s are exact in binary floating point, so the times add up without rounding
    // error and land exactly on the moments checked.
    engine::App::StepFrames(4, 0.25f);  // t = 1 s
    EXPECT_TRUE(actor->activeSelf());
    EXPECT_EQ(text->text(), "Equip");
    engine::App::StepFrames(4, 0.25f);  // t = 2 s
    EXPECT_EQ(text->text(), "Equip Hero");
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);
    engine::App::StepFrames(3, 0.25f);  // t = 2.75 s: half way through the blend-out
    EXPECT_NEAR(text->color.a, 0.5f, 1e-4f);
    // This is 3.25 s, past the clip's end at 3 s but still within the cutscene's 4 s.
    engine::App::StepFrames(2, 0.25f);  // past the clip's end
    EXPECT_FALSE(actor->activeSelf());
}

TEST_F(CutsceneClipsPlay, ALoopingSoundEffectStartsAgainAtEachWholeLengthOfItsSound) {
    Clip("uisound_gacha");  // half a second
    AudioMgr::StatusChange(EAudioMgrStatusName::CutScene, false, 0.0f);  // as the player switches it
    engine::Ref<engine::Cutscene> cs =
        Make(2.0f, {{"type", "KyAudioClip"}, {"start", 0.0}, {"m_length", 1.8}, {"m_audioName", "uisound_gacha"},
                    {"m_loop", true}, {"m_soundType", 0}});
    ASSERT_TRUE(cs);
    // Audio events carry absolute times and SetUp has already stepped a frame, so the starts are
    // measured from here.
    const float start = engine::Time::unscaledTime();
    cs->Play();
    // Fifty frames of 0.04 s cover the full 2 s. A start at 2.0 s would lie outside the 1.8 s
    // clip, so four starts are expected.
    engine::App::StepFrames(50, 0.04f);
    std::vector<float> starts;
    for (const engine::AudioEvent& e : engine::Audio::EventsOfClip("uisound_gacha"))
        if (e.kind == engine::AudioEvent::Kind::OneShot || e.kind == engine::AudioEvent::Kind::Play)
            starts.push_back(e.time - start);
    ASSERT_EQ(starts.size(), 4u);  // at its start, then at 0.5, 1.0 and 1.5 s
    // A restart falls on the first frame at or after the whole length: 0.5 s is reached in the
    // 13th frame, at 0.52 s. The tolerance of 0.05 is therefore a little more than one frame.
    EXPECT_NEAR(starts[1], 0.5f, 0.05f);
    EXPECT_NEAR(starts[2], 1.0f, 0.05f);
    EXPECT_NEAR(starts[3], 1.5f, 0.05f);
}

TEST_F(CutsceneClipsPlay, AnEffectClipShowsOneEffectOnItsActorUntilItsEnd) {
    // The effect is loaded ahead of the cutscene, and Complete() finishes the request before the
    // clip asks for the effect by name.
    std::shared_ptr<IAsyncRequestLoad> batch = ResourceLoader::Adapter()->AsyncRequestLoad(true);
    batch->AddEffect("eff_hit01");
    Complete();
    engine::Ref<engine::Cutscene> cs =
        Make(2.0f, {{"type", "KyEffectClip"}, {"start", 0.5}, {"m_length", 1.0}, {"m_effectName", "eff_hit01"}});
    ASSERT_TRUE(cs);
    engine::SceneObject* actor = cs->groups()[0]->actor();
    const auto effects = [] { return EffectManager::instance()->effects().size(); };
    // Counts are compared with this starting value, so effects that the manager may already hold
    // do not matter.
    const std::size_t before = effects();
    cs->Play();
    engine::App::StepFrames(4, 0.25f);  // t = 1 s
    // Several frames have fallen inside the clip by now, from 0.5 to 1 s, and still there is one
    // new effect, not one for each frame.
    EXPECT_EQ(effects(), before + 1);
    ASSERT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "Create Effect: "));
    // The newest effect is the last in the manager's list, so back() is the one the clip has just
    // made.
    engine::Ref<engine::SceneObject> effect = EffectManager::instance()->effects().back()->m_ActorEffectControler->gameObject();
    EXPECT_EQ(effect->transform()->parent(), actor->transform());
    engine::App::StepFrames(3, 0.25f);  // t = 1.75 s: past the clip's end
    EXPECT_EQ(effects(), before);
    // A part without model data shows nothing.
    engine::Log::ClearCaptured();
    engine::Ref<engine::Cutscene> onPart = Make(
        2.0f, {{"type", "KyEffectClip"}, {"start", 0.0}, {"m_length", 1.0}, {"m_effectName", "eff_hit01"}, {"m_effectAtActorPart", 11}});
    onPart->Play();
    // The time is 0.5 s, inside the clip, so the missing effect is not a matter of the clip having
    // ended.
    engine::App::StepFrames(2, 0.25f);
    EXPECT_EQ(effects(), before);
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Log, "Create Effect: "));
}

TEST_F(CutsceneClipsPlay, ASkinClipFadesTheActorsMeshesByItsCurveAndReversingPutsThemBack) {
    // The curve's keys run over the clip's length as 0 to 1. At 1.5 s the clip is 1 s into its 2
    // s, half way, so the alpha is 0.5.
    engine::Ref<engine::Cutscene> cs =
        Make(3.5f, {{"type", "KySkinRenderClip"}, {"start", 0.5}, {"m_length", 2.0}, {"m_alpha", {{0, 1}, {1, 0}}}});
    ASSERT_TRUE(cs);
    engine::SceneObject* actor = cs->groups()[0]->actor();
    // The template's actor has no mesh, so one is added below it before Play(), which sets up the
    // alpha of the meshes it finds.
    engine::Ref<engine::SceneObject> body = engine::SceneObject::Create("body", actor->transform());
    engine::Ref<engine::SkinnedMeshRenderer> mesh = body->AddComponent<engine::SkinnedMeshRenderer>();
    auto material = std::make_shared<engine::Material>();
    // The alpha of 0.3 differs from the curve's start, which shows that the clip sets the alpha
    // outright and does not scale the material's own. Red, green and blue have to stay as they
    // are.
    material->SetColor("_Color", engine::Color(0.2f, 0.4f, 0.6f, 0.3f));
    mesh->SetSharedMaterials({material});
    // Reads the colour through the renderer on each call, so the check sees the material the
    // renderer is using at that moment.
    const auto color = [&] { return mesh->materials()[0]->GetColor("_Color"); };
    cs->Play();
    EXPECT_FLOAT_EQ(color().a, 1.0f);  // set up at full alpha
    EXPECT_FLOAT_EQ(color().r, 0.2f);
    engine::App::StepFrames(6, 0.25f);  // t = 1.5 s: half way down the curve
    EXPECT_NEAR(color().a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(color().b, 0.6f);
    engine::App::StepFrames(4, 0.25f);  // t = 2.5 s: the clip's end
    EXPECT_NEAR(color().a, 0.0f, 1e-4f);
    // This is 3 s, after the clip but before the cutscene's end at 3.5 s.
    engine::App::StepFrames(2, 0.25f);  // the last alpha stays
    EXPECT_NEAR(color().a, 0.0f, 1e-4f);
    // Going back before the clip's start gives the alpha set up by Play(), 1, and not the
    // material's first value of 0.3.
    cs->SetTime(0.25f);  // back before the clip
    EXPECT_FLOAT_EQ(color().a, 1.0f);
}
