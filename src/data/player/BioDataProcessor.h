#pragma once
// The monster formulas: a monster record's attributes, rewards and field
// movement values from the creature table and the per-level stat table, and
// the combat power shown on monster slots.
class BioData;

class BioDataProcessor {
public:
    // Runs whenever a monster record's id or level is set. Without the
    // level's stat row or the creature row nothing changes; otherwise the
    // naked attributes, rewards and critical factor are set, current HP is
    // set to full, and the field movement values come from the AI row.
    static void ReComputerDynamicData(BioData& bio);
    // The combat power of a creature id: 0 without its creature row or its
    // level's stat row, and for jobs outside 1..4.
    static int GetMonsterForce(int id);
};
