#pragma once
// KyPauseClip: a story pause point of the director group. On enter it asks
// for the dialog screen ("SHOW_DIALOG" true) and pauses the cutscene until
// the player resumes it.
#include "engine/cutscene/Cutscene.h"

class KyPauseClip : public engine::CutsceneClip {
public:
    void Enter() override;
};
