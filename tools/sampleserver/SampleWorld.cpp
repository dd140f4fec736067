/*
 * Plays the server's side of the game for the sample accounts, turning a request into the list of
 * messages that answers it. OnRequest hands the request to Answer, which goes by the function name
 * in its first value and tries the character's own handlers, then the member systems (arena, gear,
 * guild, friends and others), and acknowledges what none of them took. The state sits in one
 * Character per account, and the handlers change it in place and then build messages from it, so
 * the change has to come before the message that reports it. EnterWorld replays that state at
 * login over the fixed login sync. A refused action mostly leaves the character as it was.
 */
#include "SampleWorld.h"

#include <algorithm>
#include <array>
#include <map>

#include <nlohmann/json.hpp>

#include "SampleArena.h"
#include "SampleGuildWar.h"
#include "SampleLoginSync.h"
#include "SampleProtocol.h"

namespace sampleserver {

using native::WireMessage;
using native::WireValue;

namespace {

constexpr int kCapital = 100;
constexpr int kSceneTypeStage = 1;
constexpr int kSceneTypeCity = 3;
constexpr int kSceneTypeFriendBattle = 11;
constexpr int kSceneTypeGuildRaid = 12;
// Compared with the second value of UIEnterNode, so Answer picks the guild raid by the team sent
// and EnterGuildRaid checks the node afterwards.
constexpr int kGuildRaidTeam = 9;        // the team the guild raid fights with
constexpr int kGuildRaidScene = 60001;   // the raid's boss scene on every day (e323 to e329)
constexpr int kGuildRaidMonsters = 30603;  // that scene's monster team
constexpr int kArenaTeam = 10;  // the team the arena fights with
constexpr int kRaidCost = 5;         // main keys of the friend raids' scenes (their m_CostAP)
constexpr int kMissionComplete = 1;  // EMissionStatus
constexpr int kMissionOpen = 2;
constexpr int kNodeNotOpen = 8;      // EErrorType eET_NodeNotOpen
constexpr int kNodeNoKeys = 2;       // EErrorType eET_NodeNoAP
constexpr int kGold = 1;             // currency slot
constexpr int kEvolvePoints = 9;     // currency slot of the hero evolve points
constexpr int kPaidGems = 2;         // currency slots of the paid and the free gems
constexpr int kFreeGems = 3;
// Both go out as UpdateType in the same kNodeInfo message, which is how an entry and an exit are
// told apart.
constexpr int kEnter = 0;            // node update types
constexpr int kExit = 1;
constexpr int kDropItem = 24001;       // a potion per stage cleared
constexpr int kLevelUpLessonNode = 1010;  // the stage whose first clear unlocks the level-up lesson
constexpr int kNoviceUnlock = 59;      // the server events of the tutorial states
constexpr int kNoviceLooked = 60;
constexpr int kNoviceHeroLvUp = 16;    // the hero level-up lesson
constexpr int kFirstClearItem = 27001;  // a hero card the first time
constexpr int kNewCharacterLevel = 25;   // a new character's level and its experience (the level's threshold)
constexpr int kNewCharacterExp = 197440;

std::pair<WireValue, WireValue> Entry(const char* key, WireValue v) { return {WireValue::String(key), std::move(v)}; }

WireValue Int(std::int64_t v) { return WireValue::Int(v); }

// Lets handlers read values that a short request left out: an index past the end gives one shared
// nil value instead of reading outside the vector. The result is a reference, so it holds only as
// long as the vector passed in.
const WireValue& At(const std::vector<WireValue>& values, std::size_t k) {
    static const WireValue nil;
    return k < values.size() ? values[k] : nil;
}

int IntAt(const std::vector<WireValue>& values, std::size_t k) { return static_cast<int>(At(values, k).AsInt()); }

// Counts characters of UTF-8 text rather than bytes, by skipping continuation bytes (those of the
// form 10xxxxxx). An "é" is the bytes C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does
// not, so the name limits see one character.
std::size_t CodePoints(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

WireValue ItemList(std::initializer_list<std::pair<int, int>> items) {
    WireValue list = WireValue::List();
    for (const auto& [id, number] : items)
        list.list.push_back(WireValue::Map({Entry("ItemID", Int(id)), Entry("ItemNumber", Int(number))}));
    return list;
}


// The guild war team of a character: its first four heroes (a member
// enters the war with four).
constexpr std::array<int, 6> kWarTeam{1001, 1002, 1003, 1004, 0, 0};

// The heroes of a team's slots as a fight's messages carry them (at most
// four), each grown as the server knows it.
std::vector<SampleFight::HeroValues> FightHeroes(const std::array<int, 6>& slots,
                                                 const std::map<int, SampleLoginSync::HeroGrowth>& heroes) {
    // Slots may be empty or hold an id outside the hero range; those are passed over and do not
    // use up one of the four places. With the slots 0, 1002, 1003, 1004, 1005, 1006 the team is
    // 1002 to 1005.
    std::vector<SampleFight::HeroValues> team;
    for (int hero : slots) {
        const int k = hero - 1001;
        if (k < 0 || k >= SampleLoginSync::kHeroes || team.size() >= 4) continue;
        auto grown = heroes.find(hero);
        // The character's hero map holds only heroes that some request has touched. One that is
        // missing there still stands as the login sync describes it, so that is the fallback.
        const SampleLoginSync::HeroGrowth g = grown != heroes.end() ? grown->second : SampleLoginSync::SyncedHero(k);
        team.push_back(SampleArena::HeroValues(hero, g.level, g.star, g.skills));
    }
    return team;
}

}  // namespace

SampleWorld::SampleWorld() {
    // The order of the rows is the order of play: EnterNode asks for the mission of the row
    // before, StageResult opens the row after, and Missions stops at the first row not cleared. A
    // new stage therefore has to be put at its place in the chain, not just added at the end. The
    // last number may be left out, and StageResult then sends no kNextTransport for the stage.
    m_stages = {{1010, 4001, 30011, 6},      {1011, 4002, 30021, 6},  {1012, 4003, 30031, 6},
                {1013, 4004, 30041, 10, 3}, {1020, 4005, 30051, 8},  {1021, 4006, 30061, 8},
                {1022, 4007, 30071, 12, 4}, {1030, 4008, 30081, 10}, {1031, 4009, 30091, 10},
                {1032, 4010, 30101, 15}};
}

// Puts the built-in character under the account "sample". SaveCharacters leaves that account out
// and LoadCharacters refuses it, so the character comes from this call and not from a file.
void SampleWorld::AddSampleCharacters() {
    Character ch;
    ch.id = 1001;
    ch.name = "Sampler";
    ch.gender = 0, ch.face = 3, ch.eyes = 2, ch.hair = 1, ch.hairColor = 4;
    ch.level = 12;
    ch.exp = 340;
    // gold, paid and free gems, hero tokens, hero evolve points, gem dust
    ch.currencies = {{kGold, 12000}, {2, 1000}, {3, 150}, {6, 3}, {kEvolvePoints, 300}, {SampleGem::kDustSlot, 80}};
    ch.nodes[1010] = {3, 4, 5};
    ch.nodes[1011] = {2, 1, 2};
    // These are the missions of the first two stages, so at login Missions reports 4001 and 4002
    // complete and 4003 open, and node 1012 is the furthest that can be entered.
    ch.clearedMissions = {4001, 4002};
    m_characters["sample"] = std::move(ch);
}

bool SampleWorld::HasCharacter(const std::string& account) const { return m_characters.count(account) != 0; }

bool SampleWorld::DeleteCharacter(const std::string& account) { return m_characters.erase(account) != 0; }

// Writes who the character is, its looks, level, counters and wallet. Stages, cleared missions,
// hero growth and the bag are not part of an entry, so a loaded character starts with the defaults
// for them. A field that should last has to be added here and in LoadCharacters alike.
std::string SampleWorld::SaveCharacters() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [account, ch] : m_characters) {
        if (account == "sample") continue;
        nlohmann::json currencies = nlohmann::json::object();
        // JSON object keys are strings, so the slot number is written as text; LoadCharacters
        // turns it back into a number.
        for (const auto& [slot, amount] : ch.currencies) currencies[std::to_string(slot)] = amount;
        list.push_back({{"account", account}, {"id", ch.id}, {"name", ch.name}, {"gender", ch.gender},
                        {"face", ch.face}, {"eyes", ch.eyes}, {"hair", ch.hair}, {"hairColor", ch.hairColor},
                        {"level", ch.level}, {"exp", ch.exp}, {"icon", ch.icon},
                        {"changeNameTimes", ch.changeNameTimes}, {"changeStyleTimes", ch.changeStyleTimes},
                        {"currencies", currencies}});
    }
    return nlohmann::json({{"characters", list}}).dump(1);
}

