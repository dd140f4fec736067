// The battle HUD's panels: the energy gems with the newest full gem's pulse
// and spark and the gain and cost previews, the reward texts; the skip
// overlay with the damage counter and the cutscene mode; the skill-name
// banners and the leader ability's effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleHUDFixture.h"
#include "assets/IAsyncRequestLoad.h"
#include "assets/LoadingType.h"
#include "assets/ResourceLoader.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleRewardData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "core/DataRepository.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweener.h"
#include "support/PackedLoader.h"
#include "ui/screens/battle/HeroSpellUI.h"
#include "ui/screens/battle/RewardUI.h"
#include "ui/screens/battle/TurnHeroIconControler.h"
#include "ui/screens/battle/TurnBattleUI.h"

namespace tztest {
namespace {

using namespace TzTurnBattle;
using engine::InputSource;

constexpr int kShownAbility = 704;  // a leader ability whose effect object is "s70049"

class BattleHUDPanelsTest : public BattleHUDFixture {
protected:
    void AddRows(TestTables& t) override {
        BattleHUDFixture::AddRows(t);
        SpellQueryRow ability;
        ability.m_ID = kShownAbility;
        ability.m_Name = "Beacon";
        ability.m_SpellType = ESpellType::eST_CharSkill;
        ability.m_SkillShoIcon = "s70049";
        t.Row<SpellQueryTable>(ability);
        for (ParameterQueryRow& row : t.Table<ParameterQueryTable>().m_TableData) {
            if (row.m_ID == 435) row.m_Text = "30";  // normal attacks of an arena battle
            if (row.m_ID == 436) row.m_Text = "40";  // of a guild battle
        }
        t.Text(432, "{0}/{1}");
        for (SpellQueryRow& row : t.Table<SpellQueryTable>().m_TableData)
            if (row.m_ID == kNormalSkill) row.m_SkillCD = 3;  // a normal skill that cools down
    }
    TurnBattleTeam& Home() { return m_Manager->DataBase()->HomeTeam(); }
    std::vector<float> Fills(const std::vector<engine::Ref<engine::Image>>& gems) {
        std::vector<float> fills;
        for (const auto& gem : gems) fills.push_back(gem->fillAmount);
        return fills;
    }
};

TEST_F(BattleHUDPanelsTest, TheEnergyGemsFillAndSparkTheNewestFullGem) {
    StartBattle(4);
    m_Manager->SetEnabled(false);
    RewardUI* reward = HUD()->Reward();
    ASSERT_EQ(reward->EPStarList().size(), 7u);
    ASSERT_EQ(reward->EPEffect().size(), 7u);
    Home().SetNowEp(0.0f);
    EXPECT_EQ(Fills(reward->EPStarList()), std::vector<float>(7, 0.0f));
    EXPECT_EQ(reward->PrevStar(), -1);

    Home().SetNowEp(390.0f);
    EXPECT_EQ(reward->PrevStar(), 0);
    Home().SetNowEp(410.0f);
    EXPECT_EQ(Fills(reward->EPStarList()), (std::vector<float>{1.0f, 1.0f, 0.05f, 0, 0, 0, 0}));
    EXPECT_EQ(reward->PrevStar(), 1);
    EXPECT_TRUE(reward->EPEffect()[1]->activeSelf());  // the second gem's spark
    ASSERT_EQ(reward->EPTweener().size(), 7u);
    EXPECT_TRUE(reward->EPTweener()[1]->enabled());  // its pulse restarted
    Home().SetNowEp(420.0f);  // the same full gem: its spark goes
    EXPECT_FALSE(reward->EPEffect()[1]->activeSelf());

    // Money and bonus as plain integers.
    BattleRewardData* record = m_Manager->DataBase()->RewardData();
    ASSERT_NE(record, nullptr);
    record->SetMoney(12345);
    record->SetBouns(678);
    EXPECT_EQ(reward->NowMoney()->text(), "12345");
    EXPECT_EQ(reward->NowGetBouns()->text(), "678");
}

// The previews: a gain row of the energy after the gain; a cost row that
// covers the span the cost takes off the top, its first gem from the far end
// when the span starts inside it.
TEST_F(BattleHUDPanelsTest, TheGainAndCostPreviewsCoverTheEnergyTheActionMoves) {
    StartBattle(4);
    m_Manager->SetEnabled(false);
    RewardUI* reward = HUD()->Reward();
    ASSERT_EQ(reward->EPCostStarList().size(), 7u);
    ASSERT_EQ(reward->EPGainStarList().size(), 7u);
    Home().SetNowEp(100.0f);
    Home().SetPreviewGainEp(300.0f);
    reward->Refresh(Home());
    EXPECT_EQ(Fills(reward->EPGainStarList()), (std::vector<float>{1, 1, 0, 0, 0, 0, 0}));

    struct Case {
        float energy, cost;
        std::vector<float> fills;
        std::vector<int> origins;  // of the first three gems
    };
    for (const Case& c : std::vector<Case>{{500, 300, {0, 1, 0.5f, 0, 0, 0, 0}, {1, 0, 0}},
                                           {450, 100, {0, 0.25f, 0.25f, 0, 0, 0, 0}, {0, 1, 0}}}) {
        Home().SetNowEp(c.energy);
        Home().SetPreviewGainEp(-c.cost);
        reward->Refresh(Home());
        EXPECT_EQ(Fills(reward->EPCostStarList()), c.fills) << c.energy;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(reward->EPCostStarList()[i]->fillOrigin, c.origins[i]) << c.energy << " " << i;
        EXPECT_EQ(Fills(reward->EPGainStarList()), std::vector<float>(7, 0.0f)) << c.energy;
    }
}

// The skip overlay of a unique skill's cutscene: shown with the cutscene
// mode, a press on it is the skip request the engine reads; the damage
// counter sums the shown hits; only a hidden body raises "BATTLE_PAUSE".
TEST_F(BattleHUDPanelsTest, TheSkipOverlayRequestsTheSkipAndCountsTheDamage) {
    StartBattle(4);
    m_Manager->SetEnabled(false);
    Settle();
    TurnBattleUI* hud = HUD();
    IBattleUI* engineView = hud;
    hud->SetCutsceneUI(true, true);
    EXPECT_TRUE(hud->SkipUI()->activeSelf());
    EXPECT_FALSE(hud->UIRoot()->activeSelf());
    EXPECT_EQ(HudEvents(), std::vector<std::string>{"BATTLE_PAUSE false"});
    hud->ClearSkillDamage();
    hud->SetSkillDamageText(30);
    hud->SetSkillDamageText(71);
    engine::Transform* counterNode = hud->SkipUI()->transform()->Find("area_damege/damege01/num01");
    ASSERT_NE(counterNode, nullptr);
    engine::Ref<engine::Text> counter = counterNode->gameObject()->GetComponent<engine::Text>();
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->text(), "101");
    EXPECT_FALSE(engineView->SkipCutScene());
    engine::Transform* space = hud->SkipUI()->transform()->Find("space");
    ASSERT_NE(space, nullptr);
    InputSource::PointerDown(Centre(space->gameObject()));
    Frame();
    InputSource::PointerUp(Centre(space->gameObject()));
    Frame();
    EXPECT_TRUE(engineView->SkipCutScene());
    engineView->SetSkipCutScene(false);

