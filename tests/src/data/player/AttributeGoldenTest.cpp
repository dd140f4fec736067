// Hero and monster attributes of the sample game, worked out by hand.
//
// The tables are the sample game's, with the parameters the sample leaves at
// 0 set here so that gear and monster power count:
//   equipment growth by star (e09..e13, e498): 100 105 110 120 130 | 140 %
//   equipment strengthening by star (e62..e66, e503): 100 100 110 120 130 | 140 %
//   monster power factors (e351..e354): defense 0.35, melee 0.55, remote 0.45, heal 0.65
// and the sample's own hero power factors 1.2 (defense), 1.0 (melee),
// 1.1 (remote), 0.9 (heal) and action-point limit 10000.
//
// How the expected numbers were worked out (single precision, in the order
// written; "->" marks truncation unless it says rounded):
//   naked       = astrolabe + growth x star%               (truncated)
//   gear piece  = level factor x item/100 x star growth%   (rounded half to even)
//   strengthen  = star strengthening% x piece level value  (rounded half to even)
//   trophy      = bonus of the trophies' buffs on naked + gear
//   gem         = bonus of the gems' buffs on gear + strengthening
//   talent      = bonus of the talent buffs on naked + gear + strengthening + trophy + gem
//   bonus       = flat + (base x percent / 100, truncated)
//   final       = naked + gear + 2 x strengthening + trophy + gem + talent
//   power       = (speed + HP + attack + defence + critical) x job factor, rounded half to even
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "data/player/BioDB.h"
#include "data/player/BioData.h"
#include "data/player/BioDataComputer.h"
#include "data/player/BioDataProcessor.h"
#include "data/player/BioHeroData.h"
#include "data/player/DB.h"
#include "data/player/EquipData.h"
#include "data/player/HeroData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/player/SHeroAttrib.h"
#include "data/player/SBioHeroEquip.h"
#include "data/player/TeamData.h"
#include "data/player/TrophyData.h"
#include "data/player/UtilMonsterTeam.h"
#include "data/tables/MonsterTeamQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/QueryTableTypes.h"
#include "data/tables/SpellQueryTable.h"
#include "data/tables/TableAsset.h"
#include "tools/tableimport/TableImport.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "support/FolderLoadAdapter.h"
#include "tools/tableimport/TableAssetEncoder.h"

