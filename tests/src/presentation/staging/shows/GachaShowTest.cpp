// The gacha draw show over the packed sample: the door stage, a scripted
// drag of the gem plate (gems lit and counted, the spin), the egg stage
// with its rarity effects at 4.5, 5.1 and 5.7 s, the result screen; the
// plate drag's counting rules; skip; debug-free start.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIComponents.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/staging/shows/GachaController.h"
#include "presentation/staging/shows/IShowScreens.h"
#include "../StagingFixture.h"

namespace gacha_show_test {

// Plays the gacha show on a scene built from bare nodes, with pointer input scripted along a
// circle round the screen centre. The recorder replaces the real screens and keeps the result it
// was given, while the fixture notes each switch of the home camera. A typical test creates the
// controller, starts it, steps to the drag stage, drags the plate far enough for a spin and then
// follows the egg stage to the result screen. Helpers read progress from the controller's state,
// the live effects and the audio event log. The last test checks the plate's counting rules
// without a running show.
struct ResultScreens : IShowScreens {
    std::vector<std::string> calls;
    // Its id list stays empty until ShowGachaResult runs, which the skip test uses to show that
    // the result has not opened yet.
    GachaResult shown;
    // Read through IsFirstRollTutorial; the tutorial test sets it before it creates the
    // controller.
    bool firstRoll = false;
    bool IsFirstRollTutorial() override { return firstRoll; }
    void HideTopUI() override { calls.push_back("hide top"); }
    void ShowTopUI() override { calls.push_back("show top"); }
    // Only notes the call: both the result and the callback passed in are ignored, and the
    // callback is never invoked.
    void PrepareGachaResult(const GachaResult&, std::function<bool()>) override { calls.push_back("prepare result"); }
    void ShowGachaResult(const GachaResult& result) override {
        calls.push_back("show result");
        shown = result;
    }
};

// An empty parent makes a root node.
engine::Ref<engine::SceneObject> Node(const std::string& name, const engine::Ref<engine::SceneObject>& parent) {
    return engine::SceneObject::Create(name, parent ? parent->transform() : nullptr);
}

// Walks a slash-separated path below a node, reusing children that exist and creating those that
// don't, and returns the last one. With "04/UA00158" it first takes "04", then "UA00158", where no
// further slash ends the loop. Because nodes are reused, later calls can extend the same branch,
// and a call with a finished path simply looks the node up.
engine::Ref<engine::SceneObject> Path(const std::string& path, engine::Ref<engine::SceneObject> at) {
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        engine::Ref<engine::SceneObject> next = at->FindChild(part);
        at = next ? next : Node(part, at);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

// Gives the node an Animation with a single clip and makes that clip the current one. The length
// is in seconds and there is no real motion data behind it.
void WithClip(const engine::Ref<engine::SceneObject>& o, const char* name, float length) {
    engine::Ref<engine::Animation> anim = o->AddComponent<engine::Animation>();
    anim->AddClip(name, length);
    anim->clip = name;
}

class GachaShow : public tztest::StagingFixture {
protected:
    void SetUp() override {
        StagingFixture::SetUp();
        engine::RegisterUIComponents();  // the overlay's image, button and tween
        m_Loader->LoadTables();
        MakeAudioMgr();
        Clip("uisound_gacha");  // the effects' sound, loaded with them
        Service<IShowScreens>::Wire(m_Screens);
        // Listening starts before any controller exists, so the first switch of the home camera is
        // caught too.
        EventNote::Add(EventKeys::ACTIVE_CURRENT_CAMERA, m_OnHomeCamera);
        engine::Ref<engine::SceneObject> cams = Node("Camera_Transforms", {});
        Path("Camera_Transform_4/Main Camera_4", cams);
        engine::Ref<engine::SceneObject> object = Node("Object", {});
        WithClip(Path("04/UA00158", object), "door", 1.0f);
        Path("04/UA00158/UA00159_effect/s01011a", object);
        m_Plate = Path("04/UA00157", object);
        WithClip(m_Plate, "plate", 7.0f);
        Path("UA00157_EFFECT/0_1/s01010a", m_Plate);
        Path("Bip01/Bip01 Pelvis/Box035", m_Plate);
        Path("L11", m_Plate);
        // Eight gem nodes, gem01 to gem08, each with its own position child pos_gem01 to
        // pos_gem08.
        for (int i = 1; i <= 8; ++i) Path("Bip01/Bip01 Pelvis/Dummy002/gem0" + std::to_string(i) + "/pos_gem0" + std::to_string(i), m_Plate);
        // The pelvis lies so that the turn node's right axis turns against its local turn.
        engine::Ref<engine::SceneObject> pelvis = Path("Bip01/Bip01 Pelvis", m_Plate);
        m_Turn = Path("Dummy004", pelvis);
        // Tries both pelvis tilts instead of assuming the engine's rotation sense. With the turn
        // node at a local yaw of 30 degrees, the world direction of its right axis is measured in
        // the XY plane; the wanted tilt reads -30, so adding 30 gives about 0 and the loop stops.
        // The other tilt reads +30, gives 60 and is passed over. The pelvis keeps the tilt that
        // was set last.
        for (float x : {90.0f, -90.0f}) {
            pelvis->transform()->SetLocalRotation(engine::Quaternion::Euler(x, 0.0f, 0.0f));
            m_Turn->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
            const engine::Vector3 r = m_Turn->transform()->right();
            if (std::fabs(std::atan2(r.y, r.x) * 57.29578f + 30.0f) < 0.1f) break;
        }
        // Undoes the 30-degree probe, so the plate starts at rest.
        m_Turn->transform()->SetLocalRotation(engine::Quaternion::identity());
    }
    // Steps until the show reaches a state.
    static bool StepTo(GachaController::EGachaState state, int frames = 600) {
        return tztest::LoaderRun::StepUntil([state] { return GachaController::Controller()->State() == state; }, frames);
    }
    // A screen point 200 pixels from the centre. Zero degrees lies to the right of it and 90
    // degrees lies 200 pixels further along y; 57.29578 converts degrees to radians.
    static engine::Vector2 OnCircle(float degrees) {
        const float r = degrees / 57.29578f;
        return engine::Vector2(static_cast<float>(engine::Screen::width() / 2) + 200.0f * std::cos(r),
                               static_cast<float>(engine::Screen::height() / 2) + 200.0f * std::sin(r));
    }
    // A drag around the centre from one angle to another, one step a frame.
    static void DragAround(float from, float to, float step) {
        engine::InputSource::PointerDown(OnCircle(from));
        engine::App::Step(1.0f / 30);
        const float dir = to > from ? 1.0f : -1.0f;
        // The small tolerance keeps the final position in the loop even when repeated float
        // addition lands slightly past it.
        for (float a = from + dir * step; dir * (to - a) >= -0.001f; a += dir * step) {
            engine::InputSource::PointerMove(OnCircle(a));
            engine::App::Step(1.0f / 30);
        }
        engine::InputSource::PointerUp(OnCircle(to));
        engine::App::Step(1.0f / 30);
    }
    // The rarity and egg effects spawned while the egg stage runs, with their
    // time since it started.
    static std::vector<std::pair<std::string, float>> EggStage() {
        GachaController* show = GachaController::Controller();
        const float start = engine::Time::time();
        std::set<int> seen;
        // Effects already alive, such as the lit gems, are marked as seen, so only those spawned
        // from here on are reported.
        for (const auto& e : EffectManager::instance()->effects()) seen.insert(e->m_EffectID);
        std::vector<std::pair<std::string, float>> flares;
        for (int i = 0; i < 240 && show->State() == GachaController::eGS_TurnEggShow; ++i) {
            // The marks fall in mid-frame: 4.5 s is 112.5 frames of 0.04 s, so the effect shows up
            // after frame 113, at about 4.52 s. An effect is thus noted up to one frame late,
            // which the tests' tolerance of 0.05 s covers.
            engine::App::Step(0.04f);  // frames that never end on a mark
            for (const auto& e : EffectManager::instance()->effects()) {
                // The insert fails for an ID already known, so an effect that lives for many
                // frames is reported once.
                if (!seen.insert(e->m_EffectID).second) continue;
                // Matches by prefix and keeps the first six characters, so anything appended to
                // the effect's name does not matter.
                if (e->Name().rfind("s9052", 0) == 0)
                    flares.emplace_back(e->Name().substr(0, 6), engine::Time::time() - start);
            }
        }
        return flares;
    }
    // A node of the skip overlay.
    static engine::Ref<engine::SceneObject> Overlay(const std::string& path) {
        // The overlay may carry its plain name or the one with the clone suffix, so both are
        // tried. Without an overlay the result is an empty reference, which callers assert on.
        engine::Ref<engine::SceneObject> overlay = engine::SceneObject::FindByName("ui_gacha_skip");
        if (!overlay) overlay = engine::SceneObject::FindByName("ui_gacha_skip(Clone)");
        return overlay ? overlay->FindChild(path) : engine::Ref<engine::SceneObject>();
    }
    static bool HasEffect(const std::string& name) {
        for (const auto& e : EffectManager::instance()->effects())
            if (e->Name().rfind(name, 0) == 0) return true;
        return false;
    }
    // Counts all logged events of the clip so far, so a test interested in one stage has to take
    // the count beforehand and compare the difference.
    static std::size_t Played(const std::string& clip) { return engine::Audio::EventsOfClip(clip).size(); }
    // An effect ID of 0 means that the gem is dark.
    static int Lit() {
        int n = 0;
        for (int id : GachaController::Controller()->GemsEffectIDs()) n += id != 0 ? 1 : 0;
        return n;
    }

    void TearDown() override { EventNote::Remove(EventKeys::ACTIVE_CURRENT_CAMERA, m_OnHomeCamera); }

    std::shared_ptr<ResultScreens> m_Screens = std::make_shared<ResultScreens>();
    engine::Ref<engine::SceneObject> m_Plate, m_Turn;
    // Every value received, in order: false when the home camera is switched off, true when it
    // comes back.
    std::vector<bool> m_HomeCamera;
    EventNote::Message<bool> m_OnHomeCamera =
        EventNote::Message<bool>::FromCallable([this](bool on) { m_HomeCamera.push_back(on); });
};

}  // namespace gacha_show_test

using gacha_show_test::GachaShow;

TEST_F(GachaShow, AScriptedDragLightsGemsSpinsShowsTheRarityEffectsAndOpensTheResultScreen) {
    GachaController::CreateGachaController({1001, 1002}, {3, 1}, true);
    GachaController* show = GachaController::Controller();
    ASSERT_NE(show, nullptr);
    // The highest star decides, and rarity starts at 0: stars 3 and 1 give 2.
    EXPECT_EQ(show->Rarity(), 2);
    show->WaitAndStartGacha();
    ASSERT_TRUE(StepTo(GachaController::eGS_DoorOpen));
    EXPECT_TRUE(m_Plate->activeSelf());
    EXPECT_EQ(m_HomeCamera, std::vector<bool>{false});  // the home camera off for the stage camera
    ASSERT_TRUE(StepTo(GachaController::eGS_DragPlate));
    EXPECT_EQ(Lit(), 0);
    // Counter-clockwise from the rest position over a hundred degrees.
    DragAround(0.0f, 100.0f, 10.0f);
    EXPECT_EQ(Lit(), 2);  // the gems of clock positions 1 and 2
    EXPECT_EQ(Played("uisound052"), 3u);  // one per step counted
    EXPECT_EQ(Played("uisound_gacha"), 2u);  // one per gem lit
    // The IDs are indexed by gem and not by clock position: positions 1 and 2 are gems 3 and 2.
    EXPECT_NE(show->GemsEffectIDs()[3], 0);
    EXPECT_NE(show->GemsEffectIDs()[2], 0);
    EXPECT_FLOAT_EQ(show->RotateSpeed(), 2.5f);  // three passes: one full turn
    ASSERT_TRUE(StepTo(GachaController::eGS_TurnEggShow, 60));
    EXPECT_EQ(Lit(), 8);  // the egg stage lights every gem
    EXPECT_EQ(show->TurnRound(), 1);
    // The egg effect of a draw of other than ten results.
    EXPECT_TRUE(HasEffect("s90561"));
    EXPECT_FALSE(HasEffect("s90562"));
    // The rarity effects by the egg stage's clock, each with its sound.
    const std::size_t flareSounds = Played("uisound_gacha");
    const std::vector<std::pair<std::string, float>> flares = EggStage();
    // Must hold before the entries are indexed below.
    ASSERT_EQ(flares.size(), 3u);
    EXPECT_EQ(flares[0].first, "s90522");
    EXPECT_EQ(flares[1].first, "s90523");
    EXPECT_EQ(flares[2].first, "s90524");
    EXPECT_NEAR(flares[0].second, 4.5f, 0.05f);
    EXPECT_NEAR(flares[1].second, 5.1f, 0.05f);
    EXPECT_NEAR(flares[2].second, 5.7f, 0.05f);
    EXPECT_EQ(Played("uisound_gacha"), flareSounds + 3);
    EXPECT_EQ(show->State(), GachaController::eGS_None);
    EXPECT_EQ(m_Screens->shown.ids, (std::vector<int>{1001, 1002}));
    EXPECT_TRUE(m_Screens->shown.gachaAgain);
    // Half a second for the closing steps that follow the result screen: the plate is hidden, the
    // gems go dark and the top UI returns as the last call.
    for (int i = 0; i < 15; ++i) engine::App::Step(1.0f / 30);
    EXPECT_FALSE(m_Plate->activeSelf());
    EXPECT_EQ(Lit(), 0);
    EXPECT_EQ(m_Screens->calls.back(), "show top");
    EXPECT_EQ(m_HomeCamera, (std::vector<bool>{false, true}));
}

TEST_F(GachaShow, ASmallTurnSpringsBackWithoutASpin) {
    GachaController::CreateGachaController(1001, 1, false);
    GachaController* show = GachaController::Controller();
    EXPECT_EQ(show->Rarity(), 0);
    show->WaitAndStartGacha();
    ASSERT_TRUE(StepTo(GachaController::eGS_DragPlate));
    // 20 degrees stops short of the next gem at 45, so no step is counted and the plate turns back
    // by itself.
    DragAround(0.0f, 20.0f, 10.0f);
    for (int i = 0; i < 30; ++i) engine::App::Step(1.0f / 30);
    EXPECT_EQ(show->State(), GachaController::eGS_DragPlate);
    EXPECT_EQ(show->TurnRound(), 0);
    // Taking the remainder against 360 maps an angle such as 359 to -1, so a rest position
    // slightly below zero passes as well.
    EXPECT_NEAR(std::remainder(m_Turn->transform()->localRotation().eulerAngles().y, 360.0f), 0.0f, 1.5f);
}

TEST_F(GachaShow, CreationKeepsOneControllerWithTheDrawsKindListsAndRarity) {
    engine::Log::SetCapture(true);
    GachaController::CreateGachaItemController({10001, 99999}, {1, 1}, true);
    GachaController* show = GachaController::Controller();
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(GachaController::IsValid());
    EXPECT_EQ(show->NowGachaType(), eGT_Item);
    // The unknown item is logged as an error and adds nothing to the rarity, but creation still
    // succeeds.
    EXPECT_EQ(show->Rarity(), 0);
    EXPECT_TRUE(show->GachaAgain);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, " Preload "));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, " itemDB not find, Item ID = 99999"));
    // A draw again reuses the controller; an item's grade gives the rarity.
    GachaController::CreateGachaItemController({10001, 24002}, {1, 1}, false);
    EXPECT_EQ(GachaController::Controller(), show);
    EXPECT_EQ(show->Rarity(), 2);
    // The list form replaces the earlier draw: 99999 is gone and nothing has been appended.
    EXPECT_EQ(show->GachaItemIDs(), (std::vector<int>{10001, 24002}));
    GachaController::DestroyController();
    EXPECT_FALSE(GachaController::IsValid());
    engine::App::Step(1.0f / 30);
    // The single-hero form extends the lists and takes that hero's star.
    GachaController::CreateGachaController(1003, 5, false);
    // The second call appends to the lists but sets the rarity from its own star alone: 2 gives
    // rarity 1, although the list now also holds a 5. The unknown hero is logged and still stays
    // in the list.
    GachaController::CreateGachaController(99999, 2, false);
    // Fetched again, since the pointer from before belongs to the controller that was destroyed.
    show = GachaController::Controller();
    EXPECT_EQ(show->NowGachaType(), eGT_Hero);
    EXPECT_EQ(show->GachaItemIDs(), (std::vector<int>{1003, 99999}));
    EXPECT_EQ(show->GachaItemStars(), (std::vector<int>{5, 2}));
    EXPECT_EQ(show->Rarity(), 1);
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, " heroDB not find, Hero ID = 99999"), 1);
    GachaController::CreateGachaController(std::vector<int>{0, 1002}, std::vector<int>{4, 2}, false);
    // Star 4 belongs to the entry with ID 0 and still counts, as star 2 alone would give rarity 1.
    // It also shows that stars above 3 stay at rarity 2.
    EXPECT_EQ(show->Rarity(), 2);
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "heroDB not find"), 1);  // an id of 0 is no hero
}

