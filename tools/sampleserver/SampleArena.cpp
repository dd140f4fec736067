/*
 * Runs two per-character games, the arena with its duels and the staged expedition, and answers
 * their requests with wire messages built from fixed sample data. An arena fight is computed in
 * full when it starts and parked in the character's state; Round then hands out its record and,
 * for an arena fight, applies the result to the standing and the history. The expedition computes
 * no battle: Start checks the stage and takes the keys, and End takes over the hit points sent
 * with the request and moves the stage on. Both spend arena keys through the same pointer in
 * Player, so the count itself belongs to the caller.
 */
#include "SampleArena.h"

#include <string>
#include <utility>

#include "SampleFight.h"
#include "SampleProtocol.h"
#include "SampleWords.h"

namespace sampleserver {

namespace {

using native::WireValue;

WireValue Int(std::int64_t v) { return WireValue::Int(v); }

// A missing value or one that is not an Int reads as 0, so callers need no size check. A query
// without values therefore counts as type 0, the ranking query.
int IntAt(const SampleArena::Values& values, std::size_t k) {
    return k < values.size() && values[k].kind == WireValue::Kind::Int ? static_cast<int>(values[k].i) : 0;
}

// The arena queries the sample answers (EServerQueryPvpType).
constexpr int kQueryRanking = 0;
constexpr int kQueryRankingTop = 1;
constexpr int kBattleRun = 3;
constexpr int kQueryHistory = 4;
constexpr int kGetBattleServerResult = 8;
constexpr int kGetReviewResult = 9;
constexpr int kQueryDuel = 10;
// The battle kinds of a fight's parts (EBattleResultType).
constexpr int kFailed = 0;
constexpr int kReviewFight = 1;
constexpr int kArenaFight = 2;
constexpr int kDuelFight = 5;
// Ranking record data types: own, opponent, list entry, the own after a fight.
constexpr int kOwnRecord = 0;
constexpr int kMatchRecord = 1;
constexpr int kListRecord = 2;
constexpr int kFightRecord = 4;
// Team usages (EHeroTeamUsage): the opponent's, the own fighting side, a history team.
constexpr int kUsageOpponent = 1;
constexpr int kUsageSelf = 3;
constexpr int kUsageHistory = 4;
constexpr int kHeroes = 4;
// A fight's winner (EBattleTeamType): the own side, the rival.
constexpr int kWinnerSelf = 1;
constexpr int kWinnerRival = 2;
// The arena's and the duel's battle scenes.
constexpr int kArenaScene = 50001;
constexpr int kDuelScene = 21;

std::vector<std::int64_t> PlayerValues(int usage, int id) { return SampleArena::TeamHeader(usage, id); }
constexpr std::size_t kNamePlace = SampleArena::kTeamNamePlace;

// The header holds a 0 at the name's place, and the name is sent instead of it, so the number of
// values stays at 28.
void AppendPlayer(SampleArena::Values& v, int usage, int id, const std::string& name) {
    const std::vector<std::int64_t> values = PlayerValues(usage, id);
    for (std::size_t k = 0; k < values.size(); ++k)
        v.push_back(k == kNamePlace ? WireValue::String(name) : Int(values[k]));
}

void AppendHero(SampleArena::Values& v, const SampleFight::HeroValues& hero) {
    for (std::int64_t x : hero) v.push_back(Int(x));
}
void AppendHero(SampleArena::Values& v, int hero) { AppendHero(v, SampleArena::HeroValues(hero)); }

// The four heroes from `firstHero` on, as the sample gives them.
std::vector<SampleFight::HeroValues> SampleHeroes(int firstHero) {
    // Built with the default level, star and skill ranks of HeroValues; 1001 gives heroes 1001 to
    // 1004.
    std::vector<SampleFight::HeroValues> heroes;
    for (int h = 0; h < 4; ++h) heroes.push_back(SampleArena::HeroValues(firstHero + h));
    return heroes;
}

// The heroes of a side: the own side 1001..1004, another player's the four after it.
int FirstHero(int player, int self) { return player == self ? 1001 : 1005; }

// Numbers the listed players from 1: id 3004 becomes "Rival1", 3006 "Rival3".
std::string ListName(int id) { return SampleWords::Name("Rival" + std::to_string(id - SampleArena::kListFirst + 1)); }

int ListIndex(int id) { return id - SampleArena::kListFirst; }
// True for ids 3004 to 3006. The first history opponent, 3003, has index -1 and so is not listed.
bool Listed(int id) { return ListIndex(id) >= 0 && ListIndex(id) < SampleArena::kListPlayers; }

// Every ranking record has the same 19 values, whatever its type. The type says whose record it
// is, while total and index place it within a list; a single record goes out as 1 and 0.
native::WireMessage Ranking(int type, int total, int index, int id, const std::string& name, int points, int change,
                            int ranking, int wins, int losses, int streak, int icon, int gender, int level) {
    return {kPvpRanking,
            {Int(type), Int(total), Int(index), Int(id), WireValue::String(name), WireValue::String(SampleWords::Guild("")), Int(points),
             Int(change), Int(ranking), Int(5), Int(800), Int(0), Int(0), Int(wins), Int(losses), Int(streak),
             Int(icon), Int(gender), Int(level)}};
}

// Each part repeats the number of history entries and the index of its own entry, so count is not
// the number of messages.
native::WireMessage HistoryPart(int kind, int count, int index, std::vector<WireValue> rest) {
    SampleArena::Values v = {Int(kind), Int(count), Int(index)};
    for (auto& x : rest) v.push_back(std::move(x));
    return {kPvpHistory, std::move(v)};
}

// The text index is set for failures and the text carries a fight record; a part without one of
// them sends 0 or an empty string in its place, so there are always five values.
native::WireMessage RoundPart(bool first, int round, int kind, int textIndex, const std::string& text) {
    return {kPvpRound, {WireValue::Bool(first), Int(round), Int(kind), Int(textIndex), WireValue::String(text)}};
}

// The team of one side of a fight, as the fight's team messages carry it.
void AppendTeam(SampleArena::Replies& replies, const SampleFight::Team& team) {
    // The leading 0 marks the team header; each hero follows in a message of its own with a
    // leading 1 and its place in the team, counted from 1.
    SampleArena::Values header = {Int(0)};
    for (std::size_t k = 0; k < team.header.size(); ++k)
        header.push_back(k == kNamePlace ? WireValue::String(team.name) : Int(team.header[k]));
    replies.push_back({kPvpTeam, std::move(header)});
    for (std::size_t h = 0; h < team.heroes.size(); ++h) {
        SampleArena::Values hero = {Int(1), Int(static_cast<std::int64_t>(h) + 1)};
        for (std::int64_t x : team.heroes[h]) hero.push_back(Int(x));
        replies.push_back({kPvpTeam, std::move(hero)});
    }
}

// The expedition's event codes and their kinds.
constexpr int kExpeditionData = 85;
constexpr int kExpeditionFightStart = 86;
constexpr int kExpeditionFightEnd = 87;
constexpr int kExpeditionRefused = 88;
constexpr int kDataBase = 0, kDataHeroHp = 1, kDataRival = 2, kDataRivalHero = 3, kDataOpen = 4;
constexpr int kStartRival = 0, kStartHero = 1, kStartFight = 2;

// The text goes last and is left out when empty, so a message without text is one value shorter.
native::WireMessage Flow(int code, std::vector<std::int64_t> values, const std::string& text = std::string()) {
    SampleArena::Values v = {Int(code)};
    for (std::int64_t x : values) v.push_back(Int(x));
    if (!text.empty()) v.push_back(WireValue::String(text));
    return {kExpeditionFlow, std::move(v)};
}

// A rival's heroes are the four after the character's first four.
int RivalHero(int h) { return 1004 + h; }

}  // namespace

std::vector<std::int64_t> SampleArena::TeamHeader(int usage, int id) {
    return {usage, id, 5000, 30, 2, 28, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 4000, 0};
}

SampleFight::HeroValues SampleArena::HeroValues(int hero, int level, int star, const std::array<int, 6>& skills) {
    // Id, level, star, skill ranks, four pieces of gear, the rest 0, the astrolabe set.
    SampleFight::HeroValues v{};
    // One running index fills the array in wire order: 3 values, 6 skill ranks, 4 times 7 for the
    // gear (ids 20001, 20101, 20201, 20301) and 6 at the end, 43 in all. A change to one group
    // moves the places of the groups after it.
    std::size_t at = 0;
    for (std::int64_t x : {hero, level, star}) v[at++] = x;
    for (int rank : skills) v[at++] = rank;
    for (int k = 0; k < 4; ++k)
        for (std::int64_t x : {20001 + 100 * k, 3, 0, 0, 0, 0, 0}) v[at++] = x;
    for (std::int64_t x : {0, 0, 0, 0, 0, 255}) v[at++] = x;
    return v;
}

// Adds the first history entry only when the state is new, so later calls do not repeat it. That
// entry is a lost fight against 3003 with heroes 1001 to 1004 against 1005 to 1008.
SampleArena::State& SampleArena::StateOf(const Player& player) {
    auto [it, added] = m_States.try_emplace(player.id);
    if (added)
        it->second.history.push_back(
            {kHistoryTime, kRival, -3, false, "x", SampleHeroes(1001), SampleHeroes(RivalHero(1))});
    return it->second;
}

// The first value picks the query; the meaning of the others depends on it. A type without a
// branch here, or a battle result asked with a negative round, gives no messages.
SampleArena::Replies SampleArena::Query(const Player& player, const Values& values) {
    State& state = StateOf(player);
    const int type = IntAt(values, 0);
    if (type == kQueryRanking) {
        return {{kPvpSeason, {Int(kSeasonEnd), Int(0)}},
                Ranking(kOwnRecord, 1, 0, player.id, player.name, state.points, 0, kRanking, state.wins, state.losses,
                        state.streak, player.icon, player.gender, player.level)};
    }
    if (type == kQueryRankingTop) {
        // The other players, best first, then the character itself.
        Replies replies;
        // The character counts as one more entry: the three others take indexes 0 to 2 with 1500,
        // 1450 and 1400 points, and the character index 3 while its ranking still reads 50.
        const int total = kListPlayers + 1;
        for (int k = 0; k < kListPlayers; ++k)
            replies.push_back(Ranking(kListRecord, total, k, kListFirst + k, ListName(kListFirst + k), kListTopPoints - 50 * k,
                                      0, k + 1, 20, 5, 3, 1, 1, 40));
        replies.push_back(Ranking(kListRecord, total, kListPlayers, player.id, player.name, state.points, 0, kRanking,
                                  state.wins, state.losses, state.streak, player.icon, player.gender, player.level));
        return replies;
    }
    // An arena fight does not read an opponent from the request; a duel takes it from the second
    // value.
    if (type == kBattleRun) return StartFight(player, state, kListFirst, false);
    if (type == kQueryDuel) return StartFight(player, state, IntAt(values, 1), true);
    if (type == kGetBattleServerResult && IntAt(values, 2) >= 0) return Round(player, state, IntAt(values, 1), IntAt(values, 2));
    if (type == kQueryHistory) return History(player, state);
    if (type == kGetReviewResult) {
        // A replay is found by the fight's time, which the history sent along with the entry. The
        // times differ because each started fight moves the next one 600 seconds on.
        for (const Fight& fight : state.history)
            if (fight.time == IntAt(values, 1)) return {RoundPart(false, 0, kReviewFight, 0, fight.record)};
        return {RoundPart(false, 0, kFailed, kNoReplayText, "")};
    }
    return {};
}

// Plays the fight at once and keeps its result in the state for Round. A duel costs no keys; an
// arena fight without enough of them, or without a key count, is refused before anything changes.
SampleArena::Replies SampleArena::StartFight(const Player& player, State& state, int opponent, bool duel) {
    if (!duel) {
        if (player.keys == nullptr || *player.keys < kFightKeys) return {RoundPart(true, 0, kFailed, kNoKeysText, "")};
        *player.keys -= kFightKeys;
    }
    const int listIndex = ListIndex(opponent);
    // A listed opponent gets its name, points and rank from its id: 3005 has index 1, so 1450
    // points and rank 2. Another one is shown with the character's own points and ranking.
    const bool known = Listed(opponent);
    const std::string name = known ? ListName(opponent) : opponent == player.id ? player.name : SampleWords::Name("Rival");
    const int points = known ? kListTopPoints - 50 * listIndex : state.points;
    // The own side: the character's team (a duel with oneself meets it too).
    const std::vector<SampleFight::HeroValues> ownHeroes = player.heroes.empty() ? SampleHeroes(1001) : player.heroes;
    // The same two teams go into the battle and into the team messages below, so the record
    // matches the heroes the client is shown.
    const SampleFight::Team own{PlayerValues(kUsageSelf, player.id), player.name, ownHeroes};
    const SampleFight::Team rival{PlayerValues(kUsageOpponent, opponent), name,
                                  opponent == player.id ? ownHeroes : SampleHeroes(FirstHero(opponent, player.id))};
    const SampleFight::Outcome outcome =
        SampleFight::Play(own, rival, duel ? kDuelScene : kArenaScene, duel ? "duel" : "arena fight");
    // The first fight gets the time 1700000600, as fights is still 0 here and is raised
    // afterwards. Duels raise it too, so the times in the history can have gaps. A fight started
    // before the last one was asked for takes its place.
    state.pending = {kHistoryTime + 600 * (state.fights + 1), opponent, outcome.points, duel, outcome.record,
                     own.heroes, rival.heroes};
    state.pendingWinner = outcome.winner;
    state.hasPending = true;
    ++state.fights;
    Replies replies;
    // The opponent's record goes first, then the own team, the rival's team and the part that
    // opens the fight, which carries no record yet; Round sends that.
    replies.push_back(Ranking(kMatchRecord, 1, 0, opponent, name, points, 0, known ? listIndex + 1 : kRanking, 20, 5,
                              3, 1, 1, 40));
    AppendTeam(replies, own);
    AppendTeam(replies, rival);
    replies.push_back(RoundPart(true, 0, duel ? kDuelFight : kArenaFight, 0, ""));
    return replies;
}

// Hands out the parked fight once. Another round than 0, or a second ask for round 0, gets a part
// with an empty record and leaves the standing as it is.
SampleArena::Replies SampleArena::Round(const Player& player, State& state, int kind, int round) {
    if (!state.hasPending || round != 0) return {RoundPart(false, round, kind, 0, "")};
    Fight fight = state.pending;
    // Cleared before the result is applied, so a repeated request cannot count the same fight
    // twice. The fight was copied first because it is still needed below.
    state.hasPending = false;
    Replies replies = {RoundPart(false, round, kind, 0, fight.record)};
    if (fight.duel) {
        // A duel changes no standing; its result's change says who won: 1 the player, -1 the rival, 0 none.
        const int change = state.pendingWinner == kWinnerSelf ? 1 : state.pendingWinner == kWinnerRival ? -1 : 0;
        replies.push_back(Ranking(kFightRecord, 1, 0, player.id, player.name, state.points, change, kRanking,
                                  state.wins, state.losses, state.streak, player.icon, player.gender, player.level));
        return replies;
    }
    // The battle's points: won, lost (the points fall, the streak ends) or neither.
    state.points += fight.pointChange;
    // A fight without a winner changes neither wins nor losses and leaves the streak running.
    if (state.pendingWinner == kWinnerSelf) {
        ++state.wins;
        ++state.streak;
    } else if (state.pendingWinner == kWinnerRival) {
        ++state.losses;
        state.streak = 0;
    }
    // Put at the front to keep the history newest first; duels have returned before this and are
    // not stored.
    state.history.insert(state.history.begin(), fight);
    replies.push_back(Ranking(kFightRecord, 1, 0, player.id, player.name, state.points, fight.pointChange, kRanking,
                              state.wins, state.losses, state.streak, player.icon, player.gender, player.level));
    return replies;
}

// Sends five kinds of parts for an entry: 0 its summary and record, 1 the own team, 2 each own
// hero, 3 the rival's team, 4 each rival hero. With four heroes a side that makes 11 messages.
// Nothing in the state changes.
SampleArena::Replies SampleArena::History(const Player& player, State& state) const {
    Replies replies;
    const int count = static_cast<int>(state.history.size());
    for (int index = 0; index < count; ++index) {
        const Fight& fight = state.history[static_cast<std::size_t>(index)];
        // Names are not stored with a fight but made again from the opponent's id; one outside the
        // list, such as 3003, is called "Rival".
        const std::string rivalName = Listed(fight.opponent) ? ListName(fight.opponent) : SampleWords::Name("Rival");
        replies.push_back(HistoryPart(0, count, index,
                                      {Int(player.id), Int(fight.time), Int(state.points), Int(fight.pointChange),
                                       Int(kRanking), Int(-3), WireValue::String(fight.record)}));
        Values self, rival;
        AppendPlayer(self, kUsageHistory, player.id, player.name);
        AppendPlayer(rival, kUsageHistory, fight.opponent, rivalName);
        replies.push_back(HistoryPart(1, count, index, std::move(self)));
        for (std::size_t h = 0; h < fight.own.size(); ++h) {
            // Heroes are numbered from 1, as in the team messages of a fight.
            Values hero = {Int(static_cast<std::int64_t>(h) + 1)};
            AppendHero(hero, fight.own[h]);
            replies.push_back(HistoryPart(2, count, index, std::move(hero)));
        }
        replies.push_back(HistoryPart(3, count, index, std::move(rival)));
        for (std::size_t h = 0; h < fight.rival.size(); ++h) {
            Values hero = {Int(static_cast<std::int64_t>(h) + 1)};
            AppendHero(hero, fight.rival[h]);
            replies.push_back(HistoryPart(4, count, index, std::move(hero)));
        }
    }
    return replies;
}

// The first value must fit the function (0, 1 or 2); otherwise the answer is empty. The state is
// made before that check, with nowLevel -1 for no stage cleared.
SampleExpedition::Replies SampleExpedition::OnRequest(const SampleArena::Player& player, const std::string& function,
                                                      const Values& values) {
    State& state = m_States[player.id];
    if (function == "UIDoExpedition" && IntAt(values, 0) == 0) return Data(player, state, true);
    if (function == "UIFightExpeditionStart" && IntAt(values, 0) == 1) return Start(player, state, IntAt(values, 1));
    if (function == "UIFightExpeditionEnd" && IntAt(values, 0) == 2) return End(player, state, values);
    return {};
}

// Reads the stage and resets it to 0 in one step, so a second call returns 0. It looks the
// character up with find, which adds no state for one that never used the expedition.
int SampleExpedition::TakeFoughtStage(int characterId) {
    auto it = m_States.find(characterId);
    if (it == m_States.end()) return 0;
    return std::exchange(it->second.fought, 0);
}

// Sends the whole expedition: the base part, the known hero hit points, then each rival followed
// by its four heroes. A new character has no hero entries and gets 1 + 10 * 5 = 51 messages, and
// one more when the screen is to open.
SampleExpedition::Replies SampleExpedition::Data(const SampleArena::Player& player, const State& state,
                                                 bool open) const {
    Replies replies = {Flow(kExpeditionData, {kDataBase, player.id, state.nowLevel})};
    for (const auto& [hero, hp] : state.heroHp) replies.push_back(Flow(kExpeditionData, {kDataHeroHp, hero, hp}));
    // Rivals count from 1 but stages from 0, hence the k - 1. With nowLevel 1, rivals 1 and 2 have
    // 0 hit points and 3 to 10 have 100.
    for (int k = 1; k <= kStages; ++k) {
        replies.push_back(Flow(kExpeditionData, {kDataRival, k, kFirstRival + k - 1, 20 + k, k % 2, 1, 4000 + 100 * k},
                               SampleWords::Name("Abyss Rival " + std::to_string(k))));
        // A rival already beaten has no hit points left.
        const int hp = k - 1 <= state.nowLevel ? 0 : kRivalHp;
        for (int h = 1; h <= kHeroes; ++h)
            replies.push_back(Flow(kExpeditionData, {kDataRivalHero, k, hp, kRivalHp, RivalHero(h), 20, 3}));
    }
    if (open) replies.push_back(Flow(kExpeditionData, {kDataOpen}));
    return replies;
}

// A new character (nowLevel -1) may start scene 9001, and after clearing it 9002. With nowLevel 9
// the next scene would be 9011, past the last stage 9010, so a finished expedition is refused. The
// key pointer is tested before it is read, and a refusal takes no keys.
SampleExpedition::Replies SampleExpedition::Start(const SampleArena::Player& player, State& state, int scene) const {
    // Only the stage to fight next, and only with the keys it costs.
    if (scene != kFirstStage + state.nowLevel + 1 || scene >= kFirstStage + kStages || player.keys == nullptr ||
        *player.keys < kStageKeys)
        return {Flow(kExpeditionRefused, {})};
    *player.keys -= kStageKeys;
    // Stays set until TakeFoughtStage is called; End does not clear it.
    state.fought = scene;
    // Stage and rival share one offset: scene 9003 meets rival 3203.
    const int rival = kFirstRival + (scene - kFirstStage);
    Replies replies = {Flow(kExpeditionFightStart, {kStartRival, scene, rival})};
    for (int h = 1; h <= kHeroes; ++h) {
        Values hero = {Int(kExpeditionFightStart), Int(kStartHero), Int(h), Int(rival)};
        AppendHero(hero, RivalHero(h));
        replies.push_back({kExpeditionFlow, std::move(hero)});
    }
    // Goes last, after the rival and all four heroes have been sent.
    replies.push_back(Flow(kExpeditionFightStart, {kStartFight}));
    return replies;
}

// Takes over the hit points, moves the stage on and sends the data again. The values are 2, the
// rival's id, one that is not read here, and the list.
SampleExpedition::Replies SampleExpedition::End(const SampleArena::Player& player, State& state,
                                                const Values& values) {
    // The list: the own heroes' count, then id and hit points each; the
    // rival's the same way (a rival beaten is not fought again).
    if (values.size() > 3 && values[3].kind == WireValue::Kind::List) {
        // A list {2, 1001, 80, 1002, 0, ...} sets hero 1001 to 80 and hero 1002 to 0. Heroes not
        // named keep their stored hit points, and the rival's part of the list is not read.
        const std::vector<WireValue>& list = values[3].list;
        const int own = IntAt(list, 0);
        for (int k = 0; k < own; ++k)
            state.heroHp[IntAt(list, 1 + 2 * static_cast<std::size_t>(k))] =
                IntAt(list, 2 + 2 * static_cast<std::size_t>(k));
    }
    // Only the rival of the next stage counts: with nowLevel -1 that is 3201, and nowLevel becomes
    // 0. The same request again then expects 3202 and moves nothing. The second check keeps
    // nowLevel at 9 or below.
    if (IntAt(values, 1) == kFirstRival + state.nowLevel + 1 && state.nowLevel + 1 < kStages) ++state.nowLevel;
    Replies replies = {Flow(kExpeditionFightEnd, {})};
    // Sent after the stage has moved on, so the beaten rival already shows 0 hit points; false
    // leaves out the part that opens the screen.
    for (native::WireMessage& part : Data(player, state, false)) replies.push_back(std::move(part));
    return replies;
}

}  // namespace sampleserver
