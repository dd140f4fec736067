// The battle view over the sample: both sides placed on the stand points of
// "Dummy/NormalFight" and walking there, hit shares shown as floating
// numbers that add up to the damage and keep their real-time gap at every
// battle speed, the push-back cap of a turn, a fallen actor's death
// played and recycled on its death-end event, the free-camera stick, and
// skill banners reaching the HUD that the view's provider attached.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BattleViewFixture.h"
#include "src/battle/engine/BattleDoubles.h"
#include "battle/engine/state/AttackDamgeData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/view/FightDummyCollection.h"
#include "battle/view/HUDText.h"
#include "battle/view/HUDTextControler.h"
#include "battle/view/IBattleUIProvider.h"
#include "battle/view/TrunBattleActor.h"
#include "battle/view/TurnBattleViewer.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/tables/SpellQueryTable.h"
#include "data/local/GlobalPlayerSetting.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/SpawnPool.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "native/sdk/SdkDevice.h"
#include "platform/sdk/CvCrashHandlePlugin.h"
#include "presentation/actors/ActorModelData.h"
#include "world/field/JoyStick.h"

namespace tztest {
namespace {

using namespace TzTurnBattle;

class BattleViewTest : public BattleViewFixture {
protected:
    // A wave of the two sample sides, the manager held still after set-up
    // when `still` (the test drives the actors itself).
    void StartSides(bool still) {
        MakeSampleManager();
        Stage(Side(1), {Side(11)});
        StartWave();
        if (still) m_Manager->SetEnabled(false);
    }
    BattleAttrData* Attr(EBattleTeamType team, int index) {
        const auto& members = team == eBBTT_HomeTeam ? m_Manager->DataBase()->HomeTeam().TeamActor()
                                                     : m_Manager->DataBase()->AwayTeam().TeamActor();
        return members.at(static_cast<std::size_t>(index));
    }
    static STurnDamageData Hit(BattleAttrData* attacker, BattleAttrData* target) {
        STurnDamageData record;
        record.m_InAttacker = attacker;
        record.m_InDefer = target;
        return record;
    }
    engine::Transform* Stand(EBattleTeamType team, int loc) {
        return m_Manager->DataBase()->GetDummy(team, EBioType::eBT_Hero, loc);
    }
};

TEST_F(BattleViewTest, BothSidesStandOnTheNormalFightPoints) {
    StartSides(false);
    ASSERT_NE(RealViewer(), nullptr);
    for (EBattleTeamType team : {eBBTT_HomeTeam, eBBTT_AwayTeam}) {
        const std::vector<TrunBattleActor*> actors = Actors(team);
        ASSERT_EQ(actors.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            engine::Transform* stand = Stand(team, k);
            ASSERT_NE(stand, nullptr);
            EXPECT_EQ(stand->parent()->parent()->parent()->name(), "NormalFight");
            EXPECT_EQ(actors[static_cast<std::size_t>(k)]->AttackDummy(), stand->GetChild(0).get());
        }
    }
    // The actors start off the field and walk to their stand points.
    TrunBattleActor* first = Actors(eBBTT_HomeTeam)[0];
    const engine::Vector3 start = first->transform()->position();
    EXPECT_GT(engine::Vector3::Distance(start, Stand(eBBTT_HomeTeam, 0)->position()), 1.0f);
    bool moved = false;
    bool arrived = false;
    for (int frame = 0; frame < 40 && !arrived; ++frame) {
        Step();
        const std::vector<TrunBattleActor*> all = Actors(eBBTT_HomeTeam);
        moved = moved || std::any_of(all.begin(), all.end(), [](TrunBattleActor* a) { return a->IsMoving(); });
        arrived = moved;
        for (EBattleTeamType team : {eBBTT_HomeTeam, eBBTT_AwayTeam}) {
            const std::vector<TrunBattleActor*> side = Actors(team);
            for (int k = 0; k < 4; ++k) {
                TrunBattleActor* actor = side[static_cast<std::size_t>(k)];
                if (actor->IsMoving() ||
                    engine::Vector3::Distance(actor->transform()->position(), Stand(team, k)->position()) > 1e-4f)
                    arrived = false;
            }
        }
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(first->transform()->rotation().eulerAngles(), Stand(eBBTT_HomeTeam, 0)->rotation().eulerAngles());
}

class HitSpeedTest : public BattleViewTest, public ::testing::WithParamInterface<float> {};

TEST_P(HitSpeedTest, SharesAddUpToTheDamageAndShowATenthOfASecondApart) {
    const float speed = GetParam();
    StartSides(true);
    GlobalPlayerSetting::SetBattleSpeed(speed);
    engine::Time::SetTimeScale(speed);
    BattleAttrData* attacker = Attr(eBBTT_AwayTeam, 1);
    BattleAttrData* target = Attr(eBBTT_HomeTeam, 0);
    TrunBattleActor* actor = RealViewer()->GetActor(target->UId);
    ASSERT_NE(actor, nullptr);
    target->NowTurnDirectDamge = 101;
    EXPECT_EQ(actor->DoHurt(false, false, 30, Hit(attacker, target), false), "30");
    EXPECT_EQ(actor->DoHurt(true, false, 70, Hit(attacker, target), false), "71");
    EXPECT_EQ(target->NowTurnViewDamge(), 101);

    float shown30 = -1.0f;
    float shown71 = -1.0f;
    const float frame = 1.0f / 60.0f;
    for (int k = 0; k < 60 && shown71 < 0.0f; ++k) {
        engine::App::Step(frame);
        const std::vector<std::string> texts = ShownTexts();
        const float now = engine::Time::realtimeSinceStartup();
        if (shown30 < 0.0f && std::find(texts.begin(), texts.end(), "30") != texts.end()) shown30 = now;
        if (shown71 < 0.0f && std::find(texts.begin(), texts.end(), "71") != texts.end()) shown71 = now;
    }
    ASSERT_GE(shown30, 0.0f);
    ASSERT_GE(shown71, 0.0f);
    EXPECT_GE(shown71 - shown30, 0.1f - 1e-4f);
    // The newer number takes the older one's place over the actor.
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"71"});
}

INSTANTIATE_TEST_SUITE_P(BattleSpeeds, HitSpeedTest, ::testing::Values(1.0f, 2.0f, 3.0f, 0.5f));

TEST_F(BattleViewTest, PushBackStopsAboveTheTurnCap) {
    StartSides(true);
    struct Case {
        int target;      // home place hit
        int shootRange;  // of the attacker
        int hits;
        std::size_t pushes;
    };
    for (const Case& c : {Case{1, 0, 5, 4u}, Case{2, 2, 8, 7u}}) {
        SCOPED_TRACE(c.shootRange);
        BattleAttrData* attacker = Attr(eBBTT_AwayTeam, c.target);
        BattleAttrData* target = Attr(eBBTT_HomeTeam, c.target);
        attacker->ShootRange = c.shootRange;
        target->NowTurnDirectDamge = 50;
        TrunBattleActor* actor = RealViewer()->GetActor(target->UId);
        actor->SetForceDyna();
        for (int k = 0; k < c.hits; ++k) actor->DoHurt(false, true, 10, Hit(attacker, target), true);
        ASSERT_EQ(actor->RigidBody()->forces().size(), c.pushes);
        const float force = c.shootRange > 0 ? 330.0f : 550.0f;
        EXPECT_FLOAT_EQ(actor->NowForce(), force * static_cast<float>(c.hits));
        // Pushed backward: the home side faces the away side (+z).
        EXPECT_FLOAT_EQ(actor->RigidBody()->forces().front().z, -force);
    }
}

// The camera switch raises the camera manager's keys; a type other than the
// two raises nothing and keeps the current one.
TEST_F(BattleViewTest, TheCameraSwitchRaisesTheCameraManagersKeys) {
    StartSides(true);
    std::vector<std::string> raised;
    auto onTag = [&raised](const char* key) {
        return EventNote::Message<std::string>::FromCallable(
            [&raised, key](std::string tag) { raised.push_back(std::string(key) + " " + tag); });
    };
    auto onFlag = [&raised](const char* key) {
        return EventNote::Message<bool>::FromCallable(
            [&raised, key](bool on) { raised.push_back(std::string(key) + (on ? " true" : " false")); });
    };
    const auto active = onTag("ACTIVE_CAMERA"), inactive = onTag("INACTIVE_CAMERA");
    const auto freeCam = onFlag("USE_FREECAM"), battleCam = onFlag("USE_BATTLECAMCTRL");
    EventNote::Add(EventKeys::ACTIVE_CAMERA, active);
    EventNote::Add(EventKeys::INACTIVE_CAMERA, inactive);
    EventNote::Add(EventKeys::USE_FREECAM, freeCam);
    EventNote::Add(EventKeys::USE_BATTLECAMCTRL, battleCam);
    TurnBattleViewer* viewer = RealViewer();
    viewer->SetActiveCam(eBossCam, true);
    viewer->SetActiveCam(eNormalCam, false);
    viewer->SetActiveCam(static_cast<ECameraType>(2), true);
    EventNote::Remove(EventKeys::ACTIVE_CAMERA, active);
    EventNote::Remove(EventKeys::INACTIVE_CAMERA, inactive);
    EventNote::Remove(EventKeys::USE_FREECAM, freeCam);
    EventNote::Remove(EventKeys::USE_BATTLECAMCTRL, battleCam);
    EXPECT_EQ(raised, (std::vector<std::string>{"ACTIVE_CAMERA BossCamera", "USE_FREECAM false",
                                                "USE_BATTLECAMCTRL true", "INACTIVE_CAMERA NormalCamera",
                                                "USE_FREECAM false", "USE_BATTLECAMCTRL false"}));
    EXPECT_EQ(viewer->NowCamType(), eNormalCam);
}

// The uid map: a second actor under a uid replaces the first, a uid never
// added has none and its recycling does nothing; two fallen combatants die
// one a call, the away side first.
TEST_F(BattleViewTest, TheActorMapAndTheDeathsOneACallAwayFirst) {
    StartSides(false);
    Step(12);
    m_Manager->SetEnabled(false);
    TurnBattleViewer* viewer = RealViewer();
    EXPECT_EQ(viewer->GetActor(999), nullptr);
    viewer->ActorRecyle(999);
    EXPECT_EQ(Actors(eBBTT_HomeTeam).size(), 4u);
    BattleAttrData* home = Attr(eBBTT_HomeTeam, 1);
    BattleAttrData* away = Attr(eBBTT_AwayTeam, 3);
    TrunBattleActor* second = viewer->GetActor(Attr(eBBTT_HomeTeam, 2)->UId);
    TrunBattleActor* first = viewer->GetActor(home->UId);
    viewer->AddActor(home->UId, second);
    EXPECT_EQ(viewer->GetActor(home->UId), second);
    viewer->AddActor(home->UId, first);
    home->SetHp(0);
    away->SetHp(0);
    EXPECT_TRUE(viewer->HasDeadProcess());
    EXPECT_EQ(viewer->GetActor(away->UId)->NowState(), IActorAnimState::Dead);
    EXPECT_NE(viewer->GetActor(home->UId)->NowState(), IActorAnimState::Dead);
    EXPECT_TRUE(viewer->HasDeadProcess());
    EXPECT_EQ(viewer->GetActor(home->UId)->NowState(), IActorAnimState::Dead);
    EXPECT_FALSE(viewer->HasDeadProcess());
}

TEST_F(BattleViewTest, AFallenActorPlaysItsDeathAndIsRecycledOnItsDeathEnd) {
    StartSides(false);
    Step(12);  // on the field
    m_Manager->SetEnabled(false);
    BattleAttrData* fallen = Attr(eBBTT_AwayTeam, 2);
    const int uid = fallen->UId;
    engine::Ref<TrunBattleActor> actor(RealViewer()->GetActor(uid));
    ASSERT_TRUE(actor);
    engine::Ref<engine::SceneObject> model = actor->GetActorModelData()->gameObject();
    fallen->SetHp(0);
    EXPECT_TRUE(RealViewer()->HasDeadProcess());
    EXPECT_EQ(actor->NowState(), IActorAnimState::Dead);
    EXPECT_FALSE(RealViewer()->HasDeadProcess());  // one death at a time, and this one plays
    actor->SwitchAnState(IActorAnimState::Hurt01);  // a dead actor refuses every other state
    EXPECT_EQ(actor->NowState(), IActorAnimState::Dead);
    for (int frame = 0; frame < 30 && actor; ++frame) Step();
    EXPECT_FALSE(actor);  // its object destroyed
    ASSERT_TRUE(model);   // its model idle in the pool
    EXPECT_FALSE(model->activeSelf());
    EXPECT_EQ(RealViewer()->GetActor(uid), nullptr);
    EXPECT_EQ(Actors(eBBTT_AwayTeam).size(), 3u);
}

// A text whose clip has ended goes back to the "HUD" pool with its images off
// and its texts emptied; the next text over any actor reuses that copy and
// shows only its own number. Switching the HUD text off takes every text off
// the screen at once.
TEST_F(BattleViewTest, FinishedTextsGoBackToTheHudPoolAndAreReusedEmptied) {
    StartSides(true);
    engine::Ref<engine::SceneObject> eye = engine::SceneObject::Create("eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    HUDText* hud = RealViewer()->HudText();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->Pool(), nullptr);
    EXPECT_EQ(hud->Pool()->transform()->parent(), hud->transform());
    for (const char* name : {HUDText::BATTLE_HUD_TEXT, HUDText::BUFF_HUD_TEXT}) {
        std::shared_ptr<engine::PrefabPool> rule = hud->Pool()->GetPrefabPool(name);
        ASSERT_TRUE(rule) << name;
        EXPECT_EQ(rule->preloadAmount, 0);
        EXPECT_TRUE(rule->cullDespawned);
        EXPECT_EQ(rule->cullAbove, 4);
        EXPECT_FLOAT_EQ(rule->cullDelay, 3.0f);
        EXPECT_EQ(rule->cullMaxPerPass, 10);
    }
    BattleAttrData* attacker = Attr(eBBTT_AwayTeam, 0);
    BattleAttrData* target = Attr(eBBTT_HomeTeam, 0);
    target->NowTurnDirectDamge = 30;
    RealViewer()->GetActor(target->UId)->DoHurt(true, false, 100, Hit(attacker, target), false);
    Step(3);
    ASSERT_EQ(hud->texts.size(), 1u);
    engine::Ref<engine::SceneObject> first = hud->texts[0]->gameObject();
    EXPECT_EQ(first->transform()->parent(), hud->transform());
    engine::Ref<engine::Text> label = first->transform()->Find("text")->GetComponent<engine::Text>();
    engine::Ref<engine::Image> image = first->transform()->Find("Image")->GetComponent<engine::Image>();
    EXPECT_EQ(label->text(), "30");
    image->SetEnabled(true);  // as a clip may show it
    for (int k = 0; k < 60 && !hud->texts.empty(); ++k) Step();
    ASSERT_TRUE(hud->texts.empty());  // its clip (0.8 s) ended
    ASSERT_TRUE(first);               // kept idle in the pool, emptied
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), hud->Pool()->transform());
    EXPECT_EQ(label->text(), "");
    EXPECT_FALSE(image->enabled());

