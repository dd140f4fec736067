/*
 * Tracks gem purchases from request to reply in one list kept in request order. Requested appends
 * an entry with the balances of that moment, IsPending searches the list, and Confirmed removes an
 * entry and splits its cost into free and paid gems for Report.
 */
#include "data/local/BattleItemSpend.h"

#include <algorithm>
#include <vector>

#include "core/Resettable.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/ECurrencyType.h"
#include "platform/sdk/CvSDKCall.h"

namespace BattleItemSpend {

namespace {

struct Pending {
    int itemCode = 0;
    int cost = 0;
    int paidBefore = 0;
    int freeBefore = 0;
};

struct State {
    std::vector<Pending> pending;
};

void Report(int gems, ECurrencyType currency) {
    // A purchase paid with one kind of gem gives one event, as the other amount is 0.
    if (gems >= 1) CvSDKCall::API_EventLog_SpentCredits(gems, engine::EnumName(currency), "eBSL_BattleItem");
}

}  // namespace

void Requested(int itemCode, int cost) {
    Pending entry;
    entry.itemCode = itemCode;
    entry.cost = cost;
    // Without a character record both balances stay 0, so Confirmed counts the whole cost as paid
    // gems.
    if (std::shared_ptr<CharData> ch = CharacterManager::GetCharData()) {
        entry.paidBefore = ch->Currency[eCI_PayGem];
        entry.freeBefore = ch->Currency[eCI_FreeGem];
    }
    Resettable<State>::Get().pending.push_back(entry);
}

bool IsPending(int itemCode) {
    const std::vector<Pending>& pending = Resettable<State>::Get().pending;
    return std::any_of(pending.begin(), pending.end(), [itemCode](const Pending& p) { return p.itemCode == itemCode; });
}

void Confirmed(int itemCode, bool success) {
    std::vector<Pending>& pending = Resettable<State>::Get().pending;
    // With several requests for the same item, the oldest is settled first and the others keep
    // waiting.
    auto it = std::find_if(pending.begin(), pending.end(), [itemCode](const Pending& p) { return p.itemCode == itemCode; });
    if (it == pending.end()) return;
    // Copied first, because erase invalidates the iterator.
    const Pending entry = *it;
    pending.erase(it);
    if (!success || entry.cost < 1) return;
    int paid = 0, free = 0;
    if (std::shared_ptr<CharData> ch = CharacterManager::GetCharData()) {
        paid = std::max(0, entry.paidBefore - ch->Currency[eCI_PayGem]);
        free = std::max(0, entry.freeBefore - ch->Currency[eCI_FreeGem]);
    }
    // With cost 30, 20 free gems before and unchanged balances, 0 + 0 differs from 30, so 20 free
    // and 10 paid are reported.
    if (paid + free != entry.cost) {
        // The gems have not changed (yet) as the cost says: free gems first.
        free = std::min(entry.cost, entry.freeBefore);
        paid = entry.cost - free;
    }
    Report(free, eCI_FreeGem);
    Report(paid, eCI_PayGem);
}

}  // namespace BattleItemSpend
