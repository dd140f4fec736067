// The guild list and joining, and guild creation, on the sample character
// without a guild, against the sample server: the hub's guild button asks
// for the list and the player's application; the list follows the stored
// sort and show filter; a row's toggle unfolds the leader and recruitment
// panel under it and moves the rows below; applying to a full guild is
// refused with text 3031; joining a free guild at once closes the screen;
// the emblem chosen is the flag sent with the creation, whose diamonds are
// checked against the price first and reported as spent after the server's answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GuildFixture.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/player/GuildBaseData.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "engine/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "native/sdk/SdkDevice.h"
#include "ui/framework/MainUI.h"
#include "ui/lists/WindowInput.h"
#include "ui/screens/guild/ElementGuild.h"
#include "ui/screens/guild/GuildCreateUI.h"
#include "ui/screens/guild/GuildItemTableViewController.h"
#include "ui/screens/guild/GuildJoinUI.h"
#include "ui/screens/guild/WindowGuild.h"

using guildtest::GuildFixture;
using TzUI::GuildJoinUI;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

namespace {

// Opens the list the way the player does and finds rows by guild name, so the tests do not depend
// on cell order.
class GuildJoin : public GuildFixture {
protected:
    // The hub's guild button, then the server's list.
    GuildJoinUI* OpenList() {
        m_Hub->GuildBtnClick();
        Arrive();
        GuildJoinUI* screen = MainUI::GetUI<GuildJoinUI>(EUI::ui_guild_join);
        if (screen == nullptr) return nullptr;
        // Four rows are the whole sample list. The result of the wait is dropped, so a list that
        // stays shorter reaches the caller as it is, and the caller's own checks have to notice
        // it.
        Net([screen] { return screen->m_GuildList->TableData().size() == 4; });
        Frame();
        return screen;
    }
    static std::vector<std::string> Names(GuildJoinUI* screen) {
        std::vector<std::string> names;
        for (const auto& row : screen->m_GuildList->TableData()) names.push_back(row.m_TempGuildData->Name());
        return names;
    }
    // Looks through the cells that exist at the moment, skipping those with no guild set, and
    // gives null when none shows the name. The pointer does not own the row, so look it up again
    // after the list has been rebuilt.
    static TzUI::ElementGuild* Row(GuildJoinUI* screen, const std::string& name) {
        for (TzUI::TableViewCellBase* cell : screen->m_GuildList->Cells())
            if (auto row = cell->gameObject()->GetComponent<TzUI::ElementGuild>(); row && row->TempGuildData && row->TempGuildData->Name() == name)
                return row.get();
        return nullptr;
    }
    static float Y(engine::Component* c) {
        // y grows upwards, so a row that moves down gets a smaller value.
        return static_cast<engine::RectTransform*>(c->transform())->anchoredPosition().y;
    }
};

TEST_F(GuildJoin, TheHubsGuildButtonAsksForTheListAndItFollowsTheStoredSortAndShowFilter) {
    // The three numbers are key, order and show filter: 1 sorts by power, 1 puts the highest
    // first, 3 lets both free and by-application guilds through.
    GlobalPlayerSetting::instance()->SetGuildSort("1;1;3");
    // Sent() hands over the requests gathered so far and starts afresh, so the exact comparisons
    // below see those of the button alone.
    Sent();
    GuildJoinUI* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(Named(sent, "UIGetFamilyJoin"), std::vector<std::string>{"UIGetFamilyJoin(,2,{1,0})"});
    EXPECT_EQ(Named(sent, "UIGetCharApply"), std::vector<std::string>{"UIGetCharApply()"});
    EXPECT_TRUE(screen->m_AllowJoin);
    EXPECT_TRUE(Shown(screen, "bottom/btn_creat"));
    // Powers 61000, 52000, 38000 and 9000; by id, Dawn (301) would come first.
    EXPECT_EQ(Names(screen), (std::vector<std::string>{"Ember", "Dawn", "Frost", "Gale"})) << "power, highest first";
    std::vector<int> places;
    // m_TempID is the row's place in the shown order counted from 1, not the guild's id.
    for (const auto& row : screen->m_GuildList->TableData()) places.push_back(row.m_TempID);
    EXPECT_EQ(places, (std::vector<int>{1, 2, 3, 4}));
    TzUI::ElementGuild* ember = Row(screen, "Ember");
    ASSERT_NE(ember, nullptr);
    EXPECT_EQ(TextOf(ember, "num_people"), "24/24");
    EXPECT_EQ(TextOf(ember, "force/num_force"), "61000");
    EXPECT_EQ(TextOf(ember, "num_level"), "2");
    // The button follows how the guild takes members, not whether it has room: Ember is full and
    // still offers the application.
    EXPECT_TRUE(Shown(ember, "btn_apply"));
    EXPECT_FALSE(Shown(ember, "btn_join"));
    EXPECT_EQ(ember->IconLevelIconName, "icon_crown05") << "the list carries no war points";
    EXPECT_EQ(ember->BackGroundIconName, "b0003");

    // The stored show filter drives the list: free-join guilds by name, lowest first.
    GlobalPlayerSetting::instance()->SetGuildSort("0;0;1");
    screen->UpdateSort();
    EXPECT_EQ(Names(screen), (std::vector<std::string>{"Dawn", "Gale"}));
    // Key 7 names no field, so the order number 1 has nothing to reverse; filter 2 leaves the two
    // guilds that take applications.
    GlobalPlayerSetting::instance()->SetGuildSort("7;1;2");
    screen->UpdateSort();
    EXPECT_EQ(Names(screen), (std::vector<std::string>{"Ember", "Frost"})) << "an unknown key keeps the server's order";
}

TEST_F(GuildJoin, UnfoldingARowShowsItsLeaderAndMovesTheRowsBelow) {
    GlobalPlayerSetting::instance()->SetGuildSort("1;1;3");
    GuildJoinUI* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    TzUI::ElementGuild* dawn = Row(screen, "Dawn");
    TzUI::ElementGuild* frost = Row(screen, "Frost");
    ASSERT_TRUE(dawn && frost);
    const float before = Y(frost);
    ASSERT_TRUE(Tap(dawn, "expansion"));
    Frame();
    engine::SceneObject* panel = screen->m_WindowGuild->gameObject();
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(TextOf(screen->m_WindowGuild.get(), "txt_name"), "Aurora");
    EXPECT_EQ(TextOf(screen->m_WindowGuild.get(), "txt_post"), "Everyone welcome");
    // Dawn is second by power, so 2 is its place in the list; its id would be 301.
    EXPECT_EQ(screen->m_GuildList->ClickListID(), 2);
    // The row is looked up by name again, since the cell held before the tap may no longer be the
    // one that shows Frost.
    frost = Row(screen, "Frost");
    ASSERT_NE(frost, nullptr);
    EXPECT_LT(Y(frost), before - 79.0f) << "the row below moved down by the panel";
    // The toggle of the unfolded row folds it.
    ASSERT_TRUE(Tap(Row(screen, "Dawn"), "expansion"));
    Frame();
    EXPECT_FALSE(panel->activeInHierarchy());
    EXPECT_FLOAT_EQ(Y(Row(screen, "Frost")), before);
}

TEST_F(GuildJoin, ApplyingToAFullGuildIsRefusedAndJoiningAFreeOneClosesTheList) {
    GuildJoinUI* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    Sent();
    // The press sends the request although the guild is full; the refusal is the server's answer,
    // which is why the box has to be waited for.
    ASSERT_TRUE(Press(Row(screen, "Ember"), "btn_apply"));
    EXPECT_EQ(Named(Sent(), "UIJoinFamily"), std::vector<std::string>{"UIJoinFamily(302)"});
    ASSERT_TRUE(Until([] { return Box() != nullptr; }));
    Arrive();
    // A text not put into m_Texts reads as T and its number, so the check names the text's id and
    // not its wording.
    EXPECT_EQ(BoxText(), "T3031");
    // The box is closed before the next press: were it still up, BoxText could read the old
    // refusal instead of the new answer.
    MainUI::OnDestroyWindowUI(Box()->gameObject());
    Frame();

    // An application waits; its row's apply text turns red.
    ASSERT_TRUE(Press(Row(screen, "Frost"), "btn_apply"));
    ASSERT_TRUE(Net([] { return DB::instance()->GuildDB()->ApplyGuildID == 303; }));
    Arrive();
    EXPECT_EQ(BoxText(), "T3084");
    engine::Ref<engine::SceneObject> apply = Row(screen, "Frost")->gameObject()->FindChild("btn_apply/txt_apply");
    EXPECT_FLOAT_EQ(apply->GetComponent<engine::Text>()->color.r, 1.0f);
    EXPECT_FLOAT_EQ(apply->GetComponent<engine::Text>()->color.g, 0.0f);
    MainUI::OnDestroyWindowUI(Box()->gameObject());
    Frame();

    // A free guild takes the player at once.
    ASSERT_TRUE(Press(Row(screen, "Dawn"), "btn_join"));
    ASSERT_TRUE(Until([] { return !MainUI::IsExistUI(EUI::ui_guild_join); }));
    Arrive();
    EXPECT_EQ(BoxText(), "T3085");
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(Named(sent, "UIGetFamilyData").size(), 1u) << "the guild's data is asked for as the hub does";
}

TEST_F(GuildJoin, TheSearchShowsTheGuildFoundAsARowWithItsOwnPanel) {
    GuildJoinUI* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Press(screen, "top/btn_search"));
    Arrive();
    auto* input = MainUI::GetWindowUI<TzUI::WindowInput>(EUI::window_input);
    ASSERT_NE(input, nullptr);
    Enter(input, "window/area_input", "Gale");
    // Takes out the request OpenList caused, which has the same function name and would otherwise
    // make two.
    Sent();
    ASSERT_TRUE(Press(input, "window/page_search/btn_search"));
    EXPECT_EQ(Named(Sent(), "UIGetFamilyJoin"), std::vector<std::string>{"UIGetFamilyJoin(Gale,2,{1,0})"});
    ASSERT_TRUE(Net([input] { return Shown(input, "window/page_search/area_result/element_guild"); }));
    engine::Ref<engine::SceneObject> row = input->gameObject()->FindChild("window/page_search/area_result/element_guild");
    EXPECT_EQ(TextOf(row->GetComponent<TzUI::ElementGuild>().get(), "txt_guild"), "Gale");
    ASSERT_TRUE(Tap(row->GetComponent<TzUI::ElementGuild>().get(), "expansion"));
    // Gale's post holds a bold tag. A zero-width space after each < breaks the opening and the
    // closing tag, so the label shows them as plain characters.
    EXPECT_EQ(TextOf(input, "window/page_search/area_result/element_post/txt_post"), "<\u200bb>Newcomers<\u200b/b>")
        << "a guild's own words never become rich-text tags";
    EXPECT_FALSE(screen->m_WindowGuild->gameObject()->activeSelf()) << "the list's panel stays folded";
}

