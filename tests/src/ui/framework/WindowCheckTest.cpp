// The message box: layouts, the confirm and cancel paths and the follow-up
// boxes chosen by the window type, driven by taps on its buttons.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "UIFixture.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/GuildSkillData.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/Text.h"
#include "support/RequestRecorder.h"
#include "support/ServiceStandIns.h"
#include "ui/framework/PromptData.h"
#include "ui/framework/WindowCheck.h"

using namespace uitest;
using TzUI::MainUI;
using TzUI::WindowCheck;
using EUI = TzUI::UIName::EUI;
using WT = WindowCheck::EWindowType;
using TT = WindowCheck::ETextType;
using CT = WindowCheck::ECostType;
using BT = WindowCheck::EBtnType;

namespace {

// Fixture for the tests below. They open the box through the static `MainUI` calls, let the load
// finish with `Settle()`, look the box up again by its enum name and tap its buttons. The actions
// under test write to `m_Actions`, so a test can compare both which action ran and how often.
class MessageBox : public UIFramework {
protected:
    WindowCheck* Box() { return MainUI::GetWindowUI<WindowCheck>(EUI::window_default); }
    // `setUp` gets the box during the load. The tests set `WindowType`, the actions and the
    // carrier there and call `InitWindow` last, so the layout starts from complete fields. The
    // result is looked up after settling and is null when no box is open, hence the `ASSERT_NE`
    // after most calls.
    WindowCheck* OpenBox(const std::function<void(WindowCheck*)>& setUp) {
        MainUI::LoadWindowUI<WindowCheck>(EUI::window_default, setUp);
        Settle();
        return Box();
    }
    // `activeInHierarchy` also needs every parent to be active, so a button inside a hidden button
    // group counts as not shown. A path that finds no node gives false as well.
    static bool Shown(WindowCheck* box, const char* path) {
        engine::Ref<engine::SceneObject> n = box->gameObject()->FindChild(path);
        return n && n->activeInHierarchy();
    }
    // The node and its `Text` are used unchecked, so `path` must name an existing text node.
    // Hidden ones can be read too, as long as they are found.
    static std::string TextAt(WindowCheck* box, const char* path) {
        return box->gameObject()->FindChild(path)->GetComponent<engine::Text>()->text();
    }
    // A confirm action that records what it got.
    WindowCheck::EventTriggerCheck Recorder(const std::string& name) {
        // The pointer form of `any_cast` yields null instead of throwing when the carrier is empty
        // or holds another type. With 42 carried, "yes" is stored as "yes:42"; without an int it
        // is stored as plain "yes". The callable keeps `this`, so it must not run after the
        // fixture is gone.
        return WindowCheck::EventTriggerCheck::FromCallable([this, name](std::any carrier) {
            std::string got = name;
            if (const int* v = std::any_cast<int>(&carrier)) got += ":" + std::to_string(*v);
            m_Actions.push_back(got);
        });
    }
    std::vector<std::string> m_Actions;
};

}  // namespace

