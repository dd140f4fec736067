// The accessory bag, the accessory composer and the spirit bag played against
// the sample server. The sample character holds sixteen accessories: in slots
// 1 to 12 Wolf Fang Charms (22001) in the odd ones, Phoenix Feathers (22002,
// worn once a hero) in the even ones, and Charms in slots 13 to 16; hero
// 1000 + s wears slot s on the left for s up to 12, and every right slot is
// empty. Of its six spirits (Forest 29001 in odd slots,
// River 29002 in even ones) heroes 1001 to 1003 wear the first three.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../mall/MallFixture.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/IEquipData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/CurrencyQueryTable.h"
#include "data/tables/HeroGrowQueryTable.h"
#include "data/tables/HeroStarLvQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/ElementItem.h"
#include "ui/lists/ItemListContent.h"
#include "ui/lists/TriggerMultiSelectItem.h"
#include "ui/screens/hero/AccessoryComposeUI.h"
#include "ui/screens/hero/AccessoryUI.h"
#include "ui/screens/hero/HeroAccessoryUI.h"
#include "ui/screens/hero/HeroUI.h"
#include "ui/screens/hero/SpiritUI.h"

namespace {

using TzUI::AccessoryComposeUI;
using TzUI::AccessoryUI;
using TzUI::ItemListContent;
using TzUI::MainUI;
using TzUI::SpiritUI;
using TzUI::WindowCheck;
using EUI = TzUI::UIName::EUI;
using ICT = EItemContainerType;

// The limit written into the gold row below. Tests set the player's gold relative to it and to a
// price: with 99701 gold a 300 gold charm would make 100001 and is refused, with 99700 it makes
// exactly 100000 and sells.
constexpr int kGoldCap = 100000;

// The usual course of a test here: open a screen, drain the recorded requests with Sent(), act,
// compare ItemRequests() with the exact text sent, then wait with Until for the reply to change
// the client's data. Without the drain, requests from the setup would show up in the comparison.
class AccessoryRoad : public malltest::MallFixture {
protected:
    void SetUp() override {
        // Parameters and texts are filled in before the base SetUp runs, so whatever it builds
        // from them already sees these values. The 50 and the 40 turn up as the right half of the
        // bag counters, 16/50 for accessories and 3/40 for spirits.
        m_Parameters.emplace_back(9, "100");
        m_Parameters.emplace_back(71, "50");
        m_Parameters.emplace_back(508, "40");
        m_Texts[111] = "Equip";
        m_Texts[112] = "Remove";
        m_Texts[141] = "Change";
        m_Texts[324] = "{0}/{1}";
        m_Texts[2980] = "Delete for {0}?";
        m_Texts[2982] = "Replace {0}?";
        m_Texts[3041] = "Sell {0} for {1}?";
        m_Texts[3042] = "Gold limit";
        m_Texts[3050] = "Sell all for {0}?";
        m_Texts[3051] = "Compose {0}?";
        malltest::MallFixture::SetUp();
    }
    void AddTables(tztest::TestTables& tables) override {
        malltest::MallFixture::AddTables(tables);
        CurrencyQueryRow gold;
        gold.m_ID = eCI_Gold;
        gold.m_CurrencyLimit = kGoldCap;
        tables.Row<CurrencyQueryTable>(std::move(gold));
        struct Kind {
            int id;
            EItemType type;
            int price;
            int ext2;
            EItemOpFlag flags;
        };
        // With prices of 300 and 900 the sum of a sale tells charms from feathers. Only 22002
        // carries eIOF_Only, which the once-a-hero test rests on. The two spirits also differ in
        // ext2, 1 for 29001 and 2 for 29002.
        for (const Kind& k : {Kind{22001, EItemType::eIT_Trophy, 300, 5, eIOF_None},
                              Kind{22002, EItemType::eIT_Trophy, 900, 5, eIOF_Only},
                              Kind{29001, EItemType::eIT_Spirit, 50, 1, eIOF_None},
                              Kind{29002, EItemType::eIT_Spirit, 80, 2, eIOF_None}}) {
            ItemQueryRow row;
            row.m_ID = k.id;
            row.m_Name = "Item" + std::to_string(k.id);
            row.m_Icon = "item_" + std::to_string(k.id);
            row.m_ItemType = k.type;
            row.m_SystemPrice = k.price;
            row.m_ExtVar2 = k.ext2;
            row.m_ItemOpFlag = k.flags;
            // The gear kind that files it: 5 accessories, 14 spirits.
            row.m_ItemEquipFlag = static_cast<EItemEquipFlag>(k.type == EItemType::eIT_Trophy ? 5 : 14);
            tables.Row<ItemQueryTable>(std::move(row));
        }
        for (int level = 1; level <= 30; ++level) {
            HeroGrowQueryRow row;
            row.m_Lv = level;
            tables.Row<HeroGrowQueryTable>(std::move(row));
        }
        for (int hero = 1001; hero <= 1012; ++hero)
            for (int star = 1; star <= 5; ++star) {
                HeroStarLvQueryRow row;
                // Hero and star share one key: hero 1001 with 5 stars gives 10015 and hero 1002
                // with 1 star gives 10021. Keys cannot meet while stars stay below 10.
                row.m_ID = hero * 10 + star;
                row.m_HeroIndex = hero;
                row.m_Star = star;
                tables.Row<HeroStarLvQueryTable>(std::move(row));
            }
    }

