#pragma once
// The sample world's puzzle boards: every character holds four boards (the
// hero board 1, the item board 2, the prince's costume board 3 and the
// lily's 4, which comes with every slot empty, so it can be claimed at once)
// and a few pieces in the puzzle container (7). The login sync sends the
// pieces, then the boards.
//
// "UIPuzzleReward"(group): a board under its claim limit whose asked slots
// all have their pieces is claimed: the pieces are taken, the reward given
// (the hero board's hero, owned by every sample character, as 30 evolve
// points; an item or costume into its container), the board sent with its
// claims counted, then the reward event. "UIChangePuzzle"(group, n,
// "ChangePuzzles"): slots (1-based) of a board that ask for a piece change to
// their other piece for the slots' gems, which the server takes itself (paid
// gems first); the board and the wallet follow. Anything refused is
// acknowledged as it came (nothing for a request that is not the boards').
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "native/scripthost/WireCodec.h"

namespace sampleserver {

class SamplePuzzle {
public:
    using Replies = std::vector<native::WireMessage>;
    using Values = std::vector<native::WireValue>;

    static constexpr int kSlots = 16;
    static constexpr int kEvolvePointsForOwnedHero = 30;

    // The pieces and boards of a character at login.
    Replies EnterWorld(int characterId) const;
    // A changed wallet is reported through `paid`.
    std::optional<Replies> OnRequest(int characterId, std::map<int, std::int64_t>& currencies, const std::string& function,
                                     const Values& values, bool& paid);

private:
    struct Board {
        int group = 0;
        std::array<int, kSlots> ids{};
        int times = 0;
    };
    struct State {
        std::vector<Board> boards;
        std::map<int, int> pieces;  // piece item -> amount
        int rewards = 0;            // items given so far
    };
    static State Start();
    State& StateOf(int characterId);
    static native::WireMessage BoardMessage(const Board& board);
    static native::WireMessage PieceMessage(int item, int amount);
    Replies Claim(State& state, int group, std::map<int, std::int64_t>& currencies, bool& paid);
    std::optional<Replies> Change(State& state, int group, const native::WireValue& slots,
                                  std::map<int, std::int64_t>& currencies, bool& paid);

    std::map<int, State> m_states;  // character id -> its boards since the server started
};

}  // namespace sampleserver