// The sample packs what a hero draw's preload asks for: the result screen's
// template and each drawn hero's stand picture.
TEST_F(GachaShow, AHeroDrawsPreloadFindsTheResultScreenAndTheStandPicturesInTheSample) {
    engine::Log::SetCapture(true);
    GachaController::CreateGachaController(std::vector<int>{1001, 1012}, std::vector<int>{1, 2}, false);
    // Lets the preload finish first; otherwise the error count below could be zero merely because
    // nothing had been loaded yet.
    ASSERT_TRUE(tztest::LoaderRun::Settle());
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "LoadAsset Not Find!"), 0);
    ILoadAdapter* loader = ResourceLoader::Adapter();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->FetchIcon("stand_1001_0"));
    EXPECT_TRUE(loader->FetchIcon("stand_1012_0"));
    engine::Ref<engine::SceneObject> result = loader->FetchUI("ui_shift");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->FindChild("gacha/btn_again"));
}

TEST_F(GachaShow, TheRarityEffectsFollowTheDrawsHighestRarity) {
    // Each mark goes one effect higher until the draw's rarity caps it. Star 1 stays at s90522 for
    // all three, star 2 rises once and then repeats s90523, and star 5 reaches s90524.
    struct Case {
        int star;
        std::vector<std::string> flares;
    } cases[] = {{1, {"s90522", "s90522", "s90522"}}, {2, {"s90522", "s90523", "s90523"}},
                 {5, {"s90522", "s90523", "s90524"}}};
    for (const Case& c : cases) {
        // The vectors are spelled out because a bare {1001} would also convert to int and pick the
        // single-hero form.
        GachaController::CreateGachaController(std::vector<int>{1001}, std::vector<int>{c.star}, false);
        GachaController* show = GachaController::Controller();
        show->WaitAndStartGacha();
        ASSERT_TRUE(StepTo(GachaController::eGS_DragPlate));
        DragAround(0.0f, 100.0f, 10.0f);
        ASSERT_TRUE(StepTo(GachaController::eGS_TurnEggShow, 60));
        std::vector<std::string> names;
        for (const auto& f : EggStage()) names.push_back(f.first);
        EXPECT_EQ(names, c.flares) << c.star;
        // Half a second between rounds, so that one show has closed before the next draw is
        // created in the same scene.
        for (int i = 0; i < 15; ++i) engine::App::Step(1.0f / 30);  // the closing routine
    }
}

