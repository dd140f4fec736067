// The puzzle board screen on the sample character, against the sample
// server: the categories a gender sees, completion, the reset mode's cost
// and its delayed request, a claim's reward show, and the piece guide.
//
// The sample server's boards: 1 the hero board (slots of pieces 28001 x4,
// 28002 x5, 28003 x6, 28004 x7; the player holds 4 and 2 of the first two),
// 2 the item board, 3 the prince's costume board (pieces short) and 4 the
// lily's, every slot empty.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../social/SocialFixture.h"
#include "core/Service.h"
#include "data/player/CharData.h"
#include "data/player/ECurrencyType.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/PuzzleComboQueryTable.h"
#include "data/tables/PuzzleQueryTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "native/sdk/SdkDevice.h"
#include "net/receive/ICollectionScreens.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/adventure/AdventureComponents.h"
#include "ui/screens/adventure/MapUI.h"
#include "ui/screens/collection/CollectionComponents.h"
#include "ui/screens/collection/PuzzleRows.h"
#include "ui/screens/collection/PuzzleUI.h"
#include "ui/screens/collection/WindowPuzzleGuide.h"
#include "ui/screens/collection/WindowPuzzlePiece.h"
#include "ui/screens/collection/WindowPuzzleShow.h"

using TzUI::ElementPuzzle;
using TzUI::PuzzleUI;
using EUI = TzUI::UIName::EUI;

