/*
 * Runs one war per guild against a sample enemy, from sign-up through preparation and fighting to
 * the result. OnRequest dispatches a member's request and returns messages to send; Advance alone
 * moves a signed-up guild from phase to phase. The war's state lives in m_wars, keyed by guild id,
 * while the guild holds the phase, so the two must change together. Fight plays a whole battle at
 * once and leaves its texts in m_pending, from which FightPart hands them out on later requests.
 * The helpers at the top build wire values, teams and the enemy guild.
 */
#include "SampleGuildWar.h"

#include <algorithm>
#include <utility>

#include "SampleArena.h"
#include "SampleFight.h"
#include "SampleProtocol.h"
#include "SampleSocial.h"
#include "SampleWords.h"

namespace sampleserver {

using native::WireMessage;
using native::WireValue;

namespace {

// Server event codes of the war receivers.
constexpr int kWarData = 53, kWarFight = 54, kWarScore = 55, kWarLog = 56;
// Guild results (EFamilyUpdateType) and their war codes (EFamilyWarErrorStateCode).
constexpr int kSignUpResult = 36, kSignOutResult = 37, kWarResult = 9;
// These codes go out as the reason in RefusalOf. kWarIsFighting answers each request made in the
// wrong phase, whichever phase that is.
constexpr int kNoRight = 1, kNoWar = 2, kWarIsFighting = 3, kTargetDie = 5, kNoGems = 21;
constexpr int kEnemyData = 5;  // the summary kind of the war enemy
// The values of a guild's warState. Advance walks them in this order and returns from kEnd to
// kNone, so a full war takes four calls after the sign-up.
constexpr int kNone = 0, kSignUp = 1, kPrepare = 2, kFight = 3, kEnd = 4;
constexpr int kR4 = 4, kOwner = 5;
constexpr int kCrystal = 0, kCastle = 1;
// Keys into the asker's currency map. Fight drains kFreeGem before it touches kPayGem.
constexpr int kPayGem = 2, kFreeGem = 3;
constexpr int kDefenderHp = 500;  // each defender's three heroes

WireValue I(std::int64_t v) { return WireValue::Int(v); }
WireValue S(const std::string& v) { return WireValue::String(v); }
WireValue B(bool v) { return WireValue::Bool(v); }
using Entries = std::vector<std::pair<WireValue, WireValue>>;
std::pair<WireValue, WireValue> E(const std::string& key, WireValue v) { return {S(key), std::move(v)}; }
WireValue Ints(const std::vector<int>& list) {
    std::vector<WireValue> out;
    for (int x : list) out.push_back(I(x));
    return WireValue::List(std::move(out));
}

// Reads operand k of a request whose second value is a list. A short request, a value of another
// kind or a missing operand gives 0, so callers need no length checks but can't tell a missing
// operand from a real 0.
std::int64_t OpValue(const SampleGuild::Values& values, std::size_t k) {
    if (values.size() < 2 || values[1].kind != WireValue::Kind::List || values[1].list.size() <= k) return 0;
    return values[1].list[k].AsInt();
}

// Reads a plain integer argument. An absent one or one of another kind reads as 0, so a fight part
// query without a round asks for round 0.
int IntAt(const SampleGuild::Values& values, std::size_t k) {
    return k < values.size() && values[k].kind == WireValue::Kind::Int ? static_cast<int>(values[k].i) : 0;
}

// The team events and their sides (EFamilyWarTeamUpdateType).
constexpr int kWarTeam = 68, kWarTeamHero = 69, kWarTeamsDone = 70;
constexpr int kOwnSide = 1, kEnemySide = 2;

// The first of a Raven member's two heroes.
int RavenFirstHero(int member) { return 1004 + 2 * (member - SampleGuildWar::kEnemyMembers[0]); }

// A member's war team: its heroes (attack and defence alike).
SampleFight::Team WarTeam(const SampleGuild::Asker& me, int side, const SampleGuild::Member& m) {
    SampleFight::Team team{SampleArena::TeamHeader(0, m.id), m.name, {}};
    // The hero ids go in pairs by member: 9201 fields 1004 and 1005, 9202 fields 1006 and 1007,
    // 9203 fields 1008 and 1009. This relies on the ids in kEnemyMembers being consecutive.
    if (side == kEnemySide) {
        // Raven's: two level-1 heroes, whose fights end in a few turns.
        for (int h = 0; h < 2; ++h) team.heroes.push_back(SampleArena::HeroValues(RavenFirstHero(m.id) + h, 1, 1));
    } else if (m.id == me.id && !me.heroes.empty()) {
        // Just the asker's own heroes are at hand here. Other members, and an asker with no
        // heroes, get the stock four from 1001 to 1004.
        team.heroes = me.heroes;
    } else {
        for (int h = 1001; h <= 1004; ++h) team.heroes.push_back(SampleArena::HeroValues(h));
    }
    return team;
}

// The team events of one member: the record, its attack heroes, its defence heroes.
void AppendTeam(SampleGuild::Replies& r, int side, const SampleFight::Team& team) {
    // The second header value serves as the team's id and is repeated in each hero event, which
    // ties the heroes to their team.
    const std::int64_t id = team.header.size() > 1 ? team.header[1] : 0;
    SampleGuild::Values header = {I(side), I(id)};
    // The header holds numbers only, so the name is put in at its own place and the number
    // standing there is dropped.
    for (std::size_t k = 0; k < team.header.size(); ++k)
        header.push_back(k == SampleArena::kTeamNamePlace ? S(team.name) : I(team.header[k]));
    r.push_back(SampleGuild::FlowOf(kWarTeam, std::move(header)));
    // The same heroes go out twice, first as attack, then as defence, with positions counted from
    // 1. A team of four therefore makes nine events: one header and eight heroes.
    for (bool defence : {false, true})
        for (std::size_t h = 0; h < team.heroes.size(); ++h) {
            SampleGuild::Values hero = {I(side), I(id), B(defence), I(static_cast<std::int64_t>(h) + 1)};
            for (std::int64_t x : team.heroes[h]) hero.push_back(I(x));
            r.push_back(SampleGuild::FlowOf(kWarTeamHero, std::move(hero)));
        }
}

// One part of a fight's text. `first` marks the preparation, and round and kind go back as they
// were asked.
native::WireMessage FightPartOf(bool first, int round, int kind, const std::string& text) {
    return {kPvpRound, {B(first), I(round), I(kind), I(0), S(text)}};
}

// A FamilyMgr entry, then the event that reads it.
WireMessage WarFlow(const std::string& key, WireValue value, int code) {
    return {kGuildWarFlow, {S(key), std::move(value), I(code)}};
}

// The sample enemy: Raven, level 2, with three members who joined the war.
SampleGuild::Guild Raven(const SampleGuildWar::War& war) {
    // The enemy guild is built anew on each call from constants, with just the war id and the
    // points taken from the war. Changes made to the returned guild are lost; what must last
    // belongs in war.enemy.
    SampleGuild::Guild g;
    g.id = SampleGuildWar::kEnemyGuild, g.name = SampleWords::Guild("Raven"), g.level = 2, g.flag = 0x030201, g.cap = 24;
    g.leaderID = SampleGuildWar::kEnemyMembers[0], g.leaderName = SampleWords::Name("Corvus"), g.warID = war.id,
    g.warPoint = war.enemy.point;
    g.rank = 3;
    const char* names[] = {"Corvus", "Rook", "Jackdaw"};
    for (int k = 0; k < 3; ++k) {
        SampleGuild::Member m;
        m.id = SampleGuildWar::kEnemyMembers[k], m.name = SampleWords::Name(names[k]), m.level = 20 + k,
        m.rank = k == 0 ? kOwner : 1;
        m.joinWar = true;
        m.shownHero = RavenFirstHero(m.id), m.shownLevel = 1, m.shownStar = 1;  // the first of its war team
        g.roster[m.id] = m;
    }
    return g;
}

// The recorded leader is matched by id, an R4 by rank.
bool Leads(const SampleGuild::Guild& g, const SampleGuild::Member& m) { return m.id == g.leaderID || m.rank == kR4; }

// Fills both sides with full crystals and empty castles, then garrisons the enemy. Building ids
// start at 1, so entry 0 of kCastleSlots is a filler that keeps the id usable as the index.
void NewSides(SampleGuildWar::War& war) {
    for (SampleGuildWar::Side* side : {&war.army, &war.enemy})
        for (int b = 1; b <= 3; ++b) {
            side->crystals[b] = SampleGuildWar::kCrystalHp;
            side->castles[b] = std::vector<int>(static_cast<std::size_t>(SampleGuildWar::kCastleSlots[b]), 0);
        }
    // The enemy's members hold its first two castles.
    war.enemy.castles[1] = {SampleGuildWar::kEnemyMembers[0], SampleGuildWar::kEnemyMembers[1]};
    // The lists must keep the slot counts of kCastleSlots, two for castle 1 and three for castle
    // 2, hence the zeros. Castle 3 keeps five empty slots, so an attack on it finds no standing
    // defender and is refused with kTargetDie.
    war.enemy.castles[2] = {SampleGuildWar::kEnemyMembers[2], 0, 0};
    for (int id : SampleGuildWar::kEnemyMembers) war.enemy.teamHp[id] = {kDefenderHp, kDefenderHp, kDefenderHp};
}

// Turns one side into the nested map of the war data message. Empty castle slots are sent as 0, so
// the list length still tells the number of slots.
WireValue SideData(int guild, const SampleGuildWar::Side& side) {
    std::vector<WireValue> towers, teams, buildings;
    for (const auto& [id, hp] : side.crystals)
        towers.push_back(WireValue::Map({E("TowerID", I(id)), E("BossID", I(id)), E("MonsterTeam", I(0)),
                                         E("BossNowHp", I(hp)), E("BossMaxHp", I(SampleGuildWar::kCrystalHp))}));
    for (const auto& [id, hp] : side.teamHp) teams.push_back(WireValue::Map({E("TeamID", I(id)), E("TeamHP", Ints(hp))}));
    for (const auto& [id, slots] : side.castles)
        buildings.push_back(WireValue::Map({E("BuildingID", I(id)), E("TeamIDs", Ints(slots))}));
    return WireValue::Map({E("FamilyID", I(guild)), E("Point", I(side.point)), E("TowerHP", WireValue::List(towers)),
                           E("TeamHP", WireValue::List(teams)), E("BuildingTeam", WireValue::List(buildings))});
}

}  // namespace

// An empty optional means the request is not a war request. `g` and `m` are changed in place.
// `paid` is written only by a fight that gets past its checks, so the caller must give it a
// starting value.
std::optional<SampleGuildWar::Replies> SampleGuildWar::OnRequest(const SampleGuild::Asker& me, SampleGuild::Guild& g,
                                                                 SampleGuild::Member& m, const std::string& function,
                                                                 const Values& values, bool& paid) {
    if (function == "UIFamilyWarSignUp" || function == "UIFamilyWarSignOut") {
        const bool up = function == "UIFamilyWarSignUp";
        const int type = up ? kSignUpResult : kSignOutResult;
        // The leader and the R4s sign up; the permission grid is not asked.
        if (!Leads(g, m)) return Replies{SampleGuild::RefusalOf(g.id, type, kNoRight)};
        // Signing up needs a guild with no war, signing out one that still waits. Once Advance has
        // made the war, neither is accepted until the phase is back at kNone.
        if (g.warState != (up ? kNone : kSignUp)) return Replies{SampleGuild::RefusalOf(g.id, type, kWarIsFighting)};
        g.warState = up ? kSignUp : kNone;
        return Replies{SampleGuild::ResultOf(g.id, type, true)};
    }
    const auto war = m_wars.find(g.id);
    if (function == "UIGetFamilyWarData") return WarData(g);
    if (function == "UIGetFamilyWarLog") return Log(g);
    if (function == "UIGetFamilyWarScore") {
        // Asking for the score lowers the flag that Advance raised at the end of the war, for this
        // member alone.
        m.showScore = false;
        return Score(g);
    }
    if (function == "UIGetMemberWarTeam") {
        // The own teams are sent with or without a war, the enemy's only during one. The closing
        // event without values comes last in both cases.
        Replies r = Teams(me, g, kOwnSide);
        if (war != m_wars.end())
            for (native::WireMessage& part : Teams(me, Raven(war->second), kEnemySide)) r.push_back(std::move(part));
        r.push_back(SampleGuild::FlowOf(kWarTeamsDone, {}));
        return r;
    }
    // The first argument selects the query, the second the kind of fight, the third the round.
    // Other UIQueryPvp queries fall through to the empty result.
    if (function == "UIQueryPvp" && IntAt(values, 0) == kFightParts) return FightPart(m.id, IntAt(values, 1), IntAt(values, 2));
    if (function == "UIFamilyWarSetTeam") {
        // SetTeam and Fight fetch the war with operator[], which would create an empty one for an
        // unknown guild. This check, and the one before Fight, make sure the entry exists.
        if (war == m_wars.end()) return Replies{SampleGuild::RefusalOf(g.id, kWarResult, kNoWar)};
        return SetTeam(g, m, values);
    }
    if (function == "UIFamilyWarFight") {
        if (war == m_wars.end()) return Replies{SampleGuild::RefusalOf(g.id, kWarResult, kNoWar)};
        return Fight(me, g, m, values, paid);
    }
    return std::nullopt;
}

// Each call moves a guild by one phase, and a guild without a sign-up stays as it is. The pointers
// are used unchecked, so none may be null.
void SampleGuildWar::Advance(std::vector<SampleGuild::Guild*> guilds) {
    const int now = SampleSocial::Now();
    for (SampleGuild::Guild* g : guilds) {
        switch (g->warState) {
            case kSignUp: {
                War war;
                war.id = m_nextWar++;
                war.start = now;
                NewSides(war);
                // An assignment, so an entry left under this guild id is replaced. The guild keeps
                // the war's id as well, and both are dropped together in kEnd.
                m_wars[g->id] = war;
                g->warID = war.id;
                g->warState = kPrepare;
                break;
            }
            case kPrepare: {
                // The fight starts when the preparation ends; Raven strikes first.
                War& war = m_wars[g->id];
                // Moves the start back so that the preparation ends exactly now. With now at 10000
                // and 60 minutes of preparation, the start becomes 6400.
                war.start = now - kPrepareMinutes * 60;
                war.army.crystals[1] -= kCrystalHit;
                // The enemy's opening hit takes the own crystal 1 from 300 to 200. The log line
                // matches it: side 2, crystal 1, change 100, first fight, not destroyed.
                war.log.push_back({2, now, kEnemyMembers[0], kCrystal, 1, kCrystalHit, 1, false});
                g->warState = kFight;
                break;
            }
            case kFight:
                g->warState = kEnd;
                // Set for each member, so a flag left from an earlier war is cleared for those who
                // did not join this one.
                for (auto& [id, member] : g->roster) member.showScore = member.joinWar;
                break;
            case kEnd:
                g->warState = kNone;
                g->warID = 0;
                // From here on the log and the scores are gone; Log then answers with empty pages
                // and Score with zero figures.
                m_wars.erase(g->id);
                for (auto& [id, member] : g->roster) member.warFights = 0;
                break;
            default: break;
        }
    }
}

SampleGuildWar::Replies SampleGuildWar::WarData(const SampleGuild::Guild& g) const {
    const auto it = m_wars.find(g.id);
    // Without a war the reply is the guild's own summary and one event without values.
    if (it == m_wars.end()) return Replies{SampleGuild::SummaryOf(1, g), SampleGuild::FlowOf(39, {})};
    const War& war = it->second;
    const SampleGuild::Guild raven = Raven(war);
    // The enemy's summary and members and then the own members come before the war data, which
    // names members by id only.
    Replies r{SampleGuild::SummaryOf(kEnemyData, raven)};
    for (const auto& [id, member] : raven.roster) r.push_back(SampleGuild::MemberOf(raven, member));
    for (const auto& [id, member] : g.roster) r.push_back(SampleGuild::MemberOf(g, member));
    const WireValue data = WireValue::Map({E("StartTime", I(war.start)), E("Members", I(static_cast<int>(g.roster.size()))),
                                           E("FamilyData", WireValue::List({SideData(g.id, war.army),
                                                                            SideData(kEnemyGuild, war.enemy)}))});
    r.push_back(WarFlow("kWar", data, kWarData));
    return r;
}

SampleGuildWar::Replies SampleGuildWar::SetTeam(SampleGuild::Guild& g, SampleGuild::Member& m, const Values& values) {
    if (!Leads(g, m) && m.rank != kOwner) return Replies{SampleGuild::RefusalOf(g.id, kWarResult, kNoRight)};
    if (g.warState != kPrepare) return Replies{SampleGuild::RefusalOf(g.id, kWarResult, kWarIsFighting)};
    War& war = m_wars[g.id];
    // The operand list holds the castle, then one member per slot. For castle 2, the list 2, 11,
    // 0, 12 puts member 11 in the first slot and 12 in the third.
    const int castle = static_cast<int>(OpValue(values, 0));
    auto slots = war.army.castles.find(castle);
    if (slots == war.army.castles.end()) return Replies{SampleGuild::RefusalOf(g.id, kWarResult, 18)};
    std::vector<int> team;
    for (std::size_t k = 0; k < slots->second.size(); ++k) {
        const int id = static_cast<int>(OpValue(values, k + 1));
        // A member who is unknown or has not joined leaves the slot empty instead of failing the
        // request. The count test comes first because roster[id] would add an entry for an unknown
        // id.
        team.push_back(g.roster.count(id) != 0 && g.roster[id].joinWar ? id : 0);
    }
    // A member holds one castle: set here, it leaves any other.
    for (auto& [other, held] : war.army.castles)
        if (other != castle)
            for (int& id : held)
                if (id != 0 && std::find(team.begin(), team.end(), id) != team.end()) id = 0;
    slots->second = team;
    // Rebuilt from all castles, so a member who lost a slot also loses the hit points entry.
    // Resetting everyone to full is harmless here, since teams can be set only in the preparation.
    war.army.teamHp.clear();
    for (const auto& [id, held] : war.army.castles)
        for (int member : held)
            if (member != 0) war.army.teamHp[member] = {kDefenderHp, kDefenderHp, kDefenderHp};
    return WarData(g);
}

SampleGuildWar::Replies SampleGuildWar::Fight(const SampleGuild::Asker& me, SampleGuild::Guild& g,
                                              SampleGuild::Member& m, const Values& values, bool& paid) {
    // All checks come before the payment, so a refused attack costs no gems and leaves no trace in
    // the score or the log.
    if (g.warState != kFight) return Replies{SampleGuild::RefusalOf(g.id, kWarResult, kWarIsFighting)};
    if (!m.joinWar) return Replies{SampleGuild::RefusalOf(g.id, kWarResult, 16)};
    War& war = m_wars[g.id];
    // The operands are the target's type, its id and three buff stack levels.
    const int type = static_cast<int>(OpValue(values, 0));
    const int target = static_cast<int>(OpValue(values, 1));
    std::vector<int> buffs;
    int cost = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        // The clamp keeps the level inside kBuffCost, whose indexes run from 0 to 5. Levels 2, 0
        // and 5 cost 20 + 0 + 160 = 180 gems.
        const int stacks = std::clamp(static_cast<int>(OpValue(values, k + 2)), 0, 5);
        buffs.push_back(stacks);
        cost += kBuffCost[stacks];
    }
    // The target, as it stands: a crystal's hit points, a castle's standing defenders.
    const auto standing = [&war](int id) {
        // A defender stands while at least one hero has hit points left. A member without an entry
        // gets an empty list and counts as fallen.
        const std::vector<int>& hp = war.enemy.teamHp[id];
        return std::any_of(hp.begin(), hp.end(), [](int h) { return h > 0; });
    };
    std::vector<int> defenders, fought;
    int crystalHp = 0;
    if (type == kCrystal) {
        auto it = war.enemy.crystals.find(target);
        if (it == war.enemy.crystals.end()) return Replies{SampleGuild::RefusalOf(g.id, kWarResult, 17)};
        if (it->second <= 0) return Replies{SampleGuild::RefusalOf(g.id, kWarResult, kTargetDie)};
        crystalHp = it->second;
    } else {
        auto it = war.enemy.castles.find(target);
        if (it == war.enemy.castles.end()) return Replies{SampleGuild::RefusalOf(g.id, kWarResult, 18)};
        // `defenders` takes everyone in the castle, `fought` only those still standing, in slot
        // order. The first decides later whether the castle is destroyed, the second sets the
        // order of the waves.
        for (int id : it->second)
            if (id != 0) {
                defenders.push_back(id);
                if (standing(id)) fought.push_back(id);
            }
        if (fought.empty()) return Replies{SampleGuild::RefusalOf(g.id, kWarResult, kTargetDie)};
    }
    std::map<int, std::int64_t>& wallet = *me.currencies;
    if (wallet[kFreeGem] + wallet[kPayGem] < cost) return Replies{SampleGuild::RefusalOf(g.id, kWarResult, kNoGems)};
    // Free gems go first and paid gems cover the rest. A cost of 50 with 30 free gems takes 30
    // free and 20 paid; the check above ensures the paid ones suffice.
    const std::int64_t free = std::min<std::int64_t>(cost, wallet[kFreeGem]);
    wallet[kFreeGem] -= free;
    wallet[kPayGem] -= cost - free;
    paid = cost > 0;

