/*
 * Answers the guild requests of the sample world by changing guild records held in memory and
 * returning the messages the client is to read. OnRequest takes a request by name, first serving
 * those that need no guild, then finding the asker's guild and member record and offering the
 * request to one handler after another until one claims it. Handlers check rank, guild state and
 * wallet before they change anything, so a refusal leaves those three as they were. Purchases are
 * taken straight from the asker's wallet map and reported through the paid flag. The guild war
 * object works on the same records and builds its messages with the static helpers.
 */
#include "SampleGuild.h"

#include "SampleGuildWar.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "SampleProtocol.h"
#include "SampleSocial.h"
#include "SampleWords.h"

namespace sampleserver {

using native::WireMessage;
using native::WireValue;

namespace {

// Server event codes the guild receivers listen to.
constexpr int kFamilyData = 30, kFamilyLog = 31, kFamilyMember = 32, kFamilyResult = 33, kDeleteMember = 37,
              kRefreshMemberUI = 38, kRefreshMainUI = 39;
// Data kinds of kFamilyData.
constexpr int kSelf = 1, kJoinList = 2, kSelfApply = 3, kSearch = 4;
// Result kinds (EFamilyUpdateType).
constexpr int kCreateResult = 1, kJoinResult = 2, kLeaveResult = 7, kInfoResult = 10, kRecruitResult = 11,
              kGetJoin = 14, kSearchResult = 18, kAutoJoinResult = 19, kDeleteResult = 20, kDonateResult = 23,
              kClearDonateResult = 24, kJoinedAtOnce = 33, kRejectResult = 4, kAllowResult = 5, kKickResult = 6,
              kAppointResult = 8, kRankResult = 21, kJobResult = 22, kWarMemberResult = 35;
// Refusal codes (EFamilyWarErrorStateCode).
constexpr int kNoPrivilege = 1, kWarIsFighting = 3, kCDTime = 8, kCurrencyNotEnough = 21;
// Ranks and war states.
constexpr int kApplicant = 0, kR1 = 1, kR3 = 3, kR4 = 4, kOwner = 5, kSignUp = 1, kPrepare = 2;
// The lowest rank allowed each management function (the guild permission grid).
constexpr int kAssignJobRank = kOwner, kSetRankRank = kR4, kKickRank = kR4, kAcceptRank = kR3;
// Wallet slots.
constexpr int kGold = 1, kPayGem = 2, kFreeGem = 3, kContribution = 5;
// Log kinds.
constexpr int kLogCreate = 0, kLogJoin = 4, kLogLeave = 5, kLogDonate = 6, kLogInfo = 8, kLogRecruit = 9;

// The price is taken in the row's unit, while earn is credited twice: to the donor as contribution
// and to the guild as gold.
struct DonateRow {
    int id, earn, unit, price;  // unit: 1 gold, 2 paid gems, 3 free gems
};
// The sample's guild donation table.
constexpr DonateRow kDonate[] = {{1, 10, 1, 1000}, {2, 25, 1, 2500}, {3, 60, 1, 5000}, {4, 50, 2, 20}, {5, 120, 2, 50}};

WireValue I(std::int64_t v) { return WireValue::Int(v); }
WireValue S(const std::string& v) { return WireValue::String(v); }
WireValue B(bool v) { return WireValue::Bool(v); }

// An index past the end yields a shared default value instead of undefined behaviour, so handlers
// can read optional arguments without checking the length first.
const WireValue& At(const SampleGuild::Values& values, std::size_t k) {
    static const WireValue nil;
    return k < values.size() ? values[k] : nil;
}
// Accepts a number sent as text as well as a numeric value. Text that does not start with a number
// gives 0, because atoll does.
std::int64_t IntAt(const SampleGuild::Values& values, std::size_t k) {
    const WireValue& v = At(values, k);
    return v.kind == WireValue::Kind::String ? std::atoll(v.s.c_str()) : v.AsInt();
}
// Value k of a value-table request: the FamilyOpValues list after its count.
std::int64_t OpValue(const SampleGuild::Values& values, std::size_t countAt, std::size_t k = 0) {
    // The count itself is not read; the list behind it decides. With countAt 0 the list is value
    // 1; guild creation passes 1 because the name comes first, so its list is value 2. A missing
    // list or a short one gives 0, which callers cannot tell from a 0 that was sent.
    const WireValue& list = At(values, countAt + 1);
    if (list.kind != WireValue::Kind::List || list.list.size() <= k) return 0;
    return list.list[k].AsInt();
}

// The event code goes in front, so the first entry of the given values becomes the second value on
// the receiver's stack.
WireMessage Flow(int code, std::vector<WireValue> values) {
    values.insert(values.begin(), I(code));
    return {kGuildFlow, std::move(values)};
}
// The fourth value is 0 here and the fifth is a text, whereas Refused sends 1 there and a number.
// The two layouts must stay distinct, since the type of the last value depends on it.
WireMessage Result(int guild, int type, bool success, const std::string& reason) {
    return Flow(kFamilyResult, {I(guild), I(type), I(success ? 1 : 0), I(0), S(reason)});
}
// For refusals with a numeric code; success is fixed at 0.
WireMessage Refused(int guild, int type, int code) {
    return Flow(kFamilyResult, {I(guild), I(type), I(0), I(1), I(code)});
}

// Stack 2 to 38 of a guild summary.
WireMessage Summary(int kind, const SampleGuild::Guild& g, bool clearList) {
    // The receiver reads by position, so a field may not be added, dropped or moved. These 16
    // values fill stack 2 to 17, the four jobs 18 to 21, the skill values 22 to 25, the gold 26,
    // the raid 27 to 32, the war 33 to 37 and the clear flag 38.
    std::vector<WireValue> v = {I(kind), I(g.id), I(g.leaderID), S(g.leaderName), I(g.level), I(g.exp), I(g.flag),
                                S(g.name), S(g.recruit), S(g.info), I(g.createTime), I(g.Count()), I(0), I(g.force),
                                I(g.rank), B(g.freeJoin)};
    for (int holder : g.jobs) v.push_back(I(holder));
    // With no order in use usedSkill is 0, which is no key of the skill map, and the level is then
    // sent as 0. An order whose time has run out is still sent, together with its end time.
    const auto used = g.skills.find(g.usedSkill);
    for (int x : {g.markedSkill, g.usedSkill, used != g.skills.end() ? used->second.level : 0, g.usedUntil}) v.push_back(I(x));
    v.push_back(I(g.gold));
    for (int x : {g.raidDamage, 0, g.raidMode, g.raidModeBy, g.raidNextMode, g.raidNextBy}) v.push_back(I(x));
    for (int x : {g.warID, g.warState, g.warPoint, 0, g.warRank}) v.push_back(I(x));  // war id, state, points, wins, rank
    v.push_back(B(clearList));
    return Flow(kFamilyData, std::move(v));
}

// Serves roster members and applicants alike; the rank tells them apart, 0 being an applicant. The
// order of the values is fixed here too.
WireMessage MemberOf(const SampleGuild::Guild& g, const SampleGuild::Member& m) {
    std::vector<WireValue> v = {I(g.id), I(m.id), I(m.level), I(1), S(m.name), I(m.lastLogin), I(0), I(0), I(m.rank)};
    // Pads to three donation rows with 0, so the values after them keep their positions even if a
    // member has fewer.
    for (std::size_t k = 0; k < 3; ++k) v.push_back(I(k < m.donate.size() ? m.donate[k] : 0));
    for (int x : {m.donateTime, 0, 0, 0, 0, m.joinTime, m.joinWar ? 1 : 0, m.showScore ? 1 : 0, m.shownHero,
                  m.shownLevel, m.shownStar, m.warFights})
        v.push_back(I(x));
    return Flow(kFamilyMember, std::move(v));
}

// The sample's guild skill table: per group its research gold and time by
// level reached (index level - 1), and for an order its use gold, duration and
// cool-down.
struct SkillRow {
    // Research reads the arrays at the current level, which is the index of the level to be
    // reached: going from level 1 to 2 uses index 1, so 2000 gold and 1200 seconds. Index 0 is the
    // entry for level 1, where the guilds' skills start.
    int group;
    bool order;
    int needGold[3], needTime[3], useGold, duration, cooldown;
};
constexpr SkillRow kSkills[] = {{1, true, {1000, 2000, 3000}, {600, 1200, 1800}, 200, 3600, 7200},
                                {2, false, {1000, 2000, 3000}, {600, 1200, 1800}, 0, 0, 0},
                                {3, false, {1000, 2000, 3000}, {600, 1200, 1800}, 0, 0, 0}};
// The pointer refers to the constant table and stays valid; an unknown group gives null, which the
// caller must test.
const SkillRow* SkillOf(int group) {
    for (const SkillRow& r : kSkills)
        if (r.group == group) return &r;
    return nullptr;
}
constexpr int kSkillData = 44;
constexpr int kMarkResult = 28, kResearchResult = 29, kUseResult = 30, kClearResearchResult = 31, kClearCDResult = 42;
constexpr int kAdjustSkillRank = 3;

WireMessage SkillData(const SampleGuild::Guild& g, int group, const SampleGuild::Skill& s) {
    return Flow(kSkillData, {I(group), I(s.level), I(s.exp), I(s.researchEnd), I(s.cdEnd), I(1), I(g.id)});
}

// The whole member list, applicants last, then the member screen's refresh.
SampleGuild::Replies MemberList(const SampleGuild::Guild& g) {
    // Both maps are walked in order of character id. The refresh comes last so that the screen is
    // redrawn once the records have arrived.
    SampleGuild::Replies r;
    for (const auto& [id, member] : g.roster) r.push_back(MemberOf(g, member));
    for (const auto& [id, member] : g.applicants) r.push_back(MemberOf(g, member));
    r.push_back(Flow(kRefreshMemberUI, {}));
    return r;
}

// The id is not stored with the line; the caller passes its position in the log, counted from 1.
WireMessage LogOf(const SampleGuild::LogLine& l, int id) {
    return Flow(kFamilyLog, {I(l.date), I(l.type), I(id), I(l.para1), I(l.para2), S(l.str1), S(l.str2)});
}

void AddLog(SampleGuild::Guild& g, int type, const std::string& who, int para1 = 0) {
    // Several lines in one second push the date ahead of the clock: three lines written at second
    // 100 get 100, 101 and 102. The dates in a log therefore rise strictly, which the check
    // against the last line alone relies on.
    int date = SampleSocial::Now();
    // One line a second per guild keeps every line's date (its key) apart.
    if (!g.log.empty() && g.log.back().date >= date) date = g.log.back().date + 1;
    g.log.push_back({date, type, para1, 0, who, g.name});
}

// Looks the slots up with find, so a wallet without gems counts as 0 and gains no entries from
// being asked.
std::int64_t Gems(const std::map<int, std::int64_t>& wallet) {
    const auto at = [&wallet](int slot) {
        auto it = wallet.find(slot);
        return it != wallet.end() ? it->second : 0;
    };
    return at(kPayGem) + at(kFreeGem);
}
// Free gems are spent first, then paid ones.
void PayGems(std::map<int, std::int64_t>& wallet, std::int64_t price) {
    // With 30 free and 100 paid gems, a price of 50 takes 30 free and 20 paid, leaving 0 and 80.
    // The caller must have compared the price with Gems first: nothing here stops the paid slot
    // from going below zero.
    const std::int64_t free = std::min(price, wallet[kFreeGem]);
    wallet[kFreeGem] -= free;
    wallet[kPayGem] -= price - free;
}

// Also guards the join setting, not just the two texts.
bool MayEditTexts(int rank) { return rank >= kR3; }

// The asker as a new member, showing the first hero of its war team.
SampleGuild::Member MemberFor(const SampleGuild::Asker& me) {
    // The rank is left at the default, so the caller sets the one it means. Without a war team the
    // record keeps the default hero 1001, level 20, 3 stars.
    SampleGuild::Member m;
    m.id = me.id, m.name = me.name, m.level = me.level;
    if (!me.heroes.empty()) {
        const SampleFight::HeroValues& first = me.heroes.front();
        m.shownHero = static_cast<int>(first[0]), m.shownLevel = static_cast<int>(first[1]),
        m.shownStar = static_cast<int>(first[2]);
    }
    return m;
}

}  // namespace

// Defined here and not in the header because the war class is just declared there, and the
// unique_ptr needs the complete type to destroy it.
SampleGuild::~SampleGuild() = default;

// The sample guilds have an empty roster; their size is the members number alone, so Dawn counts
// 12 of 26 and Ember 24 of 24, which is full. Their leaders are an id and a name without a Member
// record, so GuildOf finds no guild for them.
SampleGuild::SampleGuild() : m_war(std::make_unique<SampleGuildWar>()) {
    Guild dawn;
    dawn.id = 301, dawn.name = SampleWords::Guild("Dawn"), dawn.level = 3, dawn.flag = 0x020102, dawn.cap = 26, dawn.members = 12;
    dawn.force = 52000, dawn.rank = 2, dawn.createTime = 1'690'000'000, dawn.freeJoin = true;
    dawn.leaderID = 9001, dawn.leaderName = SampleWords::Name("Aurora"), dawn.recruit = "Everyone welcome", dawn.info = "Raid at nine";
    Guild ember;
    ember.id = 302, ember.name = SampleWords::Guild("Ember"), ember.level = 2, ember.flag = 0x030303, ember.cap = 24, ember.members = 24;
    ember.force = 61000, ember.rank = 1, ember.createTime = 1'680'000'000;
    ember.leaderID = 9002, ember.leaderName = SampleWords::Name("Blaze"), ember.recruit = "Level 30 and up";
    Guild frost;
    frost.id = 303, frost.name = SampleWords::Guild("Frost"), frost.level = 5, frost.flag = 0x050401, frost.cap = 30, frost.members = 18;
    frost.force = 38000, frost.rank = 3, frost.createTime = 1'695'000'000;
    frost.leaderID = 9003, frost.leaderName = SampleWords::Name("Crystal"), frost.recruit = "Active players";
    Guild gale;
    gale.id = 304, gale.name = SampleWords::Guild("Gale"), gale.level = 1, gale.cap = 22, gale.members = 3;
    gale.force = 9000, gale.rank = 4, gale.createTime = 1'699'000'000, gale.freeJoin = true;
    gale.leaderID = 9004, gale.leaderName = SampleWords::Name("Drift"), gale.recruit = "<b>Newcomers</b>";
    m_guilds = {dawn, ember, frost, gale};
}

// These statics hand the helpers of the unnamed namespace to the guild war, so that its messages
// share one layout with the ones built here.
native::WireMessage SampleGuild::FlowOf(int code, Values values) { return Flow(code, std::move(values)); }
native::WireMessage SampleGuild::ResultOf(int guild, int type, bool success) { return Result(guild, type, success, ""); }
native::WireMessage SampleGuild::RefusalOf(int guild, int type, int code) { return Refused(guild, type, code); }
native::WireMessage SampleGuild::SummaryOf(int kind, const Guild& g) { return Summary(kind, g, false); }
// The namespace qualifier is needed: inside the class a plain MemberOf would name this function
// again and recurse without end.
native::WireMessage SampleGuild::MemberOf(const Guild& g, const Member& m) { return sampleserver::MemberOf(g, m); }

// False tells the caller that the line is no guild command.
bool SampleGuild::Command(const std::string& line) {
    if (line != "war next") return false;
    // Collects pointers to the stored guilds, not copies, so that the war works on the same
    // records the requests read.
    std::vector<Guild*> guilds;
    for (Guild& g : m_guilds) guilds.push_back(&g);
    m_war->Advance(guilds);
    return true;
}

// The pointer goes into m_guilds and must not be kept across requests: founding a guild can move
// the vector's elements, and dissolving one shifts those behind it.
SampleGuild::Guild* SampleGuild::Find(int id) {
    auto it = std::find_if(m_guilds.begin(), m_guilds.end(), [id](const Guild& g) { return g.id == id; });
    return it != m_guilds.end() ? &*it : nullptr;
}

// Looks at rosters alone, so a character with a pending application has no guild yet. Joining and
// founding both test this first, which keeps an asker from entering a second guild.
SampleGuild::Guild* SampleGuild::GuildOf(int character) {
    for (Guild& g : m_guilds)
        if (g.roster.count(character)) return &g;
    return nullptr;
}

std::optional<SampleGuild::Replies> SampleGuild::OnRequest(const Asker& me, const std::string& function,
                                                           const Values& values, bool& paid) {
    // This and the next three requests come before the guild lookup because a character without a
    // guild may send them.
    if (function == "UIGetFamilyJoin") return List(me, At(values, 0).AsString());
    if (function == "UIGetCharApply") {
        // The applied id can outlive its guild, since dissolving does not clear m_applied; Find
        // then gives null and the application counts as gone.
        auto it = m_applied.find(me.id);
        Guild* g = it != m_applied.end() ? Find(it->second) : nullptr;
        if (g == nullptr || GuildOf(me.id) != nullptr) return std::nullopt;  // nothing pending: acknowledged
        return Replies{Summary(kSelfApply, *g, false), Flow(kRefreshMainUI, {})};
    }
    if (function == "UIJoinFamily") return Join(me, static_cast<int>(IntAt(values, 0)));
    if (function == "UIFamilyCreate")
        return Create(me, At(values, 0).AsString(), static_cast<int>(OpValue(values, 1)), paid);

    Guild* g = GuildOf(me.id);
    if (g == nullptr) return std::nullopt;
    // GuildOf has just found this key, so the subscript cannot insert an empty member. The
    // reference stays valid until the member is erased from the roster.
    Member& m = g->roster[me.id];
    if (function == "UIGetFamilyData" || function == "UIGetUpdateFamilyData")
        return Replies{Summary(kSelf, *g, false), Flow(kRefreshMainUI, {})};
    if (function == "UIGetFamilyMember" || function == "UIGetUpdateFamilyMember") return MemberList(*g);
    // Each handler returns no value for a name it does not know, which passes the request on; a
    // refusal is a value and ends the chain. A handler must therefore not refuse before it has
    // recognised the name.
    if (std::optional<Replies> managed = Manage(*g, m, function, values)) return managed;
    if (std::optional<Replies> skills = Skills(me, *g, m, function, values, paid)) return skills;
    if (std::optional<Replies> raid = Raid(me, *g, m, function, values, paid)) return raid;
    if (std::optional<Replies> war = m_war->OnRequest(me, *g, m, function, values, paid)) return war;
    if (function == "UIGetFamilyLog" || function == "UIGetUpdateFamilyLog") {
        Replies r;
        for (std::size_t k = 0; k < g->log.size(); ++k) r.push_back(LogOf(g->log[k], static_cast<int>(k) + 1));
        r.push_back(Flow(kRefreshMainUI, {}));
        return r;
    }
    if (function == "UIChangeFamilyInfo" || function == "UIChangeFamilyRecruit") {
        // Both texts take one path; this flag picks the result kind, the field written and the log
        // kind, which have to match.
        const bool info = function == "UIChangeFamilyInfo";
        if (!MayEditTexts(m.rank)) return Replies{Refused(g->id, info ? kInfoResult : kRecruitResult, kNoPrivilege)};
        (info ? g->info : g->recruit) = At(values, 0).AsString();
        AddLog(*g, info ? kLogInfo : kLogRecruit, m.name);
        return Replies{Result(g->id, info ? kInfoResult : kRecruitResult, true, "")};
    }
    if (function == "UIAutoJoin") {
        if (!MayEditTexts(m.rank)) return Replies{Refused(g->id, kAutoJoinResult, kNoPrivilege)};
        // A missing value reads as 0 and so switches the guild to joining by application.
        g->freeJoin = OpValue(values, 0) != 0;
        return Replies{Result(g->id, kAutoJoinResult, true, "")};
    }
    if (function == "UILeaveFamilyMember") {
        // The owner has to hand the guild over or dissolve it, otherwise the guild would be left
        // without a leader.
        if (m.rank == kOwner) return Replies{Refused(g->id, kLeaveResult, kNoPrivilege)};
        // Members not entered for the war may leave at any time; for those entered, sign-up (1)
        // still allows it and preparation (2) no longer does.
        if (m.joinWar && g->warState >= kPrepare) return Replies{Refused(g->id, kLeaveResult, kWarIsFighting)};
        // Must come before the erase, because m refers to the roster entry that is about to be
        // destroyed.
        AddLog(*g, kLogLeave, m.name);
        const int id = g->id;
        g->roster.erase(me.id);
        m_leftAt[me.id] = SampleSocial::Now();
        return Replies{Result(id, kLeaveResult, true, "")};
    }
    if (function == "UIDeleteFamily") {
        if (m.rank != kOwner) return Replies{Refused(g->id, kDeleteResult, kNoPrivilege)};
        if (g->warState >= kPrepare) return Replies{Refused(g->id, kDeleteResult, kWarIsFighting)};
        // Copied first, since g points into the vector being compacted and may refer to another
        // guild, or to none, afterwards.
        const int id = g->id;
        m_guilds.erase(std::remove_if(m_guilds.begin(), m_guilds.end(), [id](const Guild& x) { return x.id == id; }),
                       m_guilds.end());
        return Replies{Result(id, kDeleteResult, true, "")};
    }
    if (function == "UIExchangeDonate") return Donate(me, *g, m, static_cast<int>(OpValue(values, 0)), paid);
    if (function == "UIClearDonateTime") {
        // PayGems does not check the balance, so this comparison has to come first.
        if (Gems(*me.currencies) < kClearDonatePrice) return Replies{Refused(g->id, kClearDonateResult, kCurrencyNotEnough)};
        PayGems(*me.currencies, kClearDonatePrice);
        paid = true;
        m.donateTime = 0;
        return Replies{Result(g->id, kClearDonateResult, true, ""), MemberOf(*g, m), Flow(kRefreshMemberUI, {})};
    }
    return std::nullopt;
}

SampleGuild::Replies SampleGuild::List(const Asker& me, const std::string& search) {
    (void)me;
    Replies r;
    // A search answers with one summary or a message that nothing was found; an empty text asks
    // for the whole list, full guilds included.
    if (!search.empty()) {
        // The whole name must match exactly, letter case included. Founding refuses a name already
        // in use, so taking the first hit is enough.
        auto it = std::find_if(m_guilds.begin(), m_guilds.end(), [&search](const Guild& g) { return g.name == search; });
        // Finding nothing is reported as a success with a reason, not as a failure.
        if (it == m_guilds.end()) return {Result(0, kSearchResult, true, "no data")};
        return {Summary(kSearch, *it, false)};
    }
    // The clear flag is r.empty(), evaluated before the push: true for the first summary and false
    // for those after it.
    for (const Guild& g : m_guilds) r.push_back(Summary(kJoinList, g, r.empty()));
    if (r.empty()) return {Result(0, kGetJoin, true, "no data")};
    r.push_back(Flow(kRefreshMainUI, {}));
    return r;
}

// Checks run from the guild to the asker to the free places, and the first that fails gives the
// reason. Nothing is stored until they have passed.
SampleGuild::Replies SampleGuild::Join(const Asker& me, int guildId) {
    Guild* g = Find(guildId);
    if (g == nullptr) return {Result(guildId, kJoinResult, false, "no data")};
    if (GuildOf(me.id) != nullptr) return {Result(guildId, kJoinResult, false, "haven family")};
    // The wait ends at the moment of leaving plus kLeaveCooldown. With the constant at 0, a
    // character that left at second 1000 may join again at second 1000.
    if (auto left = m_leftAt.find(me.id); left != m_leftAt.end() && SampleSocial::Now() < left->second + kLeaveCooldown)
        return {Result(guildId, kJoinResult, false, "cd time")};
    // Tested before the join setting, so a full guild takes no application either.
    if (g->Count() >= g->cap) return {Result(guildId, kJoinResult, false, "family is full")};
    if (!g->freeJoin) {
        // One application is kept per character: applying elsewhere replaces the earlier one.
        m_applied[me.id] = guildId;
        return {Result(guildId, kJoinResult, true, "")};
    }
    Member m = MemberFor(me);
    m.rank = kR1;
    g->roster[me.id] = m;
    AddLog(*g, kLogJoin, me.name);
    // Clears an application made to another guild, so it no longer counts as pending.
    m_applied.erase(me.id);
    // Uses a result kind of its own, because kJoinResult with success means that the application
    // was filed.
    return {Result(guildId, kJoinedAtOnce, true, "")};
}

// Payment comes after the checks, so a refused founding costs nothing.
SampleGuild::Replies SampleGuild::Create(const Asker& me, const std::string& name, int flag, bool& paid) {
    if (GuildOf(me.id) != nullptr) return {Result(0, kCreateResult, false, "haven family")};
    // The limit counts bytes, not letters: eight characters of three bytes each in UTF-8 already
    // fill the 24.
    if (name.empty() || name.size() > static_cast<std::size_t>(kMaxNameBytes))
        return {Result(0, kCreateResult, false, "family name limit")};
    if (std::any_of(m_guilds.begin(), m_guilds.end(), [&name](const Guild& g) { return g.name == name; }))
        return {Result(0, kCreateResult, false, "haven name")};
    if (Gems(*me.currencies) < kCreatePrice) return {Refused(0, kCreateResult, kCurrencyNotEnough)};
    PayGems(*me.currencies, kCreatePrice);
    paid = true;
    Guild g;
    g.id = m_nextId++, g.name = name, g.flag = flag, g.leaderID = me.id, g.leaderName = me.name;
    g.createTime = SampleSocial::Now();
    Member m = MemberFor(me);
    m.rank = kOwner, m.joinTime = g.createTime;
    g.roster[me.id] = m;
    // The sample recruits (last seen an hour, a day and two days ago) and applicants.
    const char* recruits[] = {"Ivy", "Jon", "Kai", "Lin", "Mo"};
    // The 0 of the fifth entry stands for online, as in Member::lastLogin, and is no age.
    const int seen[] = {3600, 86400, 2 * 86400, 600, 0};
    for (int k = 0; k < 5; ++k) {
        Member r;
        // Entries 0 to 2 become R1 members, 3 and 4 applicants of rank 0; the same test on k picks
        // the map below, so rank and map agree. With the founder, a new guild counts 4 of its 22
        // places.
        r.id = m_nextRecruit++, r.name = recruits[k], r.level = 10 + k, r.rank = k < 3 ? kR1 : kApplicant;
        // An online recruit must keep 0; subtracting an age of 0 would store the founding time and
        // show it as offline.
        r.lastLogin = seen[k] != 0 ? g.createTime - seen[k] : 0;
        r.joinTime = g.createTime;
        (k < 3 ? g.roster : g.applicants)[r.id] = r;
    }
    // The log line goes in before the push, which stores a copy; later changes to g would not
    // reach the stored guild.
    AddLog(g, kLogCreate, me.name);
    m_guilds.push_back(g);
    m_applied.erase(me.id);
    return {Result(g.id, kCreateResult, true, "")};
}

std::optional<SampleGuild::Replies> SampleGuild::Skills(const Asker& me, Guild& g, Member& m,
                                                       const std::string& function, const Values& values, bool& paid) {
    if (function == "UIGetFamilySkill") {
        Replies r;
        for (const auto& [group, skill] : g.skills) r.push_back(SkillData(g, group, skill));
        return r;
    }
    const bool skillRequest = function == "UISetSkillGroup" || function == "UIResearchSkill" || function == "UIUseSkill" ||
                              function == "UIClearResearchTime" || function == "UIClearCDTime";
    if (!skillRequest) return std::nullopt;
    // The last branch takes whatever is left, so it depends on the name list above: a request
    // added there without a branch here would be treated as clearing a cool-down.
    const int type = function == "UISetSkillGroup"       ? kMarkResult
                     : function == "UIResearchSkill"     ? kResearchResult
                     : function == "UIUseSkill"          ? kUseResult
                     : function == "UIClearResearchTime" ? kClearResearchResult
                                                         : kClearCDResult;
    const int group = static_cast<int>(OpValue(values, 0));
    const SkillRow* row = SkillOf(group);
    auto it = g.skills.find(group);
    // The table and the guild's own skills are looked up separately, and both must know the group
    // before row or it is used.
    if (row == nullptr || it == g.skills.end()) return Replies{Result(g.id, type, false, "no data")};
    Skill& skill = it->second;
    const int now = SampleSocial::Now();
    // Finishing at once is paid for by anyone; the rest needs the rank.
    const bool speedUp = type == kClearResearchResult || type == kClearCDResult;
    if (!speedUp && m.rank < kAdjustSkillRank) return Replies{Refused(g.id, type, kNoPrivilege)};
    if (type == kMarkResult) {
        g.markedSkill = group;
        return Replies{Result(g.id, type, true, "")};
    }
    const int top = static_cast<int>(std::size(row->needGold));
    if (type == kResearchResult) {
        // One research at a time for the whole guild, whichever group it belongs to.
        const bool busy = std::any_of(g.skills.begin(), g.skills.end(), [now](const auto& s) { return s.second.researchEnd > now; });
        // Also guards the array reads below: at level 3 the index would be 3, past the last entry.
        if (busy || skill.level >= top) return Replies{Result(g.id, type, false, "no data")};
        const int gold = row->needGold[skill.level];
        if (g.gold < gold) return Replies{Refused(g.id, type, kCurrencyNotEnough)};
        g.gold -= gold;
        skill.researchEnd = now + row->needTime[skill.level];
        return Replies{SkillData(g, group, skill), Result(g.id, type, true, "")};
    }
    if (type == kUseResult) {
        // Group 1 is the one order in the table. The test for a running order is needed beside the
        // cool-down, because a paid speed-up sets cdEnd to 0 while the order may still be in
        // effect.
        if (!row->order || (g.usedSkill != 0 && now < g.usedUntil && g.usedSkill == group))
            return Replies{Result(g.id, type, false, "no data")};
        if (skill.cdEnd > now) return Replies{Refused(g.id, type, kCDTime)};
        if (g.gold < row->useGold) return Replies{Refused(g.id, type, kCurrencyNotEnough)};
        g.gold -= row->useGold;
        g.usedSkill = group, g.usedUntil = now + row->duration;
        // The cool-down starts when the effect ends. An order used at second 0 runs until 3600 and
        // is blocked until 10800.
        skill.cdEnd = g.usedUntil + row->cooldown;
        return Replies{SkillData(g, group, skill), Result(g.id, type, true, "")};
    }
    // A speed-up: kSpeedUpUnit diamonds for each hour begun.
    const int end = type == kClearResearchResult ? skill.researchEnd : skill.cdEnd;
    // Nothing is left to shorten, so no gems are taken.
    if (end <= now) return Replies{Result(g.id, type, false, "no data")};
    // Whole hours plus one: 1200 seconds left cost 10 and 5400 cost 20. Exactly 3600 also costs
    // 20, as the next hour counts as begun.
    const int price = kSpeedUpUnit * ((end - now) / 3600 + 1);
    if (Gems(*me.currencies) < price) return Replies{Refused(g.id, type, kCurrencyNotEnough)};
    PayGems(*me.currencies, price);
    paid = true;
    if (type == kClearResearchResult) {
        // Finishing research raises the level at once, and progress starts again from 0.
        skill.researchEnd = 0, skill.level += 1, skill.exp = 0;
    } else {
        skill.cdEnd = 0;
    }
    return Replies{SkillData(g, group, skill), Result(g.id, type, true, "")};
}

std::optional<SampleGuild::Replies> SampleGuild::Raid(const Asker& me, Guild& g, Member& m, const std::string& function,
                                                     const Values& values, bool& paid) {
    (void)m;
    constexpr int kRaidReply = 50, kUnlockResult = 32;
    if (function == "UIFamilyGuildRaid") {
        // Accepted: the client enters the boss scene with the raid team.
        const int scene = static_cast<int>(OpValue(values, 0, 2));
        return Replies{Flow(kRaidReply, {I(1), I(scene), I(0), I(0)})};
    }
    if (function != "UIFamilyRaidUnlock") return std::nullopt;
    const int mode = static_cast<int>(OpValue(values, 0, 1));
    // The range test keeps mode inside kRaidUnlockPrice, whose entry 0 is no mode. The mode must
    // also be the guild's next one and not yet unlocked by anybody.
    if (mode < 1 || mode > 2 || mode != g.raidNextMode || g.raidNextBy != 0)
        return Replies{Result(g.id, kUnlockResult, false, "no data")};
    const int price = kRaidUnlockPrice[mode];
    if (Gems(*me.currencies) < price) return Replies{Refused(g.id, kUnlockResult, kCurrencyNotEnough)};
    PayGems(*me.currencies, price);
    paid = true;
    // A non-zero id marks the mode as unlocked, so a second request is turned down above and not
    // charged.
    g.raidNextBy = me.id;
    return Replies{Result(g.id, kUnlockResult, true, ""), Summary(kSelf, g, false), Flow(kRefreshMemberUI, {})};
}

std::optional<SampleGuild::Replies> SampleGuild::Manage(Guild& g, Member& m, const std::string& function,
                                                       const Values& values) {
    // Read before the name is known; for a request of another shape this is at worst an unused
    // number.
    const int id = static_cast<int>(OpValue(values, 0));
    if (function == "UIAllowFamilyApply" || function == "UIRejectFamilyApply") {
        const bool allow = function == "UIAllowFamilyApply";
        const int type = allow ? kAllowResult : kRejectResult;
        if (m.rank < kAcceptRank) return Replies{Refused(g.id, type, kNoPrivilege)};
        auto it = g.applicants.find(id);
        if (it == g.applicants.end()) return Replies{Result(g.id, type, false, "no data")};
        // A copy, because erasing the entry destroys the original. Rejecting ends with that erase
        // and writes no log line.
        Member joined = it->second;
        g.applicants.erase(it);
        if (allow) {
            if (g.Count() >= g.cap) {
                // Applicants do not count towards the cap, so a guild can be full with some
                // waiting. The entry is put back and can be accepted once a place is free.
                g.applicants[joined.id] = joined;
                return Replies{Result(g.id, type, false, "family is full")};
            }
            joined.rank = kR1, joined.joinTime = SampleSocial::Now();
            g.roster[joined.id] = joined;
            AddLog(g, kLogJoin, joined.name);
        }
        return Replies{Result(g.id, type, true, "")};
    }
    if (function == "UISetMemberJoinWar") {
        // The leaders enter members for the next war, before its sign-up.
        if (m.rank < kR4) return Replies{Refused(g.id, kWarMemberResult, kNoPrivilege)};
        // Sign-up already closes the list, earlier than the limits on leaving and kicking, which
        // begin with the preparation.
        if (g.warState >= kSignUp) return Replies{Refused(g.id, kWarMemberResult, kWarIsFighting)};
        auto it = g.roster.find(id);
        if (it == g.roster.end()) return Replies{Result(g.id, kWarMemberResult, false, "no data")};
        it->second.joinWar = OpValue(values, 0, 1) != 0;
        return Replies{Result(g.id, kWarMemberResult, true, ""), MemberOf(g, it->second), Flow(kRefreshMemberUI, {})};
    }
    // The other functions act on a member of a lower rank than the asker's.
    const bool manages = function == "UIChangeMemberRank" || function == "UIAppointFamilyMember" ||
                         function == "UIKickFamilyMember" || function == "UISetJob";
    if (!manages) return std::nullopt;
    const int type = function == "UIChangeMemberRank"      ? kRankResult
                     : function == "UIAppointFamilyMember" ? kAppointResult
                     : function == "UIKickFamilyMember"    ? kKickResult
                                                           : kJobResult;
    // Rank changes and kicks need R4, handing over and jobs the owner.
    const int needs = function == "UIChangeMemberRank" ? kSetRankRank
                      : function == "UIAppointFamilyMember" ? kOwner
                      : function == "UIKickFamilyMember" ? kKickRank
                                                         : kAssignJobRank;
    auto it = g.roster.find(id);
    // Excluding the asker also guarantees that m and other are two different records, which the
    // hand-over relies on.
    if (it == g.roster.end() || id == m.id) return Replies{Result(g.id, type, false, "no data")};
    Member& other = it->second;
    // The other's rank must be strictly lower: an R4 may kick an R3 but not another R4.
    if (m.rank < needs || other.rank >= m.rank) return Replies{Refused(g.id, type, kNoPrivilege)};
    if (function == "UIChangeMemberRank") {
        // Between R1 and R4 only: the owner is handed over, an applicant is not a rank.
        const int rank = static_cast<int>(OpValue(values, 0, 1));
        // The last test keeps the new rank below the asker's own: an R4 can raise somebody to R3
        // at most, and R4 is given by the owner.
        if (rank < kR1 || rank > kR4 || rank >= m.rank) return Replies{Refused(g.id, type, kNoPrivilege)};
        other.rank = rank;
        return Replies{Result(g.id, type, true, "")};
    }
    if (function == "UIAppointFamilyMember") {
        // The successor must already be R4, so handing over to an R2 takes a rank change first.
        if (other.rank != kR4) return Replies{Refused(g.id, type, kNoPrivilege)};
        if (g.warState >= kPrepare) return Replies{Refused(g.id, type, kWarIsFighting)};
        // Both ranks change together, so the guild keeps exactly one owner; the leader's id and
        // name are stored apart for the summaries and must follow.
        other.rank = kOwner, m.rank = kR4;
        g.leaderID = other.id, g.leaderName = other.name;
        return Replies{Result(g.id, type, true, "")};
    }
    if (function == "UIKickFamilyMember") {
        if (other.joinWar && g.warState >= kPrepare) return Replies{Refused(g.id, type, kWarIsFighting)};
        // Logged before the erase, while other still refers to a living record.
        AddLog(g, kLogLeave, other.name);
        // Frees the job as well, so that the summaries do not go on naming a holder who is gone.
        for (int& holder : g.jobs)
            if (holder == id) holder = 0;
        g.roster.erase(it);
        return Replies{Flow(kDeleteMember, {I(id)}), Result(g.id, type, true, "")};
    }
    const int job = static_cast<int>(OpValue(values, 0, 1));
    // Four jobs, 0 to 3; the check protects the array write below.
    if (job < 0 || job > 3) return Replies{Result(g.id, type, false, "no data")};
    // A member holds one job at most. Clearing has to precede the assignment, or it would wipe the
    // job just given. Whoever held the new job before simply loses it.
    for (int& holder : g.jobs)
        if (holder == id) holder = 0;
    g.jobs[job] = id;
    return Replies{Result(g.id, type, true, "")};
}

SampleGuild::Replies SampleGuild::Donate(const Asker& me, Guild& g, Member& m, int group, bool& paid) {
    // The group counts from 0 here: with the default rows {1, 4, 5}, group 1 is row 4, which costs
    // 20 gems and earns 50. A group out of range becomes row 0, which the table lacks, and is
    // refused below.
    const int rowId = group >= 0 && group < static_cast<int>(m.donate.size()) ? m.donate[static_cast<std::size_t>(group)] : 0;
    const DonateRow* row = nullptr;
    for (const DonateRow& d : kDonate)
        if (d.id == rowId) row = &d;
    if (row == nullptr || row->earn == 0) return {Result(g.id, kDonateResult, false, "no data")};
    const int now = SampleSocial::Now();
    // donateTime is the moment the cooldown ends. From second 1000, three donations in a row move
    // it to 4600, 8200 and 11800, the third passing because 7200 is not above the limit; a fourth
    // finds 10800 left and is refused.
    if (m.donateTime - now > kDonateLimit) return {Refused(g.id, kDonateResult, kCDTime)};
    std::map<int, std::int64_t>& wallet = *me.currencies;
    if (row->unit == 1) {
        if (wallet[kGold] < row->price) return {Refused(g.id, kDonateResult, kCurrencyNotEnough)};
        wallet[kGold] -= row->price;
    } else {
        // Units 2 and 3 are paid alike, from free and paid gems together.
        if (Gems(wallet) < row->price) return {Refused(g.id, kDonateResult, kCurrencyNotEnough)};
        PayGems(wallet, row->price);
    }
    wallet[kContribution] += row->earn;
    paid = true;
    // The larger of the two is the base, so a cooldown long past starts again from now and a
    // running one is extended.
    m.donateTime = std::max(m.donateTime, now) + kDonateCooldown;
    g.gold += row->earn;
    AddLog(g, kLogDonate, m.name, row->earn);
    // The member record shows the new cooldown and the summary the new guild gold; each is
    // followed by the refresh of its screen.
    return {Result(g.id, kDonateResult, true, ""), MemberOf(g, m), Flow(kRefreshMemberUI, {}), Summary(kSelf, g, false),
            Flow(kRefreshMainUI, {})};
}

}  // namespace sampleserver
