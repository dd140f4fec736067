#pragma once
// The sample world's arena. Per character it keeps the ranking record
// (points, wins, losses, streak), the arena keys and the fight history.
// A fight (arena or duel against a player of the ranking list) is answered
// part by part as the client asks: the season, the opponent's ranking
// record and both teams, the fight's first part, then on the client's ask
// the record of round 0 and, for an arena fight, the new ranking record
// (data type 4); the fight is added to the history with its record, so a
// replay of it gets that record again. An arena fight costs the keys of one
// fight; without them the server refuses it (the failure part with its
// text). The fight is computed with the battle rules (SampleFight) from the
// two teams the fight's messages carry; its record, winner and points are
// the battle's.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "SampleFight.h"
#include "native/scripthost/WireCodec.h"

namespace sampleserver {

class SampleArena {
public:
    using Replies = std::vector<native::WireMessage>;
    using Values = std::vector<native::WireValue>;

    // The character the answers are about; `keys` are its arena keys, which
    // a fight spends; `heroes` the heroes of its team as the server knows
    // them (none: the sample's first four).
    struct Player {
        int id = 0;
        std::string name;
        int icon = 0, gender = 0, level = 0;
        int* keys = nullptr;
        std::vector<SampleFight::HeroValues> heroes;
    };

    // A hero of a team as a fight's messages carry it: its level, star and
    // skill ranks, the sample's gear.
    static SampleFight::HeroValues HeroValues(int hero, int level = 20, int star = 3,
                                              const std::array<int, 6>& skills = {1, 1, 1, 1, 1, 0});

    // A team record as a fight's team messages carry it (usage, id, power,
    // level, icon, average level, closet, looks, the name's place empty,
    // buff counts, generator, team, adjustments, extra buffs, powers).
    static std::vector<std::int64_t> TeamHeader(int usage, int id);
    static constexpr std::size_t kTeamNamePlace = 15;

    static constexpr int kPoints = 1000;           // the character's arena points at the start
    static constexpr int kRanking = 50;
    static constexpr int kRival = 3003;            // the opponent of the first history entry
    static constexpr int kHistoryTime = 1700000000;
    static constexpr int kSeasonEnd = 1700090061;  // the season's reward time: 1 d 1 h 61 s after kHistoryTime
    static constexpr int kFightKeys = 1;           // keys one arena fight costs
    static constexpr int kNoKeysText = 3139;       // the failure text of a fight without keys
    static constexpr int kNoReplayText = 587;      // the failure text of a replay the history does not hold
    // The other players of the ranking list: ids from kListFirst, points
    // from kListTopPoints down by 50; an arena fight meets the first.
    static constexpr int kListFirst = kRival + 1;
    static constexpr int kListPlayers = 3;
    static constexpr int kListTopPoints = 1500;

    // The answer to "UIQueryPvp" (query type, two values); empty for a
    // query the sample does not answer.
    Replies Query(const Player& player, const Values& values);

private:
    struct Fight {
        int time = 0;
        int opponent = 0;
        int pointChange = 0;
        bool duel = false;
        std::string record;
        std::vector<SampleFight::HeroValues> own, rival;  // the heroes of both sides
    };
    struct State {
        int points = kPoints;
        int wins = 10, losses = 3, streak = 2;
        int fights = 0;
        Fight pending;  // the fight under way
        int pendingWinner = 0;  // its winner (SampleFight::Outcome::winner)
        bool hasPending = false;
        std::vector<Fight> history;  // newest first
    };

    State& StateOf(const Player& player);
    Replies StartFight(const Player& player, State& state, int opponent, bool duel);
    Replies Round(const Player& player, State& state, int kind, int round);
    Replies History(const Player& player, State& state) const;

    std::map<int, State> m_States;
};

// The sample world's abyss expedition. Per character it keeps the index of
// the last stage cleared, the heroes' remaining hit points and one rival per
// stage (four heroes each). "UIDoExpedition"(0) sends it all and then the
// part that opens the abyss screen; "UIFightExpeditionStart"(1, scene)
// takes the stage to fight next only, spends its arena keys and sends the
// rival, its heroes and then "fight"; "UIFightExpeditionEnd"(2, rival, ...)
// (sent after a win) records both sides' hit points, counts the stage as
// cleared and sends the data again. A refused start sends the refusal part.
class SampleExpedition {
public:
    using Replies = SampleArena::Replies;
    using Values = SampleArena::Values;

    static constexpr int kFirstStage = 9001;   // parameter 523 of the sample
    static constexpr int kStages = 10;         // to parameter 524
    static constexpr int kStageKeys = 1;       // the arena keys a stage costs (its scene row's cost)
    static constexpr int kFirstRival = 3201;   // rival ids, one per stage
    static constexpr int kRivalHp = 100;

    // The answer to one of the three expedition requests; empty for another.
    Replies OnRequest(const SampleArena::Player& player, const std::string& function, const Values& values);
    // The stage of the character's fight started and not left yet (0 none);
    // asking leaves it.
    int TakeFoughtStage(int characterId);

private:
    struct State {
        int nowLevel = -1;
        std::map<int, int> heroHp;  // hero id -> remaining hit points
        int fought = 0;             // the stage of the fight under way
    };
    Replies Data(const SampleArena::Player& player, const State& state, bool open) const;
    Replies Start(const SampleArena::Player& player, State& state, int scene) const;
    Replies End(const SampleArena::Player& player, State& state, const Values& values);

    std::map<int, State> m_States;
};

}  // namespace sampleserver
