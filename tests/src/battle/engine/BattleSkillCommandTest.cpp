// The skill commands inside a wave of the engine's own attack commands: a
// hero's spell, a hero's unique skill with its cutscene, and the leader's
// ability with its cooldown carried through the leader's turns.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattleFixture.h"
#include "battle/engine/BattleCommandFactory.h"
#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/commands/BattleCharacterInitiativeAbilityCommand.h"
#include "battle/engine/commands/BattleNormalAttackCommand.h"
#include "battle/engine/commands/BattleSpellAttackCommand.h"
#include "battle/engine/IBattleTutorial.h"
#include "battle/engine/NoviceTechBattleFlag.h"
#include "battle/engine/commands/BattleUniqueSkillCommand.h"
#include "battle/engine/commands/NoviceTechBattleEndCommand.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/engine/state/CharInitiativeAbility.h"
#include "battle/engine/state/TrunBattleCharacter.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/rules/BuffCommand.h"
#include "battle/rules/BuffCommandData.h"
#include "battle/rules/BuffController.h"
#include "core/DataRepository.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "battle/engine/IBattlePresentation.h"
#include "battle/view/FightDummyCollection.h"
#include "engine/App.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/actors/IActor.h"
#include "presentation/staging/cameras/CameraEventData.h"
#include "presentation/actors/IActorAnimState.h"
#include "presentation/staging/CutsceneNameData.h"

