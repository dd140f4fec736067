/*
 * Looks the asset up as a generic table, then narrows it by dynamic cast, so another table class
 * gives null.
 */
#include "data/tables/QueryDataLoad.h"

#include "assets/AssetDataTypes.h"
#include "data/tables/AIQueryTable.h"
#include "engine/assets/AssetType.h"
#include "engine/assets/Resources.h"

void QueryDataLoad::Start() {
    const engine::Asset asset = engine::Resources::Load(kAIAsset, engine::AssetType::Data(kTableAssetDataType));
    m_AIQueryTable = std::dynamic_pointer_cast<AIQueryTable>(asset.As<IQueryTableInfo>());
}
