#pragma once
// The bases of a stage mission's coded entries (accept conditions,
// completion conditions, reward commands) and the five reward commands.
// Every call gets the whole entry: index 0 is the kind, the arguments
// follow. The rewards themselves are granted by the server: the commands
// check their entry, and the event command starts a world event.
#include <vector>

#include "data/tables/ETextIndex.h"
#include "data/tables/TableList.h"

class IAcceptCondition {
public:
    virtual ~IAcceptCondition() = default;
    virtual bool CheckAcceptCondition(const TableList<int>& entry) = 0;
};

class ICompleteCondition {
public:
    virtual ~ICompleteCondition() = default;
    virtual bool CheckComplete(const TableList<int>& entry) = 0;
    virtual ETextIndex GetTargetTextIndex(const TableList<int>& entry) = 0;
    virtual int GetTargetMaxAmount(const TableList<int>& entry) = 0;
};

class IRewardCommand {
public:
    virtual ~IRewardCommand() = default;
    virtual bool ExecuteRewardCommand(const TableList<int>& entry) = 0;
};

class RewardFamilyExp : public IRewardCommand {
public:
    bool ExecuteRewardCommand(const TableList<int>& entry) override;
};
class RewardGiveItem : public IRewardCommand {
public:
    bool ExecuteRewardCommand(const TableList<int>& entry) override;
};
class RewardGiveBuff : public IRewardCommand {
public:
    bool ExecuteRewardCommand(const TableList<int>& entry) override;
};
class RewardOpenMission : public IRewardCommand {
public:
    bool ExecuteRewardCommand(const TableList<int>& entry) override;
};
// [kind, event number, delay seconds, scene id]: in the stage of that scene,
// raises "EVENT_TRIGGER" for the event after the delay.
class RewardTriggerEvent : public IRewardCommand {
public:
    bool ExecuteRewardCommand(const TableList<int>& entry) override;
};
