// The costume closet on the sample character, against the sample server:
// the offers a gender sees, the default entry of every tab, pages of four,
// the page scroll's swipes, buying with gems, wearing and the opposite-sex
// try-on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../social/SocialFixture.h"
#include "data/player/CharData.h"
#include "data/player/CostumeInfo.h"
#include "data/player/ECurrencyType.h"
#include "data/tables/ItemQueryTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "native/sdk/SdkDevice.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/collection/CollectionComponents.h"
#include "ui/screens/collection/CostumeRows.h"
#include "ui/screens/collection/CostumeUI.h"

using TzUI::CostumeUI;
using TzUI::ElementCostume;
using EUI = TzUI::UIName::EUI;

namespace {

// Opens the costume closet from the hub as a man or a woman and follows costumes through the
// offers, the try-on, the purchase and wearing. The rows of this type become item table entries,
// which the tests then expect by id. Tabs 0 to 3 are special, head, body and back, and the
// player's closet list uses the same order. Changing the tab or trying something on loads a model,
// and a tap during that time is refused, so Tab and TryOn wait for it before a test goes on.
struct CostumeRow {
    int id;
    const char* look;
    // Types 5 to 8 fill tabs 0 to 3 in that order, and in each row the flag is the type plus one.
    int type;  // EItemType
    int flag;  // EItemEquipFlag
    // 0 is offered to both genders, 1 to men and 2 to women.
    int sex;
};
// The sample's closet items (the sample server offers them).
constexpr CostumeRow kCostumes[] = {
    {21001, "look_weapon_01", 5, 6, 0}, {21040, "w0001", 5, 6, 0},         {21002, "look_head_01", 6, 7, 0},
    {21041, "look_head_01", 6, 7, 0},   {25032, "b2001", 7, 8, 1},         {25033, "g2001", 7, 8, 2},
    {21003, "g2003", 7, 8, 2},          {21042, "b2002", 7, 8, 1},         {21043, "b2001", 7, 8, 1},
    {21044, "b2002", 7, 8, 1},          {21045, "b2001", 7, 8, 1},         {21046, "b2002", 7, 8, 1},
    {21047, "b2001", 7, 8, 1},          {21048, "b2002", 7, 8, 0},         {21004, "look_back_01", 8, 9, 0},
    {21049, "look_back_01", 8, 9, 2},
};

class Costume : public socialtest::SocialFixture {
protected:
    void SetUp() override {
        // The texts are in place before the base SetUp runs, so whatever it builds from m_Texts
        // includes them. In 3049 the price replaces {0} and the costume's name {1}.
        m_Texts[3000] = "System";
        m_Texts[3001] = "Not enough gems";
        m_Texts[3049] = "{0} gems for {1}?";
        m_Texts[288] = "{0}%";
        socialtest::SocialFixture::SetUp();
        TzUI::RegisterCollectionComponents();
    }
    void AddTables(tztest::TestTables& tables) override {
        // The base tables come first, and the closet's items are added to them.
        socialtest::SocialFixture::AddTables(tables);
        for (const CostumeRow& c : kCostumes) {
            ItemQueryRow row;
            row.m_ID = c.id;
            row.m_Icon = "item_" + std::to_string(c.id);
            row.m_LookIcon = c.look;
            // The name carries the id, so a text such as "costume21040" on the screen shows which
            // item it came from.
            row.m_Name = "costume" + std::to_string(c.id);
            row.m_ItemType = static_cast<EItemType>(c.type);
            row.m_ItemEquipFlag = static_cast<EItemEquipFlag>(c.flag);
            row.m_ItemSex = static_cast<EItemSexuality>(c.sex);
            row.m_StackLimit = 1;
            tables.Row<ItemQueryTable>(std::move(row));
        }
    }

