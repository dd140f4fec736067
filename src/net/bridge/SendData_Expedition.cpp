// Requests of the abyss expedition: its data, the start and the end of a fight.
#include "data/player/ExpeditionSimpleHeroProtocol.h"
#include "net/bridge/EServerExpeditionOp.h"
#include "net/bridge/SendData.h"

// Expedition operations go out through Request with the operation code as the first argument. The
// end of a fight also flattens both teams into one int list, stored under a table name before the
// request is made.
void SendData::luaDoExpedition(EServerExpeditionOp expeditionOp, int sceneID, int bonusIndex) {
    Request("lua DoExpedition", "UIDoExpedition", {expeditionOp, sceneID, bonusIndex});
}

void SendData::luaFightExpedition(int sceneID) {
    Request("lua DoExpedition", "UIFightExpeditionStart", {static_cast<int>(eSEO_DoFightStageStart), sceneID});
}

void SendData::luaFightExpeditionEnd(int rivalID, const std::vector<ExpeditionSimpleHeroProtocol>& myHeros,
                                     const std::vector<ExpeditionSimpleHeroProtocol>& enemyHeros) {
    std::vector<int> values;
    // Two counts plus two ints for each hero: with 1 hero against 2 that is 2 + 2 * 3 = 8.
    values.reserve(2 + 2 * (myHeros.size() + enemyHeros.size()));
    // The player's side comes first, and each side starts with its hero count, which tells a
    // reader where the second side begins. One hero (10, 500) against (11, 0) and (12, 300) gives
    // 1, 10, 500, 2, 11, 0, 12, 300.
    for (const auto* side : {&myHeros, &enemyHeros}) {
        values.push_back(static_cast<int>(side->size()));
        for (const ExpeditionSimpleHeroProtocol& hero : *side) {
            values.push_back(hero.m_HeroID);
            values.push_back(hero.m_NowHp);
        }
    }
    StoreList("ExpeditionEndTable", values);
    // The last argument is the number of ints in the table, 8 in that example, not the number of
    // heroes.
    Request("luaFightExpeditionEnd", "UIFightExpeditionEnd",
            {static_cast<int>(eSEO_DoFightStageComplate), rivalID, static_cast<int>(values.size())});
}
