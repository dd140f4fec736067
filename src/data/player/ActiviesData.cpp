/*
 * Keeps the list of open events free of duplicates and picks from it the challenge whose transport
 * the player can use. The pick walks the list in the order of adding, so that order decides
 * between several challenges that fit.
 */
#include "data/player/ActiviesData.h"

#include <algorithm>

#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/tables/ActivitiesQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/TransportQueryTable.h"

bool ActiviesData::AddEventList(int activeID) {
    if (std::find(m_NowEventList.begin(), m_NowEventList.end(), activeID) != m_NowEventList.end()) return false;
    m_NowEventList.push_back(activeID);
    return true;
}

int ActiviesData::GetCanGoActivityChallenge() const {
    const ActivitiesQueryTable* activities = QueryDB::Activities();
    const SceneQueryTable* scenes = QueryDB::Scene();
    const TransportQueryTable* transports = QueryDB::Transport();
    const std::shared_ptr<CharData>& own = DB::instance()->CharDB()->CharData();
    // Without a character the level is 0, which fails every activity that has a minimum level.
    const int level = own != nullptr ? own->LV() : 0;
    for (int id : m_NowEventList) {
        const ActivitiesQueryRow* row = activities != nullptr ? activities->GetDataByID(id) : nullptr;
        if (row == nullptr) continue;
        // A level bound below 1 means that the activity has no such bound.
        if (row->m_MinLevel >= 1 && level < row->m_MinLevel) continue;
        if (row->m_MaxLevel >= 1 && level > row->m_MaxLevel) continue;
        if (row->m_Type != EActiviesType::eAT_Challenge) continue;
        bool passes = true;
        // The entries add up over the activity's scenes: with 2 in the first, 1 in the second and
        // a limit of 3 for each, the second check sees 3 >= 3 and rejects it.
        int entered = 0;
        for (int sceneID : {row->m_SceneID1, row->m_SceneID2, row->m_SceneID3, row->m_SceneID4}) {
            const SceneQueryRow* scene = scenes != nullptr ? scenes->GetDataByID(sceneID) : nullptr;
            // Ids without a scene row are skipped and do not reject the activity.
            if (scene == nullptr) continue;
            const std::shared_ptr<NodeState> node = own != nullptr ? own->GetNodeState(sceneID) : nullptr;
            entered += node != nullptr ? node->EnterTimes : 0;
            if (entered >= scenes->GetSceneGroupLimit(scene->m_instanceGroupID)) {
                passes = false;
                break;
            }
        }
        if (passes && id > 0) return transports != nullptr ? transports->GetTransportIDByActivity(id) : 0;
    }
    return transports != nullptr ? transports->GetTransportIDByActivity(0) : 0;
}
