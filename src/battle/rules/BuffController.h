#pragma once
// The buffs applied to one owner and every change to them: add, stack,
// refresh or refuse, the per-turn countdown, dissolution after hits and on
// death, and buff transitions (a buff handing its transferred form to other
// combatants when its event happens). Observers (the buff icon bars) are
// notified after every change.
//
// Inside one owner a buff is the pair (buff id, transferred flag); at most one
// command per pair, in the list of its type (positive or negative).
#include <memory>
#include <string_view>
#include <vector>

#include "battle/rules/BuffCommand.h"
#include "battle/rules/ERemoveInstType.h"
#include "core/EventKey.h"
#include "core/ISubject.h"
#include "data/tables/EBuffType.h"

class BuffQuery;
class BuffQueryRow;
class IBaseAttr;
class IDataObserver;
class IInstAble;
struct STurnDamageData;

class BuffController : public ISubject {
public:
    using BuffCommandList = std::vector<std::shared_ptr<BuffCommand>>;

    static constexpr EventKey EVENT_BUFFER_REMOVE = "EVENT_BUFFER_REMOVE";

    explicit BuffController(IInstAble* owner);
    // Runs ClearBuffControler.
    ~BuffController() override;
    BuffController(const BuffController&) = delete;
    BuffController& operator=(const BuffController&) = delete;

    // Makes the owner the executor of every applied buff and instruction.
    void SetBuffControllerOwner(IInstAble* owner);
    IInstAble* GetBuffControllerOwner() const { return m_buffControllerOwner; }
    // Forgets the owner and every buff (no rollback); notifies.
    void ClearBuffControler();
    // Drops every buff without rollback or notification.
    void CleanAllBuffCommand();

    // Adds, stacks or refreshes the buff; false only for a refusal (no
    // request, a locked type, no list for the type, no row, the priority
    // group or the boss rule). An owner that is not a battle combatant keeps
    // every buff for ever; a buff whose time is 0 is removed again at once.
    bool AddBuff(const BuffQuery* query, IInstAble* giver);
    // The priority-group and boss rules for a buff not yet applied. The
    // group step runs first and may push the holder out even when the boss
    // rule then refuses the new buff.
    bool CanAddBuff(const BuffQueryRow* row, bool isTransBuff);

    // Not applied: warning "BuffCommand with BuffID {0} not found!!", false.
    bool RemoveBuff(int buffID, ERemoveInstType removeInstType, bool isTransBuff, bool checkFlag);
    // With checkFlag, a buff with eBF_CantRemove stays (false). Otherwise
    // the buff leaves its list, is rolled back, the owner's shown buff is
    // chosen again and the observers are notified.
    bool RemoveBuffCommand(const std::shared_ptr<BuffCommand>& command, ERemoveInstType removeInstType, bool checkFlag);

    // The row's type of that form; 0 without a row.
    static EBuffType GetBuffType(int buffID, bool isTransBuff);
    static EBuffType GetBuffType(const BuffQueryRow* row, bool isTransBuff);
    // The positive list for 1, the negative list for 2, none otherwise.
    BuffCommandList* GetBuffCommandList(EBuffType type);
    BuffCommandList* GetBuffCommandList(int buffID, bool isTransBuff);
    std::shared_ptr<BuffCommand> GetBuffCommand(int buffID, bool isTransBuff);
    std::shared_ptr<BuffCommandData> GetBuffCommandData(int buffID, bool isTransBuff);
    // Whether the normal form is applied.
    bool ContainsBuff(int buffID);
    // Positive buffs, then negative buffs, in list order.
    BuffCommandList GetAllBuffCommand() const;
    // The last buff of that type's list in the priority group.
    std::shared_ptr<BuffCommand> GetBuffCommandByHighPriority(int highPriority, EBuffType type);
    // The new buff's group is held by another buff (other id or form).
    bool HasSameHighPriorityDiffBuff(const BuffQueryRow* row, bool isTransBuff);
    // The group rule: refused when the new rank is not 0 and below the
    // holder's; otherwise the holder is pushed out (eRIT_CoverRemove).
    bool HighPriorityBuffCheckAndRemove(const BuffQueryRow* row, bool isTransBuff);
    static bool IsHigherPriority(const BuffCommand* candidate, const BuffCommand* best);

    // One end-of-turn step of the owner: cooldowns and remaining times count
    // down; buffs that ran out are removed (eRIT_NormalRemove).
    void BuffNextTurn();
    // After a hit the owner dealt: flag dissolution, then transitions.
    void AttackCheck(const STurnDamageData& hit);
    // After an attack hit the owner received (damage: the hit's total).
    void SubDamageCheck(int damage, const STurnDamageData& hit);
    // The owner died: every buff without eBF_DeadKeep goes (eRIT_TransRemove).
    void DieCheck();

    // Adds the observer and lets it redraw from this controller at once.
    void AddBuffObserver(IDataObserver* observer);
    void ActivePosBuffController(bool enable) { PosBuffEnable = enable; }
    void ActiveNegBuffController(bool enable) { NegBuffEnable = enable; }
    void StartBuffCommandUpdate(BuffCommand* command);
    // Chooses again which buff's action and effect the combatant shows.
    void RefreshBattleBuffPerform();

    const BuffCommandList& PosBuffCommandList() const { return m_posBuffCommandList; }
    const BuffCommandList& NegBuffCommandList() const { return m_negBuffCommandList; }

    bool PosBuffEnable = true;
    bool NegBuffEnable = true;

private:
    // The command of that buff in the list, or none.
    static const std::shared_ptr<BuffCommand>& FindBuffCommand(const BuffCommandList& list, int buffID,
                                                               bool isTransBuff);
    std::shared_ptr<BuffCommand> GenerateBuffCommand(IInstAble* giver, const BuffQuery* query, const BuffQueryRow* row);
    // The holder of the new buff's group, when it is another buff.
    std::shared_ptr<BuffCommand> GroupHolder(const BuffQueryRow* row, bool isTransBuff);
    bool PriorityAdmits(const BuffQueryRow* row, bool isTransBuff, const BuffCommand& holder) const;
    void DissolveAfterAttack(BuffCommandList& list, const STurnDamageData& hit);
    void DissolveAfterHurt(BuffCommandList& list, int damage, const STurnDamageData& hit);
    void TransitionPass(BuffCommandList& list, const STurnDamageData& hit, bool attackerSide);
    bool IsApplied(const BuffCommand* command) const;

    IInstAble* m_buffControllerOwner = nullptr;
    BuffCommandList m_posBuffCommandList;
    BuffCommandList m_negBuffCommandList;
};
