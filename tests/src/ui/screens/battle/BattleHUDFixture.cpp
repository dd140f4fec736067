#include "BattleHUDFixture.h"

#include "assets/IAsyncRequestLoad.h"
#include "assets/LoadingType.h"
#include "assets/ResourceLoader.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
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
    ASSERT_TRUE(LoaderRun::Settle());
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto& events = m_HudEvents;
    EventNote::Add(EventKeys::BATTLE_PAUSE, EventNote::Message<bool>::FromCallable([&events](bool on) {
                       events.push_back(std::string("BATTLE_PAUSE ") + (on ? "true" : "false"));
                   }));
    EventNote::Add(EventKeys::EVENT_UI_USE_SKILL,
                   EventNote::Message<engine::Ref<engine::Component>>::FromCallable([&events](engine::Ref<engine::Component> c) {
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
    SpellQueryRow unique = normal;
    unique.m_ID = kUniqueSkill;
    unique.m_Name = "Storm";
    unique.m_SpellType = ESpellType::eST_UniqueSkill;
    unique.m_AddEp = 0;
    unique.m_UseAp = 600;
    t.Row<SpellQueryTable>(unique);
}

TurnBattleManager& BattleHUDFixture::MakeHUDManager() {
    engine::Ref<engine::SceneObject> root = ResourceLoader::Adapter()->FetchPrefab("BattleSceneRoot");
    EXPECT_TRUE(root);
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

void BattleHUDFixture::StartBattle(int heroCount) {
    MakeHUDManager();
    Stage(OwnHeroes(heroCount), {Side(11)});
    StartWave();
}

void BattleHUDFixture::Settle() {
    Step(1);  // the layout of the HUD's rows is brought up to date
    m_HudEvents.clear();
}

TurnBattleUI* BattleHUDFixture::HUD() { return m_UIRoot ? m_UIRoot->GetComponent<TurnBattleUI>().get() : nullptr; }

TurnHeroIconControler* BattleHUDFixture::Icon(int index) {
    TurnBattleUI* hud = HUD();
    if (hud == nullptr || index >= static_cast<int>(hud->HeroIcons().size())) return nullptr;
    return hud->HeroIcons()[static_cast<std::size_t>(index)].get();
}

engine::Vector2 BattleHUDFixture::Centre(const engine::SceneObject* node) {
    const auto* rt = node != nullptr ? dynamic_cast<const engine::RectTransform*>(node->transform()) : nullptr;
    return rt != nullptr ? rt->worldRect().center() : engine::Vector2{};
}

}  // namespace tztest