namespace tztest {
namespace {

constexpr int kSpell = 611;    // a normal skill: power 200 %, cooldown 2, with a banner
constexpr int kUnique = 612;   // a unique skill: power 300 %, 300 energy
constexpr int kAbility = 701;  // the leader's ability: the survivor buff on every hero, cooldown 3
constexpr int kSurvivorBuff = 56002;
constexpr int kShownSpell = 621;  // the spell with its screen effect, second shot and spell camera

// The tutorial manager as the battle reaches it: the opening battle's end
// countdown it keeps for its life.
struct CountdownTutorial : IBattleTutorial {
    bool IsValid() override { return true; }
    std::int32_t* BattleTeachEndCount() override { return &count; }
    std::int32_t* BattleTeachEndSkill() override { return &skill; }
    std::int32_t count = 1;
    std::int32_t skill = 0;
};

class BattleSkillCommandTest : public BattleFixture {
protected:
    // The opening battle under a manager whose countdown stands at count and
    // skill: when armsFirst, a unique skill that only arms the end; then the
    // one that plays the cutscene "novicefight" instead of going on and ends
    // the battle with the tutorial battle's result.
    void PlayOpeningBattle(std::int32_t count, std::int32_t skill, bool armsFirst) {
        auto tutorial = std::make_shared<CountdownTutorial>();
        tutorial->count = count;
        tutorial->skill = skill;
        Service<IBattleTutorial>::Wire(tutorial);
        BattleCommandFactory::RegisterCommand<NoviceTechBattleEndCommand>(eBCN_TechBattleEnd);
        DataRepository::Add(eDRT_NoviceTechBattle);
        DataRepository::BindData(eDRT_NoviceTechBattle, std::make_shared<NoviceTechBattleFlag>());
        std::vector<std::string> cutscenes;
        std::vector<EBattleResult> results;
        EventNote::Add(EventKeys::PLAY_CUTSCENE,
                       EventNote::Message<std::shared_ptr<CutsceneNameData>>::FromCallable(
                           [&cutscenes](std::shared_ptr<CutsceneNameData> d) { cutscenes.push_back(d->m_name); }));
        EventNote::Add(EventKeys::BATTLE_RESULT, EventNote::Message<EBattleResult>::FromCallable(
                                                     [&results](EBattleResult r) { results.push_back(r); }));
        Wave();
        TurnBattleTeam& home = m_Manager->DataBase()->HomeTeam();
        if (armsFirst) {
            home.SetNowEp(1400.0f);
            m_Manager->UseSkill(Attr(1), eSC_UniqueSkill);
            auto* first = StepUntil<BattleUniqueSkillCommand>(eBCN_BattleUniqueSkill);
            ASSERT_NE(first, nullptr);
            StepWhile(first);
            EXPECT_EQ(tutorial->count, 0);
            EXPECT_EQ(tutorial->skill, kUnique);
            EXPECT_TRUE(cutscenes.empty());
            EXPECT_NE(Process().GetNowBattleCommandName(), eBCN_TechBattleEnd);
        }
        home.SetNowEp(1400.0f);
        m_Manager->UseSkill(Attr(2), eSC_UniqueSkill);
        auto* ending = StepUntil<BattleUniqueSkillCommand>(eBCN_BattleUniqueSkill);
        ASSERT_NE(ending, nullptr);
        for (int frame = 0; frame < 400 && Process().GetNowBattleCommandName() == eBCN_BattleUniqueSkill; ++frame)
            Step();
        EXPECT_EQ(Process().GetNowBattleCommandName(), eBCN_TechBattleEnd);
        EXPECT_EQ(cutscenes, (std::vector<std::string>{"novicefight"}));
        for (int frame = 0; frame < 400 && results.empty(); ++frame) Step();
        EXPECT_EQ(results, (std::vector<EBattleResult>{eBR_NoviceBattle}));
        EXPECT_EQ(tutorial->count, 0) << "the countdown is not reset";
        Service<IBattleTutorial>::Unwire();
    }
    void SetUp() override {
        BattleFixture::SetUp();
        m_StandPoints = true;
        BattleCommandFactory::RegisterCommand<BattleNormalAttackCommand>(eBCN_BattleNormalAttack);
        BattleCommandFactory::RegisterCommand<BattleSpellAttackCommand>(eBCN_BattleSpellAttack);
        BattleCommandFactory::RegisterCommand<BattleUniqueSkillCommand>(eBCN_BattleUniqueSkill);
        engine::Random::InitState(11);
        EventNote::Add(EventKeys::TEMPCANCEL_SPEEDUP, EventNote::Message<bool>::FromCallable([this](bool on) {
                           m_SpeedUps.emplace_back(on, Attr(10001) != nullptr ? Attr(10001)->GetHp() : -1);
                       }));
    }
    void AddRows(TestTables& t) override {
        t.Parameter(397, "1");  // the ability's hit is shown 1 s after it starts
        t.Parameter(451, std::to_string(kAbility));
        SpellQueryRow spell;
        spell.m_ID = kSpell;
        spell.m_SpellType = ESpellType::eST_Skill;
        spell.m_SpellDetailType = ESpellDetailType::eSDT_Attack;
        spell.m_SpellTarget = ESpellTarget::eST_NowTarget;
        spell.m_SpellTargetJobPriority = eSTJP_DefFirst;
        spell.m_MaxActionTarget = 1;
        spell.m_PowerAdd = 200;
        spell.m_SkillCD = 2;
        spell.m_SkillShoIcon = "banner_611";
        t.Row<SpellQueryTable>(spell);
        for (int k = 0; k < 4; ++k) {  // 621 to 624: the spell with shoot actions and cameras of its own
            static const char* const kActions[] = {"701", "201", "", "skill01"};
            SpellQueryRow shown = spell;
            shown.m_ID = kShownSpell + k;
            shown.m_ShootAction = kActions[k];
            shown.m_SpellUIIcon = "ui_621";
            shown.m_ShootEffect2 = k == 0 ? "fx_second" : "";
            shown.m_spellTake = k == 0 ? "take_621" : "";
            t.Row<SpellQueryTable>(shown);
        }
        SpellQueryRow unique = spell;
        unique.m_ID = kUnique;
        unique.m_SpellType = ESpellType::eST_UniqueSkill;
        unique.m_PowerAdd = 300;
        unique.m_SkillCD = 0;
        unique.m_UseAp = 300;
        t.Row<SpellQueryTable>(unique);
        SpellQueryRow ability;
        ability.m_ID = kAbility;
        ability.m_SpellType = ESpellType::eST_CharSkill;
        ability.m_SpellDetailType = ESpellDetailType::eSDT_Gain;
        ability.m_SpellTarget = ESpellTarget::eST_All;
        ability.m_SkillCD = 3;
        ability.m_BuffAddID = kSurvivorBuff;
        ability.m_BuffProb = 100;
        ability.m_BuffExistTime = 5;
        t.Row<SpellQueryTable>(ability);
    }
    BattleAttrData* Attr(int uid) {
        return m_Manager && m_Manager->DataBase() != nullptr ? m_Manager->DataBase()->GetBattleBioAttr(uid) : nullptr;
    }
    int BuffCount(int uid, int buffID) {
        int count = 0;
        for (const auto& command : Attr(uid)->BuffIntegrate->GetAllBuffCommand())
            if (command->buffCommandData()->buffID == buffID) ++count;
        return count;
    }
    // Four heroes (the slowest, 4, far behind), carrying both skills or
    // none, against monster 10001 (defence 50) and a second monster, with the
    // leader. (These heroes are not the player's own: they use their skills
    // by themselves whenever they can.)
    void Wave(bool withSkills = true, int spellID = kSpell) {
        DB::instance()->CharDB()->SetCharData(std::make_shared<CharData>());
        MakeManager();
        SBattlePrePareData::BioList heroes = Heroes({50, 40, 30, 10});
        for (const auto& bio : withSkills ? heroes : SBattlePrePareData::BioList{}) {
            (*bio->SpellInfoList)[eSC_NormalSkill1] = QueryDB::Spell()->GetDataByID(spellID);
            (*bio->SpellInfoList)[eSC_UniqueSkill] = QueryDB::Spell()->GetDataByID(kUnique);
        }
        Stage(heroes, {Monsters({10001, 10002})});
        StartWave();
        while (Viewer()->GetActor(4) == nullptr) Step();
    }
    // Steps until the named command is current; its object.
    template <class Command>
    Command* StepUntil(EBattleCommandName name) {
        for (int frame = 0; frame < 400 && Process().GetNowBattleCommandName() != name; ++frame) Step();
        return dynamic_cast<Command*>(Process().GetNowBattleCommand());
    }
    // Steps while the current command is the given one; the frames it took.
    int StepWhile(IBattleCommand* command) {
        int frames = 0;
        while (frames < 400 && Process().GetNowBattleCommand() == command) {
            Step();
            ++frames;
        }
        return frames;
    }
    std::vector<std::pair<bool, int>> m_SpeedUps;  // each TEMPCANCEL_SPEEDUP with monster 10001's hit points
};

// Hero 4's spell acts ahead of the turn order: banner, shoot animation, the
// spell formula's damage ceil(100 * 2.0 / (50 / 100 + 1)) = 134 (201 when
// critical), its cooldown started, and the hero's action value left as it was.
TEST_F(BattleSkillCommandTest, AHerosSpellDealsItsPowerAndKeepsTheHerosTurn) {
    Wave();
    BattleAttrData* hero = Attr(4);
    BattleAttrData* monster = Attr(10001);
    m_Manager->UseSkill(hero, eSC_NormalSkill1);
    ASSERT_EQ(m_Manager->HeroUseSpellList().size(), 1u);
    auto* spell = StepUntil<BattleSpellAttackCommand>(eBCN_BattleSpellAttack);
    ASSERT_NE(spell, nullptr);
    ASSERT_EQ(spell->Attacker(), hero);
    const float actionValue = hero->NowActionValue;
    const int before = monster->GetHp();
    const bool critical = spell->DamgeResult().FindDamgeData(4, 10001).m_OutCirt;
    EXPECT_EQ(hero->GetBattleSpellByClass(eSC_NormalSkill1)->NowCountDownTurn(), 2);
    StepWhile(spell);

    EXPECT_EQ(before - monster->GetHp(), critical ? 201 : 134);
    EXPECT_EQ(hero->NowActionValue, actionValue);
    const std::vector<IActorAnimState>& states = Viewer()->GetActor(4)->states;
    EXPECT_NE(std::find(states.begin(), states.end(), IActorAnimState::Shoot1), states.end());
    const BattleAttackResultData* entry = nullptr;
    for (const BattleCommandProcessData& done : Process().CommandResultList())
        if (const auto* attack = std::get_if<BattleAttackResultData>(&done.m_BattleCommandResultData)) entry = attack;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_AttackerUID, 4);
    EXPECT_EQ(entry->m_TargetUIDList, std::vector<int>{10001});
    EXPECT_TRUE(Viewer()->HasCall("Banner " + std::to_string(kSpell) + " own"));  // the spell's banner
    EXPECT_EQ(Errors("did not end within"), 0);
}

// A spell's shoot: the overhead bars hidden but the caster's and its
// targets', the caster and its targets on the layer the darkened scene
// leaves lit, and new effects too, the shoot animation of the row's action
// code (Shoot1 and "NO Shoot Action" on the console when the code names no
// animation), the camera zoomed in on the caster (70 for a spell that does
// not move forward) or the row's spell camera; on the way back the actors
// and bars return, and at the death check the effects' layer.
struct ShootCase {
    int spell;
    IActorAnimState shoot;
    int noShootAction;  // "NO Shoot Action" lines
    bool spellCamera;
};

class SpellShootTest : public BattleSkillCommandTest, public ::testing::WithParamInterface<ShootCase> {};

TEST_P(SpellShootTest, TheShootDarkensTheSceneAroundCasterAndTargets) {
    const ShootCase& c = GetParam();
    std::vector<float> zooms;
    std::vector<int> takes;
    auto zoom = EventNote::Message<SZoomINData>::FromCallable([&zooms](SZoomINData d) { zooms.push_back(d.m_ZoomInFov); });
    auto take = EventNote::Message<SpellCamInfo>::FromCallable(
        [&takes](SpellCamInfo info) { takes.push_back(info.m_spell != nullptr ? info.m_spell->m_ID : 0); });
    EventNote::Add(EventKeys::EVENT_ZOOM_IN, zoom);
    EventNote::Add(EventKeys::EVENT_SPELL_CAMERA, take);
    Wave(true, c.spell);
    m_Manager->UseSkill(Attr(4), eSC_NormalSkill1);
    auto* spell = StepUntil<BattleSpellAttackCommand>(eBCN_BattleSpellAttack);
    ASSERT_NE(spell, nullptr);
    ASSERT_EQ(spell->AttackTarget().size(), 1u);
    const int target = spell->AttackTarget().front()->UId;
    for (int frame = 0; frame < 200 && spell->NowState() != IBattleAttackCommand::EAttackStateFlow::eSkill; ++frame)
        Step();
    ASSERT_EQ(spell->NowState(), IBattleAttackCommand::EAttackStateFlow::eSkill);
    const int lit = engine::Layers::NameToLayer("UnSceneBlack");
    EXPECT_EQ(Viewer()->GetActor(4)->gameObject()->layer(), lit);
    EXPECT_EQ(Viewer()->GetActor(target)->gameObject()->layer(), lit);
    EXPECT_NE(Viewer()->GetActor(1)->gameObject()->layer(), lit);
    EXPECT_EQ(EffectManager::instance()->NowEffectLayer, "UnSceneBlack");
    EXPECT_TRUE(Viewer()->ui.HasCall("Bars off"));
    EXPECT_EQ(Viewer()->GetActor(4)->states.back(), c.shoot);
    EXPECT_EQ(Errors("NO Shoot Action"), c.noShootAction);
    EXPECT_EQ(takes, c.spellCamera ? std::vector<int>{c.spell} : std::vector<int>{});
    EXPECT_EQ(zooms, c.spellCamera ? std::vector<float>{} : std::vector<float>{70.0f});
    StepWhile(spell);
    EXPECT_TRUE(Viewer()->HasCall("Layer Default"));
    EXPECT_EQ(Viewer()->GetActor(4)->gameObject()->layer(), 0);
    EXPECT_EQ(EffectManager::instance()->NowEffectLayer, "Default");
    EXPECT_TRUE(Viewer()->ui.HasCall("Bars on"));
    EventNote::Remove(EventKeys::EVENT_ZOOM_IN, zoom);
    EventNote::Remove(EventKeys::EVENT_SPELL_CAMERA, take);
}

INSTANTIATE_TEST_SUITE_P(ShootActions, SpellShootTest,
                         ::testing::Values(ShootCase{kShownSpell, IActorAnimState::Shoot1, 0, true},
                                           ShootCase{kShownSpell + 1, IActorAnimState::Attack1, 0, false},
                                           ShootCase{kShownSpell + 2, IActorAnimState::Shoot1, 1, false},
                                           ShootCase{kShownSpell + 3, IActorAnimState::Shoot1, 1, false}));

// A spell's shoot makes its targets' bodies dynamic, so that its hits push
// them, and no other body; on the way back a living target's body, once at
// rest, is kinematic again.
TEST_F(BattleSkillCommandTest, ASpellsShootMakesItsTargetsDynamicUntilTheyRest) {
    Wave();
    m_Manager->UseSkill(Attr(4), eSC_NormalSkill1);
    auto* spell = StepUntil<BattleSpellAttackCommand>(eBCN_BattleSpellAttack);
    ASSERT_NE(spell, nullptr);
    ASSERT_EQ(spell->AttackTarget().size(), 1u);
    const int target = spell->AttackTarget().front()->UId;
    Viewer()->GetActor(target)->slideFrames = 10;
    const std::vector<int> everyone{1, 2, 3, 4, 10001, 10002};
    for (int uid : everyone) ASSERT_TRUE(Viewer()->GetActor(uid)->kinematic) << uid;
    for (int frame = 0; frame < 200 && spell->NowState() != IBattleAttackCommand::EAttackStateFlow::eSkill; ++frame)
        Step();
    ASSERT_EQ(spell->NowState(), IBattleAttackCommand::EAttackStateFlow::eSkill);
    for (int uid : everyone) EXPECT_EQ(Viewer()->GetActor(uid)->kinematic, uid != target) << uid;
    StepWhile(spell);
    ASSERT_GT(Attr(target)->GetHp(), 0);
    EXPECT_TRUE(Viewer()->GetActor(target)->kinematic);
}

// A spell's screen effect: shown on the HUD for 2 s when the caster's clip
// starts it, removed when the clip ends it; a spell without one writes the
// sending actor's name, the spell and " UI Effect Name Is Empty". A shoot
// start without an attacker writes "SS Attacker NULL".
class ScreenEffectTest : public BattleSkillCommandTest, public ::testing::WithParamInterface<int> {};

TEST_P(ScreenEffectTest, IsShownOrItsMissingNameWritten) {
    const int spellID = GetParam();
    Wave(true, spellID);
    m_Manager->UseSkill(Attr(4), eSC_NormalSkill1);
    auto* spell = StepUntil<BattleSpellAttackCommand>(eBCN_BattleSpellAttack);
    ASSERT_NE(spell, nullptr);
    EventNote::Invoke(EventKeys::EVENT_UI_EFFECT_START, engine::Ref<IActor>());
    EventNote::Invoke(EventKeys::EVENT_UI_EFFECT_END, engine::Ref<IActor>());
    const bool named = spellID == kShownSpell;
    EXPECT_EQ(Viewer()->HasCall("UIEffect ui_621 2.000000"), named);
    EXPECT_TRUE(Viewer()->HasCall("UIEffect off"));
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Warning,
                                         " Spell " + std::to_string(spellID) + " UI Effect Name Is Empty"),
              named ? 0 : 1);
    BattleSpellAttackCommand unset;
    unset.SS();
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Warning, "SS Attacker NULL"), 1);
}

