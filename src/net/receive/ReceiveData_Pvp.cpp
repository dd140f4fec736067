/*
 * Takes arena, duel, replay and guild-war messages off the Lua stack, writes them into the stores
 * reached through DB::instance, and raises refresh codes for the screens. A battle starts with a
 * first message that builds a strategy and keeps it in PvpDB or GuildDB; AskRound then requests a
 * round, and the later message puts its text into that strategy before the fight is announced. A
 * replay skips the first step. A history is built from many messages: one kind opens an entry, the
 * others fill it by index, so its progress is kept between calls in HistoryState.
 */
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "stage/modes/GuildCleanTowerBattleStrategy.h"
#include "stage/modes/GuildCystBattleStrategy.h"
#include "stage/modes/IBattleSceneStrategy.h"
#include "stage/modes/PVPBattleSceneStragtegy.h"
#include "stage/modes/PVPDuelStrategy.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Resettable.h"
#include "data/local/CharacterManager.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/PvPRankingData.h"
#include "data/player/PvPReviewData.h"
#include "data/player/PvpDB.h"
#include "data/player/UtilParameter.h"
#include "data/tables/PvpQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtil.h"
#include "net/bridge/EServerQueryPvpType.h"
#include "net/bridge/LuaRead.h"
#include "net/bridge/SendData.h"
#include "net/receive/ReceiveData.h"
#include "net/receive/ReceiveLinks.h"
#include "net/receive/ScriptTable.h"

// The arena receivers: ranking records, the rounds of the battles the server
// computes (arena, duel, replay and the two guild-war fights), and the
// arena history with its replays.

namespace rl = receive_links;
using TzUI::ERefresh;

namespace {

constexpr int kDuelSceneID = 21;
constexpr int kNoticeWindowType = 14;  // eWT_CostGemNotEnough
constexpr int kHistoryHeroes = 4;      // heroes of a full history team
constexpr int kHistoryReplays = 3;     // entries whose missing replays are fetched

// These keep the low bits as an unsigned value, so results lie in 0 to 255 and 0 to 65535.
// Low8(300) gives 44, Low8(-1) gives 255, and Low16(70000) gives 4464.
int Low8(std::int32_t v) { return static_cast<std::uint8_t>(v); }
int Low16(std::int32_t v) { return static_cast<std::uint16_t>(v); }

// Whether the history under way has been completed, and whether a short
// last team waits for the end of its frame.
struct HistoryState {
    // While this is set, CompleteHistory returns early, so the replay requests go out once per
    // history. The entry with index 0 starts a new history and resets it.
    bool completed = false;
    // Set while a routine waits for the end of the frame. It keeps further heroes from starting a
    // second routine, and clearing it turns the waiting one into a no-op.
    bool pending = false;
};
// Each hero arrives in its own message, so the progress has to outlive a single receiver call.
HistoryState& History() { return Resettable<HistoryState>::Get(); }

PvpDB* Pvp() { return DB::instance() != nullptr ? DB::instance()->PvpDB() : nullptr; }
GuildDB* Guild() { return DB::instance() != nullptr ? DB::instance()->GuildDB() : nullptr; }

// Gives null when there is no database or no character store.
std::shared_ptr<BioHeroPlayerData> HeroTeam(EHeroTeamUsage usage) {
    CharDB* store = DB::instance() != nullptr ? DB::instance()->CharDB() : nullptr;
    return store != nullptr ? store->GetBioHeroData(usage) : nullptr;
}

const SceneQueryRow* SceneRow(int id) {
    const SceneQueryTable* scenes = QueryDB::Scene();
    return scenes != nullptr ? scenes->GetDataByID(id) : nullptr;
}

// The arena table's row of the own current rank; null without an own record.
const PvpQueryRow* OwnRankRow(const PvpDB& store) {
    const PvpQueryTable* table = QueryDB::Pvp();
    const std::shared_ptr<PvPRankingData>& own = store.PvPRankingData();
    if (table == nullptr || !own) return nullptr;
    return table->GetPvpQueryRow(static_cast<EPvpRankType>(own->m_Group), own->m_Star);
}

// Pushes the global and reads it at the new stack top, so one free slot is needed. When the stack
// cannot grow the answer is 0, the same as for a global that holds 0.
int GlobalInt(lua_State* L, const char* name) {
    LuaStackScope scope(L);
    if (!lua_checkstack(L, 1)) return 0;
    lua_getglobal(L, name);
    return LuaRead::Int(L, lua_gettop(L));
}

// Requests the text of one round, counted from 0. The strategy must already be stored, because
// LaterPart looks it up when the round arrives.
void AskRound(ReceiveData::EBattleResultType kind, int round) {
    SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_GetBattleServerResult, kind, round);
}

