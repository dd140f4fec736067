// The hero collection screen, the encyclopedia page and its windows on the
// sample character, against the sample server: the rows of a group (owned
// heroes first, three to a row), the new mark of a hero gained since the
// last visit, the rating stars and the vote, the comment list with its
// likes and the comment cool-down, the skill page, the story window's poses
// and the relationship stories.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "CollectionFixture.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/AchievementDB.h"
#include "data/player/AchievementInfo.h"
#include "data/player/CharData.h"
#include "data/player/CollectionDB.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/tables/AchievementQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIPolygon.h"
#include "support/PackedLoader.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/screens/collection/CollectRows.h"
#include "ui/screens/collection/CollectUI.h"
#include "ui/screens/collection/CollectionDiscuss.h"
#include "ui/screens/collection/CollectionReview.h"
#include "ui/screens/collection/CollectionUI.h"
#include "ui/screens/collection/WindowScreenHeroStory.h"
#include "ui/screens/collection/WindowVote.h"
#include "ui/screens/dialog/DialogUI.h"

using collectiontest::CollectionFixture;
using TzUI::CollectionUI;
using TzUI::CollectUI;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

namespace {

// Opens the hero collection, the encyclopedia page and its windows by pressing their buttons, then
// reads back rows, texts, the comment store and the requests sent. The helpers below turn list
// rows and records into plain pointers and ids. Each test acts, lets pending work finish with
// Arrive, Run or Net, and only then checks. Sent() empties the request log as it returns it, so a
// bare call drops earlier requests before an exact comparison. A server answer can rebuild rows,
// so a row pointer must not be kept across one.
class Collection : public CollectionFixture {
protected:
    // The row views shown now, in list order.
    template <class Row, class List>
    static std::vector<Row*> Rows(List* list) {
        std::vector<Row*> rows;
        // A cell without a Row component is skipped, so the result can be shorter than the cell
        // list. The pointers do not own the rows.
        for (TzUI::TableViewCellBase* cell : list->Cells())
            if (auto row = cell->gameObject()->template GetComponent<Row>()) rows.push_back(row.get());
        return rows;
    }
    // Gives nullptr when no row on display holds the hero, even if the list's data does.
    static TzUI::ElementCollect* RowWith(CollectUI* screen, int hero) {
        for (TzUI::ElementCollect* row : Rows<TzUI::ElementCollect>(screen->m_ItemList()))
            for (int id : row->HeroID)
                if (id == hero) return row;
        return nullptr;
    }
    static TzUI::ElementDiscuss* CommentRow(CollectionUI* page, int id) {
        // A row that has no comment attached is passed over before its id is read.
        for (TzUI::ElementDiscuss* row : Rows<TzUI::ElementDiscuss>(page->DiscussList()))
            if (row->m_DiscussData && row->m_DiscussData->m_DiscussID == id) return row;
        return nullptr;
    }
    // Reads the list's records and not its views, so comments scrolled out of sight count too and
    // the order is that of the data.
    static std::vector<int> CommentIds(CollectionUI* page) {
        std::vector<int> ids;
        for (const auto& record : page->DiscussList()->TableData()) ids.push_back(record.m_DiscussData->m_DiscussID);
        return ids;
    }
    static CollectionDB& Store() { return *DB::instance()->CollectionDB(); }
    // Takes stars 1 to 5, since the number goes straight into the node name: 3 reads star03. The
    // result is the drawn part of the lit image, from 0 for empty to 1 for full.
    static float Fill(CollectionUI* page, int star) {
        engine::Ref<engine::SceneObject> node =
            page->gameObject()->FindChild("top/vote/area_stars/star0" + std::to_string(star) + "/star/on");
        return node->GetComponent<engine::Image>()->fillAmount;
    }
};

TEST_F(Collection, TheHubOpensGroupOneWithOwnedHeroesFirstInRowsOfThree) {
    CollectUI* screen = OpenCollect();
    ASSERT_NE(screen, nullptr);
    // The hub menu stays on the stack beneath the collection screen, which is what closing the
    // screen returns to.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_collect"}));
    EXPECT_EQ(TzUI::UI::m_CollectSort(), ECB_Belong01);
    const auto& records = screen->m_ItemList()->TableData();
    // Seven heroes at three to a row need 7 / 3 rounded up, so three records.
    ASSERT_EQ(records.size(), 3u);
    // The owned 9002 and 9005 move to the front and both parts keep ascending ids, so 9001 fills
    // the third slot. The flags in m_IsGet run parallel to the ids and must be moved with them.
    EXPECT_EQ(records[0].m_TampleID, (std::vector<int>{9002, 9005, 9001}));
    EXPECT_EQ(records[0].m_IsGet, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(records[1].m_TampleID, (std::vector<int>{9003, 9004, 9006}));
    EXPECT_EQ(records[1].m_IsGet, (std::vector<bool>{false, false, false}));
    // The last record holds the one hero left over, 7 - 6, and is not padded with empty ids. The
    // row view hides the two spare buttons instead.
    EXPECT_EQ(records[2].m_TampleID, (std::vector<int>{9007}));
    TzUI::ElementCollect* last = RowWith(screen, 9007);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(Shown(last, "btn_collect01"));
    EXPECT_FALSE(Shown(last, "btn_collect02"));
    EXPECT_FALSE(Shown(last, "btn_collect03"));
    TzUI::ElementCollect* first = RowWith(screen, 9002);
    ASSERT_NE(first, nullptr);
    // Slot 0 is the owned 9002, whose white tint leaves the picture's colours as they are. Slot 2
    // is 9001, not owned, tinted black at about half opacity.
    EXPECT_EQ(first->CollentBtnList()[0].m_IconHero->color, engine::Color::white());
    EXPECT_EQ(first->CollentBtnList()[2].m_IconHero->color, engine::Color::FromBytes(0, 0, 0, 128)) << "a silhouette";
    // The name is written even for a hero the player does not own.
    EXPECT_EQ(TextOf(first, "btn_collect03/area_hero/txt_name"), "hero9001");
    // A group page switched on lists its heroes at once.
    screen->SetGroup(1);
    // SetGroup counts from 0, so 1 means the second group. The choice is kept in the static UI
    // state and not only in the screen.
    EXPECT_EQ(TzUI::UI::m_CollectSort(), ECB_Belong02);
    ASSERT_EQ(screen->m_ItemList()->TableData().size(), 1u);
    EXPECT_EQ(screen->m_ItemList()->TableData()[0].m_TampleID, std::vector<int>{1001});
}

// Follows the mark through its three states: New before the first visit, Reading while the screen
// that first drew it is open, Read once that screen is closed. The mark is drawn for the first
// two.
TEST_F(Collection, ANewHeroShowsItsMarkOnThisVisitAndNotOnTheNextOrAfterARestart) {
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    ASSERT_EQ(settings->GetCollectionStatus(9002), GlobalPlayerSetting::eCS_New);
    CollectUI* screen = OpenCollect();
    ASSERT_NE(screen, nullptr);
    TzUI::ElementCollect* row = RowWith(screen, 9002);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row, "btn_collect01/img_get")) << "gained since the last visit";
    EXPECT_FALSE(Shown(row, "btn_collect02/img_get")) << "9005 was seen before";
    // Drawing the row has already moved the stored state on, yet the mark is still visible.
    // Reading must therefore count as marked, or any redraw on the same visit would lose it.
    EXPECT_EQ(settings->GetCollectionStatus(9002), GlobalPlayerSetting::eCS_Reading);
    // Drawn again on this visit, it keeps the mark.
    screen->SetGroup(0);
    EXPECT_TRUE(Shown(RowWith(screen, 9002), "btn_collect01/img_get"));
    // Closing the screen ends the visit. Arrive lets the close finish before the state is read,
    // because the step from Reading to Read belongs to it.
    MainUI::OnDestroyTopUI(true, true);
    Arrive();
    EXPECT_EQ(settings->GetCollectionStatus(9002), GlobalPlayerSetting::eCS_Read);
    screen = OpenCollect();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Shown(RowWith(screen, 9002), "btn_collect01/img_get")) << "the next visit";
    MainUI::OnDestroyTopUI(true, true);
    Arrive();
    // A restart reads the marks back from the character's setting.
    settings->InitCollectionStatus();
    EXPECT_EQ(settings->GetCollectionStatus(9002), GlobalPlayerSetting::eCS_Read);
    screen = OpenCollect();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Shown(RowWith(screen, 9002), "btn_collect01/img_get"));
}

