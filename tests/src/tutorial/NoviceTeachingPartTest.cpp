// The stored form of tutorial assets: the sample's parts read, and records a
// tutorial could not play are refused with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tutorial/NoviceTeachingPart.h"

namespace {

using json = nlohmann::json;
using EndType = NoviceTeachingEndData::ENoviceTeachingEndType;

// The folder is read as it stands, so a tutorial added to it is tested without a change here.
// EXPECT rather than ASSERT lets the loop go on after a bad file and name every one that fails.
TEST(NoviceTeachingPartData, EverySampleTutorialReads) {
    const std::filesystem::path folder = std::filesystem::path(TZ_SOURCE_DIR) / "content/sample/bundles/noviceteaching";
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        NoviceTeachingPart part;
        std::string error;
        EXPECT_TRUE(NoviceTeachingPart::FromJson(json::parse(text.str()), part, error))
            << entry.path().filename() << ": " << error;
        EXPECT_FALSE(part.m_teachingGroupDatas.empty()) << entry.path().filename();
        ++read;
    }
    // An empty folder would pass the loop without a single check, so a minimum number of files is
    // required.
    EXPECT_GE(read, 6);
}

// The text mixes both spellings of an enum: "ENTE_GuideText" by name, and 2 and 7 by value, which
// must read as eTT_Move and ENTE_BattleJudge. Everything it leaves out has to come back with the
// default of its field.
TEST(NoviceTeachingPartData, FieldsTakeValuesOrValueNamesAndKeepTheirDefaults) {
    NoviceTeachingPart part;
    std::string error;
    ASSERT_TRUE(NoviceTeachingPart::FromJson(json::parse(R"({"m_teachingGroupDatas": [
        {"m_teachingDatas": [{"m_excuteType": "ENTE_GuideText", "m_transitionType": 2, "m_guideTextID": 1055},
                             {"m_maskAryRect": [[1, 2, 3, 4], [5, 6, 7, 8], [9, 9, 9, 9]]}],
         "m_endData": {"m_endType": "ENTE_ComponentList"}},
        {"m_endData": {"m_endType": 7, "m_battleJudge": "1:2:5:0"}}]})"),
                                             part, error))
        << error;
    // The text has no m_skip, so true is the default.
    EXPECT_TRUE(part.m_skip);
    ASSERT_EQ(part.m_teachingGroupDatas.size(), 2u);
    const NoviceTeachingPartData& first = part.m_teachingGroupDatas[0];
    ASSERT_EQ(first.m_teachingDatas.size(), 2u);
    EXPECT_EQ(first.m_teachingDatas[0].m_excuteType, ENoviceTeachingExecuteType::ENTE_GuideText);
    EXPECT_EQ(first.m_teachingDatas[0].m_transitionType, ETansitionType::eTT_Move);
    EXPECT_EQ(first.m_teachingDatas[0].m_guideTextID, 1055);
    EXPECT_TRUE(first.m_teachingDatas[0].m_attendEndJudge);
    EXPECT_FLOAT_EQ(first.m_teachingDatas[0].m_maskBackgroundColor.a, 0.8f);
    // The second record names no m_excuteType, which makes it a mask.
    EXPECT_EQ(first.m_teachingDatas[1].m_excuteType, ENoviceTeachingExecuteType::ENTE_Mask);
    EXPECT_EQ(first.m_teachingDatas[1].m_maskAryRect.size(), 3u);
    EXPECT_EQ(first.m_endData.m_endType, EndType::ENTE_ComponentList);
    // The default of 1 cut also satisfies the drag check, which refuses 0, so a drag that leaves
    // the field out is still valid.
    EXPECT_EQ(first.m_endData.m_slideCutX, 1);
    EXPECT_EQ(part.m_teachingGroupDatas[1].m_endData.m_endType, EndType::ENTE_BattleJudge);
}

TEST(NoviceTeachingPartData, RecordsATutorialCannotPlayAreRefused) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each text has a single defect, and the reason is a fragment that must occur in the error, so
    // a record refused for another cause fails the test. "0:0:5" has three fields where four are
    // needed, [1, 2, 3] lacks the rect's fourth number, and the 1 given for m_skip is not taken
    // for true.
    const Case cases[] = {
        {R"({"m_teachingGroupDatas": [{"m_endData": {"m_endType": "ENTE_Drag", "m_slideCutX": 0}}]})", "cut"},
        {R"({"m_teachingGroupDatas": [{"m_endData": {"m_endType": 1, "m_slideCutY": -1}}]})", "cut"},
        {R"({"m_teachingGroupDatas": [{"m_endData": {"m_endType": "ENTE_BattleJudge", "m_battleJudge": "0:0:5"}}]})",
         "four fields"},
        {R"({"m_teachingGroupDatas": [{"m_teachingDatas": [{"m_excuteType": "ENTE_Nothing"}]}]})", "m_excuteType"},
        {R"({"m_teachingGroupDatas": [{"m_teachingDatas": [{"m_maskAryRect": [[1, 2, 3]]}]}]})", "m_maskAryRect"},
        {R"({"m_skip": 1})", "m_skip"},
        {R"([])", "object"},
    };
    for (const Case& c : cases) {
        NoviceTeachingPart part;
        std::string error;
        // A bad record is reported by the return value and the error text. An exception from
        // FromJson would fail the test.
        EXPECT_FALSE(NoviceTeachingPart::FromJson(json::parse(c.text), part, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
    // A drag grid of 0 cuts in a part that is no drag is harmless.
    NoviceTeachingPart part;
    std::string error;
    EXPECT_TRUE(NoviceTeachingPart::FromJson(
        json::parse(R"({"m_teachingGroupDatas": [{"m_endData": {"m_endType": "ENTE_Click", "m_slideCutX": 0}}]})"),
        part, error));
}

}  // namespace
