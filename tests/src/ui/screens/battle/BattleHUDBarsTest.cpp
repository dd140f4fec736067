// The battle HUD's bars over the sample: an overhead bar per combatant but
// the boss, the boss bar's hit-point layers, percentage and grade
// thresholds, the action-order bar placing and ordering its icons, and the
// buff row of a bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BattleHUDFixture.h"
#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/record/BattleAttackResultData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/rules/BuffController.h"
#include "battle/view/TurnBattleViewer.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/player/BioData.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/screens/battle/TurnBattleUI.h"

namespace tztest {
namespace {

using namespace TzTurnBattle;

class BattleHUDBarsTest : public BattleHUDFixture {
protected:
    // Two sample heroes and the three-layer boss on the away side.
    static SBattlePrePareData::BioList BossSide() {
        SBattlePrePareData::BioList away = Side(11);
        away.resize(2);
        away.push_back(std::make_shared<BioData>(kBoss));
        return away;
    }
    TurnBattleTeam& Home() { return m_Manager->DataBase()->HomeTeam(); }
    TurnBattleTeam& Away() { return m_Manager->DataBase()->AwayTeam(); }
    BattleAttrData* Boss() {
        for (BattleAttrData* attr : Away().TeamActor())
            if (attr->GetBioType() == EBioType::eBT_Boss) return attr;
        return nullptr;
    }
    // An attack of a replay waiting at the tail of the command queue.
    void QueueAttack(BattleAttrData* attacker, EBattleCommandName kind) {
        BattleCommandProcessData entry(kind);
        BattleAttackResultData result;
        result.m_AttackerUID = attacker->UId;
        entry.m_BattleCommandResultData = result;
        m_Manager->GerProcess()->AddCommand(std::move(entry), false);
    }
    // The started battle with its action bar on the arena layout.
    TurnBattleUIActionBar* ArenaBar() {
        StartBattle(4);
        m_Manager->SetEnabled(false);
        TurnBattleUIActionBar* bar = HUD()->ActionOrderBar();
        bar->SetBarType(eBAB_PVP);
        bar->SetActionBarInfo(RealViewer());
        return bar;
    }
    std::vector<float> Layers() {
        std::vector<float> values;
        for (const auto& slider : HUD()->BossHID()->BossHpSlider()) values.push_back(slider->value());
        return values;
    }
};

TEST_F(BattleHUDBarsTest, EveryCombatantButTheBossGetsAnOverheadBar) {
    m_Stage->sceneID = kScene;
    StartBattle(4, BossSide());
    ASSERT_NE(Boss(), nullptr);
    ASSERT_NE(RealViewer()->GetActor(Boss()->UId), nullptr);
    const std::vector<engine::Ref<TurnBattleHID>>& bars = HUD()->HIDList();
    ASSERT_EQ(bars.size(), 6u);
    EXPECT_EQ(bars[0].get(), HUD()->BaseHID());  // the template is the first bar
    for (std::size_t k = 0; k < bars.size(); ++k) {
        const bool own = k < 4;
        EXPECT_TRUE(bars[k]->gameObject()->activeSelf()) << k;
        EXPECT_EQ(bars[k]->ArmyHp()->activeSelf(), own) << k;
        EXPECT_TRUE(bars[k]->UseHpSlider()->gameObject()->activeSelf()) << k;
        EXPECT_NE(bars[k]->UID, Boss()->UId);
    }
    // The boss has the boss bar; the camera button goes in a boss battle.
    EXPECT_TRUE(HUD()->BossHID()->Root()->activeSelf());
    EXPECT_FALSE(HUD()->CameraButton()->activeSelf());

    // A bar follows its combatant: at 0 hit points it stays, its slider goes.
    BattleAttrData* first = Home().TeamActor()[0];
    first->SetHp(0);
    EXPECT_TRUE(bars[0]->gameObject()->activeSelf());
    EXPECT_FALSE(bars[0]->UseHpSlider()->gameObject()->activeSelf());

    // The next battle's reset hides the template and destroys the copies.
    const engine::Ref<engine::SceneObject> copy(bars[1]->gameObject());
    HUD()->Reset();
    EXPECT_TRUE(HUD()->HIDList().empty());
    EXPECT_FALSE(HUD()->BaseHID()->gameObject()->activeSelf());
    EXPECT_FALSE(HUD()->BossHID()->Root()->activeSelf());
    Step();
    EXPECT_FALSE(copy);
}

TEST_F(BattleHUDBarsTest, TheBossBarDrawsItsLayersAndPercentage) {
    m_Stage->sceneID = kScene;
    StartBattle(4, BossSide());
    BattleAttrData* boss = Boss();
    ASSERT_NE(boss, nullptr);
    const std::vector<float> full = Layers();
    const std::vector<float> expected{1.0f, 1.0f, 1.0f, 0.0f, 0.0f};
    ASSERT_EQ(full.size(), expected.size());
    for (std::size_t k = 0; k < full.size(); ++k) EXPECT_NEAR(full[k], expected[k], 1e-4f) << k;
    EXPECT_EQ(HUD()->BossHID()->BossHpPercent()->text(), "100%");
    int maxHp = 0;
    ASSERT_TRUE(boss->TryGetMaxHp(maxHp));
    boss->SetHp(maxHp / 2);
    const std::vector<float> half = Layers();
    EXPECT_FLOAT_EQ(half[0], 1.0f);
    EXPECT_NEAR(half[1], 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(half[2], 0.0f);
    EXPECT_EQ(HUD()->BossHID()->BossHpPercent()->text(), "50%");
    // 0.4 % shows as 1 % (rounded up).
    boss->SetHp(std::max(1, maxHp * 4 / 1000));
    EXPECT_EQ(HUD()->BossHID()->BossHpPercent()->text(),
              engine::Format("{0}%", static_cast<int>(std::ceil(100.0f * static_cast<float>(boss->ViewerHp()) /
                                                                 static_cast<float>(maxHp)))));
    EXPECT_FALSE(HUD()->BossHID()->ScoreRoot()->activeSelf());
}

TEST_F(BattleHUDBarsTest, TheBossBarsGradeThresholdsComeFromTheScene) {
    m_Stage->sceneID = kGradeScene;
    StartBattle(4);
    std::vector<std::string> texts;
    for (const auto& text : HUD()->BossHID()->ListTexts()) texts.push_back(text->text());
    EXPECT_EQ(texts, (std::vector<std::string>{"1000", "2000", "3000", "4000", "5000"}));
}

TEST_F(BattleHUDBarsTest, AGuildRaidShowsItsThresholdsInTenThousands) {
    m_Stage->sceneID = kRaidScene;
    StartBattle(4);
    std::vector<std::string> texts;
    for (const auto& text : HUD()->BossHID()->ListTexts()) texts.push_back(text->text());
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "250w", "500w", "750w", "1000w"}));
}

