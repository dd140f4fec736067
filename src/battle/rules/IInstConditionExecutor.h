#pragma once
// A condition of a function executor; the executor runs only while one of its
// conditions holds. Every instruction registers condition 1, which always holds.
#include <cstdint>

#include "engine/EnumNames.h"

class Instruction;

TZ_ENUM(EBattleInstCondition, std::int32_t,
        (eBIC_None, 0),
        (eBIC_C1_Pass, 1))

class IInstConditionExecutor {
public:
    virtual ~IInstConditionExecutor() = default;
    virtual bool ConditionOk(Instruction* instruction) = 0;
    virtual EBattleInstCondition GetInstConditionType() = 0;
};

class InstC1ConditionExecutor : public IInstConditionExecutor {
public:
    bool ConditionOk(Instruction*) override { return true; }
    EBattleInstCondition GetInstConditionType() override { return eBIC_C1_Pass; }
};
