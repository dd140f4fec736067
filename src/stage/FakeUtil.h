#pragma once
// Creature data for the opening battle's configured members, by the kind of
// the member's id: above 69999 a player line-up hero, below 10000 a hero,
// any other id a monster.
#include <memory>

class IBioData;

namespace TzTurnBattle {

class FakeTeamMemberData;

class FakeUtil {
public:
    // New creature data, put into no store.
    static std::shared_ptr<IBioData> GetBioData(const FakeTeamMemberData& member);
    // Puts the member into the player store of its kind.
    static void AddBioToDB(const FakeTeamMemberData& member);
};

}  // namespace TzTurnBattle
