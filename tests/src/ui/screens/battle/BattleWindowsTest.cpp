// The battle's windows over the sample templates: the pause button's leave
// window, the defeat window's restart for gems (gated by the known gems, the
// spending reported once the server confirms it), the guild-war labels, the
// continue-battle window and the stage-item confirmation.
#include <gtest/gtest.h>

#include <algorithm>

#include "BattleHUDFixture.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/BattleItemSpend.h"
#include "data/local/IBattleEndWindow.h"
#include "data/local/IBattleStage.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/InputSource.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/UtilTableText.h"
#include "native/sdk/SdkDevice.h"
#include "net/bridge/SendData.h"
#include "ui/framework/WindowCheck.h"
#include "support/RequestRecorder.h"
#include "shell/GeneralExe.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/battle/BattleEndWindowLink.h"
#include "ui/screens/battle/TurnBattleUI.h"
#include "ui/screens/battle/WindowBattleInfo.h"
#include "ui/screens/battle/WindowBattleItem.h"
#include "ui/screens/battle/WindowContiuneBattle.h"
#include "ui/screens/battle/WindowEnd.h"
#include "world/scene/SceneCommonTool.h"

namespace tztest {
namespace {

using namespace TzTurnBattle;
using TzUI::MainUI;
using TzUI::WindowEnd;
using engine::InputSource;

// Reports a running battle, so that tests which open a window without StartBattle() still count as
// being in one.
class InBattleStage : public IBattleStage {
public:
    bool InBattleMode() override { return true; }
};

class BattleWindowsTest : public BattleHUDFixture {
protected:
    // The base fixture goes first, then the screen manager that windows need and the recorder
    // behind SentRequests(). The steps at the end let 25 x 0.1 s = 2.5 s pass, more than the 2 s
    // gap, so the first press of a test is accepted.
    void SetUp() override {
        BattleHUDFixture::SetUp();
        MakeScreenManager();
        StartRequestRecorder();
        Service<IBattleStage>::Wire(std::make_shared<InBattleStage>());
        // Drops calls made during set-up, so SpentCredits() starts from an empty log.
        native::SdkDevice::ClearCalls();
        // The window buttons take presses 2 s of real time apart.
        for (int k = 0; k < 25; ++k) Step();
    }
    // Writes the balances straight into the player's live data, without a request. The values
    // replace the old ones, which lets a test play the server's deduction by calling it again with
    // smaller numbers.
    static void SetGems(int paid, int free) {
        std::shared_ptr<CharData> ch = DB::instance()->CharDB()->CharData();
        ch->Currency[eCI_PayGem] = paid;
        ch->Currency[eCI_FreeGem] = free;
    }
    // Loads a window, prepares it in the callback and steps up to ten times until it can be found
    // under its name. The result is null if it does not appear in that time, so callers assert it
    // before use. A window of the same type still open under that name would end the wait at once,
    // so it has to be closed first.
    template <class T>
    T* Open(TzUI::UIName::EUI name, std::function<void(T*)> setUp) {
        // The callback holds its own copy of setUp, because loading may finish in a later step.
        MainUI::LoadWindowUI<T>(name, [setUp](T* w) {
            if (w != nullptr) setUp(w);
        });
        for (int k = 0; k < 10 && MainUI::GetWindowUI<T>(name) == nullptr; ++k) Step();
        return MainUI::GetWindowUI<T>(name);
    }
    // EndType is set before Init(), so that the page is known when the window is built up.
    WindowEnd* OpenEnd(WindowEnd::EEndType type) {
        return Open<WindowEnd>(TzUI::UIName::EUI::window_end, [type](WindowEnd* w) {
            w->EndType = type;
            w->Init();
        });
    }
    // Turns each spending report into "amount currency", for example "30 eCI_FreeGem", in the
    // order the calls were made. A missing argument becomes an empty text instead of failing on an
    // empty optional.
    static std::vector<std::string> SpentCredits() {
        std::vector<std::string> spent;
        for (const auto& call : native::SdkDevice::Calls())
            if (call.entry == "Native_EventLog_SpentCredits") spent.push_back(call.args[0].value_or("") + " " + call.args[1].value_or(""));
        return spent;
    }
    // The requests sent after the first `before` ones.
    static std::vector<std::string> SentSince(std::size_t before) {
        // A count larger than the list is cut down to its size, which gives an empty result
        // instead of an iterator past the end. With 3 requests before and 4 now, the fourth is
        // returned.
        std::vector<std::string> all = SentRequests();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end());
    }
    // Matches a whole line anywhere in the log. Clear the log first when an equal line may be left
    // from an earlier action.
    bool Has(const std::string& line) {
        return std::find(HudEvents().begin(), HudEvents().end(), line) != HudEvents().end();
    }
};

TEST_F(BattleWindowsTest, ThePauseButtonOpensTheLeaveWindowAndOkGoesOn) {
    StartBattle(4);
    Settle();
    ASSERT_TRUE(InputSource::TapOn(HUD()->PauseButton()));
    // Opening is not immediate, so the test steps until the window is there, ten times at most.
    for (int k = 0; k < 10 && MainUI::GetWindowUI<WindowEnd>(TzUI::UIName::EUI::window_end) == nullptr; ++k) Step();
    WindowEnd* window = MainUI::GetWindowUI<WindowEnd>(TzUI::UIName::EUI::window_end);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->EndType, WindowEnd::EEndType::eET_BattleLeave);
    EXPECT_TRUE(Has("BATTLE_PAUSE true"));
    EXPECT_TRUE(window->Proscons()->activeSelf());
    // The page shows either the pair of choices or the single acknowledge button; leaving offers
    // the pair.
    EXPECT_FALSE(window->BtnAdmit()->gameObject()->activeSelf());
    HudEvents().clear();
    ASSERT_TRUE(InputSource::TapOn(window->BtnOk()->gameObject()));
    Step();
    EXPECT_TRUE(Has("BATTLE_PAUSE false"));
    // The pause is lifted in the step after the tap, but the window is checked for being gone one
    // step later.
    Step();
    EXPECT_EQ(MainUI::GetWindowUI<WindowEnd>(TzUI::UIName::EUI::window_end), nullptr);
}

