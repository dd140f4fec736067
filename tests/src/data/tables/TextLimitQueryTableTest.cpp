// Banned words: the name check and the chat masking.
#include <gtest/gtest.h>

#include <memory>

#include "data/tables/TextLimitQueryTable.h"

namespace {
// Builds a table directly from pairs of a word and its name-only flag, with IDs counted from 1.
std::unique_ptr<TextLimitQueryTable> Make(std::initializer_list<std::pair<const char*, bool>> words) {
    auto t = std::make_unique<TextLimitQueryTable>();
    int id = 1;
    for (auto [word, nameOnly] : words) {
        TextLimitQueryRow r;
        r.m_ID = id++;
        r.m_Text = word;
        r.m_IsNamyOnly = nameOnly;
        t->m_TableData.push_back(r);
    }
    // The rows must all be in place before this call, because it prepares the table from them.
    t->RuntimeInitQueryTable();
    return t;
}

bool MaskChars(std::string_view s) {
    for (char c : s)
        if (TextLimitQueryTable::ReplaceText.substr(0, 22).find(c) == std::string_view::npos) return false;
    return true;
}
}  // namespace

TEST(TextLimitQueryTableTest, CheckFindsEveryWordIncludingNameOnly) {
    // The empty word is there because it is contained in every text. If it were not skipped,
    // "fine" would be reported as banned.
    auto t = Make({{"bad", false}, {"GM", true}, {"", false}, {"averyverylongword", false}});
    EXPECT_TRUE(t->CheckTextLimit("a bad name"));
    EXPECT_TRUE(t->CheckTextLimit("GMhero"));
    EXPECT_FALSE(t->CheckTextLimit("gmhero"));  // case-sensitive
    EXPECT_FALSE(t->CheckTextLimit(""));
    EXPECT_FALSE(t->CheckTextLimit("fine"));
}

TEST(TextLimitQueryTableTest, MaskReplacesEveryPlaceWithOneMask) {
    auto t = Make({{"笨蛋", false}, {"GM", true}});
    // Masks are random, so a single run could pass by luck.
    for (int round = 0; round < 50; ++round) {
        const std::string out = t->FixTextLimit("你笨蛋嗎笨蛋GM");
        ASSERT_EQ(out.substr(0, 3), "你");
        // The mask has one byte per character, not per byte: 笨蛋 is six bytes but becomes two. The
        // result is 3 + 2 + 3 + 2 + 2 = 12 bytes, which the offsets below rely on.
        const std::string first = out.substr(3, 2);
        ASSERT_EQ(out.substr(5, 3), "嗎");
        const std::string second = out.substr(8, 2);
        // One mask is drawn per word and call, and used at both places.
        EXPECT_EQ(first, second);
        EXPECT_TRUE(MaskChars(first)) << first;
        EXPECT_EQ(first.find('/'), std::string::npos);
        EXPECT_EQ(out.substr(10), "GM");  // name-only words stay in chat
    }
    EXPECT_EQ(t->FixTextLimit(""), "");
    EXPECT_EQ(Make({})->FixTextLimit("笨蛋"), "笨蛋");
}

TEST(TextLimitQueryTableTest, MaskingEndsWhenMasksFormTheWordAgain) {
    // Words made only of mask characters can be formed again by every random
    // mask (alone or with their neighbours); masking still ends, keeps the
    // length and leaves no such word behind.
    const std::string all(TextLimitQueryTable::ReplaceText);
    for (const std::string& word : {std::string("!"), std::string("@#"), std::string("$$$"), all}) {
        auto t = Make({{word.c_str(), false}});
        // The doubled word puts two masks side by side, so the word could also form across their
        // border. For "@#" the text is "a@#@#b@#", and the result must again have 8 bytes.
        const std::string text = "a" + word + word + "b" + word;
        for (int round = 0; round < 100; ++round) {
            const std::string out = t->FixTextLimit(text);
            ASSERT_EQ(out.size(), text.size());
            EXPECT_EQ(out.find(word), std::string::npos) << word << " -> " << out;
            EXPECT_EQ(out.front(), 'a');
        }
    }
}
