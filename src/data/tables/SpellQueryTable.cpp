/*
 * Gives a spell row's icon name without its ending and picks its effect text by kind.
 */
#include "data/tables/SpellQueryTable.h"

// Copies the stretches between matches in one pass: "a.png.png" gives "a", and a text without a
// match comes back whole.
std::string SpellQueryRow::Icon() const {
    static constexpr std::string_view kPng = ".png";
    std::string name;
    name.reserve(m_Icon.size());
    size_t start = 0;
    for (size_t at = m_Icon.find(kPng); at != std::string::npos; at = m_Icon.find(kPng, start)) {
        name.append(m_Icon, start, at - start);
        start = at + kPng.size();
    }
    name.append(m_Icon, start, std::string::npos);
    return name;
}

const TableText& SpellQueryRow::GetSpellEffect(ESpellEffectType type) const {
    // Static, because the default case returns a reference to it that must outlive the call.
    static const TableText kEmpty;
    switch (type) {
        case eChargeEffect: return m_ChargeEffect;
        case eShootEffect1: return m_ShootEffect1;
        case eShootEffect2: return m_ShootEffect2;
        case eFlyEffect: return m_FlyEffect;
        case eHitEffect: return m_HitEffect;
        default: return kEmpty;
    }
}