TEST_F(Collection, AHeroButtonOpensItsPageWithTheRatingStarsAndTheSkills) {
    CollectUI* screen = OpenCollect();
    ASSERT_NE(screen, nullptr);
    screen->SetGroup(1);
    TzUI::ElementCollect* row = RowWith(screen, 1001);
    ASSERT_NE(row, nullptr);
    // Group two holds only hero 1001, so it sits in the first slot.
    ASSERT_TRUE(Press(row, "btn_collect01"));
    Arrive();
    CollectionUI* page = MainUI::GetUI<CollectionUI>(EUI::ui_collection);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->HeroID, 1001);
    EXPECT_EQ(page->Group(), ECB_Belong02);
    EXPECT_EQ(TextOf(page, "top/txt_name"), "hero1001");
    EXPECT_EQ(TextOf(page, "top/txt_title"), "nick1");
    EXPECT_TRUE(Shown(page, "top/get"));
    // The server's average of 2.5.
    EXPECT_EQ(TextOf(page, "top/vote/num_evaluate"), "2.5");
    // Each star shows what is left of 2.5 after the stars before it, held between 0 and 1: 2.5 and
    // 1.5 fill the first two, 0.5 fills half of the third, and nothing remains for the last two.
    const float fills[] = {1.0f, 1.0f, 0.5f, 0.0f, 0.0f};
    for (int star = 1; star <= 5; ++star) EXPECT_FLOAT_EQ(Fill(page, star), fills[star - 1]) << star;
    EXPECT_TRUE(Usable(page, "top/vote/btn_vote"));
    EXPECT_TRUE(Usable(page, "bottom/page_info/area_persona/btn_story")) << "owned";
    // Grades: S+, A, none, D-, and none for a value past D-.
    const std::string grades[] = {"<color=#CF6D86FF>S+</color>", "<color=#9BDBD7>A</color>", "", "<color=#524E4DFF>D-</color>", ""};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(TextOf(page, "bottom/page_info/area_values/values/num_value0" + std::to_string(i)), grades[i - 1]) << i;
    // The unique skill costs 450: two pips; the missing elite skill keeps its place.
    ASSERT_TRUE(Press(page, "bottom/area_tabs/tab_skill"));
    EXPECT_TRUE(Shown(page, "bottom/page_skill"));
    EXPECT_FALSE(Shown(page, "bottom/page_info"));
    // Index 2 is the unique skill, the one entry here that shows an energy cost.
    page->SetInfo(2);
    EXPECT_TRUE(Shown(page, "bottom/page_skill/area_info/txt_costep"));
    const std::string cost = "bottom/page_skill/area_info/txt_costep/cost/pos_0";
    EXPECT_TRUE(Shown(page, cost + "1"));
    EXPECT_TRUE(Shown(page, cost + "2"));
    // The third pip must be off as well, otherwise a page that lit every pip would pass.
    EXPECT_FALSE(Shown(page, cost + "3"));
    EXPECT_EQ(TextOf(page, "bottom/page_skill/area_info/txt_name"), "spell521");
    // The missing elite skill leaves an entry with an empty name at index 3, so the next one stays
    // at index 4. Closing the gap would make SetInfo's indices point at the wrong skills.
    EXPECT_TRUE(page->Skills()[3].m_Name.empty());
    EXPECT_EQ(page->Skills()[4].m_Name, "spell541");
    page->SetInfo(1);
    // Going from the unique skill to another one has to hide the cost that the previous selection
    // switched on.
    EXPECT_FALSE(Shown(page, "bottom/page_skill/area_info/txt_costep")) << "only the unique skill shows its cost";
    EXPECT_EQ(TextOf(page, "bottom/page_skill/area_info/area_cd/txt_cd"), "CD 3");
    // This page is filled although its tab was not pressed in this test.
    EXPECT_EQ(TextOf(page, "bottom/page_upskill/area_info/txt_name"), "spell551");
}