    // Looks the slot up again on every call, so a wait condition built on it sees the state after
    // the reply. An empty slot gives null, which the sale tests take as proof that the item is
    // gone.
    static std::shared_ptr<ItemData> Held(ICT container, int slot) {
        return DB::instance()->ItemDB()->GetItem(container, slot);
    }
    static std::shared_ptr<HeroData> Hero(int id) { return CharacterManager::GetHeroDB()->GetHeroDataByID(id); }
    // Gives the bag slot of the worn piece, or -1 when the hero or the piece object is missing. An
    // empty position is a different case: it reads 0, as the test of the refused second feather
    // expects.
    static int Worn(int hero, EHeroEquipType pos) {
        std::shared_ptr<HeroData> h = Hero(hero);
        std::shared_ptr<IEquipData> piece = h ? h->GetEquip(pos) : nullptr;
        return piece ? piece->LocID : -1;
    }
    // The heroes take their left accessories off, through the server.
    void TakeOff(std::initializer_list<int> heroes) {
        // Works for heroes 1001 to 1012 and their first pieces: the slot is the hero id less 1000,
        // and the item id follows its parity. Hero 1004 gives slot 4 and 22001 + 1 = 22002, hero
        // 1005 gives slot 5 and 22001.
        for (int hero : heroes) SendData::luaHandleTrophyLiftingEquipment(hero, hero - 1000, 22001 + (hero - 1001) % 2);
        // Waits until the bag itself says that no hero wears these slots. On a timeout ASSERT
        // leaves only this helper, so the test is marked failed but its body goes on.
        ASSERT_TRUE(Until([heroes] {
            return std::all_of(heroes.begin(), heroes.end(), [](int hero) {
                std::shared_ptr<ItemData> item = Held(ICT::eICT_Trophy, hero - 1000);
                return item && item->HeroEquipPosHeroID() == 0;
            });
        }));
        // Drops the requests sent here, so the caller's next ItemRequests() starts empty.
        Sent();
    }
    TzUI::HeroUI* OpenHero(int hero) {
        MainUI::LoadUI<TzUI::HeroUI>(EUI::ui_hero, false, [hero](TzUI::HeroUI* screen) {
            screen->m_HeroID = hero;
            MainUI::SetUI(screen);
        });
        EXPECT_TRUE(Until([] { return MainUI::IsTopUI(EUI::ui_hero); }));
        return MainUI::GetUI<TzUI::HeroUI>(EUI::ui_hero);
    }
    // Waits until the screen is on top and its list is built, so that cells can be pressed. The
    // list getter comes as a member pointer, which lets one helper serve the accessory, composer
    // and spirit screens. On a timeout the result may be null or a screen with an unbuilt list;
    // the test is marked failed either way.
    template <class T>
    T* Top(EUI ui, ItemListContent* (T::*grid)() const) {
        T* screen = nullptr;
        EXPECT_TRUE(Until([&] {
            screen = MainUI::IsTopUI(ui) ? MainUI::GetUI<T>(ui) : nullptr;
            return screen != nullptr && (screen->*grid)() != nullptr && (screen->*grid)()->IsBuilt();
        }));
        return screen;
    }
    // Opened from a hero, the bag is there for wearing: its panel offers the wear button and no
    // sale. Opened from the hub, it offers the sale.
    AccessoryUI* BagFor(int hero, EHeroEquipType pos) {
        OpenHero(hero)->ClickTrophy(pos);
        return Top<AccessoryUI>(EUI::ui_accessory, &AccessoryUI::List);
    }
    AccessoryUI* BagFromHub() {
        m_Hub->AccessoryBtnClick();
        return Top<AccessoryUI>(EUI::ui_accessory, &AccessoryUI::List);
    }
    static std::vector<int> Listed(ItemListContent* grid) {
        std::vector<int> slots;
        for (const std::shared_ptr<ItemData>& item : grid->ItemDatas()) slots.push_back(item->LocID);
        return slots;
    }
    // The place of a slot in the list, or -1. It holds only until the list is redrawn, so callers
    // ask again rather than keep it.
    static int IndexOf(ItemListContent* grid, int slot) {
        const std::vector<int> slots = Listed(grid);
        auto at = std::find(slots.begin(), slots.end(), slot);
        return at == slots.end() ? -1 : static_cast<int>(at - slots.begin());
    }
    // Opens the panel of a listed slot (false when it is not listed).
    bool Press(ItemListContent* grid, int slot) {
        const int index = IndexOf(grid, slot);
        if (index < 0) return false;
        // Acts as a switch: pressing the slot whose panel is open closes it, so a test has to keep
        // track of which panel is open.
        grid->OnElementPress(index);
        Run(0.2f);
        return true;
    }
    WindowCheck* Box() {
        WindowCheck* box = nullptr;
        EXPECT_TRUE(Until([&] { return (box = MainUI::GetWindowUI<WindowCheck>(EUI::window_default)) != nullptr; }));
        return box;
    }
    static std::string BoxText(WindowCheck* box) { return TextOf(box, "window/txt_content_mid"); }
    // A tap past the gold cap: the gold-limit box, and nothing sent once it is closed.
    void ExpectGoldLimit(engine::Component* root, const std::string& path) {
        // Drained before the tap, so the empty result at the end covers both the tap and the
        // closing of the box.
        Sent();
        ASSERT_TRUE(TapAndRun(root, path));
        WindowCheck* box = Box();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(BoxText(box), "Gold limit");
        box->OnConfirm();
        Run(0.2f);
        EXPECT_TRUE(ItemRequests().empty());
    }
    // The item requests sent since the last call (the hub's own left out).
    static std::vector<std::string> ItemRequests() {
        std::vector<std::string> sent = Sent();
        // rfind with position 0 matches only at the start, so this keeps the requests that begin
        // with UIHandle. remove_if leaves them in sending order, which the tests compare.
        sent.erase(std::remove_if(sent.begin(), sent.end(), [](const std::string& r) { return r.rfind("UIHandle", 0) != 0; }),
                   sent.end());
        return sent;
    }
};

// The right slot is empty, so the wear goes out without a question. The screens change on the
// server's answer, so the test waits for the new screen before it reads the hero and the item.
TEST_F(AccessoryRoad, WearingIntoAnEmptySlotOpensTheAccessoryScreenOnTheReply) {
    AccessoryUI* bag = BagFor(1001, eHET_TrophyRight);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->HeroID, 1001);
    EXPECT_EQ(bag->HeroEquipPos, eHET_TrophyRight);
    EXPECT_EQ(TextOf(bag, "top/num_accessory"), "16/50");  // worn ones counted
    ASSERT_TRUE(Press(bag->List(), 13));
    ASSERT_TRUE(bag->Panel()->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(bag->Panel(), "btn_wear"));
    EXPECT_FALSE(Shown(bag->Panel(), "btn_sale"));
    ASSERT_TRUE(bag->Panel()->WearButton()->IsInteractable());
    Sent();
    ASSERT_TRUE(TapAndRun(bag->Panel(), "btn_wear"));
    EXPECT_EQ(ItemRequests(), (std::vector<std::string>{"UIHandleItemTrophy(3,1001,13,22001,0,0,0)"}));
    ASSERT_TRUE(Until([] { return MainUI::IsTopUI(EUI::ui_hero_accessory); }));
    Run(0.2f);
    EXPECT_FALSE(MainUI::IsExistUI(EUI::ui_accessory));
    TzUI::HeroAccessoryUI* shown = MainUI::GetUI<TzUI::HeroAccessoryUI>(EUI::ui_hero_accessory);
    EXPECT_EQ(shown->HeroID, 1001);
    EXPECT_EQ(shown->HeroEquipPos, eHET_TrophyRight);
    // Wearing shows on both sides, the slot on the hero and the hero on the item, and the two have
    // to agree.
    EXPECT_EQ(Worn(1001, eHET_TrophyRight), 13);
    EXPECT_EQ(Held(ICT::eICT_Trophy, 13)->HeroEquipPosHeroID(), 1001);
}

