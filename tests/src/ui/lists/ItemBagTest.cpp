// The bag screen "ui_item" of the sample content with its item grid: the
// sorted grid, the tabs, the detail panel and its amount slider, selling
// through "UIHandleItem" and the redraw after the reply, and multi-select.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../framework/UIFixture.h"
#include "core/Service.h"
#include "support/TestTables.h"
#include "src/net/BridgeTestSupport.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/SceneInfoQueryTable.h"
#include "data/tables/SceneQueryTable.h"
#include "data/local/CharacterManager.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"
#include "ui/lists/ElementItem.h"
#include "ui/lists/ItemListContent.h"
#include "ui/lists/ItemUI.h"
#include "ui/lists/ItemWindowItem.h"
#include "ui/lists/ListComponents.h"
#include "ui/lists/ListItemTableViewController.h"
#include "ui/lists/TriggerMultiSelectItem.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/lists/WindowGet.h"
#include "ui/lists/WindowInput.h"
#include "ui/lists/IArmyScreen.h"
#include "ui/lists/IFriendListScreens.h"
#include "ui/lists/IGuildListScreens.h"
#include "ui/lists/IHeroAvatarView.h"
#include "data/player/FriendData.h"
#include "data/player/GuildDB.h"
#include "data/player/MailData.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/WindowSort.h"
#include "engine/ui/Toggle.h"

using namespace uitest;
using EUI = TzUI::UIName::EUI;
using TzUI::MainUI;
using json = nlohmann::json;

namespace {

// Item rows: id, name, colour, kind.
struct ItemRowCase {
    int id;
    const char* name;
    // Cast to `EItemColorType` for the row. Sorting by quality compares this number, with 5 as the
    // highest in this table.
    int color;
    EItemType kind;
};
// Map and Cheese share colour 3, and apples lie in two slots of the bag. Both give the sort tests
// equal keys, so changing a colour or a name here changes the expected slot orders below.
const ItemRowCase kRows[] = {
    {101, "Apple", 2, EItemType::eIT_Item},     {102, "Pear", 4, EItemType::eIT_Item},
    {103, "Bread", 1, EItemType::eIT_Item},     {104, "Map", 3, EItemType::eIT_MazeMap},
    {105, "Bag", 5, EItemType::eIT_Fukubukuro}, {106, "Cheese", 3, EItemType::eIT_Item},
};

// Fixture for the bag and the list windows. It supplies table rows, a character with 500 gold,
// seven bag slots and a Lua script that records outgoing requests. A test opens a screen, acts on
// its grid, and then checks the slot order, the shown texts or the recorded calls.
class ItemBag : public UIFramework {
protected:
    void AddTables(tztest::TestTables& tables) override {
        for (const ItemRowCase& c : kRows) {
            ItemQueryRow row;
            row.m_ID = c.id;
            row.m_Name = c.name;
            row.m_Icon = std::string("icon_") + c.name;
            row.m_Tip = std::string("tip of ") + c.name;
            row.m_ItemColor = static_cast<EItemColorType>(c.color);
            row.m_ItemType = c.kind;
            row.m_StackLimit = 99;
            tables.Row<ItemQueryTable>(std::move(row));
        }
        SceneInfoQueryRow scene;
        scene.m_ID = 3001;
        // The ids are deliberately not in ascending order, so the reward test can see that the
        // row's order is kept while 999 is left out.
        scene.m_Rewards = {103, 999, 101};  // 999 has no item row
        tables.Row<SceneInfoQueryTable>(std::move(scene));
        SceneQueryRow abyss;
        abyss.m_ID = 5001;
        // The two columns are read in parallel: 102 goes with 4, 777 with 9 and 105 with 6.
        // Skipping 777 must skip its 9 too, otherwise 105 would show the wrong amount.
        abyss.m_Variable1 = {"102", "777", "105"};  // 777 has no item row
        abyss.m_Variable2 = {"4", "9", "6"};
        tables.Row<SceneQueryTable>(std::move(abyss));
        ItemQueryRow volume;
        volume.m_ID = 110;
        volume.m_Name = "Whetstone";
        volume.m_ItemType = EItemType::eIT_EquipStrengVolumes;
        volume.m_StackLimit = 99;
        tables.Row<ItemQueryTable>(std::move(volume));
        ItemQueryRow ring;
        ring.m_ID = 107;
        ring.m_Name = "Ring";
        ring.m_ItemType = EItemType::eIT_Trophy;
        // The trophy kind and equip flag make the ring the one accessory in these tables. No slot
        // of the starting bag holds it; the accessory test adds it itself.
        ring.m_ItemEquipFlag = eIEF_Trophy;
        tables.Row<ItemQueryTable>(std::move(ring));
        SceneQueryRow tower;
        tower.m_ID = 9003;
        tower.m_sceneName = "Tower 3";
        tables.Row<SceneQueryTable>(std::move(tower));
        // The start value is subtracted from a tower scene's id to get the floor, so scene 9003 is
        // floor 3.
        tables.Parameter(static_cast<int>(EParamIndex::e225_TowerStart), "9000");
        // The two limits differ on purpose: the announcement field must report 40 and the recruit
        // field 20, which shows that each takes its own parameter.
        tables.Parameter(static_cast<int>(EParamIndex::e78_FamilyBulletinTextLimit), "40");
        tables.Parameter(static_cast<int>(EParamIndex::e79_FamilyRecruitTextLimit), "20");
    }

    void SetUp() override {
        m_UITemplates = std::string(TZ_SOURCE_DIR) + "/content/sample/bundles/ui";
        m_Texts[552] = "at most {0}";  // the input window's limit hint
        m_Texts[2] = "{0} of {1}";     // the detail panel's amount line
        // The template folder and the texts above are filled in before the base `SetUp` runs, so
        // it starts with them in place. The list components are registered after it and before any
        // test creates a list, because templates refer to them by type name.
        UIFramework::SetUp();
        TzUI::RegisterListComponents();
        auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
        loader->OnScriptsLoaded(tztest::Scripts(
            {{"request_recorder", tztest::ReadFile(TZ_SOURCE_DIR "/tests/fixtures/net/request_recorder.lua")}}));
        // `RunLua` returns an empty string here when the chunk ran. The table is emptied after the
        // recorder script is loaded, so `Calls()` starts at zero in each test.
        ASSERT_EQ(tztest::RunLua("RecordedCalls = {}"), "");
        auto ch = std::make_shared<CharData>();
        ch->SetGold(500);
        DB::instance()->CharDB()->SetCharData(ch);
        // slot id: item id, amount (lock flag on slot 6)
        const int items[][3] = {{1, 101, 5}, {2, 102, 1}, {3, 103, 2}, {4, 104, 1}, {5, 105, 3}, {6, 106, 4}, {7, 101, 1}};
        // The unique id is 100 plus the slot, which is not the item id: slot 7 has unique id 107
        // but holds item 101, an apple. Slots 1 to 6 happen to have both numbers equal. Tests on
        // new marks use the unique id, while `Slots()` uses the slot.
        for (const auto& i : items)
            DB::instance()->ItemDB()->AddItem(std::make_shared<ItemData>(100 + i[0], i[1], i[2], i[0], 0, 0, 0, 0, 0, 0,
                                                                         0, 0, 0, i[0] == 6 ? 1 : 0));
    }

