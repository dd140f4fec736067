/*
 * Pools released records and overwrites one of the same type when a copy is wanted, cloning only
 * when none fits. Copy takes the record out of the pool before handing it over, so a pooled record
 * is never in use at the same time. Both functions share one static list without a lock.
 */
#include "battle/engine/state/CombatantRecords.h"

#include <cstddef>
#include <typeinfo>
#include <utility>
#include <vector>

#include "data/player/BioData.h"
#include "data/player/BioHeroData.h"
#include "data/player/HeroData.h"
#include "data/player/IBioData.h"

namespace TzTurnBattle::CombatantRecords {

namespace {

constexpr std::size_t kKept = 32;

// Never destroyed: a combatant may go at exit.
std::vector<std::shared_ptr<IBioData>>& Kept() {
    static auto* kept = new std::vector<std::shared_ptr<IBioData>>();
    return *kept;
}

template <class T>
bool Assignable(const IBioData& record) {
    // Compares the exact dynamic type, so a class derived from a known kind does not match; the
    // assignment below would leave out its extra members.
    return typeid(record) == typeid(T);
}

bool KnownKind(const IBioData& record) {
    return Assignable<HeroData>(record) || Assignable<BioHeroData>(record) || Assignable<::BioData>(record);
}

// The member-wise assignment of the record's kind (the copy constructor's
// counterpart); `to` is of the same kind.
void Assign(IBioData& to, const IBioData& from) {
    if (Assignable<HeroData>(from)) static_cast<HeroData&>(to) = static_cast<const HeroData&>(from);
    else if (Assignable<BioHeroData>(from)) static_cast<BioHeroData&>(to) = static_cast<const BioHeroData&>(from);
    else static_cast<::BioData&>(to) = static_cast<const ::BioData&>(from);
}

}  // namespace

std::shared_ptr<IBioData> Copy(const IBioData& source) {
    if (KnownKind(source)) {
        std::vector<std::shared_ptr<IBioData>>& kept = Kept();
        // Searches from the newest end; the test before the decrement also copes with an empty
        // pool.
        for (std::size_t k = kept.size(); k-- > 0;) {
            const IBioData& candidate = *kept[k];
            if (typeid(candidate) != typeid(source)) continue;
            std::shared_ptr<IBioData> copy = std::move(kept[k]);
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(k));
            Assign(*copy, source);
            return copy;
        }
    }
    return source.Clone();
}

void Release(std::shared_ptr<IBioData>& copy) {
    // Moving into a local empties the caller's pointer on every path, and a use count of 1 then
    // means no other owner is left. A record that is turned away is let go when the local ends.
    std::shared_ptr<IBioData> record = std::move(copy);
    if (!record || record.use_count() != 1 || !KnownKind(*record) || !record->Observers().empty()) return;
    std::vector<std::shared_ptr<IBioData>>& kept = Kept();
    if (kept.capacity() == 0) kept.reserve(kKept);
    // Full: the copy kept longest goes.
    if (kept.size() >= kKept) kept.erase(kept.begin());
    kept.push_back(std::move(record));
}

}  // namespace TzTurnBattle::CombatantRecords
