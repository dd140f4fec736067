/*
 * Checks the small value types and static helpers of core: pairs, packed-key tables, serialisable
 * vectors and rotations, a descending comparer, vector helpers, a Bezier curve and a
 * before-and-after record. Each test builds its own values and compares results exactly, apart
 * from one float distance. The table tests build on one another's rules: five parts are packed
 * into one integer key, that key addresses the entries, and merging two tables works entry by
 * entry. The range check is the one test that also reads the captured log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Bezier.h"
#include "core/ComparerLevel.h"
#include "core/HashTableQuery.h"
#include "core/Pair.h"
#include "core/PowerHintData.h"
#include "core/SerialQuaternion.h"
#include "core/SerialVector3.h"
#include "core/Vector3Extension.h"
#include "engine/Log.h"

namespace {

using engine::Vector3;

TEST(PairTest, HoldsTwoReadWriteValues) {
    Pair<int, bool> empty;
    EXPECT_EQ(empty.First, 0);
    EXPECT_FALSE(empty.Second);
    Pair<int, int> notice(7, 1700000000);
    notice.Second = 1;
    EXPECT_EQ(notice.First, 7);
    EXPECT_EQ(notice.Second, 1);
}

// The five parts act as digits in base 100, the last one lowest: 1, 2, 3, 4, 5 gives 1*100^4 +
// 2*100^3 + 3*100^2 + 4*100 + 5 = 102030405.
TEST(HashTableQueryTest, CombinedKeyGivesEachPartTwoDecimalPlaces) {
    EXPECT_EQ(HashTableQuery::CombineToUniKey(0, 0, 0, 1, 2), 102);
    EXPECT_EQ(HashTableQuery::CombineToUniKey(0, 0, 0, 1, 0), 100);
    // This is the largest 32-bit signed value, so it is the highest combination that fits. Parts
    // below 100 are not enough on their own: a first part of 22 would already overflow.
    EXPECT_EQ(HashTableQuery::CombineToUniKey(21, 47, 48, 36, 47), 2147483647);
    EXPECT_EQ(HashTableQuery::CombineToUniKey(1, 2, 3, 4, 5), 102030405);
}

TEST(HashTableQueryTest, SetGetContainsRemoveClear) {
    HashTableQuery q;
    // A missing key reads as 0, the same as a stored 0, so ContinsKey is needed to tell them
    // apart.
    EXPECT_EQ(q.GetData(1, 2, 3, 4, 5), 0);
    EXPECT_FALSE(q.ContinsKey(1, 2, 3, 4, 5));
    q.SetData(9, 1, 2, 3, 4, 5);
    // Setting an existing key replaces its value: the result is 11, not 20, and GetKeys lists the
    // key once.
    q.SetData(11, 1, 2, 3, 4, 5);
    EXPECT_EQ(q.GetData(1, 2, 3, 4, 5), 11);
    EXPECT_EQ(q.GetDataByUniKey(102030405), 11);
    EXPECT_TRUE(q.ContinsKey(1, 2, 3, 4, 5));
    EXPECT_EQ(q.GetKeys(), (std::vector<std::int32_t>{102030405}));
    q.RemoveData(1, 2, 3, 4, 5);
    EXPECT_FALSE(q.ContinsKey(1, 2, 3, 4, 5));
    q.SetData(1, 0, 0, 0, 0, 1);
    q.Clear();
    EXPECT_TRUE(q.GetKeys().empty());
}

TEST(HashTableQueryTest, SetTableValueAddsOrSubtractsNonZeroValues) {
    HashTableQuery mine, other;
    mine.SetData(10, 0, 0, 0, 0, 1);
    mine.SetData(5, 0, 0, 0, 0, 2);
    other.SetData(3, 0, 0, 0, 0, 1);
    other.SetData(4, 0, 0, 0, 0, 3);
    other.SetData(0, 0, 0, 0, 0, 2);
    // Key 4 exists only in the other table and holds 0. It must not appear in the result, which
    // shows that zero values are skipped and not stored.
    other.SetData(0, 0, 0, 0, 0, 4);

    // SetTableValue changes the table it is called on, so the addition works on a copy and leaves
    // mine untouched for the subtraction below.
    HashTableQuery plus = mine;
    plus.SetTableValue(other, true);
    EXPECT_EQ(plus.GetData(0, 0, 0, 0, 1), 13);
    EXPECT_EQ(plus.GetData(0, 0, 0, 0, 2), 5);
    EXPECT_EQ(plus.GetData(0, 0, 0, 0, 3), 4);
    EXPECT_FALSE(plus.ContinsKey(0, 0, 0, 0, 4));

    mine.SetTableValue(other, false);
    EXPECT_EQ(mine.GetData(0, 0, 0, 0, 1), 7);
    EXPECT_EQ(mine.GetData(0, 0, 0, 0, 2), 5);
    // A key missing on this side counts as 0 when subtracting, so 0 - 4 is stored as -4.
    EXPECT_EQ(mine.GetData(0, 0, 0, 0, 3), -4);
    EXPECT_FALSE(mine.ContinsKey(0, 0, 0, 0, 4));
}

TEST(HashTableQueryTest, PartsOfOneHundredOrMoreAreInvalidWithAnError) {
    // The result is true for a value that is out of range, so false is the good answer here. The
    // log is checked before 100 is passed, since that call writes the error.
    EXPECT_FALSE(HashTableQuery::ValueIsInVaild(99));
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error));
    EXPECT_TRUE(HashTableQuery::ValueIsInVaild(100));
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "Hash Query Value Need < 100"), 1);
}

TEST(SerialTypesTest, VectorAndRotationRecords) {
    SerialVector3 empty;
    EXPECT_EQ(empty.x, 0.0f);
    EXPECT_EQ(empty.z, 0.0f);
    SerialVector3 v = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(static_cast<Vector3>(v), Vector3(1.0f, 2.0f, 3.0f));

    SerialQuaternion identity;
    // The default rotation is the identity and not four zeros, unlike the default vector above.
    EXPECT_EQ(engine::Quaternion(identity), engine::Quaternion::identity());
    SerialQuaternion q(0.1f, 0.2f, 0.3f, 0.9f);
    engine::Quaternion back = q;
    EXPECT_EQ(back, engine::Quaternion(0.1f, 0.2f, 0.3f, 0.9f));
    SerialQuaternion fromEngine = engine::Quaternion(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(fromEngine.w, 0.5f);
}

TEST(ComparerLevelTest, SortsHighestFirst) {
    std::vector<int> v{3, 9, 5};
    std::sort(v.begin(), v.end(), ComparerLevel<int>());
    EXPECT_EQ(v, (std::vector<int>{9, 5, 3}));
    // Compare gives a three-way result whose sign is reversed from the usual: negative when the
    // first value is the larger. The sort above uses the same object as a less-than predicate.
    ComparerLevel<int> cmp;
    EXPECT_LT(cmp.Compare(9, 3), 0);
    EXPECT_GT(cmp.Compare(3, 9), 0);
    EXPECT_EQ(cmp.Compare(4, 4), 0);
}

// For shared pointers the order comes from the objects' own operator<, not from the addresses, and
// null sorts behind every object.
TEST(ComparerLevelTest, ObjectsCompareByValueWithEmptyLast) {
    struct Rank {
        int level;
        bool operator<(const Rank& o) const { return level < o.level; }
    };
    std::vector<std::shared_ptr<Rank>> v{std::make_shared<Rank>(Rank{2}), nullptr, std::make_shared<Rank>(Rank{7})};
    std::sort(v.begin(), v.end(), ComparerLevel<std::shared_ptr<Rank>>());
    ASSERT_TRUE(v[0] && v[1]);
    EXPECT_EQ(v[0]->level, 7);
    EXPECT_EQ(v[1]->level, 2);
    EXPECT_EQ(v[2], nullptr);
}

TEST(Vector3ExtensionTest, ChangeOneComponentAndGroundDistance) {
    const Vector3 v(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(Vector3Extension::ChangeX(v, 9.0f), Vector3(9.0f, 2.0f, 3.0f));
    EXPECT_EQ(Vector3Extension::ChangeY(v, 9.0f), Vector3(1.0f, 9.0f, 3.0f));
    EXPECT_EQ(Vector3Extension::ChangeZ(v, 9.0f), Vector3(1.0f, 2.0f, 9.0f));
    // Height is left out: the x difference is 3 and the z difference 4, giving 5, although the y
    // values are 105 apart.
    EXPECT_FLOAT_EQ(Vector3Extension::DistanceXZ(Vector3(0.0f, 100.0f, 0.0f), Vector3(3.0f, -5.0f, 4.0f)), 5.0f);
}

// The parameter is clamped to 0..1, so -2 gives the start and 3 the end instead of a point beyond
// the curve. At 0.5 the x value is (0 + 3 + 9 + 4) / 8 = 2.
TEST(BezierTest, EndsAndClampedParameter) {
    const Vector3 p0(0.0f, 0.0f, 0.0f), p1(1.0f, 2.0f, 0.0f), p2(3.0f, 2.0f, 0.0f), p3(4.0f, 0.0f, 1.0f);
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, p3, 0.0f), p0);
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, p3, 1.0f), p3);
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, p3, -2.0f), p0);
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, p3, 3.0f), p3);
    // Midpoint: (p0 + 3 p1 + 3 p2 + p3) / 8.
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, p3, 0.5f), Vector3(2.0f, 1.5f, 0.125f));
}

TEST(PowerHintDataTest, KeepsPowerBeforeAndAfter) {
    PowerHintData hint(1200, 1350);
    EXPECT_EQ(hint.m_InitValue, 1200);
    EXPECT_EQ(hint.m_FinalValue, 1350);
}

}  // namespace