    HudEvents().clear();
    hud->SetCutsceneUI(false, true);
    EXPECT_FALSE(hud->SkipUI()->activeSelf());
    EXPECT_TRUE(hud->UIRoot()->activeSelf());
    EXPECT_TRUE(HudEvents().empty());
    hud->ClearSkillDamage();
    EXPECT_EQ(counter->text(), "0");
}

TEST_F(BattleHUDPanelsTest, TheBannersShowTheCastersSideAndTheAbilityEffectGoesOnce) {
    auto batch = ResourceLoader::Adapter()->AsyncRequestLoad(true);
    batch->Add("s70049", LoadingType::Effect);
    ASSERT_TRUE(LoaderRun::Settle());
    StartBattle(4);
    m_Manager->SetEnabled(false);
    TurnBattleUI* hud = HUD();
    const SpellQueryRow* normal = QueryDB::Spell()->GetDataByID(kNormalSkill);
    const SpellQueryRow* unique = QueryDB::Spell()->GetDataByID(kUniqueSkill);
    hud->SkillUIhow(normal, false);
    EXPECT_TRUE(hud->SkillShowRoot(false)->activeSelf());
    EXPECT_FALSE(hud->SkillShowRoot(true)->activeSelf());
    EXPECT_EQ(hud->SkillShowName(false)->text(), "Strike");
    hud->SkillUIhow(unique, true);
    EXPECT_TRUE(hud->SkillShowRoot(true)->activeSelf());
    EXPECT_EQ(hud->SkillShowName(true)->text(), "Storm");
    hud->SkillUIHide();
    EXPECT_FALSE(hud->SkillShowRoot(false)->activeSelf());
    EXPECT_FALSE(hud->SkillShowRoot(true)->activeSelf());

    hud->AbilitySkillUIhow(QueryDB::Spell()->GetDataByID(kShownAbility));
    engine::Ref<engine::SceneObject> effect(hud->AbilityShowEffect());
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->transform()->parent()->name(), "ability_effect");
    EXPECT_TRUE(effect->transform()->parent()->gameObject()->activeSelf());
    hud->SetAbilitySkillUIHide();
    hud->SetAbilitySkillUIHide();  // twice: destroyed once
    EXPECT_EQ(hud->AbilityShowEffect(), nullptr);
    EXPECT_FALSE(effect->transform()->parent()->gameObject()->activeSelf());
    Step(1);
    EXPECT_FALSE(effect);
}