    BattleAttrData* other = Attr(eBBTT_HomeTeam, 1);
    other->NowTurnDirectDamge = 12;
    RealViewer()->GetActor(other->UId)->DoHurt(true, false, 100, Hit(attacker, other), false);
    Step(3);
    ASSERT_EQ(hud->texts.size(), 1u);
    EXPECT_EQ(hud->texts[0]->gameObject(), first.get());
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(label->text(), "12");

    hud->SetEnabled(false);
    EXPECT_TRUE(hud->texts.empty());
    EXPECT_FALSE(first->activeSelf());
}

// An actor whose model did not load is reported to the crash handler at its
// first frame (and logged); it stays on the field without a model.
TEST_F(BattleViewTest, AnActorWithoutItsModelIsReportedToTheCrashHandler) {
    engine::SceneObject::Create("MainObj")->AddComponent<CvCrashHandlePlugin>();
    Step();
    engine::Ref<TrunBattleActor> actor = engine::SceneObject::Create("BattleActor_9")->AddComponent<TrunBattleActor>();
    Step();
    ASSERT_TRUE(actor);
    const auto reports = native::SdkDevice::CallsOf("com.corvane.plugin.CrashHandler.exceptionCrash");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].args,
              (std::vector<std::optional<std::string>>{"ExceptionLog", "TurnBattleActor Start", ""}));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "ExceptionLog: TurnBattleActor Start"));
}