// Loads all or nothing: the entries gather in a map of their own, and the world's characters and
// id counter change only after the last one has passed. On an error the caller gets false and the
// reason, and the world stays as it was.
bool SampleWorld::LoadCharacters(const std::string& text, std::string& error) {
    // With exceptions switched off, text that does not parse gives a discarded value. That is not
    // an object, so the next check refuses it like any other wrong file.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("characters") || !doc["characters"].is_array()) {
        error = "not a character file";
        return false;
    }
    std::map<std::string, Character> loaded;
    int nextId = m_nextCharacterId;
    for (const nlohmann::json& e : doc["characters"]) {
        // The test for an object has to come first, since value() throws on anything else. A
        // missing key yields the null default, which fails the type test just as a value of the
        // wrong type does.
        const bool ok = e.is_object() && e.value("account", nlohmann::json()).is_string() &&
                        e.value("name", nlohmann::json()).is_string() && e.value("id", nlohmann::json()).is_number_integer();
        if (!ok || e["account"].get<std::string>().empty() || e["account"] == "sample") {
            error = "a broken character entry";
            return false;
        }
        Character ch;
        // Reads an optional number: a key that is missing or holds something other than an integer
        // takes the fallback, so only the account, name and id can make an entry broken.
        auto number = [&e](const char* key, int fallback) {
            const nlohmann::json v = e.value(key, nlohmann::json());
            return v.is_number_integer() ? v.get<int>() : fallback;
        };
        ch.id = e["id"].get<int>();
        ch.name = e["name"].get<std::string>();
        ch.gender = number("gender", 0), ch.face = number("face", 1), ch.eyes = number("eyes", 1);
        ch.hair = number("hair", 1), ch.hairColor = number("hairColor", 1);
        ch.level = number("level", 1), ch.exp = number("exp", 0), ch.icon = number("icon", 1);
        ch.changeNameTimes = number("changeNameTimes", 0), ch.changeStyleTimes = number("changeStyleTimes", 0);
        if (const nlohmann::json c = e.value("currencies", nlohmann::json()); c.is_object())
            for (const auto& [slot, amount] : c.items())
                if (amount.is_number_integer()) ch.currencies[std::atoi(slot.c_str())] = amount.get<std::int64_t>();
        // Keeps new ids above the loaded ones: an entry with id 1005 moves the counter to at least
        // 1006. Without this a character created later could share its id, and the member systems
        // are asked by that id.
        nextId = std::max(nextId, ch.id + 1);
        loaded[e["account"].get<std::string>()] = std::move(ch);
    }
    // An account already in the world is replaced by the one from the file; accounts the file does
    // not name stay.
    for (auto& [account, ch] : loaded) m_characters[account] = std::move(ch);
    m_nextCharacterId = nextId;
    return true;
}

// Tells which features are open, which depends on at least one star on the stage kFeaturesStage.
// Before that the message has no values, and EnterWorld takes this as the sign to send nothing.
WireMessage SampleWorld::OpenFeatures(const Character& ch) {
    const auto cleared = ch.nodes.find(kFeaturesStage);
    if (cleared == ch.nodes.end() || cleared->second.stars == 0) return {kOpenFeatures, {}};
    WireValue features = WireValue::List();
    // Each feature is sent as its own power of two (1, 2, 4, 8 and so on), a list of single flags
    // rather than one combined mask.
    for (int bit = 0; bit < kFeatureCount; ++bit) features.list.push_back(Int(1 << bit));
    return {kOpenFeatures, {std::move(features)}};
}

// Builds the whole login: the character's own state, then the fixed login sync brought up to date,
// then team, hearts and tutorials, and kMigrationEnd as the last message. The sync is edited
// before it is copied into the replies, so anything that should change it has to happen above that
// copy.
SampleWorld::Replies SampleWorld::EnterWorld(const Session& session) const {
    Replies replies;
    auto it = m_characters.find(session.account);
    if (it == m_characters.end()) {
        // An account without a character gets this message alone. Once UICreateCharacter succeeds,
        // CreateCharacter calls this method again and the full login follows.
        replies.push_back({kNoCharacter, {}});
        return replies;
    }
    const Character& ch = it->second;
    replies.push_back(Sheet(ch));
    replies.push_back(SampleSocial::ClockMessage());
    if (WireMessage open = OpenFeatures(ch); !open.values.empty()) replies.push_back(std::move(open));
    replies.push_back(Currencies(ch));
    for (const auto& [node, state] : ch.nodes) replies.push_back(NodeStateOf(ch, node));
    for (WireMessage& m : Missions(ch)) replies.push_back(std::move(m));
    // The item mall's shelves and sign-in, the heroes' comments and ratings,
    // the open activities, the puzzle pieces and boards and what the
    // requests changed come at the end of the login sync, before its entry
    // into the capital.
    Replies sync = SampleLoginSync::Messages(ch.id);
    m_achieve.EnterWorld(ch.id, sync);
    Replies mall = SampleMall::EnterWorld(ch.mall);
    for (WireMessage& m : m_collection.EnterWorld(ch.id)) mall.push_back(std::move(m));
    for (WireMessage& m : SampleTower::OpenActivities()) mall.push_back(std::move(m));
    for (WireMessage& m : m_puzzle.EnterWorld(ch.id)) mall.push_back(std::move(m));
    // What the requests changed since the sync: the heroes' growth, the
    // talents and the refine grid in the sync's own messages; the items as
    // last sent, after it.
    const Replies talents = TalentRows(ch), buffs = BuffRows(ch);
    // These count the messages of each kind met so far, as the n-th row of the sync is replaced by
    // the n-th current row. The hero counter moves on for every hero message, also when that hero
    // is unchanged, so the third message always stands for hero 1003; this relies on the sync
    // listing the heroes in id order.
    std::size_t talent = 0, buff = 0, hero = 0;
    for (WireMessage& m : sync) {
        if (m.id == kTalentRow && talent < talents.size()) m = talents[talent++];
        else if (m.id == kBuffRow && buff < buffs.size()) m = buffs[buff++];
        else if (m.id == kHeroInfo && static_cast<int>(hero) < SampleLoginSync::kHeroes)
            if (auto grown = ch.heroes.find(1001 + static_cast<int>(hero++)); grown != ch.heroes.end())
                m = SampleLoginSync::HeroMessage(ch.id, grown->first - 1001, grown->second);
    }
    // Sent after the sync's own items, so that a slot sold, used up or changed earlier ends in its
    // latest state instead of the sync's starting one.
    for (const auto& [item, m] : ch.itemRecords) mall.push_back(m);
    m_social.EnterWorld(ch.id, sync);
    m_friends.EnterWorld(ch.id, sync);
    // The last message of the sync is its entry into the capital, and the extra messages have to
    // arrive before it, hence the position one before the end. The check for an empty sync is
    // needed because there is no such position in an empty list.
    sync.insert(sync.empty() ? sync.end() : sync.end() - 1, mall.begin(), mall.end());
    // The star achievements join the sync's achievement list.
    WireMessage stars = StarAchievements(ch);
    // The star entries are added to the list the sync already carries, so the client gets one list
    // with both. Only a message of exactly two values is taken, its second being that list.
    for (WireMessage& m : sync)
        if (m.id == kAchievements && m.values.size() == 2)
            for (WireValue& entry : stars.values[1].list) m.values[1].list.push_back(std::move(entry));
    for (WireMessage& m : sync) replies.push_back(std::move(m));
    // Only the main team, number 0, is told at login.
    WireValue team = WireValue::List();
    for (int hero : ch.team) team.list.push_back(Int(hero));
    replies.push_back({kTeam, {Int(0), std::move(team)}});
    replies.push_back(Hearts(ch));
    for (int type : ch.novicesUnlocked) replies.push_back({kNoviceFlow, {Int(kNoviceUnlock), Int(type), WireValue::Bool(false)}});
    for (int type : ch.novicesLooked) replies.push_back({kNoviceFlow, {Int(kNoviceLooked), Int(type)}});
    replies.push_back({kMigrationEnd, {WireValue::String(session.account), Int(ch.id), Int(session.serverId),
                                       WireValue::String(session.serverName)}});
    return replies;
}

// Answers a request and then keeps the item messages among the replies for the next login. Whether
// the character existed is noted before answering: a character created by this very request gets
// the whole login as its reply, and that must not be stored as changes made since the login.
SampleWorld::Replies SampleWorld::OnRequest(const Session& session, const WireMessage& request) {
    const bool known = m_characters.count(session.account) != 0;
    Replies replies = Answer(session, request);
    auto it = m_characters.find(session.account);
    if (known && it != m_characters.end()) Remember(it->second, replies);
    return replies;
}

// Keeps the latest item message for each pair of first and fifth value, which together name the
// place of the item. A later message replaces the earlier one, so after an update and then a
// removal only the removal is replayed by EnterWorld. The size check covers the read of the fifth
// value.
void SampleWorld::Remember(Character& ch, const Replies& replies) {
    for (const WireMessage& m : replies)
        if ((m.id == kItemUpdate || m.id == kItemRemove) && m.values.size() > 4)
            ch.itemRecords[{static_cast<int>(m.values[0].AsInt()), static_cast<int>(m.values[4].AsInt())}] = m;
}

// Gives one row for each talent the character holds: the number of rows, the row's index, the
// talent's id, its points and whether it is unlocked. Talents 1 (5 points, unlocked) and 3 (0
// points, locked) give 2, 0, 1, 5, 1 and 2, 1, 3, 0, 0.
SampleWorld::Replies SampleWorld::TalentRows(const Character& ch) {
    Replies rows;
    int index = 0;
    for (const auto& [id, talent] : ch.talents)
        rows.push_back({kTalentRow, {Int(static_cast<std::int64_t>(ch.talents.size())), Int(index++), Int(id),
                                     Int(talent.first), Int(talent.second ? 1 : 0)}});
    return rows;
}

