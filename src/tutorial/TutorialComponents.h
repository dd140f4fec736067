#pragma once
// Registers the guided tutorial's component types with the engine's
// component registry (the manager's template and the steps name them).
void RegisterTutorialComponents();