namespace {

// One altar board of the sample. combos, numbers and costs are parallel: entry k of each describes
// slot k + 1, and AddTables runs over the length of combos while reading the other two, so the
// three must be equally long.
struct Board {
    int group;
    const char* name;
    PuzzleType type;
    int reward;
    // Claims allowed on the board. 1 is shown as "Claimed 0/1"; the item board's -1 stands for no
    // limit, and the claim text is then hidden.
    int limit;
    std::vector<int> combos;  // slot k + 1 asks for combination group combos[k]
    std::vector<int> numbers;
    // Gems to change each slot's piece. On board 1 they add up to 100 + 200 + 300 + 400 = 1000,
    // the total expected when all its slots are selected.
    std::vector<int> costs;
};
// The sample's altar boards.
const std::vector<Board> kBoards = {
    {1, "Altar of Heroes", PuzzleType::ePT_Hero, 1006, 1, {11, 12, 13, 14}, {4, 5, 6, 7}, {100, 200, 300, 400}},
    {2, "Altar of Riches", PuzzleType::ePT_Item, 22002, -1, {21, 22, 23, 24}, {4, 5, 6, 7}, {100, 200, 300, 400}},
    {3, "Altar of the Prince", PuzzleType::ePT_Boy, 21047, 1, {31, 32}, {2, 2}, {50, 60}},
    {4, "Altar of the Lily", PuzzleType::ePT_Girl, 21049, 1, {41, 42}, {1, 1}, {50, 60}},
};
// One piece a slot can ask for. A slot names a group, and a group may hold several of these rows;
// type and var tell the guide where the piece is found.
struct Combo {
    int id;
    int group;
    int item;
    PuzzleComboGuildType type;
    int var;
};
// Group 11 has two rows, ids 1 and 9, so a change of slot 1 has just one other piece to go to: 9.
// Group 99 is on no board; its row 21 is there for the guide test, which needs a challenge node.
constexpr Combo kCombos[] = {
    {1, 11, 28001, ePCGT_NormalNode, 1013}, {2, 12, 28002, ePCGT_NormalNode, 1022}, {3, 13, 28003, ePCGT_ActivityNode, 0},
    {4, 14, 28004, ePCGT_ExploreNode, 13001}, {9, 11, 28002, ePCGT_NormalNode, 1022}, {17, 31, 28009, ePCGT_None, 0},
    {18, 32, 28010, ePCGT_None, 0},           {21, 99, 28003, ePCGT_ChallengeNode, 7},
};

// Puts the boards, pieces and reward items above into the tables and gives the tests their
// helpers. The rows must agree with the sample server's boards, since the tests compare the screen
// with both.
class Puzzle : public socialtest::SocialFixture {
protected:
    void SetUp() override {
        m_Texts[205] = "{0}/{1}";
        // Takes three parts for each date: "202601010000" and "202612312359" come out as
        // "2026.01.01 - 2026.12.31", with the hour and minute left out.
        m_Texts[90760] = "{0}.{1}.{2} - {3}.{4}.{5}";
        m_Texts[90761] = "Claimed {0}/{1}";
        m_Texts[90762] = "x{0}";
        socialtest::SocialFixture::SetUp();
        TzUI::RegisterCollectionComponents();
    }
    void AddTables(tztest::TestTables& tables) override {
        socialtest::SocialFixture::AddTables(tables);
        // Row ids run on across the boards, while the group starts anew with each: board 1 gets
        // ids 1 to 4, board 2 gets 5 to 8, board 3 gets 9 and 10, board 4 gets 11 and 12. The
        // group, not the row id, is what the tests compare.
        int id = 1;
        for (const Board& b : kBoards)
            for (std::size_t k = 0; k < b.combos.size(); ++k) {
                // Each slot is a row of its own. Name, type, reward, limit and dates belong to the
                // whole board and are repeated in all of its rows; group, slot index, combination,
                // number and cost place and describe the slot.
                PuzzleQueryRow row;
                row.m_ID = id++;
                row.m_Name = b.name;
                row.m_Type = b.type;
                row.m_Group = b.group;
                row.m_ComboGroupID = b.combos[k];
                // Slots count from 1 here and in the lists of selected slots, while the vectors
                // count from 0.
                row.m_PuzzleIndex = static_cast<int>(k) + 1;
                row.m_Number = b.numbers[k];
                row.m_Cost = b.costs[k];
                row.m_Tip = "tip";
                row.m_ItemID = b.reward;
                row.m_HeroStar = 3;
                row.m_Amount = 1;
                row.m_Times = b.limit;
                row.m_BeginTime = "202601010000";
                row.m_EndTime = "202612312359";
                tables.Row<PuzzleQueryTable>(std::move(row));
            }
        for (const Combo& c : kCombos) {
            PuzzleComboQueryRow row;
            row.m_ID = c.id;
            row.m_Group = c.group;
            row.m_ItemID = c.item;
            row.m_Tip = "piece tip";
            // The guide puts the item's name in the place of {0}: piece 28002 gives "item28002 is
            // found here".
            row.m_GuildTip = "{0} is found here";
            row.m_Type = c.type;
            row.m_Var = c.var;
            tables.Row<PuzzleComboQueryTable>(std::move(row));
        }
        for (int item : {28001, 28002, 28003, 28004, 28009, 28010, 22002, 21047, 21049}) {
            ItemQueryRow row;
            row.m_ID = item;
            row.m_Icon = "item_" + std::to_string(item);
            row.m_Name = "item" + std::to_string(item);
            // The ids below 28000 are the boards' rewards, 22002, 21047 and 21049. As trophies
            // they stay out of the piece catalogue, though they are blue like four of the pieces.
            row.m_ItemType = item < 28000 ? EItemType::eIT_Trophy : EItemType::eIT_Puzzle;
            // Two white and four blue pieces, so the catalogue has two groups to stack and its
            // other colours stay empty.
            row.m_ItemColor = item == 28009 || item == 28010 ? eICT_White : eICT_Blue;
            row.m_StackLimit = 999;
            tables.Row<ItemQueryTable>(std::move(row));
        }
        // Board 1 gives hero 1006 as its reward, so the hero needs a row too, beside the items.
        HeroQueryRow hero;
        hero.m_Id = 1006;
        hero.m_HeroIcon = "hero_1006";
        hero.m_HeroStandPic = "stand_1006";
        tables.Row<HeroQueryTable>(std::move(hero));
    }

