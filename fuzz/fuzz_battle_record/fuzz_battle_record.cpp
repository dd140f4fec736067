// Battle record text (the replay a server hands a wave): read into a record
// with the queue making each recorded command. A record read whole is
// written back; the written text reads whole again and writes back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/record/BattleCommandResult.h"
#include "fuzz/FuzzSupport.h"

using namespace TzTurnBattle;

namespace {
// The record's own text: written from the uids of its map, in map order.
std::string Written(const BattleCommandResult& record) {
    std::vector<int> uids;
    for (const auto& [uid, id] : record.m_Mapping.Mapping()) uids.push_back(uid);
    BattleCommandResult out;
    out.SerResult(uids, record.m_PreBattleBuffData, record.m_CommandResultList, record.m_ProbTable,
                  record.m_RandTable);
    return out.m_ResultStr;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tzfuzz::FreshWorld();
    const std::string text(reinterpret_cast<const char*>(data), size);
    BattleCommandProcess process(nullptr, eBPM_NormalPlay);
    BattleCommandResult record;
    if (!record.ResumeResult(text, process)) return 0;
    const std::string once = Written(record);
    BattleCommandResult again;
    if (!again.ResumeResult(once, process)) std::abort();
    if (Written(again) != once) std::abort();
    return 0;
}