namespace {
using namespace tztest;
namespace fs = std::filesystem;

class SampleAttributes : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        const fs::path db = m_Dir.File("db");
        fs::create_directories(db);
        for (const auto& entry : fs::directory_iterator(TZ_BINARY_DIR "/content/sample/db"))
            fs::copy_file(entry.path(), db / entry.path().filename());
        WriteParameters(db, {{9, "100"},   {10, "105"},  {11, "110"},  {12, "120"},  {13, "130"},
                             {498, "140"}, {62, "100"},  {63, "100"},  {64, "110"},  {65, "120"},
                             {66, "130"},  {503, "140"}, {351, "0.35"}, {352, "0.55"}, {353, "0.45"},
                             {354, "0.65"}});
        m_Loader = std::make_unique<FolderLoadAdapter>(db);
        engine::Ref<QueryDB> holder = engine::SceneObject::Create("QueryDB")->AddComponent<QueryDB>();
        holder->StartRoutine(holder->InitDB(*m_Loader));
        engine::App::StepFrames(3, 1.0f / 30.0f);
        ASSERT_NE(QueryDB::Hero(), nullptr);
        engine::Log::ClearCaptured();
    }

    // The sample's parameter sheet with some values replaced, stored as its asset.
    static void WriteParameters(const fs::path& db, const std::map<int, std::string>& values) {
        std::string sheet;
        ASSERT_TRUE(TableImport::ReadFile(TZ_SOURCE_DIR "/content/sample/tables/Parameter.tsv", sheet));
        std::string edited;
        size_t start = 0;
        while (start < sheet.size()) {
            size_t end = sheet.find('\n', start);
            if (end == std::string::npos) end = sheet.size();
            std::string line = sheet.substr(start, end - start);
            const size_t tab = line.find('\t');
            if (tab != std::string::npos && tab > 0 && line[0] != '#') {
                const auto it = values.find(std::atoi(line.substr(0, tab).c_str()));
                const size_t second = line.find('\t', tab + 1);
                if (it != values.end() && std::to_string(it->first) == line.substr(0, tab))
                    line = line.substr(0, tab + 1) + it->second + (second != std::string::npos ? line.substr(second) : "");
            }
            edited += line + "\n";
            start = end + 1;
        }
        const QueryTableType* type = TableImport::TypeOfSheet("Parameter.tsv");
        ASSERT_NE(type, nullptr);
        const std::shared_ptr<IQueryTableInfo> table = TableImport::ImportSheet(edited, "Parameter.tsv", *type);
        ASSERT_NE(table, nullptr);
        const std::vector<uint8_t> bytes = TableAssetEncoder::Encode(*table);
        std::ofstream out(db / "C_Parameter.table", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::unique_ptr<FolderLoadAdapter> m_Loader;
};

// Attribute order of the six-value rows: HP, attack, defence, critical, energy, speed.
struct HeroExpect {
    const char* name;
    int naked[6];
    int gear[4];        // HP, attack, defence, critical
    int strengthen[4];  // HP, attack, defence, critical
    int trophy[6];
    int gem[6];
    int talent[6];
    int final[6];
    int power;
};

void ExpectSix(const SBaseAttr& attr, const int (&want)[6], const std::string& what) {
    EXPECT_EQ(attr.m_Hp, want[0]) << what << " HP";
    EXPECT_EQ(attr.m_Atk, want[1]) << what << " attack";
    EXPECT_EQ(attr.m_Def, want[2]) << what << " defence";
    EXPECT_EQ(attr.m_Cri, want[3]) << what << " critical";
    EXPECT_EQ(attr.m_Ep, want[4]) << what << " energy";
    EXPECT_EQ(attr.m_AttackSpeed, want[5]) << what << " speed";
}

void Expect(const BioHeroData& hero, const HeroExpect& want) {
    const std::string n = want.name;
    EXPECT_EQ(hero.NakedHp, want.naked[0]) << n << " naked HP";
    EXPECT_EQ(hero.NakedAtk, want.naked[1]) << n << " naked attack";
    EXPECT_EQ(hero.NakedDef, want.naked[2]) << n << " naked defence";
    EXPECT_EQ(hero.NakedCirt, want.naked[3]) << n << " naked critical";
    EXPECT_EQ(hero.NakedEpGen, want.naked[4]) << n << " naked energy";
    EXPECT_EQ(static_cast<int>(hero.NakeAttackSpeed), want.naked[5]) << n << " naked speed";
    const int gear[6] = {want.gear[0], want.gear[1], want.gear[2], want.gear[3], 0, 0};
    const int strengthen[6] = {want.strengthen[0], want.strengthen[1], want.strengthen[2], want.strengthen[3], 0, 0};
    ExpectSix(hero.EquipTotalAttr, gear, n + " gear");
    ExpectSix(hero.EquipStrengthenTotalAttr, strengthen, n + " strengthening");
    ExpectSix(hero.m_TrophyBuffStrengthen.StrengthenAttr, want.trophy, n + " trophy bonus");
    ExpectSix(hero.m_GemBuffStrengthen.StrengthenAttr, want.gem, n + " gem bonus");
    ExpectSix(hero.m_CharTalentsBuffStrengthen.StrengthenAttr, want.talent, n + " talent bonus");
    ExpectSix(hero.HeroPowerAttr, want.final, n + " final");
    // Read as the screens read them: without a battle.
    EXPECT_EQ(BioDataComputer::GetBioMaxHP(&hero, nullptr, 0), want.final[0]) << n;
    EXPECT_EQ(BioDataComputer::GetBioATK(&hero, nullptr, 0), want.final[1]) << n;
    EXPECT_EQ(BioDataComputer::GetBioDEF(&hero, nullptr, 0), want.final[2]) << n;
    EXPECT_EQ(BioDataComputer::GetBioCrit(&hero, nullptr, 0), want.final[3]) << n;
    EXPECT_EQ(BioDataComputer::GetBioEP(&hero, eGET_Normal, nullptr, nullptr, 0), want.final[4]) << n;
    EXPECT_EQ(BioDataComputer::GetBioAttackSpeed(&hero, nullptr, 0), want.final[5]) << n;
    EXPECT_EQ(hero.Power(), want.power) << n << " power";
}

SBioHeroEquip Piece(int item, int lv, std::array<int, 4> gemBuffs = {}) {
    SBioHeroEquip piece(item, lv);
    piece.m_EquipGemBuff = gemBuffs;
    if (gemBuffs[0] != 0) piece.m_EquipEmbedGemID = 23001;
    return piece;
}

std::shared_ptr<ItemData> Server(int uid, int itemId, int third, int loc, int embed = 0, std::array<int, 4> buffs = {}) {
    return std::make_shared<ItemData>(uid, itemId, third, loc, buffs[0], buffs[1], buffs[2], buffs[3], 0, 0, 0, 0,
                                      embed, 0);
}

}  // namespace

