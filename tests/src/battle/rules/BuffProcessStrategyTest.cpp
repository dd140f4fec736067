// The battle's buff operations: the triggers around an add, spell buffs with
// their draws and locks, the immune text, cancelled spells and buff actions,
// the buffs laid before the first turn, and the scripted battle's injector.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "StandInBattle.h"
#include "TestRules.h"
#include "battle/rules/BuffHelper.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "battle/rules/IBattleUseBuffInject.h"
#include "battle/rules/SHUDTextData.h"
#include "battle/rules/STurnDamageData.h"
#include "core/DataRepository.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/IRepositoryAble.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Log.h"
#include "support/TestTables.h"
#include "support/TempDir.h"

namespace {

using tztest::Inst;
using tztest::StandInCombatant;

// SetUp binds this id to the pass trigger and the attack executor, and its first variable is the
// amount added: the rows with 7 and 3 below end as 10 in AtkAdd on a combatant that holds both.
constexpr int kAttackUp = 1920;
constexpr int kWatcher = 1930;  // a set that writes down triggers 12 and 31 and blocks buff 201

// Matches a whole line, so a longer line that contains the text does not count. Order and repeats
// are ignored; tests that depend on those compare the complete log instead.
bool Has(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

class BuffProcessStrategyTest : public tztest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        tztest::DefineInst(kAttackUp, {eBIST_Continue, {{eBIT_T1_Pass, eBIR_R10AtkAdd}}});
        // Rows made without an instruction list carry this one, +10 attack. That is where the 10
        // left in AtkAdd after RemoveBattleBuff comes from, in the test with row 260.
        m_DefaultInsts = {Inst(kAttackUp, {10})};
    }
    // The time of the self buff is fixed at 2 turns, while the target buff takes its time from
    // `turns`. A buff id of 0 stands for no buff on that side.
    static SpellQueryRow Spell(int id, int targetBuff, int chance, int turns, int selfBuff = 0, int selfChance = 0) {
        SpellQueryRow spell;
        spell.m_ID = id;
        spell.m_BuffAddID = targetBuff;
        spell.m_BuffProb = chance;
        spell.m_BuffExistTime = turns;
        spell.m_SelfAddBuffID = selfBuff;
        spell.m_SelfAddBuffProb = selfChance;
        spell.m_SelfAddBuffTime = 2;
        return spell;
    }
};

// Three adds on one target take the three ways through: 201 is blocked by the before trigger, 202
// gets past that trigger but is refused by the controller, and 203 lands.
TEST_F(BuffProcessStrategyTest, TheBeforeTriggerCanBlockAndTheAfterTriggerFollowsEveryAsk) {
    NewBattle();
    Buff(201);
    Buff(202, eBFT_Negative);
    Buff(203);
    Keep();
    std::vector<std::string> fired;
    // The numbers written are the values of the enum, which differ from the numbers in its names:
    // T38 is logged as 12 and T57 as 31. The vector is captured by reference, so it has to live as
    // long as adds are made with this hook.
    tztest::RunHook() = [&](EBattleInstTrigger trigger, Instruction*, BattleInstResultData& record) {
        fired.push_back(std::to_string(static_cast<int>(trigger)) + ":" + std::to_string(record.BuffQuery->m_BuffID));
        if (trigger == eBIT_T38_AddBuffBefore && record.BuffQuery->m_BuffID == 201) record.BlockAddBuff = true;
    };
    // Both triggers lead to the same executor, so the hook has to look at its trigger argument to
    // tell the moment before an add from the moment after it.
    tztest::DefineInst(kWatcher, {eBIST_Continue,
                                  {{eBIT_T38_AddBuffBefore, eBIR_R98AddBuff}, {eBIT_T57_AddBuffAfter, eBIR_R98AddBuff}}});
    StandInCombatant& monster = Battle().Away1();
    RunInst(kWatcher, monster);
    // Turns negative buffs off for the monster. 202 is the one negative row, so it is refused here
    // while 203 still gets through.
    monster.Buffs().ActiveNegBuffController(false);

    EXPECT_FALSE(Add(monster, 201, 3, &Battle().Home1()));
    EXPECT_FALSE(Add(monster, 202, 3, &Battle().Home1()));
    EXPECT_TRUE(Add(monster, 203, 3, &Battle().Home1()));
    // 201 has no 31 entry because a block ends the add before the after trigger is reached. 202
    // has one although its add returns false, so listeners on that trigger cannot take it as proof
    // that the buff is held.
    EXPECT_EQ(fired, (std::vector<std::string>{"12:201", "12:202", "31:202", "12:203", "31:203"}));
    // Nothing is shown for the blocked buff; the refused one shows its text;
    // the added one its action and effect, then its text and effect again.
    EXPECT_EQ(Battle().ViewLog, (std::vector<std::string>{"11:InfoText 202 False", "11:Action ",
                                                          "11:Effect 203 False fx_203@dummy_head",
                                                          "11:InfoText 203 False",
                                                          "11:Effect 203 False fx_203@dummy_head"}));
    EXPECT_EQ(Data(monster, 203)->buffStack, 1);
}

