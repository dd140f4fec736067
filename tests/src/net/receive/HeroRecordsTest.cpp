// Other players' teams (code 63), owned heroes from their server records
// ("lua_AddHeroInfo") and the formations the scripts read and write.
#include "ReceiverFixture.h"

#include "core/EventKeys.h"
#include "core/PowerHintData.h"
#include "data/local/CharacterManager.h"
#include "data/player/BioHeroData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/EquipData.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/TeamData.h"
#include "data/tables/BuffQueryTable.h"
#include "engine/Log.h"
#include "net/bridge/NativeBridge.h"
#include "net/receive/CUpdateHeroInfo.h"

using namespace receivetest;
using tztest::LuaGlobal;

namespace {

// A team header of code 63 from position 3: usage, id, power, level, icon,
// average level, four closets, gender, face, eyes, hair, hair colour, name,
// two buff counts, generate index, team id, three adjustments, three
// extra buffs, team powers.
std::string Header(int usage, int id, const std::string& level = "40", const std::string& gender = "1",
                   int abilityCount = 2, int refineCount = 1) {
    // The leading 0 marks a header, where Hero() sends 1. Level and gender are passed as text so
    // that a test can send numbers wider than the stored field. Only the counts of the two buff
    // lists travel in the event; the buff ids themselves are read from script globals that the
    // test sets first.
    return "0, " + std::to_string(usage) + ", " + std::to_string(id) + ", 9000, " + level + ", 5, 33, 0, 0, 21003, 0, " +
           gender + ", 3, 2, 1, 4, \"Rival\", " + std::to_string(abilityCount) + ", " + std::to_string(refineCount) +
           ", 6, 2, 10, 20, 30, 70000, 2, 3, 8000, 1000";
}

// A hero event of code 63: kind 1, the lineup index, then 43 hero values.
std::string Hero(int index, int heroID, const std::string& spell0 = "2", const std::string& astrolabes = "5") {
    // The 43 values add up as 3 for id, 30 and 3, then 6 spell ranks beginning with spell0, 4
    // groups of 7 for the equipment, 5 zeros and the astrolabe mask.
    std::string s = "1, " + std::to_string(index) + ", " + std::to_string(heroID) + ", 30, 3, " + spell0 +
                    ", 1, 1, 1, 1, 0";
    // Each group gets its own id, 20001, 20101, 20201 and 20301, so a check on one equipment slot
    // also proves that the groups were not shifted or swapped.
    for (int k = 0; k < 4; ++k) s += ", " + std::to_string(20001 + 100 * k) + ", 5, 0, 0, 0, 0, 0";
    // The last value is a bit mask counted from 1, so the default 5 (binary 101) stands for
    // astrolabes 1 and 3.
    return s + ", 0, 0, 0, 0, 0, " + astrolabes;
}

class HeroRecords : public ReceiverFixture {
protected:
    // Looks the store up through the DB singleton at each call, so no test keeps a reference of
    // its own between events.
    static CharDB& Store() { return *DB::instance()->CharDB(); }
};

}  // namespace