// A sample hero's unique skill (Shoot51) plays its clip: the cutscene start
// stays quiet in that state, its two hits and its end reach the bus, and the
// actor is back in its battle idle afterwards (so the unique-skill command
// never waits for the battle's guard time).
TEST_F(BattleViewTest, TheSampleHerosUniqueSkillClipReportsItsHitsAndItsEnd) {
    StartSides(true);
    TrunBattleActor* actor = Actors(eBBTT_HomeTeam)[0];
    std::vector<int> hits;
    int starts = 0;
    int ends = 0;
    EventNote::Message<std::shared_ptr<AttackDamgeData>> onHit =
        EventNote::Message<std::shared_ptr<AttackDamgeData>>::FromCallable(
            [&hits](std::shared_ptr<AttackDamgeData> d) { hits.push_back(d->m_DamgePer); });
    EventNote::Message<> onStart = EventNote::Message<>::FromCallable([&starts] { ++starts; });
    EventNote::Message<> onEnd = EventNote::Message<>::FromCallable([&ends] { ++ends; });
    EventNote::Add(EventKeys::EVENT_BATTLE_HIT, onHit);
    EventNote::Add(EventKeys::EVENT_CUT_SCENE_START, onStart);
    EventNote::Add(EventKeys::EVENT_CUT_SCENE_END, onEnd);
    actor->SwitchAnState(IActorAnimState::Shoot51);
    for (int k = 0; k < 90 && ends == 0; ++k) Step();
    Step(3);
    EventNote::Remove(EventKeys::EVENT_BATTLE_HIT, onHit);
    EventNote::Remove(EventKeys::EVENT_CUT_SCENE_START, onStart);
    EventNote::Remove(EventKeys::EVENT_CUT_SCENE_END, onEnd);
    EXPECT_EQ(hits, (std::vector<int>{40, 60}));
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(actor->NowState(), IActorAnimState::Idle);
}

