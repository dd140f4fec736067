#pragma once
// Enters the field world's component types built so far (the paths and the
// follow camera) for object templates and scenes.
void RegisterFieldComponents();