INSTANTIATE_TEST_SUITE_P(Spells, ScreenEffectTest, ::testing::Values(kShownSpell, kSpell));

// A spell's second shoot effect shows once an attack at the target side's
// second-shot point, however many hits its clip reports.
TEST_F(BattleSkillCommandTest, TheSecondShotShowsOnceAnAttack) {
    class Points : public TestPresentation {
    public:
        std::unique_ptr<IFightDummyCollection> NewFightDummyCollection() override {
            return std::make_unique<FightDummyCollection>();
        }
    };
    Service<IBattlePresentation>::Wire(std::make_shared<Points>());
    Wave(true, kShownSpell);
    Viewer()->GetActor(4)->hitShares = {30, 30, 40};
    m_Manager->UseSkill(Attr(4), eSC_NormalSkill1);
    auto* spell = StepUntil<BattleSpellAttackCommand>(eBCN_BattleSpellAttack);
    ASSERT_NE(spell, nullptr);
    StepWhile(spell);
    int seconds = 0;
    for (const std::string& call : Viewer()->calls) seconds += call == "Effect fx_second 2.000000" ? 1 : 0;
    EXPECT_EQ(seconds, 1);
}

// Hero 1's unique skill: the cutscene's hits show the damage without
// applying it; once the cutscene has ended the whole result lands once,
// ceil(100 * 3.0 / 1.5) = 200 (300 when critical); the energy held for it is
// spent, the stage counts a unique skill, and the hero keeps its turn.
TEST_F(BattleSkillCommandTest, AUniqueSkillAppliesItsResultOnceAfterItsCutscene) {
    Wave();
    TurnBattleTeam& home = m_Manager->DataBase()->HomeTeam();
    home.SetNowEp(1400.0f);
    BattleAttrData* hero = Attr(1);
    BattleAttrData* monster = Attr(10001);
    Viewer()->GetActor(1)->hitShares = {30, 30, 40};
    m_Manager->UseSkill(hero, eSC_UniqueSkill);
    ASSERT_EQ(m_Manager->HeroUseSpellList().size(), 1u);
    EXPECT_EQ(home.UnUseEp(1), 300);
    auto* unique = StepUntil<BattleUniqueSkillCommand>(eBCN_BattleUniqueSkill);
    ASSERT_NE(unique, nullptr);
    const float actionValue = hero->NowActionValue;
    const int before = monster->GetHp();
    const bool critical = unique->DamgeResult().FindDamgeData(1, 10001).m_OutCirt;
    StepWhile(unique);

    // The speed-up was suspended for the cutscene and restored at its end,
    // when all three hits had been shown and nothing had been applied yet.
    ASSERT_EQ(m_SpeedUps.size(), 2u);
    EXPECT_EQ(m_SpeedUps[0], std::make_pair(true, before));
    EXPECT_EQ(m_SpeedUps[1], std::make_pair(false, before));
    EXPECT_EQ(before - monster->GetHp(), critical ? 300 : 200);
    EXPECT_EQ(home.UnUseEp(1), 0);
    EXPECT_EQ(m_Stage->uniqueStars, 1);
    EXPECT_EQ(hero->NowActionValue, actionValue);
    // The skill damage counter: cleared when the skill is queued and when it
    // starts, each shown hit added
    // (the stand-in shows the share; the share that completes 100 shows
    // 100), cleared again when the total reaches 100; the banners hidden
    // once the cutscene is over.
    const std::vector<std::string>& ui = Viewer()->ui.calls;
    std::vector<std::string> counter;
    bool started = false;
    for (const std::string& call : ui) {
        started = started || call == "ClearSkillDamage";
        if (!started) continue;
        if (call.rfind("SkillDamage", 0) == 0 || call == "ClearSkillDamage") counter.push_back(call);
        if (call != "SkillUIHide") continue;
        counter.push_back(call);
        break;
    }
    EXPECT_EQ(counter, (std::vector<std::string>{"ClearSkillDamage", "ClearSkillDamage", "SkillDamage 30", "SkillDamage 30",
                                                 "ClearSkillDamage", "SkillDamage 100", "SkillUIHide"}));
    const std::vector<IActorAnimState>& states = Viewer()->GetActor(1)->states;
    EXPECT_NE(std::find(states.begin(), states.end(), IActorAnimState::Shoot51), states.end());
    EXPECT_EQ(Errors("did not end within"), 0);
    // The close-up staged at the cutscene's start and put back at its end.
    EXPECT_TRUE(Viewer()->HasCall("Stage 1"));
    EXPECT_TRUE(Viewer()->HasCall("StageEnd"));
    EXPECT_EQ(Errors("Start cutscene failed"), 0);
}