// The view's set-up makes the free-camera stick of the scene's "Joystick"
// and "Stick"; hiding its images through the view clears their alpha and
// showing them puts it back, the objects staying as they were.
TEST_F(BattleViewTest, TheViewMakesTheFreeCameraStickAndHidesItsImages) {
    engine::Ref<engine::SceneObject> base = engine::SceneObject::Create("Joystick");
    base->AddComponent<engine::RectTransform>();
    engine::Ref<engine::Image> baseImage = base->AddComponent<engine::Image>();
    engine::Ref<engine::SceneObject> knob = engine::SceneObject::Create("Stick", base->transform());
    knob->AddComponent<engine::RectTransform>();
    engine::Ref<engine::Image> knobImage = knob->AddComponent<engine::Image>();
    baseImage->color = engine::Color(0.5f, 0.5f, 0.5f, 0.8f);
    StartSides(true);
    TurnBattleViewer* viewer = RealViewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_NE(viewer->FreeCamJoyStick(), nullptr);
    EXPECT_EQ(viewer->FreeCamJoyStick()->JoyStickType(), EJoyStickType::eJST_FreeCam);
    EXPECT_TRUE(viewer->FreeCamJoyStick()->IsJoyStickValid());
    EXPECT_FLOAT_EQ(baseImage->color.a, 0.8f) << "a free-camera stick keeps its images as they are";
    static_cast<IBattleViewer*>(viewer)->HideJoyStickImage(true);
    EXPECT_FLOAT_EQ(baseImage->color.a, 0.0f);
    EXPECT_FLOAT_EQ(knobImage->color.a, 0.0f);
    EXPECT_FLOAT_EQ(baseImage->color.r, 0.5f);
    EXPECT_TRUE(base->activeSelf());
    viewer->HideJoyStickImage(false);
    EXPECT_FLOAT_EQ(baseImage->color.a, 1.0f);
    EXPECT_FLOAT_EQ(knobImage->color.a, 1.0f);
}