// The list's rows by each key the guild sort setting stores ("{0};{1};{2}":
// key, order, show filter), its numbers as they were.
TEST(GuildListRows, EveryStoredKeySortsByItsFieldAndOrderOneReversesIt) {
    TzUI::GuildItemTableViewController::GuildMap guilds;
    const auto add = [&guilds](int id, const char* name, int force, int lv, int created, int members, int rank, bool free) {
        auto g = std::make_shared<GuildBaseData>();
        g->SetID(id), g->SetName(name), g->SetForce(force), g->SetLv(lv), g->SetCreateTime(created);
        g->SetMemberNum(members), g->SetRank(rank), g->SetFreeApply(free);
        guilds.insert_or_assign(id, g);
    };
    // No two guilds share a value in a field that is sorted by, so each key has one right order.
    // Power, for example, is 100 for guild 2, 200 for 3 and 300 for 1.
    add(1, "b", 300, 2, 30, 5, 3, true);
    add(2, "c", 100, 3, 10, 7, 1, false);
    add(3, "a", 200, 1, 20, 6, 2, true);
    using K = TzUI::ESortGuildType;
    struct Case {
        K key;
        int number;
        std::vector<int> up;
    } cases[] = {{K::eSGT_Name, 0, {3, 1, 2}},       {K::eSGT_Power, 1, {2, 3, 1}},  {K::eSGT_Level, 2, {3, 1, 2}},
                 {K::eSGT_CreateTime, 3, {2, 3, 1}}, {K::eSGT_Number, 4, {1, 3, 2}}, {K::eSGT_Rank, 5, {2, 3, 1}}};
    const auto ids = [](const std::vector<TzUI::ElementGuildData>& rows) {
        std::vector<int> out;
        for (const auto& r : rows) out.push_back(r.m_TempGuildData->ID());
        return out;
    };
    for (const Case& c : cases) {
        // The setting stores the bare number, so the enum's values are part of the stored format
        // and must not shift.
        EXPECT_EQ(static_cast<int>(c.key), c.number);
        EXPECT_EQ(ids(TzUI::GuildItemTableViewController::Rows(guilds, 3, c.number, 0)), c.up) << c.number;
        // Reversing the expected ids is right because there are no ties; rows with equal values
        // would have to keep their order, as the next test checks.
        const std::vector<int> down(c.up.rbegin(), c.up.rend());
        EXPECT_EQ(ids(TzUI::GuildItemTableViewController::Rows(guilds, 3, c.number, 1)), down) << c.number;
    }
    EXPECT_EQ(ids(TzUI::GuildItemTableViewController::Rows(guilds, 1, 0, 0)), (std::vector<int>{3, 1})) << "free join";
    EXPECT_EQ(ids(TzUI::GuildItemTableViewController::Rows(guilds, 2, 0, 0)), (std::vector<int>{2})) << "by application";
    EXPECT_TRUE(TzUI::GuildItemTableViewController::Rows(guilds, 0, 0, 0).empty()) << "none";
    // Filter 7 hides nothing, key 6 sorts by nothing and order 1 then has no effect, so the map's
    // own order comes out.
    EXPECT_EQ(ids(TzUI::GuildItemTableViewController::Rows(guilds, 7, 6, 1)), (std::vector<int>{1, 2, 3})) << "as stored";
}