// The round counter: an arena or guild battle sets its limit and counts from
// 0; another end type only shows or hides it. In the tutorial battle the
// auto, pause, speed and camera controls stay hidden after every reset.
TEST_F(BattleHUDPanelsTest, TheRoundCounterAndTheTutorialBattlesHiddenControls) {
    StartBattle(4);
    m_Manager->SetEnabled(false);
    TurnBattleUI* hud = HUD();
    hud->SetRoundActive(true, eBET_PVP);
    hud->SetRoundText(1);
    hud->SetRoundText(1);
    EXPECT_EQ(hud->RoundTotalNum(), 30);
    EXPECT_EQ(hud->RoundNowNum(), 2);
    engine::Transform* round = hud->UIRoot()->transform()->Find("round/num_round");
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->gameObject()->GetComponent<engine::Text>()->text(), "2/30");
    hud->SetRoundActive(true, eBET_Normal);
    EXPECT_EQ(hud->RoundTotalNum(), 30);
    EXPECT_EQ(hud->RoundNowNum(), 2);
    hud->SetRoundActive(false, eBET_GuildFight);
    EXPECT_EQ(hud->RoundTotalNum(), 40);
    EXPECT_EQ(hud->RoundNowNum(), 0);
    EXPECT_FALSE(round->parent()->gameObject()->activeSelf());

    EXPECT_TRUE(hud->SpeedButton()->activeSelf());
    DataRepository::Add(EDataRespositoryKey::eDRT_NoviceTechBattle);
    for (int k = 0; k < 2; ++k) {
        hud->Reset();
        EXPECT_FALSE(hud->AutoBtn()->gameObject()->activeSelf()) << k;
        EXPECT_FALSE(hud->PauseButton()->activeSelf()) << k;
        EXPECT_FALSE(hud->SpeedButton()->activeSelf()) << k;
        EXPECT_FALSE(hud->CameraButton()->activeSelf()) << k;
    }
}

// A hero icon's normal skill cooling down shows its rounds left; queued, it
// shows its place; a fallen hero's icon goes grey and its skill views stop
// following their spells.
TEST_F(BattleHUDPanelsTest, AHeroIconShowsItsCooldownItsQueuePlaceAndItsFall) {
    StartBattle(4);
    m_Manager->SetEnabled(false);
    TurnHeroIconControler* icon = Icon(0);
    BattleAttrData* hero = Home().TeamActor()[0];
    BattleSpell* normal = hero->GetBattleSpellByClass(eSC_NormalSkill1);
    ASSERT_NE(normal, nullptr);
    HeroSpellUI& view = icon->NormalSpell();
    normal->SetNowCountDownTurn(3);
    normal->NotifyAll();
    ASSERT_TRUE(view.m_SpellCDTxt);
    EXPECT_TRUE(view.m_SpellCDTxt->gameObject()->activeSelf());
    EXPECT_EQ(view.m_SpellCDTxt->text(), "3");
    if (view.m_SpellReadyTs) {
        EXPECT_FALSE(view.m_SpellReadyTs->activeSelf());
    }
    normal->SetNowCountDownTurn(0);
    m_Manager->UseSkill(hero, eSC_NormalSkill1);
    ASSERT_EQ(m_Manager->GetSpellReserveNum(normal), 1);
    normal->NotifyAll();
    EXPECT_FALSE(view.m_SpellCDTxt->gameObject()->activeSelf());
    ASSERT_TRUE(view.m_ReserveTxt);
    EXPECT_TRUE(view.m_ReserveTxt->gameObject()->activeSelf());
    EXPECT_EQ(view.m_ReserveTxt->text(), "1");

    hero->SetHp(0);
    EXPECT_TRUE(icon->DeadMode());
    EXPECT_FLOAT_EQ(icon->Avatar()->color.r, 0.5f);
    // The views ignore their spells from then on.
    normal->SetNowCountDownTurn(3);
    normal->NotifyAll();
    EXPECT_FALSE(view.m_SpellCDTxt->gameObject()->activeSelf());
}


}  // namespace
}  // namespace tztest
