#pragma once
// Enters the UI toolkit's component types in the ComponentRegistry, so object
// templates can name them ("engine.Canvas", "engine.RectTransform",
// "engine.Image", "engine.Text", "engine.Button", ...). Call once at start-up,
// before the first UI template is instantiated; calling again does nothing.
namespace engine {

void RegisterUIComponents();

}  // namespace engine