// The current round of a mode's prepared battle; null when it has none
// (the preparation has logged why).
TzTurnBattle::SBattlePreParePassData* CurrentRound(const IBattleSceneStrategy& strategy) {
    const auto& stage = strategy.BattleStagePrePareData();
    TzTurnBattle::SBattlePrePareData* battle = stage ? stage->CurrentBattle() : nullptr;
    return battle != nullptr ? battle->GetCurrentRound() : nullptr;
}

TzTurnBattle::SBattlePrePareData* CurrentBattle(const IBattleSceneStrategy& strategy) {
    const auto& stage = strategy.BattleStagePrePareData();
    return stage ? stage->CurrentBattle() : nullptr;
}

// The given words become part of the format pattern, so they must not contain placeholders such as
// {0} themselves.
std::string Describe(const char* what, const PvPRankingData& r) {
    return engine::Format(std::string(what) + " Id : {0} Name :{1} point :{2} ", r.m_ID, r.m_Name, r.m_Point);
}

// The first part of a guild-war fight: the checks both fights share.
// Gives the attacker's war team, or false (logged) when a check fails.
bool GuildFightAttacker(GuildDB& guild, std::shared_ptr<BioHeroPlayerData>& attacker) {
    // NowFightType must be a key of the army stage data. If it is not, the caller builds no
    // strategy and asks for no round.
    if (!guild.GWarArmyStageData().contains(static_cast<EGWarStageType>(guild.NowFightType))) {
        engine::Log::Error("Guild Fight StageType Null:" + std::to_string(guild.NowFightType));
        return false;
    }
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me) {
        engine::Log::Error("Ch Data is NULL");
        return false;
    }
    attacker = guild.GetGWarTeam(eGPT_Army, EGWarTeamType::eGTT_Attack, me->ID());
    return true;
}

