// The character record: level and experience history, currencies, the
// appearance string, stage node stars, update flags, notices and the cache of
// other players' cards.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "data/player/CharData.h"
#include "data/player/FriendData.h"
#include "data/player/HeroDataGacha.h"
#include "data/player/RunScrollData.h"
#include "engine/App.h"
#include "engine/Clock.h"

namespace {
using tztest::PlayerFixture;

// GoogleTest builds a new fixture object for each test, so every test starts with its own
// untouched record.
class CharacterRecord : public PlayerFixture {
protected:
    CharData m_Char;
};
}  // namespace

TEST_F(CharacterRecord, DefaultsOfAFreshRecord) {
    EXPECT_EQ(m_Char.Icon(), -1);
    EXPECT_EQ(m_Char.LV(), 1);
    EXPECT_EQ(m_Char.OldLV(), 1);
    EXPECT_EQ(m_Char.AbilityPoint(), 99);
    EXPECT_EQ(m_Char.GMMoveSpeedRate(), -1.0f);
    EXPECT_EQ(m_Char.GMBattleSpeedRate(), -1.0f);
    EXPECT_EQ(m_Char.BeforeGachaHeroDatas, nullptr);
    EXPECT_EQ(m_Char.Diamond(), 0);
    EXPECT_NE(m_Char.GetChatStates(), nullptr);
}

TEST_F(CharacterRecord, LevelAndExperienceKeepTheValueBeforeTheLastChange) {
    m_Char.SetLV(5);
    m_Char.SetLV(6);
    EXPECT_EQ(m_Char.LV(), 6);
    EXPECT_EQ(m_Char.OldLV(), 5);
    m_Char.SetLV(6);
    // Setting the same level again still moves the current value into the old one. OldLV is thus
    // the level before the last call, even if that call changed nothing.
    EXPECT_EQ(m_Char.OldLV(), 6);

    m_Char.SetEXP(100);
    m_Char.SetEXP(250);
    EXPECT_EQ(m_Char.EXP(), 250);
    EXPECT_EQ(m_Char.OldEXP(), 100);
}

TEST_F(CharacterRecord, GemsCountPaidAndFreeTogether) {
    m_Char.Currency[eCI_PayGem] = 10;
    m_Char.Currency[eCI_FreeGem] = 5;
    m_Char.Currency[eCI_Gold] = 30;
    EXPECT_EQ(m_Char.Diamond(), 15);
    // The free slot holds only 5, yet 15 passes: either gem kind is checked against the sum 10 +
    // 5. CheckMaxCurrency, by contrast, compares each kind with its own slot.
    EXPECT_TRUE(m_Char.CheckCurrency(eCI_FreeGem, 15));
    EXPECT_TRUE(m_Char.CheckCurrency(eCI_PayGem, 15));
    EXPECT_FALSE(m_Char.CheckCurrency(eCI_PayGem, 16));
    EXPECT_TRUE(m_Char.CheckCurrency(eCI_Gold, 30));
    EXPECT_FALSE(m_Char.CheckCurrency(eCI_Gold, 31));
    // eCI_Max is out of range and fails even for an amount of 0.
    EXPECT_FALSE(m_Char.CheckCurrency(eCI_Max, 0));
}

TEST_F(CharacterRecord, CurrencyPropertiesReadTheirSlots) {
    m_Char.SetTrophyTurnEgg(7);
    EXPECT_EQ(m_Char.Currency[eCI_MapTurnEgg], 7);
    m_Char.Currency[eCI_HeroEvo] = 9;
    EXPECT_EQ(m_Char.HeroClips(), 9);
    m_Char.HeroEvoPoint = 44;
    // HeroClips reads the eCI_HeroEvo slot; HeroEvoPoint is a separate field and does not affect
    // it.
    EXPECT_EQ(m_Char.HeroClips(), 9);
    m_Char.SetGold(1);
    m_Char.SetConquest(4);
    m_Char.SetContribution(5);
    m_Char.SetHeroTurnEgg(6);
    m_Char.SetGemTurnEgg(8);
    m_Char.SetGemDust(10);
    m_Char.SetExpedition(11);
    // Each setter above was given its own slot number as the value, so a setter that wrote to the
    // wrong slot would show up as a mismatch. Slot 7 was filled by SetTrophyTurnEgg at the start.
    for (int slot : {1, 4, 5, 6, 7, 8, 10, 11}) EXPECT_EQ(m_Char.Currency[static_cast<size_t>(slot)], slot);
}

TEST_F(CharacterRecord, AppearanceParts) {
    m_Char.SetCharacterStyle("b|2|b2002s01|f|bf001s01|h|bh001s01");
    EXPECT_EQ(m_Char.Gender(), 1);
    EXPECT_EQ(m_Char.AnimatorName(), "b");
    EXPECT_EQ(m_Char.GetFaceStyle(), "bf001s01");
    EXPECT_EQ(m_Char.GetHairStyle(), "bh001s01");
    // The digits after the two letters are the style and those after the "s" the colour, so
    // "bf001s01" gives face 1 and eye colour 1.
    EXPECT_EQ(m_Char.FaceStyle(), 1);
    EXPECT_EQ(m_Char.EyesColor(), 1);
    EXPECT_EQ(m_Char.HairStyle(), 1);
    EXPECT_EQ(m_Char.HairColor(), 1);
    EXPECT_TRUE(m_Char.HasCharacterStyle());
    // This has to follow the HasCharacterStyle call, because that query writes the line. Only the
    // beginning of the style string is given here.
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "HasCharacterStyle : b|2|b2002s01"));

    m_Char.SetCharacterStyle("g|1|g1001s02|f|gf012s03|h|gh004s05");
    EXPECT_EQ(m_Char.Gender(), 0);
    // All four numbers differ in this string, so mixed-up parts would be noticed: "gf012s03" gives
    // 12 and 3, "gh004s05" gives 4 and 5.
    EXPECT_EQ(m_Char.FaceStyle(), 12);
    EXPECT_EQ(m_Char.EyesColor(), 3);
    EXPECT_EQ(m_Char.HairStyle(), 4);
    EXPECT_EQ(m_Char.HairColor(), 5);

    m_Char.SetCharacterStyle("");
    EXPECT_EQ(m_Char.Gender(), 1);
    EXPECT_EQ(m_Char.AnimatorName(), "");
    EXPECT_FALSE(m_Char.HasCharacterStyle());
}

