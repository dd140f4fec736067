/*
 * Handles gem crushing, refining, accepting, setting and locking for each character. OnRequest
 * routes a request to one handler, which finds the gem through FindGem, changes it in place and
 * replies with a full record built by GemRecord plus a result message. Gems and pieces are copied
 * into m_gems and m_pieces on first use and from then on take precedence over the login sync. A
 * worn gem is linked both ways, gem to piece and piece to gem, and Embed has to keep the two in
 * step.
 */
#include "SampleGem.h"

#include <algorithm>

#include "SampleProtocol.h"

namespace sampleserver {

using native::WireMessage;
using native::WireValue;

namespace {

constexpr int kEquipContainer = 2;
constexpr int kGemContainer = 3;
constexpr int kPaidGems = 2, kFreeGems = 3;
// Item handling results (EItemRespType).
constexpr int kCrushSuccess = 9, kCrushFail = 10, kRefineSuccess = 11, kRefineFail = 12;
constexpr int kApplySuccess = 13, kApplyFail = 14, kEmbedSuccess = 17, kEmbedFail = 18;
// The record's fields as kContainerItem has them.
constexpr std::size_t kItemField = 5, kBuffField = 7, kRolledField = 11, kGemField = 15, kFlagsField = 16;
constexpr int kItemLock = 3, kLockSuccess = 7;
// The sample's gems: item id -> colour (equipment slot taking it) and rank.
struct GemKind {
    int item;
    int slot;  // 0 weapon, 1 head, 2 clothes, 3 hand
    int rank;
};
// Ranks have to stay within 1 to 4, because rank - 1 indexes the four-entry dust tables.
constexpr GemKind kKinds[] = {{23001, 0, 1}, {23002, 3, 2}, {23003, 2, 3}, {23004, 1, 4}};

const GemKind* KindOf(int item) {
    for (const GemKind& k : kKinds)
        if (k.item == item) return &k;
    return nullptr;
}

int IntAt(const SampleGem::Values& values, std::size_t k) {
    return k < values.size() ? static_cast<int>(values[k].AsInt()) : 0;
}

WireMessage Result(int type) { return {kItemResult, {WireValue::Int(type), WireValue::Int(0), WireValue::Int(0)}}; }

}  // namespace

// `paid` is only ever set to true here, so the caller has to clear it beforehand. An empty reply
// list from a handler, as for an unknown gem, is returned as nullopt, just like a function not
// handled here.
std::optional<SampleGem::Replies> SampleGem::OnRequest(const Owner& owner, const std::string& function,
                                                       const Values& values, bool& paid) {
    if (owner.currencies == nullptr || owner.heroes == nullptr) return std::nullopt;
    Replies replies;
    if (function == "UIHandleItemGem") {
        switch (IntAt(values, 0)) {
            case 1: replies = Crush(owner, IntAt(values, 1), IntAt(values, 2), paid); break;
            case 2: replies = Refine(owner, IntAt(values, 1), IntAt(values, 2), IntAt(values, 3), paid); break;
            case 3: replies = Apply(owner, IntAt(values, 1), IntAt(values, 2), IntAt(values, 3)); break;
            default: break;
        }
    } else if (function == "UIHandleItemEquipment" && IntAt(values, 0) == 2) {
        // Any fifth value other than 1, a missing one included, means taking the gem out.
        replies = Embed(owner, IntAt(values, 1), IntAt(values, 2), IntAt(values, 3), IntAt(values, 4) == 1);
    } else if (function == "UIHandleItem" && IntAt(values, 0) == kItemLock && IntAt(values, 1) == kGemContainer) {
        replies = Lock(owner, IntAt(values, 2), IntAt(values, 3) != 0);
    }
    if (replies.empty()) return std::nullopt;
    return replies;
}

// Returns the character's own copy of a gem, or null when the location is out of range, the gem is
// gone or the item differs; item 0 matches any gem. The pointer stays valid when other gems are
// added, since std::map does not move its entries, and Embed relies on that while it looks up a
// second gem.
SampleGem::Gem* SampleGem::FindGem(int character, int location, int item) {
    std::map<int, Gem>& gems = m_gems[character];
    auto it = gems.find(location);
    if (it == gems.end()) {
        // Not changed since the sync: the sync's record.
        const WireMessage synced = SampleLoginSync::ContainerRecord(kItemUpdate, kGemContainer, location, 1);
        if (location < 1 || location > synced.values[1].AsInt()) return nullptr;
        // Only the first buff line is taken from the sync. The other three start at 0, which
        // Refine refuses, and the gem starts unlocked and in no piece.
        Gem gem;
        gem.item = static_cast<int>(synced.values[kItemField].AsInt());
        gem.buffs[0] = static_cast<int>(synced.values[kBuffField].AsInt());
        it = gems.emplace(location, gem).first;
    }
    Gem& gem = it->second;
    return gem.gone || (item != 0 && gem.item != item) ? nullptr : &gem;
}

// A piece not seen before is created with gem 0 and hero 0, meaning empty.
SampleGem::Piece& SampleGem::PieceOf(int character, int piece) { return m_pieces[character][piece]; }

// Starts from the synced record and overwrites only what can change, so the remaining fields keep
// the sync's values. Buffs fill fields 7 to 10 and rolled buffs 11 to 14, just short of the gem
// field at 15.
WireMessage SampleGem::GemRecord(int location, const Gem& gem) const {
    WireMessage m = SampleLoginSync::ContainerRecord(kItemUpdate, kGemContainer, location, 1);
    m.values[kItemField] = WireValue::Int(gem.item);
    for (std::size_t k = 0; k < 4; ++k) {
        m.values[kBuffField + k] = WireValue::Int(gem.buffs[k]);
        m.values[kRolledField + k] = WireValue::Int(gem.rolled[k]);
    }
    m.values[kGemField] = WireValue::Int(gem.piece);
    m.values[kFlagsField] = WireValue::Int(gem.locked ? 1 : 0);
    return m;
}

WireMessage SampleGem::PieceRecord(const Owner& owner, int piece) {
    // The owner's callback supplies the current level; without it the record shows the synced
    // level, even for a piece strengthened since.
    const int level = owner.pieceLevel ? owner.pieceLevel(piece) : SampleLoginSync::SyncedAmount(kEquipContainer, piece);
    WireMessage m = SampleLoginSync::ContainerRecord(kItemUpdate, kEquipContainer, piece, level);
    const Piece& p = PieceOf(owner.id, piece);
    // The wearer rides in the first refine field, the gem in the gem field.
    m.values[kRolledField] = WireValue::Int(p.gem != 0 ? p.hero : 0);
    m.values[kGemField] = WireValue::Int(p.gem);
    return m;
}

SampleGem::Replies SampleGem::Crush(const Owner& owner, int location, int item, bool& paid) {
    Gem* gem = FindGem(owner.id, location, item);
    const GemKind* kind = gem != nullptr ? KindOf(gem->item) : nullptr;
    if (kind == nullptr) return {};
    std::int64_t& dust = (*owner.currencies)[kDustSlot];
    const int yield = kCrushDust[kind->rank - 1];
    // A yield that would pass the cap is refused whole, not cut down: a rank 3 gem gives 40, so 60
    // dust reaches exactly 100 and passes, while 70 fails.
    if (gem->locked || gem->piece != 0 || dust + yield > kMaxDust) return {Result(kCrushFail)};
    WireMessage removed = GemRecord(location, *gem);
    removed.id = kItemRemove;
    // The entry stays, marked as gone. Erasing it would make FindGem load the gem from the sync
    // again.
    gem->gone = true;
    dust += yield;
    paid = true;
    return {removed, Result(kCrushSuccess)};
}

// Pays for and rolls a new buff on one line, leaving the current buff in force until Apply accepts
// the roll.
SampleGem::Replies SampleGem::Refine(const Owner& owner, int location, int item, int line, bool& paid) {
    Gem* gem = FindGem(owner.id, location, item);
    const GemKind* kind = gem != nullptr ? KindOf(gem->item) : nullptr;
    if (kind == nullptr || line < 0 || line > 3) return {};
    const auto k = static_cast<std::size_t>(line);
    if (gem->buffs[k] == 0) return {Result(kRefineFail)};
    std::int64_t& dust = (*owner.currencies)[kDustSlot];
    std::int64_t& free = (*owner.currencies)[kFreeGems];
    std::int64_t& paidGems = (*owner.currencies)[kPaidGems];
    const int dustCost = kRefineDust[kind->rank - 1];
    // Payment is all dust or all diamonds, never a mix. A rank 2 gem costs 50 dust; with 40 dust,
    // 10 free and 25 paid diamonds, the dust stays at 40, all 10 free ones go and 20 paid ones,
    // leaving 5.
    if (dust >= dustCost) {
        dust -= dustCost;
    } else if (free + paidGems >= kRefineDiamonds) {
        const std::int64_t fromFree = std::min<std::int64_t>(free, kRefineDiamonds);
        free -= fromFree;
        paidGems -= kRefineDiamonds - fromFree;
    } else {
        return {Result(kRefineFail)};
    }
    paid = true;
    // The sample rolls the next of the twelve gem buffs (401-412).
    const int from = gem->rolled[k] != 0 ? gem->rolled[k] : gem->buffs[k];
    // Rolling again continues from the pending roll, so buff 405 gives 406, then 407. After 412
    // the remainder is 0 and the roll wraps to 401; the max keeps a buff below 401 from producing
    // a negative offset.
    gem->rolled[k] = 401 + (std::max(from - 401, 0) + 1) % 12;
    return {GemRecord(location, *gem), Result(kRefineSuccess)};
}

SampleGem::Replies SampleGem::Apply(const Owner& owner, int location, int item, int line) {
    Gem* gem = FindGem(owner.id, location, item);
    if (gem == nullptr || line < 0 || line > 3) return {};
    const auto k = static_cast<std::size_t>(line);
    if (gem->rolled[k] == 0) return {Result(kApplyFail)};
    gem->buffs[k] = gem->rolled[k];
    // Clearing the roll makes a second accept fail until the line is refined again.
    gem->rolled[k] = 0;
    return {GemRecord(location, *gem), Result(kApplySuccess)};
}

SampleGem::Replies SampleGem::Embed(const Owner& owner, int hero, int piece, int location, bool inlay) {
    const int k = hero - 1001;
    // Four pieces per hero, numbered in a row: hero 1002 has k = 1 and pieces 5 to 8.
    if (k < 0 || k >= SampleLoginSync::kHeroes || piece < 4 * k + 1 || piece > 4 * k + 4) return {};
    Gem* gem = FindGem(owner.id, location, 0);
    const GemKind* kind = gem != nullptr ? KindOf(gem->item) : nullptr;
    if (kind == nullptr) return {};
    Piece& p = PieceOf(owner.id, piece);
    Replies replies;
    if (inlay) {
        // The piece's offset within its hero is the slot to match: piece 7 of hero 1002 gives 7 -
        // 5 = 2, clothes, which gem 23003 fits. A gem already set anywhere, this piece included,
        // is refused.
        if (kind->slot != piece - (4 * k + 1) || gem->piece != 0) return {Result(kEmbedFail)};
        // The piece's gem before comes out.
        if (p.gem != 0)
            if (Gem* before = FindGem(owner.id, p.gem, 0)) {
                // The old gem has to be released before p is overwritten below, as p.gem is what
                // leads to it.
                before->piece = 0;
                replies.push_back(GemRecord(p.gem, *before));
            }
        gem->piece = piece;
        p = {location, hero};
    } else {
        // Both directions of the link have to agree before either is cleared.
        if (p.gem != location || gem->piece != piece) return {Result(kEmbedFail)};
        gem->piece = 0;
        p = {};
    }
    replies.push_back(GemRecord(location, *gem));
    // PieceRecord reads the stored piece, so it has to follow the change to p above.
    replies.push_back(PieceRecord(owner, piece));
    // Growth already recorded for the hero is kept; the synced values go in only when there is
    // none.
    const SampleLoginSync::HeroGrowth& growth =
        owner.heroes->try_emplace(hero, SampleLoginSync::SyncedHero(k)).first->second;
    replies.push_back(SampleLoginSync::HeroMessage(owner.id, k, growth));
    replies.push_back(Result(kEmbedSuccess));
    return replies;
}

// Unlocking gives the same success result as locking. Of the handlers here only Crush looks at the
// lock, so a locked gem can still be refined, set or taken out.
SampleGem::Replies SampleGem::Lock(const Owner& owner, int location, bool lock) {
    Gem* gem = FindGem(owner.id, location, 0);
    if (gem == nullptr) return {};
    gem->locked = lock;
    return {GemRecord(location, *gem), Result(kLockSuccess)};
}

}  // namespace sampleserver
