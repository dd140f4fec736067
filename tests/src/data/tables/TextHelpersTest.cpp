// The Util text, colour and number helpers, and the lookups they make in the
// text and banned-word tables.
#include <gtest/gtest.h>

#include <memory>

#include "core/UtilText.h"
#include "core/UtilTime.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "data/tables/TextLimitQueryTable.h"
#include "data/tables/TextQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "support/FolderLoadAdapter.h"

namespace {
// InitDB runs as a routine, so the frames must be stepped before the tables can be read. The log
// is cleared last, which lets a test count only the errors it causes itself.
void LoadSampleTables() {
    FolderLoadAdapter loader(std::string(TZ_BINARY_DIR) + "/content/sample/db");
    engine::Ref<QueryDB> db = engine::SceneObject::Create("QueryDB")->AddComponent<QueryDB>();
    db->StartRoutine(db->InitDB(loader));
    engine::App::StepFrames(3, 1.0f / 30.0f);
    engine::Log::ClearCaptured();
}
// Called without a needle, it serves to assert that no error at all was logged.
int Errors(std::string_view needle = {}) { return engine::Log::CountCaptured(engine::LogType::Error, needle); }
}  // namespace

// The checks before loading must come first, since LoadSampleTables creates the holder and nothing
// here takes it away again. Without a holder the lookup gives an empty text, but the "ago" words
// have a built-in fallback equal to the table's text.
TEST(TextHelpers, LookupWithAndWithoutTables) {
    EXPECT_EQ(Util::GetTextIndex(eTI_3_PerCent), "");  // no holder yet
    EXPECT_FALSE(QueryDB::IsValid());
    EXPECT_EQ(Util::GetHoursAgoString(), "小時前");
    LoadSampleTables();
    EXPECT_EQ(Util::GetTextIndex(eTI_3_PerCent), "{0}%");
    // Index 0 gives an empty text silently, whereas the unknown 123456 gives the same empty text
    // plus an error. The zero count has to be taken between the two calls.
    EXPECT_EQ(Util::GetTextIndex(static_cast<ETextIndex>(0)), "");
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(Util::GetTextIndex(static_cast<ETextIndex>(123456)), "");
    EXPECT_EQ(Errors("找不到ID"), 1);
    EXPECT_EQ(Util::GetMinsAgoString(), "分鐘前");
    EXPECT_EQ(Util::GetDaysAgoString(), "天前");
}

TEST(TextHelpers, AgoWordsFallBackWhenTheTextIsMissing) {
    // InitDB is not run here, so the holder is valid but has nothing to look up. This is a
    // different path from having no holder, and the fallback words must cover both.
    engine::Ref<QueryDB> db = engine::SceneObject::Create("QueryDB")->AddComponent<QueryDB>();
    ASSERT_TRUE(QueryDB::IsValid());  // a holder without a text table
    EXPECT_EQ(Util::GetHoursAgoString(), "小時前");
    EXPECT_EQ(Util::GetMinsAgoString(), "分鐘前");
    EXPECT_EQ(Util::GetDaysAgoString(), "天前");
}

TEST(TextHelpers, BannedWordsWithoutTablesAreLoggedNotSilent) {
    // True means a banned word was found. Without the table the helpers refuse rather than pass:
    // the check reports a hit even for harmless text, and the masking returns an empty text.
    EXPECT_TRUE(Util::CheckTextLimit("harmless"));
    EXPECT_EQ(Errors("CheckTextLimit: the banned-word table is not loaded"), 1);
    EXPECT_EQ(Util::FixTextLimit("harmless"), "");
    EXPECT_EQ(Errors("FixTextLimit: the banned-word table is not loaded"), 1);
    LoadSampleTables();
    EXPECT_FALSE(Util::CheckTextLimit("harmless"));
    EXPECT_TRUE(Util::CheckTextLimit("GM小明"));
    EXPECT_EQ(Util::FixTextLimit("harmless"), "harmless");
    EXPECT_EQ(Errors(), 0);
}

TEST(TextHelpers, ColourTags) {
    EXPECT_EQ(Util::ColorRed("a"), "<color=red>a</color>");
    EXPECT_EQ(Util::ColorGreen("a"), "<color=green>a</color>");
    EXPECT_EQ(Util::ColorBlue("a"), "<color=blue>a</color>");
    EXPECT_EQ(Util::ColorMagenta("a"), "<color=magenta>a</color>");
    EXPECT_EQ(Util::ColorPurple("a"), "<color=purple>a</color>");
    EXPECT_EQ(Util::ColorYellow("a"), "<color=yellow>a</color>");
    EXPECT_EQ(Util::ColorWhite("a"), "<color=white>a</color>");
    // The placeholder must come through untouched so that the coloured text can still be formatted
    // afterwards.
    EXPECT_EQ(Util::ColorDeepGreen("{0}"), "<color=#88EDCFFF>{0}</color>");
    std::string s = "name";
    Util::SetStringColor("<color=red>", s);
    EXPECT_EQ(s, "<color=red>name</color>");
    s = "英雄";
    // The tag closes after the whole first character. 英 takes three bytes in UTF-8, so cutting
    // after one byte would break it.
    Util::SetStringFirstColor(s);
    EXPECT_EQ(s, "<color=#9BDBD7>英</color>雄");
}