TEST_F(MessageBox, ShowMessageCheckBoxLaysOutTitleMiddleTextAndButtons) {
    MainUI::ShowMessageCheckBox("Title", "Sure?", BT::eBT_YesOrNo, Recorder("yes"));
    Settle();
    WindowCheck* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->WindowType, WT::eWT_None);
    EXPECT_EQ(TextAt(box, "window/txt_title"), "Title");
    EXPECT_EQ(TextAt(box, "window/txt_content_mid"), "Sure?");
    EXPECT_TRUE(Shown(box, "window/txt_content_mid"));
    EXPECT_FALSE(Shown(box, "window/txt_content_top"));
    EXPECT_FALSE(Shown(box, "window/area_input"));
    EXPECT_FALSE(Shown(box, "window/money"));
    EXPECT_TRUE(Shown(box, "window/buttons/area_proscons"));
    EXPECT_FALSE(Shown(box, "window/buttons/btn_admit"));

    // A second box while one is open is refused.
    MainUI::ShowMessageCheckBox("Other", "", BT::eBT_Yes);
    Settle();
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "LoadWindowUI Window window_default is exist!"));
    // The old `box` pointer may still be read here because the refused load neither replaced nor
    // closed the first box.
    EXPECT_EQ(TextAt(box, "window/txt_title"), "Title");

    Tap(box, "window/buttons/area_proscons/btn_positive");
    EXPECT_EQ(m_Actions, (std::vector<std::string>{"yes"}));
    // There is no `Settle()` between the tap and this check: the box has to be gone by the time
    // `Tap` returns.
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(MessageBox, OneButtonBoxesConfirmOrOnlyClose) {
    MainUI::ShowMessageCheckBox("T", "C", BT::eBT_Yes, Recorder("ok"));
    Settle();
    ASSERT_NE(Box(), nullptr);
    EXPECT_TRUE(Shown(Box(), "window/buttons/btn_admit"));
    EXPECT_FALSE(Shown(Box(), "window/buttons/area_proscons"));
    Tap(Box(), "window/buttons/btn_admit");
    EXPECT_EQ(m_Actions, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(Box(), nullptr);

    // This time no action is given. The button must cope with the empty action and still close the
    // box.
    MainUI::ShowMessageCheckBox("T", "C", BT::eBT_Yes);
    Settle();
    Tap(Box(), "window/buttons/btn_admit");
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(MessageBox, CancelAndAPressOutsideRunTheCancelActionWithTheCarriedObject) {
    // Both ways out must give the same result. Both actions are set, so the exact comparison with
    // "no:5" also shows that the confirm action stayed silent, and the 5 shows that the cancel
    // action receives the carrier too.
    for (const bool outside : {false, true}) {
        const char* how = outside ? "outside" : "cancel";
        m_Actions.clear();
        WindowCheck* box = OpenBox([&](WindowCheck* b) {
            b->m_EventTriggerCheck = Recorder("yes");
            b->m_EventCheckNo = Recorder("no");
            b->SetCarrierObject(5);
            b->InitWindow("T", TT::eTT_TopText, "top", CT::eCT_None, "", BT::eBT_YesOrNo);
        });
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(Shown(box, "window/txt_content_top"));
        EXPECT_EQ(TextAt(box, "window/txt_content_top"), "top");
        if (outside) {
            engine::InputSource::Tap({20, 20});
            Frame();
        } else {
            Tap(box, "window/buttons/area_proscons/btn_negative");
        }
        EXPECT_EQ(m_Actions, (std::vector<std::string>{"no:5"})) << how;
        EXPECT_EQ(Box(), nullptr) << how;
    }
}

TEST_F(MessageBox, ConfirmRunsTheActionThenTheFollowUpOfItsWindowType) {
    int shopOpened = 0;
    tztest::WireStandIn<tztest::ShopScreenStandIn>().openCurrencyShop = [&](engine::Ref<engine::Component>) {
        ++shopOpened;
    };
    // The own guild's order runs until server second 1000.
    const std::shared_ptr<GuildData> guild = DB::instance()->GuildDB()->GuildData();
    // Group 3 belongs to the order already running. The skill sent further down has group 9, so
    // the recorded request tells which of the two was used.
    guild->SetUseSkillGroup(3);
    guild->SetUseSkillTime(1000);
    tztest::StartRequestRecorder();
    const auto usedSkills = [] { return tztest::SentRequests(); };  // each with the group it sends

    struct Case {
        const char* what;
        WT type;
        bool gemNotEnough;
        CT cost;
        std::string input;  // typed into the input line (eTT_Input) when not empty
        // the follow-up box: none when followType is eWT_Unnamed5
        WT followType;
        std::string followText;
        bool followCostLine;
        bool followTwoButtons;
    };
    // `eWT_Unnamed5` serves in this table as the mark for "no follow-up expected". The last row
    // has `gemNotEnough` set on a type other than `eWT_CostGem` and expects nothing, so the flag
    // alone must not open the shortage box. "DELE" is a mere prefix of the word asked for and has
    // to count as wrong.
    const Case cases[] = {
        {"gem cost, not enough diamonds", WT::eWT_CostGem, true, CT::eCT_Diamond, "", WT::eWT_CostGemNotEnough, "T3001", true, true},
        {"gem cost, not enough gold", WT::eWT_CostGem, true, CT::eCT_Money, "", WT::eWT_CostGemNotEnough, "T3002", true, true},
        {"gem cost, enough", WT::eWT_CostGem, false, CT::eCT_Diamond, "", WT::eWT_Unnamed5, "", false, false},
        {"guild deletion, wrong word", WT::eWT_DeleteGuildCheck, false, CT::eCT_None, "DELE", WT::eWT_None, "T3120", false, false},
        {"guild deletion, DELETE", WT::eWT_DeleteGuildCheck, false, CT::eCT_None, "DELETE", WT::eWT_Unnamed5, "", false, false},
        {"guild skill while an order runs", WT::eWT_GuildUseTech, false, CT::eCT_None, "", WT::eWT_None, "T3124", false, true},
        {"plain box", WT::eWT_BuyShopItemCheck, true, CT::eCT_Diamond, "", WT::eWT_Unnamed5, "", false, false},
    };
    for (const Case& c : cases) {
        m_Actions.clear();
        WindowCheck* box = OpenBox([&](WindowCheck* b) {
            b->WindowType = c.type;
            b->GemNotEnough = c.gemNotEnough;
            b->SetCarrierObject(42);
            b->m_EventTriggerCheck = Recorder("yes");
            // A row with `input` text gets the input layout, the others the middle text. The "50"
            // is both the amount on the cost line and the value for the placeholder, so the gem
            // box reads "pay 50?".
            b->InitWindow("T", c.input.empty() ? TT::eTT_MidText : TT::eTT_Input, "pay {0}?", c.cost, "50", BT::eBT_YesOrNo);
        });
        ASSERT_NE(box, nullptr) << c.what;
        // The box is destroyed on confirm and its memory may hold the next
        // one: identity is the instance id, never the address.
        const int boxID = box->GetInstanceID();
        if (c.type == WT::eWT_CostGem) {
            EXPECT_EQ(TextAt(box, "window/txt_content_mid"), "pay 50?") << c.what;
        }
        if (c.cost != CT::eCT_None) {
            EXPECT_TRUE(Shown(box, "window/money")) << c.what;
            EXPECT_EQ(Shown(box, "window/money/icon_diamond"), c.cost == CT::eCT_Diamond) << c.what;
            EXPECT_EQ(Shown(box, "window/money/icon_coin"), c.cost == CT::eCT_Money) << c.what;
        }
        if (!c.input.empty()) {
            ASSERT_TRUE(Shown(box, "window/area_input")) << c.what;
            Tap(box, "window/area_input");
            box->m_AreaInputField->Type(c.input);
        }
        Tap(box, "window/buttons/area_proscons/btn_positive");
        // A follow-up box is loaded during the confirmation and needs this settling before it can
        // be looked up.
        Settle();
        // The confirm action runs exactly once in every row, even when the typed word is wrong or
        // diamonds are short. The follow-up comes in addition to the action and does not hold it
        // back.
        EXPECT_EQ(m_Actions, (std::vector<std::string>{"yes:42"})) << c.what;
        WindowCheck* follow = Box();
        if (c.followType == WT::eWT_Unnamed5) {
            EXPECT_EQ(follow, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(follow, nullptr) << c.what;
        EXPECT_NE(follow->GetInstanceID(), boxID) << c.what;
        EXPECT_EQ(follow->WindowType, c.followType) << c.what;
        EXPECT_EQ(TextAt(follow, "window/txt_title"), "T3000") << c.what;
        EXPECT_EQ(TextAt(follow, "window/txt_content_mid"), c.followText) << c.what;
        EXPECT_EQ(Shown(follow, "window/money"), c.followCostLine) << c.what;
        if (c.followCostLine) {
            EXPECT_EQ(TextAt(follow, "window/money/num_money"), "50") << c.what;
        }
        EXPECT_EQ(Shown(follow, "window/buttons/area_proscons"), c.followTwoButtons) << c.what;
        // The follow-up is closed without being confirmed. Left open, it would make the next row's
        // `OpenBox` be refused, since a second default box cannot load beside the first.
        MainUI::OnAllDestroyWindow();
    }
    // So far follow-up boxes were only shown and never confirmed, so neither the shop nor a skill
    // request may have been triggered.
    EXPECT_EQ(shopOpened, 0);
    EXPECT_TRUE(usedSkills().empty());

    // Confirming the shortage box closes the donation window and opens the shop.
    MainUI::LoadWindowUI<FixtureWindow>(EUI::window_donate, [](FixtureWindow*) {});
    OpenBox([&](WindowCheck* b) {
        b->WindowType = WT::eWT_CostGemNotEnough;
        b->InitWindow("T", TT::eTT_MidText, "T3001", CT::eCT_Diamond, "50", BT::eBT_YesOrNo);
    });
    // Checked first so that its absence after the tap is really the work of the confirmation.
    ASSERT_TRUE(MainUI::IsExistWindowUI(EUI::window_donate));
    Tap(Box(), "window/buttons/area_proscons/btn_positive");
    EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_donate));
    EXPECT_EQ(shopOpened, 1);

    // The guild skill's second box sends the skill on its own confirmation.
    auto skill = std::make_shared<GuildSkillData>();
    skill->SetGroupID(9);
    OpenBox([&](WindowCheck* b) {
        b->WindowType = WT::eWT_GuildUseTech;
        b->SetCarrierObject(skill);
        b->InitWindow("T", TT::eTT_MidText, "use?", CT::eCT_None, "", BT::eBT_YesOrNo);
    });
    // The guild's order still runs, so this first confirmation only opens the second box. The
    // second tap confirms that one. Two confirmations therefore leave a single request, with group
    // 9 taken from the carried skill.
    Tap(Box(), "window/buttons/area_proscons/btn_positive");
    Settle();
    Tap(Box(), "window/buttons/area_proscons/btn_positive");
    EXPECT_EQ(usedSkills(), (std::vector<std::string>{"UIUseSkill(1) FamilyOpValues={1=9}"}));
    guild->SetUseSkillTime(0);  // the order has ended
    OpenBox([&](WindowCheck* b) {
        b->WindowType = WT::eWT_GuildUseTech;
        b->InitWindow("T", TT::eTT_MidText, "use?", CT::eCT_None, "", BT::eBT_YesOrNo);
    });
    Tap(Box(), "window/buttons/area_proscons/btn_positive");
    Settle();
    // With no order running there is nothing to ask again, so one confirmation ends it and no
    // second box appears.
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(MessageBox, PromptDataStartsAsAPlainOneButtonBox) {
    TzUI::PromptData p("t", "c", BT::eBT_YesOrNo, WT::eWT_CostGem);
    // The constructor takes texts, buttons and window type only; cost and action keep their
    // defaults until the setters run. `m_IsGemEnough` has the opposite sense of the box's
    // `GemNotEnough`, so its harmless default is true.
    EXPECT_EQ(p.m_CostType, CT::eCT_None);
    EXPECT_TRUE(p.m_IsGemEnough);
    EXPECT_FALSE(p.m_EventCheck);
    p.SetCost(CT::eCT_Diamond, "30", false);
    p.SetEventTrigger(WindowCheck::EventTriggerCheck::FromCallable([](std::any) {}), 3);
    EXPECT_EQ(p.m_Cost, "30");
    EXPECT_FALSE(p.m_IsGemEnough);
    EXPECT_TRUE(p.m_EventCheck);
    // The value form of `any_cast` throws when the type differs, so this also proves that the 3
    // was stored as an int.
    EXPECT_EQ(std::any_cast<int>(p.m_CarrierObj), 3);
}
