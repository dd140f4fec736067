#pragma once
// Enters the component types of the staged presentation (audio and cameras)
// and the engine's audio and camera types for object templates. The start-up
// calls it once, before the "AudioMgr" template is made.
void RegisterStagingComponents();
