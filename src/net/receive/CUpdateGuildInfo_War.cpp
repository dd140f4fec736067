/*
 * Receives guild-war messages from the scripts and writes them into the guild store reached
 * through DB, then asks the screens concerned to redraw. War data arrives as one entry per guild;
 * each is matched to the own guild or the enemy by its id, so the enemy must already be known to
 * the store or its entry is dropped. Scores and log pages come from tables under FamilyMgr, and
 * reading them replaces what was held before. War team events take their values straight from the
 * Lua stack, update the member's team record, and then recompute that member's forces and the
 * defence ranking of the whole side.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/local/CharacterManager.h"
#include "data/player/BioHeroData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GWarFamilyScore.h"
#include "data/player/GWarLogData.h"
#include "data/player/GWarPersonalScore.h"
#include "data/player/GWarTargetData.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/GuildMemberData.h"
#include "engine/Log.h"
#include "engine/OrderedMap.h"
#include "net/bridge/EServerQueryPvpType.h"
#include "net/bridge/LuaRead.h"
#include "net/bridge/SendData.h"
#include "net/receive/CUpdateGuildInfo.h"
#include "net/receive/ReceiveData.h"
#include "net/receive/ReceiveLinks.h"
#include "net/receive/ScriptTable.h"

// The guild-war receivers of CUpdateGuildInfo.

namespace rl = receive_links;
using TzUI::ERefresh;
using EUI = TzUI::UIName::EUI;

namespace {

constexpr int kCrystalLogOffset = 1000;  // war log ids of crystals
// The top table counts as level 1, so levels 1 to 8 are read and a ninth is logged and skipped.
constexpr int kMaxScoreDepth = 8;

// Null while there is no DB instance, so callers test the result before they touch the store.
GuildDB* Guild() { return DB::instance() != nullptr ? DB::instance()->GuildDB() : nullptr; }

// The guild of a page: the own guild or the war enemy; null for another page.
::GuildData* PageGuild(GuildDB& store, EGWarPageType page) {
    // The pointer is borrowed from the store, which stays the owner; it is null when the store
    // holds no such guild.
    if (page == eGPT_Army) return store.GuildData().get();
    if (page == eGPT_Enemy) return store.GWarEnemyData().get();
    return nullptr;
}

// Unlike PageGuild, this has no null answer: a page other than eGPT_Army gets the enemy's targets,
// so the caller must have settled the side first.
GuildDB::TargetMap& PageTargets(GuildDB& store, EGWarPageType page) {
    return page == eGPT_Army ? store.GWarArmyStageData() : store.GWarEnemyStageData();
}

// The targets of one stage type of a side, the map made when missing.
engine::OrderedMap<int, std::shared_ptr<GWarTargetData>>& StageTargets(GuildDB::TargetMap& targets,
                                                                        EGWarStageType stage) {
    // The returned reference points into the targets map. WarSide finishes with the crystals
    // before it adds the castle stage, so it holds no such reference across an insertion into that
    // map.
    if (auto* held = targets.get(stage)) return *held;
    targets.insert_or_assign(stage, engine::OrderedMap<int, std::shared_ptr<GWarTargetData>>());
    return *targets.get(stage);
}

// A target already held is returned as it is, so fields the message does not carry survive an
// update. A new one gets its stage type here because its constructor takes only the id.
std::shared_ptr<GWarTargetData> Target(engine::OrderedMap<int, std::shared_ptr<GWarTargetData>>& targets,
                                       EGWarStageType stage, int id) {
    if (auto* held = targets.get(id)) return *held;
    auto target = std::make_shared<GWarTargetData>(id);
    target->SetType(stage);
    targets.insert_or_assign(id, target);
    return target;
}

// Files a value under a key once; a key sent twice keeps its first value.
template <class V>
void KeepFirst(engine::OrderedMap<int, V>& map, int key, V value, const char* what) {
    if (map.contains(key)) {
        engine::Log::Error(std::string("UpdateFamilyWar: ") + what + " " + std::to_string(key) +
                           " is listed twice; the first is kept");
        return;
    }
    map.insert_or_assign(key, std::move(value));
}

std::vector<int> IntList(const ScriptTable& table) {
    std::vector<int> list;
    const int n = table.Length();
    // A negative length cast to size_t would ask for an enormous reservation, hence the floor of
    // 0; the loop below then adds nothing.
    list.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) list.push_back(table.IntAt(i));
    return list;
}

// One FamilyData entry of FamilyMgr.kWar into its side.
void WarSide(GuildDB& store, const ScriptTable& entry) {
    // The whole entry is read into local maps before the side is decided, so an entry of an
    // unknown guild leaves the store untouched. Castles name their defence teams by id, and the
    // hit points of those teams are looked up only when the castles are filed.
    const int familyID = entry.Int("FamilyID");
    const int point = entry.Int("Point");
    struct Crystal {
        int now, max;
    };
    engine::OrderedMap<int, Crystal> towers;
    entry.Table("TowerHP", ScriptTable::Need::Optional).ForEachEntry([&](const ScriptTable& t) {
        const int boss = t.Int("BossID");
        engine::Log::Info("Family Tower Boss ID:" + std::to_string(boss) +
                          " Monster Team:" + std::to_string(t.Int("MonsterTeam")));
        KeepFirst(towers, t.Int("TowerID"), Crystal{t.Int("BossNowHp"), t.Int("BossMaxHp")}, "crystal");
    });
    engine::OrderedMap<int, std::vector<int>> teams;
    entry.Table("TeamHP", ScriptTable::Need::Optional).ForEachEntry([&](const ScriptTable& t) {
        // The callback takes a further table out of each entry, so every entry gets its own stack
        // scope; otherwise a long list could pile up values on the Lua stack.
        LuaStackScope scope(t.State());
        KeepFirst(teams, t.Int("TeamID"), IntList(t.Table("TeamHP", ScriptTable::Need::Optional)), "defence team");
    });
    engine::OrderedMap<int, std::vector<int>> castles;
    entry.Table("BuildingTeam", ScriptTable::Need::Optional).ForEachEntry([&](const ScriptTable& t) {
        LuaStackScope scope(t.State());
        KeepFirst(castles, t.Int("BuildingID"), IntList(t.Table("TeamIDs", ScriptTable::Need::Optional)), "castle");
    });

    // The own guild is tested first. An enemy record whose id is still 0 matches nothing, so an
    // entry with FamilyID 0 can't be filed under an enemy that isn't known yet.
    EGWarPageType side;
    if (familyID == store.GuildData()->ID()) {
        side = eGPT_Army;
    } else if (store.GWarEnemyData() && store.GWarEnemyData()->ID() != 0 && familyID == store.GWarEnemyData()->ID()) {
        side = eGPT_Enemy;
    } else {
        // Neither the own guild nor the enemy the summaries named: nothing
        // of it is filed as the enemy's.
        engine::Log::Error("UpdateFamilyWar: guild " + std::to_string(familyID) +
                           " is neither the own guild nor the war enemy; its war data is ignored");
        return;
    }
    // Must come before the castles are filed: it resets every member's defended target, and the
    // loop below sets it again for those still listed. Without it, a member taken off a castle
    // would keep the old target.
    CUpdateGuildInfo::CleanMemberDefend(side);
    if (side == eGPT_Army) store.GWarArmyValue = point;
    else store.GWarEnemyValue = point;
    GuildDB::TargetMap& targets = PageTargets(store, side);
    auto& crystals = StageTargets(targets, eGST_Crystal);
    // Only the crystals listed are updated; one that the message leaves out keeps its earlier hit
    // points.
    for (const auto& [id, hp] : towers) {
        std::shared_ptr<GWarTargetData> target = Target(crystals, eGST_Crystal, id);
        target->SetTargetHp(hp.now);
        target->SetTargetMaxHp(hp.max);
    }
    // Makes the castle stage even when no castle is listed, and guarantees that the lookup inside
    // the loop finds a map to dereference.
    StageTargets(targets, eGST_Castle);
    for (const auto& [id, slots] : castles) {
        std::shared_ptr<GWarTargetData> target = Target(*targets.get(eGST_Castle), eGST_Castle, id);
        // The target may be reused from an earlier message, and SetMemberDefendTarget appends to
        // MemberTeam, so without clearing, the slots would be added again on each update.
        target->Members().clear();
        target->MemberTeam().clear();
        for (int teamID : slots) {
            // The team id also serves as the defending member's player id. The target is already
            // in the store at this point, which matters because the call looks it up there by
            // side, stage and id.
            CUpdateGuildInfo::SetMemberDefendTarget(side, eGST_Castle, id, teamID);
            // An empty slot keeps its place in MemberTeam but gets no hit points entry: slots 12,
            // 0, 15 give the team 12, 0, 15 and entries for 12 and 15 only. A team without a
            // TeamHP row gets an empty list.
            if (teamID == 0) continue;
            const std::vector<int>* hp = teams.get(teamID);
            target->Members().insert_or_assign(teamID, hp != nullptr ? *hp : std::vector<int>());
        }
    }
}

// Writes one score field; false for a key of no field.
bool FamilyField(GWarFamilyScore& s, const std::string& key, int v) {
    // A guild's score table uses the same keys as a player's, but several of them carry other
    // values: AttackType holds the enemy guild id, AttackID the number of joined members, DefendID
    // and DefendNum the building and tower counts. A change to a key here therefore doesn't carry
    // over to PersonalField.
    if (key == "AttackType") s.SetEnemyFamilyID(v);
    else if (key == "AttackID") s.SetJoinMembers(v);
    else if (key == "KillNum") s.SetAllKillNum(v);
    else if (key == "Score") s.SetScore(v);
    else if (key == "DefendID") s.SetBuildingNum(v);
    else if (key == "DefendNum") s.SetTowerNum(v);
    else if (key == "FightTimes") s.SetFightTimes(v);
    else if (key == "AlreadyFight") s.SetAlreadyFight(v);
    else return false;
    return true;
}

void PersonalField(GWarPersonalScore& s, const std::string& key, lua_State* L, int valueIdx) {
    // Handled ahead of the integer read below because this field is a boolean. The key is compared
    // in exactly this spelling.
    if (key == "DefendScuess") {
        s.SetDefendScuess(LuaRead::Bool(L, valueIdx));
        return;
    }
    const int v = LuaRead::Int(L, valueIdx);
    if (key == "AttackType") s.SetAttackType(v);
    else if (key == "AttackID") s.SetAttackID(v);
    else if (key == "KillNum") s.SetKillNum(v);
    else if (key == "Score") s.SetScore(v);
    else if (key == "DefendID") s.SetDefendID(v);
    else if (key == "DefendNum") s.SetDefendNum(v);
    else if (key == "FightTimes") s.SetFightTimes(v);
    else if (key == "AlreadyFight") s.SetAlreadyFight(v);
}

// One level of FamilyMgr.kScore: id 0 the own guild, -1 the enemy, a player id from 1.
void ScoreLevel(GuildDB& store, const ScriptTable& table, int id, int depth) {
    // This also ends loops that run through several tables; the check in the walk below only
    // catches a table that directly holds itself.
    if (depth > kMaxScoreDepth) {
        engine::Log::Error("UpdateFamilyWarScore: " + table.Where() + " is nested too deep; it is skipped");
        return;
    }
    // The kind of record is fixed by the id on entry. The top level comes in with -2 and gets
    // neither kind, so it only passes its nested tables on.
    std::shared_ptr<GWarFamilyScore> family = id == 0 || id == -1 ? std::make_shared<GWarFamilyScore>() : nullptr;
    std::shared_ptr<GWarPersonalScore> personal = id >= 1 ? std::make_shared<GWarPersonalScore>() : nullptr;
    lua_State* L = table.State();
    table.Pairs([&](int keyIdx, int valueIdx) {
        const int valueType = lua_type(L, valueIdx);
        if (valueType == LUA_TTABLE) {
            // A numeric key names whose score the nested table is: 0 and -1 give the two guilds, 7
            // gives player 7. A nested table under a text key is read with the id currently in
            // force.
            if (lua_type(L, keyIdx) == LUA_TNUMBER) id = LuaRead::Int(L, keyIdx);
            if (lua_rawequal(L, valueIdx, table.Index())) return true;  // a table holding itself
            ScriptTable nested = ScriptTable::AtStack(L, valueIdx, table.Where() + ScriptTable::KeyText(L, keyIdx));
            ScoreLevel(store, nested, id, depth + 1);
            return true;
        }
        // The key's type is tested before lua_tostring, which would turn a number key into a
        // string in place and confuse the table walk. Values that are neither numbers nor booleans
        // are passed over.
        if (lua_type(L, keyIdx) != LUA_TSTRING || (valueType != LUA_TNUMBER && valueType != LUA_TBOOLEAN)) return true;
        const std::string key = lua_tostring(L, keyIdx);
        if (family) FamilyField(*family, key, LuaRead::Int(L, valueIdx));
        else if (personal) PersonalField(*personal, key, L, valueIdx);
        return true;
    });
    // The pointer is tested along with the id because the walk may have changed the id: the top
    // level can end with 7, the last key it met, yet has no record to file. A player id met again
    // replaces the earlier record.
    if (family && id == 0) store.SetArmyScore(family);
    else if (family && id == -1) store.SetEnemyScore(family);
    else if (personal && id >= 1) store.PersonalScore().insert_or_assign(id, personal);
    rl::Refresh(ERefresh::eER_GWarResult_Change);
}

}  // namespace

void CUpdateGuildInfo::UpdateFamilyWar(lua_State* L) {
    GuildDB* store = Guild();
    if (store == nullptr) return;
    LuaStackScope scope(L);
    ScriptTable mgr = ScriptTable::Global(L, "FamilyMgr");
    ScriptTable war = mgr.Table("kWar");
    // Without a kWar table the store keeps its previous war data, but the screens are still told
    // to redraw.
    if (war) {
        store->GWarTime = war.Int("StartTime");
        store->GWarMembers = war.Int("Members");
        war.Table("FamilyData", ScriptTable::Need::Optional).ForEachEntry([&](const ScriptTable& entry) {
            WarSide(*store, entry);
        });
    }
    rl::Refresh(ERefresh::eER_GuildMain_Change);
    rl::Refresh(ERefresh::eER_GWarResult_Change);
}

void CUpdateGuildInfo::CleanMemberDefend(EGWarPageType page) {
    GuildDB* store = Guild();
    ::GuildData* guild = store != nullptr ? PageGuild(*store, page) : nullptr;
    if (guild == nullptr) return;
    // 0 stands for defending nothing.
    for (const auto& member : guild->GetMemberData()) member->WarFightDefendTarget = 0;
}

void CUpdateGuildInfo::SetMemberDefendTarget(EGWarPageType page, EGWarStageType stage, int targetID, int playerID) {
    GuildDB* store = Guild();
    if (store == nullptr) return;
    std::shared_ptr<GWarTargetData> target = store->GetGWarTargetDataByTypeID(page, stage, targetID);
    // The slot is recorded before the check for 0, so empty slots keep their position in the team.
    // Nothing is checked for duplicates here; the caller clears the list before refilling it.
    if (target) target->MemberTeam().push_back(playerID);
    if (targetID == 0 || playerID == 0) return;
    ::GuildData* guild = PageGuild(*store, page);
    if (guild == nullptr) return;
    // Each member holds a single target, so a player listed in two castles ends up with the one
    // filed last.
    if (std::shared_ptr<GuildMemberData> member = guild->GetMemberData(playerID)) member->WarFightDefendTarget = targetID;
}

void CUpdateGuildInfo::FamilyWarFight(lua_State* L) {
    const int type = StackInt(L, 2);
    const int targetID = StackInt(L, 3);
    std::vector<int> defenders;
    int buffs = 0;
    {
        LuaStackScope scope(L);
        // The ids are copied into a plain vector while the scope is open, so they remain usable
        // after the stack is restored.
        defenders = IntList(ScriptTable::AtStack(L, 4, "FamilyWarFight members", ScriptTable::Need::Optional));
        buffs = ScriptTable::AtStack(L, 5, "FamilyWarFight buffs", ScriptTable::Need::Optional).Length();
    }
    // Logged before the list is moved into the store, as its size can't be relied on afterwards.
    // The buffs are only counted for this line.
    engine::Log::Info("Buff Count:" + std::to_string(buffs) + " member Count:" + std::to_string(defenders.size()));
    GuildDB* store = Guild();
    if (store == nullptr) return;
    // The defenders, target and type are stored before the battle is requested, so they are in
    // place when the query goes out.
    store->Members = std::move(defenders);
    store->NowFightTargetID = targetID;
    store->NowFightType = type;
    // A castle asks for the guild fight kind; every other stage type is treated as a crystal.
    const int kind = type == eGST_Castle ? ReceiveData::eBRT_GuildFight : ReceiveData::eBRT_GuildCystResult;
    SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_GetBattleServerResult, kind, -1);
    if (rl::IsExistWindowUI(EUI::window_gwar)) rl::CloseWindow(EUI::window_gwar);
    SendData::luaGetFamilyWarData();
}

void CUpdateGuildInfo::UpdateFamilyWarScore(lua_State* L, int id, bool getglobal) {
    GuildDB* store = Guild();
    if (store == nullptr) return;
    LuaStackScope scope(L);
    ScriptTable table;
    if (getglobal) {
        ScriptTable mgr = ScriptTable::Global(L, "FamilyMgr");
        table = mgr.Table("kScore");
        // Players missing from the new table must not keep an old score, so the list is emptied
        // first, even when kScore turns out to be absent.
        store->PersonalScore().clear();
    } else {
        // In this mode the table on top of the stack is added to the scores already held, with no
        // clearing before and no sorting after.
        table = ScriptTable::AtStack(L, -1, "UpdateFamilyWarScore");
    }
    if (table) ScoreLevel(*store, table, id, 1);
    if (!getglobal) return;
    if (std::shared_ptr<CharData> me = CharacterManager::GetCharData())
        if (std::shared_ptr<GuildMemberData> self = store->GuildData()->GetMemberData(me->ID())) self->SetShowScore(false);
    // Sorted once, after the whole table has been filed, since ScoreLevel adds players in the
    // order it meets them.
    store->SortPersonalScore();
    // ScoreLevel asks for the redraw when there is a table. Without one the scores have just been
    // cleared, so the screen has to be told here.
    if (!table) rl::Refresh(ERefresh::eER_GWarResult_Change);
}

void CUpdateGuildInfo::UpdateFamilyWarLog(lua_State* L) {
    GuildDB* store = Guild();
    if (store == nullptr) return;
    // Cleared before reading, so a missing kWarLog leaves an empty log rather than the previous
    // one.
    store->GWarGameLog().clear();
    {
        LuaStackScope scope(L);
        ScriptTable mgr = ScriptTable::Global(L, "FamilyMgr");
        mgr.Table("kWarLog").ForEachEntry([&](const ScriptTable& page) {
            LuaStackScope pageScope(page.State());
            const auto type = static_cast<EGWarLogPageType>(page.Int("LogType"));
            auto lines = std::make_shared<GuildDB::LogList>();
            page.Table("Log", ScriptTable::Need::Optional).ForEachEntry([&](const ScriptTable& line) {
                auto log = std::make_shared<GWarLogData>();
                log->SetTime(line.Int("Time"));
                log->SetPlayerID(line.Int("AttackID"));
                int target = line.Int("TargetID");
                const int targetType = line.Int("TargetType");
                // Shifts crystal ids away from low castle ids: crystal 3 is logged as 1003, while
                // a target of another type with id 3 stays 3.
                if (targetType == 0) target += kCrystalLogOffset;
                log->SetTargetID(target);
                log->SetTargetType(targetType);
                log->SetTargetHp(line.Int("ChangeValue"));
                log->SetDestroyed(line.Bool("Destory"));
                log->SetFightTimes(line.Int("FightTimes"));
                log->SetType(type);
                lines->push_back(std::move(log));
            });
            // A repeated page is dropped whole; its lines are not merged into the first. A page
            // without lines is still filed, as an empty list.
            if (store->GWarGameLog().contains(type)) {
                engine::Log::Error("UpdateFamilyWarLog: log page " + std::to_string(static_cast<int>(type)) +
                                   " is listed twice; the first is kept");
                return;
            }
            store->GWarGameLog().insert_or_assign(type, std::move(lines));
        });
    }
    if (rl::IsExistUI(EUI::ui_gwar_game)) rl::RefreshUI(EUI::ui_gwar_game, ERefresh::eER_GWarLog_Update);
    if (rl::IsExistWindowUI(EUI::window_log)) rl::RefreshUI(EUI::window_log, ERefresh::eER_GWarLog_Update);
}

namespace {

// The member of a war team event (stack 2 guild, 3 member id); null when none.
std::shared_ptr<GuildMemberData> WarTeamMember(lua_State* L, int& type) {
    // Set before the first return, so the caller's type is filled in even when no member is found.
    // A type that is neither army nor enemy selects no guild and ends in null.
    type = StackInt(L, 2);
    const int id = StackInt(L, 3);
    GuildDB* store = Guild();
    if (store == nullptr) return nullptr;
    ::GuildData* guild = type == CUpdateGuildInfo::EFWT_Enemy  ? store->GWarEnemyData().get()
                         : type == CUpdateGuildInfo::EFWT_Army ? store->GuildData().get()
                                                               : nullptr;
    std::shared_ptr<GuildMemberData> member = guild != nullptr ? guild->GetMemberData(id) : nullptr;
    // Creates the team record on a member's first event, which lets both receivers below
    // dereference it without a check of their own.
    if (member && !member->GWarTeamData()) member->SetGWarTeamData(std::make_shared<BioHeroPlayerData>());
    return member;
}

// A missing list counts as 0, and a null hero or one that isn't a BioHeroData adds nothing: powers
// 1200, null and 800 give 2000.
int TeamPower(const std::vector<std::shared_ptr<IBioData>>* heroes) {
    int power = 0;
    if (heroes == nullptr) return power;
    for (const auto& hero : *heroes)
        if (const auto* record = dynamic_cast<const BioHeroData*>(hero.get())) power += record->Power();
    return power;
}

}  // namespace

void CUpdateGuildInfo::UpdateFamilyWarTeam(lua_State* L) {
    int type = 0;
    std::shared_ptr<GuildMemberData> member = WarTeamMember(L, type);
    if (!member) return;
    ReceiveData::_OnUpdateBioHeroPlayerData(*member->GWarTeamData(), L, 4, "_BioHeroPlayerDataAbilityBuff",
                                            "_BioHeroPlayerDataCharacterRefineBuff");
    // Must follow the update, because the forces are summed from the team just written.
    SetGwarForce(type, *member);
}

void CUpdateGuildInfo::UpdateFamilyWarTeamHero(lua_State* L) {
    int type = 0;
    std::shared_ptr<GuildMemberData> member = WarTeamMember(L, type);
    if (!member) return;
    const bool extra = LuaRead::Bool(L, 4);
    const int index = StackInt(L, 5);
    // Stack 2 and 3 were used by WarTeamMember and 4 and 5 just above, so the hero's own values
    // are read from 6 on.
    ReceiveData::_OnUpdateBioHeros(*member->GWarTeamData(), L, index, 6, extra ? 1 : 0);
    SetGwarForce(type, *member);
}

void CUpdateGuildInfo::SetGwarForce(int type, GuildMemberData& member) {
    GuildDB* store = Guild();
    if (store == nullptr) return;
    // The receivers here only pass army or enemy, as WarTeamMember finds no member for another
    // type; in a direct call, any other value counts as army.
    const EGWarPageType page = type == EFWT_Enemy ? eGPT_Enemy : eGPT_Army;
    member.SetAttackForce(TeamPower(store->GetGWarTeamHeros(page, EGWarTeamType::eGTT_Attack, member.ID)));
    member.SetDefenceForce(TeamPower(store->GetGWarTeamHeros(page, EGWarTeamType::eGTT_Defence, member.ID)));
    // One member's new defence force can move others up or down, so the whole side is ranked
    // again, and only after the new force is set.
    UpdateGWarDefendRank(page);
}

void CUpdateGuildInfo::UpdateGWarDefendRank(EGWarPageType page) {
    GuildDB* store = Guild();
    ::GuildData* guild = store != nullptr ? PageGuild(*store, page) : nullptr;
    if (guild == nullptr) return;
    // Sorting this separate list leaves the order of the guild's own member list alone. Members
    // who have not joined the war are left out and keep whatever rank they had.
    std::vector<std::shared_ptr<GuildMemberData>> joined;
    for (const auto& member : guild->GetMemberData())
        if (member->JoinWar()) joined.push_back(member);
    // Strongest defence first, with equal forces kept in guild order: forces 500, 900, 500 get
    // ranks 2, 1, 3. The stable sort keeps tied members from swapping ranks between updates while
    // the guild order stays the same.
    std::stable_sort(joined.begin(), joined.end(),
                     [](const auto& a, const auto& b) { return a->DefenceForce() > b->DefenceForce(); });
    for (std::size_t k = 0; k < joined.size(); ++k) joined[k]->WarFightDefendRank = static_cast<int>(k) + 1;
}