// Many guilds with few distinct values (so every key has ties, names
// included): each key, order and show filter gives the rows a stable sort of
// the shown guilds by that key gives, numbered from 1.
TEST(GuildListRows, ManyGuildsWithTiedKeysComeInTheOrderOfAStableSortOfTheShownOnes) {
    TzUI::GuildItemTableViewController::GuildMap guilds;
    for (int i = 0; i < 300; ++i) {
        auto g = std::make_shared<GuildBaseData>();
        // The ids step down by 7 from 5000 to 2907 without repeating, so insert_or_assign adds 300
        // guilds and replaces none.
        const int id = 5000 - 7 * i;  // the map's order is not the ids' order
        // The remainders leave few values: names g0 to g16, compared as text so that g10 comes
        // before g2, and power from -300 to 700 in steps of 100.
        g->SetID(id), g->SetName("g" + std::to_string(i * 31 % 17)), g->SetForce(i * 7 % 11 * 100 - 300);
        g->SetLv(i % 5), g->SetCreateTime(i * 13 % 9), g->SetMemberNum(i % 4), g->SetRank(i * 3 % 7);
        g->SetFreeApply(i % 3 != 0);
        guilds.insert_or_assign(id, g);
    }
    // Names are compared separately, so key 0 does not get here and the default branch stands for
    // key 5, the rank.
    const auto keyOf = [](const GuildBaseData& g, int sortType) -> long long {
        switch (sortType) {
            case 1: return g.Force();
            case 2: return g.Lv();
            case 3: return g.CreateTime();
            case 4: return g.MemberNum();
            default: return g.Rank();
        }
    };
    for (int show = 0; show <= 3; ++show)
        for (int sortType = 0; sortType <= 5; ++sortType)
            for (int sequence = 0; sequence <= 1; ++sequence) {
                // Built from the map's order with the class's own filter, so a mismatch here
                // points at the sorting; the filter's numbers are pinned by the test above.
                std::vector<std::shared_ptr<GuildBaseData>> expected;
                for (const auto& [id, g] : guilds)
                    if (TzUI::GuildItemTableViewController::CheckGuildTypeShow(*g, show)) expected.push_back(g);
                std::stable_sort(expected.begin(), expected.end(), [&](const auto& a, const auto& b) {
                    // Order 1 swaps the two operands instead of reversing the finished list. Equal
                    // guilds then compare as neither smaller in both directions and keep the map's
                    // order.
                    if (sortType == 0) return sequence == 1 ? b->Name() < a->Name() : a->Name() < b->Name();
                    const long long x = keyOf(*a, sortType), y = keyOf(*b, sortType);
                    return sequence == 1 ? y < x : x < y;
                });
                const std::vector<TzUI::ElementGuildData> rows =
                    TzUI::GuildItemTableViewController::Rows(guilds, show, sortType, sequence);
                ASSERT_EQ(rows.size(), expected.size()) << show << " " << sortType << " " << sequence;
                for (size_t k = 0; k < rows.size(); ++k) {
                    // Compares the shared pointers, so two guilds with equal keys that changed
                    // places are noticed.
                    EXPECT_EQ(rows[k].m_TempGuildData, expected[k]) << show << " " << sortType << " " << sequence << " @" << k;
                    EXPECT_EQ(rows[k].m_TempID, static_cast<int>(k) + 1);
                }
            }
}