TEST_F(Collection, AHeroNotOwnedLeavesTheStoryButtonInertAndNoOwnedMark) {
    // The hero has to be gone before the page opens, so that the page is built for a hero the
    // player lacks.
    DB::instance()->HeroDB()->RemoveHeroData(1002);
    CollectionUI* page = OpenPage(1002);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Shown(page, "top/get"));
    EXPECT_FALSE(Usable(page, "bottom/page_info/area_persona/btn_story"));
    EXPECT_FLOAT_EQ(Fill(page, 1), 0.0f) << "no rating from the server";
}

TEST_F(Collection, ASumOfNoGrowthDrawsNoPolygon) {
    // The sample's parameters hold no polygon weights: every share is 0.
    EXPECT_EQ(CollectionUI::Shares({10, 20, 30, 40, 50}, {0, 0, 0, 0, 0}), (std::array<float, 5>{}));
    // With equal weights and values that add up to 100, each share in percent equals its value: 40
    // of 100 gives 40. The zero weights above make the total 0, where the answer must be five
    // zeros and not the result of dividing by zero.
    const std::array<float, 5> shares = CollectionUI::Shares({10, 20, 30, 40, 0}, {1, 1, 1, 1, 1});
    EXPECT_FLOAT_EQ(shares[3], 40.0f);
    EXPECT_FLOAT_EQ(shares[4], 0.0f);
    CollectionUI* page = OpenPage(1001);
    ASSERT_NE(page, nullptr);
    // Some time has to pass first, so that a polygon drawn a few frames late would be caught by
    // the checks below.
    Run(0.2f);
    EXPECT_FALSE(page->PolygonRendered());
    engine::Ref<engine::SceneObject> node = page->gameObject()->FindChild("bottom/page_info/area_polygon/img_polygon/polygon");
    // Asks the polygon component itself besides the page's own flag: it was not rebuilt even once.
    EXPECT_EQ(node->GetComponent<engine::UIPolygon>()->rebuilds(), 0);
    // The numbers beside the polygon are still written when nothing is drawn.
    EXPECT_EQ(TextOf(page, "bottom/page_info/area_polygon/values/num_value01"), "0.0%");
}

