#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/TextUtil.h"

using namespace engine;

namespace {
const char* const kNi = "\xE4\xBD\xA0";        // U+4F60, one unit
const char* const kSmile = "\xF0\x9F\x98\x80";  // U+1F600, two units
}  // namespace

TEST(EngineTextUtil, LengthInUtf16Units) {
    EXPECT_EQ(Utf16Length(""), 0);
    EXPECT_EQ(Utf16Length("abc"), 3);
    EXPECT_EQ(Utf16Length(std::string(kNi) + kNi), 2);
    EXPECT_EQ(Utf16Length(std::string("a") + kSmile), 3);
    EXPECT_EQ(Utf16Length("\xFF\xFE"), 2);       // stray bytes: one unit each
    EXPECT_EQ(Utf16Length("\xE4\xBD"), 2);       // cut sequence
    EXPECT_EQ(Utf16Length("\xC0\x80x"), 3);      // overlong form
    EXPECT_EQ(Utf16Length("\xED\xA0\x80"), 3);   // encoded surrogate
}

TEST(EngineTextUtil, WellFormedUtf8) {
    struct Case {
        std::string text;
        bool ok;
    };
    const Case cases[] = {
        {"", true},
        {"plain ascii", true},
        {"\xE5\xBC\xB5 \xF0\x9F\x98\x80", true},  // a CJK character and an emoji
        {"\xF4\x8F\xBF\xBF", true},                 // U+10FFFF
        {"caf\xE9", false},                           // a Latin-1 byte
        {"\xC0\xAF", false},                          // an overlong slash
        {"\xE0\x80\xAF", false},                      // overlong in three bytes
        {"\xED\xA0\x80", false},                      // a surrogate
        {"\xF4\x90\x80\x80", false},                  // past U+10FFFF
        {"\xE5\xBC", false},                          // cut short
        {"\x80", false},                              // a lone continuation byte
        {"a longer plain line \xE5\xBC\xB5 and more", true},   // past eight bytes of ASCII
        {"a longer plain line, then caf\xE9", false},
        {"sixteen bytes..\xE5\xBC", false},             // cut short after whole words of ASCII
    };
    for (const Case& c : cases) EXPECT_EQ(engine::IsUtf8(c.text), c.ok) << c.text;
}

TEST(EngineTextUtil, SubstringByUnitsNeverBreaksACharacter) {
    const std::string s = std::string("a") + kSmile + "b" + kNi;  // units: a | smile smile | b | ni
    EXPECT_EQ(Utf16Substring(s, 0, 1), "a");
    EXPECT_EQ(Utf16Substring(s, 0, 2), "a");  // the emoji would be cut
    EXPECT_EQ(Utf16Substring(s, 1, 2), kSmile);
    EXPECT_EQ(Utf16Substring(s, 2, 2), "b");  // starts inside the emoji
    EXPECT_EQ(Utf16Substring(s, 3), std::string("b") + kNi);
    EXPECT_EQ(Utf16Substring(s, 0, 100), s);
    EXPECT_EQ(Utf16Substring(s, 9, 3), "");
    EXPECT_EQ(Utf16Substring(s, -1, 2), "a");
    EXPECT_EQ(Utf16Substring(s, 1, 0), "");
}

TEST(EngineTextUtil, SplitKeepsEmptyPartsAndJoinRestores) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Split("a,,b", ','), (V{"a", "", "b"}));
    EXPECT_EQ(Split("", ','), (V{""}));
    EXPECT_EQ(Split(",", ','), (V{"", ""}));
    EXPECT_EQ(Split("a::b::", "::"), (V{"a", "b", ""}));
    EXPECT_EQ(Split("abc", ""), (V{"abc"}));
    EXPECT_EQ(Split("a|b", "|"), (V{"a", "b"}));
    EXPECT_EQ(Join(Split("x;;y;", ';'), ";"), "x;;y;");
    EXPECT_EQ(Join(std::vector<std::string_view>{"1", "2"}, ", "), "1, 2");
    EXPECT_EQ(Join(V{}, ","), "");
}

TEST(EngineTextUtil, TrimCaseAffixesReplace) {
    EXPECT_EQ(Trim("  x y \t\r\n"), "x y");
    EXPECT_EQ(Trim("\xE3\x80\x80x\xC2\xA0"), "x");  // ideographic and no-break spaces
    EXPECT_EQ(Trim(" \t\xE3\x80\x80 x\xC2\xA0 \xC2\xA0\n"), "x");  // ASCII and other spaces mixed
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(kNi), kNi);
    EXPECT_EQ(TrimStart("  a "), "a ");
    EXPECT_EQ(TrimEnd("  a "), "  a");
    EXPECT_EQ(TrimEnd("a\xFF"), "a\xFF");
    EXPECT_EQ(Trim("\"--a-\"", "\"-"), "a");
    EXPECT_EQ(Trim("--", "-"), "");
    EXPECT_TRUE(StartsWith("btn_close", "btn_"));
    EXPECT_FALSE(StartsWith("bt", "btn_"));
    EXPECT_TRUE(EndsWith("x.lua", ".lua"));
    EXPECT_EQ(ToLower(std::string("AbC") + kNi), std::string("abc") + kNi);
    EXPECT_EQ(ToUpper("abc1"), "ABC1");
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Replace("a.b.c", ".", "::"), "a::b::c");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}