TEST_F(AccessoryRoad, AOnlyOnceAccessoryWornInTheOtherSlotCannotBeWornAgain) {
    // Hero 1002 wears a Phoenix Feather (slot 2) on the left; the feathers of
    // slots 4 and 6 are taken off.
    TakeOff({1004, 1006});
    AccessoryUI* bag = BagFor(1002, eHET_TrophyRight);
    ASSERT_NE(bag, nullptr);
    ASSERT_TRUE(Press(bag->List(), 4));
    EXPECT_FALSE(bag->Panel()->WearButton()->IsInteractable());
    // A charm is fine, and a feather may replace the feather in its own slot.
    ASSERT_TRUE(Press(bag->List(), 4));  // closes
    ASSERT_TRUE(Press(bag->List(), 13));
    EXPECT_TRUE(bag->Panel()->WearButton()->IsInteractable());
    // Turns the open bag to the left slot instead of opening it again; the panel opened next goes
    // by the new position. There the worn feather of slot 2 is the piece being replaced, so the
    // feather of slot 6 does not clash with it.
    bag->HeroEquipPos = eHET_TrophyLeft;
    ASSERT_TRUE(Press(bag->List(), 13));
    ASSERT_TRUE(Press(bag->List(), 6));
    EXPECT_TRUE(bag->Panel()->WearButton()->IsInteractable());
    // The server refuses the second feather too.
    Sent();
    SendData::luaHandleTrophyEquipment(true, 1002, 4, 22002);
    // A refusal changes nothing that Until could wait for, so a fixed time passes before the
    // unchanged state is read.
    Run(0.5f);
    EXPECT_EQ(Worn(1002, eHET_TrophyRight), 0);
    EXPECT_EQ(Held(ICT::eICT_Trophy, 4)->HeroEquipPosHeroID(), 0);
    EXPECT_TRUE(MainUI::IsTopUI(EUI::ui_accessory));
}