TEST_F(GachaShow, SkipInTheDoorStageJumpsTheCameraToTheClipEndAndOpensTheDragStage) {
    GachaController::CreateGachaController(1001, 2, false);
    GachaController* show = GachaController::Controller();
    EXPECT_EQ(show->Rarity(), 1);
    show->WaitAndStartGacha();
    ASSERT_TRUE(StepTo(GachaController::eGS_DoorOpen));
    engine::Ref<engine::SceneObject> skip = Overlay("skip");
    engine::Ref<engine::SceneObject> fade = Overlay("black_panel");
    engine::Ref<engine::SceneObject> guide = Overlay("gacha_guide");
    ASSERT_TRUE(skip && fade && guide);
    EXPECT_TRUE(skip->activeSelf());
    EXPECT_FALSE(guide->activeSelf());
    engine::Ref<engine::Animation> camera =
        engine::SceneObject::FindByName("Main Camera_4")->GetComponent<engine::Animation>();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->isPlaying());
    EXPECT_EQ(camera->clip, "dooropen");
    // Goes through the button's own click event, so the overlay's wiring is tested along with the
    // skip itself.
    skip->GetComponent<engine::Button>()->onClick.Invoke();  // the skip button
    // The state changes within the click, whereas the camera jump follows later behind the fade.
    EXPECT_EQ(show->State(), GachaController::eGS_DragPlate);
    EXPECT_FALSE(skip->activeSelf());
    EXPECT_TRUE(fade->activeSelf());
    // Six frames are 0.2 s, before the jump at 0.3 s; six more make 0.4 s, after it.
    for (int i = 0; i < 6; ++i) engine::App::Step(1.0f / 30);
    EXPECT_TRUE(camera->isPlaying());  // the jump waits 0.3 s
    for (int i = 0; i < 6; ++i) engine::App::Step(1.0f / 30);
    EXPECT_FALSE(camera->isPlaying());
    ASSERT_FALSE(camera->samples().empty());
    EXPECT_EQ(camera->samples().back().clip, "dooropen");
    // The camera is posed at 2 s, the end of the door clip, and stays there without playing on.
    EXPECT_FLOAT_EQ(camera->samples().back().time, 2.0f);
    EXPECT_FALSE(engine::SceneObject::FindByName("Object")->FindChild("04/UA00158")->activeSelf());
    EXPECT_TRUE(guide->activeSelf());
    // The fade: black in 0.3 s, clear again 0.7 s later, then hidden.
    for (int i = 0; i < 20; ++i) engine::App::Step(1.0f / 30);
    EXPECT_FALSE(fade->activeSelf());
    EXPECT_EQ(show->State(), GachaController::eGS_DragPlate);
}

