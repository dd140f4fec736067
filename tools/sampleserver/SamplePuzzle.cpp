/*
 * Holds each character's puzzle boards and pieces in memory and answers the requests that claim a
 * board or change its pieces. OnRequest picks the work by function name and hands it to Claim or
 * Change, which finish their checks before they take pieces or gems. The messages they return are
 * in sending order, and no value means the request was refused. A character's state is stored at
 * its first board request; until then EnterWorld shows the starting state without keeping it. The
 * wallet belongs to the caller, which learns of a change through `paid`.
 */
#include "SamplePuzzle.h"

#include <algorithm>
#include <cstdlib>

#include "SampleProtocol.h"

namespace sampleserver {

using native::WireMessage;
using native::WireValue;

namespace {

constexpr int kUpdatePuzzle = 77;  // the server event of a board
constexpr int kPuzzleReward = 78;  // the server event of a claim
constexpr int kPuzzleContainer = 7, kTrophyContainer = 4, kCostumeContainer = 5;
constexpr int kFirstPiece = 28000;        // piece n sits in slot n of the puzzle container
constexpr int kFirstRewardSlot = 150;     // slots of the rewards given
constexpr int kPayGem = 2, kFreeGem = 3, kEvolvePoints = 9;

// A slot asks for its piece-combination row, or the other one after a change.
struct SlotSpec {
    // A slot starts on row `combo` and a change flips it to `other`; a claim takes `number` pieces
    // for it, and one change costs `cost` gems.
    int combo;
    int other;
    int number;
    int cost;
};
enum class Reward { Hero, Trophy, Costume };
struct BoardSpec {
    int group;
    int limit;  // claims; -1 none
    Reward kind;
    int reward;
    bool startsEmpty;
    std::vector<SlotSpec> slots;
};

// The sample's altar tables (Puzzle, PuzzleCombo).
const std::vector<BoardSpec>& Boards() {
    // A board may list at most kSlots slots, because Start, Claim and Change use the slot's
    // position as an unchecked index into Board::ids.
    static const std::vector<BoardSpec> boards = {
        {1, 1, Reward::Hero, 1006, false, {{1, 9, 4, 100}, {2, 10, 5, 200}, {3, 11, 6, 300}, {4, 12, 7, 400}}},
        {2, -1, Reward::Trophy, 22002, false, {{5, 13, 4, 100}, {6, 14, 5, 200}, {7, 15, 6, 300}, {8, 16, 7, 400}}},
        {3, 1, Reward::Costume, 21047, false, {{17, 17, 2, 50}, {18, 18, 2, 60}}},
        {4, 1, Reward::Costume, 21049, true, {{19, 19, 1, 50}, {20, 20, 1, 60}}},
    };
    return boards;
}

// The piece of a combination row.
int PieceOf(int combo) {
    // The two rows of a slot name different pieces on boards 1 and 2: slot 1 of board 1 goes from
    // row 1 (28001) to row 9 (28002).
    static const std::map<int, int> pieces = {{1, 28001},  {2, 28002},  {3, 28003},  {4, 28004},  {5, 28005},
                                              {6, 28006},  {7, 28007},  {8, 28008},  {9, 28002},  {10, 28001},
                                              {11, 28004}, {12, 28003}, {13, 28006}, {14, 28005}, {15, 28008},
                                              {16, 28007}, {17, 28009}, {18, 28010}, {19, 28009}, {20, 28010}};
    auto it = pieces.find(combo);
    // An unknown row gives piece 0, which no character holds, so a claim that needs it is refused.
    return it != pieces.end() ? it->second : 0;
}

const BoardSpec* SpecOf(int group) {
    for (const BoardSpec& b : Boards())
        if (b.group == group) return &b;
    return nullptr;
}

WireValue I(std::int64_t v) { return WireValue::Int(v); }

// A number may arrive as text. Text without a leading number reads as 0, which matches no board
// and no 1-based slot.
std::int64_t IntOf(const WireValue& v) { return v.kind == WireValue::Kind::String ? std::atoll(v.s.c_str()) : v.AsInt(); }

// The fourth value joins container and slot, so piece 28005 in container 7 gives 70005; it stays
// distinct as long as slots are below 10000.
WireMessage ItemRecord(std::uint16_t id, int container, int slot, int item, int amount) {
    return {id, {I(container), I(1), I(0), I(container * 10000 + slot), I(slot), I(item), I(amount), I(0), I(0), I(0), I(0),
                 I(0), I(0), I(0), I(0), I(0), I(0)}};
}

}  // namespace

SamplePuzzle::State SamplePuzzle::Start() {
    State state;
    for (const BoardSpec& spec : Boards()) {
        Board board;
        board.group = spec.group;
        // An id of 0 means the slot asks for nothing. A board left at zeros needs no pieces in
        // Claim, and Change refuses its slots.
        if (!spec.startsEmpty)
            for (std::size_t k = 0; k < spec.slots.size(); ++k) board.ids[k] = spec.slots[k].combo;
        state.boards.push_back(board);
    }
    // With these amounts board 4 alone can be claimed at first; board 3, for one, wants two of
    // 28009 and one is held.
    state.pieces = {{28001, 4}, {28002, 2}, {28005, 4}, {28009, 1}};
    return state;
}

// The returned reference stays good when other characters are added, since std::map does not move
// its entries.
SamplePuzzle::State& SamplePuzzle::StateOf(int characterId) {
    auto it = m_states.find(characterId);
    if (it == m_states.end()) it = m_states.emplace(characterId, Start()).first;
    return it->second;
}

WireMessage SamplePuzzle::BoardMessage(const Board& board) {
    // All kSlots ids are sent, zeros included, so the message has 19 values whatever the board:
    // event, group, 16 ids and the claims.
    std::vector<WireValue> values = {I(kUpdatePuzzle), I(board.group)};
    for (int id : board.ids) values.push_back(I(id));
    values.push_back(I(board.times));
    return {kPuzzleFlow, std::move(values)};
}

// The amount is what is left, not what was taken; at 0 the client gets a removal in place of an
// update.
WireMessage SamplePuzzle::PieceMessage(int item, int amount) {
    return ItemRecord(amount > 0 ? kItemUpdate : kItemRemove, kPuzzleContainer, item - kFirstPiece, item, amount);
}

SamplePuzzle::Replies SamplePuzzle::EnterWorld(int characterId) const {
    auto it = m_states.find(characterId);
    // Works on a copy, because a const method cannot store a new state. Start gives the same
    // result each time, so a later StateOf agrees with what was sent here.
    const State state = it != m_states.end() ? it->second : Start();
    Replies replies;
    for (const auto& [item, amount] : state.pieces)
        if (amount > 0) replies.push_back(PieceMessage(item, amount));
    for (const Board& board : state.boards) replies.push_back(BoardMessage(board));
    return replies;
}

std::optional<SamplePuzzle::Replies> SamplePuzzle::OnRequest(int characterId, std::map<int, std::int64_t>& currencies,
                                                             const std::string& function, const Values& values, bool& paid) {
    // `paid` is only ever set to true from here on, so the caller has to clear it before the call.
    if (function != "UIPuzzleReward" && function != "UIChangePuzzle") return std::nullopt;
    // A request without values reads as group 0, which no board has, and so is refused.
    const int group = values.empty() ? 0 : static_cast<int>(IntOf(values[0]));
    State& state = StateOf(characterId);
    if (function == "UIPuzzleReward") {
        Replies replies = Claim(state, group, currencies, paid);
        // A claim that succeeds returns at least the board and the reward event, so an empty list
        // can only mean a refusal.
        if (replies.empty()) return std::nullopt;
        return replies;
    }
    if (values.size() < 3) return std::nullopt;
    return Change(state, group, values[2], currencies, paid);
}

SamplePuzzle::Replies SamplePuzzle::Claim(State& state, int group, std::map<int, std::int64_t>& currencies, bool& paid) {
    const BoardSpec* spec = SpecOf(group);
    auto board = std::find_if(state.boards.begin(), state.boards.end(), [group](const Board& b) { return b.group == group; });
    if (spec == nullptr || board == state.boards.end()) return {};
    if (spec->limit != -1 && board->times >= spec->limit) return {};
    // Needs are summed by piece, as two slots may ask for the same one: with slot 1 of board 1
    // changed, slots 1 and 2 want 4 + 5 = 9 of 28002. Checked slot by slot, 5 would seem enough.
    std::map<int, int> need;
    for (std::size_t k = 0; k < spec->slots.size(); ++k)
        if (board->ids[k] != 0) need[PieceOf(board->ids[k])] += spec->slots[k].number;
    // The whole need is checked before the first piece is taken, so a refused claim costs nothing.
    for (const auto& [item, amount] : need)
        if (state.pieces[item] < amount) return {};
    Replies replies;
    for (const auto& [item, amount] : need) {
        state.pieces[item] -= amount;
        replies.push_back(PieceMessage(item, state.pieces[item]));
    }
    switch (spec->kind) {
        case Reward::Hero:
            currencies[kEvolvePoints] += kEvolvePointsForOwnedHero;
            paid = true;
            break;
        case Reward::Trophy:
        case Reward::Costume:
            // One counter numbers the rewards of both containers: the first item goes to slot 150
            // and the second to 151, even if they lie in different containers.
            replies.push_back(ItemRecord(kItemUpdate, spec->kind == Reward::Trophy ? kTrophyContainer : kCostumeContainer,
                                         kFirstRewardSlot + state.rewards++, spec->reward, 1));
            break;
    }
    // Counted before the board message is built, so that the client sees the new number of claims.
    ++board->times;
    replies.push_back(BoardMessage(*board));
    replies.push_back({kPuzzleFlow, {I(kPuzzleReward), I(group)}});
    return replies;
}

std::optional<SamplePuzzle::Replies> SamplePuzzle::Change(State& state, int group, const WireValue& slots,
                                                          std::map<int, std::int64_t>& currencies, bool& paid) {
    const BoardSpec* spec = SpecOf(group);
    auto board = std::find_if(state.boards.begin(), state.boards.end(), [group](const Board& b) { return b.group == group; });
    if (spec == nullptr || board == state.boards.end() || slots.list.empty()) return std::nullopt;
    int cost = 0;
    std::vector<std::size_t> changed;
    for (const WireValue& v : slots.list) {
        const std::int64_t index = IntOf(v);
        if (index < 1 || index > static_cast<std::int64_t>(spec->slots.size())) return std::nullopt;
        const auto k = static_cast<std::size_t>(index - 1);
        // One empty or repeated slot refuses the whole request. Nothing has been paid or flipped
        // yet, so the board and wallet stay as they were.
        if (board->ids[k] == 0 || std::count(changed.begin(), changed.end(), k) != 0) return std::nullopt;
        changed.push_back(k);
        cost += spec->slots[k].cost;
    }
    std::int64_t& paidGems = currencies[kPayGem];
    std::int64_t& freeGems = currencies[kFreeGem];
    if (paidGems + freeGems < cost) return std::nullopt;
    // With 120 paid and 500 free gems, a cost of 300 takes 120 paid and 180 free. The check on the
    // sum above keeps the free gems from going negative.
    const std::int64_t fromPaid = std::min<std::int64_t>(paidGems, cost);
    paidGems -= fromPaid;
    freeGems -= cost - fromPaid;
    paid = true;
    for (std::size_t k : changed) {
        const SlotSpec& slot = spec->slots[k];
        board->ids[k] = board->ids[k] == slot.combo ? slot.other : slot.combo;
    }
    return Replies{BoardMessage(*board)};
}

}  // namespace sampleserver
