#pragma once
// What the arena screens share: the PvP store, the tier row of a ranking
// entry, and the launch of the battle mode the receivers prepared.
#include <memory>

class PvPRankingData;
class PvpDB;
class PvpQueryRow;

namespace TzUI::pvp {

PvpDB* Store();

// The tier row of an entry's tier and row within it; null without the entry
// or its row (a tier of 0 has none).
const PvpQueryRow* TierRow(const std::shared_ptr<PvPRankingData>& entry);

// Raises "LOAD_SCENE" with PvpDB.NowPVPBattleSceneStragtegy when it is
// exactly of the kind asked for (a duel mode, or an arena mode that is no
// duel); otherwise logs `refused`, tells the player and loads nothing.
bool LaunchStoredMode(bool duel, const char* refused);

}  // namespace TzUI::pvp
