#pragma once
// The stage-item rules the battle's windows share: whether the stage's scene
// offers gem-paid items (the scene row's m_CanUseItem: above 0 for the leave
// and defeat window, exactly 1 for the bag window), the items with their
// request codes, costs and names, and the gem check that gates a request.
#include <string>

#include "data/tables/EParamIndex.h"
#include "data/tables/ETextIndex.h"

class SceneQueryRow;

namespace TzUI::StageItems {

enum class EItem : int { ShowTrap = 1, Recover = 2, Revival = 3, Restart = 4 };

// The leave and defeat window: any value above 0.
bool CanUseItem(const SceneQueryRow* scene);
// The bag window: only the value 1 (2 and above offer them in the leave
// window only).
bool BagOffersItems(const SceneQueryRow* scene);
// The scene row of the running stage (none without one).
const SceneQueryRow* StageScene();
int Cost(EItem item);
// The player's gems (paid and free) as the client knows them.
int Gems();
// The client's gate before a gem-paid request: the known gems cover the cost.
// The server decides whether the item is paid.
bool GemsCover(EItem item);
// Sends the item's request and keeps it for the analytics report of the
// server's confirmation.
void Request(EItem item);

}  // namespace TzUI::StageItems