// The battle HUD as the view's provider attaches it to the battle UI root:
// records the skill-name banners and leader abilities it is asked to show.
class BannerRecordingHUD : public engine::Component, public TestBattleUI {
public:
    void SkillUIhow(const SpellQueryRow* spell, bool enemy) override {
        shown.push_back((enemy ? "enemy " : "own ") + std::to_string(spell != nullptr ? spell->m_ID : 0));
    }
    void AbilitySkillUIhow(const SpellQueryRow* spell) override {
        shown.push_back("ability " + std::to_string(spell != nullptr ? spell->m_ID : 0));
    }
    std::vector<std::string> shown;
};

struct BannerRecordingProvider : IBattleUIProvider {
    engine::Component* AttachBattleUI(engine::SceneObject& uiRoot, IBattleViewer&) override {
        hud = uiRoot.AddComponent<BannerRecordingHUD>();
        return hud.get();
    }
    engine::Ref<BannerRecordingHUD> hud;
};

// What the battle asks the view to show as banners reaches the HUD that the
// view's provider put on the battle UI root, with its side.
TEST_F(BattleViewTest, SkillBannersReachTheHudTheProviderAttached) {
    SpellQueryRow spell;
    spell.m_ID = 611;
    spell.m_SkillShoIcon = "banner_611";
    SpellQueryRow ability;
    ability.m_ID = 701;
    auto provider = std::make_shared<BannerRecordingProvider>();
    Service<IBattleUIProvider>::Wire(provider);
    StartSides(true);
    ASSERT_TRUE(provider->hud);
    IBattleViewer* viewer = RealViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->BattleUI(), static_cast<IBattleUI*>(provider->hud.get()));
    EXPECT_EQ(provider->hud->gameObject()->name(), "BattleUI");
    viewer->SetSkillUiShow(&spell, false);
    viewer->SetSkillUiShow(&spell, true);
    viewer->SetAbilitySkillUIShow(&ability);
    EXPECT_EQ(provider->hud->shown, (std::vector<std::string>{"own 611", "enemy 611", "ability 701"}));
}

}  // namespace
}  // namespace tztest