    // The fight, with both sides' teams sent first.
    Replies r;
    const SampleFight::Team attacker = WarTeam(me, kOwnSide, m);
    AppendTeam(r, kOwnSide, attacker);
    const SampleGuild::Guild raven = Raven(war);
    SampleFight::WarOutcome outcome;
    bool destroyed = false;
    int change = 0;
    if (type == kCrystal) {
        std::vector<std::pair<int, int>> guards;
        // One guard for each hundred hit points, the last taking what remains: 200 left gives two
        // guards with 100 each.
        for (int left = crystalHp; left > 0; left -= kGuardHp) guards.emplace_back(kCrystalGuard, std::min(left, kGuardHp));
        outcome = SampleFight::PlayCrystal(attacker, guards, kCrystalScene, "war crystal fight");
        // One wave won is enough for the hit, and more waves don't add to it. The crystal loses at
        // most 100 a fight, so a full one needs three successful attacks.
        if (outcome.wavesWon > 0) {
            change = std::min(crystalHp, kCrystalHit);
            war.enemy.crystals[target] -= change;
            destroyed = war.enemy.crystals[target] <= 0;
        }
    } else {
        std::vector<SampleFight::Team> teams;
        // `teams` is filled in the order of `fought`, so wave k of the fight belongs to fought[k].
        // The loop that fells the beaten defenders depends on this.
        for (int id : fought) {
            const auto member = raven.roster.find(id);
            SampleGuild::Member defender = member != raven.roster.end() ? member->second : SampleGuild::Member{};
            defender.id = id;
            teams.push_back(WarTeam(me, kEnemySide, defender));
            AppendTeam(r, kEnemySide, teams.back());
        }
        outcome = SampleFight::PlayCastle(attacker, teams, kCastleScene, "war castle fight");
        // The defenders beaten fall.
        for (int k = 0; k < outcome.wavesWon && k < static_cast<int>(fought.size()); ++k)
            for (int& h : war.enemy.teamHp[fought[static_cast<std::size_t>(k)]]) change += h, h = 0;
        // Asked of all the castle's defenders after the losses are booked, so the castle counts as
        // destroyed only when the last one has fallen, over however many fights that took.
        destroyed = std::none_of(defenders.begin(), defenders.end(), standing);
    }
    // Keeps one fight per member: a new attack replaces parts not yet fetched.
    m_pending[m.id] = {type == kCrystal ? kCrystalFight : kCastleFight, outcome.prepare, outcome.records};
    ++m.warFights;
    ++war.fights[m.id];
    // A fight that destroys its target earns 50 points, any other 10, even a lost one. The guild
    // gains the same amount, and g.warPoint is kept equal to the army's points.
    war.score[m.id] += destroyed ? 50 : 10;
    if (destroyed) ++war.kills[m.id];
    war.army.point += destroyed ? 50 : 10;
    g.warPoint = war.army.point;
    int time = SampleSocial::Now();
    // Keeps log times strictly rising. Two fights in second 1000 are logged at 1000 and 1001.
    if (!war.log.empty() && war.log.back().time >= time) time = war.log.back().time + 1;
    war.log.push_back({1, time, m.id, type, target, change, war.fights[m.id], destroyed});
    r.push_back(SampleGuild::FlowOf(kWarFight, {I(type), I(target), Ints(fought), Ints(buffs)}));
    return r;
}