// The sale sends slots in packs of five and fills up the last pack with zeros. The picks are out
// of number order, which shows that the packs follow the order of picking.
TEST_F(AccessoryRoad, SevenPicksSellAsFiveThenTwoAndThreeZeros) {
    TakeOff({1004, 1005, 1006});
    AccessoryUI* bag = BagFromHub();
    ASSERT_NE(bag, nullptr);
    ASSERT_TRUE(bag->MenuBar());
    EXPECT_FALSE(Shown(bag, "btn_sell"));
    ASSERT_TRUE(TapAndRun(bag, "top/btn_sale"));
    // The sell button is there while the switch is on.
    EXPECT_TRUE(Shown(bag, "btn_sell"));
    ASSERT_TRUE(Until([bag] { return bag->List()->IsBuilt(); }));
    const std::vector<int> picks = {16, 4, 13, 5, 15, 6, 14};
    for (int slot : picks) {
        TzUI::ElementItem* cell = bag->List()->Items()[static_cast<std::size_t>(IndexOf(bag->List(), slot))];
        ASSERT_TRUE(cell->gameObject()->GetComponent<TzUI::TriggerMultiSelectItem>()->Toggle()) << slot;
    }
    // A worn one cannot be picked.
    TzUI::ElementItem* worn = bag->List()->Items()[static_cast<std::size_t>(IndexOf(bag->List(), 1))];
    EXPECT_FALSE(worn->gameObject()->GetComponent<TzUI::TriggerMultiSelectItem>()->Toggle());
    const int gold = Me().Gold();
    ASSERT_TRUE(TapAndRun(bag, "btn_sell"));
    WindowCheck* box = Box();
    ASSERT_NE(box, nullptr);
    // Slots 5, 13, 14, 15 and 16 are charms and make 1500, the two feathers add 1800, so the box
    // has to say 3300.
    const int sum = 300 * 5 + 900 * 2;  // the feathers of slots 4 and 6
    EXPECT_EQ(BoxText(box), "Sell all for " + std::to_string(sum) + "?");
    Sent();
    box->OnConfirm();
    Run(0.1f);
    EXPECT_EQ(ItemRequests(), (std::vector<std::string>{"UIHandleItem(4,4,16,4,13,5,15)", "UIHandleItem(4,4,6,14,0,0,0)"}));
    ASSERT_TRUE(Until([] { return !Held(ICT::eICT_Trophy, 14); }));
    ASSERT_TRUE(Until([gold, sum] { return Me().Gold() == gold + sum; }));
    Run(0.2f);
    for (int slot : picks) EXPECT_LT(IndexOf(bag->List(), slot), 0) << slot;
    EXPECT_EQ(TextOf(bag, "top/num_accessory"), "9/50");
    // The switch off hides the sell button again.
    ASSERT_TRUE(TapAndRun(bag, "top/btn_sale"));
    EXPECT_FALSE(Shown(bag, "btn_sell"));
}

