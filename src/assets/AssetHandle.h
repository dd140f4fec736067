#pragma once
// A loaded asset of any kind, as a request item holds it: shared ownership of
// the asset object together with its exact type (engine::Asset). Loaders store
// what their kind produces (an object template, a table, a sprite, a clip,
// ...); readers take it back with As<T>(), which answers null for any other
// type.
#include "engine/assets/Asset.h"

using AssetHandle = engine::Asset;