TEST_F(GachaShow, SkipInTheEggStageEndsTheShowAtOnceWithTheResultScreen) {
    GachaController::CreateGachaController(std::vector<int>{1001, 1003}, std::vector<int>{1, 1}, true);
    GachaController* show = GachaController::Controller();
    show->WaitAndStartGacha();
    ASSERT_TRUE(StepTo(GachaController::eGS_DragPlate));
    DragAround(0.0f, 100.0f, 10.0f);
    ASSERT_TRUE(StepTo(GachaController::eGS_TurnEggShow, 60));
    engine::Ref<engine::SceneObject> skip = Overlay("skip");
    ASSERT_TRUE(skip);
    EXPECT_TRUE(skip->activeSelf());
    // One second into the egg stage, well before the first rarity effect at 4.5 s, so the result
    // can only come from the skip.
    for (int i = 0; i < 30; ++i) engine::App::Step(1.0f / 30);
    EXPECT_TRUE(m_Screens->shown.ids.empty());
    show->ButtonSkip();
    // State and result are checked without a step in between: the skip ends the show inside the
    // call, and only the clean-up needs further frames.
    EXPECT_EQ(show->State(), GachaController::eGS_None);
    EXPECT_EQ(m_Screens->shown.ids, (std::vector<int>{1001, 1003}));
    for (int i = 0; i < 10; ++i) engine::App::Step(1.0f / 30);
    EXPECT_FALSE(m_Plate->activeSelf());
    EXPECT_EQ(m_Screens->calls.back(), "show top");
}