class GuildCreate : public GuildFixture {
protected:
    // Starts from an open guild list if there is one, otherwise through the hub, and returns null
    // if the list or its create button cannot be had.
    TzUI::GuildCreateUI* OpenCreate() {
        GuildJoinUI* list = MainUI::GetUI<GuildJoinUI>(EUI::ui_guild_join);
        if (list == nullptr) {
            m_Hub->GuildBtnClick();
            Arrive();
            list = MainUI::GetUI<GuildJoinUI>(EUI::ui_guild_join);
        }
        if (list == nullptr || !Press(list, "bottom/btn_creat")) return nullptr;
        Arrive();
        return MainUI::GetUI<TzUI::GuildCreateUI>(EUI::ui_guild_create);
    }
};

TEST_F(GuildCreate, TheEmblemIsTheFlagSentAndTheDiamondsAreCheckedFirst) {
    TzUI::GuildCreateUI* screen = OpenCreate();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Flag(), 0x010101);
    ASSERT_TRUE(Tap(screen, "bottom/page_backplane/btn_backplane02"));
    ASSERT_TRUE(Tap(screen, "bottom/page_frame/btn_frame03"));
    ASSERT_TRUE(Tap(screen, "bottom/page_pattern/btn_pattern04"));
    // One byte for each part: background 2 lowest, frame 3 above it, pattern 4 above that.
    EXPECT_EQ(screen->Flag(), 0x040302);
    EXPECT_EQ(screen->BackPlaneName, "b0002");
    EXPECT_EQ(screen->FrameName, "p0003");
    EXPECT_EQ(screen->PatternName, "t0004");

    // No name: refused here.
    Sent();
    ASSERT_TRUE(Press(screen, "bottom/btn_create"));
    Arrive();
    EXPECT_EQ(BoxText(), "T3012");
    MainUI::OnDestroyWindowUI(Box()->gameObject());
    Frame();
    Enter(screen, "top/area_id", "Harbor");

    // One diamond short: the shortage box, and nothing sent.
    Me().Currency[eCI_PayGem] = 400, Me().Currency[eCI_FreeGem] = 99;
    // 400 + 99 = 499 against a price of 500, so both kinds of diamond count towards it.
    ASSERT_TRUE(Press(screen, "bottom/btn_create"));
    Arrive();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxText(), "T3001");
    EXPECT_EQ(Box()->WindowType, TzUI::WindowCheck::EWindowType::eWT_None);
    MainUI::OnDestroyWindowUI(Box()->gameObject());
    Frame();
    // Covers both refused presses since the record was last taken, the one without a name and this
    // one.
    EXPECT_TRUE(Named(Sent(), "UIFamilyCreate").empty());

    // Exactly the price: the confirmation, whose yes sends the name and flag;
    // a name the server refuses spends nothing.
    Me().Currency[eCI_FreeGem] = 100;
    native::SdkDevice::ClearCalls();
    // True only if the box that opens is the creation check and its yes could be pressed; the
    // shortage box gives false. The name is typed anew each time, so the lambda serves both
    // attempts.
    const auto confirm = [&](const std::string& name) {
        Enter(screen, "top/area_id", name);
        CoolDown();
        if (!Press(screen, "bottom/btn_create")) return false;
        Arrive();
        if (Box() == nullptr || Box()->WindowType != TzUI::WindowCheck::EWindowType::eWT_CreateGuildCheck) return false;
        return Press(Box(), "window/buttons/area_proscons/btn_positive");
    };
    ASSERT_TRUE(confirm("Dawn"));
    // The flag 0x040302 in decimal: 4 * 65536 + 3 * 256 + 2 = 262914.
    EXPECT_EQ(Named(Sent(), "UIFamilyCreate"), std::vector<std::string>{"UIFamilyCreate(Dawn,1,{262914})"});
    ASSERT_TRUE(Until([] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), "T3010") << "the name is taken";
    EXPECT_TRUE(native::SdkDevice::CallsOf("Native_EventLog_SpentCredits").empty());
    EXPECT_TRUE(MainUI::IsExistUI(EUI::ui_guild_create)) << "the screen stays with the choices";
    EXPECT_EQ(screen->Flag(), 0x040302);
    MainUI::OnDestroyWindowUI(Box()->gameObject());
    Frame();

    ASSERT_TRUE(confirm("Harbor"));
    EXPECT_EQ(Named(Sent(), "UIFamilyCreate"), std::vector<std::string>{"UIFamilyCreate(Harbor,1,{262914})"});
    // Waits for both the new guild id and the box, since the box alone would not show that the
    // guild exists.
    ASSERT_TRUE(Until([] { return Own().ID() != 0 && Box() != nullptr; }));
    const auto spent = native::SdkDevice::CallsOf("Native_EventLog_SpentCredits");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0].args[0].value_or(""), "500");
    EXPECT_EQ(spent[0].args[1].value_or(""), "eCI_FreeGem");
    EXPECT_EQ(BoxText(), "T3093");
    EXPECT_FALSE(MainUI::IsExistUI(EUI::ui_guild_create));
}

TEST_F(GuildCreate, TheRandomEmblemLeavesOneChoiceOnInEachPart) {
    TzUI::GuildCreateUI* screen = OpenCreate();
    ASSERT_NE(screen, nullptr);
    std::vector<bool> seen(6, false);
    // 60 rolls of three parts give 180 draws; with even odds the chance that one of the five
    // numbers is missing is far below one in a billion.
    for (int i = 0; i < 60; ++i) {
        screen->ClickRandonFlagBtn();
        for (int id : {screen->m_BackPlaneID, screen->m_FrameID, screen->m_PatternID}) {
            ASSERT_GE(id, 1);
            ASSERT_LE(id, 5);
            seen[static_cast<std::size_t>(id)] = true;
        }
        // Counts the frame toggles that are both shown and on; two on, or none, would leave it
        // unclear which frame was chosen.
        int on = 0;
        for (int n = 1; n <= 5; ++n)
            on += Shown(screen, "bottom/page_frame/btn_frame0" + std::to_string(n)) &&
                  screen->gameObject()->FindChild("bottom/page_frame/btn_frame0" + std::to_string(n))->GetComponent<engine::Toggle>()->isOn();
        ASSERT_EQ(on, 1);
    }
    EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), true), 5);
}

}  // namespace