TEST_F(Collection, CommentsListTheMostLikedFirstAndALikeShowsAtOnceAndGoesOnce) {
    CollectionUI* page = OpenPage(1001);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Press(page, "bottom/area_tabs/tab_discuss"));
    // Stored 5, 9, 9, 2 likes: the later 9 first.
    EXPECT_EQ(CommentIds(page), (std::vector<int>{3, 2, 1, 4}));
    // Comment 4 has the fewest likes. Going from 2 to 3 still leaves it behind comment 1 with 5,
    // so the like does not change the order.
    TzUI::ElementDiscuss* row = CommentRow(page, 4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(row, "heart/txt_heart"), "2");
    // Drops the requests made while opening the page, so that the count below starts from the tap.
    Sent();
    // Tapped without a frame: the server's answer, which rebuilds the rows,
    // cannot arrive before the checks.
    ASSERT_TRUE(Tap(row, "btn_great"));
    EXPECT_EQ(TextOf(row, "heart/txt_heart"), "3") << "at once";
    EXPECT_TRUE(row->gameObject()->FindChild("heart")->GetComponent<engine::Toggle>()->isOn());
    EXPECT_FALSE(Usable(row, "btn_great"));
    // Calls the handler directly, past the button that is already off. The handler has to refuse
    // the second like by itself.
    row->ClickLike();
    const std::vector<std::string> sent = Sent();
    // Two attempts must give one request with the comment's id. Count is used so that other
    // requests in the log do not matter.
    EXPECT_EQ(Count(sent, "UIUpdateCollectionCommentLikes(4,true)"), 1);
    // The server counts it and sends the store back.
    ASSERT_TRUE(Net([] {
        auto comments = Store().GetDiscussDataListByHeroID(1001);
        // The size is tested first, so the fourth entry is read only when it exists. The count and
        // the player's own like must both have come back from the store.
        return comments.size() == 4 && comments[3]->m_LikeTimes == 3 && comments[3]->m_IsPlayerLike;
    }));
}

