/*
 * Changes the carrier's hit points by a share of its maximum or of the giver's attack, reports
 * losses and displays the outcome. ExecuteTemplateMethod gathers both sides, takes the amount from
 * RandomHp and clamps it before anything is recorded or stored.
 */
#include "battle/rules/executors/InstR3FunctionExeutor.h"

#include "battle/rules/IBattleAttrData.h"
#include "battle/rules/IBattleCommandProcess.h"
#include "battle/rules/ITurnBattleManager.h"
#include "battle/rules/InstTool.h"
#include "battle/rules/Instruction.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"

namespace {

// With no parameter table the factor is 0 after the logged error, so a positive attack share then
// comes to nothing.
float HealFactor() {
    const ParameterQueryTable* table = QueryDB::IsValid() ? QueryDB::Parameter() : nullptr;
    float factor = 0.0f;
    if (table == nullptr || !table->GetFloatValue(e32_HealParam, factor))
        engine::Log::Error("Functor R3: no heal factor (parameter 32)");
    return factor;
}

}  // namespace

void InstR3FunctionExeutor::SetFunctorData(Instruction* instruction) {
    const int id = instruction->InstID();
    if (id != 1002 && id != 3002) return;
    m_minHPPercent = instruction->GetVarInt(0);
    m_maxHPPercent = instruction->GetVarInt(1);
    m_casterMinAtkPercent = instruction->GetVarInt(2);
    m_casterMaxAtkPercent = instruction->GetVarInt(3);
}

int InstR3FunctionExeutor::RandomHp(IBaseAttr* giver, int maxHp) {
    // Zero in either bound counts as unset, so a range of 0 to 20 skips this branch and the attack
    // percents are tried next.
    if (m_minHPPercent != 0 && m_maxHPPercent != 0)
        return InstTool::RandomAttributePercentToValue(m_Process, maxHp, m_minHPPercent, m_maxHPPercent);
    if (m_casterMinAtkPercent != 0 && m_casterMaxAtkPercent != 0) {
        const int share =
            InstTool::RandomAttributePercentToValue(m_Process, giver->GetAtk(), m_casterMinAtkPercent, m_casterMaxAtkPercent);
        // The heal factor scales gains only. With a factor of 1.5, a share of 40 becomes 60, while
        // -40 stays -40.
        if (share < 1) return share;
        return InstTool::ToInt(static_cast<float>(share) * HealFactor());
    }
    return 0;
}

bool InstR3FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                  BattleInstResultData&) {
    IBaseAttr* giver = instruction->GiverAttr();
    if (giver == nullptr) {
        engine::Log::Error("Functor R3 execute error! Can't find Giver BaseAttr!!");
        return false;
    }
    IBaseAttr* executor = instruction->ExecutorAttr();
    if (executor == nullptr) {
        engine::Log::Error("Functor R3 execute error! Can't find Executor BaseAttr!!");
        return false;
    }
    int maxHp = 0;
    if (!executor->TryGetMaxHp(maxHp)) {
        engine::Log::Error("UnProcess Error");
        return false;
    }
    const int change = RandomHp(giver, maxHp);
    const int before = executor->GetHp();
    const int after = InstTool::ClampAdd(before, change, maxHp);
    // Compares clamped values, so a loss counts only what was really taken: at 30 hit points, a
    // change of -50 records 30.
    if (after < before) {
        auto* combatant = AsBattleAttr(executor);
        if (combatant == nullptr) {
            engine::Log::Error("Functor R3 execute error! Can't find Executor BattleAttrData!!");
            // Leaves before SetHp, so the carrier's hit points stay as they were.
            return false;
        }
        IBattleCommandProcess* process = combatant->GetBattleProcess();
        ITurnBattleManager* manager = process != nullptr ? process->Manger() : nullptr;
        if (combatant->IsAwayTeam() && manager != nullptr) manager->RecordDamge(before - after);
    }
    executor->SetHp(after);
    InstTool::ShowValueInBattleUI(executor, after - before, 0.0f);
    return true;
}