// Usage 0 appends a team to the map list and makes it the current one. The hero events that follow
// carry no team id, so they go to whichever team the last header selected.
TEST_F(HeroRecords, AMapTeamHeaderMakesANewRecordAndItsHeroesFillIt) {
    // Must be set before the header arrives, since the handler reads these globals while it
    // handles the event. The header announces 2 ability buffs and 1 refine buff, and the refine
    // list is left empty on purpose.
    ASSERT_EQ(Lua("_BioHeroPlayerDataAbilityBuff = { 501, 70001 } _BioHeroPlayerDataCharacterRefineBuff = {}"), "");
    // Level 70000 is 65536 + 4464 and gender 258 is 256 + 2, so each shows how many bits of its
    // value are kept.
    Event(63, Header(0, 3003, "70000", "258"));
    ASSERT_EQ(Store().GetMapBioHeroData().size(), 1u);
    auto team = Store().GetMapBioHeroData()[0];
    EXPECT_EQ(ReceiveData::ms_playerData(), team);
    EXPECT_EQ(team->m_ID, 3003);
    EXPECT_EQ(team->m_Level, 4464);  // low 16 bits
    EXPECT_EQ(team->m_Gender, 2);    // low 8 bits
    EXPECT_EQ(team->m_Name, "Rival");
    EXPECT_EQ(team->m_closet_id, (std::array<int, 4>{0, 0, 21003, 0}));
    // 501 fits into 16 bits and stays, while 70001 - 65536 leaves 4465.
    EXPECT_EQ(team->m_AbilityBuff, (std::vector<int>{501, 4465}));
    EXPECT_EQ(team->m_CharacterRefineBuff, (std::vector<int>{0}));  // the count decides, a missing entry is 0
    EXPECT_EQ(team->m_ExtBuff, (std::array<int, 3>{4464, 2, 3}));
    EXPECT_EQ(team->m_TeamPower, 8000);

    // A spell rank of -1 is kept as its low 16 bits, 65535. The mask 4294967297 is 2^32 + 1, so
    // its lowest bit gives astrolabe 1 and its 33rd bit gives 33; a 32-bit read would lose the
    // second.
    Event(63, Hero(1, 1004, "-1", "4294967297"));
    Event(63, Hero(2, 1005));
    ASSERT_EQ(team->m_BioHeroData.size(), 2u);
    auto hero = std::dynamic_pointer_cast<BioHeroData>(team->m_BioHeroData[0]);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->GetHeroID(), 1004);
    // The hero event holds no owner, so this id comes from the team header.
    EXPECT_EQ(hero->CharID, 3003);
    EXPECT_EQ(hero->SpellLearnRankList[0], 65535);
    EXPECT_EQ(hero->Astrolabes, (std::vector<int>{1, 33}));  // bits above 32 are kept
    EXPECT_EQ(hero->m_EquipList[2]->ID, 20201);
    Event(63, Hero(1, 1006));  // index 1 starts the lineup afresh
    ASSERT_EQ(team->m_BioHeroData.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<BioHeroData>(team->m_BioHeroData[0])->GetHeroID(), 1006);
    // A second header with usage 0 adds a record beside the first, unlike the duel usage, which
    // fills its one record again.
    Event(63, Header(0, 3004));
    EXPECT_EQ(Store().GetMapBioHeroData().size(), 2u);
}

TEST_F(HeroRecords, DuelUsagesReuseTheirRecordsAndOtherUsagesSelectNone) {
    // With both counts 0 no buff is taken from the script globals, whatever they hold.
    Event(63, Header(1, 4001, "40", "1", 0, 0));
    auto pvp = Store().GetBioHeroData(eHTU_Pvp);
    EXPECT_EQ(ReceiveData::ms_playerData(), pvp);
    EXPECT_EQ(pvp->m_ID, 4001);
    EXPECT_TRUE(pvp->m_AbilityBuff.empty());
    Event(63, Header(1, 4002, "40", "1", 0, 0));
    // The same object must come back, because code that holds the pointer then sees the new team's
    // values without asking the store again.
    EXPECT_EQ(Store().GetBioHeroData(eHTU_Pvp), pvp);
    EXPECT_EQ(pvp->m_ID, 4002);
    // Usage 4 has no record here, so the current team is reset. Were the duel team left selected,
    // the hero sent next would end up in its lineup.
    Event(63, Header(4, 4003));
    EXPECT_FALSE(ReceiveData::ms_playerData());
    Event(63, Hero(1, 1001));
    // The hero is dropped with one error, and the check below shows that no map team is made up to
    // hold it.
    EXPECT_EQ(Errors("a hero arrived without its team header"), 1);
    EXPECT_TRUE(Store().GetMapBioHeroData().empty());
}

TEST_F(HeroRecords, HeroRecordsBecomeOwnedHeroesAndLaterRecordsUpdateThem) {
    // The first argument becomes the owner's CharID, the second is the record. Exp 4000000000 is
    // above 2147483647, so it must be read as unsigned, and the field named unknown is passed over
    // without a script error.
    ASSERT_EQ(Lua("lua_AddHeroInfo(1001, { ID = 1002, LV = 20, Exp = 4000000000, StarLv = 3, Order = 2, "
                  "EarnTime = 99, skill_3 = 2, love = 5, love_lv = 1, unknown = 9, Astrolabes = { 101, 102 } })"),
              "");
    auto hero = CharacterManager::GetHeroDB()->GetHeroDataByID(1002);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->CharID, 1001);
    EXPECT_EQ(hero->Lv(), 20);
    EXPECT_EQ(hero->Exp(), 4000000000u);
    EXPECT_EQ(hero->Star(), 3);
    EXPECT_EQ(hero->Seq, 2);
    EXPECT_EQ(hero->EarnTime, 99u);
    EXPECT_EQ(hero->SpellLearnRankList[3], 2);
    EXPECT_EQ(hero->Love, 5);
    EXPECT_FALSE(CUpdateHeroInfo::m_IsInit());
    // Called without a record, the function takes it from HeroInfo.Attrib. The same hero id
    // updates the stored object in place, so the pointer fetched above shows the new values and
    // the hero count stays 1.
    ASSERT_EQ(Lua("HeroInfo = { Attrib = { ID = 1002, LV = 25, Exp = 10, StarLv = 3 } } lua_AddHeroInfo(1001)"), "");
    EXPECT_EQ(CharacterManager::GetHeroDB()->GetHeroNumber(), 1);
    EXPECT_EQ(hero->Lv(), 25);
    // An update moves the previous level and experience into the Old fields before it writes the
    // new ones, so 20 is kept here while the level becomes 25.
    EXPECT_EQ(hero->OldLv, 20);
    EXPECT_EQ(hero->OldExp, 4000000000u);
}

