// The character record's operations that read the static tables: currency
// caps, talent spells and altar boards.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "PlayerFixture.h"
#include "data/player/DB.h"
#include "support/TestTables.h"
#include "data/player/CharData.h"
#include "data/player/PuzzleData.h"
#include "data/tables/CurrencyQueryTable.h"
#include "data/tables/ExpertQueryTable.h"
#include "data/tables/PuzzleQueryTable.h"
#include "data/tables/SpellQueryTable.h"

namespace {
class CharacterTables : public tztest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        CurrencyQueryRow gold;
        gold.m_ID = eCI_Gold;
        gold.m_CurrencyLimit = 1000;
        m_Tables.Row<CurrencyQueryTable>(gold);
        CurrencyQueryRow freeGems;
        freeGems.m_ID = eCI_FreeGem;
        freeGems.m_CurrencyLimit = 50;
        m_Tables.Row<CurrencyQueryTable>(freeGems);
        // Each triple is expert id, spell id and group: group 30 holds spells 801 and 802 in that
        // order, group 31 holds only 803.
        for (auto [id, skill, group] : {std::array{1, 801, 30}, std::array{2, 802, 30}, std::array{3, 803, 31}}) {
            ExpertQueryRow expert;
            expert.m_ID = id;
            expert.m_SkillID = skill;
            expert.m_GroupID = group;
            m_Tables.Row<ExpertQueryTable>(expert);
        }
        // Spell 801 gets buff 0, which stands for no buff and lets a test check that such a spell
        // adds nothing to the buff list.
        for (auto [id, buff] : {std::array{801, 0}, std::array{802, 9020}, std::array{803, 9030}}) {
            SpellQueryRow spell;
            spell.m_ID = id;
            spell.m_BuffAddID = buff;
            m_Tables.Row<SpellQueryTable>(spell);
        }
        PuzzleQueryRow board;
        board.m_ID = 1;
        board.m_Group = 70;
        board.m_Type = PuzzleType::ePT_Item;
        m_Tables.Row<PuzzleQueryTable>(board);
        m_Tables.Load();
        DB::instance();  // its feature-lock rows look up parameters these tables lack
        // Messages logged during the setup are dropped here, so a test sees only what it causes
        // itself.
        engine::Log::ClearCaptured();
    }

    // m_Dir belongs to the base fixture and is therefore constructed before this member, whose
    // initializer needs it.
    tztest::TestTables m_Tables{m_Dir.File("db")};
    CharData m_Char;
};
}  // namespace

TEST_F(CharacterTables, GainsStayWithinTheCurrencyCap) {
    m_Char.Currency[eCI_Gold] = 1000;
    // The cap is inclusive: 1000 held plus 0 still fits a limit of 1000, and one more does not.
    EXPECT_TRUE(m_Char.CheckMaxCurrency(eCI_Gold, 0));
    EXPECT_FALSE(m_Char.CheckMaxCurrency(eCI_Gold, 1));
    m_Char.Currency[eCI_Gold] = 1001;
    // A balance already above the cap fails even for a gain of 0.
    EXPECT_FALSE(m_Char.CheckMaxCurrency(eCI_Gold, 0));
    // Each gem kind against its own slot.
    m_Char.Currency[eCI_PayGem] = 45;
    m_Char.Currency[eCI_FreeGem] = 45;
    // 45 + 5 reaches the free gem cap of 50 exactly. If the 45 paid gems were counted as well, the
    // sum would be 95 and the check would fail.
    EXPECT_TRUE(m_Char.CheckMaxCurrency(eCI_FreeGem, 5));
    // A gain that would wrap past the largest amount does not pass.
    m_Char.Currency[eCI_Gold] = 10;
    EXPECT_FALSE(m_Char.CheckMaxCurrency(eCI_Gold, INT32_MAX));
    // eCI_Max is not a currency, so it is refused even with a gain of 0.
    EXPECT_FALSE(m_Char.CheckMaxCurrency(eCI_Max, 0));
}

TEST_F(CharacterTables, TalentSpellsOfTheSpentGroups) {
    // Group 31 goes in before 30 because the results are expected in the order of insertion, not
    // sorted by group.
    m_Char.Ability().insert_or_assign(31, 1);
    m_Char.Ability().insert_or_assign(30, 2);
    m_Char.Ability().insert_or_assign(32, 0);  // no points spent
    const std::vector<const SpellQueryRow*> spells = m_Char.GetAbilitySpellList();
    ASSERT_EQ(spells.size(), 2u);
    EXPECT_EQ(spells[0]->m_ID, 803);
    // The points spent pick one spell of the group: 2 points in group 30 give its second spell,
    // 802, and 801 is not listed beside it.
    EXPECT_EQ(spells[1]->m_ID, 802);
    EXPECT_EQ(m_Char.GetAbilitySpellBuffList(), (std::vector<int>{9030, 9020}));
    m_Char.Ability().insert_or_assign(30, 1);
    // With 1 point group 30 falls back to spell 801, whose buff is 0, so only the buff of group 31
    // remains.
    EXPECT_EQ(m_Char.GetAbilitySpellBuffList(), (std::vector<int>{9030}));
}

TEST_F(CharacterTables, BoardsAreFiledUnderTheirPuzzleType) {
    auto board = std::make_shared<PuzzleData>();
    board->m_GroupID = 70;
    m_Char.SetPuzzle(70, board);
    m_Char.SetPuzzle(71, std::make_shared<PuzzleData>());  // not in the table
    ASSERT_NE(m_Char.GetPuzzleByType(PuzzleType::ePT_Item), nullptr);
    EXPECT_EQ(*m_Char.GetPuzzleByType(PuzzleType::ePT_Item)->get(70), board);
    // Board 71 has no table row to give it a type, so only board 70 is filed here.
    EXPECT_EQ(m_Char.GetPuzzleByType(PuzzleType::ePT_Item)->size(), 1u);
    EXPECT_EQ(m_Char.GetPuzzleByType(PuzzleType::ePT_Hero), nullptr);
    auto again = std::make_shared<PuzzleData>();
    m_Char.SetPuzzle(70, again);
    // Setting group 70 again replaces the filed board. The new board's own m_GroupID was not set,
    // so the filing goes by the key passed to SetPuzzle.
    EXPECT_EQ(*m_Char.GetPuzzleByType(PuzzleType::ePT_Item)->get(70), again);
}