// Gives the refine grid as four rows, one for each part. After the four leading numbers come all
// the buffs in force for the part and then all the candidates, so the two loops must keep their
// order.
SampleWorld::Replies SampleWorld::BuffRows(const Character& ch) {
    Replies rows;
    for (std::size_t row = 0; row < 4; ++row) {
        WireMessage m{kBuffRow, {Int(4), Int(0), Int(static_cast<std::int64_t>(row)), Int(static_cast<std::int64_t>(row))}};
        for (int c : ch.fashionBuffs[row]) m.values.push_back(Int(c));
        for (int c : ch.refineBuffs[row]) m.values.push_back(Int(c));
        rows.push_back(std::move(m));
    }
    return rows;
}

// Finds the handler for a request. The order of the checks matters, as the first one that returns
// replies ends the search. An empty list or an empty optional means that nothing was done, and the
// request then goes on to the later handlers and at last to the acknowledgement; a handler that
// has changed something must therefore return at least one message.
SampleWorld::Replies SampleWorld::Answer(const Session& session, const WireMessage& request) {
    const std::string function = At(request.values, 0).AsString();
    // The arguments are what follows the function name, so handlers count from 0 without it. The
    // minimum keeps the start from passing the end when a request has no values at all.
    const Values values(request.values.begin() + std::min<std::size_t>(1, request.values.size()), request.values.end());
    auto it = m_characters.find(session.account);
    // Stays null for an account without a character, and everything but the name check, the
    // creation and the acknowledgement depends on it. The pointer stays good while other
    // characters are added, since a std::map does not move its elements.
    Character* ch = it != m_characters.end() ? &it->second : nullptr;

    // Open to an account without a character, because the name is checked before one is made. No
    // character is left out here, so asking for one's own present name answers that it is taken.
    if (function == "UICheckName") return CheckName(At(values, 0).AsString(), nullptr);
    if (function == "UICreateCharacter" && ch == nullptr) return CreateCharacter(session, values);
    if (ch != nullptr) {
        if (function == "UIChangeCharacterName") {
            const std::string name = At(values, 0).AsString();
            // Passing the character itself leaves it out of the search, so keeping the same name
            // is allowed. The reply's second value is the result code; on a refusal neither the
            // name nor the counter changes.
            Replies refused = CheckName(name, ch);
            if (refused.front().values[1].AsInt() != kNameFree) return refused;
            ch->name = name;
            ++ch->changeNameTimes;
            return {Sheet(*ch)};
        }
        if (function == "UIChangeStyle") {
            ch->gender = IntAt(values, 0), ch->face = IntAt(values, 1), ch->eyes = IntAt(values, 2);
            ch->hair = IntAt(values, 3), ch->hairColor = IntAt(values, 4);
            ++ch->changeStyleTimes;
            return {Sheet(*ch)};
        }
        if (function == "UIChangeCloset") {
            for (int slot = 0; slot < 4; ++slot) ch->closet[static_cast<std::size_t>(slot)] = IntAt(values, slot);
            return {Sheet(*ch)};
        }
        if (function == "UIChangeCharIcon") {
            ch->icon = IntAt(values, 0);
            return {Sheet(*ch)};
        }
        // A changed team: taken as sent when it names six slots.
        if (function == "UITeam" && At(values, 1).kind == WireValue::Kind::List && At(values, 1).list.size() == 6) {
            // Only the main team (0) and the arena team (10) are kept. Any other team number is
            // still answered with the team as sent, but a later login or fight knows nothing of
            // it.
            if (IntAt(values, 0) == 0)
                for (std::size_t slot = 0; slot < 6; ++slot) ch->team[slot] = IntAt(At(values, 1).list, slot);
            if (IntAt(values, 0) == kArenaTeam)
                for (std::size_t slot = 0; slot < 6; ++slot) ch->arenaTeam[slot] = IntAt(At(values, 1).list, slot);
            return {{kTeam, {Int(IntAt(values, 0)), At(values, 1)}}};
        }
        // A tutorial seen: kept, and told back as the server's record.
        if (function == "UINoviceLooked") {
            // Kept as a set, so a lesson reported twice is stored and replayed once.
            ch->novicesLooked.insert(IntAt(values, 0));
            return {{kNoviceFlow, {Int(kNoviceLooked), Int(IntAt(values, 0))}}};
        }
        // The store-rating prompt's answer: kept, and the sheet carries it.
        if (function == "UICommentChanged" && (IntAt(values, 0) == 1 || IntAt(values, 0) == 2)) {
            ch->comment = IntAt(values, 0);
            return {Sheet(*ch)};
        }
        if (function == "UISelectMainHero") {
            ch->mainHero = IntAt(values, 0);
            return {Sheet(*ch)};
        }
        // Another player's card, and a heart for one: only the sample's
        // players have cards; a heart goes once a day, while any are left.
        if (function == "UIChatGetOtherPlayerData")
            if (std::optional<WireValue> card = SampleLoginSync::PlayerCard(IntAt(values, 0)))
                return {{kPlayerCard, {Int(kCardAsked), std::move(*card)}}};
        if (function == "UISendHeart") {
            const int id = IntAt(values, 0);
            std::optional<WireValue> card = SampleLoginSync::PlayerCard(id, 1);
            // A heart needs a sample player with that id, none given to that player yet, and some
            // left for the day. If one of these fails, the reply is the unchanged count alone,
            // without the player's card.
            if (card && !ch->heartsGiven.count(id) && static_cast<int>(ch->heartsGiven.size()) < kHeartsADay) {
                ch->heartsGiven.insert(id);
                return {Hearts(*ch), {kPlayerCard, {Int(kCardGivenHeart), std::move(*card)}}};
            }
            return {Hearts(*ch)};
        }
        // Action 0 sells and action 1, further down, uses an item. Any other action, or a refusal
        // from either, goes on to the later handlers.
        if (function == "UIHandleItem" && IntAt(values, 0) == 0) {
            Replies replies = SellItem(*ch, IntAt(values, 1), IntAt(values, 2), IntAt(values, 3));
            if (!replies.empty()) return replies;
        }
        if (function == "UIHeroSkill") {
            Replies replies = RaiseSkill(*ch, IntAt(values, 0), IntAt(values, 1), IntAt(values, 2));
            if (!replies.empty()) return replies;
        }
        if (function == "UIHeroEvolve") {
            Replies replies = EvolveHero(*ch, IntAt(values, 0), IntAt(values, 1));
            if (!replies.empty()) return replies;
        }
        if (function == "UIExpertPoint") {
            Replies replies = Talents(*ch, IntAt(values, 0), IntAt(values, 1), IntAt(values, 2));
            if (!replies.empty()) return replies;
        }
        if (function == "UIHandleBuffRefine") {
            Replies replies = Refine(*ch, IntAt(values, 0), IntAt(values, 1), IntAt(values, 2));
            if (!replies.empty()) return replies;
        }
        if (function == "UIHeroAstrolabe") {
            Replies replies = LightStar(*ch, IntAt(values, 0), IntAt(values, 1));
            if (!replies.empty()) return replies;
        }
        if (function == "UIHandleItem" && IntAt(values, 0) == 1) {
            Replies replies = UseItem(*ch, IntAt(values, 1), IntAt(values, 2), IntAt(values, 3), IntAt(values, 4));
            if (!replies.empty()) return replies;
        }
        // The parts of a guild war fight are the guild's to answer.
        const bool warFight = function == "UIQueryPvp" && IntAt(values, 0) == SampleGuildWar::kFightParts &&
                              (IntAt(values, 1) == SampleGuildWar::kCrystalFight ||
                               IntAt(values, 1) == SampleGuildWar::kCastleFight);
        if (function == "UIQueryPvp" && !warFight) {
            // The arena gets a pointer to the keys and may change them, so the old count is kept
            // for comparison. The client learns of the new count only through the character sheet,
            // which is added when the two differ.
            const int keys = ch->pvpKeys;
            // The arena fights with the character's arena team (the first
            // team before one is set), its heroes grown as they have.
            const bool arenaSet = std::any_of(ch->arenaTeam.begin(), ch->arenaTeam.end(), [](int h) { return h != 0; });
            // An arena team of six zeros counts as not set. FightHeroes then reads the main team
            // instead, so a character can fight before it has ever chosen an arena team.
            std::vector<SampleFight::HeroValues> team = FightHeroes(arenaSet ? ch->arenaTeam : ch->team, ch->heroes);
            Replies replies = m_arena.Query(
                {ch->id, ch->name, ch->icon, ch->gender, ch->level, &ch->pvpKeys, std::move(team)}, values);
            if (ch->pvpKeys != keys) replies.push_back(Sheet(*ch));
            if (!replies.empty()) return replies;
        }
        if (function == "UIDoExpedition" || function == "UIFightExpeditionStart" || function == "UIFightExpeditionEnd") {
            const int keys = ch->pvpKeys;
            Replies replies =
                m_expedition.OnRequest({ch->id, ch->name, ch->icon, ch->gender, ch->level, &ch->pvpKeys}, function, values);
            if (ch->pvpKeys != keys) replies.push_back(Sheet(*ch));
            if (!replies.empty()) return replies;
        }
        // The tower and the event stages charge their keys and gems first.
        if (function == "UIGetTowerRank") return SampleTower::Ranking();
        // Has to stand before the general UIEnterNode check below, which would otherwise let the
        // tower and the event stages in without charging them.
        if (function == "UIEnterNode" && SampleTower::Handles(IntAt(values, 0))) {
            if (std::optional<Replies> refused = SampleTower::Charge({&ch->activityKeys, &ch->currencies}, IntAt(values, 0),
                                                                     IntAt(values, 3), request))
                return *refused;
            // Reached only when the entry has been paid. The sheet and the wallet go in front of
            // the node messages, as Charge took keys from the one and gems from the other.
            Replies replies = EnterNode(*ch, values);
            replies.insert(replies.begin(), {Sheet(*ch), Currencies(*ch)});
            return replies;
        }
        // A friend raid is entered with its team and its finder.
        if (function == "UIEnterNode" && IntAt(values, 1) == SampleFriends::kRaidTeam) return EnterRaid(*ch, values);
        // The guild raid's boss scene is entered with the guild raid team.
        if (function == "UIEnterNode" && IntAt(values, 1) == kGuildRaidTeam) return EnterGuildRaid(*ch, values);
        // Takes the capital and the ordinary stages. For a node it does not know, EnterNode
        // returns nothing and the request is acknowledged in the end.
        if (function == "UIEnterNode") {
            Replies replies = EnterNode(*ch, values);
            if (!replies.empty()) return replies;
        }
        // The friends whose hero can be borrowed, and the star rewards.
        if (function == "UIBattlePasserRequest") {
            WireValue passers = WireValue::List();
            // The cards of players 2001 and 2002 are used without a check, so both ids have to
            // stay among the sample players of SampleLoginSync.
            for (int f = 0; f < 2; ++f) passers.list.push_back(*SampleLoginSync::PlayerCard(2001 + f));
            return {{kPassers, {std::move(passers)}}};
        }
        // The achievements and the daily activities; the star achievements' claims after.
        if (function == "UIAchievementRewards") {
            // The result is used without a check, which relies on m_achieve answering this
            // function every time. The star claims come after its replies, so the refreshed star
            // list is what arrives last.
            Replies replies = *m_achieve.OnRequest(ch->id, function, values);
            for (WireMessage& m : ClaimStarRewards(*ch, values)) replies.push_back(std::move(m));
            return replies;
        }
        // Sits above the handling of exits and asks by function name alone, so a function that
        // m_achieve takes never reaches the handlers below.
        if (std::optional<Replies> replies = m_achieve.OnRequest(ch->id, function, values)) return *replies;
        // An abyss stage fought is left as a battle stage is: its exit, no drops.
        if (function == "UIExitNodeStatus" && !ch->visit)
            if (const int scene = m_expedition.TakeFoughtStage(ch->id); scene != 0)
                return {NodeExit(scene, kSceneTypeStage, 0, NodeState{})};
        // The exit requests mean something only while the character is at a node. With no visit
        // they go on to the later handlers.
        if (ch->visit) {
            if (function == "UIExitNode") return ExitNode(*ch);
            // Mission, the four table counts, clear time, damage, then the
            // four tables; the stars grow with the star targets reported.
            if (function == "UIExitNodeStatus") return StageResult(*ch, IntAt(values, 3));
            // Must come before the general battle data check, which would treat the raid as a
            // stage. The result is told to m_friends first, and ExitNode then ends the visit that
            // this condition has just read.
            if (function == "UIExitNodeBattleData" && ch->visit->team == SampleFriends::kRaidTeam) {
                Replies replies = m_friends.RaidFought(ch->id, IntAt(values, 0));
                for (WireMessage& m : ExitNode(*ch)) replies.push_back(std::move(m));
                return replies;
            }
            // Battle data reports no star targets, so 0 is passed on and a stage ends with one
            // star.
            if (function == "UIExitNodeBattleData") return StageResult(*ch, 0);
        }
        // The hero gear.
        if (std::optional<Replies> replies = m_gear.OnRequest({ch->id, &ch->bagLeft, &ch->heroes}, function, values))
            return *replies;
        // The gems: crushing, refining and setting them into the heroes' pieces.
        if (bool paid = false; std::optional<Replies> replies = m_gem.OnRequest(
                {ch->id, &ch->currencies, &ch->heroes, [this, id = ch->id](int piece) { return m_gear.EquipLevel(id, piece); }},
                function, values, paid)) {
            // The wallet before the result, which redraws the gem screens.
            if (paid) replies->insert(replies->end() - 1, Currencies(*ch));
            return *replies;
        }
        // The accessories and spirits; a sale's gold comes before its result.
        const std::int64_t goldBefore = ch->currencies[kGold];
        // Indexing the wallet creates the gold slot with 0 when it is missing, so the pointer
        // handed over is always to a real slot. Gold is the only currency this handler can change,
        // which is why comparing it before and after is enough.
        if (std::optional<Replies> replies =
                m_accessories.OnRequest({ch->id, &ch->heroes, &ch->currencies[kGold]}, function, values)) {
            // Goes in just before the last message, so the handler must have returned at least one
            // message whenever it changed the gold.
            if (ch->currencies[kGold] != goldBefore) replies->insert(replies->end() - 1, Currencies(*ch));
            return *replies;
        }
        // The item mall and the sign-in, the guilds; a changed wallet is sent after the answer.
        bool paid = false;
        // The paid flag is shared by the handlers from here to the item mall. One that returns
        // nothing has to leave it false, or the next handler's answer would be followed by a
        // wallet that did not change.
        if (std::optional<Replies> replies =
                m_guild.OnRequest({ch->id, ch->name, ch->level, &ch->currencies, FightHeroes(kWarTeam, ch->heroes)},
                                  function, values, paid)) {
            if (paid) replies->push_back(Currencies(*ch));
            return *replies;
        }
        if (std::optional<Replies> replies = m_costume.OnRequest(ch->id, ch->currencies, function, values, paid)) {
            if (paid) replies->push_back(Currencies(*ch));
            return *replies;
        }
        // The puzzle boards: the wallet before the board, which redraws the board screen.
        if (std::optional<Replies> replies = m_puzzle.OnRequest(ch->id, ch->currencies, function, values, paid)) {
            if (paid) replies->insert(replies->begin(), Currencies(*ch));
            return *replies;
        }
        if (std::optional<Replies> replies =
                SampleMaze::OnRequest({&ch->bagLeft, &ch->currencies, &ch->hunts}, function, values, paid)) {
            if (paid) replies->push_back(Currencies(*ch));
            return *replies;
        }
        if (std::optional<Replies> replies = SampleMall::OnRequest(function, values, ch->mall, ch->currencies, paid)) {
            if (paid) replies->push_back(Currencies(*ch));
            return *replies;
        }
    }
    if (ch != nullptr)
        if (std::optional<Replies> replies = m_collection.OnRequest({ch->id, ch->name, ch->level, ch->gender, ch->icon}, function, values))
            return *replies;
    if (ch != nullptr)
        if (std::optional<Replies> replies = m_friends.OnRequest(ch->id, function, values)) return *replies;
    // Mail and chat.
    if (ch != nullptr)
        if (std::optional<Replies> replies =
                m_social.OnRequest({ch->id, ch->name, ch->level, ch->gender, ch->icon}, function, values))
            return *replies;
    // Everything else is acknowledged with what arrived.
    return {{kRequestAck, request.values}};
}