TEST_F(AccessoryRoad, ASaleOverTheGoldCapOpensTheLimitBoxAndSendsNothing) {
    AccessoryUI* bag = BagFromHub();
    ASSERT_NE(bag, nullptr);
    ASSERT_TRUE(Press(bag->List(), 13));
    ASSERT_TRUE(Shown(bag->Panel(), "btn_sale"));
    Me().SetGold(kGoldCap - 299);  // one gold past the cap
    ExpectGoldLimit(bag->Panel(), "btn_sale");
    WindowCheck* box = nullptr;
    // Exactly at the cap the sale asks and goes.
    Me().SetGold(kGoldCap - 300);
    ASSERT_TRUE(TapAndRun(bag->Panel(), "btn_sale"));
    box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), "Sell Item22001 for 300?");
    box->OnConfirm();
    Run(0.1f);
    EXPECT_EQ(ItemRequests(), (std::vector<std::string>{"UIHandleItem(0,4,13,1,0,0,0)"}));
    ASSERT_TRUE(Until([] { return !Held(ICT::eICT_Trophy, 13); }));
}

// The client sets the mark itself, before any answer. The toggle is changed and the item read with
// no frame in between, so a reply cannot be what set it.
TEST_F(AccessoryRoad, ALockTapSetsTheMarkAtOnce) {
    AccessoryUI* bag = BagFromHub();
    ASSERT_NE(bag, nullptr);
    ASSERT_TRUE(Press(bag->List(), 15));
    Sent();
    bag->Panel()->LockToggle()->SetIsOn(true);  // the tap, without a frame
    EXPECT_TRUE(Held(ICT::eICT_Trophy, 15)->Lock);
    Run(0.1f);
    EXPECT_EQ(ItemRequests(), (std::vector<std::string>{"UIHandleItem(3,4,15,1,0,0,0)"}));
    ASSERT_TRUE(Until([] { return Held(ICT::eICT_Trophy, 15)->Lock; }));
    Run(0.2f);
    // A locked accessory does not sell; unlocking comes back the same way.
    ASSERT_TRUE(Press(bag->List(), 15));
    EXPECT_FALSE(Shown(bag->Panel(), "btn_sale"));
    EXPECT_TRUE(bag->Panel()->LockToggle()->isOn());
    bag->Panel()->LockToggle()->SetIsOn(false);
    EXPECT_FALSE(Held(ICT::eICT_Trophy, 15)->Lock);
    ASSERT_TRUE(Until([] { return !Held(ICT::eICT_Trophy, 15)->Lock; }));
    // A slot the character does not hold is refused: nothing changes.
    SendData::luaHandleItemLock(ICT::eICT_Trophy, 40, true, 22001);
    Run(0.3f);
    EXPECT_FALSE(Held(ICT::eICT_Trophy, 40));
}

