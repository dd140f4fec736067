#pragma once
// Enters the cutscene sequencer's component, the game's own clip and track
// kinds and the data asset type "CutsceneData" (once; program wiring).
void RegisterCutsceneTypes();