TEST_F(BattleHUDBarsTest, TheActionBarPlacesIconsByActionValueAndDrawsTheNextActorOnTop) {
    StartBattle(4);
    m_Manager->SetEnabled(false);
    TurnBattleUIActionBar* bar = HUD()->ActionOrderBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->BarType(), eBAB_Normal);
    const std::vector<BattleAttrData*>& heroes = Home().TeamActor();
    const float values[] = {0.0f, 0.5f, 1.0f, 0.25f};
    for (std::size_t k = 0; k < 4; ++k) {
        heroes[k]->ActionValueLimit = 100.0f;
        heroes[k]->NowActionValue = 100.0f * values[k];
    }
    Step();
    const auto& slots = bar->PlayerSlots();
    ASSERT_GE(slots.size(), 4u);
    EXPECT_NEAR(slots[0]->transform()->localPosition().y, 302.0f, 1e-3f);
    EXPECT_NEAR(slots[1]->transform()->localPosition().y, 370.0f - 680.0f * std::pow(10.0f, 0.5f) / 10.0f, 1e-3f);
    EXPECT_NEAR(slots[2]->transform()->localPosition().y, -310.0f, 1e-3f);
    // Drawn from the highest to the lowest: the one about to act is last.
    std::vector<int> order;
    for (engine::Transform* child : slots[0]->transform()->parent()->children())
        for (std::size_t k = 0; k < 4; ++k)
            if (child == slots[k]->transform()) order.push_back(static_cast<int>(k));
    EXPECT_EQ(order, (std::vector<int>{0, 3, 1, 2}));
    // A fallen combatant's icon goes at once.
    heroes[3]->SetHp(0);
    Step();
    EXPECT_FALSE(slots[3]->activeSelf());
    EXPECT_TRUE(slots[0]->activeSelf());
}

TEST_F(BattleHUDBarsTest, AQueuedSkillHighlightsItsHeroOnceUntilItsCommandEnds) {
    StartBattle(4);
    m_Manager->SetEnabled(false);
    TurnBattleUIActionBar* bar = HUD()->ActionOrderBar();
    BattleAttrData* hero = Home().TeamActor()[1];
    m_Manager->UseSkill(hero, eSC_NormalSkill1);
    m_Manager->UseSkill(hero, eSC_NormalSkill1);
    EXPECT_EQ(bar->EffectInstanceID().size(), 1u);
    EXPECT_TRUE(bar->ConstainsEffect(hero->UId));
    bar->SkillEnd(hero);
    EXPECT_FALSE(bar->ConstainsEffect(hero->UId));
}