// Builds the strategy for the kind and stores it before asking for round 0, since the later part
// refuses a round that has no matching strategy. When a precondition fails it returns without a
// request, and the exchange ends there.
void FirstPart(ReceiveData::EBattleResultType kind, const std::string& text) {
    PvpDB* pvp = Pvp();
    GuildDB* guild = Guild();
    switch (kind) {
        case ReceiveData::eBRT_PVPResult: {
            // The arena scene depends on the player's own rank, so the own ranking record must
            // have arrived before the battle. A row that is not null also implies that pvp is not
            // null, which is why pvp gets no check of its own below.
            const PvpQueryRow* row = pvp != nullptr ? OwnRankRow(*pvp) : nullptr;
            if (row == nullptr) return;
            pvp->NowPVPBattleSceneStragtegy = std::make_shared<PVPBattleSceneStragtegy>(
                text, HeroTeam(eHTU_SlefPvp), HeroTeam(eHTU_Pvp), SceneRow(row->m_BattleSceneID));
            AskRound(kind, 0);
            return;
        }
        case ReceiveData::eBRT_DuelResult:
            if (pvp == nullptr) return;
            // The duel uses the same slot as the arena battle, so starting one replaces the other.
            // OneRoundPart therefore checks which mode the slot holds.
            pvp->NowPVPBattleSceneStragtegy = std::make_shared<PVPDuelStrategy>(
                text, HeroTeam(eHTU_SlefPvp), HeroTeam(eHTU_Pvp), SceneRow(kDuelSceneID));
            AskRound(kind, 0);
            return;
        case ReceiveData::eBRT_GuildCystResult: {
            std::shared_ptr<BioHeroPlayerData> attacker;
            if (guild == nullptr || !GuildFightAttacker(*guild, attacker)) return;
            guild->NowGuildSceneStrategy = std::make_shared<GuildCystBattleStrategy>(
                SceneRow(Util::IntParameter(EParamIndex::e442_GuildCrystalFight)), text, attacker);
            AskRound(kind, 0);
            return;
        }
        case ReceiveData::eBRT_GuildFight: {
            std::shared_ptr<BioHeroPlayerData> attacker;
            if (guild == nullptr || !GuildFightAttacker(*guild, attacker)) return;
            std::vector<std::shared_ptr<BioHeroPlayerData>> defenders;
            defenders.reserve(guild->Members.size());
            // One team is added per member id, in the order of the list, so a defender's position
            // in the vector equals its position in Members.
            for (int member : guild->Members) defenders.push_back(guild->GetGWarTeam(eGPT_Enemy, EGWarTeamType::eGTT_Defence, member));
            guild->NowGuildSceneStrategy = std::make_shared<GuildCleanTowerBattleStrategy>(
                SceneRow(Util::IntParameter(EParamIndex::e441_GuildStrongholdFight)), text, attacker, std::move(defenders));
            AskRound(kind, 0);
            return;
        }
        default: engine::Log::Error("Battle Result Invide Type:" + std::to_string(static_cast<int>(kind))); return;
    }
}

// A later part of the arena or the duel: the one round takes the text, then
// the screen starts the battle.
template <class Mode>
void OneRoundPart(const std::shared_ptr<IBattleSceneStrategy>& current, const char* refused, const std::string& text) {
    auto* strategy = dynamic_cast<Mode*>(current.get());
    const bool isDuel = dynamic_cast<PVPDuelStrategy*>(current.get()) != nullptr;
    // The cast alone is not enough to tell the two modes apart if a duel also passes as an arena
    // strategy. For the arena Mode with a duel in the slot, isDuel is true and is_same_v is false,
    // so the text is refused. An empty slot fails on the null cast.
    if (strategy == nullptr || isDuel != std::is_same_v<Mode, PVPDuelStrategy>) {
        engine::Log::Error(refused);
        return;
    }
    TzTurnBattle::SBattlePreParePassData* round = CurrentRound(*strategy);
    if (round == nullptr) return;
    // The text is stored before the validity check, so that the check judges the battle with its
    // round filled in.
    round->m_ResultStr = text;
    // CurrentBattle is not null here, because CurrentRound has just found a round through it.
    if (CurrentBattle(*strategy)->InVaild()) {
        engine::Log::Error("Battle Is Invaild");
        return;
    }
    rl::Refresh(ERefresh::eER_PvpMain_Fight);
}

