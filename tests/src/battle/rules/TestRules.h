#pragma once
// Instructions and function executors made for the tests, registered in the
// battle rules' tables the way the instruction and executor files register
// theirs, and the fixture that sets them up with a stand-in battle.
//
// A test instruction id builds one instruction set from its spec (scope,
// cycle and trigger/function pairs). The executors:
//   eBIR_R10AtkAdd      attack + [0] on the executor's totals (undone by rollback)
//   eBIR_R11AtkAddPer   attack percent + [0]
//   eBIR_R12DefAdd      defence + 100 x r / 100, r drawn from [0] to [1] (recorded range draw)
//   eBIR_R111AttackDamage  the record's AttackDamageAdd + [0]
//   eBIR_R41ShiledCount shield value + [0] and count + [1]
//   eBIR_R60LockAttack  runs but does not count (its effect returns false)
//   eBIR_R98AddBuff     calls the test's hook
// Every rollback is written to RollBacks() as "<function value>:<removal kind>".
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "StandInBattle.h"
#include "battle/rules/BattleInst.h"
#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/BuffCommandData.h"
#include "battle/rules/EBattleInstFunction.h"
#include "battle/rules/EBattleInstTrigger.h"
#include "core/IDataObserver.h"

namespace tztest {

struct TestInstSpec {
    EBattleInstScopeTime scope = eBIST_Continue;
    std::vector<std::pair<EBattleInstTrigger, EBattleInstFunction>> functors;
    int cycle = 0;
};

// Registers the test executors and clears the test logs.
void RegisterTestExecutors();
// Registers an instruction id that builds a set from the spec.
void DefineInst(int instID, TestInstSpec spec);
// Registers a gate instruction id: it stores "[0] is not 0".
void DefineGateInst(int instID);

std::vector<std::string>& RollBacks();
// What the eBIR_R98AddBuff executor runs.
using Hook = std::function<void(EBattleInstTrigger trigger, Instruction* instruction, BattleInstResultData& record)>;
Hook& RunHook();
// The sets made by test instructions, in the order they were made.
std::vector<std::shared_ptr<BattleInst>>& MadeSets();

// An observer that counts its notifications.
class CountingObserver : public IDataObserver {
public:
    void Notify(ISubject*) override { ++notified; }
    void OnDestroy() override {}
    void ReleaseResource() override {}
    int notified = 0;
};

class RulesTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestExecutors(); }
    void TearDown() override {
        if (m_Battle != nullptr) {
            EXPECT_EQ(m_Battle->RollsLeft(), 0u) << "rolls left unused";
        }
        MadeSets().clear();
    }
    StandInBattle& NewBattle(std::vector<int> rolls = {}, bool awayBoss = false) {
        m_Battle = std::make_unique<StandInBattle>(std::move(rolls), awayBoss);
        return *m_Battle;
    }
    StandInBattle& Battle() { return *m_Battle; }

    // Runs instruction `id` directly on a carrier (as its buff would).
    std::shared_ptr<Instruction> RunInst(int id, StandInCombatant& carrier, std::vector<float> vars = {});
    // A buff row (with m_DefaultInsts when no instruction is given), kept by
    // the buff lookup once Keep() runs.
    BuffQueryRow& Buff(int id, EBuffType type = eBFT_Positive, std::vector<InstVariables> insts = {});
    void Keep();
    // The battle-side add from the giver (the target itself by default).
    bool Add(StandInCombatant& target, int id, int turns, StandInCombatant* giver = nullptr, bool trans = false,
             bool action = true);
    BuffCommandData* Data(StandInCombatant& owner, int id, bool trans = false);

    std::unique_ptr<StandInBattle> m_Battle;
    std::vector<InstVariables> m_DefaultInsts;
    std::deque<BuffQueryRow> m_Rows;
    std::vector<std::shared_ptr<Instruction>> m_KeptInsts;
};

}  // namespace tztest
