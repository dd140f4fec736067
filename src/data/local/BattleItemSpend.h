#pragma once
// BattleItemSpend: the gem-paid stage items (battle items) asked of the
// server and not answered yet. A request keeps the item's cost and the
// player's paid and free gems at that time; the server's node-item reply
// confirms it, and only a confirmed item is reported to the analytics, its
// paid and free gems apart (by how each kind went down since the request,
// else free gems first). A refused item is forgotten without a report.
namespace BattleItemSpend {

void Requested(int itemCode, int cost);
void Confirmed(int itemCode, bool success);
// Whether a request of that item waits for its reply.
bool IsPending(int itemCode);

}  // namespace BattleItemSpend
