#pragma once
// The states of a stage (the value of "CHANGE_STATE").
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EStageState, std::int32_t,
        (eSS_Prepare, 0),     // a new stage adapter; nothing runs
        (eSS_Start, 1),       // stage set up; the next frame chooses map or battle
        (eSS_InScene, 2),     // on the field map
        (eSS_InBattle, 3),    // a battle runs
        (eSS_InShow, 4),      // a cutscene, dialog or scene change plays
        (eSS_Pause, 5),       // the field waits behind a window
        (eSS_WaitServer, 6),  // finished or left; waiting for the server
        (eSS_ShowReward, 7),  // the next frame opens the reward screen
        (eSS_End, 8))         // the stage ends; going home
