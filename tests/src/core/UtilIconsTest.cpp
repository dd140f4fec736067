/*
 * Checks how Util turns game values into image names, grade letters and coloured text. Most tests
 * run a table of inputs with expected strings and stream the input into the failure message, so a
 * failing row can be found. The tables concentrate on the edges of each range, because the helpers
 * differ there: some give an empty string, some fall back to the first or last image, and some
 * format whatever number they get. The round images also depend on the captured log, where the
 * order of calls matters.
 */
#include "core/Util.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {

TEST(UtilIconsTest, JobImages) {
    struct Case {
        EBioJobType job;
        const char *icon, *edge, *flag, *frame;
    };
    // The four real jobs have one image of each kind. The none and max markers and a negative
    // value give empty names from all four functions.
    const Case cases[] = {
        {eBJT_Defense, "role_tank01", "edge_role01", "flag_tank", "frame_role01"},
        {eBJT_Melee, "role_melee01", "edge_role02", "flag_melee", "frame_role02"},
        {eBJT_Remote, "role_ranger01", "edge_role03", "flag_ranger", "frame_role03"},
        {eBJT_Heal, "role_healer01", "edge_role04", "flag_healer", "frame_role04"},
        {eBJT_None, "", "", "", ""},
        {eBJT_Max, "", "", "", ""},
        {static_cast<EBioJobType>(-3), "", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::GetJobIcon(c.job), c.icon) << c.job;
        EXPECT_EQ(Util::GetJobEdgeIcon(c.job), c.edge) << c.job;
        EXPECT_EQ(Util::GetJobFlagIcon(c.job), c.flag) << c.job;
        EXPECT_EQ(Util::GetFrameIcon(c.job), c.frame) << c.job;
    }
}

TEST(UtilIconsTest, FormattedRoleNamesHaveTwoDigits) {
    EXPECT_EQ(Util::GetHeroEdgeRoleName(eBJT_Remote), "edge_role03");
    EXPECT_EQ(Util::GetHeroFrameName(eBJT_Heal), "frame_role04");
    // These two functions only format the number with two digits and do not check that it is a
    // job: 0 and 12 still give a name, where the lookups above give an empty string for values
    // outside the jobs.
    EXPECT_EQ(Util::GetHeroEdgeRoleName(0), "edge_role00");
    EXPECT_EQ(Util::GetHeroFrameName(12), "frame_role12");
}

TEST(UtilIconsTest, ItemFramesByColour) {
    // The none and max markers share the white frame, so an unset colour still gets an image.
    const std::pair<EItemColorType, const char*> cases[] = {
        {eICT_None, "frame_item01"},   {eICT_White, "frame_item01"},  {eICT_Green, "frame_item02"},
        {eICT_Blue, "frame_item03"},   {eICT_Purple, "frame_item04"}, {eICT_Orange, "frame_item05"},
        {eICT_Golden, "frame_item06"}, {eICT_Max, "frame_item01"},
    };
    for (const auto& [color, name] : cases) EXPECT_EQ(Util::GetFrameImgName(color), name) << color;
}

TEST(UtilIconsTest, EquipmentFramesByLevelBand) {
    // The bands are below 5, 5 to 10, 11 to 20, 21 to 30, 31 to 40 and from 41 up. Both sides of
    // each boundary are listed, so moving a limit by one breaks a row.
    const std::pair<int, const char*> cases[] = {
        {-1, "frame_equip01"}, {4, "frame_equip01"},  {5, "frame_equip02"},  {10, "frame_equip02"},
        {11, "frame_equip03"}, {20, "frame_equip03"}, {21, "frame_equip04"}, {30, "frame_equip04"},
        {31, "frame_equip05"}, {40, "frame_equip05"}, {41, "frame_equip06"},
    };
    for (const auto& [level, name] : cases) EXPECT_EQ(Util::GetEquipFrameName(level), name) << level;
}

TEST(UtilIconsTest, SpellRoundImages) {
    EXPECT_EQ(Util::GetSpellOrderImage(1), "icon_round01");
    EXPECT_EQ(Util::GetSpellOrderImage(4), "icon_round04");
    EXPECT_EQ(Util::GetSpellOrderImage(9), "icon_round09");
    EXPECT_EQ(Util::GetSpellOrderImage(0), "");
    EXPECT_EQ(Util::GetSpellOrderImage(-5), "");
    // Zero and negative rounds give an empty name silently. This has to be asserted before the
    // call with 10, which gives an empty name too but logs one error.
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error));
    EXPECT_EQ(Util::GetSpellOrderImage(10), "");
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "剩餘回合數不能超過10"), 1);
}

TEST(UtilIconsTest, GradeLetters) {
    // The two functions agree from 0 to 3 and differ outside: at -1 the rank is empty while the
    // family rank is F, and above 3 the rank is F while the family rank stays at S.
    const std::tuple<int, const char*, const char*> cases[] = {
        {-2, "F", "F"}, {-1, "", "F"}, {0, "C", "C"}, {1, "B", "B"},
        {2, "A", "A"},  {3, "S", "S"}, {4, "F", "S"}, {9, "F", "S"},
    };
    for (const auto& [grade, rank, family] : cases) {
        EXPECT_EQ(Util::GetRankStr(grade), rank) << grade;
        EXPECT_EQ(Util::GetFamilysBattleRankStr(grade), family) << grade;
    }
}

TEST(UtilTextTest, ColorMagentaWrapsTheText) {
    EXPECT_EQ(Util::ColorMagenta("QueryDB"), "<color=magenta>QueryDB</color>");
    EXPECT_EQ(Util::ColorMagenta(""), "<color=magenta></color>");
}

}  // namespace
