#pragma once
// Enters the stage's component types for scenes and templates (the opening
// battle's loader of the scene "FakeBattle"). Once; again does no harm.
void RegisterStageComponents();