// Aldric, defense, owned, from the tables (gear of his star row, piece level 0).
TEST_F(SampleAttributes, OwnedDefenseHeroAtTwoLevelsAndStars) {
    // A1: level 10, 3 stars (growth 125 %, energy 110); gear factors at level
    // 10: 145 172 136 118; steel pieces 150; star 3 growth 110 %.
    //   naked  840 x 1.25 = 1050, 56 x 1.25 = 70, 84 x 1.25 = 105, 14 x 1.25 = 17.5 -> 17
    //   gear   helm 172 x 1.5 x 1.1 = 283.8 -> 284, sword 145 x 1.65 = 239.25 -> 239,
    //          armour 136 x 1.65 = 224.4 -> 224, gloves 118 x 1.65 = 194.7 -> 195; level-0 pieces strengthen 0
    //   final  1334, 309, 329, 212, 110, 100
    //   power  (100 + 1334 + 309 + 329 + 212) x 1.2 = 2740.8 -> 2741
    const HeroExpect a1 = {"A1",
                           {1050, 70, 105, 17, 110, 100},
                           {284, 239, 224, 195},
                           {0, 0, 0, 0},
                           {0, 0, 0, 0, 0, 0},
                           {0, 0, 0, 0, 0, 0},
                           {0, 0, 0, 0, 0, 0},
                           {1334, 309, 329, 212, 110, 100},
                           2741};
    const HeroData young(9001, 1, 1001, 10, 3, 0u);
    Expect(young, a1);
    EXPECT_EQ(young.NickName, "Veteran");
    EXPECT_EQ(young.ModelIcon, "m001");
    EXPECT_EQ(young.HeroIcon, "hero_1001");

    // A2: level 25, 5 stars (170 %, energy 120), astrolabe nodes 101 102 103
    // (HP 50+100+150, defence 10+20+30) and 201 (HP 20, attack 10, critical 2),
    // talents 501 (melee only: nothing for him), 502 (defense: defence +30),
    // 505 (HP +5 %). Level-25 factors 220 292 196 148, mithril 200, growth 130 %.
    //   naked  320 + 1740 x 1.7 = 3278, 10 + 116 x 1.7 = 207.2 -> 207,
    //          60 + 174 x 1.7 = 355.8 -> 355, 2 + 29 x 1.7 = 51.3 -> 51
    //   gear   helm 292 x 2 x 1.3 = 759.2 -> 759, sword 220 x 2.6 = 572,
    //          armour 196 x 2.6 = 509.6 -> 510, gloves 148 x 2.6 = 384.8 -> 385
    //   talent HP (3278 + 759) x 5 % = 201.85 -> 201, defence +30
    //   final  4238, 779, 895, 436, 120, 100
    //   power  (100 + 4238 + 779 + 895 + 436) x 1.2 = 7737.6 -> 7738
    const HeroExpect a2 = {"A2",
                           {3278, 207, 355, 51, 120, 100},
                           {759, 572, 510, 385},
                           {0, 0, 0, 0},
                           {0, 0, 0, 0, 0, 0},
                           {0, 0, 0, 0, 0, 0},
                           {201, 0, 30, 0, 0, 0},
                           {4238, 779, 895, 436, 120, 100},
                           7738};
    HeroData grown(9001, 2, 1001, 25, 5, 0u);
    grown.Astrolabes = {101, 102, 103, 201};
    grown.ReComputerDynamicData();
    grown.RebindCharTalentBuff({501, 502, 505});
    Expect(grown, a2);
    EXPECT_EQ(grown.NickName, "Legend");
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error), 0);
}

