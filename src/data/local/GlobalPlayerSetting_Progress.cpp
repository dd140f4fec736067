/*
 * Remembers the chosen map node per player and level, and the time entries per reset type, each in
 * memory with a text copy in the store. Every change rewrites the whole text, so memory and store
 * stay equal without a separate save call. InitNowMapTransfer and InitResetTime fill the memory
 * from the store, and the latter also passes the notice window's hide state to the point manager.
 */
#include "data/local/GlobalPlayerSetting.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/UtilText.h"
#include "data/local/CharacterManager.h"
#include "data/local/PointManager.h"
#include "data/player/CharData.h"
#include "engine/Clock.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextUtil.h"

// The map node memory and the reset entries.

namespace {

// The shortest text of a double that reads back as the same double.
std::string DoubleText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // std::to_chars writes no terminating zero, so the end comes from result.ptr. The shortest
    // form of a double fits the buffer easily and may use an exponent, such as 1.7e+12.
    return std::string(buffer, result.ptr);
}

}  // namespace

// ---- map node memory ----

void GlobalPlayerSetting::InitNowMapTransfer() {
    const std::vector<std::string> parts =
        engine::Split(ReadFor(SignedInCharacterID(), SETTING_SCENE), '|');
    // With three levels the saved text looks like "7|1:100|2:200|3:300|": the id, three entries
    // and the empty piece after the last bar. Any other number of parts leaves the memory
    // untouched.
    if (parts.size() != 5) return;
    engine::OrderedMap<int, int>& levels = m_MainTransferIDs[engine::ParseInt(parts[0])];
    for (size_t i = 1; i <= 3; ++i) {
        const std::vector<std::string> entry = engine::Split(parts[i], ':');
        if (entry.size() != 2) continue;
        levels.insert_or_assign(engine::ParseInt(entry[0]), engine::ParseInt(entry[1]));
    }
}

// Returns 0 when the player or the level has no entry, without creating one.
int GlobalPlayerSetting::GetNowMapTransfer(int playerID, int level) const {
    const engine::OrderedMap<int, int>* levels = m_MainTransferIDs.get(playerID);
    const int* transfer = levels != nullptr ? levels->get(level) : nullptr;
    return transfer != nullptr ? *transfer : 0;
}

void GlobalPlayerSetting::SetNowMapTransfer(int playerID, int level, int transferID) {
    engine::OrderedMap<int, int>& levels = m_MainTransferIDs[playerID];
    levels.insert_or_assign(level, transferID);
    std::string text = std::to_string(playerID) + "|";
    // All levels of the player are written, not just the changed one, because the text replaces
    // the stored one. Player 7 with level 1 at 100 and level 2 at 200 gives "7|1:100|2:200|".
    for (const auto& [lv, transfer] : levels) text += std::to_string(lv) + ":" + std::to_string(transfer) + "|";
    WriteFor(playerID, SETTING_SCENE, text);
}

// ---- reset entries ----

void GlobalPlayerSetting::AddResetTime(EResetTime type, double time) {
    m_ResetTime.insert_or_assign(type, time);
    SaveResetTime();
}

void GlobalPlayerSetting::RemoveResetTime(EResetTime type) {
    m_ResetTime.erase(type);
    SaveResetTime();
}

void GlobalPlayerSetting::SaveResetTime() {
    std::string text;
    // Type 1 with time 1500 is written as "1:1500|".
    for (const auto& [type, time] : m_ResetTime) text += engine::Format("{0}:{1}|", static_cast<int>(type), DoubleText(time));
    Write(SETTING_RESET_TIME, text);
}

void GlobalPlayerSetting::LoadResetTime() {
    m_ResetTime.clear();
    // The stored text is read and split once before the loop, so the saves that AddResetTime makes
    // on each pass do not affect the parts still to come.
    for (const std::string& part : engine::Split(Read(SETTING_RESET_TIME), '|')) {
        const std::vector<std::string> fields = engine::Split(part, ':');
        if (fields.size() != 2) continue;
        const int type = Util::ToInt(fields[0]);
        if (type == eRT_None) continue;
        AddResetTime(static_cast<EResetTime>(type), engine::ParseDouble(fields[1]));
    }
}

void GlobalPlayerSetting::InitResetTime() {
    LoadResetTime();
    // The notice window's hide moment is a server moment: read against the
    // server clock once the server time has arrived.
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    // Entry times are in milliseconds, so the server's seconds are multiplied by 1000. The device
    // clock stands in until a server time is known.
    const double now = me && me->ServerTime() > 0.0 ? static_cast<double>(me->CurrentServerTime()) * 1000.0
                                                    : static_cast<double>(engine::Clock::UnixMilliseconds());
    for (const auto& [type, time] : m_ResetTime) {
        if (type != eRT_Point) continue;
        // The notice stays hidden while its time lies ahead, and also at the exact moment. Without
        // a point manager nothing is set.
        if (PointManager* points = CharacterManager::instance() ? CharacterManager::instance()->PointMgr() : nullptr)
            points->SetHide(time - now >= 0);
    }
}

// A missing entry reads as 0.0, the same as a stored zero.
double GlobalPlayerSetting::GetResetTime(EResetTime type) const {
    const double* time = m_ResetTime.get(type);
    return time != nullptr ? *time : 0.0;
}