// The panel is built alone on a bare node, with no composer screen behind it, and its handler is
// called directly. The mark and the request therefore come from the panel's own code.
TEST_F(AccessoryRoad, TheComposePanelsLockSetsTheMarkAtOnce) {
    engine::Ref<engine::SceneObject> node = engine::SceneObject::Create("panel");
    engine::Ref<TzUI::AccessoryComposeWindowItem> panel = node->AddComponent<TzUI::AccessoryComposeWindowItem>();
    panel->SetData(22001, 0, 15);
    ASSERT_TRUE(Held(ICT::eICT_Trophy, 15));
    ASSERT_FALSE(Held(ICT::eICT_Trophy, 15)->Lock);
    Sent();
    panel->OnLockChanged();
    EXPECT_TRUE(Held(ICT::eICT_Trophy, 15)->Lock);
    EXPECT_EQ(ItemRequests(), (std::vector<std::string>{"UIHandleItem(3,4,15,1,0,0,0)"}));
}

TEST_F(AccessoryRoad, ComposeTakesTheFirstFourCandidatesAndSendsThemInChoiceOrder) {
    // Heroes with odd ids wear charms, so this frees slots 3, 5, 7 and 9. Together with 14, 15 and
    // 16 that makes seven candidates for slot 13, more than the four a compose uses.
    TakeOff({1003, 1005, 1007, 1009});
    // Free charms now: 3, 5, 7, 9 and 13 to 16; the composer raises 13.
    AccessoryComposeUI::OpenFor(m_Hub.get(), 13);
    AccessoryComposeUI* screen = Top<AccessoryComposeUI>(EUI::ui_accessory_compose, &AccessoryComposeUI::List);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Until([screen] { return screen->CostCompose().size() == 4; }));
    std::vector<int> listed = Listed(screen->List());
    std::vector<int> sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{3, 5, 7, 9, 14, 15, 16}));  // never the main, a worn or a Feather
    EXPECT_EQ(screen->CostCompose(), std::vector<int>(listed.begin(), listed.begin() + 4));
    EXPECT_TRUE(screen->ComposeButton()->IsInteractable());
    EXPECT_EQ(TextOf(screen, "top/area_compose/compose_upgrade/txt_star"), "Becomes 2 stars");
    // A fifth changes nothing; dropping the second leaves three and no compose.
    EXPECT_FALSE(screen->SetCostCompose(listed[4]));
    EXPECT_FALSE(screen->SetCostCompose(listed[1]));
    EXPECT_FALSE(screen->ComposeButton()->IsInteractable());
    EXPECT_TRUE(screen->SetCostCompose(listed[4]));
    // An added slot goes to the end, so after the second is dropped the order is first, third,
    // fourth, fifth of the list.
    const std::vector<int> chosen = {listed[0], listed[2], listed[3], listed[4]};
    EXPECT_EQ(screen->CostCompose(), chosen);
    ASSERT_TRUE(TapAndRun(screen, "bottom/btn_compose"));
    WindowCheck* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), "Compose Item22001?");
    Run(0.6f);  // past the press cool-down
    Sent();
    box->OnConfirm();
    // The button is off once the compose is sent.
    EXPECT_FALSE(screen->ComposeButton()->IsInteractable());
    Run(0.1f);
    // After the leading 1 come the raised slot, the first chosen copy, the item id and then the
    // other three copies, so the item id splits the chosen slots.
    EXPECT_EQ(ItemRequests(), (std::vector<std::string>{"UIHandleItemTrophy(1,13," + std::to_string(chosen[0]) + ",22001," +
                                                 std::to_string(chosen[1]) + "," + std::to_string(chosen[2]) + "," +
                                                 std::to_string(chosen[3]) + ")"}));
    ASSERT_TRUE(Until([] { return Held(ICT::eICT_Trophy, 13) && Held(ICT::eICT_Trophy, 13)->LV == 2; }));
    for (int slot : chosen) EXPECT_FALSE(Held(ICT::eICT_Trophy, slot)) << slot;
}