    // The closet opened from the hub by a player of that gender, with the
    // first tab built from the server's offers.
    CostumeUI* Open(const std::string& gender) {
        // Only "b" gives the man's style. Any other value opens the closet as a woman.
        Me().SetCharacterStyle(gender == "b" ? "b|2|b2001s01|f|bf001s01|h|bh001s01" : "g|2|g2001s01|f|gf001s01|h|gh001s01");
        // One zero for each tab: the test starts with no costume recorded as worn.
        Me().ClosetList() = {0, 0, 0, 0};
        CoolDown();
        m_Hub->CostumeBtnClick();
        Arrive();
        CostumeUI* closet = TzUI::MainUI::GetUI<CostumeUI>(EUI::ui_costume);
        if (closet == nullptr) return nullptr;
        // Both conditions matter: the model must have loaded, and the first tab must have pages,
        // which are built only after the server's offers arrive. A timeout gives nullptr, like a
        // closet that did not open.
        if (!Until([closet] { return !closet->LoadWaiting() && !closet->Pages(0).empty(); })) return nullptr;
        Frame();
        return closet;
    }
    // Steps frames with the network until the condition holds (five seconds at most).
    bool Until(const std::function<bool()>& done) {
        for (int k = 0; k < 150; ++k) {
            // Tested before stepping, so a condition that already holds costs no frames. The
            // return below the loop tests once more, after the last step.
            if (done()) return true;
            Frame();
            m_Pump.Frames(1);
        }
        return done();
    }
    // Switches the tab and waits for the rebuilt player model.
    bool Tab(CostumeUI* closet, int tab) {
        // The switch starts a model load, so the result is false when the load outlasts the time
        // limit.
        closet->SetTabType(tab);
        const bool ready = Until([closet] { return !closet->LoadWaiting(); });
        Frame();
        return ready;
    }
    static std::vector<int> Ids(CostumeUI* closet, int tab) {
        std::vector<int> ids;
        for (const auto& info : closet->Displayed(tab))
            ids.push_back(info->ItemQueryRow() != nullptr ? info->ItemQueryRow()->m_ID : 0);
        return ids;
    }
    static ElementCostume* Element(CostumeUI* closet, int tab, int id) {
        // Looks through every page of the tab and not only the visible one. Id 0 finds the default
        // entry. The page owns the element, so the pointer should be fetched again after a
        // refresh.
        for (const auto& page : closet->Pages(tab))
            for (const auto& element : page->Elements())
                if (element && element->m_ItemID() == id) return element.get();
        return nullptr;
    }
    bool TryOn(CostumeUI* closet, int id) {
        ElementCostume* element = Element(closet, closet->TabIndex(), id);
        if (element == nullptr) return false;
        // Calls the click handler directly, so the costume may be on a page that is not in view.
        // It must belong to the current tab, where Element searched.
        closet->ClickCostumeItem(id, element);
        const bool ready = Until([closet] { return !closet->LoadWaiting(); });
        Frame();
        return ready;
    }
    static bool Usable(engine::Component* root, const std::string& path) {
        engine::Ref<engine::SceneObject> node = root->gameObject()->FindChild(path);
        engine::Ref<engine::Selectable> s = node ? node->GetComponent<engine::Selectable>() : nullptr;
        // A missing node or one without a Selectable also gives false, so a false answer does not
        // prove that the button exists.
        return s && s->IsInteractable();
    }
    static void SetGems(int gems) {
        // Gems are kept as paid and free amounts. Setting the free ones to 0 makes the total
        // exactly the number given.
        Me().Currency[eCI_PayGem] = gems;
        Me().Currency[eCI_FreeGem] = 0;
    }
};

TEST_F(Costume, AManSeesOffersOfBothSexesAndHisOwnEveryTabLedByTheDefaultEntry) {
    CostumeUI* closet = Open("b");
    ASSERT_NE(closet, nullptr);
    // Opening the closet asks the server for its offers once.
    EXPECT_EQ(Count(Sent(), "UIQueryCostume(0)"), 1);
    EXPECT_EQ(Ids(closet, 0), (std::vector<int>{0, 21001, 21040}));
    ASSERT_TRUE(Tab(closet, 2));
    // Eight body items of sex 1 or 0 follow the default entry. 25033 and 21003 are for women and
    // are left out.
    EXPECT_EQ(Ids(closet, 2), (std::vector<int>{0, 25032, 21042, 21043, 21044, 21045, 21046, 21047, 21048}));
    ASSERT_TRUE(Tab(closet, 3));
    EXPECT_EQ(Ids(closet, 3), (std::vector<int>{0, 21004})) << "the girls' wings are not offered";
    const auto& first = closet->Displayed(3).front();
    // The default entry has no item behind it, so code that handles an entry must test the row
    // before using it. It counts as owned and costs nothing.
    EXPECT_EQ(first->ItemQueryRow(), nullptr);
    EXPECT_TRUE(first->Own());
    EXPECT_EQ(first->Price(), 0);
}

TEST_F(Costume, AWomanSeesOffersOfHerSexAndOfBoth) {
    CostumeUI* closet = Open("g");
    ASSERT_NE(closet, nullptr);
    ASSERT_TRUE(Tab(closet, 2));
    // Only 21048, with sex 0, appears in the man's list as well.
    EXPECT_EQ(Ids(closet, 2), (std::vector<int>{0, 25033, 21003, 21048}));
    ASSERT_TRUE(Tab(closet, 3));
    EXPECT_EQ(Ids(closet, 3), (std::vector<int>{0, 21004, 21049}));
}

TEST_F(Costume, NineEntriesMakePagesOfFourFourAndOneAndAFastSwipeTurnsOnePage) {
    CostumeUI* closet = Open("b");
    ASSERT_NE(closet, nullptr);
    ASSERT_TRUE(Tab(closet, 2));
    std::vector<std::size_t> sizes;
    for (const auto& page : closet->Pages(2)) sizes.push_back(page->Elements().size());
    // The man's nine body entries, the default included, split into 4 + 4 + 1. The last page is
    // not filled up with empty elements.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{4, 4, 1}));
    TzUI::CostumeScrollSnapRect* scroll = closet->PageScroll(2);
    ASSERT_NE(scroll, nullptr);
    ASSERT_EQ(scroll->PageCount(), 3);
    EXPECT_EQ(scroll->CurrentPage(), 0);
    engine::RectTransform* content = scroll->gameObject()->GetComponent<engine::ScrollRect>()->content.get();
    ASSERT_NE(content, nullptr);
    // 150 units to the left: a swipe within the fast time turns the page,
    // a slower one snaps back.
    const auto swipe = [&](float seconds) {
        // The event data stays at its defaults, so the helper moves the content itself to imitate
        // the finger.
        engine::PointerEventData data;
        scroll->OnBeginDrag(data);
        scroll->OnDrag(data);
        // The start is read after the drag has begun, so the 150 units are measured from where the
        // content then stands.
        const engine::Vector2 start = content->anchoredPosition();
        // This frame's length is the duration of the swipe, the one thing that differs between the
        // two calls.
        Frame(seconds);
        content->SetAnchoredPosition({start.x - 150.0f, start.y});
        scroll->OnDrag(data);
        scroll->OnEndDrag(data);
        // Lets the snap movement finish, with 90 frames as a limit so that a movement that does
        // not end cannot hang the test.
        for (int k = 0; k < 90 && scroll->IsLerping(); ++k) Frame();
    };
    swipe(0.25f);
    EXPECT_EQ(scroll->CurrentPage(), 1);
    // The same distance in twice the time does not count as a fast swipe, and 150 units alone are
    // too few to make the next page the nearest one.
    swipe(0.5f);
    EXPECT_EQ(scroll->CurrentPage(), 1) << "snapped back to the nearest page";
}

TEST_F(Costume, TooFewGemsOpenTheShortageBoxAndEnoughConfirmThePurchaseTheServerOwns) {
    CostumeUI* closet = Open("b");
    ASSERT_NE(closet, nullptr);
    ElementCostume* blade = Element(closet, 0, 21040);
    ASSERT_NE(blade, nullptr);
    EXPECT_FALSE(blade->Own());
    ASSERT_TRUE(TryOn(closet, 21040));
    // A costume that is not owned can be bought but not worn, although it is being tried on.
    EXPECT_TRUE(Usable(closet, "bottom/btn_buy"));
    EXPECT_FALSE(Usable(closet, "bottom/btn_wear"));
    // One gem below the price of 100.
    SetGems(99);
    closet->ClickBuyBtn();
    Arrive();
    EXPECT_EQ(BoxText(), "Not enough gems");
    auto* box = TzUI::MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default);
    ASSERT_NE(box, nullptr);
    box->OnCancel();
    Frame();
    // Looks for the purchase request at the start of each line: rfind with position 0 matches only
    // there. The shortage box must not have let a request through.
    for (const std::string& line : Sent()) EXPECT_EQ(line.rfind("UIBuyItemmall", 0), std::string::npos) << line;
    // Exactly the price is enough.
    SetGems(100);
    closet->ClickBuyBtn();
    Arrive();
    EXPECT_EQ(BoxText(), "100 gems for costume21040?");
    box = TzUI::MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default);
    ASSERT_NE(box, nullptr);
    const auto spent = [] { return native::SdkDevice::CallsOf("Native_EventLog_SpentCredits").size(); };
    // The log may already hold calls, so the checks compare against this count and not against
    // zero.
    const std::size_t spentBefore = spent();
    box->OnConfirm();
    std::vector<std::string> sent = Sent();
    // The second argument may be 0 or 5. Adding both counts accepts either form but still demands
    // exactly one purchase request.
    EXPECT_EQ(Count(sent, "UIBuyItemmall(7,0,21040,0)") + Count(sent, "UIBuyItemmall(7,5,21040,0)"), 1)
        << (sent.empty() ? "" : sent.back());
    EXPECT_EQ(spent(), spentBefore) << "the gems count as spent once the server confirms";
    // The owned costume and the closet's refresh that logs the spent gems can
    // come with different messages: wait for both.
    ASSERT_TRUE(Until([&] { return CostumeUI::IsOwn(21040) && spent() != spentBefore; }));
    Frame();
    // One purchase is logged once, however many refreshes follow it.
    EXPECT_EQ(spent(), spentBefore + 1);
    // Looked up again, because the refresh may have replaced the element found before the
    // purchase.
    blade = Element(closet, 0, 21040);
    ASSERT_NE(blade, nullptr);
    EXPECT_TRUE(blade->Own()) << "the closet's refresh marks it owned";
    EXPECT_TRUE(Usable(closet, "bottom/btn_wear")) << "still selected, it can be worn";
}

