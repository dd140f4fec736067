#include "assets/RequestItem.h"

#include <nlohmann/json.hpp>

ObjectTemplatePtr RequestItem::Prefab() const { return asset.As<const nlohmann::json>(); }