// A later part of a guild-war fight: round r takes the text; the next round
// is asked for, or, after the last, the battle scene loads.
template <class Mode>
void GuildRoundPart(ReceiveData::EBattleResultType kind, int r, const std::string& text) {
    GuildDB* guild = Guild();
    // This copy shares ownership, so the strategy stays alive to the end of the function even if
    // the store's pointer is replaced meanwhile.
    std::shared_ptr<IBattleSceneStrategy> current = guild != nullptr ? guild->NowGuildSceneStrategy : nullptr;
    if (dynamic_cast<Mode*>(current.get()) == nullptr) {
        engine::Log::Error("No Strategy");
        return;
    }
    TzTurnBattle::SBattlePrePareData* battle = CurrentBattle(*current);
    // The round number comes from the message. When the prepared battle has no such round, the two
    // sides disagree, and the exchange stops without another request.
    TzTurnBattle::SBattlePreParePassData* round = battle != nullptr ? battle->GetRound(r) : nullptr;
    if (round == nullptr) {
        engine::Log::Error("Server戰鬥Pass 和Client 不同步");
        return;
    }
    round->m_ResultStr = text;
    // Rounds are fetched one at a time, each answer triggering the next request. With three
    // rounds, r = 0 asks for 1, r = 1 asks for 2, and r = 2 falls through to the check and the
    // scene load.
    if (r + 1 < battle->TotalRound()) {
        AskRound(kind, r + 1);
        return;
    }
    // Checked after the last round only, because until then some rounds have no text yet.
    if (battle->InVaild()) {
        engine::Log::Error("Battl Data Invaild");
        return;
    }
    EventNote::Invoke(EventKeys::LOAD_SCENE, std::shared_ptr<ISceneMode>(current));
}

// The round number matters only to the two guild-war kinds. The arena, the duel and the replay
// write into the current round of their battle.
void LaterPart(ReceiveData::EBattleResultType kind, int r, const std::string& text) {
    PvpDB* pvp = Pvp();
    switch (kind) {
        case ReceiveData::eBRT_PVPReivewResult: {
            if (pvp == nullptr || !pvp->NowSelectPVPReviewData) return;
            if (const PvpQueryRow* row = OwnRankRow(*pvp)) {
                // A replay has no first part. Its strategy is built here from the two teams stored
                // in the selected history entry, and the text then goes straight into its current
                // round. The scene is that of the player's present rank, not one recorded with the
                // entry.
                const std::shared_ptr<PvPReviewData>& entry = pvp->NowSelectPVPReviewData;
                auto strategy = std::make_shared<PVPBattleSceneStragtegy>(
                    std::string(), entry->m_selfPlayerData, entry->m_matchPlayerData, SceneRow(row->m_BattleSceneID));
                pvp->NowPVPBattleSceneStragtegy = strategy;
                if (TzTurnBattle::SBattlePreParePassData* round = CurrentRound(*strategy)) round->m_ResultStr = text;
            }
            rl::Refresh(ERefresh::eER_PVPReview_Fight);
            return;
        }
        case ReceiveData::eBRT_PVPResult:
            if (pvp != nullptr) OneRoundPart<PVPBattleSceneStragtegy>(pvp->NowPVPBattleSceneStragtegy, "PVP Result Faild", text);
            return;
        case ReceiveData::eBRT_DuelResult:
            if (pvp != nullptr) OneRoundPart<PVPDuelStrategy>(pvp->NowPVPBattleSceneStragtegy, "Duel Result Faild", text);
            return;
        case ReceiveData::eBRT_GuildCystResult: GuildRoundPart<GuildCystBattleStrategy>(kind, r, text); return;
        case ReceiveData::eBRT_GuildFight: GuildRoundPart<GuildCleanTowerBattleStrategy>(kind, r, text); return;
        default: return;
    }
}

// ---- the history ----

void CompleteHistory() {
    HistoryState& state = History();
    state.pending = false;
    if (state.completed) return;
    // Set before anything is sent, so a second trigger for the same history ends at the check
    // above.
    state.completed = true;
    PvpDB* pvp = Pvp();
    if (pvp == nullptr) return;
    std::vector<int> missing;
    const auto& list = pvp->PvPReviewDataList();
    // Looks at the first three entries at most. A replay text of exactly one UTF-16 unit marks an
    // entry whose replay is to be requested; with such texts at positions 1 and 5, only position 1
    // is asked for. The times are gathered first, so the sending loop does not walk the list
    // itself.
    for (std::size_t k = 0; k < list.size() && k < static_cast<std::size_t>(kHistoryReplays); ++k)
        if (list[k] && engine::Utf16Length(list[k]->m_ReplayCmds) == 1) missing.push_back(list[k]->m_Time);
    for (int time : missing) SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_GetPVReviewPResult, time, 0);
    // The screen is refreshed only when the store's save and load reports true.
    if (pvp->SaveAndLoadPvPReviewDB()) rl::Refresh(ERefresh::eER_PvpHistory_Updated);
}

