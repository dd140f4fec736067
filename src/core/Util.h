#pragma once
// The game's static helpers, split by theme over the Util*.h headers.
#include "core/UtilIcons.h"
#include "core/UtilJson.h"
#include "core/UtilMonsterTeam.h"
#include "core/UtilText.h"
#include "core/UtilTime.h"
