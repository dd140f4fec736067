#pragma once
// Image names of the user-interface icon set for jobs, item grades, equipment
// levels and skill rounds, and grade letters.
#include <cstdint>
#include <string>

#include "data/tables/EBioJobType.h"
#include "data/tables/EItemColorType.h"

namespace Util {

// Job images; the empty text for a value outside eBJT_Defense..eBJT_Heal.
std::string GetJobIcon(EBioJobType job);
std::string GetJobEdgeIcon(EBioJobType job);
std::string GetJobFlagIcon(EBioJobType job);
std::string GetFrameIcon(EBioJobType job);

// "edge_role{0:D2}" / "frame_role{0:D2}" of the job's number (no range check).
std::string GetHeroEdgeRoleName(std::int32_t job);
std::string GetHeroFrameName(std::int32_t job);

// Item frame by colour grade; "frame_item01" for white, none and any other value.
std::string GetFrameImgName(EItemColorType color);
// Equipment frame by level band.
std::string GetEquipFrameName(std::int32_t level);
// Round counter image for 1..9 rounds; the empty text otherwise (10 or more is
// an error and logged).
std::string GetSpellOrderImage(std::int32_t rounds);

// Grade letters: -1 none, 0 C, 1 B, 2 A, 3 S, anything else F.
std::string GetRankStr(std::int32_t grade);
// Guild battle grade letters: 3 or more S, 2 A, 1 B, 0 C, below 0 F.
std::string GetFamilysBattleRankStr(std::int32_t grade);

}  // namespace Util
