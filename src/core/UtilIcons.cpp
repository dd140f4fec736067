/*
 * Turns jobs, item colours, levels, round counts and grades into image names or letters, with no
 * shared state. The four EBioJobType lookups hand their names to ByJob, which picks one; the other
 * functions choose or format theirs directly.
 */
#include "core/UtilIcons.h"

#include "engine/Log.h"
#include "engine/text/Format.h"

namespace {

// The names go in the order defense, melee, remote, heal. All four are plain strings, so two
// swapped arguments would compile and show the wrong image.
std::string ByJob(EBioJobType job, const char* defense, const char* melee, const char* remote, const char* heal) {
    switch (job) {
        case eBJT_Defense: return defense;
        case eBJT_Melee: return melee;
        case eBJT_Remote: return remote;
        case eBJT_Heal: return heal;
        default: return std::string();
    }
}

}  // namespace

namespace Util {

std::string GetJobIcon(EBioJobType job) {
    return ByJob(job, "role_tank01", "role_melee01", "role_ranger01", "role_healer01");
}

std::string GetJobEdgeIcon(EBioJobType job) {
    return ByJob(job, "edge_role01", "edge_role02", "edge_role03", "edge_role04");
}

std::string GetJobFlagIcon(EBioJobType job) {
    return ByJob(job, "flag_tank", "flag_melee", "flag_ranger", "flag_healer");
}

std::string GetFrameIcon(EBioJobType job) {
    return ByJob(job, "frame_role01", "frame_role02", "frame_role03", "frame_role04");
}

// D2 pads to at least two digits: 3 gives edge_role03 and 12 gives edge_role12.
std::string GetHeroEdgeRoleName(std::int32_t job) { return engine::Format("edge_role{0:D2}", job); }

std::string GetHeroFrameName(std::int32_t job) { return engine::Format("frame_role{0:D2}", job); }

std::string GetFrameImgName(EItemColorType color) {
    switch (color) {
        case eICT_Green: return "frame_item02";
        case eICT_Blue: return "frame_item03";
        case eICT_Purple: return "frame_item04";
        case eICT_Orange: return "frame_item05";
        case eICT_Golden: return "frame_item06";
        default: return "frame_item01";
    }
}

std::string GetEquipFrameName(std::int32_t level) {
    // This band excludes its bound while the later ones include theirs: 4 gives frame_equip01, 5
    // and 10 give frame_equip02, 11 gives frame_equip03.
    if (level < 5) return "frame_equip01";
    if (level <= 10) return "frame_equip02";
    if (level <= 20) return "frame_equip03";
    if (level <= 30) return "frame_equip04";
    if (level <= 40) return "frame_equip05";
    return "frame_equip06";
}

std::string GetSpellOrderImage(std::int32_t rounds) {
    if (rounds >= 10) {
        engine::Log::Error("剩餘回合數不能超過10");
        return std::string();
    }
    if (rounds <= 0) return std::string();
    // The 0 before the number is literal, which fits the single digits that get past the checks
    // above: 7 gives icon_round07.
    return engine::Format("icon_round0{0}", rounds);
}

std::string GetRankStr(std::int32_t grade) {
    switch (grade) {
        case -1: return std::string();
        case 0: return "C";
        case 1: return "B";
        case 2: return "A";
        case 3: return "S";
        default: return "F";
    }
}

// Differs from GetRankStr at both ends: 4 is S here but F there, and -1 is F here but empty there.
std::string GetFamilysBattleRankStr(std::int32_t grade) {
    if (grade >= 3) return "S";
    if (grade == 2) return "A";
    if (grade == 1) return "B";
    if (grade == 0) return "C";
    return "F";
}

}  // namespace Util