    // Several rounds of settling let the screen and then its grid finish. The result is null if
    // the screen did not open, so callers assert it before use.
    TzUI::ItemUI* OpenBag() {
        MainUI::LoadUI<TzUI::ItemUI>(EUI::ui_item, true);
        for (int i = 0; i < 4; ++i) Settle();
        return MainUI::GetUI<TzUI::ItemUI>(EUI::ui_item);
    }
    // Gives the slot ids in grid order, which makes an expected order easy to compare. Two stacks
    // of the same item stay distinguishable, as with slots 1 and 7.
    static std::vector<int> Slots(const TzUI::ItemListContent& list) {
        std::vector<int> out;
        for (const auto& i : list.ItemDatas()) out.push_back(i->LocID);
        return out;
    }
    static std::string TextOf(engine::Component* root, const std::string& path) {
        auto n = root->gameObject()->FindChild(path);
        auto t = n ? n->GetComponent<engine::Text>() : engine::Ref<engine::Text>();
        return t ? t->text() : "<none>";
    }
    // Lua hands its values over as strings, hence the `stoi` on the table's length. Lua arrays
    // start at 1, so the loop runs from 1 up to and including `n`.
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        const int n = std::stoi(tztest::LuaGlobal("#RecordedCalls"));
        for (int k = 1; k <= n; ++k) calls.push_back(tztest::LuaGlobal("RecordedCalls[" + std::to_string(k) + "]"));
        return calls;
    }
    // Taps an icon of the grid (in a later frame than the last press: the
    // icons take presses at most once a second).
    void TapIcon(TzUI::ItemListContent& list, int index) {
        Frame(1.1f);
        engine::InputSource::TapOn(list.Items()[static_cast<size_t>(index)]->gameObject());
        Frame();
    }
};

TEST_F(ItemBag, TheBagListsItsSortedItemsWithCountAndTotals) {
    GlobalPlayerSetting::instance()->SetItemSort("0;1");  // quality, highest first
    TzUI::ItemUI* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    TzUI::ItemListContent* list = bag->List();
    ASSERT_TRUE(list->IsBuilt());
    // Ascending by colour gives 3, 1, 7, 4, 6, 2, 5, with the equal pairs 1, 7 and 4, 6 in bag
    // order. Descending is that whole list turned round, so 7 now stands before 1 and 6 before 4.
    EXPECT_EQ(Slots(*list), (std::vector<int>{5, 2, 6, 4, 7, 1, 3})) << "equal keys keep the bag's order, then all reversed";
    EXPECT_EQ(list->Columns(), 5);
    // Seven icons in rows of five need two rows.
    EXPECT_EQ(list->RowCount(), 2);
    // The count is of occupied slots. The amounts in them add up to 17.
    EXPECT_EQ(TextOf(bag, "top/txt_count"), "7");
    EXPECT_EQ(TextOf(bag, "top/txt_gold"), "500");
    EXPECT_EQ(TextOf(list->Items()[0], "number"), "3");
    EXPECT_FALSE(bag->gameObject()->FindChild("hint_empty")->activeSelf());
    EXPECT_TRUE(list->Items()[2]->gameObject()->FindChild("lock")->activeSelf()) << "slot 6 is locked";
    EXPECT_FALSE(list->Items()[0]->gameObject()->FindChild("lock")->activeSelf());

    // A sort re-sorts and is kept.
    bag->SetSort(2, 0);
    // Apple, Apple, Bag, Bread, Cheese, Map, Pear. The setting stores the same two numbers joined
    // by a semicolon, sort key first and direction second.
    EXPECT_EQ(Slots(*list), (std::vector<int>{1, 7, 5, 3, 6, 4, 2})) << "by name";
    EXPECT_EQ(GlobalPlayerSetting::instance()->ItemSort(), "2;0");
    bag->SetSort(2, 1);
    EXPECT_EQ(Slots(*list), (std::vector<int>{2, 4, 6, 3, 5, 7, 1})) << "by name, reversed";
}

