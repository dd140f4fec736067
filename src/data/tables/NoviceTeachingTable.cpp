/*
 * Builds a fixed list of tutorial rows in code and filters it by type. The constructor turns a
 * static array of literals into shared row objects, so each table object has its own rows.
 * Searches walk the list from the front, which makes the array order the order callers see.
 */
#include "data/tables/NoviceTeachingTable.h"

#include <iterator>

#include "data/tables/EParamIndex.h"

NoviceTeachingTable::NoviceTeachingTable() {
    struct Row {
        ENoviceType type;
        const char* name;
        int sceneID;
        int systemInfo;
    };
    using T = ENoviceType;
    // The last two columns hold parameter ids, and none of them is looked up here, so building
    // this table does not depend on the parameter table being loaded.
    static const Row rows[] = {
        {T::eNT_FirstRoll, "first_roll", 0, 0},
        {T::eNT_MissionHero, "mission_hero", 0, 0},
        {T::eNT_TeamFormation, "team_formation", 0, 0},
        {T::eNT_Map1010, "map_1010", 0, 0},
        {T::eNT_HeroLvUp, "hero_levelup", e356_NoviceHeroLvUp, e369_NoviceHeroLvUp},
        {T::eNT_HeroEquipUpGrade, "hero_equip_upgrade", e357_NoviceEquipUpgrade, 0},
        {T::eNT_MissionAltar, "mission_altar", e396_, 0},
        {T::eNT_MapSelect, "map_select", e358_NoviceMapSelect, 0},
        {T::eNT_SpellUpgrade, "spell_upgrade", e384_NovicceSpellUpgrade, e391_NoviceSpellUpgrade},
        {T::eNT_MissionKasina, "mission_kasina", e359_NoviceMissionKasina, e404_NoviceMissionKasina},
        {T::eNT_Dispatch, "dispatch", e365_NoviceDispatch, e374_NoviceDispatch},
        {T::eNT_TowerGuide, "tower_guide", e385_NoviceTowerGuide, e425_NoviceTowerGuideMsg},
        {T::eNT_GuildTeaching, "guild_teaching", e360_NoviceGuildTeaching, e370_NoviceGuildTeaching},
        {T::eNT_PointTip, "point_tip", e362_NoviceTowerAndMoney, 0},
        {T::eNT_GemInlay, "gem_inlay", e363_NoviceGemSystem, e373_NoviceGemSystem},
        {T::eNT_MissionLord, "mission_lord", e364_NoviceMissionLord, 0},
        {T::eNT_MissionCrystalMine, "mission_crystalmine", e366_NoviceMissionCrytal, e405_NoviceMissionCrystalMine},
        {T::eNT_MissionDragonValley, "mission_dragonvalley", e367_NoviceMissionDragon, e406_NoviceDragonVally},
        {T::eNT_MissionKnight, "mission_knight", e426_, e371_NoviceMaze},
    };
    // The size comes from the array itself, so a row can be added above without changing a count.
    m_noviceTable.reserve(std::size(rows));
    for (const Row& row : rows)
        m_noviceTable.push_back(std::make_shared<NoviceTeachingRow>(row.type, row.name, row.sceneID, row.systemInfo));
}

std::vector<std::shared_ptr<NoviceTeachingRow>> NoviceTeachingTable::GetNoviceTeachingRowByType(
    ENoviceType type) const {
    // Stays empty for a type without a row. The pointers share the table's own row objects, so a
    // change made through one shows in the table too.
    std::vector<std::shared_ptr<NoviceTeachingRow>> found;
    for (const std::shared_ptr<NoviceTeachingRow>& row : m_noviceTable)
        if (row->m_sysType == type) found.push_back(row);
    return found;
}
