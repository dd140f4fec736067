/*
 * Reads the stage-item rules from the scene row, the parameter table and the character record, and
 * sends the item request. Costs come from one parameter per item, and GemsCover compares them with
 * the gem count. Request checks neither the scene nor the gems, so a caller runs those gates
 * first.
 */
#include "ui/screens/battle/StageItems.h"

#include "core/Service.h"
#include "data/local/BattleItemSpend.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "net/bridge/SendData.h"
#include "ui/screens/battle/HUDTables.h"

namespace TzUI::StageItems {

bool CanUseItem(const SceneQueryRow* scene) { return scene != nullptr && scene->m_CanUseItem > 0; }

bool BagOffersItems(const SceneQueryRow* scene) { return scene != nullptr && scene->m_CanUseItem == 1; }

const SceneQueryRow* StageScene() { return TzTurnBattle::HUDTables::StageScene(); }

int Cost(EItem item) {
    EParamIndex index = EParamIndex::e204_BattleRestart;
    switch (item) {
        case EItem::ShowTrap: index = EParamIndex::e143_ShowTrap; break;
        case EItem::Recover: index = EParamIndex::e141_HealGem; break;
        case EItem::Revival: index = EParamIndex::e142_ReviveGem; break;
        case EItem::Restart: index = EParamIndex::e204_BattleRestart; break;
    }
    // Without the table or a readable value the cost is 0, which GemsCover accepts even at 0 gems.
    int cost = 0;
    if (const ParameterQueryTable* parameters = QueryDB::Parameter())
        if (!parameters->GetIntValue(index, cost)) cost = 0;
    return cost;
}

int Gems() {
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    return ch ? ch->Diamond() : 0;
}

bool GemsCover(EItem item) { return Gems() >= Cost(item); }

void Request(EItem item) {
    // The enum's number is the code sent, so renumbering EItem changes the request.
    const int code = static_cast<int>(item);
    // The trap reveal is not reported as gems spent.
    if (item != EItem::ShowTrap) BattleItemSpend::Requested(code, Cost(item));
    SendData::luaBattleItem(code);
}

}  // namespace TzUI::StageItems
