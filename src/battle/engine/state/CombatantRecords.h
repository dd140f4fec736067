#pragma once
// The combatants' own copies of their creature records. A combatant changes
// its copy (hit points, rage, a monster's naked hit points), so it keeps one
// of its own; the copy of a combatant gone is kept here and given the values
// of the next record of the same kind, instead of a copy being made afresh,
// so a wave set up after another copies its records into the room of the
// records before it (their lists and texts keep their room). A copy is kept
// only when nothing else holds it and nothing observes it; the kinds given
// new values are the sample game's (HeroData, BioHeroData, BioData), any
// other kind is cloned as before. Main thread only, as the battle.
//
//   std::shared_ptr<IBioData> own = CombatantRecords::Copy(*record);  // as record->Clone()
//   CombatantRecords::Release(own);                                   // kept for the next copy
#include <memory>

class IBioData;

namespace TzTurnBattle::CombatantRecords {

// A copy of the record that reads as `source.Clone()` does.
std::shared_ptr<IBioData> Copy(const IBioData& source);
// Lets go of the copy (the pointer is left empty); it is kept for a later
// Copy when nothing else holds it and nothing observes it (of a few kept,
// the one kept longest goes).
void Release(std::shared_ptr<IBioData>& copy);

}  // namespace TzTurnBattle::CombatantRecords
