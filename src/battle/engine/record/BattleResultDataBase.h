#pragma once
// The uid map of a battle record: each battle uid of the record stands as a
// short mapping id (1, 2, 3 ... in the order SetMapping was given the uids);
// 0 stands for no combatant in both directions.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace TzTurnBattle {

class BattleResultDataBase {
public:
    void SetMapping(const std::vector<int>& attrUIDList);
    // 0 gives 0; a uid not in the map gives -1 ("Mapping Attr Error:").
    int GetMappingID(int attrUID) const;
    // 0 gives 0; a mapping id not in the map gives -1 ("Mapping Map Error:").
    int GetAttrUID(int mappingID) const;
    // [[uid,id],...]
    std::string ToStr() const;
    // Clears the map and reads each pair as (element 0, element 1); false
    // when the node or a pair is no array.
    bool ResumeJsonResult(const nlohmann::json& node);

    const std::vector<std::pair<int, int>>& Mapping() const { return m_AttrUIDMapping; }

private:
    std::vector<std::pair<int, int>> m_AttrUIDMapping;  // (battle uid, mapping id)
};

}  // namespace TzTurnBattle
