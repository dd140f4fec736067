/*
 * Checks the conversion between Lua values and wire values in both directions, and the reading of
 * 64-bit integers from Lua. Script expressions are evaluated in a real Lua state and the results
 * compared with expected wire values, error texts or numbers. The tests also compare the height of
 * the Lua stack, since a converter that leaves extra slots behind would disturb its caller.
 */
#include <gtest/gtest.h>

#include "LuaTestState.h"
#include "native/scripthost/Int64Reader.h"
#include "native/scripthost/LuaWire.h"
#include "native/scripthost/WireCodec.h"

using native::LuaWire;
using native::WireValue;
using tztest::LuaTestState;

namespace {

// Evaluates `expr` and converts the result.
bool Convert(LuaTestState& s, const std::string& expr, WireValue& out, std::string& error) {
    EXPECT_EQ(s.Run("value = " + expr), "");
    lua_getglobal(s.L(), "value");
    // The height is taken with the value already pushed, so FromLua has to leave the stack as it
    // found it, also when it refuses halfway through a nested table.
    int top = lua_gettop(s.L());
    bool ok = LuaWire::FromLua(s.L(), -1, out, error);
    EXPECT_EQ(lua_gettop(s.L()), top);
    lua_settop(s.L(), 0);
    return ok;
}

}  // namespace

TEST(LuaWire, ConvertsScriptValues) {
    LuaTestState s;
    WireValue v;
    std::string error;
    ASSERT_TRUE(Convert(s, "{ 1, 'two', true, 2.5, { x = 9 } }", v, error)) << error;
    ASSERT_EQ(v.kind, WireValue::Kind::List);
    ASSERT_EQ(v.list.size(), 5u);
    EXPECT_EQ(v.list[0], WireValue::Int(1));
    EXPECT_EQ(v.list[1], WireValue::String("two"));
    EXPECT_EQ(v.list[2], WireValue::Bool(true));
    EXPECT_EQ(v.list[3], WireValue::Double(2.5));
    ASSERT_EQ(v.list[4].kind, WireValue::Kind::Map);
    EXPECT_EQ(v.list[4].Find("x")->AsInt(), 9);

    // An empty table could be either kind and counts as a list. A gap in the indices (1 and 3
    // without 2) or a string key beside the list part turns the whole table into a map.
    ASSERT_TRUE(Convert(s, "{}", v, error));
    EXPECT_EQ(v, WireValue::List());
    ASSERT_TRUE(Convert(s, "{ [1] = 'a', [3] = 'c' }", v, error));
    EXPECT_EQ(v.kind, WireValue::Kind::Map);
    ASSERT_TRUE(Convert(s, "{ 'a', n = 1 }", v, error));
    EXPECT_EQ(v.kind, WireValue::Kind::Map);
}

TEST(LuaWire, RefusesWhatCannotTravel) {
    struct Case {
        const char* expr;
        const char* error;
    };
    const Case cases[] = {
        {"print", "cannot send a function"},
        {"{ print }", "cannot send a function"},
        {"coroutine.create(function() end)", "cannot send a thread"},
        {"(function() local t = {} t.self = t return t end)()", "table contains itself"},
        {"(function() local t = {} t[1] = { { t } } return t end)()", "table contains itself"},
        {"(function() local t = {} local c = t for i = 1, 40 do c[1] = {} c = c[1] end return t end)()",
         "table nested too deep"},
        {"{ [{}] = 1 }", "table key is neither a string nor a number"},
        {"(function() local t = {} for i = 1, 70000 do t[i] = i end return t end)()", "too many table entries"},
    };
    for (const auto& c : cases) {
        // A fresh state for each case keeps the globals and memory of one expression, such as the
        // table of 70000 entries, out of the next.
        LuaTestState s;
        WireValue v;
        std::string error;
        EXPECT_FALSE(Convert(s, c.expr, v, error)) << c.expr;
        EXPECT_EQ(error, c.error) << c.expr;
    }
}

// The cycle check may only object to a table that is inside itself. Here the same table appears
// twice side by side, so it is written out twice as two equal lists.
TEST(LuaWire, SharedTablesThatAreNotCyclesAreSent) {
    LuaTestState s;
    WireValue v;
    std::string error;
    ASSERT_TRUE(Convert(s, "(function() local shared = { 1 } return { shared, shared } end)()", v, error)) << error;
    EXPECT_EQ(v, WireValue::List({WireValue::List({WireValue::Int(1)}), WireValue::List({WireValue::Int(1)})}));
}

// A Lua number is a double, which holds all integers up to 2^53 = 9007199254740992. The next one,
// 9007199254740993, would be rounded, so it must reach the script as text, while the first stays a
// number.
TEST(LuaWire, PushesWideIntegersAsDecimalText) {
    LuaTestState s;
    LuaWire::Push(s.L(), WireValue::Map({{WireValue::String("small"), WireValue::Int(9007199254740992)},
                                         {WireValue::String("big"), WireValue::Int(9007199254740993)},
                                         {WireValue::String("list"), WireValue::List({WireValue::Int(-3)})}}));
    lua_setglobal(s.L(), "t");
    ASSERT_EQ(s.Run("small_type = type(t.small); big = t.big; third = t.list[1]"), "");
    EXPECT_EQ(s.Global("small_type"), "number");
    EXPECT_EQ(s.Global("big"), "9007199254740993");
    EXPECT_EQ(s.Global("third"), "-3");
}

TEST(Int64Reader, ReadsNumbersAndDecimalText) {
    struct Case {
        const char* expr;
        bool ok;
        std::int64_t value;
    };
    const Case cases[] = {
        {"42", true, 42},
        {"-7", true, -7},
        {"2^53", true, 9007199254740992},
        {"'9223372036854775807'", true, INT64_MAX},
        {"'-9223372036854775808'", true, INT64_MIN},
        {"'9223372036854775808'", false, 0},
        {"'12x'", false, 0},
        {"' 12'", false, 0},
        {"'-'", false, 0},
        {"''", false, 0},
        {"1.5", false, 0},
        {"2^63", false, 0},
        {"1/0", false, 0},
        {"true", false, 0},
        {"nil", false, 0},
    };
    for (const auto& c : cases) {
        LuaTestState s;
        ASSERT_EQ(s.Run(std::string("v = ") + c.expr), "") << c.expr;
        lua_getglobal(s.L(), "v");
        // The start value 99 appears in no case, so a refused input must actively set the result
        // to 0. For example, 2^63 is one past INT64_MAX: ReadInt64 returns false and 99 becomes 0.
        std::int64_t out = 99;
        EXPECT_EQ(native::ReadInt64(s.L(), -1, out), c.ok) << c.expr;
        EXPECT_EQ(out, c.value) << c.expr;
        // Only the pushed global may remain; the reader must not pop it or add to it.
        EXPECT_EQ(lua_gettop(s.L()), 1);
    }
}
