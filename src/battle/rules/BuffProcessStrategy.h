#pragma once
// The battle's buff operations (stateless, static).
class BuffQueryRow;

class BuffProcessStrategy {
public:
    // An equipment buff: a positive, negative or permanent buff (its type
    // shares a bit with 3) whose instructions all have ids 5000 to 5999.
    // No row, another type or no instruction: false. A buff mixing such
    // instructions with others logs "Buff({0}) contains non-equip buff and
    // equip buff" and is not one.
    static bool IsEquipBuff(const BuffQueryRow* buffQuery);
    // The same test on the buff row of the id (0 or an unknown id: false).
    static bool IsEquipBuff(int buffID);
};
