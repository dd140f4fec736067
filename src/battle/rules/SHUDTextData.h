#pragma once
// One floating battle text over a combatant, raised on "EVENT_UI_SHOW_HUD"
// (as std::shared_ptr<SHUDTextData>) for the battle view to show.
#include <cstdint>
#include <string>
#include <utility>

#include "data/tables/EBuffType.h"
#include "engine/EnumNames.h"
#include "engine/Ref.h"
#include "engine/Time.h"

namespace engine {
class Transform;
}

namespace TzTurnBattle {
TZ_ENUM(EBattleTextType, std::int32_t,
        (eBTT_AE, 0),        // damage dealt by one of the player's heroes
        (eBTT_AU, 1),        // damage dealt by any other combatant
        (eBTT_Cri, 2),       // critical damage
        (eBTT_Heal, 3),      // heal, absorbed hit points
        (eBTT_CriHeal, 4),   // critical heal
        (eBTT_BuffUp, 5),    // positive buff notice
        (eBTT_BuffDown, 6),  // negative buff notice
        (eBTT_Max, 7))
}  // namespace TzTurnBattle

class SHUDTextData {
public:
    // Shown from the engine's current time plus the delay (scaled seconds).
    SHUDTextData(std::string hudTxt, int uid, TzTurnBattle::EBattleTextType type, float delayTimer, bool isBuffInfo,
                 EBuffType buffType)
        : m_HudTxt(std::move(hudTxt)),
          m_Uid(uid),
          m_Type(type),
          m_DisplayTimer(engine::Time::time() + delayTimer),
          m_isBuffInfo(isBuffInfo),
          m_buffType(buffType) {}

    void SetAniName(std::string name) { m_AniName = std::move(name); }
    void SetTrans(engine::Ref<engine::Transform> trans) { m_Trans = std::move(trans); }
    bool IsShowTime() const { return engine::Time::time() >= m_DisplayTimer; }

    std::string m_HudTxt;
    int m_Uid = 0;
    engine::Ref<engine::Transform> m_Trans;  // set by the view when shown
    TzTurnBattle::EBattleTextType m_Type = TzTurnBattle::eBTT_AE;
    float m_DisplayTimer = 0.0f;
    std::string m_AniName;  // set by the view
    bool m_isBuffInfo = false;
    EBuffType m_buffType = eBFT_None;
};
