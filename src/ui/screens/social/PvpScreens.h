#pragma once
// What the arena screens share: the PvP store, the tier row of a ranking
// entry, the launch of the battle mode the receivers prepared, and the
// player's own team row (the arena's and the abyss expedition's).
#include <memory>

#include "data/player/TeamDB.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/screens/hero/ElementCrew.h"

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

// Opens the explanation window "window_display" on the text of `textKind`
// (a WindowDisplay::EDisplayTextType); it goes again when `owner` is gone
// by the time it arrives.
void OpenExplanation(engine::Ref<engine::Component> owner, int textKind);

// The row template instantiated under `parent` and shown, with an
// ElementCrewNew of the player's team `team` (avatars as `avatarShow` says)
// and a TriggerCrew that opens that team's formation screen; null without
// the templates.
engine::Ref<ElementCrewNew> AddOwnTeamRow(engine::SceneObject* rowPrefab, engine::SceneObject* parent,
                                          const engine::Ref<engine::SceneObject>& avatarPrefab, ETeamType team,
                                          EAvatarShowType avatarShow);

}  // namespace TzUI::pvp