// The server is silent when it refuses, so no answer can switch the button back on. The screen
// does it by itself after a waiting time, and the test runs past that time.
TEST_F(AccessoryRoad, ARefusedComposeGivesItsButtonBack) {
    TakeOff({1003, 1005, 1007, 1009});
    AccessoryComposeUI::OpenFor(m_Hub.get(), 13);
    AccessoryComposeUI* screen = Top<AccessoryComposeUI>(EUI::ui_accessory_compose, &AccessoryComposeUI::List);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Until([screen] { return screen->CostCompose().size() == 4; }));
    // A chosen copy goes on a hero's empty right slot: the server refuses the compose and answers nothing.
    const std::vector<int> chosen = screen->CostCompose();
    const int worn = chosen.front();
    // Hero 1001 already wears a charm on the left, but charms are not once-only, so a second one
    // is accepted.
    SendData::luaHandleTrophyEquipment(true, 1001, worn, 22001);
    ASSERT_TRUE(Until([worn] { return Held(ICT::eICT_Trophy, worn)->HeroEquipPosHeroID() != 0; }));
    // The choice still holds the copy that is now worn, so the compose goes out with a piece the
    // server refuses.
    ASSERT_EQ(screen->CostCompose(), chosen);
    Run(0.6f);  // past the press cool-down
    Sent();
    screen->ServerClickComposeBtn();
    EXPECT_FALSE(screen->ComposeButton()->IsInteractable());
    Run(1.0f);
    EXPECT_EQ(ItemRequests().size(), 1u);
    EXPECT_EQ(Held(ICT::eICT_Trophy, 13)->LV, 1);
    EXPECT_FALSE(screen->ComposeButton()->IsInteractable());
    // One second has already passed with the button off, so this much more takes the total past
    // the waiting time.
    Run(AccessoryComposeUI::kComposeAnswerSeconds);
    EXPECT_TRUE(screen->ComposeButton()->IsInteractable());
}

// Fills the caption twice on one screen. The second fill needs the template to be kept: the text
// already shown has no place left for a new number.
TEST_F(AccessoryRoad, TheStarCaptionIsFormattedFromItsTemplateText) {
    AccessoryComposeUI::OpenFor(m_Hub.get(), 13);
    AccessoryComposeUI* screen = Top<AccessoryComposeUI>(EUI::ui_accessory_compose, &AccessoryComposeUI::List);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Until([screen] {
        return TextOf(screen, "top/area_compose/compose_upgrade/txt_star") == "Becomes 2 stars";
    }));
    // Only 14 to 16 are candidates: too few, the button stays off and nothing is sent.
    std::vector<int> listed = Listed(screen->List());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<int>{14, 15, 16}));
    EXPECT_FALSE(screen->ComposeButton()->IsInteractable());
    // Raises the level on the client only and redraws. The caption shows the level plus one, so 3
    // gives 4.
    screen->NowItem()->LV = 3;
    screen->SetData();
    EXPECT_EQ(TextOf(screen, "top/area_compose/compose_upgrade/txt_star"), "Becomes 4 stars");
    Sent();
    // Called directly with three candidates for four places, so the sending method has to hold
    // back by itself and not rely on the button being off.
    screen->ServerClickComposeBtn();
    EXPECT_TRUE(ItemRequests().empty());
}

