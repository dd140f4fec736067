/*
 * Wraps the table and loader lookups so that HUD code can call them without testing whether a
 * table or loader exists. Parameter reads then give the caller's fallback, the scene lookup gives
 * null, and the icon calls leave the image as it was.
 */
#include "ui/screens/battle/HUDTables.h"

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "battle/engine/ITurnBattleStage.h"
#include "core/Service.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"

namespace TzTurnBattle::HUDTables {

int ParamInt(EParamIndex index, int fallback) {
    int value = fallback;
    // A failed read sets the fallback again, so nothing the getter may have written to value gets
    // out.
    if (const ParameterQueryTable* parameters = QueryDB::Parameter())
        if (!parameters->GetIntValue(index, value)) value = fallback;
    return value;
}

float ParamFloat(EParamIndex index, float fallback) {
    float value = fallback;
    if (const ParameterQueryTable* parameters = QueryDB::Parameter())
        if (!parameters->GetFloatValue(index, value)) value = fallback;
    return value;
}

const SceneQueryRow* StageScene() {
    const int id = Service<ITurnBattleStage>::Get().SceneID();
    const SceneQueryTable* scenes = QueryDB::Scene();
    return scenes != nullptr ? scenes->GetDataByID(id) : nullptr;
}

void RequestIcon(std::string_view name, const engine::Ref<engine::Image>& image) {
    // An empty name makes no request, so the image keeps its current sprite; FetchIcon has no such
    // test and passes the name on.
    if (!image || name.empty()) return;
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) loader->RequestIcon(name, image);
}

void FetchIcon(std::string_view name, const engine::Ref<engine::Image>& image) {
    if (!image) return;
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) image->SetSprite(loader->FetchIcon(name));
}

}  // namespace TzTurnBattle::HUDTables
