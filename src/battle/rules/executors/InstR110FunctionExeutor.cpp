/*
 * Turns a random share of a hit's final damage into hit points for the giver or energy for the
 * carrier. The instruction id picks both the pair of bounds that SetFunctorData fills and the
 * branch that ExecuteTemplateMethod takes, so the two switches must agree.
 */
#include "battle/rules/executors/InstR110FunctionExeutor.h"

#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/IBattleAttrData.h"
#include "battle/rules/IBattleCommandProcess.h"
#include "battle/rules/ITurnBattleManager.h"
#include "battle/rules/InstTool.h"
#include "battle/rules/Instruction.h"
#include "engine/Log.h"
#include "engine/text/Numbers.h"

namespace {

// Dividing by 100.0 keeps the sum in double: no percent is lost to integer division, and a large
// product cannot overflow int before the conversion. 200 damage at 25 percent gives 50.
int Share(int damage, int percent) { return engine::SaturateToInt(damage * (percent / 100.0)); }

}  // namespace

void InstR110FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 1021:
            m_SpellAbsorHpPerMin = instruction->GetVarInt(0);
            m_SpellAbsorHpPerMax = instruction->GetVarInt(1);
            break;
        case 1022:
            m_SpellAbsorEPPerMin = instruction->GetVarInt(0);
            m_SpellAbsorEpPerMax = instruction->GetVarInt(1);
            break;
        default: break;
    }
}

bool InstR110FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                    BattleInstResultData& record) {
    IBaseAttr* giver = instruction->GiverAttr();
    // Both ids stop here without a giver, 1022 included, and before a percent is drawn.
    if (giver == nullptr || record.AttackTarget == nullptr) {
        engine::Log::Error("R110執行錯誤");
        return true;
    }
    switch (instruction->InstID()) {
        case 1021: {
            const int gain = Share(record.FinalDamge, RandomRange(m_SpellAbsorHpPerMin, m_SpellAbsorHpPerMax));
            giver->SetHp(giver->GetHp() + gain);
            InstTool::ShowValueInBattleUI(giver, gain, 0.0f);
            break;
        }
        case 1022: {
            // Drawn ahead of the manager lookup, so the draw is used up even when no energy can be
            // given.
            const int percent = RandomRange(m_SpellAbsorEPPerMin, m_SpellAbsorEpPerMax);
            IBattleAttrData* executor = ExecutorCombatant(instruction);
            IBattleCommandProcess* process = executor != nullptr ? executor->GetBattleProcess() : nullptr;
            ITurnBattleManager* manager = process != nullptr ? process->Manger() : nullptr;
            if (manager == nullptr) {
                engine::Log::Error("Add Ep Need Is Battle Attr");
                break;
            }
            manager->ReceiveAddEp(executor, static_cast<float>(Share(record.FinalDamge, percent)));
            break;
        }
        default: break;
    }
    return true;
}
