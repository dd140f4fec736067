/*
 * Finds a scene's rival through its layer index; -1 or a layer without a rival gives null.
 */
#include "data/player/ExpeditionData.h"

#include "data/player/ExpeditionDB.h"

std::shared_ptr<ExpeditionRival> ExpeditionData::GetRivalBySceneID(int sceneID) const {
    return GetRivalByIndex(ExpeditionDB::StageIndex(sceneID));
}
