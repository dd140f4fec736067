// Instruction objects: creation by id, the method table, use by giver, the
// shared helpers and the bounds-checked variable reads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StandInBattle.h"
#include "TestRules.h"
#include "battle/rules/BuffCommandData.h"
#include "battle/rules/InstTool.h"
#include "battle/rules/Instruction.h"
#include "battle/rules/InstructionCreator.h"
#include "battle/rules/InstructionOneThousand.h"
#include "battle/rules/InstructionThreeThousand.h"
#include "battle/rules/SHUDTextData.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "engine/App.h"
#include "engine/Delegate.h"
#include "engine/Log.h"

namespace {

using tztest::Inst;
using tztest::MakeBuff;

// The captured log is shared by the tests, so a count is meaningful after
// engine::Log::ClearCaptured(); without the clear it would take in errors from earlier calls.
int Errors(std::string_view needle = {}) { return engine::Log::CountCaptured(engine::LogType::Error, needle); }

// A field actor: carries buffs, has no battle attributes.
class FieldActor : public IInstAble {
public:
    int GetInstAbleID() override { return 7; }
    // This answer and the null attribute data put the actor outside any battle: the tests below
    // expect battle instructions to refuse it, equipment ones to accept it and the bio lookup to
    // find nothing.
    bool IsBattleInster() override { return false; }
    IBaseAttr* GetAttrData() override { return nullptr; }
    ShowBuffData* GetShowBuffData() override { return nullptr; }
};

// Ids are sorted by their thousand. 0, 999, 4001 and 8500 give no object and no message, while
// 6001, 9000 and -1000 give no object and one error. -5 goes with the silent ones, which fits
// integer division: -5 / 1000 is 0 but -1000 / 1000 is -1.
TEST(InstructionCreator, TheThousandPicksTheFamilyOrNone) {
    auto owner = std::make_shared<BuffCommandData>();
    struct Case {
        int id;
        bool made;
        int sectionErrors;
    };
    const Case cases[] = {
        {0, false, 0},    {999, false, 0},   {4001, false, 0},  {8500, false, 0}, {-5, false, 0},
        {6001, false, 1}, {9000, false, 1},  {-1000, false, 1}, {1005, true, 0},  {2033, true, 0},
        {3001, true, 0},  {5081, true, 0},   {7003, true, 0},
    };
    for (const Case& c : cases) {
        engine::Log::ClearCaptured();
        const std::shared_ptr<Instruction> inst = InstructionCreator::CreateInstruction(c.id, owner);
        EXPECT_EQ(inst != nullptr, c.made) << c.id;
        EXPECT_EQ(Errors("is out of definition of instSection!!"), c.sectionErrors) << c.id;
        if (!c.made) {
            // For a refused id the whole log is measured, so a message of another kind would fail
            // too. A made id is left out because it may still log that its number is unknown, as
            // 1005 does.
            EXPECT_EQ(engine::Log::Captured().size(), static_cast<std::size_t>(c.sectionErrors)) << c.id;
        } else {
            EXPECT_EQ(inst->InstOwner(), owner);
        }
    }
    engine::Log::ClearCaptured();
    InstructionCreator::CreateInstruction(-1000, owner);
    EXPECT_EQ(Errors("InstID: -1000 is out of definition of instSection!!"), 1);
}

TEST(InstructionCreator, AnIdNoFamilyKnowsIsMadeWithNothingBound) {
    engine::Log::ClearCaptured();
    // A null owner is accepted. The thousand alone decides the class, so 1005 still yields an
    // InstructionOneThousand; what it lacks is a command, which is why Execute() has nothing to
    // run.
    const std::shared_ptr<Instruction> inst = InstructionCreator::CreateInstruction(1005, nullptr);
    ASSERT_NE(inst, nullptr);
    EXPECT_NE(dynamic_cast<InstructionOneThousand*>(inst.get()), nullptr);
    EXPECT_FALSE(inst->HasCommand());
    EXPECT_EQ(Errors("Invalid Instruction ID: 1005"), 1);
    inst->Execute();  // nothing happens
    EXPECT_FALSE(inst->CondSatisfied());
}

TEST(InstructionCreator, ARegisteredIdIsBoundAndRuns) {
    static int runs = 0;
    // The static outlives the test body, so it is set again for a repeated run in the same
    // process.
    runs = 0;
    InstructionCreator::RegisterInstruction(1950, [](Instruction& inst) { runs += inst.InstID(); });
    const std::shared_ptr<Instruction> inst = InstructionCreator::CreateInstruction(1950, nullptr);
    ASSERT_TRUE(inst->HasCommand());
    inst->Execute();
    inst->Execute();
    // Adding the id on each run checks two things at once: 1950 + 1950 = 3900 needs both calls and
    // the right instance passed in.
    EXPECT_EQ(runs, 2 * 1950);
    // A world reset puts the table back to the built-in rows.
    engine::App::ResetWorld();
    engine::Log::ClearCaptured();
    EXPECT_FALSE(InstructionCreator::CreateInstruction(1950, nullptr)->HasCommand());
}

TEST(InstructionCreator, AnIdNoFamilyCanMakeIsRefusedAndTheHighestOneIsKept) {
    auto method = [](Instruction&) {};
    engine::Log::ClearCaptured();
    // One id is negative, one has five digits and one is huge but still fits an int. Each must be
    // refused with its own error, hence the 3 below, and a lookup must give null instead of
    // reaching outside the table.
    for (int id : {-7, 10000, 2000000000}) {
        InstructionCreator::RegisterInstruction(id, method);
        EXPECT_EQ(InstructionCreator::GetInstructionMethod(id), nullptr) << id;
    }
    EXPECT_EQ(Errors("Invalid Instruction ID"), 3);
    // 8999 can be registered although 8500 makes no object: the table accepts a number by its
    // range, not by whether its thousand has a family.
    InstructionCreator::RegisterInstruction(8999, method);
    EXPECT_NE(InstructionCreator::GetInstructionMethod(8999), nullptr);
    EXPECT_EQ(InstructionCreator::GetInstructionMethod(9999), nullptr);
    // Takes the 8999 row out again, since the method table outlives this test.
    engine::App::ResetWorld();
    engine::Log::ClearCaptured();
}

TEST(InstructionCreator, OnlyTheGateIdsCarryTheDecisionFlag) {
    for (int id : {3103, 3104, 3001}) {
        const std::shared_ptr<Instruction> inst = InstructionCreator::CreateInstruction(id, nullptr);
        EXPECT_NE(dynamic_cast<InstructionThreeThousand*>(inst.get()), nullptr);
        // Both sides are bools, so 3103 and 3104 must have the flag and 3001 must not, though all
        // three share one class.
        EXPECT_EQ(inst->ExeFlag() == eIFM_DecisionInst, id != 3001) << id;
    }
}

TEST(Instruction, CycleZeroReadsOneAndUseFollowsTheGiver) {
    const std::shared_ptr<Instruction> inst = InstructionCreator::CreateInstruction(2033, nullptr);
    inst->SetExeCycle(0);
    EXPECT_EQ(inst->ExeCycle(), 1);
    inst->SetExeCycle(3);
    EXPECT_EQ(inst->ExeCycle(), 3);

    tztest::StandInBattle battle;
    FieldActor field;
    const std::shared_ptr<Instruction> equip = InstructionCreator::CreateInstruction(5081, nullptr);
    EXPECT_EQ(inst->InstUseType(), eIT_Battle);
    EXPECT_EQ(equip->InstUseType(), eIT_EquipAttr);
    // A battle instruction needs a giver in battle and an equipment one needs a giver outside it;
    // a null giver passes for both.
    EXPECT_TRUE(inst->CanUseInst(&battle.Home1()));
    EXPECT_FALSE(inst->CanUseInst(&field));
    EXPECT_FALSE(equip->CanUseInst(&battle.Home1()));
    EXPECT_TRUE(equip->CanUseInst(&field));
    EXPECT_TRUE(inst->CanUseInst(nullptr));
    EXPECT_TRUE(equip->CanUseInst(nullptr));

    // The executor's battle side, none for a field actor.
    inst->SetExecutor(&battle.Away1());
    EXPECT_EQ(inst->GetExecutorUID(), 11);
    EXPECT_EQ(inst->GetProcess(), &battle);
    EXPECT_EQ(inst->GetInstControler(), battle.GetInstControler());
    // FieldActor gives 7 as its own id, yet the executor uid reads 0: it comes from the battle
    // side, which this actor does not have.
    inst->SetExecutor(&field);
    EXPECT_EQ(inst->GetExecutorUID(), 0);
    EXPECT_EQ(inst->GetProcess(), nullptr);
}

TEST(Instruction, AVariableTheRecordLacksReadsZeroWithAnError) {
    const std::shared_ptr<Instruction> inst = InstructionCreator::CreateInstruction(2033, nullptr);
    // Reads as int drop the fraction towards zero: 12.9 gives 12 and -3.7 gives -3, not -4. 4.0e12
    // is beyond int, where a plain cast would be undefined, so the read has to limit it. As a
    // percent, 12.9 / 100 is 0.129.
    inst->SetInstVariables(Inst(2033, {12.9f, -3.7f, 4.0e12f}));
    engine::Log::ClearCaptured();
    EXPECT_EQ(inst->GetVarInt(0), 12);
    EXPECT_EQ(inst->GetVarInt(1), -3);
    EXPECT_EQ(inst->GetVarInt(2), 2147483647);  // saturates
    EXPECT_FLOAT_EQ(inst->GetVarPercent(0), 0.129f);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(inst->GetVarInt(3), 0);
    EXPECT_EQ(inst->GetVar(-1), 0.0f);
    EXPECT_EQ(Errors("Inst(2033) has no variable 3"), 1);
    EXPECT_EQ(Errors("Inst(2033) has no variable -1"), 1);
}

TEST(InstTool, RandomPercentOfAnAttributeUsesTheRecordedRangeDraw) {
    tztest::StandInBattle battle({37, 37});
    // The roll of 37 is taken as a percent: 250 * 37 / 100 = 92.5, cut to 92. The negative
    // attribute gives -92.5, cut towards zero to -92.
    EXPECT_EQ(InstTool::RandomAttributePercentToValue(&battle, 250, 10, 50), 92);
    EXPECT_EQ(InstTool::RandomAttributePercentToValue(&battle, -250, 10, 50), -92);
    EXPECT_EQ(battle.RangeTable(), (std::vector<int>{37, 37}));
    EXPECT_TRUE(battle.RollsUsed());
}

TEST(InstTool, ValuesShowAsHealOrDamageTexts) {
    std::vector<std::shared_ptr<SHUDTextData>> shown;
    const auto handler = EventNote::Message<std::shared_ptr<SHUDTextData>>::FromCallable(
        [&](std::shared_ptr<SHUDTextData> text) { shown.push_back(std::move(text)); });
    EventNote::Add(EventKeys::EVENT_UI_SHOW_HUD, handler);
    tztest::StandInBattle battle;
    InstTool::ShowValueInBattleUI(&battle.Away1(), 0, 0.0f);
    InstTool::ShowValueInBattleUI(&battle.Away1(), -15, 0.5f);
    InstTool::ShowValueInBattleUI(&battle.Away1(), 40, 0.0f);
    // Must come before the ASSERT, which leaves the function on failure: the handler refers to the
    // local `shown` and would otherwise stay registered after that vector is gone.
    EventNote::Remove(EventKeys::EVENT_UI_SHOW_HUD, handler);
    // Three calls give two texts because a value of 0 is not shown. The sign picks the type and is
    // dropped from the text, so -15 becomes "15".
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->m_HudTxt, "15");
    EXPECT_EQ(shown[0]->m_Type, TzTurnBattle::eBTT_AU);
    EXPECT_EQ(shown[0]->m_Uid, 11);
    EXPECT_FALSE(shown[0]->m_isBuffInfo);
    EXPECT_EQ(shown[1]->m_HudTxt, "40");
    EXPECT_EQ(shown[1]->m_Type, TzTurnBattle::eBTT_Heal);
}

