// Spell and buff tables.
#include <gtest/gtest.h>

#include "GameTableSheets.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/SpellQueryTable.h"

using namespace gametables;

namespace {
// A spell row of 47 cells with the given icon and skill groups.
std::string SpellRow(int id, const std::string& icon) {
    // The cells are positional and the adjacent literals join into one text, so a cell added or
    // dropped here shifts every later column and the test below would read its neighbours.
    return std::to_string(id) + "|" + icon +
           "|charge|shoot|fx_charge|fx_shoot1|fx_shoot2|fx_fly|pos_hand|12|fx_hit|pos_body|cut|Slash|2|1|8|4|2|100|0|"
           "0|3|1|1|1|0|se|120|10|0|101|30|1|101|11|0|tip|102|100|2|3|banner|take|1|next|ui_icon";
}
}  // namespace

TEST(SpellTable, ColumnsIconEffectsAndGroups) {
    // Three icon forms: one extension, two, and none.
    const std::string a = SpellRow(100101, "skill_100101.png"), b = SpellRow(2, "a.png.png"), c = SpellRow(3, "plain");
    auto t = Sheet<SpellQueryTable>({a, b, c});
    const SpellQueryRow* s = t->GetDataByID(100101);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_Name, "Slash");
    EXPECT_EQ(s->m_SpellType, ESpellType::eST_Skill);
    EXPECT_EQ(s->m_SpellDetailType, ESpellDetailType::eSDT_Attack);
    EXPECT_EQ(s->m_SpellOperFlag, 8);
    EXPECT_EQ(s->m_SpellTarget, ESpellTarget::eST_NowTarget);
    EXPECT_EQ(s->m_SpellTargetJobPriority, eSTJP_MeleeFirst);
    EXPECT_EQ(s->SkillCD(), 3);
    EXPECT_EQ(s->m_PowerAdd, 120);
    EXPECT_EQ(s->m_BuffAddID, 101);
    EXPECT_EQ(s->m_SelfAddBuffID, 102);
    EXPECT_EQ(s->m_AutoMaxPriority, eAMPT_HPLowerUse);
    EXPECT_EQ(s->m_IsForward, 1);
    EXPECT_EQ(s->m_SpellUIIcon, "ui_icon");
    EXPECT_EQ(s->Icon(), "skill_100101");
    // Cutting only the last extension off "a.png.png" would leave "a.png", so this line fails if
    // Icon() stops after one.
    EXPECT_EQ(t->GetDataByID(2)->Icon(), "a");
    EXPECT_EQ(t->GetDataByID(3)->Icon(), "plain");
    // The three group cells 101, 11 and 0 all come back: a 0 is kept as an element, not dropped.
    EXPECT_EQ(s->GetSkillGroups(), (std::vector<int>{101, 11, 0}));
    struct Case {
        ESpellEffectType type;
        const char* effect;
    } cases[] = {{eNoEffect, ""},         {eChargeEffect, "fx_charge"}, {eShootEffect1, "fx_shoot1"},
                 {eShootEffect2, "fx_shoot2"}, {eFlyEffect, "fx_fly"},  {eHitEffect, "fx_hit"},
                 {static_cast<ESpellEffectType>(9), ""}};
    // The cast value 9 is none of the types listed before it and must give the same empty text as
    // eNoEffect.
    for (const Case& c : cases) EXPECT_EQ(s->GetSpellEffect(c.type), c.effect) << c.type;
    EXPECT_EQ(Errors(), 0);
}

// A slot is seven cells, an instruction id and six values. The list holds only the filled slots,
// so slot 2 becomes element 0 and slot 4 element 1. The empty value cell of slot 4 reads as 0 and
// keeps its place between 1 and the zeros.
TEST(BuffTable, InstructionSlotsKeepOrderAndDropEmptyOnes) {
    // Slots 1 and 3 empty, 2 and 4 set; slot 4 has an empty value cell.
    auto t = Sheet<BuffQueryTable>({
        "301|icon|act|end|fx|pos|Shield|1|48||||||||1825|200|50|0|0|0|0||||||||2055|0|1||0|0|0|"
        "0|3|1|2|0|3|50|2|1|t_icon|2|16|0|fx_t|pos_t|2|1|1|1|tip|info|trans_info|hero_icon|trans_hero_icon",
    });
    const BuffQueryRow* b = t->GetDataByID(301);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_BuffType, eBFT_Positive);
    // The cell holds 48, which is 16 for eBF_CantRemove plus 32 for eBF_DeadKeep; the later flag
    // cell holds 16 alone.
    EXPECT_EQ(b->m_BuffFlag, eBF_CantRemove | eBF_DeadKeep);
    ASSERT_EQ(b->m_InstList.size(), 2u);
    EXPECT_EQ(b->m_InstList[0].m_InstID, 1825);
    EXPECT_EQ(b->m_InstList[0].m_InstVar, (std::vector<float>{200, 50, 0, 0, 0, 0}));
    EXPECT_EQ(b->m_InstList[1].m_InstID, 2055);
    EXPECT_EQ(b->m_InstList[1].m_InstVar, (std::vector<float>{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(b->m_HighQuaity, 3);
    EXPECT_EQ(b->m_StackLimit, 2);
    EXPECT_EQ(b->m_TransMethod, eBTM_BeFightSelf);
    EXPECT_EQ(b->m_BuffTransType, eBFT_Negative);
    EXPECT_EQ(b->m_BuffTransFlag, eBF_CantRemove);
    EXPECT_EQ(b->m_TransHeroEffectIcon, "trans_hero_icon");
    auto stored = Stored(*t);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->m_TableData[0].m_InstList[1].m_InstVar, b->m_InstList[1].m_InstVar);
}

// The id cell "x" does not parse, yet the six values 1 to 6 after it must still be stepped over.
// Otherwise 1 would be taken for the next slot's id and 1001 would end up among the values.
TEST(BuffTable, ABadInstructionIdDropsItsSlotAndPassesItsValues) {
    auto t = Sheet<BuffQueryTable>({"5|i|||||n|1|0|x|1|2|3|4|5|6|1001|7|8||||||||||||||||||||||||"});
    const BuffQueryRow* b = t->GetDataByID(5);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->m_InstList.size(), 1u);
    EXPECT_EQ(b->m_InstList[0].m_InstID, 1001);
    EXPECT_EQ(b->m_InstList[0].m_InstVar, (std::vector<float>{7, 8, 0, 0, 0, 0}));
    EXPECT_EQ(Errors("Parse String:x To Int Faild"), 1);
}