// Finds who a chat or mail partner is. An id that is not 0 decides alone; the name counts only
// when the id is 0. Characters of this world come first and the sample players second, so a
// character named "Friend2001" wins over the sample player of that name.
std::optional<SampleSocial::Speaker> SampleWorld::FindSpeaker(int id, const std::string& name) const {
    for (const auto& [account, ch] : m_characters)
        if ((id != 0 && ch.id == id) || (id == 0 && !name.empty() && ch.name == name))
            return SampleSocial::Speaker{ch.id, ch.name, ch.level, ch.gender, ch.icon};
    // The sample players are named "Friend" and their id.
    int player = id;
    // Accepts "Friend" followed by digits only. A size below 16 leaves at most nine digits, so the
    // largest number is 999999999, which fits an int and keeps std::stoi from throwing.
    if (id == 0 && name.rfind("Friend", 0) == 0 && name.size() > 6 &&
        name.find_first_not_of("0123456789", 6) == std::string::npos && name.size() < 16)
        player = std::stoi(name.substr(6));
    // For a name that matched nothing the number is still 0, so it is the card lookup that decides
    // whether there is anyone to return.
    const std::optional<WireValue> card = SampleLoginSync::PlayerCard(player);
    if (!card) return std::nullopt;
    SampleSocial::Speaker who;
    who.id = player;
    // The card is a wire map with text keys, so the fields are picked out by name. A field the
    // card lacks keeps the Speaker's default.
    for (const auto& [key, value] : card->map) {
        const std::string k = key.AsString();
        if (k == "Name") who.name = value.AsString();
        else if (k == "Level") who.level = static_cast<int>(value.AsInt());
        else if (k == "Gender") who.gender = static_cast<int>(value.AsInt());
        else if (k == "Icon") who.icon = static_cast<int>(value.AsInt());
    }
    return who;
}

// Checks the length before the uniqueness, so a short name is reported as too short even when
// someone has it. The answer is always a single message with the name and the result code, and
// callers read the code from there.
SampleWorld::Replies SampleWorld::CheckName(const std::string& name, const Character* renamed) const {
    int result = kNameFree;
    if (CodePoints(name) < kMinNameLength) result = kNameTooShort;
    else if (CodePoints(name) > kMaxNameLength) result = kNameTooLong;
    else if (NameTaken(name, renamed)) result = kNameTaken;
    return {{kCheckNameResult, {WireValue::String(name), Int(result)}}};
}