    // The board screen opened from the hub on a category by a player of that gender.
    PuzzleUI* Open(const std::string& gender, int tab) {
        // The style must be set before the click, because the costume category picks its board by
        // gender: "g" shows board 4 and "b" board 3. The letter goes in front of the part names as
        // well, so "g" gives "g|2|g2001s01|f|gf001s01|h|gh001s01". The result can be null, which
        // callers assert against before using it.
        Me().SetCharacterStyle(gender + "|2|" + gender + "2001s01|f|" + gender + "f001s01|h|" + gender + "h001s01");
        CoolDown();
        m_Hub->PuzzleClick(tab);
        Arrive();
        Frame();
        return TzUI::MainUI::GetUI<PuzzleUI>(EUI::ui_puzzle);
    }
    // Steps frames with the network until the condition holds (five seconds at most).
    bool Until(const std::function<bool()>& done) {
        // The condition is tested before each step, so one that holds already costs no frame. The
        // test after the loop catches a condition met by the very last step.
        for (int k = 0; k < 150; ++k) {
            if (done()) return true;
            Frame();
            m_Pump.Frames(1);
        }
        return done();
    }
    // The board groups in carousel order. A record without data is listed as 0, so it shows up as
    // a difference in the comparison instead of being read through a null pointer.
    static std::vector<int> Groups(PuzzleUI* screen) {
        std::vector<int> groups;
        for (const auto& record : screen->PuzzleLoop()->tableData) groups.push_back(record.m_Data ? record.m_Data->m_GroupID : 0);
        return groups;
    }
    // Takes the slot number counted from 1, as the rows do, and turns it into the position in
    // Pieces(). The index is not checked, so it must lie between 1 and the number of pieces.
    static void TapPiece(ElementPuzzle* board, int index) {
        engine::InputSource::TapOn(board->Pieces()[static_cast<std::size_t>(index - 1)]->gameObject());
        Frame();
    }
    // True when the node is there, carries a Selectable and can be pressed. A path that is not
    // found gives false as well, so a false result means more when the same path is also seen to
    // give true, as the gem test does.
    static bool Usable(engine::Component* root, const std::string& path) {
        engine::Ref<engine::SceneObject> node = root->gameObject()->FindChild(path);
        engine::Ref<engine::Selectable> s = node ? node->GetComponent<engine::Selectable>() : nullptr;
        return s && s->IsInteractable();
    }
    // The whole amount goes into the paid gems and the free ones are cleared, so the two together
    // make exactly the number asked for.
    static void SetGems(int gems) {
        Me().Currency[eCI_PayGem] = gems;
        Me().Currency[eCI_FreeGem] = 0;
    }
    // Counts the recorded calls so far. Tests take the number before an action and compare the
    // growth, not the bare total.
    static std::size_t SpentReports() { return native::SdkDevice::CallsOf("Native_EventLog_SpentCredits").size(); }
};

TEST_F(Puzzle, TheCostumeCategoryShowsTheBoardsOfThePlayersSexAndEmptySlotsCompleteABoard) {
    struct Case {
        const char* gender;
        int group;
        bool complete;
    };
    // The lily's board asks for nothing; the prince's lacks pieces.
    for (const Case& c : {Case{"g", 4, true}, Case{"b", 3, false}}) {
        SCOPED_TRACE(c.gender);
        PuzzleUI* screen = Open(c.gender, 3);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->m_ChangeType, PuzzleUI::TabType::TT_Custom);
        // Both costume boards are in the tables, yet the list must hold the one for the player's
        // gender.
        EXPECT_EQ(Groups(screen), (std::vector<int>{c.group}));
        ElementPuzzle* board = screen->GetNowData();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->IsComplete(), c.complete);
        EXPECT_FALSE(board->IsLock());
        EXPECT_TRUE(Shown(screen, "main/area_target/item")) << "a costume reward";
        EXPECT_EQ(TextOf(screen, "main/area_event/num_time"), "2026.01.01 - 2026.12.31");
        EXPECT_EQ(TextOf(screen, "main/area_event/txt_total"), "Claimed 0/1");
        // The screen is removed before the next pass, so the other gender gets one built for it
        // and not the board already on show.
        TzUI::MainUI::DestroyUI(EUI::ui_puzzle);
        Frame();
    }
}