TEST_F(BuffProcessStrategyTest, SpellBuffsDrawOncePerLivingUnlockedTarget) {
    // Self buff, first target (below the modified chance 60 - 30), second
    // target locked (no draw), third dead (no draw); then a failing draw.
    NewBattle({99, 29, 0, 30});
    // The type decides which lock applies: 210 is negative and is stopped by LockNegBuffCount,
    // while 211 has the default type and answers to the positive lock.
    Buff(210, eBFT_Negative);
    Buff(211);
    Keep();
    StandInCombatant& hero = Battle().Home1();
    // A draw wins when it is below the chance. With 60 - 30 = 30, the 29 of the first cast wins
    // and the 30 of the second cast loses, which pins the comparison as strictly below.
    Battle().Away1().Totals().m_ReduceNegBuffAddProb = -30;
    Battle().Away2().Totals().LockNegBuffCount = 1;
    Battle().Home2().SetHp(0);
    const SpellQueryRow spell = Spell(5100, 210, 60, 3, 211, 100);
    // The order of this list is the order of the draws. The locked and the dead target come after
    // Away1, so a draw taken for either would use up the numbers meant for the second cast.
    std::vector<IBattleAttrData*> targets{&Battle().Away1(), &Battle().Away2(), &Battle().Home2()};
    BuffProcessStrategy::AddSpellBuff(&hero, &spell, &targets, false);
    EXPECT_EQ(Data(hero, 211)->buffRemainTime, 2.0f);
    EXPECT_EQ(Data(Battle().Away1(), 210)->buffRemainTime, 3.0f);
    EXPECT_EQ(Data(Battle().Away2(), 210), nullptr);
    EXPECT_EQ(Data(Battle().Home2(), 210), nullptr);
    // Taken off before the second cast; otherwise the buff left from the first cast would hide
    // that the second draw lost.
    Battle().Away1().Buffs().RemoveBuff(210, eRIT_BuffRemove, false, false);
    BuffProcessStrategy::AddSpellBuff(&hero, &spell, &targets, false);
    EXPECT_EQ(Data(Battle().Away1(), 210), nullptr);
    // Two casts give two entries each, self buff then Away1: 99 and 0 win against 100, 29 wins
    // against 30, and 30 loses. Nothing was recorded for Away2 or Home2.
    EXPECT_EQ(Battle().ProbTable(), (std::vector<bool>{true, true, true, false}));

    // A positive lock stops the self buff without a draw; a spell whose
    // target buff is missing gives only the self buff.
    hero.Totals().LockPosBuffCount = 1;
    const SpellQueryRow selfOnly = Spell(5101, 0, 100, 3, 211, 100);
    BuffProcessStrategy::AddSpellBuff(&hero, &selfOnly, &targets, false);
    engine::Log::ClearCaptured();
    // Without a spell row there is nothing to lay: the call reports one error and returns instead
    // of reading through the null pointer.
    BuffProcessStrategy::AddSpellBuff(&hero, nullptr, &targets, false);
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "UnProcess Error"), 1);
}