TEST_F(BattleWindowsTest, TheDefeatWindowWithEnoughGemsRequestsTheRestartItemOnce) {
    // The scene decides whether the restart is offered, so it is set before the window opens.
    m_Stage->sceneID = kItemScene;
    // 10 paid and 45 free gems count together as 55, against a restart that takes 50 in the next
    // test.
    SetGems(10, 45);
    WindowEnd* window = OpenEnd(WindowEnd::EEndType::eET_Dead);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsDiamondEnough());
    EXPECT_TRUE(window->Proscons()->activeSelf());
    EXPECT_TRUE(window->Death()->gameObject()->activeSelf());
    EXPECT_FALSE(window->BtnAdmit()->gameObject()->activeSelf());
    EXPECT_TRUE(Has("BATTLE_PAUSE true"));
    // Counted after opening, so requests sent while the window loaded are left out of the
    // comparison.
    const std::size_t before = SentRequests().size();
    // Two presses within 2 s: only the first acts.
    window->CloseBtnClick();
    // No Step() lies between the two calls, so no real time passes and the 2 s gap blocks this
    // one. On this page CloseBtnClick() is the restart button's action, not a plain close.
    window->CloseBtnClick();
    EXPECT_EQ(SentSince(before), (std::vector<std::string>{"UIBattleItem(4)"}));
    // Nothing is reported until the server confirms the item.
    EXPECT_TRUE(SpentCredits().empty());
    // The click marks item 4 as pending, and it stays so until Confirmed() is called for the same
    // item.
    EXPECT_TRUE(BattleItemSpend::IsPending(4));
}