TEST_F(Costume, WearingTheBodyDefaultStoresTheDefaultClothesAndTellsTheServer) {
    CostumeUI* closet = Open("b");
    ASSERT_NE(closet, nullptr);
    ASSERT_TRUE(Tab(closet, 2));
    // Id 0 selects the default entry, which goes through the same model load as an item.
    ASSERT_TRUE(TryOn(closet, 0));
    EXPECT_NE(closet->LastConfig().find("b2002s01"), std::string::npos) << closet->LastConfig();
    EXPECT_TRUE(Usable(closet, "bottom/btn_wear"));
    Sent();
    closet->ClickWearBtn();
    // Index 2 is the body tab. The default is stored as the man's real item 25032 and not as 0,
    // before any answer from the server.
    EXPECT_EQ(Me().ClosetList()[2], 25032) << "written at once";
    // The request carries all four slots in tab order, so the unused ones go out as 0.
    EXPECT_EQ(Count(Sent(), "UIChangeCloset(0,0,25032,0)"), 1);
    Run(0.5f);
    // The run gives the server's reply time to arrive. It must not overwrite the choice made
    // locally.
    EXPECT_EQ(Me().ClosetList()[2], 25032) << "the server's sheet keeps it";
    // An owned offer worn is marked worn and cannot be worn again.
    ASSERT_TRUE(Tab(closet, 0));
    ASSERT_TRUE(TryOn(closet, 21001));
    ASSERT_TRUE(Usable(closet, "bottom/btn_wear"));
    closet->ClickWearBtn();
    EXPECT_EQ(Me().ClosetList()[0], 21001);
    EXPECT_FALSE(Usable(closet, "bottom/btn_wear"));
    EXPECT_TRUE(Element(closet, 0, 21001)->Equiped());
    // The body choice from before is sent along with the new item in slot 0. Sending only the
    // changed slot would take the clothes off again.
    EXPECT_EQ(Count(Sent(), "UIChangeCloset(21001,0,25032,0)"), 1);
}