engine::Routine CompleteAtFrameEnd() {
    co_await engine::EndOfFrame{};
    // The flag is tested again after the wait, because a fourth hero may have completed the
    // history, or a new history may have reset the state, in the meantime.
    if (History().pending) CompleteHistory();
}

// The last entry's opponent fields fewer than four heroes: the history is
// complete once the frame in which its heroes arrived has ended.
void CompleteShortHistoryLater() {
    HistoryState& state = History();
    // Runs for each hero of the last opponent short of the fourth. If heroes 1, 2 and 3 arrive in
    // one frame, hero 1 starts the routine, 2 and 3 return here, and the routine completes the
    // history. If hero 4 follows in that frame, it completes the history at once and the routine
    // finds nothing pending.
    if (state.completed || state.pending) return;
    CharacterManager* host = CharacterManager::IsValid() ? CharacterManager::instance() : nullptr;
    // Without a character manager there is nothing to run the routine on, so the history is
    // completed immediately.
    if (host == nullptr) {
        CompleteHistory();
        return;
    }
    // Raised before the routine starts, so the routine finds it set whenever it resumes.
    state.pending = true;
    host->StartRoutine(CompleteAtFrameEnd());
}

// Finds the entry that a kind 0 message added earlier. A negative index, one at or past the end,
// or an empty slot is logged and gives null; with five entries, 0 to 4 are accepted.
std::shared_ptr<PvPReviewData> HistoryEntry(PvpDB& pvp, int index) {
    auto& list = pvp.PvPReviewDataList();
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(index)]) {
        engine::Log::Error(engine::Format("OnUpdatePvpHistory: no history entry {0} (of {1}); its record is ignored",
                                          index, static_cast<int>(list.size())));
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

void ReceiveData::RegisterPvpReceivers() {
    using F = NetworkStatus::ENetFlow;
    SetReceiver(F::eUpdatePlayerRanking, &ReceiveData::OnUpdatePlayerRanking);
    SetReceiver(F::ePVPBattleResult, &ReceiveData::OnPVPBattleResult);
    SetReceiver(F::eUpdatePvpHistory, &ReceiveData::OnUpdatePvpHistory);
}

// Reads sixteen consecutive stack values from position s, so a call with s = 4 uses 4 to 19.
// Missing texts become empty strings.
std::shared_ptr<PvPRankingData> ReceiveData::GetPvPRankingData(int s, lua_State* L) {
    auto r = std::make_shared<PvPRankingData>();
    r->m_ID = StackInt(L, s);
    r->m_Name = StackText(L, s + 1).value_or(std::string());
    r->m_FamilyName = StackText(L, s + 2).value_or(std::string());
    r->m_Point = StackInt(L, s + 3);
    r->m_PointChange = StackInt(L, s + 4);
    r->m_Ranking = StackInt(L, s + 5);
    r->m_RankingRate = StackInt(L, s + 6);
    r->m_BasePoint = StackInt(L, s + 7);
    r->m_Group = Low8(StackInt(L, s + 8));
    r->m_Star = Low8(StackInt(L, s + 9));
    r->m_WinCount = Low16(StackInt(L, s + 10));
    r->m_LoseCount = Low16(StackInt(L, s + 11));
    r->m_Consecutive = Low16(StackInt(L, s + 12));
    r->m_PlayerIcon = CharacterManager::GetCharIcon(StackInt(L, s + 13), StackInt(L, s + 14));
    r->m_PlayerLevel = StackInt(L, s + 15);
    // Has to follow the reads of points and ranking, which it uses. It overwrites the group and
    // star read above.
    PvPRankingPromotion(*r);
    return r;
}

// The out values start as ePR_None and 0, and these are what the record gets when the table is not
// loaded.
void ReceiveData::PvPRankingPromotion(PvPRankingData& record) {
    EPvpRankType group = ePR_None;
    int star = 0;
    const PvpQueryTable* table = QueryDB::Pvp();
    if (table != nullptr) table->GetRankType(record.m_Point, record.m_Ranking, group, star);
    record.m_Group = group;
    record.m_Star = star;
}

int ReceiveData::GetPvpRankingDataType(lua_State* L) { return Low16(GlobalInt(L, "_PvpRankingDataType")); }

// The end time and the state come from Lua globals, not from the message's stack values, so the
// positions read by the receiver are unaffected.
void ReceiveData::UpdatePvpTime(lua_State* L) {
    PvpDB* pvp = Pvp();
    if (pvp == nullptr) return;
    pvp->SetPvpEndTime(GlobalInt(L, "_PvpRankingRewardTime"));
    pvp->SetPvpState(GlobalInt(L, "_PvpRankingState"));
}

// The record is always read, but the global type decides where it goes: 0 is the own record, 1 the
// opponent, 2 one line of the ranking list, 4 the own record after a fight. Other types only
// update the time and state.
void ReceiveData::OnUpdatePlayerRanking(lua_State* L) {
    const int total = StackInt(L, 2);
    const int index = StackInt(L, 3);
    std::shared_ptr<PvPRankingData> record = GetPvPRankingData(4, L);
    const int type = GetPvpRankingDataType(L);
    UpdatePvpTime(L);
    PvpDB* pvp = Pvp();
    if (pvp == nullptr) return;
    switch (type) {
        case 0:
            engine::Log::Warning(Describe("Fisrt", *record));
            pvp->SetPvPRankingData(record);
            rl::Refresh(ERefresh::eER_PvpMain_Change);
            return;
        case 1:
            engine::Log::Warning(Describe("Match", *record));
            pvp->SetPvPRankingMatchData(record);
            return;
        case 2:
            // The list arrives one record per message. With a total of 20, index 0 empties the old
            // list and index 19 also refreshes the main arena screen; the ranking screen is
            // refreshed for every record.
            if (index == 0) pvp->PvPRankingDataList().clear();
            pvp->PvPRankingDataList().push_back(record);
            if (total == index + 1) {
                engine::Log::Warning(Describe("Last", *record));
                UpdatePvpTime(L);
                rl::Refresh(ERefresh::eER_PvpMain_Change);
            }
            rl::Refresh(ERefresh::eER_PvpRank_Change);
            return;
        case 4: {
            // Measured against the own record held; without one (none has
            // arrived yet) the fight counts as no change.
            const std::shared_ptr<PvPRankingData>& before = pvp->PvPRankingData();
            // With 1200 points held and 1230 received, the difference is 30. The change sent in
            // the message is stored separately and is not used for this result.
            const int difference = before ? record->m_Point - before->m_Point : 0;
            pvp->SetPvpPointChange(record->m_PointChange);
            pvp->SetPvpPointResult(difference);
            // Gaining a star within the same group does not count as a rank up; the points must
            // rise and the group must be higher.
            pvp->SetPvpRankUp(before && difference > 0 && record->m_Group > before->m_Group);
            // Must stay last of the setters: before refers to the store's own pointer, so storing
            // the new record earlier would compare it with itself.
            pvp->SetPvPRankingData(record);
            rl::Refresh(ERefresh::eER_PvpMain_Fight_Result);
            return;
        }
        default: return;
    }
}

void ReceiveData::OnPVPBattleResult(lua_State* L) {
    // Every value is read before a request empties the stack.
    const bool first = LuaRead::Bool(L, 2);
    const int round = StackInt(L, 3);
    const auto kind = static_cast<EBattleResultType>(StackInt(L, 4));
    const int textIndex = StackInt(L, 5);
    const std::string text = StackText(L, 6).value_or(std::string());
    // A failure carries a text index in place of a battle. The selected replay is dropped, so a
    // later replay text finds no entry and is ignored.
    if (kind == eBRT_PVPResultFaild) {
        rl::ShowMessageBox(kNoticeWindowType, Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle),
                           Util::GetTextIndex(static_cast<ETextIndex>(textIndex)));
        if (PvpDB* pvp = Pvp()) pvp->NowSelectPVPReviewData.reset();
        return;
    }
    if (first) FirstPart(kind, text);
    else LaterPart(kind, round, text);
}