TEST_F(Collection, ALikeCountAbove999ReadsShortAndOtherPlayersTagsStayText) {
    EXPECT_EQ(TzUI::ElementDiscuss::LikeText(999), "999");
    // 999 is the highest count written in full. From 1000 on the text stays the same.
    EXPECT_EQ(TzUI::ElementDiscuss::LikeText(1000), "999+");
    CollectionUI* page = OpenPage(1002);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Press(page, "bottom/area_tabs/tab_discuss"));
    TzUI::ElementDiscuss* row = CommentRow(page, 5);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(row, "heart/txt_heart"), "999+");
    // The expected text goes through the same Plain call, which makes a player's tags readable
    // characters instead of colour markup.
    EXPECT_EQ(TextOf(row, "txt_id"), TzUI::UIText::Plain("<color=#FF0000>Mallory</color>"));
    // Without this check the line above would also pass if Plain returned its input unchanged and
    // the tags took effect.
    EXPECT_NE(TextOf(row, "txt_id"), "<color=#FF0000>Mallory</color>");
    // The comment's body needs the same treatment as the name, or a player could enlarge the text
    // in everyone's list.
    EXPECT_EQ(TextOf(row, "txt_discuss"), TzUI::UIText::Plain("<size=80>huge</size> words"));
}

TEST_F(Collection, APostWithinTheCoolDownOpensTheNoticeAndAtTenMinutesItIsSent) {
    CollectionUI* page = OpenPage(1001);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Press(page, "bottom/area_tabs/tab_discuss"));
    Sent();
    const std::string input = "bottom/page_discuss/area_dialog/type";
    const std::string send = "bottom/page_discuss/area_dialog/btn_send";
    Enter(page, input, "first!");
    ASSERT_TRUE(Press(page, send));
    EXPECT_EQ(Sent(), std::vector<std::string>{"UIAddHeroDiscussComment(1001,first!)"});
    // The wait is counted from the player's latest stored comment, so the second post makes sense
    // only after the server has returned the first one.
    ASSERT_TRUE(Net([] { return Store().GetCharacterLatestDiscussData(1001) != nullptr; }));
    Run(0.1f);
    // The four sample comments and the new one. The list is refilled shortly after the store
    // changes, hence the short run before this check.
    EXPECT_EQ(CommentIds(page).size(), 5u) << "the server's batch end refills the list";
    const auto latest = Store().GetCharacterLatestDiscussData(1001);
    // The stored time is in ticks, ten million to a second. Subtracting the ticks of server second
    // 0 and dividing gives server seconds, the unit SetServerTime takes: a difference of
    // 36,000,000,000 ticks is 3600 seconds.
    const double posted = static_cast<double>((latest->m_DiscussTime - DiscussData::TicksFromServerSeconds(0)) / 10'000'000);

    // 599 seconds after the post, one short of the limit.
    Me().SetServerTime(posted + 9 * 60 + 59);
    Enter(page, input, "again");
    ASSERT_TRUE(Press(page, send));
    Arrive();
    EXPECT_EQ(BoxText(), "wait 10 min");
    // The refused post must not reach the server at all.
    EXPECT_TRUE(Sent().empty());
    // Closes the notice so that it does not lie over the page when the button is pressed again.
    MainUI::OnAllDestroyWindow();
    Arrive();

    // Exactly 600 seconds after the post. The limit itself already allows posting, so the
    // comparison must not demand more than ten minutes.
    Me().SetServerTime(posted + 10 * 60);
    Enter(page, input, "again");
    ASSERT_TRUE(Press(page, send));
    EXPECT_EQ(Sent(), std::vector<std::string>{"UIAddHeroDiscussComment(1001,again)"});
}