TEST_F(BuffProcessStrategyTest, ABossShowsItsImmunityToARefusedBuff) {
    tztest::TempDir folder;
    tztest::TestTables tables(folder.Path());
    // The HUD text is looked up by index in the loaded tables, so the text has to be set and
    // loaded before the refused add asks for it.
    tables.Text(eTI_1209_AbnormalImmune, "免疫");
    tables.Load();
    NewBattle({}, true);
    Buff(220).m_BuffFlag = eBF_BossNoEffect;
    Keep();
    std::vector<std::shared_ptr<SHUDTextData>> shown;
    // Kept in a variable because Remove needs the same handler that Add was given. The lambda
    // holds `shown` by reference, so it must be unregistered before the vector goes out of scope.
    const auto handler = EventNote::Message<std::shared_ptr<SHUDTextData>>::FromCallable(
        [&](std::shared_ptr<SHUDTextData> text) { shown.push_back(std::move(text)); });
    EventNote::Add(EventKeys::EVENT_UI_SHOW_HUD, handler);
    // The same row is tried on both enemies: Away2, the boss of this battle, refuses it, and Away1
    // takes it. The flag therefore acts on the target's kind and not on the buff as such.
    EXPECT_FALSE(Add(Battle().Away2(), 220, 3, &Battle().Home1()));
    EXPECT_TRUE(Add(Battle().Away1(), 220, 3, &Battle().Home1()));
    EventNote::Remove(EventKeys::EVENT_UI_SHOW_HUD, handler);
    // Stops the test here if no text arrived, since the lines below index the first entry.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->m_HudTxt, "免疫");
    EXPECT_EQ(shown[0]->m_Uid, 12);
    EXPECT_EQ(shown[0]->m_Type, TzTurnBattle::eBTT_BuffDown);
    EXPECT_TRUE(shown[0]->m_isBuffInfo);
    EXPECT_EQ(shown[0]->m_buffType, eBFT_Negative);
    // For the boss the HUD message takes the place of the usual InfoText line, so the player does
    // not get both. The ordinary monster still gets its InfoText.
    EXPECT_FALSE(Has(Battle().ViewLog, "12:InfoText 220 False"));
    EXPECT_TRUE(Has(Battle().ViewLog, "11:InfoText 220 False"));
}

TEST_F(BuffProcessStrategyTest, AStoppingBuffCancelsReservedSpellsAndHoldsTheAction) {
    NewBattle();
    // The row describes two forms: its own, with action 501, and a transferred one with separate
    // action, instruction, time and icon. The last arguments of Add choose which form is laid and
    // whether its action is shown.
    BuffQueryRow& stun = Buff(230);
    stun.m_BuffFlag = eBF_CancelSpellReserve;
    stun.m_BuffAction = "501";
    stun.m_TransBuffAction = 51;
    stun.m_TransInst = eBTI_Inst1;
    stun.m_TransTIme = 2;
    stun.m_TransHeroEffectIcon = "icon_230t";
    Keep();
    // Decides which action names count as states. Buffs whose action passes are entered in
    // BuffActionIDList, so this has to be set before the first add; here 501 passes and 51 does
    // not.
    BuffProcessStrategy::SetActionStateTest([](std::string_view action) { return action == "501"; });
    StandInCombatant& hero = Battle().Home1();
    ASSERT_TRUE(Add(hero, 230, 2, &Battle().Away1()));
    EXPECT_EQ(hero.CancelledReserves, 1);
    // The action list and the icon list are separate marks. This form enters both, while the
    // transferred form below enters just the icon list because its action is no state.
    EXPECT_EQ(hero.BuffActionIDList(), std::vector<int>{230});
    EXPECT_EQ(hero.BuffIconIDList(), std::vector<int>{230});
    EXPECT_TRUE(Has(Battle().ViewLog, "1:Action 501"));
    ASSERT_NE(hero.BuffIconQuery, nullptr);
    EXPECT_EQ(hero.BuffTime, 2);

    // The transferred form's action is its number as text ("51": no state).
    ASSERT_TRUE(Add(Battle().Home2(), 230, 0, &hero, true));
    EXPECT_TRUE(Battle().Home2().BuffActionIDList().empty());
    EXPECT_EQ(Battle().Home2().BuffIconIDList(), std::vector<int>{230});
    EXPECT_TRUE(Has(Battle().ViewLog, "2:Action 51"));
    EXPECT_TRUE(Battle().Home2().IsTransBuff);

    // Without the action shown, no marks are made.
    ASSERT_TRUE(Add(Battle().Away1(), 230, 2, &hero, false, false));
    EXPECT_TRUE(Battle().Away1().BuffIconIDList().empty());

    // Drops the lines of the adds, so the exact comparison below sees the removal alone: first the
    // effect goes, then the action is refreshed.
    Battle().ViewLog.clear();
    hero.Buffs().RemoveBuff(230, eRIT_BuffRemove, false, false);
    EXPECT_TRUE(hero.BuffActionIDList().empty());
    EXPECT_TRUE(hero.BuffIconIDList().empty());
    EXPECT_EQ(hero.BuffIconQuery, nullptr);
    EXPECT_EQ(Battle().ViewLog, (std::vector<std::string>{"1:RemoveEffect 230 False", "1:RefreshAction"}));
}

