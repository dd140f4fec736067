#pragma once
// The expedition (abyss) receivers: the expedition state with its rivals,
// the preparation of one fight (the rival's full heroes), then its start,
// end and failure.
#include <lua.hpp>

#include <cstdint>
#include <memory>

#include "engine/EnumNames.h"

class BioHeroData;

class UpdateExpeditionInfo {
public:
    TZ_MEMBER_ENUM(EUpdateExpeditionType, std::int32_t, (eUpdateBaseData, 0), (eUpdateTeamHeroHp, 1),
                   (eUpdateRivalBaseData, 2), (eUpdateRivalSimpleHero, 3))
    TZ_MEMBER_ENUM(EUpdateExpeditionStartDataType, std::int32_t, (eUEST_BaseData, 0), (eUEST_BioHero, 1),
                   (eUEST_END, 2))
    TZ_MEMBER_ENUM(EExpeditionOpErrorState, std::int32_t, (eEOES_Ok, 0), (eEOES_CantChangerStage, 1),
                   (eEOES_RivalIndexInVaild, 2), (eEOES_ExpeditionInVaild, 3), (eEOES_CantFindExpeditionData, 4),
                   (eEOES_FightTargetIsDead, 5), (eEOES_TeamHasEmpty, 6), (eEOES_TeamHasDeadMember, 7),
                   (eEOES_Faild, 8))

    // Their rows of the dispatcher's table: codes 85 to 88.
    static void RegisterReceivers();

    static void UpdateExpedition(lua_State* L);           // code 85
    static void UpdateExpeditionStartData(lua_State* L);  // code 86
    static void UpdateExpeditionEndData(lua_State* L);    // code 87
    static void ExpeditionFaildProcess(lua_State* L);     // code 88
    // One rival hero from stack position p on (43 positions).
    static std::shared_ptr<BioHeroData> _OnUpdateExpeditionBioHeros(lua_State* L, int charId, int index, int p);
};
