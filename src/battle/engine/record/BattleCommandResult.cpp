/*
 * Reads a battle record from JSON text and writes one out again. Both directions share an outer
 * array of five: uid mapping, pre-battle entries, probability outcomes, random values and
 * commands. The mapping is set up first each time, because uids in the pre-battle and attack
 * entries are translated through it. While reading, the process is also asked to supply the
 * command object for each entry, and a refusal at any point leaves the command list empty.
 */
#include "battle/engine/record/BattleCommandResult.h"

#include <nlohmann/json.hpp>

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/record/BattleRecordJson.h"
#include "core/UDebug.h"
#include "core/UtilJson.h"
#include "engine/Log.h"

namespace TzTurnBattle {

namespace {

// A longer outer array is accepted; what follows the fifth element is not read.
constexpr std::size_t kRecordParts = 5;

// Drops the commands gathered so far, so a half-read record leaves none to replay. Returning false
// lets each check refuse in a single statement.
bool Refuse(BattleCommandResult& record, const std::string& reason) {
    record.m_CommandResultList.clear();
    engine::Log::Error("[BattleCommandResult], ResumeResult: the battle record cannot be read: " + reason);
    return false;
}

// A result that is neither idle nor attack is written as null. For eBCN_NextBattle the reader does
// not look at that element.
std::string ResultText(const BattleResultDataBase& db, const BattleCommandResultData& result) {
    if (const auto* idle = std::get_if<BattleIdleResultData>(&result)) return idle->ToStr(db);
    if (const auto* attack = std::get_if<BattleAttackResultData>(&result)) return attack->ToStr(db);
    return "null";
}

}  // namespace

bool BattleCommandResult::ResumeResult(const std::string& str, BattleCommandProcess& process) {
    m_Mapping = BattleResultDataBase{};
    m_ProbTable.clear();
    m_RandTable.clear();
    m_CommandResultList.clear();
    // The false argument turns exceptions off: malformed text gives a discarded value, which the
    // next line tests.
    const nlohmann::json root = nlohmann::json::parse(str, nullptr, false);
    if (root.is_discarded() || !root.is_array()) return Refuse(*this, "no JSON array");
    // The size has to be checked before indexing, since operator[] past the end of a const array
    // is undefined in nlohmann::json.
    if (root.size() < kRecordParts) return Refuse(*this, "fewer than five parts");
    for (std::size_t k = 0; k < kRecordParts; ++k)
        if (!root[k].is_array()) return Refuse(*this, "part " + std::to_string(k) + " is no array");
    if (!m_Mapping.ResumeJsonResult(root[0])) return Refuse(*this, "a uid pair is no array");

    // Collected locally and added to m_PreBattleBuffData only after the whole record was read, so
    // a refused record contributes none.
    std::vector<PreBattleBuffData> preBattle;
    for (const nlohmann::json& entry : root[1]) {
        if (!entry.is_array()) return Refuse(*this, "a pre-battle entry is no array");
        PreBattleBuffData data;
        data.m_GiverUID = m_Mapping.GetAttrUID(BattleRecordJson::IntAt(entry, 0));
        data.m_Mode = BattleRecordJson::IntAt(entry, 1);
        data.m_SpellOrBuffID = BattleRecordJson::IntAt(entry, 2);
        // The first three elements are giver, mode and id, the rest targets: [1,0,20,4,5] has
        // giver 1 and targets 4 and 5, all three being mapping ids.
        for (std::size_t k = 3; k < entry.size(); ++k)
            data.m_TargetUIDist.push_back(m_Mapping.GetAttrUID(BattleRecordJson::Int(entry[k])));
        preBattle.push_back(std::move(data));
    }
    m_ProbTable.reserve(root[2].size());
    // Any nonzero number counts as true, so [1,0,1] becomes true, false, true.
    for (const nlohmann::json& outcome : root[2]) m_ProbTable.push_back(BattleRecordJson::Int(outcome) != 0);
    m_RandTable.reserve(root[3].size());
    for (const nlohmann::json& value : root[3]) m_RandTable.push_back(BattleRecordJson::Int(value));

    m_CommandResultList.reserve(root[4].size());
    // Both totals run over the whole record, so many short idle entries are held to the same
    // limits as one long entry.
    int idles = 0;
    int idleSteps = 0;
    for (const nlohmann::json& entry : root[4]) {
        if (!entry.is_array() || entry.empty()) return Refuse(*this, "a command entry is no array");
        const int kind = BattleRecordJson::IntAt(entry, 0);
        BattleCommandProcessData data(static_cast<EBattleCommandName>(kind));
        // Static, so the reference below can bind to it without a copy. An entry holding just its
        // kind gets this null as its result, which an attack kind then refuses as no array.
        static const nlohmann::json kNull;
        const nlohmann::json& result = entry.size() > 1 ? entry[1] : kNull;
        switch (kind) {
            case eBCN_BattleIdle: {
                BattleIdleResultData idle;
                idle.ResumeJsonResult(m_Mapping, result);
                // Counted before comparing: the entry that reaches the limit passes and the next
                // is refused.
                if (++idles > BattleIdleResultData::kMaxRecordIdles)
                    return Refuse(*this, "more than " + std::to_string(BattleIdleResultData::kMaxRecordIdles) +
                                             " idle entries");
                idleSteps += idle.m_UpdateCount;
                if (idleSteps > BattleIdleResultData::kMaxRecordUpdateCount)
                    return Refuse(*this, "idle counts above " +
                                             std::to_string(BattleIdleResultData::kMaxRecordUpdateCount) + " in all");
                data.m_BattleCommandResultData = idle;
                break;
            }
            // The three attack kinds share one result type; the kind number kept in data tells
            // them apart.
            case eBCN_BattleNormalAttack:
            case eBCN_BattleSpellAttack:
            case eBCN_BattleUniqueSkill: {
                BattleAttackResultData attack;
                if (!attack.ResumeJsonResult(m_Mapping, result))
                    return Refuse(*this, "an attack entry is no array");
                data.m_BattleCommandResultData = std::move(attack);
                break;
            }
            // Carries no result of its own, so data keeps its default one.
            case eBCN_NextBattle:
                break;
            default:
                return Refuse(*this, "command kind " + std::to_string(kind) + " has no recorded result");
        }
        // The result is already in data at this point. A kind for which m_BattleCommand is still
        // null afterwards refuses the whole record.
        process.SetExeCommand(data);
        if (data.m_BattleCommand == nullptr)
            return Refuse(*this, "command kind " + std::to_string(kind) + " has no command");
        m_CommandResultList.push_back(std::move(data));
    }
    m_PreBattleBuffData.insert(m_PreBattleBuffData.end(), std::make_move_iterator(preBattle.begin()),
                               std::make_move_iterator(preBattle.end()));
    return true;
}

void BattleCommandResult::SerResult(const std::vector<int>& attrIDList,
                                    const std::vector<PreBattleBuffData>& preBattleBuffData,
                                    const std::vector<BattleCommandProcessData>& commandResultList,
                                    const std::vector<bool>& probTable, const std::vector<int>& randTable) {
    // Must come before the GetMappingID calls below and those made through ResultText.
    m_Mapping.SetMapping(attrIDList);
    m_ResultStr.clear();

    std::vector<std::string> preBattle;
    preBattle.reserve(preBattleBuffData.size());
    for (const PreBattleBuffData& entry : preBattleBuffData) {
        // An entry without targets is logged and left out, so the written list can be shorter than
        // the one passed in.
        if (entry.m_TargetUIDist.empty()) {
            UDebug::LogError("Target UID List Is Empty");
            continue;
        }
        // Same positions as ResumeResult reads: giver, mode, id, then targets.
        std::vector<std::string> elements{std::to_string(m_Mapping.GetMappingID(entry.m_GiverUID)),
                                          std::to_string(entry.m_Mode), std::to_string(entry.m_SpellOrBuffID)};
        for (int uid : entry.m_TargetUIDist) elements.push_back(std::to_string(m_Mapping.GetMappingID(uid)));
        preBattle.push_back(Util::CreateJsonArray(elements));
    }
    std::vector<std::string> outcomes;
    outcomes.reserve(probTable.size());
    for (bool outcome : probTable) outcomes.emplace_back(outcome ? "1" : "0");
    std::vector<std::string> values;
    values.reserve(randTable.size());
    for (int value : randTable) values.push_back(std::to_string(value));
    std::vector<std::string> commands;
    commands.reserve(commandResultList.size());
    // Each command becomes a pair of its kind number and its result text, matching entry[0] and
    // entry[1] in ResumeResult.
    for (const BattleCommandProcessData& entry : commandResultList)
        commands.push_back(Util::CreateJsonArray({std::to_string(static_cast<int>(entry.m_BattleCommandName)),
                                                  ResultText(m_Mapping, entry.m_BattleCommandResultData)}));
    // The order here is the contract with ResumeResult, which reads these five by index from 0 to
    // 4; changing one side alone breaks replays.
    m_ResultStr = Util::CreateJsonArray({m_Mapping.ToStr(), Util::CreateJsonArray(preBattle),
                                         Util::CreateJsonArray(outcomes), Util::CreateJsonArray(values),
                                         Util::CreateJsonArray(commands)});
}

}  // namespace TzTurnBattle
