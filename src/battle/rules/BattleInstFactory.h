#pragma once
// Turns a function value into a new executor, and a condition value into a
// condition. The function table is filled the first time it is used, from
// RegisterBuiltInFunctionExecutors (executors/BuiltInFunctionExeutors.cpp).
// RegisterFunctionExecutor adds or replaces one row at run time; a world
// reset puts the table back to the built-in rows.
#include <memory>

#include "battle/rules/EBattleInstFunction.h"
#include "battle/rules/IInstConditionExecutor.h"
#include "battle/rules/IInstFunctionExeutor.h"
#include "battle/rules/RulePool.h"

class IBattleCommandProcess;

class BattleInstFactory {
public:
    using FunctionExecutorMaker = std::shared_ptr<IInstFunctionExeutor> (*)(IBattleCommandProcess* process);

    // A new executor of the class registered for the value, built with the
    // process; none, after the error "UnKown Battle Functor:" with the
    // value's name, for a value without one.
    static std::shared_ptr<IInstFunctionExeutor> GetFunctionExecutor(IBattleCommandProcess* process,
                                                                     EBattleInstFunction function);
    // The condition of value 1 (one instance shared by every executor, owned
    // by none); none, after the error "UnKown Battle Condition:" with the
    // value's name, for any other value.
    static IInstConditionExecutor* GetConditionExecutor(EBattleInstCondition condition);

    // Values outside 0 .. kBattleInstFunctionCount - 1 are refused with an error.
    static void RegisterFunctionExecutor(EBattleInstFunction function, FunctionExecutorMaker maker);
    template <class T>
    static void RegisterFunctionExecutor(EBattleInstFunction function) {
        RegisterFunctionExecutor(function, [](IBattleCommandProcess* process) -> std::shared_ptr<IInstFunctionExeutor> {
            return MakePooled<T>(process);
        });
    }
};