// Kael, melee, another player's copy with gear by item id, gems, trophies,
// a spirit and talents.
TEST_F(SampleAttributes, MeleeHeroCopyWithGemsTrophiesAndTalents) {
    // B1: level 30, 6 stars (200 %, energy 125; awakened); level-30 factors
    // 245 332 216 158, mithril 200, star 6 growth 140 % and strengthening 140 %.
    //   naked  1525 x 2 = 3050, 238 x 2 = 476, 105 x 2 = 210, 39 x 2 = 78
    //   gear   helm 332 x 2 x 1.4 = 929.6 -> 930, sword 245 x 2.8 = 686,
    //          armour 216 x 2.8 = 604.8 -> 605, gloves 158 x 2.8 = 442.4 -> 442
    //   strengthen  helm level 2: 50 x 1.4 = 70, sword level 3: 30 x 1.4 = 42,
    //          armour level 1: 8 x 1.4 = 11.2 -> 11, gloves level 0: 0
    //   trophies 421 (attack +5 %) and 422 (attack, defence, critical, HP +5 %)
    //          on naked + gear: HP 3980 x 5 % = 199, attack 1162 x 10 % = 116.2 -> 116,
    //          defence 815 x 5 % = 40.75 -> 40, critical 520 x 5 % = 26
    //   gems   402 on the sword (attack +40), 408 on the helm (HP +400)
    //   talents 501 (melee: attack +30), 506 (action points +5 % of 100 = 5),
    //          105 (a battle buff: no permanent bonus)
    //   final  3050 + 930 + 2 x 70 + 199 + 400 = 4719, 476 + 686 + 2 x 42 + 116 + 40 + 30 = 1432,
    //          210 + 605 + 2 x 11 + 40 = 877, 78 + 442 + 26 = 546, 125, 105
    //   power  (105 + 4719 + 1432 + 877 + 546) x 1.0 = 7679
    const HeroExpect b1 = {"B1",
                           {3050, 476, 210, 78, 125, 100},
                           {930, 686, 605, 442},
                           {70, 42, 11, 0},
                           {199, 116, 40, 26, 0, 0},
                           {400, 40, 0, 0, 0, 0},
                           {0, 30, 0, 0, 0, 5},
                           {4719, 1432, 877, 546, 125, 105},
                           7679};
    BioHeroData copy(777, 0, 1004, 30, 6, 0u,
                     {Piece(20003, 3, {402, 0, 0, 0}), Piece(20103, 2, {408, 0, 0, 0}), Piece(20203, 1),
                      Piece(20303, 0)},
                     22001, 22002, 0, 0, 29001, 1, 1, 1, 1, 1, 0, 0, 0, 0u, 0);
    copy.RebindCharTalentBuff({501, 506, 105});
    Expect(copy, b1);
    EXPECT_EQ(copy.ID(), 1004 + 70000 + 777);
    EXPECT_EQ(copy.GetHeroID(), 1004);
    EXPECT_EQ(copy.HeroIcon, "hero_1004_v2");
    EXPECT_EQ(copy.ModelIcon, "m102");
    // The spirit's action-point buff 423 is an equipment buff that the
    // pipeline does not bind; the battle applies only the talents' 105.
    std::vector<int> battleBuffs;
    for (int id : copy.GetNonEquipBuffIDList())
        if (id > 0) battleBuffs.push_back(id);
    EXPECT_EQ(battleBuffs, std::vector<int>{105});
    // Spell energy: the rank-1 feature skill 100401 gives 100, no energy bonus.
    const SpellQueryRow* spell = QueryDB::Spell()->GetDataByID(100401);
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(copy.GetSpellInfo(eSC_NormalSkill1), spell);
    EXPECT_EQ(BioDataComputer::GetBioEP(&copy, eGET_Spell, spell, nullptr, 0), 100);

    // B2: level 12, 2 stars (110 %, energy 105); level-12 factors 155 188 144 122,
    // iron pieces 100 at level 4, star 2 growth 105 %, strengthening 100 %.
    //   naked  715 x 1.1 = 786.5 -> 786, 112 x 1.1 = 123.2 -> 123, 51 x 1.1 = 56.1 -> 56, 21 x 1.1 = 23.1 -> 23
    //   gear   helm 188 x 1.05 = 197.4 -> 197, sword 155 x 1.05 = 162.75 -> 163 (rounded),
    //          armour 144 x 1.05 = 151.2 -> 151, gloves 122 x 1.05 = 128.1 -> 128
    //   strengthen at level 4: 100, 40, 32, 12
    //   final  786 + 197 + 200 = 1183, 123 + 163 + 80 = 366, 56 + 151 + 64 = 271, 23 + 128 + 24 = 175
    //   power  100 + 1183 + 366 + 271 + 175 = 2095
    const HeroExpect b2 = {"B2",
                           {786, 123, 56, 23, 105, 100},
                           {197, 163, 151, 128},
                           {100, 40, 32, 12},
                           {0, 0, 0, 0, 0, 0},
                           {0, 0, 0, 0, 0, 0},
                           {0, 0, 0, 0, 0, 0},
                           {1183, 366, 271, 175, 105, 100},
                           2095};
    const BioHeroData early(777, 0, 1004, 12, 2, 0u,
                            {Piece(20001, 4), Piece(20101, 4), Piece(20201, 4), Piece(20301, 4)}, 0, 0, 0, 0, 0, 1,
                            1, 1, 1, 1, 0, 0, 0, 0u, 0);
    Expect(early, b2);
}