TEST_F(GachaShow, InTheFirstRollTheSkipNeverShowsAndThePlateWaitsForTheTutorial) {
    // Set before creation, so the show sees the first roll from its start.
    m_Screens->firstRoll = true;
    std::vector<int> ten(10, 1001), stars(10, 1);
    GachaController::CreateGachaController(ten, stars, false);
    GachaController* show = GachaController::Controller();
    show->WaitAndStartGacha();
    ASSERT_TRUE(StepTo(GachaController::eGS_DoorOpen));
    engine::Ref<engine::SceneObject> skip = Overlay("skip");
    ASSERT_TRUE(skip);
    EXPECT_FALSE(skip->activeSelf());
    ASSERT_TRUE(StepTo(GachaController::eGS_DragPlate));
    EXPECT_TRUE(show->DragLock);
    // The same drag that spins the plate in the other tests; with the lock on it lights no gem and
    // leaves the turn node at rest.
    DragAround(0.0f, 100.0f, 10.0f);
    EXPECT_EQ(Lit(), 0);
    EXPECT_NEAR(std::remainder(m_Turn->transform()->localRotation().eulerAngles().y, 360.0f), 0.0f, 0.01f);
    show->DragLock = false;  // the tutorial's tap on the plate
    DragAround(0.0f, 100.0f, 10.0f);
    ASSERT_TRUE(StepTo(GachaController::eGS_TurnEggShow, 60));
    EXPECT_FALSE(skip->activeSelf());
    EXPECT_TRUE(HasEffect("s90562"));  // the egg effect of ten results
    EXPECT_FALSE(HasEffect("s90561"));
}

