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

    static constexpr const char* kNoBattleRecord = "[[],[],[],[],[[7,null]]]";

    static void SetTableFolder(std::string folder);
    static void SetSeed(int seed);

    // The fight of `own` against `rival` in the scene `scene`; `what` names it
    // on its line ("arena fight", "duel").
    static Outcome Play(const Team& own, const Team& rival, int scene, const std::string& what);

    // The team record the client's receivers make of these values.
    static std::shared_ptr<BioHeroPlayerData> PlayerOf(const Team& team);
};

}  // namespace sampleserver