TEST_F(Puzzle, TheHubsBackButtonLiesInFrontOfTheBoardsAndTakesTheScreenHome) {
    // The screen's own template button has no part: the hub's back button
    // is the way home, and the carousel keeps clear of it.
    ASSERT_NE(Open("g", 3), nullptr);
    EXPECT_TRUE(TheBackButtonTakesHome());
    EXPECT_EQ(TzUI::MainUI::GetUI<PuzzleUI>(EUI::ui_puzzle), nullptr);
}

// Follows the cost through reset mode: 0 on entry, 1000 with all four slots selected, 800 after
// slot 2, which costs 200, is taken out again. Cancelling must clear the selection marks and let
// the carousel move again.
TEST_F(Puzzle, SelectAllThenOneTapLeavesThatSlotOutOfTheCost) {
    PuzzleUI* screen = Open("b", 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Groups(screen), (std::vector<int>{1}));
    ElementPuzzle* board = screen->GetNowData();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(Shown(screen, "main/area_target/avatar")) << "the hero reward";
    ASSERT_TRUE(Press(screen, "main/btn_reset01"));
    ASSERT_TRUE(screen->ResetMode());
    EXPECT_TRUE(Shown(screen, "main/reset_block"));
    EXPECT_FALSE(screen->PuzzleLoop()->isChange) << "the carousel holds still";
    EXPECT_EQ(TextOf(screen, "main/reset_block/btn_reset02/num_currency"), "0");
    ASSERT_TRUE(Press(screen, "main/reset_block/btn_positive"));
    EXPECT_EQ(TextOf(screen, "main/reset_block/btn_reset02/num_currency"), "1000");
    TapPiece(board, 2);
    EXPECT_EQ(TextOf(screen, "main/reset_block/btn_reset02/num_currency"), "800");
    // The list holds slot numbers from 1, so {1, 3, 4} costs 100 + 300 + 400 = 800. Pieces() below
    // counts from 0: [1] is the slot just taken out and [0] is slot 1, still selected.
    EXPECT_EQ(board->GetAllChangePuzzle(), (std::vector<int>{1, 3, 4}));
    EXPECT_FALSE(board->Pieces()[1]->CostShown());
    EXPECT_TRUE(board->Pieces()[0]->CostShown());
    EXPECT_EQ(TzUI::MainUI::GetWindowUI<TzUI::WindowPuzzleGuide>(EUI::window_puzzle_guide), nullptr)
        << "in reset mode a tap selects";
    ASSERT_TRUE(Press(screen, "main/reset_block/btn_cancel"));
    EXPECT_FALSE(Shown(screen, "main/reset_block"));
    EXPECT_TRUE(screen->PuzzleLoop()->isChange);
    EXPECT_FALSE(board->Pieces()[0]->CostShown());
}

TEST_F(Puzzle, TheDropDownSwitchesTheCategoryAndTheSameOneOnlyClosesIt) {
    PuzzleUI* screen = Open("b", 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(screen, "main/area_event/txt_total"), "Claimed 0/1");
    ASSERT_TRUE(Press(screen, "main/btn_change"));
    ASSERT_TRUE(screen->DropDownOpen());
    EXPECT_TRUE(Shown(screen, "main/area_change"));
    ASSERT_TRUE(Press(screen, "main/area_change/btn_change02"));
    EXPECT_FALSE(screen->DropDownOpen());
    EXPECT_EQ(Groups(screen), (std::vector<int>{2}));
    EXPECT_FALSE(Shown(screen, "main/area_event/txt_total")) << "the item board has no claim limit";
    // DropDownOpen turns false at once, but the list stays visible until its closing tween is
    // over; 0.3 seconds are enough for it.
    Frame(0.3f);
    EXPECT_FALSE(Shown(screen, "main/area_change")) << "hidden after its tween";
    ASSERT_TRUE(Press(screen, "main/btn_change"));
    // Choosing the category already on show must leave the current board element in place, so the
    // pointer taken here is compared with the one after the press.
    ElementPuzzle* before = screen->GetNowData();
    ASSERT_TRUE(Press(screen, "main/area_change/btn_change02"));
    EXPECT_FALSE(screen->DropDownOpen());
    EXPECT_EQ(screen->GetNowData(), before);
}