TEST_F(ItemBag, ARebuildTakesTheIconsItHasAndMakesOrRemovesOnlyTheDifference) {
    GlobalPlayerSetting::instance()->SetItemSort("3;0");  // by time obtained: the slots in the order added
    TzUI::ItemUI* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    TzUI::ItemListContent* list = bag->List();
    ASSERT_EQ(list->Items().size(), 7u);
    std::vector<engine::SceneObject*> before;
    for (TzUI::ElementItem* e : list->Items()) before.push_back(e->gameObject());
    // Changing from single to multi select cannot reuse the icons, because the mode belongs to the
    // icon node. The second `Init` below keeps the mode and so takes the existing icons again,
    // which is why it must also reset the picked state.
    list->Init(TzUI::EItemListType::eILT_Item, TzUI::EItemSelectMode::eSelect_Multi, false);
    Frame();
    TapIcon(*list, 1);
    ASSERT_TRUE(list->Items()[1]->Pick);
    list->Init(TzUI::EItemListType::eILT_Item, TzUI::EItemSelectMode::eSelect_Multi, false);
    EXPECT_FALSE(list->Items()[1]->Pick) << "a picked icon taken again shows unpicked";
    EXPECT_FALSE(list->Items()[1]->gameObject()->FindChild("check")->activeSelf());
    EXPECT_NE(list->Items()[0]->gameObject(), before[0]) << "another select mode makes the icons anew";

    // Taken only after the mode change, since these are the nodes that the following rebuilds must
    // keep.
    std::vector<engine::SceneObject*> multi;
    for (TzUI::ElementItem* e : list->Items()) multi.push_back(e->gameObject());
    // Each new stack's amount equals its slot number, 8 to 11, so the number shown on an icon also
    // tells whether it was filled with the right item.
    for (int slot = 8; slot <= 11; ++slot)
        DB::instance()->ItemDB()->AddItem(std::make_shared<ItemData>(100 + slot, 103, slot, slot, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    list->SortRefresh();
    ASSERT_EQ(list->Items().size(), 11u);
    EXPECT_EQ(list->RowCount(), 3);
    // The first seven nodes must be the same objects as before; only four icons are made. With
    // eleven items the grid grows to rows of five, five and one.
    for (size_t i = 0; i < multi.size(); ++i) EXPECT_EQ(list->Items()[i]->gameObject(), multi[i]) << "icon " << i;
    for (size_t i = 0; i < 11; ++i)
        EXPECT_EQ(TextOf(list->Items()[i], "number"), std::to_string(list->ItemDatas()[i]->Amount())) << "icon " << i;

    for (int slot = 4; slot <= 11; ++slot) DB::instance()->ItemDB()->RemoveItem(EItemContainerType::eICT_Item, slot);
    list->SortRefresh();
    ASSERT_EQ(Slots(*list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list->RowCount(), 1);
    Frame();
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(list->Items()[i]->gameObject(), multi[i]) << "icon " << i;
    // An icon's parent is its row node, so its child count shows whether surplus icons were really
    // removed from the row and not just dropped from the list.
    const engine::Ref<engine::SceneObject> row = list->Items()[0]->gameObject()->transform()->parent()->gameObject();
    EXPECT_EQ(row->transform()->childCount(), 3) << "the icons no longer needed are gone";
    // A kept icon must still react to a tap after growing and shrinking, with its index matching
    // its new place.
    TapIcon(*list, 2);
    EXPECT_TRUE(list->Items()[2]->Pick);
}

TEST_F(ItemBag, TabsChooseTheKinds) {
    GlobalPlayerSetting::instance()->SetItemSort("2;0");
    TzUI::ItemUI* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    struct TabCase {
        TzUI::ItemUI::EItemTabType tab;
        std::vector<int> slots;
    };
    // The order by name stays the same and each tab only leaves slots out: the normal tab lacks
    // the map in slot 4 and the lucky bag in slot 5. The tab for everything comes last, to show
    // that a filter can be taken back.
    const TabCase cases[] = {{TzUI::ItemUI::EItemTabType::eITT_Normal, {1, 7, 3, 6, 2}},
                             {TzUI::ItemUI::EItemTabType::eITT_Map, {4}},
                             {TzUI::ItemUI::EItemTabType::eITT_LuckyBag, {5}},
                             {TzUI::ItemUI::EItemTabType::eITT_All, {1, 7, 5, 3, 6, 4, 2}}};
    for (const TabCase& c : cases) {
        bag->SetTab(c.tab);
        EXPECT_EQ(Slots(*bag->List()), c.slots) << static_cast<int>(c.tab);
    }
}

TEST_F(ItemBag, ATapOpensTheDetailPanelWithItsAmountSlider) {
    GlobalPlayerSetting::instance()->SetItemSort("2;0");
    TzUI::ItemUI* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    TzUI::ItemListContent* list = bag->List();
    auto* panel = dynamic_cast<TzUI::ItemWindowItem*>(list->GetWindowItem());
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "hidden when made";
    // Finds a row through its first icon, which is at index row times 5, and reads the row's top.
    // Values fall going down, so a more negative number means a lower row.
    auto rowTop = [&](int row) {
        return dynamic_cast<engine::RectTransform*>(list->Items()[static_cast<size_t>(row * 5)]->transform()->parent().get())
            ->anchoredPosition().y;
    };
    EXPECT_FLOAT_EQ(rowTop(1), -100.0f);

    TapIcon(*list, 0);  // slot 1: five apples
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(list->OpenIndex(), 0);
    // The panel's `UID` holds the slot id, not the item's unique id, which would be 101 here.
    EXPECT_EQ(panel->UID, 1);
    EXPECT_EQ(TextOf(panel, "txt_name"), "Apple");
    EXPECT_EQ(TextOf(panel, "txt_number"), "1 of 5") << "text 2 with the value and the owned amount";
    engine::Slider* slider = panel->gameObject()->FindChild("slider")->GetComponent<engine::Slider>().get();
    EXPECT_FLOAT_EQ(slider->maxValue(), 5.0f);
    // From -100 to -320 the row has moved by 220, the room made for the panel between the two
    // rows.
    EXPECT_FLOAT_EQ(rowTop(1), -320.0f) << "the row below moves down by the panel";

    // Plus: one step on the press; held, one more every frame after 0.5 s.
    panel->SetPlus(true);
    EXPECT_EQ(panel->Number(), 2);
    // At 0.25 seconds the hold is still below the half second and nothing happens. The next frame
    // brings it to 0.55, so the first repeat falls there and gives 3. From then on each frame adds
    // one until 5, where the owned amount stops it.
    Frame(0.25f);
    EXPECT_EQ(panel->Number(), 2);
    Frame(0.3f);
    EXPECT_EQ(panel->Number(), 3);
    Frame();
    EXPECT_EQ(panel->Number(), 4);
    Frame();
    Frame();
    EXPECT_EQ(panel->Number(), 5) << "not past the owned amount";
    panel->SetPlus(false);
    // Pressed and let go within one frame: the press takes one step from 5 to 4. The long frame
    // that follows must not repeat it, because the button is no longer held.
    panel->SetMinus(true);
    panel->SetMinus(false);
    Frame(1.0f);
    EXPECT_EQ(TextOf(panel, "txt_number"), "4 of 5");
    // Three of the six steps bring 4 down to 1; the remaining three must have no effect.
    for (int i = 0; i < 6; ++i) panel->SetSlider(-1);
    EXPECT_EQ(panel->Number(), 1) << "never below 1";

    // The same icon again closes the panel and gives the gap back.
    Events().clear();
    TapIcon(*list, 0);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(list->OpenIndex(), -1);
    EXPECT_FLOAT_EQ(rowTop(1), -100.0f);

    // A second press on an icon within a second of its last taken one is dropped.
    TapIcon(*list, 1);
    // Cleared first, so that the warning found below can only come from the second press.
    engine::Log::ClearCaptured();
    // Tapped directly and not with `TapIcon`, whose wait of 1.1 seconds would outlast the limit.
    // Had this press been taken, it would have closed the panel and set the open index back to -1.
    engine::InputSource::TapOn(list->Items()[1]->gameObject());
    Frame();
    EXPECT_EQ(list->OpenIndex(), 1) << "still open";
    EXPECT_TRUE(tztest::EngineLogHas(engine::LogType::Warning, "ICDPointerHandler OnPointerDown CD"));
}

TEST_F(ItemBag, SellingSendsTheRequestAndTheReplyRedrawsTheBag) {
    GlobalPlayerSetting::instance()->SetItemSort("2;0");
    TzUI::ItemUI* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    TzUI::ItemListContent* list = bag->List();
    // By name the grid starts 1, 7, 5, 3, so index 3 happens to be slot 3.
    TapIcon(*list, 3);  // slot 3: two loaves of bread
    auto* panel = dynamic_cast<TzUI::ItemWindowItem*>(list->GetWindowItem());
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    // The panel opens with amount 1, and one step up selects both loaves. In the request below the
    // slot 3 and the amount 2 stand as third and fourth argument.
    panel->SetSlider(1);
    ASSERT_TRUE(Tap(panel, "btn_sell"));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"UIHandleItem(0, 1, 3, 2, 0, 0, 0)"}));

    // The reply as the receivers apply it: the item goes, the gold comes.
    DB::instance()->ItemDB()->RemoveItem(EItemContainerType::eICT_Item, 3);
    DB::instance()->CharDB()->CharData()->SetGold(520);
    // The refresh comes after both data changes, since the redraw reads the count, the gold and
    // the items from the player data. Sent earlier, it would draw the old values.
    MainUI::OnRefresh(TzUI::ERefresh::eER_Item_Change);
    EXPECT_EQ(TextOf(bag, "top/txt_count"), "6");
    EXPECT_EQ(TextOf(bag, "top/txt_gold"), "520");
    EXPECT_EQ(Slots(*list), (std::vector<int>{1, 7, 5, 6, 4, 2}));
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "the panel of the sold item closed";
}

TEST_F(ItemBag, MultiSelectKeepsPickOrderAndRefusesLockedItems) {
    GlobalPlayerSetting::instance()->SetItemSort("2;0");
    TzUI::ItemUI* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    TzUI::ItemListContent* list = bag->List();
    list->Init(TzUI::EItemListType::eILT_Item, TzUI::EItemSelectMode::eSelect_Multi, false);
    Frame();
    // Grid order by name: 1, 7, 5, 3, 6 (locked), 4, 2.
    TapIcon(*list, 2);
    // The taps go to slots 5, 1, 6 and 2 in that order. Slot 6 is locked and takes no place in the
    // numbering, so slot 2 gets number 3. The picks are kept in tap order, not in grid order.
    TapIcon(*list, 0);
    TapIcon(*list, 4);
    TapIcon(*list, 6);
    EXPECT_EQ(TzUI::TriggerMultiSelectItem::GetSelected(), (std::vector<int>{5, 1, 2}));
    EXPECT_FALSE(list->Items()[4]->Pick);
    EXPECT_EQ(TextOf(list->Items()[6], "check/txt_num"), "3");
    TapIcon(*list, 2);  // dropped again: the others move up in the order
    EXPECT_EQ(TzUI::TriggerMultiSelectItem::GetSelected(), (std::vector<int>{1, 2}));
    EXPECT_EQ(TextOf(list->Items()[0], "check/txt_num"), "1");
    EXPECT_EQ(TextOf(list->Items()[6], "check/txt_num"), "2");
    EXPECT_FALSE(list->Items()[2]->gameObject()->FindChild("check")->activeSelf());
    // The picks are read through a static call and not from the list, so a rebuild has to clear
    // them explicitly or they would outlive the icons they belong to.
    list->SortRefresh();
    EXPECT_TRUE(TzUI::TriggerMultiSelectItem::GetSelected().empty()) << "a rebuild clears the picks";
}

