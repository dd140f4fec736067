#pragma once
// Table reads of the battle HUD: a parameter as an integer or a float (the
// fallback when the table or the row is missing), the scene row of the
// running stage, and the icon requests through the resource loader.
#include <string_view>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "data/tables/EParamIndex.h"

class SceneQueryRow;

namespace TzTurnBattle::HUDTables {

int ParamInt(EParamIndex index, int fallback = 0);
float ParamFloat(EParamIndex index, float fallback = 0.0f);
// The scene row of the stage's battle (none without a stage or a row).
const SceneQueryRow* StageScene();
// Requests the icon into the image (nothing without a loader, an image or a name).
void RequestIcon(std::string_view name, const engine::Ref<engine::Image>& image);
// Sets the already loaded icon on the image (nothing without a loader or an image).
void FetchIcon(std::string_view name, const engine::Ref<engine::Image>& image);

}  // namespace TzTurnBattle::HUDTables
