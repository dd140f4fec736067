#pragma once
// What the guild war screens share: the phase countdown text (never below
// zero), the seconds left in the current war phase, a guild's war force (the
// attack teams of its members who joined), a guild's member capacity, and
// the flag icons of a guild record.
#include <array>
#include <memory>
#include <string>

#include "engine/Ref.h"

class GuildBaseData;
class GuildData;
class ILoadAdapter;

namespace engine {
class Image;
}

namespace TzUI::gwar {

// "{0}時{1}分{2}秒" with hours, minutes and seconds; "0時0分0秒" below zero.
std::string PhaseText(int remaining);
// Seconds to the end of the phase of that war state: the preparation counts
// down to the fight, the fight to its end.
int PhaseRemaining(int warState);
// The summed hero power of the attack teams of the members (R1 to leader)
// who joined the war; members without war teams add nothing.
int WarForce(const GuildData& guild);
// The member capacity of a guild level (0 without a level row).
int Capacity(int level);
// The back plane, frame and pattern icon names of a guild's flag.
std::array<std::string, 3> FlagNames(const GuildBaseData& guild);
// Requests the three flag icons into the images (back plane, frame, pattern).
void RequestFlag(ILoadAdapter* loader, const std::array<std::string, 3>& names,
                 const std::array<engine::Ref<engine::Image>, 3>& images);

}  // namespace TzUI::gwar
