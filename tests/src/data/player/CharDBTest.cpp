// The character store and its side records: duel teams, map teams, hero
// assignments, costume offers and the tutorial records.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "support/TestTables.h"
#include "data/player/ActiviesData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharDB.h"
#include "data/player/DB.h"
#include "data/player/HeroAssignedData.h"
#include "data/player/NoviceTeachingStateData.h"
#include "data/tables/NoviceTeachingTable.h"
#include "data/tables/NoviceTeachingUITable.h"
#include "data/tables/UINoviceQueryTable.h"

namespace {
using namespace tztest;

// Store() returns a reference to the one store that the DB singleton holds, so what one call adds
// is there for the next call to find. The tests below depend on that whenever they add something
// and then look it up.
class CharacterStore : public PlayerFixture {
protected:
    static CharDB& Store() { return *DB::instance()->CharDB(); }
};
}  // namespace

TEST_F(CharacterStore, DuelTeamsAreMadeOnceAndOtherUsagesHaveNone) {
    EXPECT_EQ(Store().GetBioHeroData(eHTU_Map), nullptr);
    EXPECT_EQ(Store().GetBioHeroData(eHTU_PvpHistory), nullptr);
    for (EHeroTeamUsage usage : {eHTU_Pvp, eHTU_FriendPvp, eHTU_SlefPvp}) {
        ASSERT_NE(Store().GetBioHeroData(usage), nullptr);
        // Two calls have to give the same pointer. A getter that built a new team on each call
        // would pass the null check above and fail here.
        EXPECT_EQ(Store().GetBioHeroData(usage), Store().GetBioHeroData(usage));
    }
    // Each usage has its own team, so filling one duel team leaves the other alone.
    EXPECT_NE(Store().GetBioHeroData(eHTU_Pvp), Store().GetBioHeroData(eHTU_SlefPvp));
}

TEST_F(CharacterStore, MapTeamsByGenerateIndex) {
    auto a = std::make_shared<BioHeroPlayerData>();
    a->m_GenIndex = 3;
    a->m_Name = "Rival";
    a->m_Power = 900;
    auto b = std::make_shared<BioHeroPlayerData>();
    // The second team takes the same index as the first and gets no name or power, so the lookup
    // shows which of the two answers for index 3.
    b->m_GenIndex = 3;
    Store().AddMapBioHeroData(a);
    Store().AddMapBioHeroData(b);

    std::shared_ptr<BioHeroPlayerData> found;
    EXPECT_TRUE(Store().GetMapBioHeroData(3, found));
    // The team added first wins; a later one with the same index does not displace it.
    EXPECT_EQ(found, a);
    // A successful lookup logs a warning too, with the team's name, index and power, and the
    // wording is compared as text.
    EXPECT_EQ(Warnings("GetMapBioHeroData Name Rival index 3 Power 900"), 1);
    EXPECT_FALSE(Store().GetMapBioHeroData(4, found));
    // found still held the first team from the lookup before. A miss has to reset it, or a caller
    // reusing the variable would go on with the wrong team.
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(Warnings("GetMapBioHeroData  GenerateID 4 not find !!"), 1);

    Store().CleanMapBioHeroData();
    EXPECT_TRUE(Store().GetMapBioHeroData().empty());
}

TEST_F(CharacterStore, HeroAssignments) {
    const std::shared_ptr<HeroAssignedData> assigned = Store().HeroAssignedData();
    // Indexes on either side of the valid range, 4 and -1, give null instead of a new record.
    EXPECT_EQ(assigned->GetHeroAssigned(4), nullptr);
    EXPECT_EQ(assigned->GetHeroAssigned(-1), nullptr);
    // The write goes through the returned pointer and HeroIsAssigned sees it, so the getter hands
    // out the stored record and not a copy.
    assigned->GetHeroAssigned(2)->Heros = {5, 6, 0, 0};
    EXPECT_TRUE(assigned->HeroIsAssigned(2, 6));
    EXPECT_TRUE(assigned->HeroIsAssigned(2, 0));  // an empty slot is listed
    EXPECT_FALSE(assigned->HeroIsAssigned(1, 6));
    // Hero 0 matched in record 2 because of its empty slots. Index 4 has no record at all, so even
    // 0 is not found there.
    EXPECT_FALSE(assigned->HeroIsAssigned(4, 0));
}