// Each call that lays something returns a record, and the records alone must be enough to rebuild
// the same state in a replay, where the totals are compared again.
TEST_F(BuffProcessStrategyTest, TheBuffsBeforeTheFirstTurnAreRecordedAndLaidAgainInAReplay) {
    NewBattle({0, 0});
    Buff(240, eBFT_Positive, {Inst(kAttackUp, {7})});
    Buff(241, eBFT_Positive, {Inst(kAttackUp, {3})});
    Keep();
    StandInCombatant& hero = Battle().Home1();
    const SpellQueryRow spell = Spell(5200, 241, 50, 2);
    std::vector<PreBattleBuffData> records;
    const std::vector<IBattleAttrData*> team{&Battle().Home1(), &Battle().Home2()};
    // The call returns an optional. It is empty when nothing could be laid, as with an empty team
    // or the unknown buff 9999 below, so no useless entry gets into the records.
    if (auto record = BuffProcessStrategy::AddHeroSpecialSpellBuff(team, &hero, &spell)) records.push_back(*record);
    EXPECT_FALSE(BuffProcessStrategy::AddHeroSpecialSpellBuff({}, &hero, &spell).has_value());
    if (auto record = BuffProcessStrategy::AddEquipBattleBuff(&hero, 240)) records.push_back(*record);
    EXPECT_FALSE(BuffProcessStrategy::AddEquipBattleBuff(&hero, 9999).has_value());
    // The fields are giver uid, spell or buff id, target uids and mode. Mode 0 marks a spell and 1
    // an equipment buff, whose target is its own giver.
    EXPECT_EQ(records, (std::vector<PreBattleBuffData>{PreBattleBuffData(1, 5200, {1, 2}, 0),
                                                       PreBattleBuffData(1, 240, {1}, 1)}));
    // AddEquipBattleBuff takes no number of turns; it gives the buff the time -2 by itself.
    EXPECT_EQ(Data(hero, 240)->buffRemainTime, -2.0f);
    // Home1 has the 3 from the spell and the 7 from the equipment buff. Home2 was in the spell's
    // team but got no equipment buff, so it stays at 3.
    EXPECT_EQ(hero.Totals().AtkAdd, 10);
    EXPECT_EQ(Battle().Home2().Totals().AtkAdd, 3);

    // The replay lays the record again: spells by uid, buffs as equipment buffs.
    auto replay = tztest::StandInBattle::Replay(Battle());
    for (const PreBattleBuffData& record : records) {
        // Targets are looked up again by uid because the combatants of the replay are other
        // objects than those of the first battle.
        std::vector<IBattleAttrData*> targets;
        for (int uid : record.m_TargetUIDist) targets.push_back(&replay->Combatant(uid));
        // The mode decides how m_SpellOrBuffID is to be read. Taking 240 for a spell, or 5200 for
        // a buff, would look in the wrong table.
        if (record.m_Mode == PreBattleBuffData::kSpellMode)
            BuffProcessStrategy::AddSpellBuff(&replay->Combatant(record.m_GiverUID), &spell, &targets, false);
        else
            for (IBattleAttrData* target : targets) BuffProcessStrategy::AddEquipBattleBuff(target, record.m_SpellOrBuffID);
    }
    EXPECT_EQ(replay->Home1().Totals().AtkAdd, 10);
    EXPECT_EQ(replay->Home2().Totals().AtkAdd, 3);
    // Both draws of the spell, one for each team member, have been read back; a draw left over
    // would mean that the replay went another way.
    EXPECT_TRUE(replay->RecordUsed());
}