// The character to leave out is recognised by its address, so it must be the element inside
// m_characters and not a copy. Names are compared byte for byte: "Sampler" and "sampler" are two
// names.
bool SampleWorld::NameTaken(const std::string& name, const Character* except) const {
    for (const auto& [account, ch] : m_characters)
        if (&ch != except && ch.name == name) return true;
    return false;
}

// Makes the character and answers with its full login. The name is checked first, so a refused
// creation neither uses up an id nor leaves an entry behind.
SampleWorld::Replies SampleWorld::CreateCharacter(const Session& session, const Values& values) {
    const std::string name = At(values, 0).AsString();
    Replies refused = CheckName(name, nullptr);
    if (refused.front().values[1].AsInt() != kNameFree) return refused;
    Character ch;
    ch.id = m_nextCharacterId++;
    ch.name = name;
    ch.gender = IntAt(values, 1), ch.face = IntAt(values, 2), ch.eyes = IntAt(values, 3);
    ch.hair = IntAt(values, 4), ch.hairColor = IntAt(values, 5);
    // Above its heroes' levels (10 to 21), as a hero's level is capped by
    // its owner's; evolve points for the first stars.
    ch.level = kNewCharacterLevel;
    // Goes together with the level above: the experience is that level's threshold, so changing
    // one calls for changing the other.
    ch.exp = kNewCharacterExp;
    ch.currencies = {{kGold, 100000}, {3, 3000}, {kEvolvePoints, 300}};
    m_characters[session.account] = std::move(ch);
    return EnterWorld(session);
}

// Enters the capital, a stage, a tower floor or an event stage. All refusals come before the first
// change, so a refused entry costs no keys, counts no visit and leaves the character where it was.
SampleWorld::Replies SampleWorld::EnterNode(Character& ch, const Values& values) {
    Visit visit{IntAt(values, 0), IntAt(values, 1), IntAt(values, 2), IntAt(values, 3), IntAt(values, 4)};
    const Stage* stage = StageOf(visit.node);
    const bool towerOrEvent = stage == nullptr && SampleTower::Handles(visit.node);
    // Nothing is returned for a node that none of the lists know, and Answer then goes on to its
    // later handlers.
    if (visit.node != kCapital && stage == nullptr && !towerOrEvent) return {};
    // The first stage is open to everyone; each other one needs the mission of the row before it.
    // Node 1013 asks for mission 4003, and its neighbour is reached by stepping the pointer back,
    // which the test for the first row keeps inside the list.
    if (stage != nullptr && stage != &m_stages.front()) {
        const Stage& previous = *(stage - 1);
        if (!ch.clearedMissions.count(previous.mission)) return {{kErrorResult, {Int(kNodeNotOpen), Int(visit.node)}}};
    }
    // Only stages cost main keys. A stage that costs 6 lets a character with exactly 6 in and
    // refuses one with 5.
    if (stage != nullptr && ch.mainKey < stage->cost) return {{kErrorResult, {Int(kNodeNoKeys), Int(visit.node)}}};
    Replies replies;
    NodeState state;
    if (stage != nullptr) {
        // The count goes up first because it also creates the node's record on a first visit;
        // NodeStateOf looks the record up with at() and would throw without it. The copy taken
        // next then carries the new count into the entry message.
        ++ch.nodes[visit.node].enterTimes;
        state = ch.nodes[visit.node];
        replies.push_back(NodeStateOf(ch, visit.node));
        ch.mainKey -= stage->cost;
    } else if (towerOrEvent) {
        ++ch.nodes[visit.node].enterTimes;
        state = ch.nodes[visit.node];
        replies.push_back(NodeStateOf(ch, visit.node));
    }
    // Stays an empty list for the capital, where there is nothing to fight.
    WireValue detail = WireValue::List();
    if (stage != nullptr || towerOrEvent) {
        // A tower floor or an event stage is a battle alone: its one team, no drops.
        WireValue drops = WireValue::List();
        // A stage drops two things, 20 gold and one item of kDropItem, each in a row that leaves
        // the other half at 0. For the tower and the event stages the list stays empty.
        if (stage != nullptr)
            drops.list = {
                WireValue::Map({Entry("DropGold", Int(20)), Entry("ItemID", Int(0)), Entry("ItemNumber", Int(0))}),
                WireValue::Map({Entry("DropGold", Int(0)), Entry("ItemID", Int(kDropItem)), Entry("ItemNumber", Int(1))}),
            };
        const int monsters = stage != nullptr ? stage->monsterTeam : SampleTower::MonsterTeam(visit.node);
        WireValue team = WireValue::Map({Entry("GeneraterID", Int(1)), Entry("MonsterTeamID", Int(monsters)),
                                         Entry("MonsterTeamType", Int(0)), Entry("IsBornElite", Int(0)),
                                         Entry("DropItems", std::move(drops))});
        detail.list.push_back(WireValue::Map({Entry("MonsterTeam", WireValue::List({std::move(team)}))}));
    }
    replies.push_back(NodeEntry(visit, stage, state, std::move(detail)));
    // Marks the character as being at the node, which is what lets Answer accept the exit
    // requests. It replaces any earlier visit, also one that was never left.
    ch.visit = visit;
    return replies;
}

// Enters a friend raid. Whether the raid exists for this character and which monsters it has is
// decided by m_friends; no answer from there is reported as a node that is not open.
SampleWorld::Replies SampleWorld::EnterRaid(Character& ch, const Values& values) {
    Visit visit{IntAt(values, 0), IntAt(values, 1), IntAt(values, 2), IntAt(values, 3), IntAt(values, 4)};
    const std::optional<int> monsterTeam = m_friends.EnterRaid(ch.id, visit.var1, visit.node);
    if (!monsterTeam)
        return {{kErrorResult, {Int(kNodeNotOpen), Int(visit.node)}}};
    // Raids have a fixed price instead of a row in the stage list: 5 keys are enough, 4 are
    // refused.
    if (ch.mainKey < kRaidCost) return {{kErrorResult, {Int(kNodeNoKeys), Int(visit.node)}}};
    ch.mainKey -= kRaidCost;
    // The sheet is built after the keys were taken, so it shows the new count, and it arrives
    // before the entry.
    return {Sheet(ch), RaidEntry(ch, visit, *monsterTeam, kSceneTypeFriendBattle)};
}

// The guild raid has one scene and takes no keys, so the node is the only thing to check and no
// sheet has to follow.
SampleWorld::Replies SampleWorld::EnterGuildRaid(Character& ch, const Values& values) {
    Visit visit{IntAt(values, 0), IntAt(values, 1), IntAt(values, 2), IntAt(values, 3), IntAt(values, 4)};
    if (visit.node != kGuildRaidScene) return {{kErrorResult, {Int(kNodeNotOpen), Int(visit.node)}}};
    return {RaidEntry(ch, visit, kGuildRaidMonsters, kSceneTypeGuildRaid)};
}

// Builds the entry shared by the friend raid and the guild raid: one monster team without drops.
// It also records the visit, so callers must have finished their refusals before calling it.
WireMessage SampleWorld::RaidEntry(Character& ch, const Visit& visit, int monsterTeam, int nodeType) {
    WireValue team = WireValue::Map({Entry("GeneraterID", Int(1)), Entry("MonsterTeamID", Int(monsterTeam)),
                                     Entry("MonsterTeamType", Int(0)), Entry("IsBornElite", Int(0)),
                                     Entry("DropItems", WireValue::List())});
    WireValue detail = WireValue::List({WireValue::Map({Entry("MonsterTeam", WireValue::List({std::move(team)}))})});
    // A raid has no stage row and no record of its own, so it enters with mission 0 and with zero
    // stars and visits.
    WireMessage entry = NodeEntry(visit, nullptr, NodeState{}, std::move(detail));
    // NodeEntry knows only the stage and the city type and gives a raid node the latter, so the
    // type is overwritten with the raid's own in the finished message.
    for (auto& [key, value] : entry.values[0].map)
        if (key.AsString() == "NodeType") value = Int(nodeType);
    ch.visit = visit;
    return entry;
}

// Builds the entry message for any node. It changes nothing: the caller records the visit and
// passes in the counts that should be shown.
WireMessage SampleWorld::NodeEntry(const Visit& visit, const Stage* stage, const NodeState& state, WireValue detail) {
    WireValue info = WireValue::Map({
        Entry("UpdateType", Int(kEnter)),
        Entry("NodeID", Int(visit.node)),
        Entry("NodeType", Int(stage != nullptr || SampleTower::Handles(visit.node) ? kSceneTypeStage : kSceneTypeCity)),
        Entry("BornPoint", Int(1)),
        Entry("MissionID", Int(stage != nullptr ? stage->mission : 0)),
        Entry("AchieveStars", Int(state.stars)),
        Entry("Times", Int(state.times)),
        Entry("EnterTimes", Int(state.enterTimes)),
        Entry("FriendID", Int(visit.friendId)),
        Entry("CharTeamID", Int(visit.team)),
        Entry("Gold", Int(0)),
        Entry("Var1", Int(visit.var1)),
        Entry("BonusIndex", Int(visit.bonusIndex)),
        Entry("Detail", std::move(detail)),
        Entry("ExploreEvent", WireValue::List()),
        Entry("ExtraBuffs", WireValue::List()),
        Entry("RandomVars", WireValue::List()),
    });
    return {kNodeInfo, {std::move(info)}};
}