TEST_F(ItemBag, TheSortWindowStartsFromTheSettingStoresTheChoiceAndReSortsTheBag) {
    GlobalPlayerSetting::instance()->SetItemSort("2;1");
    TzUI::ItemUI* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    TzUI::WindowSort* sort = nullptr;
    MainUI::LoadWindowUI<TzUI::WindowSort>(EUI::window_organize, [&](TzUI::WindowSort* w) {
        // The linked screen must be set before `Init`, which uses it to choose the page shown and
        // the setting the toggles start from. For "2;1" these are the third key and descending
        // order.
        w->LinkUIType = EUI::ui_item;
        w->Init();
        sort = w;
    });
    for (int i = 0; i < 3; ++i) Settle();
    ASSERT_NE(sort, nullptr);
    auto toggle = [&](const std::string& path) {
        return sort->gameObject()->FindChild("window/" + path)->GetComponent<engine::Toggle>();
    };
    EXPECT_TRUE(sort->gameObject()->FindChild("window/page_ui_item")->activeSelf());
    EXPECT_FALSE(sort->gameObject()->FindChild("window/page_ui_gem")->activeSelf());
    EXPECT_TRUE(toggle("page_ui_item/sort_2")->isOn());
    EXPECT_FALSE(toggle("page_ui_item/sort_0")->isOn());
    EXPECT_TRUE(toggle("page_ui_item/group02_descend")->isOn());

    // Setting the toggles without notification runs no handlers, so the old choice has to be
    // switched off by hand before the new one is switched on. The OK button then reads the state
    // of the toggles.
    toggle("page_ui_item/sort_2")->SetIsOnWithoutNotify(false);
    toggle("page_ui_item/sort_0")->SetIsOnWithoutNotify(true);
    toggle("page_ui_item/group02_descend")->SetIsOnWithoutNotify(false);
    toggle("page_ui_item/group02_ascend")->SetIsOnWithoutNotify(true);
    ASSERT_TRUE(Tap(sort, "window/btn_ok"));
    Frame();
    EXPECT_EQ(GlobalPlayerSetting::instance()->ItemSort(), "0;0");
    // The same ascending order from which the first test's list is derived, here not reversed. The
    // open bag was sorted again by the window, with no call from the test.
    EXPECT_EQ(Slots(*bag->List()), (std::vector<int>{3, 1, 7, 4, 6, 2, 5})) << "quality, lowest first";
    EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_organize));
}

TEST_F(ItemBag, TheGemPageStoresKeyOrderAndShowFilter) {
    // The three numbers are sort key, direction and show filter. The filter works as flags: 2
    // shows only the "equip" toggle on, and adding "equiped" with its 1 gives the 3 stored at the
    // end.
    GlobalPlayerSetting::instance()->SetGemSort("1;0;2");
    TzUI::WindowSort* sort = nullptr;
    MainUI::LoadWindowUI<TzUI::WindowSort>(EUI::window_organize, [&](TzUI::WindowSort* w) {
        w->LinkUIType = EUI::ui_gem;
        w->Init();
        sort = w;
    });
    for (int i = 0; i < 3; ++i) Settle();
    ASSERT_NE(sort, nullptr);
    auto toggle = [&](const std::string& path) {
        return sort->gameObject()->FindChild("window/page_ui_gem/" + path)->GetComponent<engine::Toggle>();
    };
    EXPECT_TRUE(toggle("gem_star")->isOn());
    EXPECT_FALSE(toggle("group02_equiped")->isOn());
    EXPECT_TRUE(toggle("group02_equip")->isOn());
    toggle("group02_equiped")->SetIsOnWithoutNotify(true);
    sort->ClickOK();
    EXPECT_EQ(GlobalPlayerSetting::instance()->GemSort(), "1;0;3");
}