TEST_F(CharacterStore, ActivityRecord) {
    const std::shared_ptr<ActiviesData> activities = Store().ActiviesData();
    EXPECT_EQ(activities->ActiviesBuffIndex(), -1);
    EXPECT_TRUE(activities->AddEventList(7));
    // A duplicate id is refused with false, and the list keeps its single 7.
    EXPECT_FALSE(activities->AddEventList(7));
    EXPECT_EQ(activities->GetNowEventList(), (std::vector<int>{7}));
}

TEST_F(CharacterStore, TutorialRecords) {
    const auto& rows = Store().NoviceTable()->NoiceTable();
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows.front()->m_noviceName, "first_roll");
    const auto spell = Store().NoviceTable()->GetNoviceTeachingRowByType(ENoviceType::eNT_SpellUpgrade);
    ASSERT_EQ(spell.size(), 1u);
    EXPECT_EQ(spell[0]->m_noviceName, "spell_upgrade");
    EXPECT_EQ(spell[0]->m_sceneID, 384);
    EXPECT_EQ(spell[0]->m_systemInfo, 391);
    // A type without rows gives an empty list, so callers can loop over the result directly.
    EXPECT_TRUE(Store().NoviceTable()->GetNoviceTeachingRowByType(ENoviceType::eNT_UITeaching).empty());

    auto& states = Store().NoviceStateData()->NoviceStateList();
    // There is one state for each of the 19 tutorial rows.
    ASSERT_EQ(states.size(), 19u);
    int locked = 0;
    for (const auto& state : states) {
        EXPECT_FALSE(state->m_isLooked);
        // m_isLooked and m_isLocked differ by one letter but are separate flags: no state starts
        // looked at, while most start locked.
        locked += state->m_isLocked ? 1 : 0;
    }
    // With 15 of 19 locked, four tutorials are open from the start, and the one at index 3 is
    // among them.
    EXPECT_EQ(locked, 15);
    EXPECT_FALSE(states[3]->m_isLocked);
    EXPECT_EQ(states[3]->m_systemType, ENoviceType::eNT_Map1010);
    EXPECT_EQ(states.back()->m_systemType, ENoviceType::eNT_MissionKnight);
    // Without the static tables the screen tutorial table is empty.
    EXPECT_TRUE(Store().UINoviceTable()->NoiceTable().empty());
}

TEST_F(CharacterStore, ScreenTutorialsComeFromTheStaticTable) {
    TestTables tables(m_Dir.File("db"));
    UINoviceQueryRow hero;
    hero.m_ID = 3;
    hero.m_UIName = "ui_hero";
    hero.m_NoviceName = "ui_hero_novice";
    tables.Row<UINoviceQueryTable>(hero);
    // The copy keeps the screen name, so two rows share "ui_hero" and differ only in id and novice
    // name.
    UINoviceQueryRow later = hero;
    later.m_ID = 5;
    later.m_NoviceName = "ui_hero_later";
    tables.Row<UINoviceQueryTable>(later);
    // The rows must be loaded before the table below is constructed, because its constructor is
    // given no data and the list is expected to be filled right after it.
    tables.Load();
    NoviceTeachingUITable table;
    ASSERT_EQ(table.NoiceTable().size(), 2u);
    EXPECT_EQ(table.NoiceTable().front()->m_TypeID, 5) << "the list is in reverse table order";
    EXPECT_EQ(table.GetNoviceTeachingRowByType(3)->m_noviceName, "ui_hero_novice");
    EXPECT_EQ(table.GetUINoviceByName("ui_hero")->m_TypeID, 5) << "the row of the higher index wins";
    // Screen names are matched with their case, so the upper-case spelling finds nothing.
    EXPECT_EQ(table.GetUINoviceByName("UI_HERO"), nullptr);
    EXPECT_EQ(table.GetNoviceTeachingRowByType(4), nullptr);
}
