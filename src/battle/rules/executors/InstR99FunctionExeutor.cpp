/*
 * Shifts the countdown of one of the carrier's spells by an amount taken from an instruction row.
 * SetFunctorData has to run first, because ExecuteTemplateMethod looks the spell up by the stored
 * groups and adds the stored change.
 */
#include "battle/rules/executors/InstR99FunctionExeutor.h"

#include "battle/rules/IBattleAttrData.h"
#include "battle/rules/IBattleSpell.h"
#include "battle/rules/Instruction.h"
#include "engine/Log.h"

namespace {
constexpr int kGroupPositions = 5;
constexpr char kNotCombatant[] = "R99執行錯誤 必須要在BattleAttrData";
}  // namespace

void InstR99FunctionExeutor::SetFunctorData(Instruction* instruction) {
    // Emptied first, so binding again replaces the groups instead of adding to them.
    m_SkillGroupList.clear();
    const int count = instruction->VarCount();
    for (int i = 0; i < kGroupPositions; ++i) {
        if (count <= i) {
            engine::Log::Error("R99內部執行錯誤");
            return;
        }
        const int group = instruction->GetVarInt(i);
        // Positions at 0 or below are skipped: a row starting 12, 0, 7, 0, 0 leaves the list 12,
        // 7.
        if (group > 0) m_SkillGroupList.push_back(group);
    }
    m_AddCDTime = instruction->GetVarInt(5);
}

bool InstR99FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                   BattleInstResultData&) {
    IBattleAttrData* combatant = ExecutorCombatant(instruction);
    if (combatant == nullptr) {
        engine::Log::Error(kNotCombatant);
        return true;
    }
    // Without a matching spell no countdown is set. The change is signed: a countdown of 3 with a
    // change of -1 is set to 2.
    if (IBattleSpell* spell = combatant->GetSameSkillGroupSpell(m_SkillGroupList, eSC_NormalSkill1))
        spell->SetNowCountDownTurn(spell->NowCountDownTurn() + m_AddCDTime);
    return true;
}

void InstR99FunctionExeutor::RollBackInst(ERemoveInstType, Instruction* instruction) {
    if (ExecutorCombatant(instruction) == nullptr) engine::Log::Error(kNotCombatant);
}
