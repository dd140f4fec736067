#pragma once
// Six attribute values of a hero, summed over gear and buffs.
#include <cstdint>

// The attributes by index.
enum EHeroAttr : std::int32_t {
    eHA_Hp = 0,
    eHA_Atk = 1,
    eHA_Def = 2,
    eHA_Cri = 3,
    eHA_AttackSpeed = 4,
    eHA_EP = 5,
};

class SBaseAttr {
public:
    SBaseAttr() = default;
    SBaseAttr(int hp, int atk, int def, int cri, int ep, int attackSpeed)
        : m_Hp(hp), m_Atk(atk), m_Def(def), m_Cri(cri), m_Ep(ep), m_AttackSpeed(attackSpeed) {}

    void Clear() { *this = SBaseAttr(); }
    // The value of an attribute; any other value logs "Attr Null: " and gives 0.
    int GetAttr(EHeroAttr heroAttr) const {
        switch (heroAttr) {
            case eHA_Hp: return m_Hp;
            case eHA_Atk: return m_Atk;
            case eHA_Def: return m_Def;
            case eHA_Cri: return m_Cri;
            case eHA_AttackSpeed: return m_AttackSpeed;
            case eHA_EP: return m_Ep;
        }
        return NullAttr(heroAttr);
    }

    SBaseAttr operator+(const SBaseAttr& other) const {
        return SBaseAttr(m_Hp + other.m_Hp, m_Atk + other.m_Atk, m_Def + other.m_Def, m_Cri + other.m_Cri,
                         m_Ep + other.m_Ep, m_AttackSpeed + other.m_AttackSpeed);
    }

    int m_Hp = 0;
    int m_Atk = 0;
    int m_Def = 0;
    int m_Cri = 0;
    int m_Ep = 0;
    int m_AttackSpeed = 0;

private:
    // Logs "Attr Null: <value>" and gives 0.
    static int NullAttr(EHeroAttr heroAttr);
};