// "skill_0" to "skill_5" each set their own rank; the names beside them set none.
TEST_F(HeroRecords, EachSkillFieldSetsItsOwnRankAndTheNamesBesideThemSetNone) {
    // The six valid ranks all differ, so a swapped index shows. The near names carry 7 to 13,
    // which no valid field uses, so a value that slips through can be told by its number.
    ASSERT_EQ(Lua("lua_AddHeroInfo(1001, { ID = 1002, LV = 20, StarLv = 3, skill_0 = 1, skill_1 = 2, skill_2 = 3, "
                  "skill_3 = 4, skill_4 = 5, skill_5 = 6, skill_6 = 7, skill_ = 8, skill_10 = 9, Skill_1 = 10, "
                  "skill_a = 11, skill_01 = 12, skill_x1 = 13 })"),
              "");
    auto hero = CharacterManager::GetHeroDB()->GetHeroDataByID(1002);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->SpellLearnRankList, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// A field is named by its exact text only: names that differ by case, length,
// a trailing zero byte or a letter, and keys that are not texts, set nothing,
// wherever they stand among the record's keys.
TEST_F(HeroRecords, EachFieldIsNamedByItsExactTextAndOtherKeysSetNothing) {
    // Every near name carries 7, which none of the real fields uses. The key "ID\0" is three bytes
    // long in Lua, and a comparison that stopped at the zero byte would take it for ID.
    const std::string nearNames =
        "id = 7, Id = 7, IDs = 7, [\"ID\\0\"] = 7, lv = 7, Lv = 7, exp = 7, Exp_ = 7, starLv = 7, StarLV = 7, "
        "order = 7, Orders = 7, Earntime = 7, Love = 7, loveLv = 7, love_LV = 7, lov = 7, [1] = 7, [2.5] = 7, "
        "[true] = 7";
    const std::string fields =
        "ID = 1002, LV = 21, Exp = 4001, StarLv = 3, Order = 5, EarnTime = 77, love = 6, love_lv = 2, Job = 9, "
        "Stage = 9, WeaponEquip = 0, HeadEquip = 0, BodyEquip = 0, HandEquip = 0, Trophy_0 = 0, Trophy_1 = 0, "
        "Spirit = 0, skill_0 = 1, skill_1 = 2, skill_2 = 3, skill_3 = 4, skill_4 = 5, skill_5 = 6";
    // Both orders are tried, so a near name can neither win by coming last nor block the real
    // field by coming first.
    for (const std::string& record : {"{ " + nearNames + ", " + fields + " }", "{ " + fields + ", " + nearNames + " }"}) {
        SCOPED_TRACE(record);
        // Without this the hero of the first pass would still be there, and the second pass would
        // find one hero even if it stored nothing.
        CharacterManager::GetHeroDB()->Clear();
        ASSERT_EQ(Lua("lua_AddHeroInfo(1001, " + record + ")"), "");
        ASSERT_EQ(CharacterManager::GetHeroDB()->GetHeroNumber(), 1);
        auto hero = CharacterManager::GetHeroDB()->GetHeroDataByID(1002);
        ASSERT_TRUE(hero);
        EXPECT_EQ(hero->Lv(), 21);
        EXPECT_EQ(hero->Exp(), 4001u);
        EXPECT_EQ(hero->Star(), 3);
        EXPECT_EQ(hero->Seq, 5);
        EXPECT_EQ(hero->EarnTime, 77u);
        EXPECT_EQ(hero->Love, 6);
        EXPECT_EQ(hero->LoveLv, 2);
        EXPECT_EQ(hero->SpellLearnRankList, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    }
}

// Records of many shapes (their keys in other orders and numbers, near names
// and other keys among them) read in one walk as each one read on its own.
TEST_F(HeroRecords, RecordsOfManyShapesReadInOneWalkAsEachReadAlone) {
    // The ids run from 1001 in list order, so record i is always hero 1001 + i. The shapes differ
    // in key order and count, which would expose anything one record leaves behind for the next.
    const std::vector<std::string> records = {
        "{ ID = 1001, LV = 21, Exp = 4001, StarLv = 3, Order = 5, EarnTime = 77, love = 6, love_lv = 2, skill_0 = 1, "
        "skill_1 = 2 }",
        "{ skill_1 = 3, skill_0 = 2, love_lv = 1, love = 4, EarnTime = 78, Order = 6, StarLv = 2, Exp = 4002, LV = 22, "
        "ID = 1002 }",
        "{ lv = 9, Exp = 4003, ID = 1003, LV = 23, exp = 9, StarLv = 1, skill_5 = 4, Order = 7 }",
        "{ ID = 1004, EarnTime = 79, LV = 24, StarLv = 3, love = 3, skill_2 = 1, skill_3 = 2, skill_4 = 3, Stage = 1, "
        "Job = 2, [1] = 5, Love = 8 }",
        "{ ID = 1005, LV = 25 }",
        "{ LV = 26, ID = 1006, Order = 8, Orders = 9, StarLv = 2, skill_0 = 1, skill_1 = 1, skill_2 = 1, skill_3 = 1, "
        "skill_4 = 1, skill_5 = 1, love_lv = 3 }",
        "{ Exp = 4007, ID = 1007, [\"LV\"] = 27, StarLv = 1, love = 2, Id = 3 }",
    };
    // Puts a hero's fields into one line of text, so that two readings compare in a single check.
    // It includes an attribute that no record names, so calculated results are compared as well.
    const auto read = [](int id) {
        auto hero = CharacterManager::GetHeroDB()->GetHeroDataByID(id);
        if (!hero) return std::string("none");
        std::string s = std::to_string(hero->Lv()) + " " + std::to_string(hero->Exp()) + " " +
                        std::to_string(hero->Star()) + " " + std::to_string(hero->Seq) + " " +
                        std::to_string(hero->EarnTime) + " " + std::to_string(hero->Love) + " " +
                        std::to_string(hero->LoveLv) + " " + std::to_string(hero->HeroPowerAttr.m_Hp);
        for (const int rank : hero->SpellLearnRankList) s += " " + std::to_string(rank);
        return s;
    };
    std::vector<std::string> alone;
    std::string all;
    for (size_t i = 0; i < records.size(); ++i) {
        CharacterManager::GetHeroDB()->Clear();
        ASSERT_EQ(Lua("lua_AddHeroInfo(1001, " + records[i] + ")"), "");
        ASSERT_EQ(CharacterManager::GetHeroDB()->GetHeroNumber(), 1);
        alone.push_back(read(1001 + static_cast<int>(i)));
        all += (i != 0 ? ", " : "") + records[i];
    }
    // The loop leaves its last hero, 1007, in the store. It has to go, or the single walk would
    // update that hero instead of creating it.
    CharacterManager::GetHeroDB()->Clear();
    ASSERT_EQ(Lua("lua_AddHeroInfo(1001, { " + all + " })"), "");
    ASSERT_EQ(CharacterManager::GetHeroDB()->GetHeroNumber(), static_cast<int>(records.size()));
    for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(read(1001 + static_cast<int>(i)), alone[i]) << records[i];
}

// Every hero a walk stores is bound to the character's talent buffs as they
// are when the walk stores its first hero; a later walk reads them again.
TEST_F(HeroRecords, EveryHeroAWalkStoresIsBoundToTheCharactersTalents) {
    // Collects the ids of the permanent and then the battle buffs. A missing hero gives {-1},
    // which keeps it apart from a hero that has no talent buffs.
    const auto talents = [](int id) {
        std::vector<int> ids;
        auto hero = CharacterManager::GetHeroDB()->GetHeroDataByID(id);
        if (!hero) return std::vector<int>{-1};
        for (const BuffQueryRow* buff : hero->m_CharTalentsBuffStrengthen.PermanentStrengthenBuffs) ids.push_back(buff->m_BuffID);
        for (const BuffQueryRow* buff : hero->m_CharTalentsBuffStrengthen.BattleStrengthenBuffs) ids.push_back(buff->m_BuffID);
        return ids;
    };
    Me()->m_FashionBuff[0][0] = 501;
    ASSERT_EQ(Lua("lua_AddHeroInfo(1001, { { ID = 1001, LV = 1, StarLv = 1 }, { ID = 1002, LV = 2, StarLv = 1 }, "
                  "{ ID = 1003, LV = 3, StarLv = 1 } })"),
              "");
    EXPECT_EQ(CharacterManager::GetHeroDB()->GetHeroNumber(), 3);
    for (const int id : {1001, 1002, 1003}) EXPECT_EQ(talents(id), std::vector<int>{501}) << id;
    Me()->m_FashionBuff[0][0] = 0;
    // This walk touches only hero 1002, which loses buff 501. Hero 1001 keeps the binding from the
    // earlier walk, so a changed talent reaches a hero only when its record is stored again.
    ASSERT_EQ(Lua("lua_AddHeroInfo(1001, { ID = 1002, LV = 4, StarLv = 1 })"), "");
    EXPECT_EQ(talents(1002), std::vector<int>{});
    EXPECT_EQ(talents(1001), std::vector<int>{501});
}

TEST_F(HeroRecords, ATreeOfHeroTablesStoresEveryHeroAndChecksPowerPerTable) {
    // Records the power hints from here on; all three walks below are measured by it.
    BusRecorder<PowerHintData> power(EventKeys::POWER_SET);
    // The first table of the run sets no baseline.
    ASSERT_EQ(Lua("lua_AddHeroInfo(1001, { { ID = 1001, LV = 10, StarLv = 2 }, { ID = 1003, LV = 12, StarLv = 2 } })"),
              "");
    EXPECT_EQ(CharacterManager::GetHeroDB()->GetHeroNumber(), 2);
    EXPECT_TRUE(power.values.empty());
    // Later tables without the hub: no power hint either.
    ASSERT_EQ(Lua("lua_AddHeroInfo(1001, { ID = 1001, LV = 40, StarLv = 2 })"), "");
    EXPECT_TRUE(power.values.empty());
    // From here on the hub counts as open, which is what lets a power change be announced.
    screens->screens.insert(EUI::ui_menu);
    const int before = CharacterManager::GetHeroDB()->GetAllHeroPower();
    ASSERT_EQ(Lua("lua_AddHeroInfo(1001, { a = { ID = 1001, LV = 50, StarLv = 2 }, b = { ID = 1004, LV = 5, "
                  "StarLv = 1 } })"),
              "");
    // Each nested table its own check, then the outer one over the batch.
    ASSERT_EQ(power.values.size(), 3u);
    // The two nested tables are keyed a and b, and Lua promises no order for such keys. Only the
    // third hint has a fixed place: it spans the whole batch, from the total before the call to
    // the total after it.
    EXPECT_EQ(power.values[2].m_InitValue, before);
    EXPECT_EQ(power.values[2].m_FinalValue, CharacterManager::GetHeroDB()->GetAllHeroPower());
    // The list covers the whole test, so it also shows that the two walks before the hub was open
    // raised no refresh.
    EXPECT_EQ(refreshes, (std::vector<int>{86, 86, 86}));
}

TEST_F(HeroRecords, ATableBeforeTheFirstValueIsANestedHeroAndRecordsWithoutAnIdStoreNothing) {
    // The inner table sits at key 1 and is met before LV, so it is stored as a hero of its own.
    // The outer table then has a level but no id, which gives one error and no second hero.
    ASSERT_EQ(Lua("local t = { { ID = 1005, LV = 3, StarLv = 1 } } t.LV = 7 lua_AddHeroInfo(1001, t)"), "");
    EXPECT_TRUE(CharacterManager::GetHeroDB()->GetHeroDataByID(1005));
    EXPECT_EQ(CharacterManager::GetHeroDB()->GetHeroNumber(), 1);
    EXPECT_EQ(Errors("a hero record without its id"), 1);
}

TEST_F(HeroRecords, FieldNumbersReadTowardZeroAndOneOutOfRangeReadsZeroWithAnError) {
    // Order -2.7 gives -2, where rounding down would give -3. EarnTime 4294967295 is the largest
    // unsigned 32-bit value and passes, so the single error comes from love, as 1e12 fits no
    // 32-bit integer.
    ASSERT_EQ(Lua("lua_AddHeroInfo(1001, { ID = 1002, LV = 20.9, Order = -2.7, StarLv = \"3\", love = 1e12, "
                  "EarnTime = 4294967295 })"),
              "");
    auto hero = CharacterManager::GetHeroDB()->GetHeroDataByID(1002);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->Lv(), 20);
    EXPECT_EQ(hero->Seq, -2);
    EXPECT_EQ(hero->Star(), 3);  // a numeric text reads as its number
    EXPECT_EQ(hero->Love, 0);
    EXPECT_EQ(hero->EarnTime, 4294967295u);
    EXPECT_EQ(Errors("is not a 32-bit integer"), 1);
}

TEST_F(HeroRecords, HeroIdsKeepTheirFullWidth) {
    // 70000 cut to 16 bits would be 4464, so the second check makes sure that no hero was stored
    // under the shortened id.
    ASSERT_EQ(Lua("lua_AddHeroInfo(1001, { ID = 70000, LV = 1, StarLv = 1 })"), "");
    EXPECT_TRUE(CharacterManager::GetHeroDB()->GetHeroDataByID(70000));
    EXPECT_FALSE(CharacterManager::GetHeroDB()->GetHeroDataByID(4464));
}

TEST_F(HeroRecords, HeroTablesNestedTooDeepOrContainingThemselvesAreSkipped) {
    // The table that holds itself is skipped with one error, and the hero beside it is still
    // stored.
    ASSERT_EQ(Lua("local t = { } t[1] = t lua_AddHeroInfo(1001, { { ID = 1001, LV = 1, StarLv = 1 }, t })"), "");
    EXPECT_EQ(Errors("a hero table contains itself"), 1);
    EXPECT_TRUE(CharacterManager::GetHeroDB()->GetHeroDataByID(1001));
    // The loop wraps the hero in 12 more tables, well past the limit of 8, so the walk gives up
    // before it reaches the record.
    ASSERT_EQ(Lua("local t = { ID = 1002, LV = 1, StarLv = 1 } for k = 1, 12 do t = { t } end lua_AddHeroInfo(1001, t)"),
              "");
    EXPECT_EQ(Errors("hero tables nested deeper than 8"), 1);
    EXPECT_FALSE(CharacterManager::GetHeroDB()->GetHeroDataByID(1002));
}

TEST_F(HeroRecords, FormationsAreWrittenAndReadByTheScripts) {
    // The last two arguments are the hero and its slot, counted from 0. Two calls hit slots 0 and
    // 2; slot 6, slot -1, team 99 and the call with too few arguments must all leave the six slots
    // of team 2 as they are.
    ASSERT_EQ(Lua("lua_SetTeamData(2, 0, 0, 1001, 0) lua_SetTeamData(2, 0, 0, 1003, 2) lua_SetTeamData(2, 0, 0, 1009, 6) "
                  "lua_SetTeamData(2, 0, 0, 1009, -1) lua_SetTeamData(99, 0, 0, 1009, 1) lua_SetTeamData(2, 1)"),
              "");
    auto team = CharacterManager::GetTeamData(2);
    EXPECT_EQ(team->GetTeamMember(), (std::array<int, 6>{1001, 0, 1003, 0, 0, 0}));
    EXPECT_EQ(Errors("slot -1 of team 2 is negative"), 1);
    CharacterManager::SetNowTeamIndex(0);
    // Index 0 on this side reads as 1 in the script.
    EXPECT_EQ(LuaGlobal("lua_GetNowTeamData()"), "1");
    // Unchanged on a team screen: nothing written, 0 heroes.
    EXPECT_EQ(LuaGlobal("lua_GetTeamData(2)"), "0");
    EXPECT_EQ(LuaGlobal("TeamHeros"), "nil");
    team->m_Dirty = true;
    // A changed team is written to the global TeamHeros, and the call returns the number of
    // heroes. Slot s goes to key s + 1, so slots 0 and 2 become keys 1 and 3, and the empty slot
    // between them stays nil.
    EXPECT_EQ(LuaGlobal("lua_GetTeamData(2)"), "2");
    EXPECT_EQ(LuaGlobal("TeamHeros[1] .. ',' .. TeamHeros[3] .. ',' .. tostring(TeamHeros[2])"), "1001,1003,nil");
    // Reading clears the mark, so the next call returns 0 until the team changes again.
    EXPECT_FALSE(team->m_Dirty);
    EXPECT_EQ(LuaGlobal("lua_GetTeamData(2)"), "0");
    EXPECT_EQ(LuaGlobal("lua_GetTeamData(99)"), "0");
    ASSERT_EQ(Lua("lua_ClearTeamData(2)"), "");
    EXPECT_TRUE(team->IsEmpty());
}
