/*
 * Turns small sets of marks and times into flat preference texts and back, mostly with '#' in
 * front of each record and '|' between its fields. Lookups answer from memory, so the matching
 * Init method has to run for the signed-in character before they mean anything. Changes reach the
 * preferences in three ways: collection and hero marks queue one text through Prefs::Later, item
 * marks wait for SaveReadItem, and the others are written at once. Guild-war marks have no
 * container here; they live on the guild store's log entries, which are walked to build the text.
 */
#include "data/local/GlobalPlayerSetting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/UtilText.h"
#include "data/player/DB.h"
#include "data/player/GWarLogData.h"
#include "data/player/GuildDB.h"
#include "engine/Prefs.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextUtil.h"

// Read marks and hint times: the guild-chat and daily-shop hints, the
// collection, hero, interface-tutorial and item read marks, the guild-war log
// read marks and the guild log reminders.

namespace {

// A time cut to whole seconds; one no 64-bit count can hold is written as 0.
int64_t WholeSeconds(double time) {
    // Cuts toward zero: 12.9 gives 12 and -1.5 gives -1. The bound 9.2e18 lies just under the
    // largest int64_t (about 9.223e18), because casting a double outside that range is undefined;
    // NaN and infinity fail isfinite and give 0.
    const double whole = std::trunc(time);
    return std::isfinite(whole) && std::fabs(whole) < 9.2e18 ? static_cast<int64_t>(whole) : 0;
}

}  // namespace

// ---- guild chat ----

namespace {

// A hint-time text holds one entry: the player id, '|', the time in whole
// seconds, '|'. Each character's own entry is kept under its own key.
void LoadHintTime(engine::OrderedMap<int, double>& times, const std::string& text) {
    const std::vector<std::string> parts = engine::Split(text, '|');
    // The closing '|' makes an empty third part, so "42|1000|" passes and stores 1000 for player
    // 42. An empty or malformed text leaves the map as it was, including entries of other players
    // loaded earlier.
    if (parts.size() != 3) return;
    times.insert_or_assign(engine::ParseInt(parts[0]), static_cast<double>(engine::ParseInt64(parts[1])));
}

std::string HintTimeText(int playerID, double time) {
    return std::to_string(playerID) + "|" + std::to_string(WholeSeconds(time)) + "|";
}

}  // namespace

void GlobalPlayerSetting::InitGuildChatHintTime() {
    LoadHintTime(m_GuildChatHint, ReadFor(SignedInCharacterID(), SETTING_GUILDCHAT_HINT));
}

double GlobalPlayerSetting::GetGuildChatHintTime(int playerID) const {
    const double* time = m_GuildChatHint.get(playerID);
    return time != nullptr ? *time : 0.0;
}

// Memory keeps the time with its fraction while the text holds whole seconds, so 1000.7 reads as
// 1000 after a reload. The key is built from playerID, not from the signed-in character;
// InitGuildChatHintTime finds the entry again when that player is signed in.
void GlobalPlayerSetting::SetGuildChatHintTime(int playerID, double time) {
    m_GuildChatHint.insert_or_assign(playerID, time);
    WriteFor(playerID, SETTING_GUILDCHAT_HINT, HintTimeText(playerID, time));
}

void GlobalPlayerSetting::InitDailyShopHintTime() {
    LoadHintTime(m_DailyShopHint, ReadFor(SignedInCharacterID(), SETTING_SHOP_HINT));
}

double GlobalPlayerSetting::GetDailyShopHintTime(int playerID) const {
    const double* time = m_DailyShopHint.get(playerID);
    return time != nullptr ? *time : 0.0;
}

// Works like SetGuildChatHintTime but with its own map and key, so the two hints never overwrite
// each other.
void GlobalPlayerSetting::SetDailyShopHintTime(int playerID, double time) {
    m_DailyShopHint.insert_or_assign(playerID, time);
    WriteFor(playerID, SETTING_SHOP_HINT, HintTimeText(playerID, time));
}

// ---- read marks ----

namespace {
// Replaces the held marks with those of the text. The leading '#' yields an empty first record,
// which has no two fields and is skipped like any malformed one. When an id occurs twice, the
// later record wins.
template <class Status>
void LoadMarks(MarkList<Status>& marks, const std::string& text) {
    marks.clear();
    for (const std::string& record : engine::Split(text, '#')) {
        const std::vector<std::string> fields = engine::Split(record, '|');
        if (fields.size() != 2) continue;
        marks.insert_or_assign(engine::ParseInt(fields[0]), static_cast<Status>(engine::ParseInt(fields[1])));
    }
}

// Writes the layout LoadMarks reads: id 7 with status 1 and id 12 with status 3 become
// "#7|1#12|3". No marks give an empty text, which loads back as no marks.
template <class Status>
std::string MarksText(const MarkList<Status>& marks) {
    std::string text;
    for (const auto& [id, status] : marks) {
        text += '#';
        text += std::to_string(id);
        text += '|';
        text += std::to_string(static_cast<int>(status));
    }
    return text;
}
}  // namespace