TEST_F(Collection, StarFiveThenStarTwoVotesTwoAndTheServersRatingDisablesTheVoteButton) {
    CollectionUI* page = OpenPage(1001);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Press(page, "top/vote/btn_vote"));
    Arrive();
    auto* vote = MainUI::GetWindowUI<TzUI::WindowVote>(EUI::window_vote);
    ASSERT_NE(vote, nullptr);
    EXPECT_EQ(TextOf(vote, "window/title/txt_title"), "Rate");
    EXPECT_EQ(TextOf(vote, "window/txt_content/txt_value"), "0");
    const std::string stars = "window/txt_content/area_stars/";
    // The node names count from 0: "element_star (4)" is star five, and "element_star (1)" is star
    // two.
    ASSERT_TRUE(Press(vote, stars + "element_star (4)/element_star02"));
    ASSERT_TRUE(Press(vote, stars + "element_star (1)/element_star02"));
    EXPECT_EQ(TextOf(vote, "window/txt_content/txt_value"), "2");
    std::vector<bool> on;
    for (const auto& star : vote->Stars()) on.push_back(star->isOn());
    // Choosing two after five has to switch stars three to five off again, not just change the
    // number.
    EXPECT_EQ(on, (std::vector<bool>{true, true, false, false, false}));
    // Star 2 again keeps two.
    ASSERT_TRUE(Press(vote, stars + "element_star (1)/element_star02"));
    EXPECT_EQ(TextOf(vote, "window/txt_content/txt_value"), "2");
    Sent();
    ASSERT_TRUE(Press(vote, "window/area_proscons/btn_positive"));
    // Nothing is sent while stars are chosen. The confirm button sends one request with the final
    // value.
    EXPECT_EQ(Sent(), std::vector<std::string>{"UIUpdateCollectionAppraise(1001,2)"});
    // Waits for the store to record the vote. The page follows a little later, hence the run
    // before its button is checked.
    ASSERT_TRUE(Net([] { return !Store().CheckCanAppraised(1001); }));
    Run(0.5f);
    EXPECT_FALSE(Usable(page, "top/vote/btn_vote"));
    // The earlier ratings 2 and 3 gave 2.5. With the new 2 the sum is 7 over three votes, 2.33,
    // shown as 2.3.
    EXPECT_EQ(TextOf(page, "top/vote/num_evaluate"), "2.3") << "(2 + 3 + 2) / 3 in tenths";
    MainUI::OnDestroyTopUI(true, true);
    Arrive();
    page = OpenPage(1001);
    ASSERT_NE(page, nullptr);
    // A new page has no memory of the vote, so the button's state has to come from the store.
    EXPECT_FALSE(Usable(page, "top/vote/btn_vote")) << "on every later visit";
}

