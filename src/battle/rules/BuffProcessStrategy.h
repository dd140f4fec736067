#pragma once
// The battle's buff operations (stateless, static): adding buffs to
// combatants with the instruction triggers around the add, spell buffs with
// their chance draws and locks, transition chances, the hit and death checks,
// the buffs laid before the first turn, and the combatants' buff
// presentation (action, effect, icon, floating text).
//
// Every chance is drawn with the battle process's recorded lottery, so the
// order and number of draws are part of the battle record.
#include <optional>
#include <string_view>
#include <vector>

#include "battle/rules/PreBattleBuffData.h"
#include "data/tables/EBuffType.h"

class BuffCommandData;
class BuffQueryRow;
class IBaseAttr;
class IBattleAttrData;
class IBattleCommandProcess;
class SpellQueryRow;
struct STurnDamageData;

class BuffProcessStrategy {
public:
    // Whether an action code text names an animation state of the actors
    // (their TransActionStringToState gives a state other than None).
    using ActionStateTest = bool (*)(std::string_view action);
    // Wired by the shell to the actors' table; until then no code names a
    // state. Reset with the world.
    static void SetActionStateTest(ActionStateTest test);
    static bool IsActionState(std::string_view action);

    // Lays the buff on the target: trigger 12 may block it, the target's
    // buff controller decides, trigger 31 follows (also for a refusal), then
    // the presentation. True when the controller added it.
    static bool AddBuff(IBaseAttr* giver, IBaseAttr* target, int buffID, int buffTimer, bool isTransBuff,
                        bool buffAction);
    // The spell's self buff on the giver and its target buff on each living
    // target, each with its own chance draw.
    static void AddSpellBuff(IBattleAttrData* giver, const SpellQueryRow* spell,
                             const std::vector<IBattleAttrData*>* targetList, bool buffAction);
    // The rows of the spell's self buff and target buff. While the scripted
    // battle's buff injector has an entry, the injected buff replaces one of
    // them: `spell` (the caller's copy) takes the injector's id, time and
    // chance, and the chosen row is a copy with the entry's columns (the
    // table's rows are never changed).
    static void GetSpellBuff(IBattleAttrData* giver, SpellQueryRow& spell, const BuffQueryRow*& selfBuff,
                             const BuffQueryRow*& targetBuff);
    // The lock test and chance draw of a spell buff: no draw while the
    // target's accumulators lock buffs of the row's type.
    static bool CheckCanAddBuffByProb(IBattleAttrData* giver, IBattleAttrData* target, const BuffQueryRow* buffRow,
                                      const SpellQueryRow* spell, bool isSelfBuff);
    // The chance draw of a buff transition: the row's chance, what the
    // giver's trigger 10 adds and the recipient's negative-buff modifier.
    static bool CheckCanAddTransBuffByProb(IBaseAttr* giver, IBaseAttr* target, const BuffQueryRow* buffRow);
    // The receiver's addition to the chance of a negative buff (0 otherwise).
    static int ReduceBuffAddProb(EBuffType buffType, IBaseAttr* receiver);
    static EBuffType GetBuffType(int buffID, bool isTransBuff);

    // An equipment buff: a positive, negative or permanent buff (its type
    // shares a bit with 3) whose instructions all have ids 5000 to 5999.
    // No row, another type or no instruction: false. A buff mixing such
    // instructions with others logs "Buff({0}) contains non-equip buff and
    // equip buff" and is not one.
    static bool IsEquipBuff(const BuffQueryRow* buffQuery);
    // The same test on the buff row of the id (0 or an unknown id: false).
    static bool IsEquipBuff(int buffID);

    // An eternal buff the target gives itself before the first turn; the
    // record (mode 1) when it was laid.
    static std::optional<PreBattleBuffData> AddEquipBattleBuff(IBattleAttrData* target, int buffID);
    // A hero spell's buffs before the first turn, on the targets the engine
    // chose for it on the hero's side; the record (mode 0) whatever the
    // draws gave, none without targets.
    static std::optional<PreBattleBuffData> AddHeroSpecialSpellBuff(const std::vector<IBattleAttrData*>& targets,
                                                                    IBattleAttrData* giver, const SpellQueryRow* spell);

    // Shows a newly added buff on the combatant.
    static void AddBuffAction(IBattleAttrData* combatant, int buffID, bool isTransBuff);
    // Applies one buff's presentation: the shown icon, the actor's action
    // and effect.
    static void RefreshBuffPlayToAttrData(IBattleAttrData* combatant, const BuffQueryRow* buffRow, int buffID,
                                          std::string_view action, bool isTransBuff);
    // Withdraws one buff's presentation from the living combatant of that uid.
    static void RemoveBuffPlay(IBattleCommandProcess* process, int uid, int buffID, bool isTransBuff);
    // The shown buff time of the living combatant of that uid.
    static void UpdateBuffPlay(IBattleCommandProcess* process, int uid, int buffID, float remainTime);
    static BuffCommandData* GetBuffCommandData(IBaseAttr* combatant, int buffID, bool isTransBuff);

    // The attacker's controller checks the hit it dealt.
    static void AttackCheck(const STurnDamageData& hit);
    // The defender's controller checks an attack hit it received.
    static void SubDamageCheck(const STurnDamageData& hit);
    static void DieCheck(IBaseAttr* combatant);
    // Drops the combatant's buffs without rollback (team tear-down).
    static void RemoveBattleBuff(IBaseAttr* combatant);
};
