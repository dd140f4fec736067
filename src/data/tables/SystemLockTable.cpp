/*
 * Builds a fixed list of locked features with the controls that lead to them, then answers lookups
 * by feature or by screen. The constructor passes each entry to NewSystemLockRow, which turns two
 * parameter numbers into a scene id and a display name through QueryDB. This happens once, during
 * construction, so the parameter and text tables have to be loaded before it for those values to
 * be filled in. The lookups scan from the front, so the order of entries decides which row wins.
 * They hand out shared pointers to the table's own rows, so a change made through one is seen by
 * every holder.
 */
#include "data/tables/SystemLockTable.h"

#include <iterator>

#include "data/tables/EParamIndex.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/TextQueryTable.h"

SystemLockTable::SystemLockTable() {
    struct Row {
        int sceneParam;
        int nameParam;
        const char* screen;
        const char* control;
        ESystemType type;
    };
    using S = ESystemType;
    // Each entry holds the parameter for the scene id, the parameter for the name, the screen, the
    // control and the feature. A feature with several controls repeats its two parameters on each
    // entry: the five eST_Accessory entries all use 110 and 111.
    static const Row rows[] = {
        {102, 103, "ui_hero_equip", "btn_upgrade", S::eST_EquipStrenghten},
        {104, 105, "ui_menu", "btn_guild", S::eST_Family},
        {104, 105, "window_user", "btn_guild", S::eST_Family},
        {106, 107, "ui_guild_main", "", S::eST_FamilyRaid},
        {108, 109, "ui_shop", "tab_guild", S::eST_FamilyShop},
        {110, 111, "ui_menu", "btn_accessory", S::eST_Accessory},
        {110, 111, "ui_hero", "equip_accessory01", S::eST_Accessory},
        {110, 111, "ui_hero", "equip_accessory02", S::eST_Accessory},
        {110, 111, "ui_hero_equip", "equip_accessory01", S::eST_Accessory},
        {110, 111, "ui_hero_equip", "equip_accessory02", S::eST_Accessory},
        {112, 113, "ui_gacha", "tab_map", S::eST_TrophyGacha},
        {114, 115, "ui_menu", "btn_ability", S::eST_Ability},
        {116, 117, "ui_menu", "btn_event", S::eST_EventActivity},
        {118, 119, "ui_menu", "enter_tower/btn_tower", S::eST_Tower},
        {120, 121, "ui_menu", "btn_event", S::eST_MoneyStage},
        {122, 123, "", "", S::eST_EXPStage},
        {124, 125, "ui_menu", "enter_pvp/btn_pvp", S::eST_Colosseum},
        {124, 125, "window_friend", "btn_pk", S::eST_Colosseum},
        {126, 127, "ui_menu", "btn_gem", S::eST_Gem},
        {126, 127, "ui_hero_equip", "tab_gem", S::eST_Gem},
        {128, 129, "ui_gacha", "tab_gem", S::eST_GemGacha},
        {130, 131, "ui_map_maze", "tab_send", S::eST_Maze12},
        {132, 133, "ui_menu", "btn_raid", S::eST_FriendRaid},
        {134, 135, "ui_guild_main", "", S::eST_FamilyWar},
        {341, 342, "ui_menu", "enter_maze/btn_maze", S::eST_Maze},
        {343, 344, "ui_menu", "btn_refine", S::eST_UserRefine},
        {345, 346, "ui_map_maze", "tab_group03", S::eST_Maze3},
        {347, 348, "ui_map_maze", "tab_group04", S::eST_Maze4},
        {339, 340, "ui_map", "btn_level02", S::eST_Explore},
        {116, 117, "ui_map", "btn_level03", S::eST_EventActivity},
        {377, 378, "ui_map_maze", "tab_go", S::eST_MazeInPerson},
        {444, 445, "ui_hero", "btn_galaxy", S::eST_Astrolabe},
        {509, 510, "ui_map", "btn_level04", S::eST_TwoDay},
        {530, 531, "ui_menu", "btn_abyss", S::eST_Expedition},
    };
    m_lockTable.reserve(std::size(rows));
    for (const Row& row : rows)
        m_lockTable.push_back(NewSystemLockRow(row.sceneParam, row.nameParam, row.screen, row.control, row.type));
}

std::shared_ptr<SystemLockRow> SystemLockTable::NewSystemLockRow(int sceneIDParam, int systemInfoParam,
                                                                 std::string uiComponentName, std::string uiBtnName,
                                                                 ESystemType sysType) {
    int sceneID = 0;
    std::string systemInfo;
    if (QueryDB::IsValid()) {
        if (const ParameterQueryTable* parameters = QueryDB::Parameter()) {
            parameters->GetIntValue(static_cast<EParamIndex>(sceneIDParam), sceneID);
            // The name takes two steps: the parameter gives a text id, and the text table gives
            // the row for that id. Without a text table, or with a null row, the name stays empty.
            int textID = 0;
            parameters->GetIntValue(static_cast<EParamIndex>(systemInfoParam), textID);
            const TextQueryTable* texts = QueryDB::Text();
            if (const TextQueryRow* text = texts != nullptr ? texts->GetDataByID(textID) : nullptr)
                systemInfo = text->m_Text;
        }
    }
    return std::make_shared<SystemLockRow>(sceneID, std::move(systemInfo), std::move(uiComponentName),
                                           std::move(uiBtnName), sysType);
}

// An empty result can also mean that the row exists but its name was not resolved at construction.
std::string SystemLockTable::GetSystemNameByType(ESystemType sysType) const {
    const std::shared_ptr<SystemLockRow> row = GetFirstSystemLockRowByType(sysType);
    return row != nullptr ? row->m_systemInfo : std::string();
}

std::shared_ptr<SystemLockRow> SystemLockTable::GetFirstSystemLockRowByType(ESystemType sysType) const {
    for (const std::shared_ptr<SystemLockRow>& row : m_lockTable)
        if (row->m_sysType == sysType) return row;
    return nullptr;
}

// Matches the whole screen name and keeps table order: "ui_gacha" gives the eST_TrophyGacha row,
// then the eST_GemGacha row. No match gives an empty list.
std::vector<std::shared_ptr<SystemLockRow>> SystemLockTable::GetSystemLockRowByUIName(
    std::string_view uiComponentName) const {
    std::vector<std::shared_ptr<SystemLockRow>> found;
    for (const std::shared_ptr<SystemLockRow>& row : m_lockTable)
        if (row->m_uiComponentName == uiComponentName) found.push_back(row);
    return found;
}

// The screen must match exactly, but the control only has to contain uiBtnName, so "btn_tower" on
// "ui_menu" finds "enter_tower/btn_tower". The first hit wins: "btn_event" there gives the
// eST_EventActivity row, not the later eST_MoneyStage one. An empty uiBtnName is contained in
// every name, so it gives the screen's first row.
std::shared_ptr<SystemLockRow> SystemLockTable::GetSystemLockRowByUIName(std::string_view uiComponentName,
                                                                         std::string_view uiBtnName) const {
    for (const std::shared_ptr<SystemLockRow>& row : m_lockTable)
        if (row->m_uiComponentName == uiComponentName && row->m_uiBtnName.find(uiBtnName) != std::string::npos)
            return row;
    return nullptr;
}
