// A sign-in as the server's events write it, replayed on the stores in the
// order the receivers apply them, and checked against the records.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "PlayerFixture.h"
#include "PlayerRows.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/EquipData.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemDB.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/player/TrophyData.h"
#include "data/tables/ECostumeType.h"
#include "engine/App.h"

namespace {
using namespace tztest;
using C = EItemContainerType;

// One item row of a container list event: uid, item id, third value, slot,
// embed value, buffs.
struct ItemLine {
    int uid;
    int item;
    int third;
    int loc;
    int embed;
    std::array<int, 4> buffs;
};

class SignIn : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        AddPlayerRows(m_Tables);
        m_Tables.Load();
        DB::instance();  // its feature-lock rows look up parameters these tables lack
        engine::Log::ClearCaptured();
    }

    // A container's full list: the first record (index 0) empties the
    // container named by the event, then every record is filed by its row.
    static void ItemList(C container, const std::vector<ItemLine>& lines) {
        ItemDB& bag = *DB::instance()->ItemDB();
        for (size_t index = 0; index < lines.size(); ++index) {
            const ItemLine& l = lines[index];
            if (index == 0) bag.CleanItemContainer(container);
            bag.AddItem(std::make_shared<ItemData>(l.uid, l.item, l.third, l.loc, l.buffs[0], l.buffs[1], l.buffs[2],
                                                   l.buffs[3], 0, 0, 0, 0, l.embed, 0));
        }
    }
    // The currency event: currency type to amount, slot by slot.
    static void Currencies(const std::vector<std::pair<ECurrencyType, int>>& amounts) {
        CharData& c = *DB::instance()->CharDB()->CharData();
        for (const auto& [type, amount] : amounts) c.Currency[static_cast<size_t>(type)] = amount;
    }

    TestTables m_Tables{m_Dir.File("db")};
};
}  // namespace

