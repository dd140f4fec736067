// The talent tree: group skills, layout, unlock rules and tree links.
#include <gtest/gtest.h>

#include "GameTableSheets.h"
#include "data/tables/ExpertQueryTable.h"

using namespace gametables;

namespace {
using IntList = std::vector<int>;
// A missing list becomes an empty one, so a wrong null fails the comparison instead of crashing
// the test. Where null itself is the expected answer, the tests compare with nullptr directly.
IntList Of(const IntList* list) { return list ? *list : IntList{}; }
}  // namespace

// Points count from one within a group: point 2 picks the second of skills 101, 102 and 103. Zero
// and negative points fall back to the first skill, while point 4, past the end, gives 0, as does
// an unknown group.
TEST(TalentTree, PointsPickTheGroupsSkills) {
    auto t = Sheet<ExpertQueryTable>({"1|101|7|0|0|||||", "2|102|7|0|0|||||", "3|103|7|0|0|||||"});
    struct Case {
        int point, skill;
    } cases[] = {{0, 101}, {1, 101}, {2, 102}, {3, 103}, {4, 0}, {-5, 101}};
    for (const Case& c : cases) EXPECT_EQ(t->GetSkill(7, c.point), c.skill) << c.point;
    EXPECT_EQ(t->GetSkill(8, 1), 0);
    EXPECT_EQ(Of(t->GetGroupSkill(7)), (IntList{101, 102, 103}));
    EXPECT_EQ(t->GetGroupSkill(8), nullptr);
}

TEST(TalentTree, TheLastSkillOfAGroupLinksItsChildren) {
    // Row 2 holds the last skill of group 1 and its rule names that same skill 12, so groups 2 and
    // 3 become children of group 1. Rows 3 and 4 carry no rule of their own.
    auto t = Sheet<ExpertQueryTable>({
        "1|11|1|2|3|L,M,X,R|||",
        "2|12|1|9|9|M|2,3|12|500",
        "3|21|2|-1|1|L|||",
        "4|31|3|1|1|R|||",
    });
    EXPECT_EQ(Of(t->GetParentGroups(2)), (IntList{1}));
    EXPECT_EQ(Of(t->GetParentGroups(3)), (IntList{1}));
    EXPECT_EQ(t->GetParentGroups(1), nullptr);
    EXPECT_EQ(Of(t->GetChildGroups(1)), (IntList{2, 3}));
    EXPECT_EQ(t->GetChildGroups(2), nullptr);
    EXPECT_EQ(t->GetUnlockCost(2), 500);
    EXPECT_EQ(t->GetUnlockCost(1), 0);
    EXPECT_EQ(Of(t->GetUnlockBySkills(3)), (IntList{12}));
    EXPECT_EQ(Of(t->GetSkillUnLockGroups(12)), (IntList{2, 3}));
    // The layout of a group is its first row's; unknown pieces are skipped.
    const SubPosData* pos = t->GetGruopPosData(1);
    ASSERT_NE(pos, nullptr);
    // Row 1 gives (2, 3) and row 2's (9, 9) is ignored. The cell L,M,X,R keeps three point types
    // because X is dropped.
    EXPECT_EQ(pos->m_PosX, 2);
    EXPECT_EQ(pos->m_PosY, 3);
    EXPECT_EQ(pos->m_PointType, (std::vector<EPointType>{EPointType::ePT_Left, EPointType::ePT_Middle,
                                                         EPointType::ePT_Right}));
    EXPECT_EQ(t->GetGruopPosData(9), nullptr);
}

TEST(TalentTree, ARuleOnAnEarlierSkillGivesNoParents) {
    // The rule sits on skill 11, but the last skill of group 1 is 12. The tree links therefore
    // stay empty, while the lookup from skill 11 to groups 2 and 3 still works.
    auto t = Sheet<ExpertQueryTable>({"1|11|1|0|0||2,3|11|500", "2|12|1|0|0|||", "3|21|2|0|0|||", "4|31|3|0|0|||"});
    EXPECT_EQ(t->GetParentGroups(2), nullptr);
    EXPECT_EQ(t->GetParentGroups(3), nullptr);
    EXPECT_EQ(t->GetChildGroups(1), nullptr);
    EXPECT_EQ(Of(t->GetSkillUnLockGroups(11)), (IntList{2, 3}));
}

TEST(TalentTree, EmptyRecordsAreDroppedAndTheFirstRuleWins) {
    auto t = Sheet<ExpertQueryTable>({"1|11|1|0|0||||", "2|12|1|0|0||4|12|100", "3|13|1|0|0||4;5|12|900"});
    const ExpertQueryRow* first = t->GetDataByID(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PosData(), nullptr);
    EXPECT_EQ(first->UnLockData(), nullptr);
    EXPECT_EQ(t->GetUnlockCost(4), 100);
    // Rows 2 and 3 both name skill 12 as the unlocking skill. Row 2 comes first and its list {4}
    // stays; the {0} read from row 3 is not merged into it.
    EXPECT_EQ(Of(t->GetSkillUnLockGroups(12)), (IntList{4}));
    // "4;5" is one piece at the group separator ",": it converts to 0 with an error line.
    EXPECT_EQ(t->GetDataByID(3)->UnLockData()->m_UnLockGroupID, (IntList{0}));
    EXPECT_EQ(Errors("Parse String:4;5 To Int Faild"), 1);
    auto stored = Stored(*t);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->m_TableData[1].m_UnLockData.size(), 1u);
    EXPECT_TRUE(stored->m_TableData[0].m_UnLockData.empty());
}
