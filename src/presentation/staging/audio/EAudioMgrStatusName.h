#pragma once
// The six audio states of the audio manager. A state's name is at once the
// name of a mixer snapshot and of a group of audio sources (a child object of
// the manager); the status selects the snapshot, the main audio name the
// group that plays sounds and voices requested by name. Both enumerations have
// the same values and the manager keeps them equal.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM_CLASS(EAudioMgrStatusName, std::int32_t,
        (Global, 0),
        (UI, 1),
        (MainScene, 2),
        (BattleScene, 3),
        (MapScene, 4),
        (CutScene, 5))

TZ_ENUM_CLASS(EAudioMgrMainAudioName, std::int32_t,
        (Global, 0),
        (UI, 1),
        (MainScene, 2),
        (BattleScene, 3),
        (MapScene, 4),
        (CutScene, 5))