GlobalPlayerSetting::ECollectionStatus GlobalPlayerSetting::GetCollectionStatus(int collectionID) const {
    const ECollectionStatus* status = m_CollectionStatus.get(collectionID);
    return status != nullptr ? *status : eCS_None;
}

// MarksFor must come before the change: the queued text is built from the map when it is written,
// so a mark inserted first would end up in the previous character's text.
void GlobalPlayerSetting::UpdateCollectionStatus(int collectionID, ECollectionStatus status) {
    MarksFor(false);
    m_CollectionStatus.insert_or_assign(collectionID, status);
    engine::Prefs::Later(&WriteCollectionMarks, this);
}

void GlobalPlayerSetting::InitCollectionStatus() {
    // The queued text has to be set before the load. The read below then sees the latest marks,
    // and no later write can put the newly loaded marks under the key of the character they were
    // queued for.
    engine::Prefs::Settle(&WriteCollectionMarks, this);
    LoadMarks(m_CollectionStatus,
              ReadFor(SignedInCharacterID(), SETTING_COLLECTION_STATUS));
}

// Settles a queued text under the character it was queued for, then writes the held marks for the
// signed-in character without waiting for the end of the frame.
void GlobalPlayerSetting::SaveCollectionStatus() {
    engine::Prefs::Settle(&WriteCollectionMarks, this);
    WriteFor(SignedInCharacterID(), SETTING_COLLECTION_STATUS, MarksText(m_CollectionStatus));
}

GlobalPlayerSetting::EHeroStatus GlobalPlayerSetting::GetHeroStatus(int heroID) const {
    const EHeroStatus* status = m_HeroStatus.get(heroID);
    return status != nullptr ? *status : eHS_None;
}

void GlobalPlayerSetting::UpdateHeroStatus(int heroID, EHeroStatus status) {
    MarksFor(true);
    m_HeroStatus.insert_or_assign(heroID, status);
    engine::Prefs::Later(&WriteHeroMarks, this);
}

void GlobalPlayerSetting::InitHeroStatus() {
    engine::Prefs::Settle(&WriteHeroMarks, this);
    LoadMarks(m_HeroStatus, ReadFor(SignedInCharacterID(), SETTING_HERO_STATUS));
}

void GlobalPlayerSetting::SaveHeroStatus() {
    engine::Prefs::Settle(&WriteHeroMarks, this);
    WriteFor(SignedInCharacterID(), SETTING_HERO_STATUS, MarksText(m_HeroStatus));
}

// Records whose marks are about to change, separately for heroes and collections. Further changes
// for the same character leave the queued text waiting, so many updates in a frame cost one write;
// a change of character settles the old text while the map still holds the old marks.
void GlobalPlayerSetting::MarksFor(bool hero) {
    int& queuedFor = hero ? m_HeroMarksFor : m_CollectionMarksFor;
    const int character = SignedInCharacterID();
    if (queuedFor != character) engine::Prefs::Settle(hero ? &WriteHeroMarks : &WriteCollectionMarks, this);
    queuedFor = character;
}

// Callback for Prefs, which hands back the object as self. It uses the character recorded by
// MarksFor, since another one may be signed in by the time it runs.
void GlobalPlayerSetting::WriteCollectionMarks(void* self) {
    auto* me = static_cast<GlobalPlayerSetting*>(self);
    WriteFor(me->m_CollectionMarksFor, SETTING_COLLECTION_STATUS, MarksText(me->m_CollectionStatus));
}

void GlobalPlayerSetting::WriteHeroMarks(void* self) {
    auto* me = static_cast<GlobalPlayerSetting*>(self);
    WriteFor(me->m_HeroMarksFor, SETTING_HERO_STATUS, MarksText(me->m_HeroStatus));
}

GlobalPlayerSetting::~GlobalPlayerSetting() {
    // A queued callback holds a pointer to this object and reads its maps, so both must be settled
    // while the members still exist.
    engine::Prefs::Settle(&WriteCollectionMarks, this);
    engine::Prefs::Settle(&WriteHeroMarks, this);
}

void GlobalPlayerSetting::SetCollectionRead() {
    // The ids are gathered first because UpdateCollectionStatus changes the map being walked.
    // Entries still marked eCS_New stay new.
    std::vector<int> reading;
    for (const auto& [id, status] : m_CollectionStatus)
        if (status == eCS_Reading) reading.push_back(id);
    for (int id : reading) UpdateCollectionStatus(id, eCS_Read);
}