TEST_F(SignIn, ServerEventsFillTheStores) {
    DB* db = DB::instance();
    CharData& character = *db->CharDB()->CharData();
    ItemDB& bag = *db->ItemDB();

    // Left over from an earlier sign-in of the same run.
    bag.AddItem(std::make_shared<ItemData>(900, kStack, 9, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    bag.AddItem(std::make_shared<ItemData>(901, kHead, 1, 99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));

    // Player data sheet.
    character.SetID(12345);
    character.SetServerID(3);
    character.SetName("Aster");
    character.SetLV(12);
    character.SetEXP(3400);
    character.SetMaxMainKey(60);
    character.SetMainKey(42);
    character.SetMainKeyTime(180);
    character.SetCharacterStyle("g|1|g1001s02|f|gf003s04|h|gh005s06");
    character.ClosetList()[static_cast<int>(ECostumeType::eCT_Head) - 1] = kHeadFashion;
    character.SetAbilityPoint(7);
    character.SetMainHero(5);
    character.SetGMBattleSpeedRate(1.5f);
    character.SetIsNoCheckStage(false);

    // Time event: 04:59:30 server time.
    engine::App::Step(2.0f);
    character.SetServerTime(1700000000.0);
    character.SetServerSecondOfDay(4 * 3600 + 59 * 60 + 30);
    character.SetServerDayOfWeek(2);

    Currencies({{eCI_Gold, 5000}, {eCI_PayGem, 30}, {eCI_FreeGem, 12}, {eCI_HeroEvo, 8}});

    // Inventory lists: plain items, equipment and gems.
    ItemList(C::eICT_Item, {{1, kStack, 25, 1, 0, {}}, {2, kStackB, 3, 2, 0, {}}});
    ItemList(C::eICT_Equip, {{10, kWeapon, 3, 21, 31, {}}, {11, kHand, 0, 24, 0, {}}});
    ItemList(C::eICT_Gem, {{20, kRedGem, 0, 31, 21, {601, 602, 603, 604}}});
    ItemList(C::eICT_Trophy, {{30, kTrophy, 12, 41, 5, {}}});
    // A single changed item, a removed one and a use.
    bag.UpdateItem(C::eICT_Item, std::make_shared<ItemData>(2, kStackB, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    bag.ItemNumberChange(C::eICT_Item, 1, -5);

    // An owned hero whose gear is bound from the inventory slots.
    auto hero = std::make_shared<HeroData>(12345, 1, 5, 10, 1, 0u);
    hero->m_EquipList[eHET_Weapon]->ReBindEquip(21, hero->Lv(), hero->Star());
    hero->m_EquipList[eHET_Hand]->ReBindEquip(24, hero->Lv(), hero->Star());
    hero->m_TrophyList[0]->ReBindTrophy(41);
    db->HeroDB()->AddHeroData(hero);

    // The team of the stage node, then a scene that prescribes its heroes.
    db->TeamDB()->GetTeamData(static_cast<int>(ETeamType::eTT_MainTwo))->SetTeamMember(0, 5);
    db->TeamDB()->SetNowSelectTeam(static_cast<int>(ETeamType::eTT_MainTwo));
    const std::shared_ptr<TeamData> own = db->TeamDB()->NowSelectTeamData();
    ASSERT_TRUE(db->TeamDB()->SwitchTeamData(db->TeamDB()->NowSelectTeam(),
                                             std::make_shared<TeamData>(70005, 70006, 0, 0)));
    const std::shared_ptr<TeamData> prescribed = db->TeamDB()->NowSelectTeamData();

    // ---- the records ----
    EXPECT_EQ(character.ID(), 12345);
    EXPECT_EQ(character.Name(), "Aster");
    EXPECT_EQ(character.LV(), 12);
    EXPECT_EQ(character.OldLV(), 1);
    EXPECT_EQ(character.Gender(), 0);
    EXPECT_EQ(character.FaceStyle(), 3);
    EXPECT_EQ(character.HairColor(), 6);
    EXPECT_EQ(character.ClosetList(), (std::array<int, 4>{0, kHeadFashion, 0, 0}));
    EXPECT_EQ(character.Gold(), 5000);
    EXPECT_EQ(character.Diamond(), 42);
    EXPECT_EQ(character.HeroClips(), 8);
    EXPECT_TRUE(character.CheckCurrency(eCI_FreeGem, 42));
    EXPECT_EQ(character.CurrentServerTime(), 1700000000);
    EXPECT_EQ(character.DiffResetTime(), 30);

    EXPECT_EQ(bag.Item(C::eICT_Item)->size(), 2u);
    EXPECT_EQ(bag.GetItem(C::eICT_Item, 1)->UID, 1);  // not the stale record 900
    EXPECT_EQ(bag.GetItem(C::eICT_Item, 1)->Amount(), 20);
    EXPECT_EQ(bag.GetItem(C::eICT_Item, 2)->Amount(), 4);
    EXPECT_FALSE(bag.HasItem(C::eICT_Equip, 99));
    EXPECT_EQ(bag.Item(C::eICT_Equip)->size(), 2u);
    EXPECT_EQ(bag.GetItem(C::eICT_Gem, 31)->HeroEquipPosHeroID(), 21);

    const EquipData& weapon = *hero->m_EquipList[eHET_Weapon];
    EXPECT_EQ(weapon.ID, kWeapon);
    EXPECT_EQ(weapon.LocID, 21);
    EXPECT_EQ(weapon.Lv, 3);
    EXPECT_EQ(weapon.GemItemID, kRedGem);
    EXPECT_EQ(weapon.EquipBuffList, (std::vector<int>{601, 602, 603, 604}));
    EXPECT_EQ(weapon.Atk, 115);
    EXPECT_EQ(weapon.StrengthenAtk, 2);
    const EquipData& hand = *hero->m_EquipList[eHET_Hand];
    EXPECT_EQ(hand.ID, kHand);
    EXPECT_EQ(hand.Lv, 0);
    EXPECT_EQ(hand.Cri, 330);           // 200 x (150 / 100) x (110 / 100) = 330.000007
    EXPECT_EQ(hand.StrengthenCri, 4);   // level 0: (50 / 100) x 9 = 4.5, to even
    EXPECT_EQ(hero->m_TrophyList[0]->EquipBuffList, (std::vector<int>{5002}));
    EXPECT_EQ(hero->m_EquipList[eHET_Head]->ID, 0);

    EXPECT_EQ(prescribed->BioType(), EBioType::eBT_BioHero);
    EXPECT_EQ(prescribed->GetTeamIDList()[1], 70006);
    ASSERT_TRUE(db->TeamDB()->RevertTeamData(db->TeamDB()->NowSelectTeam()));
    EXPECT_EQ(db->TeamDB()->NowSelectTeamData(), own);
    EXPECT_EQ(own->GetTeamMemberDatas().front(), hero);
    EXPECT_EQ(Errors(), 0);
}