TEST_F(ItemBag, TheStageItemListShowsTheRewardsThatHaveRows) {
    // A small horizontal list built in code: a scroll node, its content and one cell with a number
    // text. The sample screen is not needed, because the controller only wants a cell node to work
    // from.
    json t = {{"name", "rewards"},
              {"components", json::array({{{"type", "engine.RectTransform"}, {"sizeDelta", {500, 100}}},
                                          {{"type", "engine.ScrollRect"}, {"content", "content"}, {"horizontal", true}, {"vertical", false}}})},
              {"children", json::array({{{"name", "content"},
                                         {"components", json::array({{{"type", "engine.RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {0, 1}}, {"pivot", {0, 0.5}}, {"sizeDelta", {0, 0}}}})},
                                         {"children", json::array({{{"name", "cell"},
                                                                    {"components", json::array({{{"type", "engine.RectTransform"}, {"sizeDelta", {100, 100}}},
                                                                                                {{"type", "TzUI.ListItemTableViewCell"}},
                                                                                                {{"type", "TzUI.ElementListItem"}}})},
                                                                    {"children", json::array({{{"name", "number"}, {"components", json::array({{{"type", "engine.RectTransform"}}, {{"type", "engine.Text"}}})}}})}}})}}})}};
    engine::Ref<engine::SceneObject> o = engine::ObjectTemplate::Instantiate(t, m_Manager->transform(), false);
    auto list = o->AddComponent<TzUI::ListItemTableViewController>();
    // The cell template, the kind of list and the scene id all have to be in place before `Init`,
    // which fills the rows and builds the cells from them.
    list->cellBase = o->FindChild("content/cell");
    list->showType = TzUI::EListItemShowType::eLTI_StageWindowItemList;
    list->SceneID = 3001;
    list->Init();
    ASSERT_EQ(list->GetTableDataCount(), 2);
    EXPECT_EQ(list->m_tableData[0].m_ID, 103);
    EXPECT_EQ(list->m_tableData[1].m_ID, 101);
    EXPECT_EQ(list->m_tableData[1].m_TampleID, 2);
    // Rewards lie in no bag slot, so their location is -1.
    EXPECT_EQ(list->m_tableData[0].m_ItemData->LocID, -1);
    ASSERT_EQ(list->Cells().size(), 2u);
    EXPECT_EQ(TextOf(list->Cells()[0], "number"), "1");

    list->SceneID = 4242;  // no scene row: no rows
    list->Init();
    EXPECT_EQ(list->GetTableDataCount(), 0);
    EXPECT_TRUE(list->Cells().empty());

    // The node's drops: first-clear items as stored, then the drops from the
    // highest colour down.
    CharacterManager::ClearNodeDrop();
    // The drop lists are static and would carry over between tests, so they are emptied before
    // filling and again after the check.
    CharacterManager::SetItemFirstDropList(103, 1);
    CharacterManager::SetItemFirstDropList(101, 2);
    CharacterManager::SetItemDropList(101, 3);  // colour 2
    CharacterManager::SetItemDropList(102, 1);  // colour 4
    CharacterManager::SetItemDropList(106, 5);  // colour 3
    list->showType = TzUI::EListItemShowType::eLIT_DropItemList;
    list->Init();
    std::vector<std::pair<int, bool>> drops;
    for (const TzUI::ListItemData& d : list->m_tableData) drops.emplace_back(d.m_ID, d.m_FirstClear);
    // The first-clear items keep their stored order, although 103 has a lower colour than 101. The
    // normal drops were stored as 101, 102, 106 and come out by colour as 102, 106, 101. Item 101
    // stands in both groups, told apart by the flag.
    EXPECT_EQ(drops, (std::vector<std::pair<int, bool>>{{103, true}, {101, true}, {102, false}, {106, false}, {101, false}}));
    CharacterManager::ClearNodeDrop();

    // The abyss stage: the scene row's item ids with their amounts.
    list->showType = TzUI::EListItemShowType::eLIT_AbyssDropItemList;
    list->SceneID = 5001;
    list->Init();
    // The unknown 777 is dropped together with its amount 9, so 105 still gets its own 6.
    ASSERT_EQ(list->GetTableDataCount(), 2);
    EXPECT_EQ(list->m_tableData[0].m_ID, 102);
    EXPECT_EQ(list->m_tableData[0].m_Amount, 4);
    EXPECT_EQ(list->m_tableData[1].m_ID, 105);
    EXPECT_EQ(list->m_tableData[1].m_Amount, 6);

    list->showType = TzUI::EListItemShowType::eLIT_WheelItemList;
    // A wheel entry can be a currency. Its amount, 300, has to reach the row along with its
    // content type, which tells it apart from an item with the same id.
    list->WheelItems = {std::make_shared<GachaInfoData>(ESlotItemContentType::eSICT_Currency, 1, 300)};
    list->Init();
    ASSERT_EQ(list->GetTableDataCount(), 1);
    EXPECT_EQ(list->m_tableData[0].m_ContentType, ESlotItemContentType::eSICT_Currency);
    EXPECT_EQ(list->m_tableData[0].m_Amount, 300);
}

TEST_F(ItemBag, NewItemsShowTheirEffectAndTheAccessoryListCountsThemSeen) {
    // Marked by unique id, here that of the stack in slot 2.
    GlobalPlayerSetting::instance()->AddReadItem(102);
    TzUI::ItemUI* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    TzUI::ItemListContent* list = bag->List();
    // Maps each item's unique id to whether its icon shows the new effect, so the checks do not
    // depend on the grid's order. It reads the list at the time of the call and must be called
    // again after a refresh.
    auto newMarks = [list] {
        std::map<int, bool> marks;
        for (size_t i = 0; i < list->Items().size(); ++i) marks[list->ItemDatas()[i]->UID] = list->Items()[i]->IsNew();
        return marks;
    };
    std::map<int, bool> marks = newMarks();
    EXPECT_FALSE(marks[102]) << "seen before";
    EXPECT_TRUE(marks[101]);
    EXPECT_FALSE(GlobalPlayerSetting::instance()->IsReadItem(101)) << "the bag does not count what it shows";

    GlobalPlayerSetting::instance()->SetAccessorySort("0;0;3");
    DB::instance()->ItemDB()->AddItem(std::make_shared<ItemData>(300, 107, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    list->Init(TzUI::EItemListType::eILT_Accessory, TzUI::EItemSelectMode::eSelect_Single, false);
    for (int i = 0; i < 3; ++i) Settle();
    marks = newMarks();
    // Only the ring passes the accessory filter; the seven ordinary stacks stay out.
    ASSERT_EQ(marks.size(), 1u);
    // The ring is recorded as seen while its icon still shows it as new. The mark goes only when
    // the list is next filled, so the player gets to see it once.
    EXPECT_TRUE(marks[300]) << "shown new the first time";
    EXPECT_TRUE(GlobalPlayerSetting::instance()->IsReadItem(300));
    list->SortRefresh();
    EXPECT_FALSE(newMarks()[300]) << "and seen from then on";
}

TEST_F(ItemBag, HeroListsGiveEachHeroAnElementForTheHeroScreensAvatar) {
    TzUI::ItemUI* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    TzUI::ItemListContent* list = bag->List();
    for (int hero : {5, 6, 7}) DB::instance()->HeroDB()->SetHeroData(std::make_shared<HeroData>(1, 0, hero, 1, 1, 0u));
    // Hero 6 alone gets this job, so the roster filter further down has exactly one match.
    DB::instance()->HeroDB()->GetHeroDataByID(6)->JobType = eBJT_Defense;
    struct Call {
        TzUI::EItemListType type;
        int hero;
        bool v2;
        size_t all;
    };
    std::vector<Call> calls;
    // Stands in for the hero screen and logs every element it is asked to draw. It writes to the
    // test's own `calls` through a pointer, which must be set before the view is wired and used.
    struct View : TzUI::IHeroAvatarView {
        std::vector<Call>* calls = nullptr;
        void HeroListElement(engine::SceneObject&, TzUI::EItemListType type, int hero, bool v2,
                             const std::vector<engine::SceneObject*>& all) override {
            calls->push_back({type, hero, v2, all.size()});
        }
    };
    auto view = std::make_shared<View>();
    view->calls = &calls;
    Service<TzUI::IHeroAvatarView>::Wire(view);
    struct Army : TzUI::IArmyScreen {
        EBioJobType job = eBJT_None;
        EBioJobType ClassSort() override { return job; }
    };
    auto army = std::make_shared<Army>();
    // The job is read from this object on each fill, so the test changes the filter by setting
    // `job` and rebuilding or refreshing the list.
    Service<TzUI::IArmyScreen>::Wire(army);
    list->Init(TzUI::EItemListType::eILT_MainHeroChoose, TzUI::EItemSelectMode::eSelect_Single, true);
    for (int i = 0; i < 3; ++i) Settle();
    ASSERT_EQ(list->HeroDatas().size(), 3u);
    EXPECT_EQ(list->Elements().size(), 3u);
    EXPECT_TRUE(list->Items().empty()) << "no item icons";
    ASSERT_EQ(calls.size(), 3u);
    std::set<int> heroes;
    for (const Call& c : calls) {
        heroes.insert(c.hero);
        EXPECT_EQ(c.type, TzUI::EItemListType::eILT_MainHeroChoose);
        EXPECT_TRUE(c.v2);
        // Each call already gets all three nodes, so the elements must all exist before the first
        // hero is drawn.
        EXPECT_EQ(c.all, 3u) << "every element node of the grid";
    }
    EXPECT_EQ(heroes, (std::set<int>{5, 6, 7}));
    EXPECT_FALSE(bag->gameObject()->FindChild("hint_empty")->activeSelf());

    // The roster's job filter; a redraw in place asks again.
    army->job = eBJT_Defense;
    calls.clear();
    list->Init(TzUI::EItemListType::eILT_Army, TzUI::EItemSelectMode::eSelect_Single, false);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].hero, 6);
    list->UpdateContents();
    // The redraw keeps the filtered hero and asks the view for it once more, which makes one call
    // from `Init` and one from here.
    EXPECT_EQ(calls.size(), 2u);
    army->job = eBJT_Heal;
    list->SortRefresh();
    // No hero has the healing job. The grid is left empty and its hint appears, just as it would
    // for a bag without items.
    EXPECT_TRUE(list->HeroDatas().empty());
    EXPECT_TRUE(bag->gameObject()->FindChild("hint_empty")->activeSelf()) << "the hint of an empty grid";
}

TEST_F(ItemBag, TheStrengtheningListNeedsTheHerosPieceAndTakesItsRowsInTurn) {
    TzUI::ItemUI* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    TzUI::ItemListContent* list = bag->List();
    // Eight separate stacks of the strengthening item in slots 20 to 27, enough to go past the
    // first two row templates.
    for (int slot = 20; slot < 28; ++slot)
        DB::instance()->ItemDB()->AddItem(std::make_shared<ItemData>(slot + 100, 110, 1, slot, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    DB::instance()->HeroDB()->SetHeroData(std::make_shared<HeroData>(1, 0, 5, 1, 1, 0u));
    list->HeroID = 99;  // not one of the player's heroes
    // The place is valid, so the empty list that follows is down to the unknown hero alone. The
    // next step swaps this round: a known hero with an invalid place.
    list->EquipPos = static_cast<int>(eHET_Weapon);
    list->Init(TzUI::EItemListType::eILT_EquipExp, TzUI::EItemSelectMode::eSelect_Single, false);
    for (int i = 0; i < 3; ++i) Settle();
    EXPECT_TRUE(list->ItemDatas().empty()) << "no hero wearing the piece";
    list->HeroID = 5;
    list->EquipPos = 9;  // no such place
    list->SortRefresh();
    EXPECT_TRUE(list->ItemDatas().empty()) << "no piece at that place";

    list->EquipPos = static_cast<int>(eHET_Weapon);
    list->SortRefresh();
    ASSERT_EQ(list->ItemDatas().size(), 8u);
    // The sample's first row template holds five, its second two.
    EXPECT_EQ(list->RowCount(), 3) << "five, two, one";
    EXPECT_EQ(list->Columns(), 5);
    // Index 7 is the lone icon of the last row. The open index counts across all rows, whatever
    // their widths.
    TapIcon(*list, 7);
    ASSERT_NE(list->GetWindowItem(), nullptr);
    EXPECT_TRUE(list->GetWindowItem()->gameObject()->activeSelf());
    EXPECT_EQ(list->OpenIndex(), 7);
}

// ---- the list windows ----

TEST_F(ItemBag, TheRewardWindowListsEveryEntryInOrderOnItsPage) {
    using TzUI::WindowGet;
    WindowGet* window = nullptr;
    MainUI::LoadWindowUI<WindowGet>(EUI::window_get, [&](WindowGet* w) {
        // Page, show type and data are set before `Init`, which picks the page and fills its list
        // from them.
        w->m_NowPageType = WindowGet::EWindowGetPageType::eWGPT_ItemList;
        w->m_ShowType = WindowGet::EWindowGetShowType::eWGST_ShowTreasure;
        w->m_GetItemDataList = {SGetRewardData(ESlotItemContentType::eSICT_Item, 102, 3),
                                SGetRewardData(ESlotItemContentType::eSICT_Item, 999, 1),
                                SGetRewardData(ESlotItemContentType::eSICT_Item, 105, 7)};
        w->Init();
        window = w;
    });
    for (int i = 0; i < 4; ++i) Settle();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Page(WindowGet::EWindowGetPageType::eWGPT_ItemList)->activeSelf());
    EXPECT_FALSE(window->Page(WindowGet::EWindowGetPageType::eWGPT_Compose)->activeSelf());
    EXPECT_TRUE(window->gameObject()->FindInDescendants("area_treasure")->activeSelf());
    EXPECT_FALSE(window->gameObject()->FindInDescendants("area_fukubukuro")->activeSelf());
    TzUI::ListItemTableViewController* list = window->RewardList(WindowGet::EWindowGetPageType::eWGPT_ItemList);
    ASSERT_NE(list, nullptr);
    // Unlike the stage list, this one keeps an entry without an item row, so the entries after it
    // do not move up and 105 stays at index 2.
    ASSERT_EQ(list->GetTableDataCount(), 3) << "every entry, the one without an item row too";
    EXPECT_EQ(list->m_tableData[2].m_ID, 105);
    ASSERT_EQ(list->Cells().size(), 3u);
    EXPECT_EQ(TextOf(list->Cells()[0], "number"), "3");
    EXPECT_EQ(TextOf(list->Cells()[2], "number"), "7");
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "IEement SetData Error."))
        << "the entry without a row is logged";

    // The compose page shows its one entry on its own list.
    window->m_NowPageType = WindowGet::EWindowGetPageType::eWGPT_Compose;
    window->m_GetItemDataList = {SGetRewardData(ESlotItemContentType::eSICT_Item, 101, 1)};
    // Running `Init` again on the open window must switch the page, so the item list has to be
    // hidden by it as well as the compose page filled.
    window->Init();
    EXPECT_EQ(window->RewardList(WindowGet::EWindowGetPageType::eWGPT_Compose)->GetTableDataCount(), 1);
    EXPECT_FALSE(window->Page(WindowGet::EWindowGetPageType::eWGPT_ItemList)->activeSelf());

    ASSERT_TRUE(Tap(window->transform(), "window/btn_close"));
    Settle();
    EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_get));
}

template <class W>
W* OpenListWindow(EUI name, std::function<void(W*)> fill, const std::function<void()>& settle) {
    // Stays null when the load hands over no window, so the caller's assert catches that case. The
    // callback writes here by reference and therefore has to run before this function returns, at
    // the latest while settling.
    W* window = nullptr;
    MainUI::LoadWindowUI<W>(name, [&](W* w) {
        if (w == nullptr) return;
        // `fill` goes before `Init`, as the window takes its page, title and data from the fields
        // set there.
        fill(w);
        w->Init();
        window = w;
    });
    // `Settle` is a member of the fixture and out of reach for a free function, so the tests pass
    // it in as a callable.
    for (int i = 0; i < 4; ++i) settle();
    return window;
}

TEST_F(ItemBag, TheDisplayWindowShowsTextsMailsAndAChestsDrops) {
    using TzUI::WindowDisplay;
    using C = WindowDisplay::EDisplayCotentType;
    using T = WindowDisplay::EDisplayTextType;
    auto settle = [this] { Settle(); };
    auto title = [](WindowDisplay* w) { return TextOf(w, "window/txt_title"); };

    // Explanations: the title and the text of their kind.
    const struct {
        T type;
        const char* title;
        const char* content;
    } texts[] = {{T::eDTT_GwarGift, "T617", "T618"}, {T::eDTT_GuildRaidMore, "T724", "T725"},
                 {T::eDTT_AbyssMore, "T1580", "T3902"}, {T::eDTT_GwarLeaderMore, "T619", "T1556"}};
    for (const auto& c : texts) {
        WindowDisplay* w = OpenListWindow<WindowDisplay>(EUI::window_display, [&](WindowDisplay* d) {
            d->ContenType = C::eDCT_Text;
            d->TextContenType = c.type;
        }, settle);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->Page(C::eDCT_Text)->activeSelf());
        EXPECT_FALSE(w->Page(C::eDCT_Mail)->activeSelf());
        EXPECT_EQ(title(w), c.title);
        EXPECT_EQ(TextOf(w, "window/page_text/txt_content"), c.content);
        // Each window is closed and settled before the next pass, because the same window name
        // cannot be loaded twice at once.
        w->CloseBtnClick();
        Settle();
    }

    // A mail: the box's title, the first mail's text, the attachments, and
    // the new mails reported read, one request per box.
    auto mail = [](int id, EMailType box, EMailStatusType status, int item, int amount) {
        auto m = std::make_shared<MailData>();
        m->m_MailID = id;
        m->m_NowMailType = box;
        m->m_MailStatus = status;
        m->m_MailContent = "mail " + std::to_string(id);
        // Item id 0 means a mail without attachment and leaves `m_ItemData` null. The list must
        // skip such mails instead of adding an empty row.
        if (item != 0) m->m_ItemData = std::make_shared<ItemData>(0, item, amount, -1);
        return m;
    };
    WindowDisplay* w = OpenListWindow<WindowDisplay>(EUI::window_display, [&](WindowDisplay* d) {
        d->ContenType = C::eDCT_Mail;
        d->TextContenType = T::eDTT_MailSystemMore;
        d->m_MailDataList = {mail(7, eMT_SystemMail, eMS_New, 102, 2), mail(8, eMT_SystemMail, eMS_Read, 0, 0),
                             mail(9, eMT_SystemMail, eMS_New, 105, 1)};
    }, settle);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(title(w), "T466");
    EXPECT_EQ(TextOf(w, "window/page_mail/txt_content"), "mail 7");
    // Three mails but two attachments: mail 8 carries none, so row 1 already belongs to mail 9.
    ASSERT_EQ(w->ItemList(C::eDCT_Mail)->GetTableDataCount(), 2);
    EXPECT_EQ(w->ItemList(C::eDCT_Mail)->m_tableData[1].m_ID, 105);
    // Only the new mails 7 and 9 are reported, in one request; mail 8 was read before. Since
    // `Calls()` covers the whole test, this also shows that the text pages above sent nothing.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"UIMailAction(3, 2, 1) MailActionIDs={1=7,2=9}"}));
    w->CloseBtnClick();
    Settle();

    // A chest: its items, then its gold.
    w = OpenListWindow<WindowDisplay>(EUI::window_display, [&](WindowDisplay* d) {
        d->ContenType = C::eDCT_Treasue;
        d->TreasureDropData = SceneTransferDataDetail(1, eMTT_Biology, 0);
        // The drop items are optional and start out empty, so they must be created before the
        // entries below are written through the dereference.
        d->TreasureDropData.m_DropItem.emplace();
        (*d->TreasureDropData.m_DropItem)[104] = 1;
        (*d->TreasureDropData.m_DropItem)[101] = 6;
        d->TreasureDropData.m_DropGold = std::vector<int>{30, 0, 20};
    }, settle);
    ASSERT_NE(w, nullptr);
    std::vector<std::pair<int, int>> drops;
    for (const TzUI::ListItemData& d : w->ItemList(C::eDCT_Treasue)->m_tableData) drops.emplace_back(d.m_ID, d.m_Amount);
    // The items come in the order they were added, 104 before 101. The gold amounts 30, 0 and 20
    // are added up into a single currency row of 50 at the end.
    EXPECT_EQ(drops, (std::vector<std::pair<int, int>>{{104, 1}, {101, 6}, {1, 50}}));
    EXPECT_EQ(w->ItemList(C::eDCT_Treasue)->m_tableData[2].m_ContentType, ESlotItemContentType::eSICT_Currency);
}

TEST_F(ItemBag, TheDisplayWindowsPartnerPagesGoThroughTheSocialScreensRows) {
    using TzUI::WindowDisplay;
    using C = WindowDisplay::EDisplayCotentType;
    auto settle = [this] { Settle(); };
    // Without the social screens the friend page shows its empty notice.
    WindowDisplay* w = OpenListWindow<WindowDisplay>(EUI::window_display, [](WindowDisplay* d) { d->ContenType = C::eDCT_Friend; }, settle);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w, "window/txt_title"), "T173");
    EXPECT_TRUE(w->gameObject()->FindChild("window/page_friend/area_empty")->activeSelf());
    EXPECT_TRUE(w->gameObject()->FindChild("window/page_friend/list_partner")->GetComponentInChildren<engine::ToggleGroup>(true)->allowSwitchOff);
    w->CloseBtnClick();
    Settle();

    std::vector<std::string> asked;
    // Stands in for the social screens. It notes which list was asked for, with which kind and id,
    // and returns 3 as the number of rows. That number is what makes the window hide its empty
    // notice.
    struct Friends : TzUI::IFriendListScreens {
        std::vector<std::string>* asked = nullptr;
        int invites = 0;
        int PartnerListInit(engine::SceneObject& list, EPartnerList kind, int id) override {
            asked->push_back(list.name() + ":" + std::to_string(static_cast<int>(kind)) + ":" + std::to_string(id));
            return 3;
        }
        void RaidInviteFriend() override { ++invites; }
    };
    auto friends = std::make_shared<Friends>();
    friends->asked = &asked;
    Service<TzUI::IFriendListScreens>::Wire(friends);
    w = OpenListWindow<WindowDisplay>(EUI::window_display, [](WindowDisplay* d) {
        d->ContenType = C::eDCT_Rank;
        d->TextContenType = WindowDisplay::EDisplayTextType::eDTT_Rank;
        // Minus the tower's start of 9000 this is floor 3, the id passed to the list, while the
        // title is the scene row's name.
        d->DisplayID = 9003;
    }, settle);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w, "window/txt_title"), "Tower 3");
    EXPECT_EQ(asked, (std::vector<std::string>{"list_partner:1:3"})) << "the floor counted from the tower's start";
    EXPECT_FALSE(w->gameObject()->FindChild("window/page_rank/area_empty")->activeSelf());
    w->CloseBtnClick();
    Settle();

    // The friend raid: at most five friends, the choice sent on closing and
    // the raid pop-up asked to invite.
    const int& invites = friends->invites;
    w = OpenListWindow<WindowDisplay>(EUI::window_display, [](WindowDisplay* d) {
        d->ContenType = C::eDCT_FriendBattle;
        // The activity id and the end time come back unchanged as the first two values of the
        // request sent on closing.
        d->ActivityID = 12;
        d->EndTime = 3600;
    }, settle);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w, "window/txt_title"), "T486");
    EXPECT_EQ(TextOf(w, "window/page_friendbattle/txt_tip"), "T487");
    for (int id = 1; id <= 5; ++id) EXPECT_TRUE(w->SelectID(id, true));
    EXPECT_TRUE(w->SelectID(3, true)) << "a friend already chosen stays chosen";
    // `SelectID` returns whether the friend is chosen afterwards, not whether the call succeeded.
    // That is why the refused sixth gives false, and so does taking back friend 2 below.
    EXPECT_FALSE(w->SelectID(6, true)) << "a sixth is refused";
    Settle();
    // The message box says so.
    EXPECT_NE(TzUI::MainUI::GetWindowUI("window_default"), nullptr);
    EXPECT_FALSE(w->IsSelect(6));
    EXPECT_FALSE(w->SelectID(2, false));
    EXPECT_FALSE(w->IsSelect(2));
    w->CloseBtnClick();
    Settle();
    // Friend 2 was taken back, so the four others are sent in the order chosen and numbered from 1
    // without a gap.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"UIFriendBattleGiveBuff(12, 3600) FriendBattleGiveBuff={1=1,2=3,3=4,4=5}"}));
    EXPECT_EQ(invites, 1);
}

