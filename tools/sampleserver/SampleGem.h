#pragma once
// The sample world's gem requests: crushing a gem into gem dust
// ("UIHandleItemGem" 1), refining one of its buff lines (2) and accepting
// the rolled buff (3), and setting a gem into a hero's equipment piece or
// taking it out ("UIHandleItemEquipment" 2 with 1 or 0), and locking or
// unlocking one ("UIHandleItem" 3 on the gem container).
//
// Rules: a crushed gem must be neither locked nor worn and its dust must fit
// under the dust cap; a refine takes its line's dust cost first, diamonds
// (free ones first) when the dust is short, and needs a buff on the line; an
// accept needs a rolled buff; a gem goes only into a piece of its colour
// (weapon red, head green, clothes blue, hand yellow), not while another
// piece holds it, and replaces the piece's gem; a removal takes out the gem
// the piece holds. A request naming a gem, hero or piece the character does
// not have is acknowledged unchanged; one its rules refuse is answered with
// the failure result and changes nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "SampleLoginSync.h"
#include "native/scripthost/WireCodec.h"

namespace sampleserver {

class SampleGem {
public:
    using Replies = std::vector<native::WireMessage>;
    using Values = std::vector<native::WireValue>;

    // The character a request comes from: its currencies (slot -> amount),
    // its heroes' growth since the sync and the level of an equipment piece.
    struct Owner {
        int id = 0;
        std::map<int, std::int64_t>* currencies = nullptr;
        std::map<int, SampleLoginSync::HeroGrowth>* heroes = nullptr;
        std::function<int(int piece)> pieceLevel;
    };

    // The tunable numbers (the sample's parameters 37-45 and 73).
    static constexpr int kCrushDust[4] = {10, 20, 40, 80};   // by rank
    static constexpr int kRefineDust[4] = {20, 50, 80, 100};  // by level
    static constexpr int kRefineDiamonds = 30;
    static constexpr int kMaxDust = 100;
    static constexpr int kDustSlot = 10;  // the gem dust's currency slot

    // The answer to a gem request; nothing for a request that is not one.
    // `paid` is set when the character's currencies changed.
    std::optional<Replies> OnRequest(const Owner& owner, const std::string& function, const Values& values, bool& paid);

private:
    struct Gem {
        int item = 0;
        bool gone = false;
        std::array<int, 4> buffs{};
        std::array<int, 4> rolled{};
        int piece = 0;  // the equipment piece holding it (0 none)
        bool locked = false;
    };
    struct Piece {
        int gem = 0;
        int hero = 0;
    };

    Gem* FindGem(int character, int location, int item);
    Piece& PieceOf(int character, int piece);
    native::WireMessage GemRecord(int location, const Gem& gem) const;
    native::WireMessage PieceRecord(const Owner& owner, int piece);

    Replies Crush(const Owner& owner, int location, int item, bool& paid);
    Replies Refine(const Owner& owner, int location, int item, int line, bool& paid);
    Replies Apply(const Owner& owner, int location, int item, int line);
    Replies Embed(const Owner& owner, int hero, int piece, int location, bool inlay);
    Replies Lock(const Owner& owner, int location, bool lock);

    std::map<int, std::map<int, Gem>> m_gems;      // character -> location -> gem, once changed
    std::map<int, std::map<int, Piece>> m_pieces;  // character -> piece -> its gem and wearer
};

}  // namespace sampleserver
