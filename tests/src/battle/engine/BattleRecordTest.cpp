// The battle record's text: reading the written examples, writing a record
// the reader takes back unchanged, the entries that make a record unreadable,
// the bounds on what an outside record may ask, and the queue's replay of
// the recorded draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/record/BattleCommandResult.h"
#include "engine/Log.h"

namespace tztest {
namespace {

class BattleRecordTest : public BattleFixture {
protected:
    BattleCommandProcess m_Process{nullptr, eBPM_NormalPlay};

    BattleCommandResult Read(const std::string& text, bool readable = true) {
        BattleCommandResult record;
        EXPECT_EQ(record.ResumeResult(text, m_Process), readable) << text;
        return record;
    }
    static const BattleAttackResultData& Attack(const BattleCommandResult& record, std::size_t k) {
        return std::get<BattleAttackResultData>(record.m_CommandResultList.at(k).m_BattleCommandResultData);
    }
    static int Idle(const BattleCommandResult& record, std::size_t k) {
        return std::get<BattleIdleResultData>(record.m_CommandResultList.at(k).m_BattleCommandResultData)
            .m_UpdateCount;
    }
    static std::string Write(const BattleCommandResult& record, const std::vector<int>& uids) {
        BattleCommandResult out;
        out.SerResult(uids, record.m_PreBattleBuffData, record.m_CommandResultList, record.m_ProbTable,
                      record.m_RandTable);
        return out.m_ResultStr;
    }
};

// Two combatants, one idle wait of three steps, one normal attack of 101 on
// 201 with its two failed lotteries (critical and rebound).
TEST_F(BattleRecordTest, TheWrittenExampleReadsAndWritesBackWithTheIdleCountAsOneElementArray) {
    const BattleCommandResult record = Read("[[[101,1],[201,2]],[],[0,0],[],[[1,3],[2,[0,0,0,0,1,2]]]]");
    EXPECT_EQ(record.m_ProbTable, (std::vector<bool>{false, false}));
    EXPECT_TRUE(record.m_RandTable.empty());
    EXPECT_TRUE(record.m_PreBattleBuffData.empty());
    ASSERT_EQ(record.m_CommandResultList.size(), 2u);
    EXPECT_EQ(record.m_CommandResultList[0].m_BattleCommandName, eBCN_BattleIdle);
    EXPECT_NE(record.m_CommandResultList[0].m_BattleCommand, nullptr);
    EXPECT_EQ(Idle(record, 0), 3);
    const BattleAttackResultData& attack = Attack(record, 1);
    EXPECT_EQ(attack.m_AttackerUID, 101);
    EXPECT_EQ(attack.m_TargetUIDList, std::vector<int>{201});
    EXPECT_EQ(attack.m_SpellUID, 0);
    EXPECT_EQ(attack.m_SpellOwnerUID, 0);  // mapping id 0 is no combatant

    const std::string written = Write(record, {101, 201});
    EXPECT_EQ(written, "[[[101,1],[201,2]],[],[0,0],[],[[1,[3]],[2,[0,0,0,0,1,2]]]]");
    // The reader takes the writer's idle entry as the same count (not 0).
    EXPECT_EQ(Idle(Read(written), 0), 3);
    EXPECT_EQ(Write(Read(written), {101, 201}), written);
}

TEST_F(BattleRecordTest, ASpellAttackAndPreBattleBuffsRoundTripThroughMappingIds) {
    BattleCommandResult record;
    record.m_PreBattleBuffData = {PreBattleBuffData(11, 3001, {11, 12}, 0), PreBattleBuffData(12, 5001, {}, 1),
                                  PreBattleBuffData(21, 5002, {21}, 1)};
    record.m_ProbTable = {true, false, true};
    record.m_RandTable = {-3, 2};
    BattleCommandProcessData attack(eBCN_BattleSpellAttack);
    BattleAttackResultData data;
    data.m_SpellUID = 7001;
    data.m_SpellClass = eSC_NormalSkill1;
    data.m_SpellOwnerUID = 12;
    data.m_AttackerUID = 12;
    data.m_TargetUIDList = {21, 22};
    attack.m_BattleCommandResultData = data;
    record.m_CommandResultList.push_back(std::move(attack));
    record.m_CommandResultList.emplace_back(eBCN_NextBattle);

    const std::string written = Write(record, {11, 12, 21, 22});
    // The pre-battle entry without targets is left out; the others follow.
    EXPECT_EQ(written,
              "[[[11,1],[12,2],[21,3],[22,4]],[[1,0,3001,1,2],[3,1,5002,3]],[1,0,1],[-3,2],"
              "[[3,[7001,0,2,0,2,3,4]],[7,null]]]");
    const BattleCommandResult back = Read(written);
    EXPECT_EQ(back.m_PreBattleBuffData,
              (std::vector<PreBattleBuffData>{PreBattleBuffData(11, 3001, {11, 12}, 0),
                                              PreBattleBuffData(21, 5002, {21}, 1)}));
    EXPECT_EQ(back.m_ProbTable, record.m_ProbTable);
    EXPECT_EQ(back.m_RandTable, record.m_RandTable);
    ASSERT_EQ(back.m_CommandResultList.size(), 2u);
    const BattleAttackResultData& spell = Attack(back, 0);
    EXPECT_EQ(spell.m_SpellUID, 7001);
    EXPECT_EQ(spell.m_SpellOwnerUID, 12);
    EXPECT_EQ(spell.m_AttackerUID, 12);
    EXPECT_EQ(spell.m_TargetUIDList, (std::vector<int>{21, 22}));
    EXPECT_EQ(back.m_CommandResultList[1].m_BattleCommandName, eBCN_NextBattle);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(back.m_CommandResultList[1].m_BattleCommandResultData));
}

// Numbers are read from any value whose text is an integer: a lottery of 2
// succeeded, one of "0" failed; a mapping id not in the map gives -1; a
// three-element pre-battle entry has no targets; elements past the fifth are
// ignored.
TEST_F(BattleRecordTest, NumbersAreReadForgivinglyAndUnknownIdsReadAsMinusOne) {
    const BattleCommandResult record =
        Read(R"([[[5,1],["6","2"]],[[1,1,900],[2,0,"901",1,9]],[2,"0",0,"x"],["4",-1],[[7,"ignored"]],"extra"])");
    EXPECT_EQ(record.m_Mapping.GetAttrUID(2), 6);
    EXPECT_EQ(record.m_ProbTable, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(record.m_RandTable, (std::vector<int>{4, -1}));
    ASSERT_EQ(record.m_PreBattleBuffData.size(), 2u);
    EXPECT_EQ(record.m_PreBattleBuffData[0], PreBattleBuffData(5, 900, {}, 1));
    EXPECT_EQ(record.m_PreBattleBuffData[1], PreBattleBuffData(6, 901, {5, -1}, 0));
    EXPECT_EQ(record.m_CommandResultList.size(), 1u);
}

TEST_F(BattleRecordTest, ARecordThatCannotBeReadWholeKeepsNoCommands) {
    for (const char* text : {"not json", "{}", "[[],[],[],[]]", "[[],[],[],[],{}]", "[[],[],[],[],[[1,2],[0,null]]]",
                             "[[],[],[],[],[[6,null]]]", "[[],[],[],[],[[99,null]]]", "[[],[],[],[],[[2,5]]]",
                             "[[],[],[],[],[3]]", "[[1],[],[],[],[]]"}) {
        SCOPED_TRACE(text);
        engine::Log::ClearCaptured();
        const BattleCommandResult record = Read(text, false);
        EXPECT_TRUE(record.m_CommandResultList.empty());
        EXPECT_EQ(Errors("the battle record cannot be read"), 1);
    }
}

// An idle count from outside is bounded: no pre-computation waits longer
// than its 500 steps, so a replay never waits for ever on one entry.
TEST_F(BattleRecordTest, AnIdleCountOutsideItsBoundsIsBroughtIntoThem) {
    const BattleCommandResult cut = Read("[[],[],[],[],[[1,2147483647],[1,[-4]]]]");
    EXPECT_EQ(Idle(cut, 0), 500);
    EXPECT_EQ(Idle(cut, 1), 0);
    EXPECT_EQ(Errors("idle count"), 2);
    const BattleCommandResult kept = Read("[[],[],[],[],[[1,[488]],[1,\"12\"]]]");
    EXPECT_EQ(Idle(kept, 0), 488);
    EXPECT_EQ(Idle(kept, 1), 12);
    EXPECT_EQ(Errors("idle count"), 2);
}

// In a replay every draw comes back from the record in order whatever its
// chance, also one that asks not to be recorded; an unrecorded range draw
// reports "Sync Not Correct" and still takes the next value.
TEST_F(BattleRecordTest, AReplayReadsEveryDrawFromTheRecordInOrder) {
    BattleCommandResult record = Read("[[],[],[1,0,1],[7,-2,5],[]]");
    m_Process.RePlayer(record);
    EXPECT_EQ(m_Process.ProcessMode(), eBPM_Replay);
    engine::Log::ClearCaptured();
    EXPECT_TRUE(m_Process.Lottery(0, true));
    EXPECT_EQ(m_Process.RandomRange(100, 103, false), 7);
    EXPECT_EQ(Errors("Sync Not Correct"), 1);
    EXPECT_FALSE(m_Process.Lottery(50, false));
    EXPECT_EQ(m_Process.RandomRange(0, 1, true), -2);
    EXPECT_TRUE(m_Process.Lottery(0, true));
    EXPECT_EQ(m_Process.RandomRange(0, 1, true), 5);
    EXPECT_EQ(m_Process.RandomRange(0, 1, true), 0);  // past the end: 0, no crash
    EXPECT_EQ(Errors("Sync Not Correct"), 1);
    EXPECT_FALSE(m_Process.IsCrashing());
}

// The target list keeps order and contents past its room in the entry, and
// again after a clear.
TEST(BattleTargetUidListTest, HoldsEveryUidInOrderWithinAndBeyondItsInlineRoom) {
    TargetUidList list;
    std::vector<int> expected;
    for (int round = 0; round < 2; ++round) {
        for (int k = 0; k < 12; ++k) {
            list.push_back(100 + k * (round + 1));
            expected.push_back(100 + k * (round + 1));
            ASSERT_EQ(list, expected);
            EXPECT_EQ(list.size(), expected.size());
            EXPECT_EQ(list[static_cast<std::size_t>(k)], expected.back());
        }
        const TargetUidList copy = list;
        EXPECT_EQ(copy, list);
        list.clear();
        expected.clear();
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.begin(), list.end());
    }
    EXPECT_EQ((TargetUidList{21, 22}), (std::vector<int>{21, 22}));
}

}  // namespace
}  // namespace tztest