// An entry into the capital made without a character, so it leaves no visit behind. All but the
// node keeps the defaults of Visit.
WireMessage SampleWorld::CapitalEntry() {
    Visit visit;
    visit.node = kCapital;
    return NodeEntry(visit, nullptr, NodeState{}, WireValue::List());
}

// Leaves a node without a result: no stars, gold or drops are given. The caller must have checked
// that there is a visit.
SampleWorld::Replies SampleWorld::ExitNode(Character& ch) {
    const int node = ch.visit->node;
    const Stage* stage = StageOf(node);
    // Read before the visit is cleared, together with the node number copied above, since both are
    // needed for the message afterwards. A node outside the stage list is reported with zero
    // counts.
    const NodeState state = stage != nullptr ? ch.nodes[node] : NodeState{};
    ch.visit.reset();
    return {NodeExit(node, stage != nullptr ? kSceneTypeStage : kSceneTypeCity, stage != nullptr ? stage->mission : 0, state)};
}

// An exit without gold or drops. It needs no character, which lets Answer use it for an abyss
// stage that has no visit.
WireMessage SampleWorld::NodeExit(int node, int nodeType, int mission, const NodeState& state) {
    WireValue info = WireValue::Map({
        Entry("UpdateType", Int(kExit)), Entry("NodeID", Int(node)), Entry("NodeType", Int(nodeType)),
        Entry("BornPoint", Int(1)), Entry("MissionID", Int(mission)), Entry("AchieveStars", Int(state.stars)),
        Entry("Times", Int(state.times)), Entry("EnterTimes", Int(state.enterTimes)), Entry("Gold", Int(0)),
        Entry("DropItems", WireValue::List()), Entry("FirstDropItems", WireValue::List()),
    });
    return {kNodeInfo, {std::move(info)}};
}

// Settles a stage that was fought: stars, counts, gold, unlocks, and then the exit message with
// the drops. The record is changed completely before the messages are built, so they all show the
// new state.
SampleWorld::Replies SampleWorld::StageResult(Character& ch, int starTargets) {
    const Stage* stage = StageOf(ch.visit->node);
    if (stage == nullptr) return ExitNode(ch);  // the capital has no result
    // One star for finishing and one for each target, held between 1 and 3: 0 targets give 1 star,
    // 2 or more give 3. Two stars are stored as bits 1 and 2, so 3; as the bits are only ever
    // added, a worse later run does not take stars away.
    const int stars = std::clamp(1 + starTargets, 1, 3);
    NodeState& state = ch.nodes[stage->node];
    // A stage keeps its stars as bits, one for each star earned (the first
    // `stars` of them), as the client and the star achievements read them.
    state.stars |= (1 << stars) - 1;
    ++state.times;
    // The set tells whether the mission was new to it. This one answer decides about the next
    // stage, the transport, the lesson, the raid and the first-time item, so none of them is given
    // twice.
    const bool firstClear = ch.clearedMissions.insert(stage->mission).second;
    // Gold is paid on every clear, not just the first, and by the stars of this run rather than
    // the best one.
    const int gold = stars * kGoldPerStar;
    ch.currencies[kGold] += gold;

    Replies replies;
    replies.push_back(MissionState(stage->mission, kMissionComplete));
    // The last stage has no row after it, and this comparison with the end of the list keeps the
    // next line from reading past it.
    if (firstClear && stage + 1 != m_stages.data() + m_stages.size())
        replies.push_back(MissionState((stage + 1)->mission, kMissionOpen));
    if (firstClear && stage->reaches != 0) replies.push_back({kNextTransport, {Int(stage->reaches)}});
    // The first stage's first clear unlocks the hero level-up lesson (with
    // the first-map lesson seen, the world button then opens the map). The
    // unlock is told with the tutorial states of the next entry, not
    // announced here: the result offers no lesson.
    if (firstClear && stage->node == kLevelUpLessonNode) ch.novicesUnlocked.insert(kNoviceHeroLvUp);
    replies.push_back(NodeStateOf(ch, stage->node));
    replies.push_back(StarAchievements(ch));
    replies.push_back(Currencies(ch));
    // Clearing this stage for the first time also finds a friend raid; its messages arrive before
    // the exit from the stage.
    if (firstClear && stage->node == SampleFriends::kFindingStage)
        for (WireMessage& m : m_friends.FindRaid(ch.id)) replies.push_back(std::move(m));
    WireValue info = WireValue::Map({
        Entry("UpdateType", Int(kExit)), Entry("NodeID", Int(stage->node)), Entry("NodeType", Int(kSceneTypeStage)),
        Entry("BornPoint", Int(1)), Entry("MissionID", Int(stage->mission)), Entry("AchieveStars", Int(state.stars)),
        Entry("Times", Int(state.times)), Entry("EnterTimes", Int(state.enterTimes)), Entry("Gold", Int(gold)),
        Entry("DropItems", ItemList({{kDropItem, 1}})),
        Entry("FirstDropItems", firstClear ? ItemList({{kFirstClearItem, 1}}) : WireValue::List()),
    });
    replies.push_back({kNodeInfo, {std::move(info)}});
    // Ends the visit, so a second result for the same fight is not paid: Answer no longer finds a
    // visit for it.
    ch.visit.reset();
    return replies;
}

// The full character sheet, sent again after any change to a field in it instead of the field
// alone. The keys go out exactly as spelled, "PLayerID" included, so they are not to be tidied up.
// Some values are fixed here, such as the maximum of 60 main keys.
WireMessage SampleWorld::Sheet(const Character& ch) const {
    return {kCharacterSheet,
            {WireValue::Map({
                Entry("PLayerID", Int(ch.id)),
                Entry("PlayerName", WireValue::String(ch.name)),
                Entry("PlayerLv", Int(ch.level)),
                Entry("Icon", Int(ch.icon)),
                Entry("Exp", Int(ch.exp)),
                Entry("ExpertPoint", Int(ch.expertPoint)),
                Entry("SModelModifier", WireValue::Map({
                                            Entry("Gender", Int(ch.gender)),
                                            Entry("FaceStyle", Int(ch.face)),
                                            Entry("EyesColor", Int(ch.eyes)),
                                            Entry("HairStyle", Int(ch.hair)),
                                            Entry("HairColor", Int(ch.hairColor)),
                                        })),
                Entry("closet_id_0", Int(ch.closet[0])),
                Entry("closet_id_1", Int(ch.closet[1])),
                Entry("closet_id_2", Int(ch.closet[2])),
                Entry("closet_id_3", Int(ch.closet[3])),
                Entry("MainHero", Int(ch.mainHero)),
                Entry("TowerLevel", Int(3)),
                Entry("ChangeNameTimes", Int(ch.changeNameTimes)),
                Entry("ChangeStyleTimes", Int(ch.changeStyleTimes)),
                Entry("MainKey", Int(ch.mainKey)),
                Entry("MaxMainKey", Int(60)),
                Entry("MainKeyRemainTime", Int(120)),
                Entry("ActivitiesKey", Int(ch.activityKeys)),
                Entry("MaxActivitiesKey", Int(30)),
                Entry("ActivitiesKeyRemainTime", Int(0)),
                Entry("PVPKey", Int(ch.pvpKeys)),
                Entry("MaxPVPKey", Int(5)),
                Entry("PVPKeyRemainTime", Int(600)),
                Entry("SlayerMode", WireValue::Bool(false)),
                Entry("GMMoveSpeedRate", Int(100)),
                Entry("GMBattleSpeedRate", Int(1)),
                Entry("IsNoCheckStage", WireValue::Bool(false)),
                Entry("FamilyID", Int(0)),
                Entry("FamilyDeleteTime", Int(0)),
                Entry("LastTimeGotFreeAP", Int(0)),
                Entry("Comment", Int(ch.comment)),
            })}};
}

// Sends how many hearts are left today and who has had one. The first number comes from the size
// of the set, so there is no second counter that could drift away from it.
WireMessage SampleWorld::Hearts(const Character& ch) const {
    WireValue given = WireValue::List();
    for (int id : ch.heartsGiven) given.list.push_back(Int(id));
    return {kHearts, {Int(kHeartsADay - static_cast<int>(ch.heartsGiven.size())), Int(0), Int(0), std::move(given)}};
}

// Always sends the complete wallet. The keys of the inner list are numbers, which is why it is
// filled directly and not through Entry, which makes text keys.
WireMessage SampleWorld::Currencies(const Character& ch) const {
    WireValue list = WireValue::Map();
    for (const auto& [slot, amount] : ch.currencies) list.map.emplace_back(Int(slot), Int(amount));
    return {kCurrencyData,
            {WireValue::Map({Entry("FirstDepositCompleted", Int(0)), Entry("CurrencyList", std::move(list))})}};
}

// Needs a record for the node: at() throws when the character has never been there. Callers create
// the record first or go through the existing ones.
WireMessage SampleWorld::NodeStateOf(const Character& ch, int node) const {
    const NodeState& s = ch.nodes.at(node);
    return {kNodeState, {Int(node), Int(s.stars), Int(s.times), Int(s.enterTimes)}};
}

WireMessage SampleWorld::MissionState(int mission, int state) const {
    return {kMissionState, {Int(mission), Int(state)}};
}

