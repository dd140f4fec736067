#include "SampleArena.h"

#include "SampleProtocol.h"

namespace sampleserver {

namespace {

using native::WireValue;

WireValue Int(std::int64_t v) { return WireValue::Int(v); }

int IntAt(const SampleArena::Values& values, std::size_t k) {
    return k < values.size() && values[k].kind == WireValue::Kind::Int ? static_cast<int>(values[k].i) : 0;
}

// The arena queries the sample answers (EServerQueryPvpType).
constexpr int kQueryRanking = 0;
constexpr int kBattleRun = 3;
constexpr int kQueryHistory = 4;
constexpr int kGetBattleServerResult = 8;
constexpr int kArenaFight = 2;  // the battle kind of an arena fight

// A team record of the history: usage, id, power, level, icon, average
// level, closet, looks, name, buff counts, generator, team, adjustments,
// extra buffs, powers.
void AppendPlayer(SampleArena::Values& v, int id, const std::string& name) {
    for (std::int64_t x : {4, id, 5000, 30, 2, 28, 0, 0, 0, 0, 1, 1, 1, 1, 1}) v.push_back(Int(x));
    v.push_back(WireValue::String(name));
    for (std::int64_t x : {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 4000, 0}) v.push_back(Int(x));
}

// One hero of a team: id, level, star, skill ranks, four pieces of gear,
// the rest 0, the astrolabe set.
void AppendHero(SampleArena::Values& v, int hero) {
    for (std::int64_t x : {hero, 20, 3, 1, 1, 1, 1, 1, 0}) v.push_back(Int(x));
    for (int k = 0; k < 4; ++k)
        for (std::int64_t x : {20001 + 100 * k, 3, 0, 0, 0, 0, 0}) v.push_back(Int(x));
    for (std::int64_t x : {0, 0, 0, 0, 0, 255}) v.push_back(Int(x));
}

native::WireMessage History(int kind, std::vector<WireValue> rest) {
    SampleArena::Values v = {Int(kind), Int(1), Int(0)};
    for (auto& x : rest) v.push_back(std::move(x));
    return {kPvpHistory, std::move(v)};
}

}  // namespace

SampleArena::Replies SampleArena::Query(const Player& player, const Values& values) {
    const int type = IntAt(values, 0);
    if (type == kQueryRanking) {
        // The own record: data type 0, one entry.
        Values v = {Int(0), Int(1), Int(0), Int(player.id), WireValue::String(player.name), WireValue::String(""),
                    Int(kPoints), Int(0), Int(kRanking), Int(5), Int(800), Int(0), Int(0), Int(10), Int(3), Int(2),
                    Int(player.icon), Int(player.gender), Int(player.level)};
        return {{kPvpRanking, std::move(v)}};
    }
    if (type == kBattleRun) {
        // An arena fight: its first part, whose preparation the server keeps.
        return {{kPvpRound, {WireValue::Bool(true), Int(0), Int(kArenaFight), Int(0), WireValue::String("")}}};
    }
    if (type == kGetBattleServerResult && IntAt(values, 2) >= 0) {
        const int round = IntAt(values, 2);
        return {{kPvpRound, {WireValue::Bool(false), Int(round), Int(IntAt(values, 1)), Int(0),
                             WireValue::String("sample record of round " + std::to_string(round))}}};
    }
    if (type == kQueryHistory) {
        Replies replies;
        replies.push_back(History(0, {Int(player.id), Int(kHistoryTime), Int(kPoints), Int(25), Int(kRanking),
                                      Int(-3), WireValue::String("x")}));
        Values self, rival;
        AppendPlayer(self, player.id, player.name);
        AppendPlayer(rival, kRival, "Rival");
        replies.push_back(History(1, std::move(self)));
        for (int h = 1; h <= 4; ++h) {
            Values hero = {Int(h)};
            AppendHero(hero, 1000 + h);
            replies.push_back(History(2, std::move(hero)));
        }
        replies.push_back(History(3, std::move(rival)));
        for (int h = 1; h <= 4; ++h) {
            Values hero = {Int(h)};
            AppendHero(hero, 1004 + h);
            replies.push_back(History(4, std::move(hero)));
        }
        return replies;
    }
    return {};
}

}  // namespace sampleserver