TEST(TextHelpers, TextRewrites) {
    EXPECT_EQ(Util::EliminateCloneWord("hero(Clone)(Clone)x"), "herox");
    // A character outside the basic plane, four bytes in UTF-8, becomes two U+FFFD marks, matching
    // the two UTF-16 units it would take. 英 needs one unit and is kept.
    EXPECT_EQ(Util::ConvertUniCode("a英\xF0\x9F\x98\x80"), "a英\xEF\xBF\xBD\xEF\xBF\xBD");
    // A byte that is invalid in UTF-8 turns into one U+FFFD, and reading resumes at the next
    // character.
    EXPECT_EQ(Util::StringToUtf8("ok\xFF英"), "ok\xEF\xBF\xBD英");
}

TEST(TextHelpers, Numbers) {
    EXPECT_EQ(Util::ToInt(" 42 "), 42);
    // A decimal text is not cut down to 4. Like other text that does not parse, it gives 0.
    EXPECT_EQ(Util::ToInt("4.2"), 0);
    EXPECT_EQ(Util::ToFloat("1.5"), 1.5f);
    EXPECT_EQ(Util::ToFloat("x"), 0.0f);
    EXPECT_EQ(Util::ToDouble("0.25"), 0.25);
    EXPECT_TRUE(Util::HasFlag(6, 2));
    // 4 is binary 100 and 3 is 011, so they share no bit; 6 is 110 and does contain 2.
    EXPECT_FALSE(Util::HasFlag(4, 3));
    EXPECT_TRUE(Util::InRange(5, 5, 5));
    EXPECT_FALSE(Util::InRange(5, 6, 4));
    // The flag selects rounding up: 1 of 3 is 33.3 percent and shows as 34, or as 33 without it.
    EXPECT_EQ(Util::HpShow(1, 3, true), 34.0f);
    EXPECT_EQ(Util::HpShow(1, 3, false), 33.0f);
    // Without the flag, halves go to the even number: 12.5 becomes 12 and 37.5 becomes 38. A
    // change to ordinary half-up rounding would break the first of these.
    EXPECT_EQ(Util::HpShow(1, 8, false), 12.0f);
    EXPECT_EQ(Util::HpShow(3, 8, false), 38.0f);
    // A maximum of zero must give 0 instead of dividing by it.
    EXPECT_EQ(Util::HpShow(5, 0, true), 0.0f);
    // The overload taking a ratio turns 12.5 percent into 13, unlike the unflagged call above.
    EXPECT_EQ(Util::HpShow(0.125f), 13.0f);
}

TEST(TextHelpers, LoggingShortcuts) {
    EXPECT_EQ(Util::ErrorProcess("step failed"), 0);
    EXPECT_EQ(Errors("step failed"), 1);
    std::shared_ptr<int> none;
    EXPECT_TRUE(Util::ObjIsNull(none));
    engine::Ref<engine::SceneObject> obj = engine::SceneObject::Create("x");
    EXPECT_FALSE(Util::ObjIsNull(obj));
    engine::Object::DestroyImmediate(obj.get());
    // The helper tests only whether the reference is empty, so it cannot tell a caller that the
    // object has been destroyed.
    EXPECT_FALSE(Util::ObjIsNull(obj));  // destroyed but still referenced
    EXPECT_TRUE(Util::ObjIsNull(engine::Ref<engine::SceneObject>()));
    engine::Log::ClearCaptured();
    Util::Dump(std::vector<int>{7, 8});
    // A value that is not a list adds no line, which is why exactly two captured lines are
    // expected.
    Util::Dump(std::string("not a list"));
    ASSERT_EQ(engine::Log::Captured().size(), 2u);
    EXPECT_EQ(engine::Log::Captured()[0].text, "0: 7");
    EXPECT_EQ(engine::Log::Captured()[1].text, "1: 8");
}

TEST(TimeHelpers, RunTimeLine) {
    Util::SetBeginTime();
    // 3723.5 seconds are 1 hour, 2 minutes and 3.5 seconds. The fraction is written with seven
    // digits.
    engine::Clock::Advance(3723.5);
    engine::Log::ClearCaptured();
    Util::ComputeRunTime("load");
    ASSERT_EQ(engine::Log::Captured().size(), 1u);
    EXPECT_EQ(engine::Log::Captured()[0].text, "<color=blue>load</color>:<color=red>01:02:03.5000000</color>");
    // Reporting does not restart the measurement: 3723.5 + 86399.5 = 90123 seconds since
    // SetBeginTime, or one day and 01:02:03. With a whole number of seconds the fraction
    // disappears, and the day count is put in front.
    engine::Clock::Advance(86400.0 - 0.5);
    Util::ComputeRunTime("day");
    EXPECT_EQ(engine::Log::Captured().back().text, "<color=blue>day</color>:<color=red>1.01:02:03</color>");
}

TEST(TextHelpers, SkillTipPlaceholders) {
    SpellQueryRow spell;
    spell.m_PowerAdd = 120;
    spell.m_BuffProb = 35;
    spell.m_BuffExistTime = 3;
    // Here 29 stands for m_PowerAdd, 33 for m_BuffProb and 34 for m_BuffExistTime. Each occurrence
    // is replaced, so 29 is filled in twice, and a percent sign after a placeholder is plain text
    // that stays.
    EXPECT_EQ(Util::ReplaceSkillTip("Deals #29#% damage, #33#% to stun for #34# turns (#29#)", &spell),
              "Deals 120% damage, 35% to stun for 3 turns (120)");
    EXPECT_EQ(Util::ReplaceSkillTip("no placeholders", &spell), "no placeholders");
    // With no spell to read from, the text comes back with its placeholders still in it.
    EXPECT_EQ(Util::ReplaceSkillTip("#29# stays", nullptr), "#29# stays");
    EXPECT_EQ(Util::ReplaceSkillTip("", &spell), "");
}