TEST_F(Costume, AnOppositeSexTryOnShowsTheOtherModelWithBuyAndWearOff) {
    CostumeUI* closet = Open("b");
    ASSERT_NE(closet, nullptr);
    // The preview of the other gender is ready before anything is tried on.
    EXPECT_EQ(closet->PreviewConfig(), "g|2|g2002s01|f|gf001s01|h|gh001s01");
    ASSERT_TRUE(Tab(closet, 2));
    ASSERT_TRUE(TryOn(closet, 21048));
    // 21048 is offered to men too, but a man sees it on the girl model, where it can be neither
    // bought nor worn. The tip area tells the player about it.
    EXPECT_FALSE(Usable(closet, "bottom/btn_buy"));
    EXPECT_FALSE(Usable(closet, "bottom/btn_wear"));
    EXPECT_TRUE(Shown(closet, "top/area_buytips"));
    // The configuration begins with the gender letter, so position 0 shows which model was built.
    EXPECT_EQ(closet->LastPreviewConfig().rfind("g|", 0), 0u) << closet->LastPreviewConfig();
}

TEST_F(Costume, AnUnsoldOfferShowsTheEventTipAndThePuzzleButtonOffWithoutItsEvent) {
    CostumeUI* closet = Open("b");
    ASSERT_NE(closet, nullptr);
    ASSERT_TRUE(Tab(closet, 1));
    ASSERT_TRUE(TryOn(closet, 21041));
    EXPECT_TRUE(Shown(closet, "top/area_cosinfo"));
    EXPECT_EQ(TextOf(closet, "top/area_cosinfo/txt_cosid"), "costume21041");
    EXPECT_TRUE(Shown(closet, "top/area_cosinfo/txt_event"));
    // An item that is not sold shows no price, and its buy button is hidden altogether instead of
    // only switched off.
    EXPECT_FALSE(Shown(closet, "top/area_cosinfo/num_price"));
    EXPECT_FALSE(Shown(closet, "bottom/btn_buy"));
    EXPECT_TRUE(Shown(closet, "bottom/btn_puzzle"));
    // The button stays visible but inert, which is why both its display and its state are checked.
    EXPECT_FALSE(Usable(closet, "bottom/btn_puzzle")) << "its puzzle group is not in the table";
    // The default entry hides the info area again.
    ASSERT_TRUE(TryOn(closet, 0));
    EXPECT_FALSE(Shown(closet, "top/area_cosinfo"));
    EXPECT_EQ(closet->SelectItemID, 0);
    // SelectItemID is 0 both for the default entry and when nothing is selected. The entry that is
    // tried on tells the two apart.
    EXPECT_TRUE(closet->TryOn() != nullptr && closet->TryOn()->name() == "Dummyitem");
}

