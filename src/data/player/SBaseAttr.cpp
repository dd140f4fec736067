#include "data/player/SBaseAttr.h"

#include <string>

#include "engine/Log.h"

int SBaseAttr::GetAttr(EHeroAttr heroAttr) const {
    switch (heroAttr) {
        case eHA_Hp: return m_Hp;
        case eHA_Atk: return m_Atk;
        case eHA_Def: return m_Def;
        case eHA_Cri: return m_Cri;
        case eHA_AttackSpeed: return m_AttackSpeed;
        case eHA_EP: return m_Ep;
    }
    engine::Log::Error("Attr Null: " + std::to_string(static_cast<int>(heroAttr)));
    return 0;
}