TEST_F(ItemBag, TheInputWindowSearchesAndEditsTheGuildTexts) {
    using TzUI::WindowInput;
    auto settle = [this] { Settle(); };
    DB::instance()->GuildDB()->GuildData()->SetInfo("Welcome");
    DB::instance()->GuildDB()->GuildData()->SetRecruit("Join us");

    // The announcement: the current text, the limit as hint and limit; an
    // unchanged text sends nothing.
    WindowInput* w = OpenListWindow<WindowInput>(EUI::window_input, [](WindowInput* i) {
        i->WindowInputType = WindowInput::EWindowInputType::EWI_Type;
        i->InputType = WindowInput::EInputType::EIT_GuildAnnounce;
    }, settle);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w, "window/txt_title"), "T243");
    EXPECT_EQ(w->InputField()->text(), "Welcome");
    // The limit parameter is used twice: here as the field's limit and below as the value put into
    // hint text 552.
    EXPECT_EQ(w->InputField()->characterLimit(), 40);
    EXPECT_EQ(TextOf(w, "window/area_input/hint"), "at most 40");
    ASSERT_TRUE(Tap(w, "window/page_type/btn_ok"));
    Settle();
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_input));

    w = OpenListWindow<WindowInput>(EUI::window_input, [](WindowInput* i) {
        i->WindowInputType = WindowInput::EWindowInputType::EWI_Type;
        i->InputType = WindowInput::EInputType::EIT_GuildRecruit;
    }, settle);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->InputField()->characterLimit(), 20);
    // Exactly 20 characters, the whole recruit limit. One more would not fit, and the request
    // below has to contain the text in full.
    w->InputField()->SetText("Strong heroes wanted");
    ASSERT_TRUE(Tap(w, "window/page_type/btn_ok"));
    Settle();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"UIChangeFamilyRecruit(\"Strong heroes wanted\")"}));

    // The guild search: the search record's id cleared, the request, then
    // the found guild or the not-found hint.
    ASSERT_EQ(tztest::RunLua("RecordedCalls = {}"), "");
    // A leftover id from an earlier search. Without a value other than 0 here, the check after the
    // tap could not show that the search clears it.
    DB::instance()->GuildDB()->SearchGuildData()->SetID(77);
    std::vector<int> rows;
    struct Guilds : TzUI::IGuildListScreens {
        std::vector<int>* rows = nullptr;
        void GuildSearchRow(engine::SceneObject&, const std::shared_ptr<GuildBaseData>& g) override {
            // -1 stands for a null guild, so the list records both being given a guild and being
            // told that there is none.
            rows->push_back(g ? g->ID() : -1);
        }
    };
    auto guilds = std::make_shared<Guilds>();
    guilds->rows = &rows;
    Service<TzUI::IGuildListScreens>::Wire(guilds);
    w = OpenListWindow<WindowInput>(EUI::window_input, [](WindowInput* i) {
        i->WindowInputType = WindowInput::EWindowInputType::EWI_Search;
    }, settle);
    ASSERT_NE(w, nullptr);
    w->SetSearchMode(WindowInput::EWindowSearchType::eWST_Guild);
    EXPECT_EQ(TextOf(w, "window/txt_title"), "T249");
    w->InputField()->SetText("Knights");
    ASSERT_TRUE(Tap(w, "window/page_search/btn_search"));
    EXPECT_EQ(DB::instance()->GuildDB()->SearchGuildData()->ID(), 0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"UIGetFamilyJoin(\"Knights\", 2) FamilyOpValues={1=1,2=0}"}));
    // Plays the part of the reply: the record gets an id first, then the window is told to show
    // it.
    DB::instance()->GuildDB()->SearchGuildData()->SetID(31);
    w->SetSearchGuildData();
    EXPECT_TRUE(w->gameObject()->FindChild("window/page_search/area_result")->activeSelf());
    EXPECT_FALSE(w->gameObject()->FindChild("window/page_search/area_empty")->activeSelf());
    w->ClearSearchGuildData();
    EXPECT_FALSE(w->gameObject()->FindChild("window/page_search/area_result")->activeSelf());
    EXPECT_TRUE(w->gameObject()->FindChild("window/page_search/area_empty")->activeSelf());
    // Two calls in all: the found guild 31, then the null from clearing. Opening the window and
    // sending the search did not touch the row.
    EXPECT_EQ(rows, (std::vector<int>{31, -1}));
}