void ReceiveData::OnUpdatePvpHistory(lua_State* L) {
    const int kind = StackInt(L, 2);
    const int count = StackInt(L, 3);
    const int index = StackInt(L, 4);
    PvpDB* pvp = Pvp();
    if (pvp == nullptr) return;
    // An empty history sends no entries that could trigger completion, so the save and load step
    // is run here directly.
    if (count == 0) {
        engine::Log::Warning("PvpHistory Data count 0 .");
        if (pvp->SaveAndLoadPvPReviewDB()) rl::Refresh(ERefresh::eER_PvpHistory_Updated);
        return;
    }
    switch (kind) {
        case 0: {
            auto& list = pvp->PvPReviewDataList();
            // Index 0 marks a new history: the old entries go, and so does the completion state,
            // without which the new history would count as already completed.
            if (index == 0) {
                list.clear();
                History() = HistoryState{};
            }
            auto entry = std::make_shared<PvPReviewData>();
            list.push_back(entry);
            // Taken from the position in the list, not from the index in the message.
            entry->m_HistoryIndex = static_cast<int>(list.size()) - 1;
            entry->m_CharID = StackInt(L, 5);
            entry->m_Time = StackInt(L, 6);
            entry->m_Point = StackInt(L, 7);
            entry->m_PointChange = StackInt(L, 8);
            entry->m_Rainking = StackInt(L, 9);
            entry->m_RainkingChange = StackInt(L, 10);
            entry->m_ReplayCmds = StackText(L, 11).value_or(std::string());
            engine::Log::Warning(engine::Format("PvpHistory {0} time {1} replay {2}", index, entry->m_Time,
                                                entry->m_ReplayCmds.empty() ? "empty" : "held"));
            return;
        }
        case 1:
        // Kinds 1 and 2 fill the player's own side, 3 and 4 the opponent's. Their kind 0 message
        // must have come first, otherwise the lookup by index fails and the data is ignored.
        case 3: {
            std::shared_ptr<PvPReviewData> entry = HistoryEntry(*pvp, index);
            if (!entry) return;
            BioHeroPlayerData& player = kind == 1 ? *entry->m_selfPlayerData : *entry->m_matchPlayerData;
            _OnUpdateBioHeroPlayerData(player, L, 5, "_PvpHistoryPlayerAbilityBuff", "_PvpHistoryCharacterRefineBuff");
            return;
        }
        case 2:
        case 4: {
            std::shared_ptr<PvPReviewData> entry = HistoryEntry(*pvp, index);
            if (!entry) return;
            const int heroIndex = StackInt(L, 5);
            BioHeroPlayerData& player = kind == 2 ? *entry->m_selfPlayerData : *entry->m_matchPlayerData;
            _OnUpdateBioHeros(player, L, heroIndex, 6, 0);
            // The opponent's heroes of the last entry close the history. With a count of 5, only
            // kind 4 messages with index 4 get past this line.
            if (kind != 4 || index != count - 1) return;
            // A fourth hero proves the team is full. A smaller number may still be followed by
            // another hero, so the decision waits for the end of the frame.
            if (heroIndex == kHistoryHeroes) CompleteHistory();
            else CompleteShortHistoryLater();
            return;
        }
        default: return;
    }
}