void GlobalPlayerSetting::SetHeroRead() {
    std::vector<int> fresh;
    for (const auto& [id, status] : m_HeroStatus)
        if (status == eHS_New) fresh.push_back(id);
    for (int id : fresh) UpdateHeroStatus(id, eHS_Read);
}

// ---- interface tutorial marks ----

bool GlobalPlayerSetting::GetUINoviceStatus(int NoviceType) const {
    const bool* shown = m_UINoviceState.get(NoviceType);
    // A type without a record and one stored as 0 both answer false.
    return shown != nullptr && *shown;
}

void GlobalPlayerSetting::InitUINoviceStatus() {
    m_UINoviceState.clear();
    // Set even when the character has no stored marks, so EnsureUINoviceStatus does not read the
    // preferences again on each check.
    m_UINoviceLoadedFor = SignedInCharacterID();
    for (const std::string& record :
         engine::Split(ReadFor(SignedInCharacterID(), SETTING_UINOIVCE), '#')) {
        const std::vector<std::string> fields = engine::Split(record, '|');
        if (fields.size() != 2) continue;
        m_UINoviceState.insert_or_assign(engine::ParseInt(fields[0]), engine::ParseInt(fields[1]) == 1);
    }
}

void GlobalPlayerSetting::EnsureUINoviceStatus() {
    // Before the first load the optional is empty and differs from any id, even 0, so the first
    // call loads.
    if (m_UINoviceLoadedFor != SignedInCharacterID()) InitUINoviceStatus();
}

// Writes the whole map under the signed-in character's key, so the marks held must already be that
// character's; EnsureUINoviceStatus sees to that.
void GlobalPlayerSetting::UpdateUINoviceStatus(int noviceType, bool status) {
    m_UINoviceState.insert_or_assign(noviceType, status);
    SaveUINoviceStatus();
}

void GlobalPlayerSetting::SaveUINoviceStatus() {
    std::string text;
    for (const auto& [type, shown] : m_UINoviceState) text += engine::Format("#{0}|{1}", type, shown ? 1 : 0);
    WriteFor(SignedInCharacterID(), SETTING_UINOIVCE, text);
}

// ---- item read marks ----

void GlobalPlayerSetting::AddReadItem(int itemUID) {
    // A repeated uid returns before the dirty flag is set, so it causes no write at the next save.
    if (std::find(m_ReadItems.begin(), m_ReadItems.end(), itemUID) != m_ReadItems.end()) return;
    m_ReadItems.push_back(itemUID);
    isDirtyReadItem = true;
}

bool GlobalPlayerSetting::IsReadItem(int itemUID) const {
    return std::find(m_ReadItems.begin(), m_ReadItems.end(), itemUID) != m_ReadItems.end();
}

void GlobalPlayerSetting::RemoveReadItem(int itemUID) {
    auto it = std::find(m_ReadItems.begin(), m_ReadItems.end(), itemUID);
    if (it == m_ReadItems.end()) return;
    m_ReadItems.erase(it);
    isDirtyReadItem = true;
}

void GlobalPlayerSetting::SaveReadItem() {
    if (!isDirtyReadItem) return;
    std::string text;
    for (int uid : m_ReadItems) text += engine::Format("{0}|", uid);
    Write(SETTING_ITEM_STATUS, text);
    isDirtyReadItem = false;
}

// Reads "5|9|" back as 5 and 9; parts that give no positive number are dropped. Additions and
// removals not yet saved are lost, because the list is replaced and the dirty flag cleared.
void GlobalPlayerSetting::InitReadItem() {
    m_ReadItems.clear();
    for (const std::string& part : engine::Split(Read(SETTING_ITEM_STATUS), '|')) {
        const int uid = Util::ToInt(part);
        if (uid > 0) m_ReadItems.push_back(uid);
    }
    isDirtyReadItem = false;
}

// ---- guild-war log read marks ----

namespace {

// Gives an empty list instead of null when the database, the guild store or the page is absent, so
// callers can loop without a check. The entries are shared with the store: marking one read here
// marks it there.
std::shared_ptr<GuildDB::LogList> GWarLog(EGWarLogPageType page) {
    DB* root = DB::instance();
    GuildDB* guild = root != nullptr ? root->GuildDB() : nullptr;
    std::shared_ptr<GuildDB::LogList> list = guild != nullptr ? guild->GetGWarLogDataByType(page) : nullptr;
    return list ? list : std::make_shared<GuildDB::LogList>();
}

}  // namespace