// Offers buff 251 at chance 100 for 4 turns in place of what the spell row says. It is also a
// repository entry, because the rules find it through DataRepository and not through an argument.
class StandInInjector : public IRepositoryAble, public IBattleUseBuffInject {
public:
    std::int32_t RepositoryUID() override { return 1; }
    bool IsSelfBuff() override { return false; }
    int GetBuffProb() override { return 100; }
    int GetBuffID() override { return 251; }
    int GetBuffTurn() override { return 4; }
    // Hands out a pointer to its own member, so the injector has to outlive its binding; the test
    // unbinds it while it still exists.
    const BattleUseBuffInjectData* GetBuffInject() override { return &entry; }
    BattleUseBuffInjectData entry;
};

TEST_F(BuffProcessStrategyTest, TheInjectorChangesACopyOfTheSpellsBuffOnly) {
    NewBattle({99, 0});
    Buff(250);
    Buff(251, eBFT_Positive, {Inst(kAttackUp, {10})});
    Keep();
    StandInInjector injector;
    injector.entry.m_BuffAction = "701";
    injector.entry.m_BuffStack = 2;
    injector.entry.m_InstVariables = {Inst(kAttackUp, {77})};
    injector.entry.m_BuffEffect = "fx_injected";
    injector.entry.m_BuffEffectLoc = "dummy_hand";
    DataRepository::Add(eDRT_BattleUseBuffInject);
    DataRepository::BindData(eDRT_BattleUseBuffInject, &injector);

    // The row is chosen so that it cannot succeed by itself: at chance 0 for 1 turn, a landed buff
    // with 4 turns can come from the injector alone.
    const SpellQueryRow spell = Spell(5300, 250, 0, 1);
    std::vector<IBattleAttrData*> targets{&Battle().Away1()};
    BuffProcessStrategy::AddSpellBuff(&Battle().Home1(), &spell, &targets, true);
    EXPECT_EQ(Data(Battle().Away1(), 251)->buffRemainTime, 4.0f);
    // The injected list replaces that of row 251: the total is 77, not 87, so the row's own 10 was
    // not added on top.
    EXPECT_EQ(Battle().Away1().Totals().AtkAdd, 77);
    EXPECT_EQ(Data(Battle().Away1(), 250), nullptr);
    EXPECT_TRUE(Has(Battle().ViewLog, "11:Effect 251 False fx_injected@dummy_hand"));
    // While the injector is bound, the helper hands out the changed row, with m_BuffStack as its
    // stack limit. After the unbind the same question gives 0.
    EXPECT_EQ(BuffHelper::GetBuffDataFromQueryRowAndTempData(251)->m_StackLimit, 2);
    // The spell row keeps its own buff, chance and time.
    EXPECT_EQ(spell.m_BuffAddID, 250);
    EXPECT_EQ(spell.m_BuffProb, 0);

    // Once the injector is gone, the row is the table's again.
    DataRepository::UnBindData(eDRT_BattleUseBuffInject, &injector);
    // Asked for again after the unbind, because the earlier answer described the injected row.
    const BuffQueryRow* row = BuffHelper::GetBuffDataFromQueryRowAndTempData(251);
    EXPECT_EQ(row->m_StackLimit, 0);
    EXPECT_EQ(row->m_InstList[0].m_InstVar[0], 10.0f);
    EXPECT_EQ(row->m_BuffEffect, "fx_251");
    ASSERT_TRUE(Add(Battle().Away2(), 251, 3));
    EXPECT_EQ(Battle().Away2().Totals().AtkAdd, 10);
    // Without the injector the spell's chance of 0 never lands.
    BuffProcessStrategy::AddSpellBuff(&Battle().Home1(), &spell, &targets, true);
    EXPECT_EQ(Data(Battle().Away1(), 250), nullptr);
}