TEST_F(BattleHUDBarsTest, TheArenaLayoutListsTheNextSevenAttacksAndSlidesThemOneSlotDown) {
    TurnBattleUIActionBar* bar = ArenaBar();
    const int rounds = HUD()->RoundNowNum();
    // Eight attacks, home and away in turn; the head is a normal attack.
    for (int k = 0; k < 8; ++k) {
        BattleAttrData* attacker = (k % 2 == 0 ? Home() : Away()).TeamActor()[static_cast<std::size_t>(k / 2)];
        QueueAttack(attacker, k == 0 ? eBCN_BattleNormalAttack : eBCN_BattleSpellAttack);
    }
    Step();
    const std::vector<ActionPosData>& entries = bar->PvpPosDataList();
    ASSERT_EQ(entries.size(), 7u);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        EXPECT_EQ(entries[k].m_teamType, k % 2 == 0 ? eBBTT_HomeTeam : eBBTT_AwayTeam);
        EXPECT_EQ(entries[k].m_index, static_cast<int>(k / 2));
        EXPECT_NEAR(entries[k].m_pos2, -310.0f + 85.0f * static_cast<float>(k), 1e-3f);
        EXPECT_NEAR(entries[k].m_pos, -225.0f + 85.0f * static_cast<float>(k), 1e-3f);
        EXPECT_EQ(entries[k].m_isSkill, k != 0);
    }
    // Four own slots and three other-side slots in use, the rest hidden.
    const auto& own = bar->PlayerSlots();
    const auto& other = bar->MonsterSlots();
    for (std::size_t i = 0; i < own.size(); ++i) EXPECT_EQ(own[i]->activeSelf(), i < 4) << i;
    for (std::size_t i = 0; i < other.size(); ++i) EXPECT_EQ(other[i]->activeSelf(), i < 3) << i;
    // The head is a normal attack: one round counted, no highlight.
    EXPECT_EQ(HUD()->RoundNowNum(), rounds + 1);
    EXPECT_TRUE(bar->EffectInstanceID().empty());

    // The slide moves each slot towards its end for a second, then stops.
    EXPECT_TRUE(bar->PvpMoving());
    Step(15);
    EXPECT_FALSE(bar->PvpMoving());
    const float head = own[0]->transform()->localPosition().y;
    EXPECT_LT(head, -225.0f - 40.0f);
    EXPECT_GT(head, -310.0f);
    // More attacks behind the same head: nothing moves, no round counted.
    QueueAttack(Home().TeamActor()[0], eBCN_BattleNormalAttack);
    Step(3);
    EXPECT_FALSE(bar->PvpMoving());
    EXPECT_FLOAT_EQ(own[0]->transform()->localPosition().y, head);
    EXPECT_EQ(HUD()->RoundNowNum(), rounds + 1);
}

TEST_F(BattleHUDBarsTest, AnArenaHeadThatIsASkillLightsItsSlotInsteadOfCountingARound) {
    TurnBattleUIActionBar* bar = ArenaBar();
    const int rounds = HUD()->RoundNowNum();
    QueueAttack(Away().TeamActor()[2], eBCN_BattleUniqueSkill);
    QueueAttack(Home().TeamActor()[1], eBCN_BattleNormalAttack);
    Step();
    ASSERT_EQ(bar->PvpPosDataList().size(), 2u);
    EXPECT_EQ(HUD()->RoundNowNum(), rounds);
    EXPECT_EQ(bar->EffectInstanceID().size(), 1u);
    EXPECT_TRUE(bar->ConstainsEffect(0));
    // The away attacker takes the first other-side slot, the hero the first own slot.
    EXPECT_TRUE(bar->MonsterSlots()[0]->activeSelf());
    EXPECT_FALSE(bar->MonsterSlots()[1]->activeSelf());
    EXPECT_TRUE(bar->PlayerSlots()[0]->activeSelf());
    EXPECT_FALSE(bar->PlayerSlots()[1]->activeSelf());
}


// A score battle whose target ends it (an activity battle with the score and
// end flags and four thresholds): the boss bar tells the win once, when the
// target is first reached, not on every later redraw.
class BattleHUDScoreTest : public BattleHUDBarsTest {
protected:
    void AddRows(TestTables& t) override {
        BattleHUDBarsTest::AddRows(t);
        for (SceneQueryRow& row : t.Table<SceneQueryTable>().m_TableData) {
            if (row.m_ID != kScene) continue;
            row.m_sceneType = ESceneType::eST_ActivityBattle;
            row.m_sceneFlag = {1, 5};
            row.m_Variable1 = {"0", "100", "200", "300", "400"};
        }
    }
};

TEST_F(BattleHUDScoreTest, TheScoreTargetTellsTheWinOnce) {
    m_Stage->sceneID = kScene;
    StartBattle(4, BossSide());
    m_Manager->SetEnabled(false);
    ASSERT_TRUE(m_Manager->TotalDamgeMode);
    BattleAttrData* boss = Boss();
    ASSERT_NE(boss, nullptr);
    int wins = 0;
    const auto onWin = EventNote::Message<>::FromCallable([&wins] { ++wins; });
    EventNote::Add(EventKeys::EVENT_WIN_BATTLE, onWin);
    // Each hit shown on the boss redraws its bar (a score boss keeps its
    // hit points).
    int shown = 0;
    m_Manager->m_TotalDamge = 399;  // below the last threshold
    boss->SetNowTurnViewDamge(++shown);
    EXPECT_EQ(wins, 0);
    m_Manager->m_TotalDamge = 400;
    boss->SetNowTurnViewDamge(++shown);
    boss->SetNowTurnViewDamge(++shown);
    m_Manager->m_TotalDamge = 800;
    boss->SetNowTurnViewDamge(++shown);
    EventNote::Remove(EventKeys::EVENT_WIN_BATTLE, onWin);
    EXPECT_EQ(wins, 1);
}

}  // namespace
}  // namespace tztest