SampleGuildWar::Replies SampleGuildWar::FightPart(int member, int kind, int round) {
    const auto it = m_pending.find(member);
    // With no stored fight, or one of another kind, the answer is an empty part for the same
    // round, so the request still gets a reply.
    if (it == m_pending.end() || it->second.kind != kind) return Replies{FightPartOf(round < 0, round, kind, "")};
    const Pending& fight = it->second;
    // The preparation can be fetched repeatedly, as reading it removes nothing.
    if (round < 0) return Replies{FightPartOf(true, round, kind, fight.prepare)};
    const std::string record =
        round < static_cast<int>(fight.records.size()) ? fight.records[static_cast<std::size_t>(round)] : std::string();
    Replies r{FightPartOf(false, round, kind, record)};
    // Asking for the last record, or any round beyond it, drops the fight. With three records that
    // is round 2. The text was copied before this, because erasing the entry makes `fight`
    // invalid.
    if (round + 1 >= static_cast<int>(fight.records.size())) m_pending.erase(it);
    return r;
}

SampleGuildWar::Replies SampleGuildWar::Teams(const SampleGuild::Asker& me, const SampleGuild::Guild& g,
                                              int side) const {
    Replies r;
    // Covers the whole roster, whether or not a member joined the war.
    for (const auto& [id, member] : g.roster) AppendTeam(r, side, WarTeam(me, side, member));
    return r;
}

