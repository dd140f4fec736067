#pragma once
// The sample server's fights, computed with the client's own battle rules:
// both teams built from the values the team messages carry (as the client's
// team receivers build them), the battle of the arena's scene prepared as the
// client prepares it, and its one round computed at once without a view on
// the headless stage (tools/headless) into the record the client replays.
// The winner and the arena points (the parameter table's) follow the battle.
//
// The tables are read once, at the first fight, from the sample's table
// folder (SetTableFolder; by default the build's). When they cannot be read,
// one line says so and every fight is answered as before the rules were
// played: the record without attacks, the player the winner.
//
// Each fight draws its random values from its own seed: the first fight the
// server computes from the base seed (SetSeed, 1 by default), each further
// one from the next. One line on standard error tells each fight: its seed,
// winner ("home" the own side, "away" the rival, "none"), points, turns and
// every combatant's hit points at the end:
//   sampleserver: arena fight seed 3: winner home, 24 points, 17 turns, hp | 1:812 ... | 5:0 ...
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class BioHeroPlayerData;

namespace sampleserver {

class SampleFight {
public:
    // One hero copy as a team message carries it (BioHeroStackRecord's 43 positions).
    using HeroValues = std::array<std::int64_t, 43>;
    // A team header as a team message carries it after its kind: usage, id,
    // power, ..., name, ..., the extra team's power (28 values).
    struct Team {
        std::vector<std::int64_t> header;  // the 28 values, the name's place (15) empty
        std::string name;
        std::vector<HeroValues> heroes;
    };
    // What a fight came to.
    struct Outcome {
        std::string record;   // the round's record
        // EBattleTeamType: 1 the own side, 2 the rival, 0 none (as the
        // replay's end names it: a fight worth no points has no winner).
        int winner = 1;
        int points = 0;  // the arena points of the result (negative for a loss)
        int seed = 0;
        int turns = 0;
        std::string sides;  // " | uid:hp ... | uid:hp ..." of the two sides at the end
    };

    // What a guild war fight came to: the preparation the client builds its
    // battle from and each wave's record; the waves after the one the
    // attacker lost are not fought (their record has no attacks).
    struct WarOutcome {
        std::string prepare;
        std::vector<std::string> records;
        int winner = 1;    // EBattleTeamType of the last wave fought (1 the attacker)
        int wavesWon = 0;  // waves the attacker won, from the first
        int seed = 0;
        int turns = 0;     // of every wave fought
        std::string sides; // as Outcome's, at the end of the last wave fought
    };

    static constexpr const char* kNoBattleRecord = "[[],[],[],[],[[7,null]]]";

    static void SetTableFolder(std::string folder);
    static void SetSeed(int seed);

    // The fight of `own` against `rival` in the scene `scene`; `what` names it
    // on its line ("arena fight", "duel").
    static Outcome Play(const Team& own, const Team& rival, int scene, const std::string& what);

    // A guild war attack on a castle: `attacker` against each defender's
    // defence team in turn, one wave each, until a wave is lost; in the
    // castle scene `scene`. A crystal: one wave against its guards (monster
    // id and hit points each) in the crystal scene. `what` names it on its
    // line, as Play's, with the waves won:
    //   sampleserver: war castle fight seed 4: winner home, 2 waves won, 31 turns, hp | ...
    static WarOutcome PlayCastle(const Team& attacker, const std::vector<Team>& defenders, int scene,
                                 const std::string& what);
    static WarOutcome PlayCrystal(const Team& attacker, const std::vector<std::pair<int, int>>& guards, int scene,
                                  const std::string& what);

    // The team record the client's receivers make of these values (the
    // heroes as its defence team, the extra line-up, when `defence`).
    static std::shared_ptr<BioHeroPlayerData> PlayerOf(const Team& team, bool defence = false);
};

}  // namespace sampleserver