TEST_F(AccessoryRoad, ASpiritOverAWornOneAsksAndTheWearReplyClosesTheBag) {
    OpenHero(1001)->EquipSpiritBtnClick();
    SpiritUI* bag = Top<SpiritUI>(EUI::ui_spirit, &SpiritUI::List);
    ASSERT_NE(bag, nullptr);
    std::vector<int> listed = Listed(bag->List());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<int>{4, 5, 6}));  // the worn ones are not listed
    // Unlike the accessory bag, this counter leaves the worn ones out: six held less three worn.
    EXPECT_EQ(TextOf(bag, "top/num_item"), "3/40");
    // The River tab lists the River spirits only.
    ASSERT_TRUE(TapAndRun(bag, "bottom/area_tabs/tab_spirit02"));
    listed = Listed(bag->List());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<int>{4, 6}));
    ASSERT_TRUE(Press(bag->List(), 4));
    EXPECT_EQ(TextOf(bag->Panel(), "btn_use/txt_itemuse"), "Change");
    Sent();
    ASSERT_TRUE(TapAndRun(bag->Panel(), "btn_use"));
    WindowCheck* box = Box();
    ASSERT_NE(box, nullptr);
    // The box names the worn spirit that gives way, 29001, not the new 29002.
    EXPECT_EQ(BoxText(box), "Replace Item29001?");
    EXPECT_TRUE(ItemRequests().empty());
    box->OnConfirm();
    Run(0.1f);
    EXPECT_EQ(ItemRequests(), (std::vector<std::string>{"UIHandleItemSpirit(2,1001,4,29002)"}));
    ASSERT_TRUE(Until([] { return !MainUI::IsExistUI(EUI::ui_spirit); }));
    EXPECT_TRUE(MainUI::IsTopUI(EUI::ui_hero));
    EXPECT_EQ(Worn(1001, eHET_Spirit), 4);
    // The old spirit is free again: its item no longer names a hero.
    EXPECT_EQ(Held(ICT::eICT_Spirit, 1)->HeroEquipPosHeroID(), 0);
}

TEST_F(AccessoryRoad, TheSpiritPanelsDeleteIsSentAtOnceWithoutABoxOrAGoldCapTest) {
    OpenHero(1004)->EquipSpiritBtnClick();  // a hero without a spirit
    SpiritUI* bag = Top<SpiritUI>(EUI::ui_spirit, &SpiritUI::List);
    ASSERT_NE(bag, nullptr);
    ASSERT_TRUE(Press(bag->List(), 5));
    EXPECT_EQ(TextOf(bag->Panel(), "btn_use/txt_itemuse"), "Equip");
    // 99951 + 50 makes 100001. An accessory sale at this sum stops with the limit box; the delete
    // has to go through.
    Me().SetGold(kGoldCap - 49);  // its 50 gold would pass the cap
    Sent();
    bag->Panel()->ClickDelBtn();
    EXPECT_EQ(MainUI::GetWindowUI<WindowCheck>(EUI::window_default), nullptr);
    EXPECT_EQ(ItemRequests(), (std::vector<std::string>{"UIHandleItemSpirit(1,5,29001)"}));
    ASSERT_TRUE(Until([] { return !Held(ICT::eICT_Spirit, 5); }));
    Run(0.2f);
    // The bag stays and redraws without it.
    EXPECT_TRUE(MainUI::IsTopUI(EUI::ui_spirit));
    EXPECT_LT(IndexOf(bag->List(), 5), 0);
    EXPECT_EQ(TextOf(bag, "top/num_item"), "2/40");
}

}  // namespace