TEST_F(Puzzle, ExactGemsEnableTheConfirmAndTheChangeIsSentOneAndAHalfSecondsLater) {
    PuzzleUI* screen = Open("b", 1);
    ASSERT_NE(screen, nullptr);
    ElementPuzzle* board = screen->GetNowData();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Press(screen, "main/btn_reset01"));
    EXPECT_FALSE(Usable(screen, "main/reset_block/btn_reset02")) << "nothing selected";
    TapPiece(board, 1);  // 100 gems
    struct Case {
        int gems;
        bool usable;
    };
    // Slot 1 costs 100, so 99 gems are one too few and 100 are just enough. The second case must
    // come last, as the confirm below needs the button enabled.
    for (const Case& c : {Case{99, false}, Case{100, true}}) {
        SetGems(c.gems);
        // The wallet was written directly, which tells no screen about it; the refresh makes this
        // one work out the button again.
        TzUI::MainUI::OnRefresh(TzUI::ERefresh::eER_SelectChangePuzzle);
        EXPECT_EQ(Usable(screen, "main/reset_block/btn_reset02"), c.usable) << c.gems;
    }
    // The result is dropped on purpose: what was sent up to here is taken off first, so the counts
    // below concern the confirm alone.
    Sent();
    const std::size_t spentBefore = SpentReports();
    ASSERT_TRUE(Press(screen, "main/reset_block/btn_reset02"));
    EXPECT_TRUE(board->Pieces()[0]->SpendShown());
    // The button is off while the request waits, though the slot could still be paid for, so a
    // second press cannot order the change twice.
    EXPECT_FALSE(Usable(screen, "main/reset_block/btn_reset02"));
    // The two steps stand on either side of the delay: 1.3 s is too early, and 1.3 + 0.25 = 1.55 s
    // is past the 1.5 s.
    Frame(1.3f);
    EXPECT_EQ(Count(Sent(), "UIChangePuzzle(1,1,{1})"), 0) << "not yet";
    Frame(0.25f);
    EXPECT_EQ(Count(Sent(), "UIChangePuzzle(1,1,{1})"), 1);
    EXPECT_FALSE(screen->ResetMode());
    EXPECT_EQ(SpentReports(), spentBefore) << "the gems count as spent once the server confirms";
    // Reset mode ends when the request goes out, but the new piece comes with the server's answer.
    // Slot 1 draws on combination group 11, which holds ids 1 and 9, so the slot must now show 9.
    ASSERT_TRUE(Until([screen] {
        ElementPuzzle* now = screen->GetNowData();
        return now != nullptr && now->m_Data && now->m_Data->m_MissionIDs[0] == 9;
    })) << "the server asks for the slot's other piece";
    EXPECT_EQ(SpentReports(), spentBefore + 1);
    EXPECT_EQ(TextOf(screen, "main/currency/num_currency"), "1050") << "the server's wallet: 1150 less 100";
}