SampleGuildWar::Replies SampleGuildWar::Log(const SampleGuild::Guild& g) const {
    std::vector<WireValue> army, enemy;
    if (const auto it = m_wars.find(g.id); it != m_wars.end())
        for (const LogLine& l : it->second.log)
            (l.side == 1 ? army : enemy)
                .push_back(WireValue::Map({E("Time", I(l.time)), E("AttackID", I(l.attacker)), E("TargetID", I(l.target)),
                                           E("TargetType", I(l.targetType)), E("ChangeValue", I(l.change)),
                                           E("Destory", B(l.destroyed)), E("FightTimes", I(l.fights))}));
    // Both pages are sent even when empty: page 1 holds the own guild's attacks, page 2 the
    // enemy's.
    const WireValue pages = WireValue::List({WireValue::Map({E("LogType", I(1)), E("Log", WireValue::List(army))}),
                                             WireValue::Map({E("LogType", I(2)), E("Log", WireValue::List(enemy))})});
    return Replies{WarFlow("kWarLog", pages, kWarLog)};
}

SampleGuildWar::Replies SampleGuildWar::Score(const SampleGuild::Guild& g) const {
    // The map is keyed by member id, with key 0 for the own guild's totals and -1 for the enemy's.
    Entries levels;
    int joined = 0, fought = 0, fights = 0, kills = 0, castles = 0, crystals = 0, score = 0;
    const auto it = m_wars.find(g.id);
    for (const auto& [id, member] : g.roster) {
        if (!member.joinWar) continue;
        ++joined;
        if (it == m_wars.end()) continue;
        const War& war = it->second;
        // Looks a member up without adding an entry, as the war is const here; a member who has
        // not fought reads as 0. The capture copies id under its own name because C++17 lambdas
        // can't capture a structured binding directly.
        const auto at = [id = id](const std::map<int, int>& map) {
            const auto f = map.find(id);
            return f != map.end() ? f->second : 0;
        };
        if (at(war.fights) > 0) ++fought;
        fights += at(war.fights), kills += at(war.kills), score += at(war.score);
        // Stays 0 when the member holds no castle, which works because building ids start at 1.
        int defended = 0;
        for (const auto& [castle, held] : war.army.castles)
            if (std::find(held.begin(), held.end(), id) != held.end()) defended = castle;
        levels.emplace_back(I(id), WireValue::Map({E("KillNum", I(at(war.kills))), E("Score", I(at(war.score))),
                                                   E("DefendID", I(defended)), E("DefendNum", I(0)),
                                                   E("DefendScuess", B(true)), E("FightTimes", I(at(war.fights)))}));
    }
    // Counts log lines rather than current hit points, so only targets destroyed by the own side
    // add to the totals.
    if (it != m_wars.end())
        for (const LogLine& l : it->second.log)
            if (l.side == 1 && l.destroyed) ++(l.targetType == kCastle ? castles : crystals);
    // The guild figures under the receiver's keys: AttackID the members who
    // joined, DefendID the castles taken, DefendNum the crystals.
    levels.emplace_back(I(0), WireValue::Map({E("AttackID", I(joined)), E("KillNum", I(kills)), E("Score", I(score)),
                                              E("DefendID", I(castles)), E("DefendNum", I(crystals)),
                                              E("FightTimes", I(fights)), E("AlreadyFight", I(fought))}));
    // The enemy's row is fixed: its three members count as joined and the other figures are 0.
    levels.emplace_back(I(-1), WireValue::Map({E("AttackID", I(3)), E("KillNum", I(0)), E("Score", I(0)),
                                               E("DefendID", I(0)), E("DefendNum", I(0)), E("FightTimes", I(0)),
                                               E("AlreadyFight", I(0))}));
    Replies r;
    for (const auto& [id, member] : g.roster) r.push_back(SampleGuild::MemberOf(g, member));
    r.push_back(WarFlow("kScore", WireValue::Map(std::move(levels)), kWarScore));
    return r;
}

}  // namespace sampleserver