TEST(InstTool, CreatureKindsAndLimits) {
    tztest::StandInBattle battle;
    FieldActor field;
    struct Case {
        EBioType kind;
        EInstMonsterType type;
    };
    const Case cases[] = {{EBioType::eBT_Monster, eInstMMonster}, {EBioType::eBT_Boss, eInstMBoss},
                          {EBioType::eBT_BioHero, eInstMHero},    {EBioType::eBT_Hero, eInstMHero},
                          {EBioType::eBT_Elite, eInstMEnd},       {EBioType::eBT_MVP, eInstMEnd}};
    tztest::StandInCombatant& target = battle.Away1();
    for (const Case& c : cases) {
        // Bio() hands out a reference, so one combatant plays each kind in turn. Its job stays
        // eBJT_Melee from the battle's set-up, which the job checks after the loop rely on.
        target.Bio().BioType = c.kind;
        EXPECT_EQ(InstTool::GetInstMonsterTypeByBioData(&target), c.type) << static_cast<int>(c.kind);
        // eInstMAll accepts even the kinds that map to eInstMEnd, the result for a kind without a
        // match and for a null target.
        EXPECT_TRUE(InstTool::CheckMonsterTypeValid(eInstMAll, &target));
        EXPECT_EQ(InstTool::CheckMonsterTypeValid(eInstMMonster, &target), c.type == eInstMMonster);
    }
    EXPECT_EQ(InstTool::GetInstMonsterTypeByBioData(nullptr), eInstMEnd);
    EXPECT_TRUE(InstTool::CheckJobTypeValid(eBJT_None, &target));
    EXPECT_TRUE(InstTool::CheckJobTypeValid(eBJT_Melee, &target));
    EXPECT_FALSE(InstTool::CheckJobTypeValid(eBJT_Heal, &target));

    engine::Log::ClearCaptured();
    // eBJT_None accepts any job but not a missing target. The log is cleared once for these three
    // calls, so the counts below cover them together.
    EXPECT_FALSE(InstTool::CheckJobTypeValid(eBJT_None, nullptr));
    EXPECT_FALSE(InstTool::CheckMonsterTypeValid(eInstMAll, &field));
    EXPECT_EQ(InstTool::GetBioData(&field), nullptr);
    EXPECT_EQ(Errors("Could not check job valid. Target is not assined!!"), 1);
    EXPECT_EQ(Errors("Could not check job valid. BioData is null!!"), 1);
    EXPECT_EQ(Errors("Target Can't Get AttrData"), 1);

    // The "all" and "none" filters widen to the full list of values, while a definite one such as
    // eBJT_Remote gives just its own number.
    EXPECT_EQ(InstTool::GetMonsterTypeEffectRange(eInstMAll), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(InstTool::GetJobTypeEffectRange(eBJT_None), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(InstTool::GetJobTypeEffectRange(eBJT_Remote), (std::vector<int>{3}));
    EXPECT_EQ(InstTool::GetAttackTypeRange(eADT_None), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(InstTool::GetIsAffectedByBuff(9), (std::vector<int>{9}));
}

TEST(InstructionCreator, TheBuffsARowCanAddAreItsBuffVariables) {
    BuffQueryRow row = MakeBuff(900, eBFT_Positive,
                                {Inst(7004, {11, 2, 12, 3, 13, 4}), Inst(2144, {30, 77, 2}), Inst(1001, {5, 6, 7})});
    // Where the buff ids sit depends on the instruction: 7004 has them at indexes 0, 2 and 4, 2144
    // at index 1, and 1001 has none. The result keeps the order of the list.
    EXPECT_EQ(InstructionCreator::GetInstAttachBuffIDs(&row), (std::vector<int>{11, 12, 13, 77}));
    row.m_InstList = {Inst(7003, {1, 0, 3, 4, 5}), Inst(2307, {0, 0, 40}), Inst(1824, {0, 0, 0, 41})};
    // 7003 contributes all five variables, and its 0 is kept, not filtered out. 2307 gives index 2
    // and 1824 gives index 3.
    EXPECT_EQ(InstructionCreator::GetInstAttachBuffIDs(&row), (std::vector<int>{1, 0, 3, 4, 5, 40, 41}));
    EXPECT_TRUE(InstructionCreator::GetInstAttachBuffIDs(nullptr).empty());
}

}  // namespace