TEST_F(Collection, TheStoryWindowPlaysPosesFromItsOwnRandomSource) {
    CollectionUI* page = OpenPage(1001);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Press(page, "bottom/page_info/area_persona/btn_story"));
    Arrive();
    auto* story = MainUI::GetWindowUI<TzUI::WindowScreenHeroStory>(EUI::window_screen);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->HeroTampleID, 1001);
    EXPECT_EQ(story->Star, 1);
    EXPECT_EQ(TextOf(story, "area_hero/area_story/txt_title"), "hero1001");
    EXPECT_EQ(TextOf(story, "area_hero/area_story/txt_content"), "story1001");
    Run(0.5f);
    // Checked before any pose is asked for, since PlayHeroAction replaces the value.
    EXPECT_EQ(story->LastPose(), 805) << "the pose of a model's arrival";
    engine::Random::InitState(1234);
    // Keeps the shared generator's state after a fixed seed. One draw from it in the loop below
    // would make the final comparison fail.
    const engine::Random::State battle = engine::Random::GetState();
    // Thirty rounds make it likely that a pose outside 801 to 806 would show up, and each round
    // would disturb the shared source if it were used.
    for (int k = 0; k < 30; ++k) {
        story->PlayHeroAction();
        EXPECT_GE(story->LastPose(), 801);
        EXPECT_LE(story->LastPose(), 806);
    }
    EXPECT_EQ(engine::Random::GetState(), battle) << "the battle's shared source is left alone";
}

TEST_F(Collection, AStoryIsListedOncePerLevelAndPlayableOnceItsAchievementIsComplete) {
    // Completes the achievement of the level 3 story only, and before the page opens, so that the
    // rows are built with it. The level 5 story stays locked for comparison.
    DB::instance()->AchievementDB()->UpdateAchievement(7001, nullptr, std::make_shared<AchievementInfo>(7001, 1, 1, 0));
    CollectionUI* page = OpenPage(1001);
    ASSERT_NE(page, nullptr);
    const auto& records = page->ReviewList()->TableData();
    // The table's levels 3, 3 and 5 become two records, one for each level.
    ASSERT_EQ(records.size(), 2u) << "the second row of level 3 is not listed";
    EXPECT_EQ(records[0].m_LoveLv, 3);
    EXPECT_EQ(records[1].m_LoveLv, 5);
    ASSERT_TRUE(Press(page, "bottom/area_tabs/tab_review"));
    std::vector<TzUI::ElementReview*> rows = Rows<TzUI::ElementReview>(page->ReviewList());
    // The views come in record order, so row 0 is the level 3 story and row 1 the level 5 story.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(Usable(rows[0], "btn_story"));
    EXPECT_FALSE(Usable(rows[1], "btn_story")) << "its achievement is not complete";
    EXPECT_EQ(TextOf(rows[0], "img/txt_id"), "First Tea");
    EXPECT_EQ(TextOf(rows[1], "txt_goal"), "Intimacy 5");
}

TEST_F(Collection, AStoryWhoseAchievementIsCompletePreloadsItsDialogAndCutscenesThenPlaysIt) {
    DB::instance()->AchievementDB()->UpdateAchievement(7001, nullptr, std::make_shared<AchievementInfo>(7001, 1, 1, 0));
    CollectionUI* page = OpenPage(1001);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Press(page, "bottom/area_tabs/tab_review"));
    std::vector<TzUI::ElementReview*> rows = Rows<TzUI::ElementReview>(page->ReviewList());
    ASSERT_EQ(rows.size(), 2u);
    // Asserted by itself, so that a locked story is told apart from a press that does nothing.
    ASSERT_TRUE(Usable(rows[0], "btn_story"));
    ASSERT_TRUE(Press(rows[0], "btn_story"));
    // The press only starts the loading. A dialog present at this point would have opened without
    // waiting for its assets.
    EXPECT_EQ(MainUI::GetUI<TzUI::DialogUI>(EUI::ui_dialog), nullptr) << "not before the story's preload";
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([] { return MainUI::GetUI<TzUI::DialogUI>(EUI::ui_dialog) != nullptr; }));
    // The sample has no such cutscene: its load, asked for before the dialog
    // opens, has already failed visibly.
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "cs_tea")) << "its cutscene is loaded first";
    Arrive();
    auto* dialog = MainUI::GetUI<TzUI::DialogUI>(EUI::ui_dialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(MainUI::IsTopUI(EUI::ui_dialog));
    // The dialog must have been given the group that belongs to the chosen story.
    EXPECT_EQ(dialog->DialogGroupID, 90001);
    EXPECT_EQ(TextOf(dialog, "background/txt_name"), "Aria");
}

}  // namespace