// The player skips the cutscene after its first hit: the clip is
// interrupted, the close-up put back, the voice stopped and the request
// cleared; the whole result still lands once.
TEST_F(BattleSkillCommandTest, ASkippedUniqueSkillEndsItsCutsceneAndStillLands) {
    Wave();
    m_Manager->DataBase()->HomeTeam().SetNowEp(1400.0f);
    BattleAttrData* monster = Attr(10001);
    TestBattleActor* actor = Viewer()->GetActor(1);
    actor->hitShares = {30, 30, 40};
    m_Manager->UseSkill(Attr(1), eSC_UniqueSkill);
    auto* unique = StepUntil<BattleUniqueSkillCommand>(eBCN_BattleUniqueSkill);
    ASSERT_NE(unique, nullptr);
    const int before = monster->GetHp();
    const bool critical = unique->DamgeResult().FindDamgeData(1, 10001).m_OutCirt;
    int frames = 0;
    while (!Viewer()->ui.HasCall("SkillDamage 30") && frames++ < 200) Step();
    ASSERT_TRUE(Viewer()->HasCall("Stage 1"));
    EXPECT_FALSE(Viewer()->HasCall("StageEnd"));
    Viewer()->ui.SetSkipCutscene();
    Step();
    EXPECT_FALSE(Viewer()->ui.skipCutScene);
    EXPECT_EQ(actor->interrupts, 1);
    EXPECT_EQ(actor->NowState(), IActorAnimState::Idle);
    EXPECT_TRUE(Viewer()->HasCall("StageEnd"));
    EXPECT_TRUE(Viewer()->HasCall("StopVoice"));
    StepWhile(unique);
    EXPECT_EQ(before - monster->GetHp(), critical ? 300 : 200);
    EXPECT_FALSE(Viewer()->ui.HasCall("SkillDamage 100"));  // no hit shown after the skip
    EXPECT_EQ(m_SpeedUps.back().first, false);              // the speed-up given back
    EXPECT_EQ(Errors("did not end within"), 0);
}

