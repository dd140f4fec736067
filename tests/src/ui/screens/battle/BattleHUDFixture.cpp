/*
 * Builds a running battle with its HUD for the battle HUD tests. SetUp loads the HUD's assets and
 * starts recording bus events, while AddRows supplies the skills, boss, scenes and parameters
 * behind the fixture's constants. StartBattle then makes the manager and the HUD, stages the
 * heroes against an away side and starts the wave. MakeHUDManager fills m_UIRoot, and HUD() and
 * Icon() return null until it has run.
 */
#include "BattleHUDFixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "assets/IAsyncRequestLoad.h"
#include "assets/LoadingType.h"
#include "assets/ResourceLoader.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/ObjectTemplate.h"
#include "src/data/player/CreatureRows.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/MainUI.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/battle/BattleUIProvider.h"
#include "ui/screens/battle/TurnBattleUI.h"
#include "ui/screens/battle/TurnHeroIconControler.h"

namespace tztest {

using namespace TzTurnBattle;

void BattleHUDFixture::SetUp() {
    BattleViewFixture::SetUp();
    Service<IBattleUIProvider>::Wire(std::make_shared<BattleUIProvider>());
    auto batch = ResourceLoader::Adapter()->AsyncRequestLoad(true);
    batch->Add("ui_game", LoadingType::UI);
    batch->Add("element_skill", LoadingType::UI);
    batch->Add("m201", LoadingType::Bio);
    // The batch must be finished here, because MakeHUDManager later fetches "ui_game" without
    // waiting for a load.
    ASSERT_TRUE(LoaderRun::Settle());
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // The listeners write through this reference into m_HudEvents, so clearing the list between
    // steps needs no new registration.
    auto& events = m_HudEvents;
    EventNote::Add(EventKeys::BATTLE_PAUSE, EventNote::Message<bool>::FromCallable([&events](bool on) {
                       events.push_back(std::string("BATTLE_PAUSE ") + (on ? "true" : "false"));
                   }));
    EventNote::Add(EventKeys::EVENT_UI_USE_SKILL,
                   EventNote::Message<engine::Ref<engine::Component>>::FromCallable([&events](engine::Ref<engine::Component> c) {
                       // A sender that is null or no hero icon is recorded as "?"; otherwise the
                       // entry holds the hero's uid and the selected spell class as numbers.
                       auto* icon = dynamic_cast<TurnHeroIconControler*>(c.get());
                       events.push_back("EVENT_UI_USE_SKILL " +
                                        (icon != nullptr ? std::to_string(icon->HeroUID()) + " " +
                                                               std::to_string(icon->NowSelectSpellClass())
                                                         : std::string("?")));
                   }));
    EventNote::Add(EventKeys::BATTLE_SPEEDUP, EventNote::Message<ESpeedUpState>::FromCallable([&events](ESpeedUpState s) {
                       events.push_back("BATTLE_SPEEDUP " + std::to_string(s));
                   }));
}

void BattleHUDFixture::AddRows(TestTables& t) {
    BattleViewFixture::AddRows(t);
    SpellQueryRow normal;
    normal.m_ID = kNormalSkill;
    normal.m_Name = "Strike";
    normal.m_SpellType = ESpellType::eST_Skill;
    normal.m_SpellDetailType = ESpellDetailType::eSDT_Attack;
    normal.m_SpellTarget = ESpellTarget::eST_NowTarget;
    normal.m_MaxActionTarget = 1;
    normal.m_AddEp = 200;
    t.Row<SpellQueryTable>(normal);
    // Starts as a copy of the normal skill, so the gain of 200 has to be set back to 0 before the
    // cost of 600 is added.
    SpellQueryRow unique = normal;
    unique.m_ID = kUniqueSkill;
    unique.m_Name = "Storm";
    unique.m_SpellType = ESpellType::eST_UniqueSkill;
    unique.m_AddEp = 0;
    unique.m_UseAp = 600;
    t.Row<SpellQueryTable>(unique);
    // The row is already in the table; the remaining fields are set through the reference.
    BioQueryRow& boss = AddCreature(t, kBoss, EBioType::eBT_Boss, 1, eBJT_Melee);
    boss.m_Icon = "m201";
    boss.m_MapIcon = "icon_boss";
    // With three layers, half the hit points are 1.5 layers, which the boss bar draws as 1, 0.5
    // and 0.
    boss.m_HpLayer = 3;
    boss.m_AttackSpeed = 30;
    SceneQueryRow grades;
    grades.m_ID = kGradeScene;
    grades.m_sceneType = ESceneType::eST_BattleScene;
    grades.m_Variable1 = {"1000", "2000", "3000", "4000", "5000"};
    t.Row<SceneQueryTable>(grades);
    // Carries no m_Variable1: a raid's thresholds come from parameters 314 to 317 below, where
    // 2500000 is shown as "250w", in units of 10000.
    SceneQueryRow raid;
    raid.m_ID = kRaidScene;
    raid.m_sceneType = ESceneType::eST_FamilysBattle;
    t.Row<SceneQueryTable>(raid);
    SceneQueryRow items;
    items.m_ID = kItemScene;
    items.m_sceneType = ESceneType::eST_BattleScene;
    items.m_CanUseItem = 1;
    t.Row<SceneQueryTable>(items);
    SceneQueryRow leaveItems = items;
    leaveItems.m_ID = kLeaveItemScene;
    leaveItems.m_CanUseItem = 2;
    t.Row<SceneQueryTable>(leaveItems);
    SceneQueryRow war;
    war.m_ID = kWarScene;
    war.m_sceneType = ESceneType::eST_FamilysWar;
    t.Row<SceneQueryTable>(war);
    t.Parameter(314, "2500000");
    t.Parameter(315, "5000000");
    t.Parameter(316, "7500000");
    t.Parameter(317, "10000000");
    t.Parameter(204, std::to_string(kRestartCost));
    t.Parameter(141, std::to_string(kHealCost));
    SpellQueryRow ability;
    ability.m_ID = kAbility;
    ability.m_Name = "Rally";
    ability.m_SpellType = ESpellType::eST_CharSkill;
    ability.m_SkillCD = 3;
    t.Row<SpellQueryTable>(ability);
    // The parameter names the ability by its id, so it must match the m_ID of the row above.
    t.Parameter(451, std::to_string(kAbility));
}

// Needs the assets loaded by SetUp. The checks are EXPECT_ because gtest's ASSERT_ macros work
// only in functions returning void.
TurnBattleManager& BattleHUDFixture::MakeHUDManager() {
    engine::Ref<engine::SceneObject> root = ResourceLoader::Adapter()->FetchPrefab("BattleSceneRoot");
    EXPECT_TRUE(root);
    // The stage is built by hand as a scene node with CommCam and two cameras below it, and must
    // stand before SetStageGameObject receives it.
    engine::Ref<engine::SceneObject> scene = engine::SceneObject::Create("battle_forest01");
    engine::Ref<engine::SceneObject> cams = engine::SceneObject::Create("CommCam", scene->transform());
    engine::SceneObject::Create("Camera1", cams->transform())->AddComponent<engine::Camera>();
    engine::SceneObject::Create("Camera2", cams->transform())->AddComponent<engine::Camera>();
    m_UIRoot = ResourceLoader::Adapter()->FetchUI("ui_game");
    EXPECT_TRUE(m_UIRoot);
    m_Manager = root->AddComponent<TurnBattleManager>();
    EXPECT_TRUE(m_Manager->SetStageGameObject(scene.get(), m_UIRoot.get()));
    m_Stage->manager = m_Manager;
    return *m_Manager;
}

// Hero k gets uid k + 1, and the last constructor argument falls by 5 each time: four heroes get
// 40, 35, 30 and 25. Jobs repeat after four heroes and icons alternate. The skills are looked up
// in QueryDB, so the rows from AddRows must be in place first.
SBattlePrePareData::BioList BattleHUDFixture::OwnHeroes(int count, int hp) {
    const EBioJobType jobs[] = {eBJT_Defense, eBJT_Melee, eBJT_Remote, eBJT_Remote};
    SBattlePrePareData::BioList heroes;
    for (int k = 0; k < count; ++k) {
        auto hero = std::make_shared<TestOwnHero>(k + 1, jobs[k % 4], hp, 100, 40 - k * 5);
        hero->ModelIcon = k % 2 == 0 ? "m001" : "m002";
        (*hero->SpellInfoList)[eSC_NormalSkill1] = QueryDB::Spell()->GetDataByID(kNormalSkill);
        (*hero->SpellInfoList)[eSC_UniqueSkill] = QueryDB::Spell()->GetDataByID(kUniqueSkill);
        heroes.push_back(hero);
    }
    return heroes;
}

void BattleHUDFixture::StartBattle(int heroCount) { StartBattle(heroCount, Side(11)); }

// The away side is staged as a single wave. A test that needs a certain scene sets
// m_Stage->sceneID before this call.
void BattleHUDFixture::StartBattle(int heroCount, const SBattlePrePareData::BioList& away) {
    MakeHUDManager();
    Stage(OwnHeroes(heroCount), {away});
    StartWave();
}

void BattleHUDFixture::MakeScreenManager() {
    // Registered before the template is instantiated, so that its framework components can be
    // made.
    TzUI::RegisterFrameworkComponents();
    std::ifstream in(TZ_SOURCE_DIR "/content/sample/resources/UI/UIManager.json");
    const nlohmann::json manager = nlohmann::json::parse(in);
    engine::Ref<engine::SceneObject> ui = engine::ObjectTemplate::Instantiate(manager, nullptr, false);
    ASSERT_TRUE(ui && TzUI::MainUI::main() != nullptr);
}

void BattleHUDFixture::Settle() {
    // The step comes before the clear, so events raised during that frame are dropped too.
    Step(1);  // the layout of the HUD's rows is brought up to date
    m_HudEvents.clear();
}

TurnBattleUI* BattleHUDFixture::HUD() { return m_UIRoot ? m_UIRoot->GetComponent<TurnBattleUI>().get() : nullptr; }

// Null without a HUD or when the index is past the last icon; indices count from 0.
TurnHeroIconControler* BattleHUDFixture::Icon(int index) {
    TurnBattleUI* hud = HUD();
    if (hud == nullptr || index >= static_cast<int>(hud->HeroIcons().size())) return nullptr;
    return hud->HeroIcons()[static_cast<std::size_t>(index)].get();
}

// Gives the point at which tests press a node. A null node, or one without a RectTransform, yields
// a default vector.
engine::Vector2 BattleHUDFixture::Centre(const engine::SceneObject* node) {
    const auto* rt = node != nullptr ? dynamic_cast<const engine::RectTransform*>(node->transform()) : nullptr;
    return rt != nullptr ? rt->worldRect().center() : engine::Vector2{};
}

}  // namespace tztest