TEST_F(Puzzle, TheCatalogueGroupsThePiecesByColourAndStacksTheGroupsThatHaveAny) {
    PuzzleUI* screen = Open("b", 1);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Press(screen, "main/btn_piece"));
    Arrive();
    auto* catalogue = TzUI::MainUI::GetWindowUI<TzUI::WindowPuzzlePiece>(EUI::window_puzzle_piece);
    ASSERT_NE(catalogue, nullptr);
    // Two white pieces (one row), four blue ones (two rows, as every group
    // after the first); no purple, orange or golden piece.
    TzUI::ElementPuzzleGroup* white = catalogue->Group(0);
    TzUI::ElementPuzzleGroup* blue = catalogue->Group(1);
    ASSERT_TRUE(white != nullptr && blue != nullptr);
    ASSERT_EQ(white->Entries().size(), 2u);
    ASSERT_EQ(blue->Entries().size(), 4u);
    EXPECT_EQ(TextOf(white->Entries()[0].get()->transform(), "num_number"), "1") << "28009 x1";
    EXPECT_EQ(TextOf(blue->Entries()[0].get()->transform(), "num_number"), "4") << "28001 x4";
    // The third blue entry is a piece the player has none of; it keeps its place in the catalogue
    // with a 0.
    EXPECT_EQ(TextOf(blue->Entries()[2].get()->transform(), "num_number"), "0");
    // A colour without pieces is switched off as a whole, so it takes no room in the stack.
    for (int k = 2; k < TzUI::WindowPuzzlePiece::GROUP_COUNT; ++k) EXPECT_FALSE(catalogue->Group(k)->gameObject()->activeSelf()) << k;
    const auto* whiteArea = white->gameObject()->GetComponent<engine::RectTransform>().get();
    const auto* blueArea = blue->gameObject()->GetComponent<engine::RectTransform>().get();
    // Each row is 120 high. The white group's single row gives 120, the blue group starts below it
    // at -120 and its two rows give 240, and the content is as high as both together, 360.
    EXPECT_FLOAT_EQ(whiteArea->sizeDelta().y, 120.0f);
    EXPECT_FLOAT_EQ(blueArea->anchoredPosition().y, -120.0f);
    EXPECT_FLOAT_EQ(blueArea->sizeDelta().y, 240.0f);
    EXPECT_FLOAT_EQ(catalogue->Content()->sizeDelta().y, 360.0f);
}

TEST_F(Puzzle, AClaimOpensTheRewardShowForThreeSeconds) {
    PuzzleUI* screen = Open("g", 3);
    ASSERT_NE(screen, nullptr);
    ElementPuzzle* board = screen->GetNowData();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->IsComplete());
    Sent();
    ASSERT_TRUE(Tap(board, "complete/btn_get"));
    EXPECT_EQ(Count(Sent(), "UIPuzzleReward(4)"), 1);
    ASSERT_TRUE(Until([] { return TzUI::MainUI::GetWindowUI<TzUI::WindowPuzzleShow>(EUI::window_puzzle_show) != nullptr; }));
    auto* show = TzUI::MainUI::GetWindowUI<TzUI::WindowPuzzleShow>(EUI::window_puzzle_show);
    EXPECT_EQ(show->m_PuzzleID, 4);
    // The three runs bracket the show's time: after 0.2 + 2.5 = 2.7 s the window is still open,
    // and after 3.2 s it has closed by itself.
    Run(0.2f);
    EXPECT_TRUE(Shown(show, "item"));
    EXPECT_FALSE(Shown(show, "hero"));
    Run(2.5f);
    EXPECT_NE(TzUI::MainUI::GetWindowUI<TzUI::WindowPuzzleShow>(EUI::window_puzzle_show), nullptr);
    Run(0.5f);
    EXPECT_EQ(TzUI::MainUI::GetWindowUI<TzUI::WindowPuzzleShow>(EUI::window_puzzle_show), nullptr);
    // The board is asked for again, because the element held from before the claim need not be the
    // one on show now.
    ElementPuzzle* claimed = screen->GetNowData();
    ASSERT_NE(claimed, nullptr);
    EXPECT_TRUE(claimed->IsLock()) << "its one claim is used";
    // A used-up board no longer counts as complete, although its slots still ask for nothing;
    // otherwise the claim would be offered again.
    EXPECT_FALSE(claimed->IsComplete());
    EXPECT_TRUE(Shown(screen, "main/area_target/item/clear"));
}

