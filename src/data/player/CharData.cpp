/*
 * Derives what the game asks about the signed-in character from the raw fields of its record:
 * looks cut out of one style string, spells and buffs from talents and fashion, currency checks,
 * stage stars and the server clock. Static tables are looked up at each use and may be absent,
 * which each method answers with its own fallback. Clock readings add the time passed since
 * SetServerTime to stored server values, so that call has to come first. The player's own card is
 * gathered from the other stores, while cards of other players are cached for a limited time.
 */
#include "data/player/CharData.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharDB.h"
#include "data/player/ChatState.h"
#include "data/player/DB.h"
#include "data/player/FriendData.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/HeroDataGacha.h"
#include "data/player/PuzzleData.h"
#include "data/player/RunScrollData.h"
#include "data/player/SimpleGuildData.h"
#include "data/player/SimpleRankData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/tables/CurrencyQueryTable.h"
#include "data/tables/ExpertQueryTable.h"
#include "data/tables/PuzzleQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextUtil.h"

void NodeState::SetNodeState(int sceneID, int achieveStars, int times, int enterTimes) {
    SceneID = sceneID;
    SetAchieveStars(achieveStars);
    Times = times;
    EnterTimes = enterTimes;
}

// The chat record is made here because the chat methods use it without a null check.
CharData::CharData() : m_ChatState(std::make_shared<ChatState>()) {}

CharData::~CharData() = default;

// ---- appearance ----

int CharData::Gender() const {
    // Only a first part of exactly "g" gives 0; any other style gives 1. front() needs Split to
    // return at least one part.
    const std::vector<std::string> parts = engine::Split(m_CharacterStyle, '|');
    return parts.front() == "g" ? 0 : 1;
}

std::string CharData::AnimatorName() const { return m_CharacterStyle.substr(0, m_CharacterStyle.empty() ? 0 : 1); }

