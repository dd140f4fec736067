// The shared reads of the parameter table: integers and floats, 0 with
// `found` false when the table is not loaded, the row is missing or its text
// does not parse.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "support/TestTables.h"
#include "data/player/UtilParameter.h"

namespace {

// Reads parameter rows back through Util::IntParameter and Util::FloatParameter and checks the
// value together with the `found` flag. Rows are set with Parameter first and take effect at Load,
// so a test that skips Load sees the unloaded table.
class Parameters : public tztest::PlayerFixture {
protected:
    tztest::TestTables m_Tables{m_Dir.File("db")};
};

}  // namespace

TEST_F(Parameters, WithoutTheTableEveryReadIsZeroAndNotFound) {
    // Starts as true, so the check fails unless the read itself writes false.
    bool found = true;
    EXPECT_EQ(Util::IntParameter(e67_MaxLevel, &found), 0);
    EXPECT_FALSE(found);
    found = true;
    EXPECT_EQ(Util::FloatParameter(e67_MaxLevel, &found), 0.0f);
    EXPECT_FALSE(found);
}

TEST_F(Parameters, RowsReadAsIntegersAndFloats) {
    m_Tables.Parameter(e67_MaxLevel, " 80 ");
    m_Tables.Parameter(e443_ChatMsgCount, "1.5");
    m_Tables.Parameter(e224_TowerReward, "many");
    m_Tables.Load();
    struct Case {
        EParamIndex index;
        int asInt;
        bool intFound;
        float asFloat;
        bool floatFound;
    };
    // "1.5" is a float but no integer: the integer read answers 0, not 1. e226_TowerEnd never gets
    // a row.
    for (const Case& c : {Case{e67_MaxLevel, 80, true, 80.0f, true}, Case{e443_ChatMsgCount, 0, false, 1.5f, true},
                          Case{e224_TowerReward, 0, false, 0.0f, false}, Case{e226_TowerEnd, 0, false, 0.0f, false}}) {
        bool found = !c.intFound;
        EXPECT_EQ(Util::IntParameter(c.index, &found), c.asInt) << static_cast<int>(c.index);
        EXPECT_EQ(found, c.intFound) << static_cast<int>(c.index);
        found = !c.floatFound;
        EXPECT_EQ(Util::FloatParameter(c.index, &found), c.asFloat) << static_cast<int>(c.index);
        EXPECT_EQ(found, c.floatFound) << static_cast<int>(c.index);
        // The flag is optional; the value is the same without it.
        EXPECT_EQ(Util::IntParameter(c.index), c.asInt) << static_cast<int>(c.index);
    }
}