TEST_F(BattleWindowsTest, TheConfirmedRestartReportsThePaidAndFreeGemsItTook) {
    m_Stage->sceneID = kItemScene;
    SetGems(30, 45);
    WindowEnd* window = OpenEnd(WindowEnd::EEndType::eET_Dead);
    ASSERT_NE(window, nullptr);
    window->CloseBtnClick();
    // The server took 20 paid and 30 free gems.
    SetGems(10, 15);
    // The report comes from the drop in the balances since the click: 30 - 10 = 20 paid and 45 -
    // 15 = 30 free. The new balances must therefore be in place before this call.
    BattleItemSpend::Confirmed(4, true);
    EXPECT_EQ(SpentCredits(), (std::vector<std::string>{"30 eCI_FreeGem", "20 eCI_PayGem"}));
    EXPECT_FALSE(BattleItemSpend::IsPending(4));
    // A refused item is not reported.
    native::SdkDevice::ClearCalls();
    // Goes to BattleItemSpend directly, with no window: item 2 is requested and then refused.
    BattleItemSpend::Requested(2, 10);
    BattleItemSpend::Confirmed(2, false);
    EXPECT_TRUE(SpentCredits().empty());
}

TEST_F(BattleWindowsTest, TheDefeatWindowWithTooFewGemsExplainsAndRequestsNothing) {
    m_Stage->sceneID = kItemScene;
    // One gem below the cost, the highest balance that must still be turned down.
    SetGems(0, kRestartCost - 1);
    WindowEnd* window = OpenEnd(WindowEnd::EEndType::eET_Dead);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsDiamondEnough());
    const std::size_t before = SentRequests().size();
    window->CloseBtnClick();
    EXPECT_TRUE(SentSince(before).empty());
    // The explanation is a separate WindowCheck under another window name, and it also needs some
    // steps to load.
    for (int k = 0; k < 10 && MainUI::GetWindowUI<TzUI::WindowCheck>(TzUI::UIName::EUI::window_default) == nullptr; ++k)
        Step();
    EXPECT_NE(MainUI::GetWindowUI<TzUI::WindowCheck>(TzUI::UIName::EUI::window_default), nullptr);
}

TEST_F(BattleWindowsTest, ASceneWithoutItemsOffersOnlyTheAcknowledgeButtonWhichLeavesTheBattle) {
    m_Stage->sceneID = kScene;
    // With 500 gems the missing restart choice cannot come from a shortage; the scene alone rules
    // it out.
    SetGems(0, 500);
    WindowEnd* window = OpenEnd(WindowEnd::EEndType::eET_Dead);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->Proscons()->activeSelf());
    EXPECT_TRUE(window->BtnAdmit()->gameObject()->activeSelf());
    EXPECT_TRUE(window->Leave()->gameObject()->activeSelf());
    ASSERT_TRUE(InputSource::TapOn(window->BtnAdmit()->gameObject()));
    Step();
    EXPECT_TRUE(HasEvent("BATTLE_RESULT eBR_Leave"));
}

TEST_F(BattleWindowsTest, TheBagOffersTheStageItemsOnlyInASceneThatAllowsThemWith1) {
    // The scene number is what drives a case. canUseItem is not passed to anything and just labels
    // a failed check with the value that scene stands for.
    struct Case {
        int scene;
        int canUseItem;
        // bagItems covers the recover button, the revival button and their title in the bag;
        // defeatRestart covers the pair of choices in the defeat window.
        bool bagItems, defeatRestart;
    };
    const Case cases[] = {
        {kScene, 0, false, false},
        {kItemScene, 1, true, true},
        {kLeaveItemScene, 2, false, true},  // the defeat window offers the restart, the bag nothing
    };
    // Plenty of gems, so that differences between the cases come from the scene.
    SetGems(0, 500);
    for (const Case& c : cases) {
        m_Stage->sceneID = c.scene;
        TzUI::WindowBattleInfo* bag =
            Open<TzUI::WindowBattleInfo>(TzUI::UIName::EUI::window_list, [](TzUI::WindowBattleInfo* w) { w->Init(); });
        ASSERT_NE(bag, nullptr) << c.canUseItem;
        ASSERT_NE(bag->BtnRecover(), nullptr);
        EXPECT_EQ(bag->BtnRecover()->gameObject()->activeSelf(), c.bagItems) << c.canUseItem;
        EXPECT_EQ(bag->BtnRevival()->gameObject()->activeSelf(), c.bagItems) << c.canUseItem;
        EXPECT_EQ(bag->gameObject()->FindChild("window/area_bag/title_item")->activeSelf(), c.bagItems) << c.canUseItem;
        // The trap button stays hidden in all three scenes, whatever the item setting.
        EXPECT_FALSE(bag->BtnTrap()->gameObject()->activeSelf());
        bag->CloseBtnClick();
        WindowEnd* end = OpenEnd(WindowEnd::EEndType::eET_Dead);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->Proscons()->activeSelf(), c.defeatRestart) << c.canUseItem;
        // The qualified name calls the base class version and closes the window. The window's own
        // CloseBtnClick() would ask for the restart item on this page.
        end->TzUI::WindowUI::CloseBtnClick();
        for (int k = 0; k < 5; ++k) Step();
        // Both windows must be gone before the next round, or Open() would find the old one and
        // hand it back with the previous scene's state.
        ASSERT_EQ(MainUI::GetWindowUI<TzUI::WindowBattleInfo>(TzUI::UIName::EUI::window_list), nullptr);
        ASSERT_EQ(MainUI::GetWindowUI<WindowEnd>(TzUI::UIName::EUI::window_end), nullptr);
    }
}

