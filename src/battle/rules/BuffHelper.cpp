/*
 * Resolves a buff id to a row from three separate sources: injected copies, the buff table and
 * rows added at run time. Both add functions copy the caller's row into one shared store and file
 * a pointer to that copy in their own map, so the caller's row need not outlive the call. The
 * lookup returns such a pointer or the table's own, and it is also the place where injected
 * entries are dropped once no injector is registered.
 */
#include "battle/rules/BuffHelper.h"

#include <unordered_map>
#include <vector>

#include "battle/rules/IBattleUseBuffInject.h"
#include "core/DataRepository.h"
#include "core/Resettable.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

namespace {

struct HelperState {
    std::unordered_map<int, const BuffQueryRow*> temp;
    std::unordered_map<int, const BuffQueryRow*> injected;
    // Every row ever kept, so a row handed out stays valid until the world
    // is reset even after it was replaced.
    std::vector<std::unique_ptr<BuffQueryRow>> kept;
};

HelperState& State() { return Resettable<HelperState>::Get(); }

const BuffQueryRow* Keep(const BuffQueryRow& row) {
    HelperState& state = State();
    state.kept.push_back(std::make_unique<BuffQueryRow>(row));
    return state.kept.back().get();
}

bool InjectorBound() {
    return DataRepository::GetFirstData<IBattleUseBuffInject>(eDRT_BattleUseBuffInject) != nullptr;
}

}  // namespace

const BuffQueryRow* BuffHelper::GetBuffDataFromQueryRowAndTempData(int buffID) {
    if (buffID == 0) return nullptr;
    HelperState& state = State();
    if (!state.injected.empty()) {
        // Cleared lazily, by the first lookup that finds the injector gone. Only the map is
        // emptied; the copies stay in kept.
        if (!InjectorBound()) {
            state.injected.clear();
        } else if (const auto it = state.injected.find(buffID); it != state.injected.end()) {
            return it->second;
        }
    }
    if (const BuffQueryTable* table = QueryDB::IsValid() ? QueryDB::Buff() : nullptr) {
        if (const BuffQueryRow* row = table->FindDataByID(buffID)) return row;
    }
    // Asked last, so an added row answers only when the table is not loaded or lacks the id.
    if (const auto it = state.temp.find(buffID); it != state.temp.end()) return it->second;
    engine::Log::Error(engine::Format("GetBuffDataFromQueryRowAndTempData not found! buffID:{0}", buffID));
    return nullptr;
}

void BuffHelper::AddNewTempBuff(const BuffQueryRow& row) { State().temp[row.m_BuffID] = Keep(row); }

const BuffQueryRow* BuffHelper::AddInjectedBuff(const BuffQueryRow& row) {
    const BuffQueryRow* kept = Keep(row);
    State().injected[row.m_BuffID] = kept;
    return kept;
}