void GlobalPlayerSetting::InitGWarLogRead() {
    const std::shared_ptr<GuildDB::LogList> all = GWarLog(eGLP_All);
    // A mark names an attacker and a fight time; it marks the first such entry.
    std::unordered_map<std::uint64_t, GWarLogData*> first;
    first.reserve(all->size());
    const auto key = [](int playerID, int time) {
        // Packs the player id into the upper 32 bits and the time into the lower: player 2 at time
        // 5 gives 2 * 2^32 + 5 = 8589934597. Casting to 32 unsigned bits first keeps a negative
        // number from spreading its sign over the other half.
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(playerID)) << 32 | static_cast<std::uint32_t>(time);
    };
    // emplace leaves an existing key alone, which is what makes the earliest entry in the list
    // win. The raw pointers stay valid because the list is held in all.
    for (const std::shared_ptr<GWarLogData>& entry : *all)
        if (entry) first.emplace(key(entry->PlayerID(), entry->Time()), entry.get());
    for (const std::string& record :
         engine::Split(ReadFor(SignedInCharacterID(), SETTING_GWAR_LOG), '#')) {
        const std::vector<std::string> fields = engine::Split(record, '|');
        // The third field is required but its value is not looked at; a record's presence is the
        // mark.
        if (fields.size() != 3) continue;
        const auto found = first.find(key(Util::ToInt(fields[0]), Util::ToInt(fields[1])));
        if (found != first.end()) found->second->SetIsRead(true);
    }
    // The text is rebuilt from the entries in the store now, so the guild-war log must be loaded
    // before this call: with an empty list the stored marks are replaced by an empty text.
    SaveGWarLogRead();
}

void GlobalPlayerSetting::SetGWarLogRead(EGWarLogPageType pageType) {
    bool changed = false;
    // Held in a named variable so the list outlives the loop even when GWarLog made it just for
    // this call.
    const std::shared_ptr<GuildDB::LogList> page = GWarLog(pageType);
    for (const std::shared_ptr<GWarLogData>& entry : *page) {
        if (entry && !entry->IsRead()) {
            entry->SetIsRead(true);
            changed = true;
        }
    }
    if (changed) SaveGWarLogRead();
}

// Walks the full log rather than one page, so saving after one page was read keeps the marks of
// the others. Unread entries leave no record; a read one of player 42 at time 1000 becomes
// "#42|1000|1".
void GlobalPlayerSetting::SaveGWarLogRead() {
    std::string text;
    const std::shared_ptr<GuildDB::LogList> all = GWarLog(eGLP_All);
    for (const std::shared_ptr<GWarLogData>& entry : *all)
        if (entry && entry->IsRead()) text += engine::Format("#{0}|{1}|1", entry->PlayerID(), entry->Time());
    WriteFor(SignedInCharacterID(), SETTING_GWAR_LOG, text);
}

// ---- guild log reminders ----

void GlobalPlayerSetting::AddReadGuildLogRemind(int logDate) {
    // A date already held returns early, so repeated calls do not write the preference again.
    if (IsReadGuildLogRemind(logDate)) return;
    m_ReadGuildLogRemind.push_back(logDate);
    SaveReadGuildLogRemind();
}

bool GlobalPlayerSetting::IsReadGuildLogRemind(int logDate) const {
    return std::find(m_ReadGuildLogRemind.begin(), m_ReadGuildLogRemind.end(), logDate) != m_ReadGuildLogRemind.end();
}

void GlobalPlayerSetting::SaveReadGuildLogRemind() {
    std::string text;
    for (int date : m_ReadGuildLogRemind) text += engine::Format("{0}|", date);
    WriteFor(SignedInCharacterID(), SETTING_GUILD_LOG_REMIND, text);
}

void GlobalPlayerSetting::KeepReadGuildLogRemind(const std::vector<int>& logDates) {
    const auto gone = [&logDates](int date) { return std::find(logDates.begin(), logDates.end(), date) == logDates.end(); };
    // remove_if moves the dates to keep to the front in their old order and returns where the
    // leftovers begin. Held dates 3, 5, 9 against log dates 5, 9 leave 5, 9 and store "5|9|"; an
    // empty logDates forgets every date.
    const auto from = std::remove_if(m_ReadGuildLogRemind.begin(), m_ReadGuildLogRemind.end(), gone);
    if (from == m_ReadGuildLogRemind.end()) return;
    m_ReadGuildLogRemind.erase(from, m_ReadGuildLogRemind.end());
    SaveReadGuildLogRemind();
}

// Replaces the dates held for the previous character; parts that give no positive number are
// skipped.
void GlobalPlayerSetting::InitReadGuildLogRemind() {
    m_ReadGuildLogRemind.clear();
    for (const std::string& part :
         engine::Split(ReadFor(SignedInCharacterID(), SETTING_GUILD_LOG_REMIND), '|')) {
        const int date = Util::ToInt(part);
        if (date > 0) m_ReadGuildLogRemind.push_back(date);
    }
}