// Elua, heal, owned, with her gear bound from the inventory.
TEST_F(SampleAttributes, OwnedHealHeroWithInventoryGearAndAstrolabe) {
    ItemDB& bag = *DB::instance()->ItemDB();
    bag.AddItem(Server(1, 20002, 2, 1, 11));  // sword, level 2, gem in gem slot 11
    bag.AddItem(Server(2, 20102, 1, 2));      // helm, level 1
    bag.AddItem(Server(3, 20202, 3, 3, 12));  // armour, level 3, gem in gem slot 12
    bag.AddItem(Server(4, 20302, 1, 4));      // gloves, level 1
    bag.AddItem(Server(5, 23001, 1, 11, 1, {404, 407, 0, 0}));
    bag.AddItem(Server(6, 23003, 1, 12, 3, {410, 0, 0, 0}));
    bag.AddItem(Server(7, 22002, 0, 21, 1010));
    bag.AddItem(Server(8, 29001, 0, 31, 1010));

    // C1: level 18, 4 stars (145 %, energy 115), astrolabe 301 (attack 12,
    // critical 3), 302 (attack 24, critical 6), 401 (HP 40, attack 5, defence 5).
    // Level-18 factors 185 236 168 134, steel 150, star 4 growth and strengthening 120 %.
    //   naked  40 + 880 x 1.45 = 1316, 41 + 110 x 1.45 = 200.5 -> 200,
    //          5 + 66 x 1.45 = 100.7 -> 100, 9 + 23 x 1.45 = 42.35 -> 42
    //   gear   helm 236 x 1.5 x 1.2 = 424.8 -> 425, sword 185 x 1.8 = 333,
    //          armour 168 x 1.8 = 302.4 -> 302, gloves 134 x 1.8 = 241.2 -> 241
    //   strengthen helm level 1: 25 x 1.2 = 30, sword level 2: 20 x 1.2 = 24,
    //          armour level 3: 24 x 1.2 = 28.8 -> 29, gloves level 1: 3 x 1.2 = 3.6 -> 4
    //   trophy 422 (+5 % HP, attack, defence, critical on naked + gear):
    //          1741 -> 87.05 -> 87, 533 -> 26.65 -> 26, 402 -> 20.1 -> 20, 283 -> 14.15 -> 14
    //   gems   sword: 404 (defence +20) and 407 (HP +200); armour: 410 (critical +20)
    //   talents 503 (remote only: nothing), 504 (heal: HP +10 %), 507 (+5 % attack,
    //          defence, critical), 508 (HP +200), on naked + strengthen + gear + trophy + gem:
    //          HP 2058 x 10 % = 205.8 -> 205, + 200 = 405; attack 583 x 5 % = 29.15 -> 29;
    //          defence 471 x 5 % = 23.55 -> 23; critical 321 x 5 % = 16.05 -> 16
    //   final  1316 + 425 + 60 + 87 + 200 + 405 = 2493, 200 + 333 + 48 + 26 + 29 = 636,
    //          100 + 302 + 58 + 20 + 20 + 23 = 523, 42 + 241 + 8 + 14 + 20 + 16 = 341
    //   power  (100 + 2493 + 636 + 523 + 341) x 0.9 = 3683.7 -> 3684
    const HeroExpect c1 = {"C1",
                           {1316, 200, 100, 42, 115, 100},
                           {425, 333, 302, 241},
                           {30, 24, 29, 4},
                           {87, 26, 20, 14, 0, 0},
                           {200, 0, 20, 20, 0, 0},
                           {405, 29, 23, 16, 0, 0},
                           {2493, 636, 523, 341, 115, 100},
                           3684};
    HeroData hero(9001, 3, 1010, 18, 4, 500u, 1, 2, 3, 4, 21, 0, 31, 1, 1, 1, 1, 1, 0, 10, 2, 1234u);
    hero.Astrolabes = {301, 302, 401};
    hero.ReComputerDynamicData();
    hero.RebindCharTalentBuff({503, 504, 507, 508});
    Expect(hero, c1);
    EXPECT_EQ(hero.Exp(), 500u);
    EXPECT_EQ(hero.m_EquipList[0]->EquipBuffList, (std::vector<int>{404, 407, 0, 0}));
    EXPECT_EQ(hero.m_TrophyList[0]->EquipBuffList, std::vector<int>{422});
}

