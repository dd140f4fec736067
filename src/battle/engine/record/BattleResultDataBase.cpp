/*
 * Translates between battle uids and the short ids a record stores, by linear search over one list
 * of pairs. The list is either numbered from a uid list or read back from a record, and one of the
 * two has to happen before a non-zero lookup can succeed.
 */
#include "battle/engine/record/BattleResultDataBase.h"

#include <nlohmann/json.hpp>

#include "battle/engine/record/BattleRecordJson.h"
#include "core/UDebug.h"
#include "core/UtilJson.h"

namespace TzTurnBattle {

void BattleResultDataBase::SetMapping(const std::vector<int>& attrUIDList) {
    m_AttrUIDMapping.clear();
    m_AttrUIDMapping.reserve(attrUIDList.size());
    int id = 1;
    // The uids 501, 502 and 777 give (501,1), (502,2) and (777,3). A repeated uid gets a second
    // pair, but the search for its id stops at the first.
    for (int uid : attrUIDList) m_AttrUIDMapping.emplace_back(uid, id++);
}

int BattleResultDataBase::GetMappingID(int attrUID) const {
    if (attrUID == 0) return 0;
    for (const auto& [uid, id] : m_AttrUIDMapping)
        if (uid == attrUID) return id;
    UDebug::LogErrorFormat("Mapping Attr Error:{0}", attrUID);
    return -1;
}

int BattleResultDataBase::GetAttrUID(int mappingID) const {
    if (mappingID == 0) return 0;
    for (const auto& [uid, id] : m_AttrUIDMapping)
        if (id == mappingID) return uid;
    UDebug::LogErrorFormat("Mapping Map Error:{0}", mappingID);
    return -1;
}

std::string BattleResultDataBase::ToStr() const {
    std::vector<std::string> pairs;
    pairs.reserve(m_AttrUIDMapping.size());
    for (const auto& [uid, id] : m_AttrUIDMapping)
        pairs.push_back(Util::CreateJsonArray({std::to_string(uid), std::to_string(id)}));
    return Util::CreateJsonArray(pairs);
}

bool BattleResultDataBase::ResumeJsonResult(const nlohmann::json& node) {
    m_AttrUIDMapping.clear();
    if (!node.is_array()) return false;
    for (const nlohmann::json& pair : node) {
        if (!pair.is_array()) return false;
        // A missing or non-integer element becomes 0 and does not fail the read.
        m_AttrUIDMapping.emplace_back(BattleRecordJson::IntAt(pair, 0), BattleRecordJson::IntAt(pair, 1));
    }
    return true;
}

}  // namespace TzTurnBattle