// Sends the cleared missions from the start of the chain and the first one not cleared as open,
// then stops. Stages further on are not mentioned at all, and a character that has cleared
// everything gets no open mission.
SampleWorld::Replies SampleWorld::Missions(const Character& ch) const {
    Replies replies;
    for (const Stage& stage : m_stages) {
        if (ch.clearedMissions.count(stage.mission)) {
            replies.push_back(MissionState(stage.mission, kMissionComplete));
            continue;
        }
        replies.push_back(MissionState(stage.mission, kMissionOpen));
        break;
    }
    return replies;
}

namespace {

// The star achievements (type 28, once): their ids and the stars each needs.
constexpr std::pair<int, int> kStarAchievements[] = {{17, 3}, {18, 6}, {19, 9}, {20, 15}};

}  // namespace

// Works out the star achievements from the stage records on every call, so there is no progress to
// store. Only the claimed ones are remembered, in starRewards.
WireMessage SampleWorld::StarAchievements(const Character& ch) const {
    int stars = 0;
    // Stars are bits, so they are counted and not added up as numbers: a record of 7 is three
    // stars, 3 is two and 1 is one.
    for (const auto& [node, state] : ch.nodes)
        for (int bit = 0; bit < 3; ++bit) stars += (state.stars >> bit) & 1;
    WireValue list = WireValue::List();
    // The progress shown stops at the goal. With 7 stars the entries read 3 of 3, 6 of 6, 7 of 9
    // and 7 of 15, and the first two are complete.
    for (const auto& [id, needed] : kStarAchievements)
        list.list.push_back(WireValue::Map({Entry("ID", Int(id)), Entry("Num", Int(std::min(stars, needed))),
                                            Entry("IsComplete", Int(stars >= needed ? 1 : 0)),
                                            Entry("IsReward", Int(ch.starRewards.count(id) ? 1 : 0))}));
    return {kAchievements, {Int(1), std::move(list)}};
}

// Marks the asked achievements as claimed and sends the list again. An id is looked up in the same
// list the client is shown, so one that is unknown or not complete has no effect, and asking twice
// changes nothing more.
SampleWorld::Replies SampleWorld::ClaimStarRewards(Character& ch, const Values& values) {
    const WireMessage progress = StarAchievements(ch);
    const WireValue& asked = At(values, 0);
    for (const WireValue& id : asked.list)
        for (const WireValue& entry : progress.values[1].list) {
            int achievement = 0, complete = 0;
            for (const auto& [key, value] : entry.map) {
                if (key.AsString() == "ID") achievement = static_cast<int>(value.AsInt());
                if (key.AsString() == "IsComplete") complete = static_cast<int>(value.AsInt());
            }
            if (achievement == id.AsInt() && complete == 1) ch.starRewards.insert(achievement);
        }
    return {StarAchievements(ch), {kAchievements, {Int(2), WireValue::List()}}};
}

// Gives a pointer into the stage list, or null for the capital, the tower, the event stages and
// the raids. Callers step from it to the neighbouring rows, so the stages have to stay in one
// contiguous list that does not change after the constructor.
const SampleWorld::Stage* SampleWorld::StageOf(int node) const {
    for (const Stage& stage : m_stages)
        if (stage.node == node) return &stage;
    return nullptr;
}

// Sells from the bag and pays gold for it. A wrong container, a slot outside the bag or an empty
// slot returns nothing, and Answer goes on.
SampleWorld::Replies SampleWorld::SellItem(Character& ch, int container, int slot, int count) {
    constexpr int kBagContainer = 1;
    if (container != kBagContainer || slot < 1 || slot > SampleLoginSync::kBagItems) return {};
    auto it = ch.bagLeft.find(slot);
    // bagLeft holds only the slots that have changed; the others still have the amount from the
    // login sync. A slot that is sold out therefore keeps its entry with 0, as removing it would
    // bring the old amount back.
    const int held = it != ch.bagLeft.end() ? it->second : SampleLoginSync::BagAmount(slot);
    if (held <= 0) return {};
    // The count is fitted to what is there instead of being refused: of 5 held, a request for 9
    // sells 5 and a request for 0 sells 1.
    const int sold = std::clamp(count, 1, held);
    const int left = held - sold;
    ch.bagLeft[slot] = left;
    ch.currencies[kGold] += static_cast<std::int64_t>(sold) * kSellPricePerItem;
    Replies replies;
    // A slot with something left is updated to the new amount; an emptied one is removed, and that
    // message carries the amount held before.
    replies.push_back(left > 0 ? SampleLoginSync::BagItem(kItemUpdate, slot, left)
                               : SampleLoginSync::BagItem(kItemRemove, slot, held));
    replies.push_back(Currencies(ch));
    replies.push_back({kItemResult, {Int(kItemSellSuccess), Int(0), Int(sold)}});
    return replies;
}

// Uses hero tomes from the bag to give a hero experience. Only the item kHeroTome is handled; any
// other item, an unknown hero or a count below 1 returns nothing.
SampleWorld::Replies SampleWorld::UseItem(Character& ch, int container, int slot, int count, int hero) {
    constexpr int kBagContainer = 1;
    const int k = hero - 1001;
    if (container != kBagContainer || SampleLoginSync::BagItemId(slot) != kHeroTome || k < 0 ||
        k >= SampleLoginSync::kHeroes || count < 1)
        return {};
    auto it = ch.bagLeft.find(slot);
    const int held = it != ch.bagLeft.end() ? it->second : SampleLoginSync::BagAmount(slot);
    if (held < count) return {};  // a shortfall is refused
    const int left = held - count;
    ch.bagLeft[slot] = left;
    // Creates the hero's growth from the synced values on its first change and leaves an existing
    // one alone, so earlier progress is not reset.
    auto grown = ch.heroes.try_emplace(hero, SampleLoginSync::SyncedHero(k)).first;
    grown->second.exp += count * kTomeExp;
    Replies replies;
    // The item message comes first, then the hero with its new experience, and the results last.
    replies.push_back(left > 0 ? SampleLoginSync::BagItem(kItemUpdate, slot, left)
                               : SampleLoginSync::BagItem(kItemRemove, slot, held));
    replies.push_back(SampleLoginSync::HeroMessage(ch.id, k, grown->second));
    replies.push_back({kItemResult, {Int(kItemUseSuccess), Int(0), Int(count)}});
    replies.push_back({kItemResult, {Int(kItemHeroInfo), Int(0), Int(0)}});
    return replies;
}

// Raises a hero to a star and takes the points for all the steps between. One step above
// kEvolveMaxStar is not an evolution but the awakening, which has a price of its own.
SampleWorld::Replies SampleWorld::EvolveHero(Character& ch, int hero, int toStar) {
    const int k = hero - 1001;
    if (k < 0 || k >= SampleLoginSync::kHeroes) return {};
    auto grown = ch.heroes.try_emplace(hero, SampleLoginSync::SyncedHero(k)).first;
    const int star = grown->second.star;
    if (star == kEvolveMaxStar && toStar == kEvolveMaxStar + 1) return AwakenHero(ch, hero);
    if (toStar <= star || toStar > kEvolveMaxStar) return {};
    int cost = 0;
    // Each step is priced by the star it starts from: going from 2 to 4 adds the entries 2 and 3
    // of the table. The sum is known before anything is taken, so there is no half-paid raise.
    for (int s = star; s < toStar; ++s) cost += kEvolveStepPoints[s];
    std::int64_t& points = ch.currencies[kEvolvePoints];
    if (points < cost) return {};  // a shortfall is refused
    points -= cost;
    grown->second.star = toStar;
    return {SampleLoginSync::HeroMessage(ch.id, k, grown->second), Currencies(ch),
            {kItemResult, {Int(kItemHeroInfo), Int(0), Int(0)}}};
}

// Awakens a hero at the highest ordinary star for items and evolve points. It does not check the
// hero or the star itself and relies on EvolveHero, which calls it only after both checks.
SampleWorld::Replies SampleWorld::AwakenHero(Character& ch, int hero) {
    const int k = hero - 1001;
    auto grown = ch.heroes.try_emplace(hero, SampleLoginSync::SyncedHero(k)).first;
    std::int64_t& points = ch.currencies[kEvolvePoints];
    const auto held = [&ch](int slot) {
        auto it = ch.bagLeft.find(slot);
        return it != ch.bagLeft.end() ? it->second : SampleLoginSync::BagAmount(slot);
    };
    // The first pass only counts, adding up every slot that holds the item. Nothing is taken until
    // all the items and the points are known to suffice, so a refusal in the middle cannot leave
    // the bag partly emptied.
    for (const AwakeNeed& need : kAwakeItems) {
        int owned = 0;
        for (int slot = 1; slot <= SampleLoginSync::kBagItems; ++slot)
            if (SampleLoginSync::BagItemId(slot) == need.item) owned += held(slot);
        if (owned < need.amount) return {};  // a shortfall is refused
    }
    if (points < kAwakePoints) return {};
    points -= kAwakePoints;
    Replies replies;
    for (const AwakeNeed& need : kAwakeItems) {
        // Takes the amount slot by slot from the front. For a need of 5 with 3 in one slot and 4
        // in a later one, the first is removed and the second is updated to 2.
        int left = need.amount;
        for (int slot = 1; slot <= SampleLoginSync::kBagItems && left > 0; ++slot) {
            const int now = held(slot);
            if (SampleLoginSync::BagItemId(slot) != need.item || now < 1) continue;
            const int taken = std::min(now, left);
            left -= taken;
            ch.bagLeft[slot] = now - taken;
            replies.push_back(now > taken ? SampleLoginSync::BagItem(kItemUpdate, slot, now - taken)
                                          : SampleLoginSync::BagItem(kItemRemove, slot, now));
        }
    }
    grown->second.star = kEvolveMaxStar + 1;
    replies.push_back(SampleLoginSync::HeroMessage(ch.id, k, grown->second));
    replies.push_back(Currencies(ch));
    replies.push_back({kItemResult, {Int(kItemHeroInfo), Int(0), Int(0)}});
    replies.push_back({kItemResult, {Int(kItemHeroAwake), Int(0), Int(0)}});
    return replies;
}