TEST_F(BuffProcessStrategyTest, TheHitChecksNeedTheirCombatantsAndTheReceivedCheckOnlyAttacks) {
    NewBattle();
    Buff(260).m_BuffFlag = eBF_StrickenFail;
    Keep();
    // The flag ends this buff when its holder is struck. The hit built below is a heal, so the
    // buff has to survive the check.
    Add(Battle().Home1(), 260, 3);
    STurnDamageData heal;
    heal.m_InAttacker = &Battle().Home2();  // a healer without spell heals
    heal.m_InDefer = &Battle().Home1();
    EXPECT_EQ(heal.BattleDamageAct(), eBDA_Heal);
    BuffProcessStrategy::SubDamageCheck(heal);
    EXPECT_NE(Data(Battle().Home1(), 260), nullptr);

    engine::Log::ClearCaptured();
    // Neither combatant is set in an empty hit. Each of the two checks reports this once and
    // stops, which makes the count 2.
    BuffProcessStrategy::AttackCheck(STurnDamageData{});
    BuffProcessStrategy::SubDamageCheck(STurnDamageData{});
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "UnProcess Error"), 2);
    engine::Log::ClearCaptured();
    EXPECT_FALSE(BuffProcessStrategy::AddBuff(nullptr, &Battle().Home1(), 260, 3, false, false));
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "Buff Giver Must Be InstAble"), 1);

    // Team tear-down drops the buffs without rollback.
    BuffProcessStrategy::RemoveBattleBuff(&Battle().Home1());
    EXPECT_EQ(Data(Battle().Home1(), 260), nullptr);
    EXPECT_EQ(Battle().Home1().Totals().AtkAdd, 10);
}

// Two questions are answered from separate fields: the spell type gives the kind of damage, the
// detail type gives what the act does. A unique skill can therefore be a heal at the same time.
TEST(STurnDamageData, TheKindOfHitFollowsTheSpell) {
    tztest::StandInBattle battle;
    SpellQueryRow spell;
    STurnDamageData hit;
    hit.m_InAttacker = &battle.Home1();
    // With no spell row the hit is a normal attack, and for this attacker also an attack by act;
    // the healer in the test above gets a heal from the same missing spell.
    EXPECT_EQ(hit.AttackDamgeType(), eADT_NormalAttack);
    EXPECT_EQ(hit.BattleDamageAct(), eBDA_Attack);
    // The hit keeps a pointer to the row, so the changes made to `spell` below show up in its
    // answers without setting it again.
    hit.m_InSpellData = &spell;
    spell.m_SpellType = ESpellType::eST_UniqueSkill;
    spell.m_SpellDetailType = ESpellDetailType::eSDT_Heal;
    EXPECT_EQ(hit.AttackDamgeType(), eADT_UniqueSkillAttack);
    EXPECT_EQ(hit.BattleDamageAct(), eBDA_Heal);
    spell.m_SpellType = ESpellType::eST_Skill;
    spell.m_SpellDetailType = ESpellDetailType::eSDT_Gain;
    EXPECT_EQ(hit.AttackDamgeType(), eADT_SpellAttack);
    EXPECT_EQ(hit.BattleDamageAct(), eBDA_AttrGain);
    spell.m_SpellDetailType = ESpellDetailType::eSDT_Attack;
    EXPECT_EQ(hit.BattleDamageAct(), eBDA_Attack);
}

}  // namespace
