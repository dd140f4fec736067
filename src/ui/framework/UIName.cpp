/*
 * Converts between EUI values and the names under which screens, windows and elements are opened.
 * Both directions share one table in which the position of a name is its enum value, so GetUIName
 * is an index lookup and TryParse a search. Neither changes any state.
 */
#include "ui/framework/UIName.h"

#include <string_view>

namespace TzUI {

namespace {
// The order must follow the EUI enum exactly: inserting or removing a name in the middle shifts
// every later one. Entries such as "unnamed_53" keep their place, and the number is their own
// index. With fewer names than Count the remaining entries would be empty strings; with more, the
// code does not compile.
constexpr std::string_view kNames[UIName::Count] = {
    "ui_login", "ui_create_ver03", "ui_create_resourse", "ui_create",
    "ui_menu", "ui_hero", "ui_accessory", "ui_accessory_compose",
    "ui_galaxy", "ui_army", "ui_team", "ui_item",
    "ui_map", "ui_map_stage", "ui_map_event", "ui_map_tower",
    "ui_map_maze", "ui_map_scene", "ui_gem", "ui_gem_refine",
    "ui_dialog", "ui_reward", "ui_costume", "ui_ability",
    "ui_user_refine", "ui_achievement", "ui_activity", "ui_gacha",
    "ui_shop", "ui_friend", "ui_collect", "ui_collection",
    "ui_guild_join", "ui_guild_main", "ui_guild_manage", "ui_guild_skill",
    "ui_guild_member", "ui_guild_power", "ui_guild_create", "ui_guild_raid",
    "ui_gwar_main", "ui_gwar_member", "ui_gwar_game", "ui_gwar_result",
    "ui_mail", "ui_user", "ui_raid", "ui_shift",
    "ui_pvp_main", "ui_pvp_reward", "ui_pvp_rank", "ui_pvp_review",
    "ui_pvp_transition", "unnamed_53", "ui_tower_rank", "ui_befall",
    "ui_reward_special", "ui_gacha_skip", "ui_puzzle", "ui_spirit",
    "ui_wheel", "ui_awake", "ui_abyss", "ui_abyss_team",
    "ui_hero_equip", "ui_hero_accessory", "unnamed_66", "window_organize",
    "window_screen", "window_list", "window_hero_evolve", "window_hero_upgrade",
    "window_hero_awake", "window_equip_upgrade", "window_default", "window_info",
    "unnamed_76", "window_guide", "window_reward", "window_filter",
    "window_user", "window_chat", "window_signin", "window_cos_overview",
    "window_input", "window_donate", "window_funtion", "window_end",
    "window_display", "window_raid", "window_log", "window_gwar",
    "window_vote", "window_guild_raid", "window_novice", "window_stage",
    "window_go", "window_mail", "window_star", "window_point",
    "window_mission", "window_package01", "window_package02", "window_package03",
    "window_package04", "window_count", "window_package05", "window_get",
    "window_element", "window_tip", "window_option", "window_photo",
    "window_puzzle_guide", "window_puzzle_show", "window_puzzle_piece", "window_comment",
    "window_abyss", "dragslot_hero", "element_ability", "unnamed_119",
    "element_activity", "element_avatar", "element_avatar_v2", "element_crew",
    "element_line", "unnamed_125", "unnamed_126", "element_item",
    "element_star", "element_stage", "element_member", "element_text",
    "element_user", "element_friend", "element_gstage", "element_tower",
    "element_cositem", "costume_crew", "unnamed_138", "element_arrow",
    "unnamed_140", "content_itemlist1", "unnamed_142", "unnamed_143",
    "unnamed_144", "unnamed_145", "unnamed_146", "unnamed_147",
    "unnamed_148", "unnamed_149", "unnamed_150",
};
}  // namespace

std::string UIName::GetUIName(EUI ui) {
    const auto i = static_cast<int32_t>(ui);
    // A value outside the table gives its decimal number, so -1 becomes "-1". TryParse does not
    // turn such a number back into a value.
    if (i < 0 || i >= Count) return std::to_string(i);
    return std::string(kNames[i]);
}

// Compares whole names, case included, from index 0 upwards; "ui_hero" matches at i = 5. On
// failure ui keeps the value the caller gave it.
bool UIName::TryParse(const std::string& name, EUI& ui) {
    for (int32_t i = 0; i < Count; ++i) {
        if (kNames[i] == name) {
            ui = static_cast<EUI>(i);
            return true;
        }
    }
    return false;
}

}  // namespace TzUI
