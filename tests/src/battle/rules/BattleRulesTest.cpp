// The battle rules the attribute formulas read: the per-combatant totals of
// the instruction controller and the equipment-buff test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "battle/rules/ShowBuffData.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "support/FolderLoadAdapter.h"

namespace {

// Gives each listed instruction the same two variables, 0 and 10, since the cases below differ
// only in buff type and instruction ids. An empty id list leaves the row without instructions.
BuffQueryRow Buff(int id, EBuffType type, std::vector<int> instIDs) {
    BuffQueryRow row;
    row.m_BuffID = id;
    row.m_BuffType = type;
    for (int instID : instIDs) {
        InstVariables inst;
        inst.m_InstID = instID;
        inst.m_InstVar = {0.0f, 10.0f};
        row.m_InstList.push_back(inst);
    }
    return row;
}

// Counts over everything captured so far, so a caller that wants the errors of one step must call
// ClearCaptured before it.
int Errors(std::string_view needle) { return engine::Log::CountCaptured(engine::LogType::Error, needle); }

}  // namespace

TEST(BattleInstControler, KeepsOneZeroedRecordPerCombatantUntilCleared) {
    BattleInstControler controller;
    const std::shared_ptr<BattleInstTriggerResult> first = controller.GenBattleInstTriggerResult(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->MaxHPAdd, 0);
    EXPECT_EQ(first->AtkAddPer, 0);
    EXPECT_EQ(first->SpellAttackGainEPPer, 0);
    EXPECT_EQ(first->Process(), controller.Process());
    // Written through the returned pointer and read back by asking again: the controller hands out
    // the record itself, not a copy.
    first->AtkAdd = 40;
    EXPECT_EQ(controller.GenBattleInstTriggerResult(7), first);
    EXPECT_EQ(controller.GenBattleInstTriggerResult(7)->AtkAdd, 40);
    EXPECT_NE(controller.GenBattleInstTriggerResult(8), first);
    EXPECT_EQ(controller.GenBattleInstTriggerResult(8)->AtkAdd, 0);

    controller.Clear();
    // `first` still holds the old record here, so a new one cannot land on the same address and
    // the inequality below proves a real replacement.
    const std::shared_ptr<BattleInstTriggerResult> fresh = controller.GenBattleInstTriggerResult(7);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->AtkAdd, 0);
}

TEST(BattleInstControler, ManyCombatantsAskedInTurnEachKeepTheirOwnRecord) {
    // More uids than the controller has slots, so uids share a slot and are
    // found again after another took it.
    BattleInstControler controller;
    // Two runs of twenty uids, 1001 to 1020 and 100101 to 100120, forty in all.
    std::vector<int> uids;
    for (int n = 0; n < 20; ++n) uids.push_back(1001 + n);
    for (int n = 1; n <= 20; ++n) uids.push_back(100100 + n);
    // The totals are index + 1, so 1 to 40 and never 0; a record lost and created anew would read
    // 0 and be noticed.
    for (std::size_t i = 0; i < uids.size(); ++i)
        controller.GenBattleInstTriggerResult(uids[i])->AtkAdd = static_cast<int>(i) + 1;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = uids.size(); i-- > 0;) {
            // 7 and 40 share no factor, so each round visits every uid exactly once in a scattered
            // order. Round 0 starts with i = 39, 273 % 40 = 33, then 26, then 19; later rounds
            // shift the sequence by one.
            const std::size_t k = (i * 7 + static_cast<std::size_t>(round)) % uids.size();
            EXPECT_EQ(controller.GenBattleInstTriggerResult(uids[k])->AtkAdd, static_cast<int>(k) + 1) << uids[k];
        }
    }
    controller.Clear();
    for (int uid : uids) EXPECT_EQ(controller.GenBattleInstTriggerResult(uid)->AtkAdd, 0) << uid;
}