// A hero made (or refreshed) from its record binds its attributes over the
// growth and star rows found once for it; a recomputation that finds them
// again gives the same hero: every sum, bonus, text and spell entry.
TEST_F(SampleAttributes, AttributesOverTheRowsFoundOnceEqualTheOnesThatFindThemAgain) {
    ItemDB& bag = *DB::instance()->ItemDB();
    bag.AddItem(Server(1, 20002, 2, 1, 11));
    bag.AddItem(Server(3, 20202, 3, 3));
    bag.AddItem(Server(5, 23001, 1, 11, 1, {404, 407, 0, 0}));
    bag.AddItem(Server(7, 22002, 0, 21, 1010));
    bag.AddItem(Server(8, 29001, 0, 31, 1010));
    SHeroAttrib record;
    record.ID = 1004;
    record.LV = 30;
    record.StarLv = 6;
    record.WeaponEquip = 1;
    record.BodyEquip = 3;
    record.Trophy_0 = 21;
    record.Spirit = 31;
    record.SpellClass_0 = record.SpellClass_1 = 2;
    record.SpellClass_2 = 1;
    record.Astrolabes = {301, 302};
    const auto attrs = [](const SBaseAttr& a) {
        return std::vector<int>{a.m_Hp, a.m_Atk, a.m_Def, a.m_Cri, a.m_Ep, a.m_AttackSpeed};
    };
    const auto state = [&](const BioHeroData& h) {
        std::vector<int> all = attrs(h.HeroPowerAttr);
        for (const SBaseAttr* a : {&h.EquipTotalAttr, &h.EquipStrengthenTotalAttr, &h.m_TrophyBuffStrengthen.StrengthenAttr,
                                   &h.m_GemBuffStrengthen.StrengthenAttr, &h.m_CharTalentsBuffStrengthen.StrengthenAttr})
            for (const int v : attrs(*a)) all.push_back(v);
        for (const int v : {h.NakedHp, h.NakedAtk, h.NakedDef, h.NakedCirt, h.NakedEpGen, h.Power()}) all.push_back(v);
        return all;
    };
    struct Made {
        const char* name;
        std::shared_ptr<HeroData> hero;
    };
    const Made made[] = {
        {"from its record", std::make_shared<HeroData>(9001, record)},
        {"by its slots", std::make_shared<HeroData>(9001, 3, 1010, 18, 4, 500u, 1, 0, 3, 0, 21, 0, 31, 1, 1, 1, 1, 1, 0,
                                                    10, 2, 1234u)},
        {"from the tables", std::make_shared<HeroData>(9001, 0, 1002, 12, 3, 0u)},
    };
    for (const Made& m : made) {
        HeroData& hero = *m.hero;
        hero.RebindCharTalentBuff({504, 507});
        ASSERT_GT(hero.HeroPowerAttr.m_Hp, 0) << m.name;
        const std::vector<int> once = state(hero);
        const std::string nick = hero.NickName;
        const std::string icon = hero.ModelIcon;
        const SpellLearnList learned = *hero.SpellLearnInfoList;
        const std::vector<const SpellQueryRow*> spells = *hero.SpellInfoList;
        hero.ReComputerDynamicData();
        hero.RebindCharTalentBuff({504, 507});
        EXPECT_EQ(state(hero), once) << m.name;
        EXPECT_EQ(hero.NickName, nick) << m.name;
        EXPECT_EQ(hero.ModelIcon, icon) << m.name;
        EXPECT_EQ(*hero.SpellLearnInfoList, learned) << m.name;
        EXPECT_EQ(*hero.SpellInfoList, spells) << m.name;
    }
    // A refresh from the record takes the same way as the first binding.
    HeroData& refreshed = *made[0].hero;
    const std::vector<int> before = state(refreshed);
    refreshed.UpdateHeroData(9001, record);
    refreshed.RebindCharTalentBuff({504, 507});
    EXPECT_EQ(state(refreshed), before);
}

