#pragma once
// The game's static helpers, split by theme over the Util*.h headers. Those
// here need nothing above the core; the helpers that read tables or player
// stores live with them (data/tables/UtilTableText.h,
// data/player/UtilMonsterTeam.h).
#include "core/UtilIcons.h"
#include "core/UtilJson.h"
#include "core/UtilText.h"
#include "core/UtilTime.h"