TEST_F(BattleWindowsTest, TheStagesOpenersShowTheEndWindowOnTheirPages) {
    m_Stage->sceneID = kItemScene;
    SetGems(0, 500);
    // Unwired, the stage's openers open nothing.
    SceneCommonTool::ShowDeadWindow();
    for (int k = 0; k < 5; ++k) Step();
    EXPECT_EQ(MainUI::GetWindowUI<WindowEnd>(TzUI::UIName::EUI::window_end), nullptr);

    // From here on the same openers reach the real window. The wiring has to come after the check
    // above, which needs the service to be absent.
    Service<IBattleEndWindow>::Wire(std::make_shared<TzUI::BattleEndWindowLink>());
    struct Case {
        // A plain function pointer is enough, as the openers are static and take no arguments.
        void (*open)();
        WindowEnd::EEndType page;
        ETextIndex title;
        bool pair, admit;
    };
    // The last two openers lead to the same page, with the acknowledge button alone; the dead page
    // offers the pair. All three share one title.
    const Case cases[] = {
        {&SceneCommonTool::ShowDeadWindow, WindowEnd::EEndType::eET_Dead, eTI_965_DeathHint, true, false},
        {&SceneCommonTool::ShowAbyssFaildWindow, WindowEnd::EEndType::eET_ExpedtiionFaild, eTI_965_DeathHint, false,
         true},
        {&SceneCommonTool::ShowExpedtitionFaildWindow, WindowEnd::EEndType::eET_ExpedtiionFaild, eTI_965_DeathHint,
         false, true},
    };
    for (const Case& c : cases) {
        // Clears the pause line of the previous case, so that each window has to raise its own.
        HudEvents().clear();
        c.open();
        for (int k = 0; k < 10 && MainUI::GetWindowUI<WindowEnd>(TzUI::UIName::EUI::window_end) == nullptr; ++k) Step();
        WindowEnd* window = MainUI::GetWindowUI<WindowEnd>(TzUI::UIName::EUI::window_end);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->EndType, c.page);
        EXPECT_EQ(window->Title()->text(), Util::GetTextIndex(c.title));
        EXPECT_TRUE(window->Death()->gameObject()->activeSelf());
        EXPECT_EQ(window->Proscons()->activeSelf(), c.pair);
        EXPECT_EQ(window->BtnAdmit()->gameObject()->activeSelf(), c.admit);
        // The battle holds while the window asks.
        EXPECT_TRUE(Has("BATTLE_PAUSE true"));
        // Destroys the window without pressing a button, so neither a restart nor a leave is set
        // off between the cases.
        MainUI::OnDestroyWindowUI(window->gameObject());
        for (int k = 0; k < 3; ++k) Step();
        ASSERT_EQ(MainUI::GetWindowUI<WindowEnd>(TzUI::UIName::EUI::window_end), nullptr);
    }
}