// Lights one star of a hero's astrolabe and pays for it with star stones, which are counted in
// stonesLeft, apart from the bag.
SampleWorld::Replies SampleWorld::LightStar(Character& ch, int hero, int starId) {
    const int k = hero - 1001;
    if (k < 0 || k >= SampleLoginSync::kHeroes || starId < 1 || starId > kAstrolabeStars) return {};
    auto grown = ch.heroes.try_emplace(hero, SampleLoginSync::SyncedHero(k)).first;
    std::vector<int>& lit = grown->second.astrolabes;
    const auto has = [&lit](int id) { return std::find(lit.begin(), lit.end(), id) != lit.end(); };
    // The stars come in groups of ten, and order counts only inside a group: star 12 needs star
    // 11, while 11 starts a new group and can be lit without 10. A star already lit is refused, so
    // it is not paid twice.
    if (has(starId) || ((starId - 1) % 10 != 0 && !has(starId - 1))) return {};  // stars are lit in order
    const auto held = [&ch](int slot) {
        auto it = ch.stonesLeft.find(slot);
        return it != ch.stonesLeft.end() ? it->second : SampleLoginSync::kStarStoneAmount;
    };
    const int first = SampleLoginSync::kFirstStarStone;
    // Checks every stone before the loop below takes any. The slot is the stone's distance from
    // the first stone plus 1, so the first stone lies in slot 1.
    for (const StarStoneCost& cost : AstrolabeStarCost(starId))
        if (cost.amount > 0 && held(cost.stone - first + 1) < cost.amount) return {};  // a shortfall is refused
    Replies replies;
    for (const StarStoneCost& cost : AstrolabeStarCost(starId)) {
        if (cost.amount <= 0) continue;
        const int slot = cost.stone - first + 1, now = held(slot);
        ch.stonesLeft[slot] = now - cost.amount;
        replies.push_back(now > cost.amount ? SampleLoginSync::StarStoneItem(kItemUpdate, slot, now - cost.amount)
                                            : SampleLoginSync::StarStoneItem(kItemRemove, slot, now));
    }
    // Inserts at the sorted place, so the list stays in rising order: adding 3 to 1, 2, 11 gives
    // 1, 2, 3, 11.
    lit.insert(std::upper_bound(lit.begin(), lit.end(), starId), starId);
    replies.push_back(SampleLoginSync::HeroMessage(ch.id, k, grown->second));
    replies.push_back({kItemResult, {Int(kItemAstrolabeLit), Int(starId), Int(0)}});
    return replies;
}

// Handles three actions by code: 1 raises a talent, 2 unlocks one for gold, 0 takes all points
// back for gems. Each checks everything before it changes anything, and success is answered with
// the sheet, the wallet and all talent rows.
SampleWorld::Replies SampleWorld::Talents(Character& ch, int code, int group, int points) {
    // The two price and level tables are read at group - 1, so this test has to come before either
    // of them.
    const bool known = group >= 1 && group <= kTalentGroups;
    auto held = ch.talents.find(group);
    if (code == 1) {
        if (!known || held == ch.talents.end() || !held->second.second) return {};
        // The request names the points wanted in total, not the points to add: from 3 to 5 costs 2
        // expert points. A total that is not above the present one is refused.
        const int more = points - held->second.first;
        if (more < 1 || points > kTalentLevels[group - 1] || more > ch.expertPoint) return {};  // a shortfall is refused
        held->second.first = points;
        ch.expertPoint -= more;
    } else if (code == 2) {
        if (!known || (held != ch.talents.end() && held->second.second)) return {};
        std::int64_t& gold = ch.currencies[kGold];
        if (gold < kTalentUnlockGold[group - 1]) return {};
        gold -= kTalentUnlockGold[group - 1];
        ch.talents[group] = {0, true};
    } else if (code == 0) {
        std::int64_t& gems = ch.currencies[kFreeGems];
        if (gems < kTalentResetGems) return {};
        gems -= kTalentResetGems;
        // The points go back to the character and the talents keep their unlocked flag, so a reset
        // does not mean paying the gold again.
        for (auto& [id, talent] : ch.talents) {
            ch.expertPoint += talent.first;
            talent.first = 0;
        }
    } else {
        return {};
    }
    Replies replies{Sheet(ch), Currencies(ch)};
    for (WireMessage& row : TalentRows(ch)) replies.push_back(std::move(row));
    return replies;
}

// Handles one cell of the refine grid: code 0 opens it, code 1 draws a new candidate, code 2 puts
// the candidate in force. The candidate is kept apart from the buff, so a draw that is not
// accepted changes nothing in force.
SampleWorld::Replies SampleWorld::Refine(Character& ch, int code, int part, int rank) {
    // Must stand before the two references below, which index the grid with these numbers
    // directly.
    if (part < 0 || part > 3 || rank < 0 || rank >= kRefineRanks) return {};
    int& buff = ch.fashionBuffs[static_cast<std::size_t>(part)][static_cast<std::size_t>(rank)];
    int& candidate = ch.refineBuffs[static_cast<std::size_t>(part)][static_cast<std::size_t>(rank)];
    // Gems are taken from the free ones first.
    const auto pay = [&ch](int price) {
        // Both references stay good although the second lookup may add a slot, since a std::map
        // does not move its elements.
        std::int64_t& free = ch.currencies[kFreeGems];
        std::int64_t& paid = ch.currencies[kPaidGems];
        if (free + paid < price) return false;
        // With 30 free and 100 paid gems, a price of 50 takes the 30 free ones and 20 of the paid
        // ones.
        const std::int64_t fromFree = std::min<std::int64_t>(free, price);
        free -= fromFree;
        paid -= price - fromFree;
        return true;
    };
    constexpr int kBuffCount = static_cast<int>(std::size(kRefineBuffs));
    if (code == 0) {
        // Ranks open in order. The first has none before it, and testing for rank 0 first keeps
        // the index from becoming -1.
        const bool previous = rank == 0 || ch.fashionBuffs[static_cast<std::size_t>(part)][static_cast<std::size_t>(rank - 1)] != 0;
        // The payment stands last in the condition on purpose: it takes the gems as it is
        // evaluated, so it may run only after the other checks have passed.
        if (buff != 0 || !previous || !pay(kRefineUnlockGems[rank])) return {};
        buff = kRefineBuffs[(part * 4 + rank) % kBuffCount];
    } else if (code == 1) {
        if (buff == 0 || !pay(kRefineGems)) return {};
        // The draw is not random but takes the next buff of the table, counting from the present
        // candidate or, without one, from the buff in force. After the last entry it starts again
        // at the first, and a value not found in the table also leads there.
        const int* at = std::find(std::begin(kRefineBuffs), std::end(kRefineBuffs), candidate != 0 ? candidate : buff);
        const int next = at != std::end(kRefineBuffs) ? static_cast<int>(at - std::begin(kRefineBuffs)) + 1 : 0;
        candidate = kRefineBuffs[next % kBuffCount];
    } else if (code == 2) {
        // Without a candidate there is nothing to accept. Clearing it afterwards keeps one draw
        // from being accepted twice.
        if (candidate == 0) return {};
        buff = candidate;
        candidate = 0;
    } else {
        return {};
    }
    Replies replies{Currencies(ch)};
    for (WireMessage& row : BuffRows(ch)) replies.push_back(std::move(row));
    return replies;
}

// Raises one of a hero's six skills by a single rank for gold.
SampleWorld::Replies SampleWorld::RaiseSkill(Character& ch, int hero, int rank, int spellClass) {
    const int k = hero - 1001;
    if (k < 0 || k >= SampleLoginSync::kHeroes || spellClass < 0 || spellClass > 5) return {};
    auto grown = ch.heroes.try_emplace(hero, SampleLoginSync::SyncedHero(k)).first;
    int& learned = grown->second.skills[static_cast<std::size_t>(spellClass)];
    // The request must name exactly the next rank, so a repeated or skipped one is refused. This
    // also bounds the present rank before it is used as an index into the price table.
    if (rank != learned + 1 || rank > kSkillMaxRank) return {};
    // The price of the step grows with the skill's class: class 0 pays it once and class 5 six
    // times. It is widened to 64 bits before the multiplication, to match the gold it is compared
    // with.
    const std::int64_t cost = static_cast<std::int64_t>(kSkillStepGold[learned]) * (spellClass + 1);
    std::int64_t& gold = ch.currencies[kGold];
    if (gold < cost) return {};  // a shortfall is refused
    gold -= cost;
    learned = rank;
    return {SampleLoginSync::HeroMessage(ch.id, k, grown->second), Currencies(ch),
            {kItemResult, {Int(kItemHeroInfo), Int(0), Int(0)}}};
}

}  // namespace sampleserver