TEST_F(Puzzle, AHeroOwnedAlreadyShowsTheEvolvePointsTheClaimBrought) {
    // The player's recorded points are set 30 below the present count, so the show must report the
    // difference, 30, as what the claim brought.
    Me().HeroEvoPoint = Me().HeroClips() - 30;
    // The show is asked for directly, without a claim. Board 1's reward is a hero, and for one
    // already owned the points area takes the place of the model.
    Service<ICollectionScreens>::Get().ShowPuzzleReward(1);
    ASSERT_TRUE(Until([] { return TzUI::MainUI::GetWindowUI<TzUI::WindowPuzzleShow>(EUI::window_puzzle_show) != nullptr; }));
    auto* show = TzUI::MainUI::GetWindowUI<TzUI::WindowPuzzleShow>(EUI::window_puzzle_show);
    Run(1.0f);
    EXPECT_TRUE(Shown(show, "hero"));
    EXPECT_TRUE(Shown(show, "hero/area_soul"));
    EXPECT_FALSE(Shown(show, "hero/img_model"));
    EXPECT_EQ(TextOf(show, "hero/area_soul/soul_info/num_soul"), "30");
}

TEST_F(Puzzle, AGuideToANodeWithoutTransportOpensTheWorldMapOnItsDifficulty) {
    // The guide leads to the map screen, whose components are not among the collection ones that
    // SetUp registers.
    TzUI::RegisterAdventureComponents();
    PuzzleUI* screen = Open("b", 1);
    ASSERT_NE(screen, nullptr);
    ElementPuzzle* board = screen->GetNowData();
    ASSERT_NE(board, nullptr);
    // A finished slot (4 of 4 pieces) ignores the tap; an unfinished one opens its guide.
    TapPiece(board, 1);
    Arrive();
    EXPECT_EQ(TzUI::MainUI::GetWindowUI<TzUI::WindowPuzzleGuide>(EUI::window_puzzle_guide), nullptr);
    TapPiece(board, 2);
    Arrive();
    auto* guide = TzUI::MainUI::GetWindowUI<TzUI::WindowPuzzleGuide>(EUI::window_puzzle_guide);
    ASSERT_NE(guide, nullptr);
    // m_ID is the id of the combination row and m_Index the slot on the board; both happen to be 2
    // here. The slot asks for 5 of piece 28002 and the player holds 2, hence "2/5".
    EXPECT_EQ(guide->m_ID, 2);
    EXPECT_EQ(guide->m_Index, 2);
    EXPECT_EQ(TextOf(guide, "window/area_action/num_finish"), "2/5");
    EXPECT_EQ(TextOf(guide, "window/area_target/txt_target"), "item28002 is found here");
    // Closed by hand, so the window found in the loop below is the one loaded there.
    TzUI::MainUI::OnDestroyWindowUI(guide->gameObject());
    Frame();
    struct Case {
        int combo;
        int level;
    };
    // One row for each kind of node: 2 is a normal node and opens level 1, 21 a challenge node and
    // level 3, 4 an explore node and level 2.
    for (const Case& c : {Case{2, 1}, Case{21, 3}, Case{4, 2}}) {
        SCOPED_TRACE(c.combo);
        // The window is filled by hand because row 21 belongs to no board and cannot be reached by
        // a tap. The fields are set before Init, and the callback may hold c by reference since
        // the window arrives within the same pass of the loop.
        TzUI::MainUI::LoadWindowUI<TzUI::WindowPuzzleGuide>(EUI::window_puzzle_guide, [&c](TzUI::WindowPuzzleGuide* w) {
            if (w == nullptr) return;
            w->m_ID = c.combo;
            w->m_Group = 1;
            w->m_Index = 2;
            w->Init();
        });
        Arrive();
        guide = TzUI::MainUI::GetWindowUI<TzUI::WindowPuzzleGuide>(EUI::window_puzzle_guide);
        ASSERT_NE(guide, nullptr);
        guide->Guide();
        Arrive();
        Frame();
        EXPECT_EQ(TzUI::MainUI::GetWindowUI<TzUI::WindowPuzzleGuide>(EUI::window_puzzle_guide), nullptr) << "closed";
        auto* map = TzUI::MainUI::GetUI<TzUI::MapUI>(EUI::ui_map);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(static_cast<int>(map->m_MapLevel), c.level);
        // The map is removed so that the next case reads the level of a newly opened one, not of
        // this one.
        TzUI::MainUI::DestroyUI(EUI::ui_map);
        Frame();
    }
}

}  // namespace