TEST_F(CharacterRecord, NodeStarsCountTheThreeStarBitsOnly) {
    m_Char.UpdateNodeState(101, 0b1011, 1, 1);
    // 0b1011 has three bits set, but the highest lies outside the three star bits. The remaining
    // 0b011 counts as 2.
    EXPECT_EQ(m_Char.GetNodeAllStar(), 2);
    m_Char.UpdateNodeState(102, 0b001, 1, 2);
    m_Char.UpdateNodeState(102, 0b011, 2, 3);
    // The second update of node 102 replaces its stars and does not add to them: 2 for node 101
    // plus 2 for 0b011 makes 4.
    EXPECT_EQ(m_Char.GetNodeAllStar(), 4);

    const std::shared_ptr<NodeState> node = m_Char.GetNodeState(102);
    ASSERT_NE(node, nullptr);
    // The result is a bit mask of the stars gained by the last update, not a count: going from
    // 0b001 to 0b011 leaves 0b010.
    EXPECT_EQ(node->GetClearNodeStarNum(), 0b010);
    EXPECT_EQ(node->Times, 2);
    EXPECT_EQ(node->EnterTimes, 3);
    EXPECT_EQ(m_Char.GetNodeState(999), nullptr);
    // Looking up the unknown node 999 must not create an entry, so the size stays at 2.
    EXPECT_EQ(m_Char.GetNodeStates().size(), 2u);
}

TEST_F(CharacterRecord, FashionBuffsRowByRow) {
    m_Char.m_FashionBuff[0] = {0, 11, 0, 12};
    m_Char.m_FashionBuff[2] = {21, 0, 0, 0};
    // Zeros are empty places and are skipped; the rest come out row by row, left to right within a
    // row.
    EXPECT_EQ(m_Char.GetFashionBuffList(), (std::vector<int>{11, 12, 21}));
}

TEST_F(CharacterRecord, UpdateFlagsSetAndClearBits) {
    m_Char.AddUpdateFlag(eEPUF_Achievement);
    m_Char.AddUpdateFlag(eEPUF_DailyActivity);
    // The two flags are the bits 1 and 2, so together they read 3, and removing the first leaves
    // 2.
    EXPECT_EQ(m_Char.UpdateFlag(), 3u);
    m_Char.RemoveUpdateFlag(eEPUF_Achievement);
    EXPECT_EQ(m_Char.UpdateFlag(), 2u);
}

TEST_F(CharacterRecord, NoticesAreKeptOnePerId) {
    m_Char.PushMsg(std::make_shared<RunScrollData>(1, 1, "first", 0, 0));
    m_Char.PushMsg(std::make_shared<RunScrollData>(2, 2, "second", 0, 0));
    m_Char.PushMsg(std::make_shared<RunScrollData>(1, 1, "again", 0, 0));
    ASSERT_EQ(m_Char.GetRunScrolls().size(), 2u);
    EXPECT_EQ((*m_Char.GetRunScrolls().get(1))->m_Content, "again");
    // Replacing the notice of id 1 leaves it at the front, ahead of id 2.
    EXPECT_EQ(m_Char.GetRunScrolls().begin()->first, 1);
}

TEST_F(CharacterRecord, CachedCardsExpireAfter3000SecondsAndTakeTheWholeCacheWithThem) {
    auto first = std::make_shared<FriendData>();
    auto other = std::make_shared<FriendData>();
    m_Char.AddOtherPlayerData(7, first);
    m_Char.AddOtherPlayerData(8, other);
    EXPECT_EQ(m_Char.GetOtherPlayerData(9), nullptr);

    engine::Clock::Advance(2999);
    // At 2999 seconds the card is one second short of the limit and is still returned.
    EXPECT_EQ(m_Char.GetOtherPlayerData(7), first);

    // A newer card of the same player replaces the cached one and its stamp.
    auto newer = std::make_shared<FriendData>();
    m_Char.AddOtherPlayerData(7, newer);
    engine::Clock::Advance(1);
    // The clock is now at 3000 seconds, but this card was stamped at 2999 and is one second old.
    // The lookup succeeds although card 8 has run out, so only the requested card's age is
    // checked.
    EXPECT_EQ(m_Char.GetOtherPlayerData(7), newer);
    // Card 8 is exactly 3000 seconds old, which already counts as expired.
    EXPECT_EQ(m_Char.GetOtherPlayerData(8), nullptr);
    // Card 7 was still fresh, but the lookup of the expired card 8 emptied the cache. The order of
    // these three checks therefore matters.
    EXPECT_EQ(m_Char.GetOtherPlayerData(7), nullptr);
}
