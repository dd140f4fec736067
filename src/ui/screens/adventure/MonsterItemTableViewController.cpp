/*
 * Turns a scene id into table rows, one for each distinct creature. LoadData goes from the scene
 * to its monster team and on to the teams following it, then stores the ids as table data. A cell
 * hands its id to the ElementMonster on the same object, which does the display.
 */
#include "ui/screens/adventure/MonsterItemTableViewController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/tables/BioQueryTable.h"
#include "data/tables/MonsterTeamQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"

namespace TzUI {

void MonsterItemTableViewCell::UpdateContent(ElementMonsterData itemData) {
    engine::Ref<ElementMonster> element = GetComponent<ElementMonster>();
    const BioQueryTable* bios = QueryDB::Biology();
    if (!element || bios == nullptr || bios->GetDataByID(itemData.m_TampleID) == nullptr) return;
    element->MonsterTampleID = itemData.m_TampleID;
    element->Init(nullptr);
}

void MonsterItemTableViewController::Init(int sceneID) { LoadData(sceneID); }

void MonsterItemTableViewController::LoadData(int sceneID) {
    m_tableData.clear();
    const SceneQueryTable* scenes = QueryDB::Scene();
    // Id 0 stands for no scene and is not looked up; the team id below is treated alike.
    const SceneQueryRow* scene = scenes != nullptr && sceneID != 0 ? scenes->GetDataByID(sceneID) : nullptr;
    if (scene == nullptr) return;
    const MonsterTeamQueryTable* teams = QueryDB::MonsterTeam();
    const MonsterTeamQueryRow* team =
        teams != nullptr && scene->m_monsterTeam != 0 ? teams->GetDataByID(scene->m_monsterTeam) : nullptr;
    std::vector<int> ids;
    // Keeps the first occurrence, so the order of the teams is preserved: 5, 7 followed by 7, 9
    // gives 5, 7, 9.
    auto collect = [&ids](const MonsterTeamQueryRow& row) {
        for (int id : row.GetTotalMonster())
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    };
    if (team != nullptr) {
        collect(*team);
        for (int next : team->m_NextTeams) {
            const MonsterTeamQueryRow* following = teams->GetDataByID(next);
            // A missing team ends the walk, but the ids gathered so far are still listed.
            if (following == nullptr) {
                engine::Log::Error(" Not Find monsterTeamQuery.m_NextTeams id " + std::to_string(next));
                break;
            }
            collect(*following);
        }
    }
    for (int id : ids) m_tableData.push_back({id});
    UpdateContents(true);
}

}  // namespace TzUI