// Three sample monster teams: the away team, the creature records the store
// makes for it, their attributes and their power. Every sample creature has
// 100 % factors, so its values are its level's set for its kind; the
// critical damage factor is 150 / 100 = 1.5; power is
// (damage + HP + defence of the set) x job factor, rounded half to even.
TEST_F(SampleAttributes, MonsterTeams) {
    struct Monster {
        int id;
        int hp, atk, def, cri, charExp, heroExp;
        int force;
    };
    // Level sets (HP, damage, defence, character and hero experience; level critical):
    //   10002 wolf, level 2 monster:    280 32 16 18 14; 7    force (32 + 280 + 16) x 0.55 = 180.4 -> 180
    //   10003 archer, level 3 monster:  320 38 19 22 17; 8    force 377 x 0.45 = 169.65 -> 170
    //   10004 shaman, level 4 monster:  360 44 22 26 20; 9    force 426 x 0.65 = 276.9 -> 277
    //   10019 chief, level 5 elite:     800 100 50 60 46; 10  force 950 x 0.55 = 522.5 -> 522 (half to even)
    //   10022 forest king, level 6 boss: 2640 336 168 204 156; 11  force 3144 x 0.35 = 1100.4 -> 1100
    //   10026 titan, level 40 MVP:      21600 3120 1560 2040 1536; 45  force 26280 x 0.35 = 9198
    const Monster monsters[] = {
        {10002, 280, 32, 16, 7, 18, 14, 180},          {10003, 320, 38, 19, 8, 22, 17, 170},
        {10004, 360, 44, 22, 9, 26, 20, 277},          {10019, 800, 100, 50, 10, 60, 46, 522},
        {10022, 2640, 336, 168, 11, 204, 156, 1100},   {10026, 21600, 3120, 1560, 45, 2040, 1536, 9198},
    };
    struct Team {
        int id;
        int bornElite;
        std::vector<int> slots;
        const char* cutscene;
        const char* bgm;
        int boss, elite, normal;
    };
    const Team teams[] = {
        // members 10002 10003 10004; the elite 10019 takes position 2 (slot 1)
        {30021, 1, {10002, 10019, 10004, 0, 0, 0}, "before", "bgm_battle", 0, 0, 3},
        // boss list 10003 10022 10004; the boss stands in slot 1 and brings its cutscene
        {30042, 0, {10003, 10022, 10004, 0, 0, 0}, "cut_boss_10022", "bgm_boss", 2, 0, 2},
        // the raid boss alone; an MVP is not counted by kind
        {30601, 0, {0, 10026, 0, 0, 0, 0}, "cut_boss_10026", "bgm_raid", 1, 0, 0},
    };
    for (const Team& t : teams) {
        const MonsterTeamQueryRow* row = QueryDB::MonsterTeam()->GetDataByID(t.id);
        ASSERT_NE(row, nullptr) << t.id;
        std::string cutscene = "before";
        std::string bgm;
        const std::shared_ptr<TeamData> away = Util::ProceMonsterTeamData(*row, cutscene, bgm, t.bornElite, 0);
        EXPECT_EQ(away->GetTeamIDList(), t.slots) << t.id;
        EXPECT_EQ(away->BioType(), EBioType::eBT_Monster) << t.id;
        EXPECT_EQ(cutscene, t.cutscene) << t.id;
        EXPECT_EQ(bgm, t.bgm) << t.id;
        int boss = -1, elite = -1, normal = -1;
        Util::GetMonsterNum(t.id, boss, elite, normal);
        EXPECT_EQ(boss, t.boss) << t.id;
        EXPECT_EQ(elite, t.elite) << t.id;
        EXPECT_EQ(normal, t.normal) << t.id;
    }
    for (const Monster& m : monsters) {
        const std::shared_ptr<BioData> bio = DB::instance()->BioDB()->GetBioDataByID(m.id);
        ASSERT_NE(bio, nullptr) << m.id;
        EXPECT_EQ(bio->NakedHp, m.hp) << m.id;
        EXPECT_EQ(bio->NakedAtk, m.atk) << m.id;
        EXPECT_EQ(bio->NakedDef, m.def) << m.id;
        EXPECT_EQ(bio->NakedCirt, m.cri) << m.id;
        EXPECT_EQ(bio->CharExp, m.charExp) << m.id;
        EXPECT_EQ(bio->HeroExp, m.heroExp) << m.id;
        EXPECT_EQ(bio->CirtPercent, 1.5f) << m.id;
        EXPECT_EQ(bio->NowHp, m.hp) << m.id;  // at full health
        EXPECT_EQ(BioDataComputer::GetBioMaxHP(bio.get(), nullptr, 0), m.hp) << m.id;
        EXPECT_EQ(BioDataComputer::GetBioAttackSpeed(bio.get(), nullptr, 0), 100) << m.id;
        // AI rows 201..210 all wander 30 %, range 3, speed 2, attack 50 %, detect 5, chase 4 / 8.
        EXPECT_FLOAT_EQ(bio->MovePercent, 0.3f) << m.id;
        EXPECT_EQ(bio->MoveScope, 3) << m.id;
        EXPECT_FLOAT_EQ(bio->AttackProb, 0.5f) << m.id;
        EXPECT_EQ(bio->FollowScope, 8) << m.id;
        EXPECT_EQ(BioDataProcessor::GetMonsterForce(m.id), m.force) << m.id;
    }
    // Every member got a record, the one the elite displaced included.
    EXPECT_NE(DB::instance()->BioDB()->GetBioDataByID(10003), nullptr);
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error), 0);
}