TEST(GachaPlateDrag, ClockPositionsGemsAndPassCounts) {
    // The two mappings undo each other for all eight positions. Gems run against the clock
    // positions: 0 is gem 4, 1 is gem 3, and past gem 0 it wraps round, so 5 is gem 7.
    for (int c = 0; c < 8; ++c) EXPECT_EQ(GachaController::GetClockIndex(GachaController::GetDummyIndex(c)), c);
    EXPECT_EQ(GachaController::GetDummyIndex(0), 4);
    EXPECT_EQ(GachaController::GetDummyIndex(5), 7);
    // -1 stands for no gem and passes through unchanged.
    EXPECT_EQ(GachaController::GetDummyIndex(-1), -1);
    // Gems sit 45 degrees apart, starting with gem 4 at 0 and counting down. The halfway angles
    // listed belong to no gem, except 292.5, which already counts as gem 5.
    struct Angle {
        float y;
        int gem;
    } angles[] = {{0, 4}, {10, 4}, {350, 4}, {45, 3}, {90, 2}, {135, 1}, {180, 0}, {225, 7}, {270, 6}, {300, 5},
                  {22.5f, -1}, {67.5f, -1}, {247.5f, -1}, {337.5f, -1}, {292.5f, 5}};
    for (const Angle& a : angles) EXPECT_EQ(GachaController::GemOfAngle(a.y), a.gem) << a.y;

    // A bare component without a started show, so the counters hold only what the samples below
    // add.
    engine::Ref<GachaController> c = engine::SceneObject::Create("counter")->AddComponent<GachaController>();
    // First sample at rest counts nothing; then 2 -> 3 counts the start again.
    EXPECT_TRUE(c->ClockCounter(GachaController::GetDummyIndex(0)).empty());
    EXPECT_EQ(c->ClockCounter(GachaController::GetDummyIndex(2)), (std::vector<int>{3, 2}));
    EXPECT_EQ(c->CounterClockwiseCount(), 2);
    EXPECT_EQ(c->ClockCounter(GachaController::GetDummyIndex(3)), (std::vector<int>{2, 1}));
    EXPECT_EQ(c->CounterClockwiseCount(), 4);
    // A sample between gems counts nothing and does not disturb the last position: the next one
    // still continues from 3.
    EXPECT_TRUE(c->ClockCounter(-1).empty());
    // Back down: clockwise from 3 to 1.
    EXPECT_EQ(c->ClockCounter(GachaController::GetDummyIndex(1)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(c->ClockwiseCount(), 3);
    // Three steps clockwise against four counter-clockwise leave a difference of 1, too small for
    // a turn. The scripted drag had 3 against 0, which gave one round and a speed of 2.5.
    EXPECT_EQ(c->GetTargetRound(), 0);  // |3 - 4| <= 2
    EXPECT_FLOAT_EQ(c->RotateSpeed(), 2.0f);
}