// The first unique skill only arms the end; the second ends the battle.
TEST_F(BattleSkillCommandTest, TheOpeningBattlesSecondUniqueSkillEndsItWithItsCutscene) {
    PlayOpeningBattle(1, 0, true);
}

// The countdown is the manager's and is not reset while it lives: a later
// opening battle under the same manager ends on its first unique skill.
TEST_F(BattleSkillCommandTest, ALaterOpeningBattleUnderTheSameManagerEndsOnItsFirstUniqueSkill) {
    PlayOpeningBattle(0, kUnique, false);
}

// Without a tutorial manager nothing arms the opening battle's end.
TEST_F(BattleSkillCommandTest, AnOpeningBattleWithoutTutorialManagerEndsNotByItsSkills) {
    DataRepository::Add(eDRT_NoviceTechBattle);
    DataRepository::BindData(eDRT_NoviceTechBattle, std::make_shared<NoviceTechBattleFlag>());
    Wave();
    for (int hero : {1, 2}) {
        m_Manager->DataBase()->HomeTeam().SetNowEp(1400.0f);
        m_Manager->UseSkill(Attr(hero), eSC_UniqueSkill);
        auto* unique = StepUntil<BattleUniqueSkillCommand>(eBCN_BattleUniqueSkill);
        ASSERT_NE(unique, nullptr);
        StepWhile(unique);
    }
    EXPECT_NE(Process().GetNowBattleCommandName(), eBCN_TechBattleEnd);
}

