/*
 * Looks up the maker of a function executor in a table indexed by the function's value and calls
 * it for a new executor, while conditions share one static object. Both lookups log an error and
 * give null for a value they do not know.
 */
#include "battle/rules/BattleInstFactory.h"

#include <array>

#include "battle/rules/executors/BuiltInFunctionExeutors.h"
#include "core/Resettable.h"
#include "engine/Log.h"

namespace {

struct FunctionTable {
    bool filled = false;
    std::array<BattleInstFactory::FunctionExecutorMaker, kBattleInstFunctionCount> makers{};
};

FunctionTable& Table() {
    FunctionTable& table = Resettable<FunctionTable>::Get();
    if (!table.filled) {
        // Set before the registration, which comes back through Table(); with the flag still
        // false, that call would start the filling again without end.
        table.filled = true;
        RegisterBuiltInFunctionExecutors();
    }
    return table;
}

bool InTable(EBattleInstFunction function) {
    return static_cast<int>(function) >= 0 && static_cast<int>(function) < kBattleInstFunctionCount;
}

}  // namespace

void BattleInstFactory::RegisterFunctionExecutor(EBattleInstFunction function, FunctionExecutorMaker maker) {
    if (!InTable(function)) {
        engine::Log::Error("UnKown Battle Functor:" + engine::EnumName(function));
        return;
    }
    // Table() fills in the built-in rows first, so a row set here is not overwritten by them on a
    // later first use.
    Table().makers[static_cast<std::size_t>(function)] = maker;
}

std::shared_ptr<IInstFunctionExeutor> BattleInstFactory::GetFunctionExecutor(IBattleCommandProcess* process,
                                                                             EBattleInstFunction function) {
    FunctionExecutorMaker maker = InTable(function) ? Table().makers[static_cast<std::size_t>(function)] : nullptr;
    if (maker == nullptr) {
        engine::Log::Error("UnKown Battle Functor:" + engine::EnumName(function));
        return nullptr;
    }
    return maker(process);
}

IInstConditionExecutor* BattleInstFactory::GetConditionExecutor(EBattleInstCondition condition) {
    // Conditions hold no state: every executor shares the one of each kind.
    static InstC1ConditionExecutor pass;
    if (condition == eBIC_C1_Pass) return &pass;
    engine::Log::Error("UnKown Battle Condition:" + engine::EnumName(condition));
    return nullptr;
}