// A guild text another member wrote, tags and all: the field holds it as it
// is and shows it as typed; confirmed unchanged, nothing is sent.
TEST_F(ItemBag, TheInputWindowShowsAGuildTextWithTagsAsTyped) {
    using TzUI::WindowInput;
    auto settle = [this] { Settle(); };
    // 35 characters long, so the field's limit cuts nothing off. The "{0}" has to survive as well,
    // which it would not if the notice were treated as a format text.
    const std::string notice = "<color=red>{0}Raid</color> <b>9</b>";  // within the limit of 40
    DB::instance()->GuildDB()->GuildData()->SetInfo(notice);
    WindowInput* w = OpenListWindow<WindowInput>(EUI::window_input, [](WindowInput* i) {
        i->WindowInputType = WindowInput::EWindowInputType::EWI_Type;
        i->InputType = WindowInput::EInputType::EIT_GuildAnnounce;
    }, settle);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->InputField()->text(), notice);
    engine::Text* shown = w->InputField()->textComponent();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), notice);
    EXPECT_FALSE(shown->supportRichText) << "its tags are shown, not applied";
    ASSERT_TRUE(Tap(w, "window/page_type/btn_ok"));
    Settle();
    // The OK button sends only a text that differs from the stored one. Had the field altered a
    // tag or the placeholder, the comparison would fail and a request would turn up here.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ItemBag, TheInputWindowsPlayerSearchKeepsTheFoundPlayerCurrent) {
    using TzUI::WindowInput;
    auto settle = [this] { Settle(); };
    WindowInput* w = OpenListWindow<WindowInput>(EUI::window_input, [](WindowInput* i) {
        i->WindowInputType = WindowInput::EWindowInputType::EWI_Search;
    }, settle);
    ASSERT_NE(w, nullptr);
    w->SetSearchMode(WindowInput::EWindowSearchType::eWST_Friend);
    EXPECT_EQ(TextOf(w, "window/area_input/hint"), "T551");
    w->InputField()->SetText("Mira");
    ASSERT_TRUE(Tap(w, "window/page_search/btn_search"));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"UIFriendQuery(\"Mira\")"}));

    auto found = std::make_shared<FriendData>();
    found->ID = 5;
    w->SetSearchFriendData(found);
    auto other = std::make_shared<FriendData>();
    other->ID = 6;
    // An update counts only for the player being shown, matched by `ID`. The first one has 6
    // against the shown 5 and is ignored; the one below has 5 and is taken.
    w->UpdateSearchFriendData(other);
    EXPECT_EQ(w->SearchFriendData(), found) << "another player leaves it";
    auto newer = std::make_shared<FriendData>();
    newer->ID = 5;
    w->UpdateSearchFriendData(newer);
    // Compares the pointers: the window now holds the new object itself and has not copied its
    // values into the old one.
    EXPECT_EQ(w->SearchFriendData(), newer);
    w->ClearSearchFriendData();
    EXPECT_EQ(w->SearchFriendData(), nullptr);
    EXPECT_TRUE(w->gameObject()->FindChild("window/page_search/area_empty")->activeSelf());
}

}  // namespace