// Outside the opening battle a unique skill arms nothing.
TEST_F(BattleSkillCommandTest, AUniqueSkillOutsideTheOpeningBattleEndsNothing) {
    std::vector<std::string> cutscenes;
    EventNote::Add(EventKeys::PLAY_CUTSCENE, EventNote::Message<std::shared_ptr<CutsceneNameData>>::FromCallable(
                                                 [&cutscenes](std::shared_ptr<CutsceneNameData> c) { cutscenes.push_back(c->m_name); }));
    Wave();
    for (int hero : {1, 2}) {
        m_Manager->DataBase()->HomeTeam().SetNowEp(1400.0f);
        m_Manager->UseSkill(Attr(hero), eSC_UniqueSkill);
        auto* unique = StepUntil<BattleUniqueSkillCommand>(eBCN_BattleUniqueSkill);
        ASSERT_NE(unique, nullptr);
        StepWhile(unique);
    }
    EXPECT_TRUE(cutscenes.empty());
    EXPECT_NE(Process().GetNowBattleCommandName(), eBCN_TechBattleEnd);
}

TEST_F(BattleSkillCommandTest, AUniqueSkillWhoseCloseUpCannotBeStagedGoesOn) {
    Wave();
    m_Manager->DataBase()->HomeTeam().SetNowEp(1400.0f);
    BattleAttrData* monster = Attr(10001);
    Viewer()->failsStaging = true;
    m_Manager->UseSkill(Attr(1), eSC_UniqueSkill);
    auto* unique = StepUntil<BattleUniqueSkillCommand>(eBCN_BattleUniqueSkill);
    ASSERT_NE(unique, nullptr);
    const int before = monster->GetHp();
    const bool critical = unique->DamgeResult().FindDamgeData(1, 10001).m_OutCirt;
    StepWhile(unique);
    EXPECT_EQ(Errors("[BattleUniqueSkillCommand], StartCutscene: Start cutscene failed!!"), 1);
    EXPECT_EQ(before - monster->GetHp(), critical ? 300 : 200);  // the skill still lands
    EXPECT_TRUE(Viewer()->HasCall("StageEnd"));
    EXPECT_EQ(Errors("did not end within"), 0);
}

