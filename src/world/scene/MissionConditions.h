#pragma once
// The six accept and six completion conditions of a stage mission's coded
// entries ([kind, arguments...], the whole entry in every call). An entry
// shorter than its kind needs is logged and does not hold.
//
// Accept: AcceptLevel [1, level] (the character's level at least it),
// AcceptFamilyLevel [2, level] (the guild's level at least it; false without
// a guild), AcceptMissionNeed [3, mission] (that mission complete),
// AcceptSex [4, gender] (the character's gender), AcceptBuffCheck [5, buff]
// (a scene buff of the running stage), AcceptDay [6, day, ...] (the server's
// day of the week, 0 Sunday, among the listed).
//
// Completion, judged on what the running stage has recorded in the mission
// manager: CompleteMonsterKill [1, creature, amount] (creatures of that id in
// the monster groups beaten), CompleteEnterArea [3, volume] (that trigger
// volume entered), CompleteGetBuff [4, buff] (the scene buff held),
// CompleteEvent [5, event, amount] (the world event run so often; 1 without
// an amount), CompleteBattleWin [6, monster team, amount] (that group beaten
// so often; 1 without an amount). CompleteSendMessage [2, creature] (talking
// to an NPC) is not recorded on the client and never holds (logged). The
// target amount is the one the entry names (1 for the kinds without one); no
// condition names a target text (0).
#include <vector>

#include "world/scene/MissionCommands.h"

class AcceptLevel : public IAcceptCondition {
public:
    bool CheckAcceptCondition(const TableList<int>& entry) override;
};
class AcceptFamilyLevel : public IAcceptCondition {
public:
    bool CheckAcceptCondition(const TableList<int>& entry) override;
};
class AcceptMissionNeed : public IAcceptCondition {
public:
    bool CheckAcceptCondition(const TableList<int>& entry) override;
};
class AcceptSex : public IAcceptCondition {
public:
    bool CheckAcceptCondition(const TableList<int>& entry) override;
};
class AcceptBuffCheck : public IAcceptCondition {
public:
    bool CheckAcceptCondition(const TableList<int>& entry) override;
};
class AcceptDay : public IAcceptCondition {
public:
    bool CheckAcceptCondition(const TableList<int>& entry) override;
};

// The completion conditions share the target text and amount rules.
class CompleteCondition : public ICompleteCondition {
public:
    ETextIndex GetTargetTextIndex(const TableList<int>& entry) override;
    int GetTargetMaxAmount(const TableList<int>& entry) override;

protected:
    // The entry's index holding the amount; 0 for kinds without one.
    virtual std::size_t AmountIndex() const { return 0; }
};
class CompleteMonsterKill : public CompleteCondition {
public:
    bool CheckComplete(const TableList<int>& entry) override;

protected:
    std::size_t AmountIndex() const override { return 2; }
};
class CompleteSendMessage : public CompleteCondition {
public:
    bool CheckComplete(const TableList<int>& entry) override;
};
class CompleteEnterArea : public CompleteCondition {
public:
    bool CheckComplete(const TableList<int>& entry) override;
};
class CompleteGetBuff : public CompleteCondition {
public:
    bool CheckComplete(const TableList<int>& entry) override;
};
class CompleteEvent : public CompleteCondition {
public:
    bool CheckComplete(const TableList<int>& entry) override;

protected:
    std::size_t AmountIndex() const override { return 2; }
};
class CompleteBattleWin : public CompleteCondition {
public:
    bool CheckComplete(const TableList<int>& entry) override;

protected:
    std::size_t AmountIndex() const override { return 2; }
};