TEST_F(Costume, EachTabToggleShowsItsOwnPageAloneAndAFingerReachesItsFirstOffer) {
    CostumeUI* closet = Open("b");
    ASSERT_NE(closet, nullptr);
    const std::string toggles[] = {"btn_special", "btn_head", "btn_body", "btn_back"};
    const std::string pages[] = {"page_special", "page_head", "page_body", "page_back"};
    // Tab 0 comes first because the closet opens on it and needs no tap. In the order 2, 3, 1
    // every later tap really changes the tab.
    for (int tab : {0, 2, 3, 1}) {
        if (tab != 0) {
            ASSERT_TRUE(Tap(closet, "menu/" + toggles[tab])) << tab;
            ASSERT_TRUE(Until([closet, tab] { return closet->TabIndex() == tab && !closet->LoadWaiting(); })) << tab;
            Frame();
        }
        // Compares all four pages each time, so a page left open by the previous tab is caught
        // too.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(Shown(closet, "bottom/" + pages[k]), k == tab) << "tab " << tab << ": " << pages[k];
        // Being shown is not enough: something invisible lying over the page could still take the
        // touch.
        EXPECT_TRUE(TakesAFinger(closet, "bottom/" + pages[tab] + "/scroll_team/container/costume_crew/element_cositem"))
            << "tab " << tab;
    }
}

TEST_F(Costume, ATapWhileAModelLoadsIsRefusedAndTheSelectionStays) {
    CostumeUI* closet = Open("b");
    ASSERT_NE(closet, nullptr);
    // Sets the tab directly and not through Tab, which would wait until the model has loaded.
    closet->SetTabType(2);
    ASSERT_TRUE(closet->LoadWaiting());
    ElementCostume* element = Element(closet, 2, 21042);
    ASSERT_NE(element, nullptr);
    closet->ClickCostumeItem(21042, element);
    // The id alone would not prove the refusal, since the default entry also has id 0. The missing
    // selection does.
    EXPECT_EQ(closet->Selected(), nullptr);
    EXPECT_EQ(closet->SelectItemID, 0);
}

}  // namespace