// The leader's ability: its buff lands on every living hero at the effect
// time (1 s), the command hands back no earlier than 2 s after that, and
// later while a target is still hurting; the heroes (the leader's own side)
// are never switched to the hurt animation. Its cooldown of 3 starts at the
// command's end and falls by one for each turn the leader's side ends.
TEST_F(BattleSkillCommandTest, TheLeadersAbilityBuffsItsSideAndCoolsDownOverItsSidesTurns) {
    Wave(false);  // normal attacks only: each ends its attacker's turn
    TrunBattleCharacter* leader = m_Manager->DataBase()->BattleCharacter();
    ASSERT_EQ(leader->CharInitiativeAbilityList().size(), 1u);
    const std::shared_ptr<CharInitiativeAbility> ability = leader->CharInitiativeAbilityList()[0];
    EXPECT_EQ(ability->LimitSkillCDTurn(), 3);
    EXPECT_EQ(ability->NowCountDownTurn(), 0);
    leader->SetNowUseAbility(ability);
    auto* command = StepUntil<BattleCharacterInitiativeAbilityCommand>(eBCN_BattleAbility);
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(leader->UseAbilityed);
    ASSERT_EQ(command->AttackTarget().size(), 4u);
    EXPECT_TRUE(Viewer()->HasCall("Ability " + std::to_string(kAbility)));  // its display

    int frames = 0;
    while (!command->HitDisplay() && frames < 50) {
        EXPECT_EQ(BuffCount(1, kSurvivorBuff), 0);
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 10);  // 1 s of 0.1 s frames
    for (int uid : {1, 2, 3, 4}) EXPECT_EQ(BuffCount(uid, kSurvivorBuff), 1) << uid;
    EXPECT_TRUE(Viewer()->ui.HasCall("AbilityHide"));  // the display hidden with the hit

    // A target still hurting holds the command past the 2 s.
    Step(20);
    Viewer()->GetActor(2)->SetNowState(IActorAnimState::Hurt01);
    Step(5);
    EXPECT_EQ(Process().GetNowBattleCommand(), command);
    Viewer()->GetActor(2)->SetNowState(IActorAnimState::Idle);
    Step();
    EXPECT_EQ(Process().GetNowBattleCommandName(), eBCN_BattleIdle);
    for (int uid : {1, 2, 3, 4}) {
        const std::vector<IActorAnimState>& states = Viewer()->GetActor(uid)->states;
        EXPECT_EQ(std::find(states.begin(), states.end(), IActorAnimState::Hurt01), states.end()) << uid;
    }
    EXPECT_EQ(leader->NowUseAbility(), nullptr);
    EXPECT_FALSE(leader->UseAbilityed);
    EXPECT_EQ(ability->NowCountDownTurn(), 3);

    // Each attack of a hero ends one of the leader's side's turns; a
    // monster's attack leaves the countdown.
    std::size_t seen = Process().CommandResultList().size();
    int countdown = 3;
    for (int frame = 0; frame < 2000 && countdown > 0; ++frame) {
        Step();
        const std::vector<BattleCommandProcessData>& done = Process().CommandResultList();
        for (; seen < done.size(); ++seen) {
            const auto* attack = std::get_if<BattleAttackResultData>(&done[seen].m_BattleCommandResultData);
            if (attack == nullptr) continue;
            if (attack->m_AttackerUID <= 4) --countdown;
            EXPECT_EQ(ability->NowCountDownTurn(), countdown) << "after the attack of " << attack->m_AttackerUID;
        }
    }
    EXPECT_EQ(ability->NowCountDownTurn(), 0);
}

