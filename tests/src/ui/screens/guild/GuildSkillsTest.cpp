// The guild skill screen and its technology pop-up: the rows of a skill the
// guild never researched, the time-left texts, the speed-up price by hours
// begun and the gem shortage box, marking, the replace box of a running
// order, the rank that may press, and the war mode's guard buff rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GuildFixture.h"
#include "data/player/CharData.h"
#include "data/player/GuildData.h"
#include "data/player/GuildSkillData.h"
#include "data/tables/GuildSkillQueryTable.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/SceneObject.h"
#include "native/sdk/SdkDevice.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/guild/ElementGuildSkill.h"
#include "ui/screens/guild/GuildSkillUI.h"
#include "ui/screens/guild/WindowTech.h"

using guildtest::GuildFixture;
using TzUI::ElementGuildSkill;
using TzUI::GuildSkillUI;
using TzUI::MainUI;
using TzUI::WindowTech;
using EUI = TzUI::UIName::EUI;

namespace {

// Written into the parameter table and used for the expected prices. The box texts further down
// spell out 10, so they have to change along with this value.
constexpr int kP = 10;  // gems an hour begun

// Every test has a level 3 guild with 5000 gold and two skills of three levels, an order and a
// technology. Skill() puts a research record into the guild, and Popup() draws a window for it
// without going through the page's rows.
class GuildSkills : public GuildFixture {
protected:
    void SetUp() override {
        m_Texts[439] = "{0}d{1}h";
        m_Texts[440] = "{0}h{1}m";
        m_Texts[3001] = "short {0}";
        m_Texts[3035] = "speed {0}";
        GuildFixture::SetUp();
        Own().SetID(7);
        Own().SetLv(3);
        Own().SetGold(5000);
    }
    void AddTables(tztest::TestTables& tables) override {
        // Added before the base AddTables(), like the texts that are filled in before the base
        // SetUp().
        m_Parameters.push_back({77, std::to_string(kP)});
        GuildFixture::AddTables(tables);
        // Group 1 an order, group 2 a technology, three levels each.
        int id = 1;
        // Ids run on across both groups: 1 to 3 for the order and 4 to 6 for the technology.
        for (int group : {1, 2})
            for (int lv = 1; lv <= 3; ++lv) {
                GuildSkillQueryRow row;
                row.m_ID = id++, row.m_Name = group == 1 ? "Rally" : "Forge", row.m_Group = group, row.m_Lv = lv;
                row.m_SkillType = group == 1 ? EGK_Order : EGK_Technology;
                // The spell id is built from group and level, so group 2 at level 3 gives 3223,
                // and the spell row below must use the same formula to be found. Needed guild
                // levels are 1, 3 and 5, so the level 3 guild meets the second step but not the
                // third. Needed experience is 0, 100 and 200.
                row.m_SkillID = 3200 + 10 * group + lv, row.m_NeedLv = 2 * lv - 1, row.m_NeedExp = 100 * (lv - 1);
                row.m_NeedGold = 1000 * lv, row.m_UseGold = group == 1 ? 200 : 0;
                tables.Row<GuildSkillQueryTable>(std::move(row));
                SpellQueryRow spell;
                spell.m_ID = 3200 + 10 * group + lv, spell.m_Name = (group == 1 ? "Rally " : "Forge ") + std::to_string(lv);
                tables.Row<SpellQueryTable>(std::move(spell));
            }
    }
    // Returns the very record stored in the guild, so a test can still change its times after the
    // screen is open.
    static std::shared_ptr<GuildSkillData> Skill(int group, int lv, int exp) {
        auto s = std::make_shared<GuildSkillData>();
        s->SetGroupID(group), s->SetLv(lv), s->SetExp(exp);
        Own().AddTechnologyData(s);
        return s;
    }
    GuildSkillUI* OpenSkills() { return OpenScreen<GuildSkillUI>(EUI::ui_guild_skill); }
    // The pop-up of the page, open under its first row for that record.
    WindowTech* Popup(GuildSkillUI* screen, const std::shared_ptr<GuildSkillData>& skill, bool pvp = false) {
        WindowTech* popup = (pvp ? screen->PvpWindowTech : screen->PveWindowTech).get();
        // The state is worked out before SetData() draws from it. A test that changes a record's
        // times or the player's rank therefore has to call Popup() again.
        skill->UpdateState();
        popup->m_GuildSkillData = skill;
        popup->SetData();
        return popup;
    }
    void CloseBox() {
        MainUI::OnDestroyWindowUI(Box()->gameObject());
        Frame();
    }
};

TEST_F(GuildSkills, TimeLeftReadsDaysAndHoursFromADayElseHoursAndMinutes) {
    struct Case {
        // Hours and minutes are cut, not rounded: 3599 seconds read 0h59m. From 86400 on, days and
        // hours take over, so 90061 seconds, a day, an hour and 61 seconds, read 1d1h.
        int remaining;
        std::string text;
    } cases[] = {{86399, "23h59m"}, {86400, "1d0h"}, {3599, "0h59m"}, {90061, "1d1h"}, {0, "0h0m"}};
    for (const Case& c : cases) {
        // The clock is set anew for each row, so that time spent on earlier rows cannot take a
        // second off the remainder.
        Me().SetServerTime(1'700'000'000.0);
        EXPECT_EQ(TzUI::SlotGuildSkill::GetLastTimeText(1'700'000'000 + c.remaining), c.text) << c.remaining;
    }
    // An end time of 0 means none and gives an empty text, unlike an end that is just reached,
    // which reads 0h0m.
    EXPECT_EQ(TzUI::SlotGuildSkill::GetLastTimeText(0), "") << "no end";
}

TEST_F(GuildSkills, ASkillNeverResearchedShowsLevelZeroWithTheFirstLevelsRow) {
    JoinAs(EGM_R3);
    GuildSkillUI* screen = OpenSkills();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->PveSkillPage->m_tableData.size(), 1u) << "orders on the first page";
    ASSERT_EQ(screen->PvpSkillPage->m_tableData.size(), 1u) << "technologies on the second";
    auto rows = screen->PveSkillPage->gameObject()->GetComponentsInChildren<ElementGuildSkill>(false);
    ASSERT_FALSE(rows.empty());
    ElementGuildSkill* row = rows.front().get();
    EXPECT_EQ(TextOf(row, "num_level"), "0");
    EXPECT_EQ(TextOf(row, "txt_guild"), "Rally 1");
    // The question mark makes the check fail with a readable value, and not a crash, if the row
    // found no spell.
    EXPECT_EQ(row->GuildSkillIconName, row->SpellData != nullptr ? row->SpellData->Icon() : "?");
    EXPECT_EQ(Own().GetTechnologyByID(1), nullptr) << "the fresh record is not stored";
    // Expanding opens the page's pop-up under the row; again closes it.
    row->ShowWindowTech();
    EXPECT_EQ(screen->PveSkillPage->ClickListID(), 1);
    EXPECT_TRUE(screen->PveWindowTech->gameObject()->activeSelf());
    row->ShowWindowTech();
    // -1 stands for no expanded row. The same click opens and closes, so both the page's mark and
    // the window's visibility have to follow.
    EXPECT_EQ(screen->PveSkillPage->ClickListID(), -1);
    EXPECT_FALSE(screen->PveWindowTech->gameObject()->activeSelf());
}

TEST_F(GuildSkills, TheSpeedUpCostsPForEachHourBegunAndAShortfallOpensTheShortageBox) {
    // The price is kP times one more than the full hours left. A remainder of exactly 3600 seconds
    // thus already costs two hours, and 7201 costs three, where plain rounding up would charge one
    // for the first.
    for (const auto& [seconds, price] : std::vector<std::pair<int, int>>{{1, kP}, {3599, kP}, {3600, 2 * kP}, {7201, 3 * kP}}) {
        Me().SetServerTime(1'700'000'000.0);
        EXPECT_EQ(WindowTech::SpeedUpPrice(1'700'000'000 + seconds), price) << seconds;
    }
    JoinAs(EGM_R3);
    GuildSkillUI* screen = OpenSkills();
    std::shared_ptr<GuildSkillData> rally = Skill(1, 1, 0);
    Me().SetServerTime(1'700'000'000.0);
    // Ten minutes left fall into the first hour, so the price is kP, and one gem less is enough to
    // bring up the shortage box.
    rally->SetResearchTime(1'700'000'000 + 600);
    WindowTech* popup = Popup(screen, rally);
    EXPECT_TRUE(Usable(popup, "btn_research")) << "researching: the speed-up";
    EXPECT_TRUE(popup->gameObject()->FindChild("btn_research/speed_up")->activeSelf());

    Me().Currency[eCI_PayGem] = 0, Me().Currency[eCI_FreeGem] = kP - 1;
    popup->ResearchBtnClick();
    Arrive();
    EXPECT_EQ(BoxText(), "short 10");
    // Cleared before the box is closed, so that anything logged by the closing itself would be
    // caught.
    native::SdkDevice::ClearCalls();
    CloseBox();
    EXPECT_TRUE(native::SdkDevice::CallsOf("Native_EventLog_SpentCredits").empty()) << "a box closed spends nothing";

    Me().Currency[eCI_FreeGem] = kP;
    Sent();
    popup->ResearchBtnClick();
    Arrive();
    EXPECT_EQ(BoxText(), "speed 10");
    ASSERT_TRUE(Press(Box(), "window/buttons/area_proscons/btn_positive"));
    // The argument is the skill's group. In contrast to the raid unlock, the spending is already
    // logged here when the yes is pressed, without waiting for an answer.
    EXPECT_EQ(Named(Sent(), "UIClearResearchTime"), std::vector<std::string>{"UIClearResearchTime(1,{1})"});
    const auto spent = native::SdkDevice::CallsOf("Native_EventLog_SpentCredits");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0].args[0].value_or(""), "10");
    EXPECT_EQ(spent[0].args[2].value_or(""), "eBSL_FamilyResearch");
}

TEST_F(GuildSkills, UsingAnOrderWhileAnotherRunsIsSentOnlyFromTheReplaceBox) {
    JoinAs(EGM_R3);
    GuildSkillUI* screen = OpenSkills();
    std::shared_ptr<GuildSkillData> rally = Skill(1, 1, 0);
    Me().SetServerTime(1'700'000'000.0);
    // Group 9 is in none of the rows above, so the running order is surely another one than Rally.
    // Its end lies an hour ahead, which makes it still active.
    Own().SetUseSkillGroup(9);
    Own().SetUseSkillTime(1'700'000'000 + 3600);
    WindowTech* popup = Popup(screen, rally);
    ASSERT_TRUE(Usable(popup, "btn_start"));
    Sent();
    popup->StartBtnClick();
    Arrive();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->WindowType, TzUI::WindowCheck::EWindowType::eWT_GuildUseTech);
    // The first yes only leads on to the replace box. The request goes out with the second yes, so
    // a running order is not replaced by a single press.
    ASSERT_TRUE(Press(Box(), "window/buttons/area_proscons/btn_positive"));
    Arrive();
    EXPECT_TRUE(Named(Sent(), "UIUseSkill").empty()) << "not from the pop-up";
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxText(), "T3124");
    ASSERT_TRUE(Press(Box(), "window/buttons/area_proscons/btn_positive"));
    EXPECT_EQ(Named(Sent(), "UIUseSkill"), std::vector<std::string>{"UIUseSkill(1,{1})"});
}

TEST_F(GuildSkills, MarkingAndPressingFollowTheRankAndTheKind) {
    JoinAs(EGM_R3);
    GuildSkillUI* screen = OpenSkills();
    // 100 is exactly what level 2 needs, so reaching the limit is enough for the research button.
    std::shared_ptr<GuildSkillData> rally = Skill(1, 1, 100);
    std::shared_ptr<GuildSkillData> forge = Skill(2, 1, 100);
    WindowTech* popup = Popup(screen, rally);
    EXPECT_TRUE(Usable(popup, "btn_mark"));
    EXPECT_TRUE(Usable(popup, "btn_research")) << "the experience reached";
    Sent();
    popup->MarkBtnClick();
    EXPECT_EQ(Named(Sent(), "UISetSkillGroup"), std::vector<std::string>{"UISetSkillGroup(1,{1})"});
    // Sets the mark by hand in place of the server's answer. From then on a press for the same
    // group sends nothing.
    Own().SetSkillGroup(1);
    popup->MarkBtnClick();
    EXPECT_TRUE(Named(Sent(), "UISetSkillGroup").empty()) << "already the marked one";

    WindowTech* pvp = Popup(screen, forge, true);
    EXPECT_FALSE(Usable(pvp, "btn_start")) << "a technology is never used";

    // An R2 sees the buttons but presses none; the markers still show.
    JoinAs(EGM_R2);
    Me().SetServerTime(1'700'000'000.0);
    rally->SetCdTime(1'700'000'000 + 60);
    // Drawn again so that both the lower rank and the cooldown of 60 seconds are taken in. The
    // rank closes the buttons, but the speed-up marker depends on the cooldown alone.
    popup = Popup(screen, rally);
    for (const char* b : {"btn_mark", "btn_research", "btn_start"}) EXPECT_FALSE(Usable(popup, b)) << b;
    EXPECT_TRUE(popup->gameObject()->FindChild("btn_start/speed_up")->activeSelf());
}

}  // namespace