TEST(ShowBuffData, StartsAndClearsToZero) {
    ShowBuffData data;
    EXPECT_EQ(data.m_AddMaxHp + data.m_AddActionPointPer + data.m_AddEP, 0);
    data.m_AddMaxHp = 3;
    data.m_AddAttackPer = 4;
    data.m_AddActionPointPer = 5;
    data.Clear();
    EXPECT_EQ(data.m_AddMaxHp, 0);
    EXPECT_EQ(data.m_AddAttackPer, 0);
    EXPECT_EQ(data.m_AddActionPointPer, 0);
}

// A row passes when its type shares a bit with 3, its list is not empty and every id lies in 5000
// to 5999. Ids from both sides of that range give false and one logged error; a list wholly
// outside it, such as 6000, gives false silently.
TEST(BuffProcessStrategy, AnEquipmentBuffHasOnlyInstructionsOfTheFiveThousands) {
    struct Case {
        EBuffType type;
        std::vector<int> insts;
        bool equip;
        int mixedErrors;
    };
    const Case cases[] = {
        {eBFT_Positive, {5001, 5010}, true, 0},
        {eBFT_Negative, {5000, 5999}, true, 0},
        {eBFT_Permanent, {5081}, true, 0},
        {eBFT_Positive, {5001, 2081}, false, 1},
        {eBFT_Permanent, {4999, 5002}, false, 1},
        {eBFT_Positive, {6000}, false, 0},
        {eBFT_Positive, {}, false, 0},
        {eBFT_None, {5001}, false, 0},
        {static_cast<EBuffType>(4), {5001}, false, 0},  // shares no bit with 3
        {static_cast<EBuffType>(5), {5001}, true, 0},   // shares bit 1
    };
    int index = 0;
    for (const Case& c : cases) {
        engine::Log::ClearCaptured();
        // The id differs per case, so the error text searched for below can only belong to this
        // row.
        const BuffQueryRow row = Buff(300 + index, c.type, c.insts);
        EXPECT_EQ(BuffProcessStrategy::IsEquipBuff(&row), c.equip) << "case " << index;
        EXPECT_EQ(Errors("Buff(" + std::to_string(300 + index) + ") contains non-equip buff and equip buff"),
                  c.mixedErrors)
            << "case " << index;
        ++index;
    }
    EXPECT_FALSE(BuffProcessStrategy::IsEquipBuff(static_cast<const BuffQueryRow*>(nullptr)));
}

// The next test gets true for the same id 401, so this one holds only while no buff table is
// loaded.
TEST(BuffProcessStrategy, TheIdFormIsFalseWithoutTheBuffTable) {
    EXPECT_FALSE(BuffProcessStrategy::IsEquipBuff(401));
}

TEST(BuffProcessStrategy, TheIdFormLooksTheBuffRowUp) {
    FolderLoadAdapter loader(TZ_BINARY_DIR "/content/sample/db");
    engine::Ref<QueryDB> db = engine::SceneObject::Create("QueryDB")->AddComponent<QueryDB>();
    db->StartRoutine(db->InitDB(loader));
    // InitDB runs as a routine, so frames must be stepped before the table can be used; the
    // assertion stops the test if three were not enough.
    engine::App::StepFrames(3, 1.0f / 30.0f);
    ASSERT_NE(QueryDB::Buff(), nullptr);
    engine::Log::ClearCaptured();

    EXPECT_TRUE(BuffProcessStrategy::IsEquipBuff(401));   // permanent, 5081
    EXPECT_TRUE(BuffProcessStrategy::IsEquipBuff(422));   // permanent, 5082 and 5002
    EXPECT_FALSE(BuffProcessStrategy::IsEquipBuff(105));  // positive, battle instructions
    EXPECT_FALSE(BuffProcessStrategy::IsEquipBuff(0));
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error), 0);
    // Asked after the error count, which therefore covers only the four ids above.
    EXPECT_FALSE(BuffProcessStrategy::IsEquipBuff(99999));
}