namespace {
// The text after the first `marker` up to the next '|' (or the end).
std::string PartAfter(const std::string& style, std::string_view marker) {
    // The search is by text, not by whole parts, so the first place where the marker occurs wins.
    // In "g|f|bf001s01|h|bh002s03" the marker "f|" gives "bf001s01" and "h|" gives "bh002s03".
    const size_t at = style.find(marker);
    if (at == std::string::npos) return {};
    const size_t begin = at + marker.size();
    const size_t end = style.find('|', begin);
    return style.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// Drops everything up to and including the first `kind` letter, cuts at the
// first 's' and parses the rest ("bf001s01" with 'f' gives 1).
int StyleNumber(const std::string& part, char kind) {
    // A part without the letter is kept whole. Dropping the front before cutting means an 's'
    // ahead of the letter does not end the number: "bh002s03" with 'h' becomes "002s03", then
    // "002", which gives 2.
    const size_t at = part.find(kind);
    std::string rest = at == std::string::npos ? part : part.substr(at + 1);
    const size_t cut = rest.find('s');
    if (cut != std::string::npos) rest.resize(cut);
    return engine::ParseInt(rest);
}

// The text after the first 's' ("bf001s01" gives 1).
int StyleColour(const std::string& part) {
    const size_t at = part.find('s');
    return at == std::string::npos ? 0 : engine::ParseInt(std::string_view(part).substr(at + 1));
}
}  // namespace

std::string CharData::GetFaceStyle() const { return PartAfter(m_CharacterStyle, "f|"); }

std::string CharData::GetHairStyle() const { return PartAfter(m_CharacterStyle, "h|"); }

int CharData::FaceStyle() const { return StyleNumber(GetFaceStyle(), 'f'); }

int CharData::EyesColor() const { return StyleColour(GetFaceStyle()); }

int CharData::HairStyle() const { return StyleNumber(GetHairStyle(), 'h'); }

int CharData::HairColor() const { return StyleColour(GetHairStyle()); }

bool CharData::HasCharacterStyle() const {
    engine::Log::Info("HasCharacterStyle : " + m_CharacterStyle);
    return !m_CharacterStyle.empty();
}

// ---- talents and buff grids ----

std::vector<const SpellQueryRow*> CharData::GetAbilitySpellList() const {
    // Groups without points and spell ids without a row are left out, so the list may be shorter
    // than m_Ability but holds no null. GetAbilitySpellBuffList relies on that when it reads each
    // row.
    std::vector<const SpellQueryRow*> spells;
    const ExpertQueryTable* experts = QueryDB::Expert();
    const SpellQueryTable* spellTable = QueryDB::Spell();
    if (experts == nullptr || spellTable == nullptr) return spells;
    for (const auto& [group, points] : m_Ability) {
        if (points < 1) continue;
        if (const SpellQueryRow* spell = spellTable->GetDataByID(experts->GetSkill(group, points)))
            spells.push_back(spell);
    }
    return spells;
}

// An id of 0 stands for no buff. Two spells with the same buff both add it, so the list may hold
// duplicates.
std::vector<int> CharData::GetAbilitySpellBuffList() const {
    std::vector<int> buffs;
    for (const SpellQueryRow* spell : GetAbilitySpellList())
        if (spell->m_BuffAddID != 0) buffs.push_back(spell->m_BuffAddID);
    return buffs;
}

// Flattens the grid row by row, skipping cells that hold 0 and keeping repeated ids.
std::vector<int> CharData::GetFashionBuffList() const {
    std::vector<int> buffs;
    for (const auto& row : m_FashionBuff)
        for (int buff : row)
            if (buff != 0) buffs.push_back(buff);
    return buffs;
}

// ---- currencies ----

bool CharData::CheckCurrency(ECurrencyType priceType, int price) const {
    // Either gem type is paid from the Diamond() total, so both are answered before the array is
    // read.
    if (priceType == eCI_PayGem || priceType == eCI_FreeGem) return Diamond() >= price;
    // Keeps the array index below within range; an unknown type counts as not affordable.
    if (priceType < eCI_Cash || priceType >= eCI_Max) return false;
    return Currency[priceType] >= price;
}

// Tells whether a gain still fits under the cap. Reaching the limit exactly is allowed: with 90
// held and a limit of 100, a gain of 10 passes and 11 fails.
bool CharData::CheckMaxCurrency(ECurrencyType priceType, int earn) const {
    if (priceType < eCI_Cash || priceType >= eCI_Max) return false;
    const CurrencyQueryTable* currencies = QueryDB::Currency();
    const CurrencyQueryRow* row = currencies != nullptr ? currencies->GetDataByID(priceType) : nullptr;
    // A type without a row, or a missing table, means no cap, whereas a type out of range was
    // refused above.
    if (row == nullptr) return true;
    // Summed wide, so a large gain cannot wrap below the cap.
    return static_cast<int64_t>(Currency[priceType]) + earn <= row->m_CurrencyLimit;
}

// ---- stage nodes ----

std::shared_ptr<NodeState> CharData::GetNodeState(int sceneID) const {
    // A stored null state reads the same as an unknown scene.
    const std::shared_ptr<NodeState>* state = m_NodeState.get(sceneID);
    return state != nullptr ? *state : nullptr;
}

// Each of the three low bits is one star, so the value counts bits rather than being added: 5 is
// 101 in binary and gives 2 stars. Higher bits are masked off.
int CharData::GetNodeAllStar() const {
    int stars = 0;
    for (const auto& [sceneID, state] : m_NodeState)
        if (state != nullptr) stars += std::popcount(static_cast<unsigned>(state->AchieveStars()) & 0b111u);
    return stars;
}

void CharData::UpdateNodeState(int sceneID, int achieveStars, int times, int enter_times) {
    // A known state is changed in place, so code already holding the shared pointer sees the new
    // values. A null entry falls through and is replaced.
    if (std::shared_ptr<NodeState>* known = m_NodeState.get(sceneID); known != nullptr && *known != nullptr) {
        (*known)->SetAchieveStars(achieveStars);
        (*known)->Times = times;
        (*known)->EnterTimes = enter_times;
        return;
    }
    auto state = std::make_shared<NodeState>();
    state->SetNodeState(sceneID, achieveStars, times, enter_times);
    m_NodeState.insert_or_assign(sceneID, std::move(state));
}

// ---- chat ----

void CharData::UpdateChatState(EChatChannelType type, std::shared_ptr<ChatData> chatData) {
    // Storing a message does not raise the hint; that takes a separate HintChat call.
    if (chatData == nullptr) return;
    m_ChatState->AddChatList(type, std::move(chatData));
}

void CharData::HintChat() { SetChatHints(true); }

// Empties one channel, but the hint event carries only a flag and no channel, so the hint is
// switched off as a whole.
void CharData::ClearChatData(EChatChannelType type) {
    m_ChatState->ClearChatList(type);
    SetChatHints(false);
}

void CharData::SetChatHints(bool hint) { EventNote::Invoke(EventKeys::CHAT_HINT, hint); }

// ---- the player's own card ----

std::shared_ptr<FriendData> CharData::GetSelfFriendData() const {
    // Any store may be absent. Its share of the card then falls back to a neutral value: power 0,
    // no main hero, no members, tower level 0.
    DB* root = DB::instance();
    ::HeroDB* heroes = root != nullptr ? root->HeroDB() : nullptr;
    ::TeamDB* teams = root != nullptr ? root->TeamDB() : nullptr;
    ::GuildDB* guilds = root != nullptr ? root->GuildDB() : nullptr;
    ::CharDB* store = root != nullptr ? root->CharDB() : nullptr;

    const int force = heroes != nullptr ? heroes->GetAllHeroPower() : 0;
    std::shared_ptr<HeroData> mainHero = heroes != nullptr ? heroes->GetHeroDataByID(m_MainHero) : nullptr;
    std::shared_ptr<TeamData> team = teams != nullptr ? teams->GetTeamData(0) : nullptr;
    std::vector<std::shared_ptr<HeroData>> members = team != nullptr ? team->GetTeamMemberDatas()
                                                                     : std::vector<std::shared_ptr<HeroData>>();
    const std::shared_ptr<GuildData> own = guilds != nullptr ? guilds->GuildData() : nullptr;
    // Without a guild the card still gets a guild record, with id 0 and an empty name, rather than
    // a null pointer.
    auto guild = own != nullptr ? std::make_shared<SimpleGuildData>(own->ID(), own->Flag(), own->Name())
                                : std::make_shared<SimpleGuildData>(0, 0, std::string());
    const std::shared_ptr<::ActiviesData> activities = store != nullptr ? store->ActiviesData() : nullptr;
    auto rank = std::make_shared<SimpleRankData>(activities != nullptr ? activities->NowTowerLevel() : 0, 0);

    auto card = std::make_shared<FriendData>();
    card->SetFriendData(m_ID, m_Name, m_LV, m_Icon, Gender(), m_CharacterStyle, 0, 0, 0, 0, force, m_ServerID,
                        std::move(mainHero), std::move(members), std::move(guild), 0, std::move(rank), 0, 0, 0, 0);
    return card;
}

// ---- other players' cards ----

namespace {
// Converted to ticks because card ages are differences of LocalNowTicks values.
constexpr int64_t kCardLifetimeTicks = CharData::OTHER_PLAYER_CACHE_SECONDS * engine::Clock::TicksPerSecond;
}

void CharData::AddOtherPlayerData(int id, std::shared_ptr<FriendData> otherData) {
    // Indexing creates the entry for a new id. The clear leaves one card per player, so the newest
    // replaces the last one whatever its stamp.
    CardStamps& cards = m_OtherPlayer[id];
    cards.clear();
    cards.insert_or_assign(engine::Clock::LocalNowTicks(), std::move(otherData));
}

std::shared_ptr<FriendData> CharData::GetOtherPlayerData(int id) {
    const CardStamps* cards = m_OtherPlayer.get(id);
    if (cards == nullptr) return nullptr;
    // The first entry decides, since both paths return from inside the loop.
    for (const auto& [stamp, card] : *cards) {
        if (engine::Clock::LocalNowTicks() - stamp >= kCardLifetimeTicks) {
            // This drops the cards of all players, including the map being walked here, so the
            // loop must be left at once. A card whose age equals the lifetime already counts as
            // expired.
            m_OtherPlayer.clear();
            return nullptr;
        }
        return card;
    }
    return nullptr;
}

// ---- notices and altar boards ----

void CharData::PushMsg(std::shared_ptr<RunScrollData> runscrolldata) {
    if (runscrolldata == nullptr) return;
    // The id is read before the call because the pointer is moved in the same argument list. A
    // notice with a known id replaces the old one.
    const int id = runscrolldata->m_ID;
    m_RunScrollDatas.insert_or_assign(id, std::move(runscrolldata));
}

// Files the board under the type its table data names. A group the table does not know is dropped
// silently.
void CharData::SetPuzzle(int groupID, std::shared_ptr<PuzzleData> data) {
    const PuzzleQueryTable* puzzles = QueryDB::Puzzle();
    const PuzzleCommonData* common = puzzles != nullptr ? puzzles->GetPuzzleCommonData(groupID) : nullptr;
    if (common == nullptr) return;
    m_PuzzleDatas[common->m_Type].insert_or_assign(groupID, std::move(data));
}

// Null until SetPuzzle has filed a board of that type; otherwise it points into the stored map, so
// changes through it reach the record.
CharData::PuzzleGroupMap* CharData::GetPuzzleByType(PuzzleType type) { return m_PuzzleDatas.get(type); }

// ---- server clock ----

void CharData::SetServerTime(double value) {
    m_ServerTime = value;
    // Must be taken together with the server time, as ElapsedSecond counts from this moment.
    m_ClientTime = engine::Time::realtimeSinceStartup();
    // Local minus server: a device clock at 1000 against a server time of 990 gives 10, so a
    // positive value means the device is ahead.
    m_nServerClientDiffSecond = engine::Clock::UnixSeconds() - value;
}

int CharData::ElapsedSecond() const {
    return engine::SaturateToInt(engine::Time::realtimeSinceStartup() - m_ClientTime);
}

// The fraction of the server time is cut before adding: 1000.7 with 5 seconds elapsed gives 1005.
int CharData::CurrentServerTime() const {
    // Summed before the conversion, so a server time at the edge of the range
    // stays there instead of wrapping round.
    return engine::SaturateToInt(std::trunc(m_ServerTime) + static_cast<double>(ElapsedSecond()));
}

// Seconds until the next 05:00 on the server's clock. At 23:30:00 the reset hour is 29, so 6 *
// 3600 - 30 * 60 gives 19800. At 04:59:59 one second is left, and at 05:00:00 a full 86400.
int CharData::DiffResetTime() const {
    const int t = m_ServerSecondOfDay + engine::SaturateToInt(engine::Time::realtimeSinceStartup() - m_ClientTime);
    // The remainder by 24 carries the count past midnight: 90000 seconds is hour 25, read as 1,
    // which leaves 14400.
    const int hours = t / 3600 % 24;
    const int minutes = t / 60 % 60;
    const int seconds = t % 60;
    const int resetHour = hours < 5 ? 5 : 24 + 5;
    return (resetHour - hours) * 3600 - minutes * 60 - seconds;
}