TEST_F(BattleWindowsTest, AGuildWarLeaveWindowReadsSkipAndContinue) {
    // The page is the one the pause button opens. The war scene is what changes the labels, so it
    // is set before Init() runs.
    m_Stage->sceneID = kWarScene;
    WindowEnd* window = OpenEnd(WindowEnd::EEndType::eET_BattleLeave);
    ASSERT_NE(window, nullptr);
    // The cancel button carries Skip and the ok button Continue, so ok still means going on with
    // the battle.
    EXPECT_EQ(window->BtnCancelTxt()->text(), Util::GetTextIndex(eTI_1555_Skip));
    EXPECT_EQ(window->BtnOkTxt()->text(), Util::GetTextIndex(eTI_1554_Continue));
    EXPECT_EQ(window->Leave()->text(), Util::GetTextIndex(eTI_2987_Leave_GwarBattle));
}

TEST_F(BattleWindowsTest, TheContinueBattleWindowAnswersTheServerAndClearsTheFlag) {
    std::shared_ptr<CharData> ch = DB::instance()->CharDB()->CharData();
    // The check below opens the window on account of this flag, so it is raised first.
    ch->SetContiuneBattle(true);
    GeneralExe::ContinueBattleCheck();
    TzUI::WindowContiuneBattle* window = nullptr;
    // window_default is also the name used for WindowCheck and WindowBattleItem, so the type asked
    // for matters as much as the name.
    for (int k = 0; k < 10 && window == nullptr; ++k) {
        Step();
        window = MainUI::GetWindowUI<TzUI::WindowContiuneBattle>(TzUI::UIName::EUI::window_default);
    }
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Nodes().proscons->activeSelf());
    EXPECT_FALSE(window->Nodes().admit->gameObject()->activeSelf());
    const std::size_t before = SentRequests().size();
    ASSERT_TRUE(InputSource::TapOn(window->Nodes().positive->gameObject()));
    Step();
    // The positive button sends the argument 1.
    EXPECT_EQ(SentSince(before), (std::vector<std::string>{"UIContiuneNoDoneNode(1)"}));
    // The flag falls with the answer itself; the test feeds in no server reply. ch points at the
    // live player data, so the change shows here.
    EXPECT_FALSE(ch->ContiuneBattle());
}

TEST_F(BattleWindowsTest, TheItemConfirmationShowsTheCostOrTheShortage) {
    using TzUI::WindowBattleItem;
    // Opens the confirmation with a given number of free gems. The request comes from the callback
    // stored in m_EventBattleItem, so the caller decides which item is asked for; UseType sets the
    // cost. Both are filled in before Init().
    auto open = [this](int gems) {
        SetGems(0, gems);
        return Open<WindowBattleItem>(TzUI::UIName::EUI::window_default, [](WindowBattleItem* w) {
            w->UseType = WindowBattleItem::EUseType::eUT_Recover;
            w->m_EventBattleItem = WindowBattleItem::EventBattleItem::FromCallable([] { SendData::luaBattleItem(2); });
            w->Init();
        });
    };
    // Ties the window's cost to the constant, since both balances below are chosen around it.
    ASSERT_EQ(WindowBattleItem::Cost(WindowBattleItem::EUseType::eUT_Recover), kHealCost);
    // One gem short: the text sends the player out of the battle to buy, and the acknowledge
    // button stands alone.
    WindowBattleItem* poor = open(kHealCost - 1);
    ASSERT_NE(poor, nullptr);
    EXPECT_EQ(poor->Nodes().contentMid->text(), Util::GetTextIndex(eTI_3077_LeaveBattleToBuy));
    EXPECT_TRUE(poor->Nodes().admit->gameObject()->activeSelf());
    EXPECT_FALSE(poor->Nodes().proscons->activeSelf());
    // Closed and stepped once before the next opening, which uses the same window name and must
    // not find this one.
    poor->OnClose();
    Step();

    // Exactly the cost is enough, so the limit is inclusive.
    WindowBattleItem* rich = open(kHealCost);
    ASSERT_NE(rich, nullptr);
    EXPECT_TRUE(rich->Nodes().proscons->activeSelf());
    EXPECT_TRUE(rich->Nodes().money->activeSelf());
    EXPECT_FALSE(rich->Nodes().admit->gameObject()->activeSelf());
    const std::size_t before = SentRequests().size();
    rich->OnOk();
    // The callback runs inside OnOk(), so the request is there without another Step().
    EXPECT_EQ(SentSince(before), (std::vector<std::string>{"UIBattleItem(2)"}));
}

}  // namespace
}  // namespace tztest