// The leader's attacks are made as its side's first member, also once that
// member has fallen.
TEST_F(BattleSkillCommandTest, TheLeaderActsAsItsSidesFirstMemberEvenWhenItHasFallen) {
    Wave(false);
    TrunBattleCharacter* leader = m_Manager->DataBase()->BattleCharacter();
    EXPECT_EQ(leader->GetAttr(), Attr(1));
    Attr(1)->SetHp(0);
    EXPECT_EQ(leader->GetAttr(), Attr(1));
}

// The cooldown a stage kept for the ability's spell carries into the next
// wave, lowered to the cooldown when it is above it.
TEST_F(BattleSkillCommandTest, ALeadersKeptCooldownCarriesIntoTheNextWave) {
    for (const auto& [kept, expected] : std::vector<std::pair<int, int>>{{2, 2}, {9, 3}}) {
        DB::instance()->CharDB()->SetCharData(std::make_shared<CharData>());
        Stage(Heroes({50}), {Monsters({10001})})->m_AbilityRemainCDDic[kAbility] = kept;
        MakeManager();  // the leader is made with the battle data, from the stage's kept values
        StartWave();
        const TrunBattleCharacter* leader = m_Manager->DataBase()->BattleCharacter();
        ASSERT_EQ(leader->CharInitiativeAbilityList().size(), 1u);
        EXPECT_EQ(leader->CharInitiativeAbilityList()[0]->NowCountDownTurn(), expected) << kept;
        m_Manager->Clear();
    }
}

}  // namespace
}  // namespace tztest
