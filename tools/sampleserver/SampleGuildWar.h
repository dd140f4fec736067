#pragma once
// The sample world's guild war: a guild's leader or an R4 signs the guild up
// (or withdraws it while it waits); the control command "war next" moves
// every war one phase on: a waiting guild is matched with the sample enemy
// guild Raven (preparation), then the fight (Raven's leader opens it with a
// hit on the own first crystal), then the end (the members who
// joined see their result), then no war. A war holds both sides' crystals
// (guards 1 to 3, 300 HP each) and castles (buildings 1 to 3, with the
// defence slots of the sample's building table), the defence teams, the log
// of the fights with the scores, and each member's fights.
//
// In the preparation the leaders set a castle's defenders (a member set in
// one castle leaves any other); in the fight a member who joined attacks an
// enemy crystal (100 HP a fight, a destroyed one is refused) or castle (its
// first standing defender falls), buying the attack buffs by their stack
// level in free gems first. Refusals are guild results with the war codes
// (no right 1, not in the phase 2 or 3, target destroyed 4, too few gems 21).
//
// An attack is a fight the server computes with the battle rules
// (SampleFight): on a castle, the member's war team against each standing
// defender's defence team in turn, until a wave is lost (each defender
// beaten falls); on a crystal, against its guards, a monster for each
// hundred of the crystal's hit points left (a fight won takes 100). The
// answer carries the teams of both sides, then the fight; the client then
// asks for the fight's parts through "UIQueryPvp" (kFightParts): the
// preparation (round -1), then each wave's record.
//
// The war teams ("UIGetMemberWarTeam"): each member's attack team and its
// defence team (the same four heroes, the character's its first four);
// Raven's members field two level-1 heroes each.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "SampleGuild.h"

namespace sampleserver {

class SampleGuildWar {
public:
    using Replies = SampleGuild::Replies;
    using Values = SampleGuild::Values;

    static constexpr int kEnemyGuild = 390;          // Raven, the sample enemy
    static constexpr int kEnemyMembers[3] = {9201, 9202, 9203};
    static constexpr int kCrystalHp = 300;
    static constexpr int kCrystalHit = 100;
    static constexpr int kPrepareMinutes = 60;       // the sample's e149_FamilyWarprepareTime
    static constexpr int kBuffCost[6] = {0, 10, 20, 40, 80, 160};  // gems of a buff's stack level (e158-e162)
    static constexpr int kCastleSlots[4] = {0, 2, 3, 5};          // defence slots of buildings 1 to 3
    // The fight parts' query (EServerQueryPvpType) and the two fights' kinds (EBattleResultType).
    static constexpr int kFightParts = 8;
    static constexpr int kCrystalFight = 3;
    static constexpr int kCastleFight = 4;
    // The sample's fight scenes (e441_GuildStrongholdFight, e442_GuildCrystalFight).
    static constexpr int kCastleScene = 9101;
    static constexpr int kCrystalScene = 9102;
    static constexpr int kCrystalGuard = 10001;      // the monster guarding a crystal
    static constexpr int kGuardHp = 100;             // a crystal's hit points one guard stands for

    struct Side {
        int point = 0;
        std::map<int, int> crystals;                 // guard id -> HP left
        std::map<int, std::vector<int>> castles;     // building id -> member per slot (0 empty)
        std::map<int, std::vector<int>> teamHp;      // defender -> its heroes' HP left
    };
    struct LogLine {
        int side = 1;  // 1 own guild's attacker, 2 the enemy's
        int time = 0, attacker = 0, targetType = 0, target = 0, change = 0, fights = 0;
        bool destroyed = false;
    };
    struct War {
        int id = 0, start = 0;
        Side army, enemy;
        std::vector<LogLine> log;
        std::map<int, int> fights, kills, score;  // member -> fights, kills, points
    };

    // The answer to a guild war request of a member of `g`; none when it is
    // not one.
    std::optional<Replies> OnRequest(const SampleGuild::Asker& me, SampleGuild::Guild& g, SampleGuild::Member& m,
                                     const std::string& function, const Values& values, bool& paid);
    // "war next": every war one phase on.
    void Advance(std::vector<SampleGuild::Guild*> guilds);

    // A part of the fight the member `member` fought last ("UIQueryPvp"
    // kFightParts of kind `kind`): the preparation for round -1, else that
    // round's record.
    Replies FightPart(int member, int kind, int round);

    // The war data reply of a guild (the enemy's summary and members, both sides).
    Replies WarData(const SampleGuild::Guild& g) const;

private:
    Replies Fight(const SampleGuild::Asker& me, SampleGuild::Guild& g, SampleGuild::Member& m, const Values& values,
                  bool& paid);
    Replies SetTeam(SampleGuild::Guild& g, SampleGuild::Member& m, const Values& values);
    Replies Log(const SampleGuild::Guild& g) const;
    Replies Score(const SampleGuild::Guild& g) const;
    // The war teams of a guild's members (the own guild's, or Raven's), as
    // the team events carry them.
    Replies Teams(const SampleGuild::Asker& me, const SampleGuild::Guild& g, int side) const;

    struct Pending {
        int kind = 0;
        std::string prepare;
        std::vector<std::string> records;
    };
    std::map<int, Pending> m_pending;  // member -> the parts of its last fight

    std::map<int, War> m_wars;  // guild id -> its war
    int m_nextWar = 7001;
};

}  // namespace sampleserver
