#include "data/local/GlobalPlayerSetting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "core/UtilText.h"
#include "data/local/CharacterManager.h"
#include "data/local/LocalSeams.h"
#include "data/local/PointManager.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GWarLogData.h"
#include "data/player/GuildDB.h"
#include "data/player/PersonalChatData.h"
#include "data/tables/VarDefine.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextUtil.h"
#include "platform/sdk/CvSDKCall.h"

namespace {

using engine::Prefs;

constexpr const char* kThreePartDefault = "0;0;3";

size_t PartCount(std::string_view text, char separator) { return engine::Split(text, separator).size(); }

// Part `index` of a sort text that must have `parts` parts; 0 otherwise.
int SortPart(const std::string& text, size_t parts, size_t index) {
    const std::vector<std::string> split = engine::Split(text, ';');
    if (split.size() != parts || index >= split.size()) return 0;
    return Util::ToInt(split[index]);
}

std::string ThreePartSort(const char* key) {
    std::string text = Prefs::GetString(key);
    if (PartCount(text, ';') != 3) text = kThreePartDefault;
    return text;
}

// The shortest text of a double that reads back as the same double.
std::string DoubleText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// A time cut to whole seconds; one no 64-bit count can hold is written as 0.
int64_t WholeSeconds(double time) {
    const double whole = std::trunc(time);
    return std::isfinite(whole) && std::fabs(whole) < 9.2e18 ? static_cast<int64_t>(whole) : 0;
}

}  // namespace

void GlobalPlayerSetting::OnInitialize() {
    m_Helper = Prefs::GetInt(SETTING_HELPER, 1);
    m_SystemScreen = Prefs::GetInt(SETTING_SCREEN, 1);
    m_Push = GetPush();
    m_BattleTeam = Prefs::GetInt(SETTING_BATTLE_TEAM, 0);
    m_AutoBattle = Prefs::GetInt(SETTING_AUTO_BATTLE, 1) > 0;
    m_AutoPathFind = Prefs::GetInt(SETTING_AUTO_PATH, 0) > 0;
    m_speedUpState = Prefs::GetInt(SETTING_BATTLE_STATUS, VarDefine::DEFAULT_BATTLE_TIME_STATUS);
    m_ItemSort = Prefs::GetString(SETTING_ITEM_SORT);
    m_GemSort = ThreePartSort(SETTING_GEM_SORT);
    m_AccessorySort = ThreePartSort(SETTING_ACCESSORY_SORT);
    m_HeroSort = Prefs::GetString(SETTING_HERO_SORT);
    m_FriendSort = Prefs::GetString(SETTING_FRIEND_SORT);
    m_GuildSort = ThreePartSort(SETTING_GUILD_SORT);
    m_SpiritSort = Prefs::GetString(SETTING_SPIRIT_SORT);
    m_BGMVolume = Prefs::GetFloat(SETTING_BGM_VOLUME, 1.0f);
    m_SoundVolume = Prefs::GetFloat(SETTING_SOUND_VOLUME, 1.0f);
    m_CameraIndex = 0;
    m_DialogSpeedState = Prefs::GetInt(SETTING_DIALOG_SPEED, 0);
    m_RefineNumber = Prefs::GetInt(SETTING_REFINE, 0);
    m_LookedGuildChat = Prefs::GetInt(SETTING_LOOKED_GUILDCHAT, 0) > 0;
}

std::string GlobalPlayerSetting::CharacterKey(int charID, std::string_view key) {
    std::string name = std::to_string(charID);
    name += key;
    return name;
}

int GlobalPlayerSetting::SignedInCharacterID() { return DB::instance()->CharDB()->CharData()->ID(); }

void GlobalPlayerSetting::WriteInt(std::string_view key, int value) {
    engine::Prefs::SetInt(key, value);
    engine::Prefs::Save();
}

void GlobalPlayerSetting::WriteFloat(std::string_view key, float value) {
    engine::Prefs::SetFloat(key, value);
    engine::Prefs::Save();
}

void GlobalPlayerSetting::WriteString(std::string_view key, std::string_view value) {
    engine::Prefs::SetString(key, value);
    engine::Prefs::Save();
}

// ---- options ----

void GlobalPlayerSetting::SetHelper(int value) {
    m_Helper = value;
    WriteInt(SETTING_HELPER, value);
}

void GlobalPlayerSetting::SetSystemScreen(int value) {
    m_SystemScreen = value;
    WriteInt(SETTING_SCREEN, value);
}

int GlobalPlayerSetting::ScreenWidth() const { return Prefs::GetInt(SETTING_SCREEN_WIDTH, 0); }

void GlobalPlayerSetting::SetScreenWidth(int value) {
    m_ScreenWidth = value;
    WriteInt(SETTING_SCREEN_WIDTH, value);
}

int GlobalPlayerSetting::ScreenHeight() const { return Prefs::GetInt(SETTING_SCREEN_HEIGHT, 0); }

void GlobalPlayerSetting::SetScreenHeight(int value) {
    m_ScreenHeight = value;
    WriteInt(SETTING_SCREEN_HEIGHT, value);
}

// ---- reminder switches ----

std::string GlobalPlayerSetting::GetPush() const {
    std::string text = Prefs::GetString(SETTING_PUSH, PUSH_SET);
    if (PartCount(text, ':') != static_cast<size_t>(PUSH_MAX)) text = PUSH_SET;
    return text;
}

bool GlobalPlayerSetting::GetPush(int index) const {
    const std::vector<std::string> parts = engine::Split(m_Push, ':');
    if (parts.size() != static_cast<size_t>(PUSH_MAX) || index < 0 || index >= PUSH_MAX) return false;
    return parts[static_cast<size_t>(index)] == "1";
}

void GlobalPlayerSetting::SetPush(int index, bool isPush) {
    const std::vector<std::string> parts = engine::Split(m_Push, ':');
    if (parts.size() != static_cast<size_t>(PUSH_MAX) || index < 0 || index > PUSH_MAX - 1) return;
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        text += static_cast<int>(i) == index ? (isPush ? "1" : "0") : parts[i];
        if (i + 1 < parts.size()) text += ':';
    }
    m_Push = text;
    WriteString(SETTING_PUSH, m_Push);
}

// ---- list sort choices ----

void GlobalPlayerSetting::SetItemSort(std::string value) {
    m_ItemSort = std::move(value);
    WriteString(SETTING_ITEM_SORT, m_ItemSort);
}
void GlobalPlayerSetting::SetHeroSort(std::string value) {
    m_HeroSort = std::move(value);
    WriteString(SETTING_HERO_SORT, m_HeroSort);
}
void GlobalPlayerSetting::SetFriendSort(std::string value) {
    m_FriendSort = std::move(value);
    WriteString(SETTING_FRIEND_SORT, m_FriendSort);
}
void GlobalPlayerSetting::SetSpiritSort(std::string value) {
    m_SpiritSort = std::move(value);
    WriteString(SETTING_SPIRIT_SORT, m_SpiritSort);
}
void GlobalPlayerSetting::SetGemSort(std::string value) {
    m_GemSort = std::move(value);
    WriteString(SETTING_GEM_SORT, m_GemSort);
}
void GlobalPlayerSetting::SetAccessorySort(std::string value) {
    m_AccessorySort = std::move(value);
    WriteString(SETTING_ACCESSORY_SORT, m_AccessorySort);
}
void GlobalPlayerSetting::SetGuildSort(std::string value) {
    m_GuildSort = std::move(value);
    WriteString(SETTING_GUILD_SORT, m_GuildSort);
}

int GlobalPlayerSetting::ItemSortType() const { return SortPart(m_ItemSort, 2, 0); }
int GlobalPlayerSetting::ItemSortSequence() const { return SortPart(m_ItemSort, 2, 1); }
int GlobalPlayerSetting::HeroSortType() const { return SortPart(m_HeroSort, 2, 0); }
int GlobalPlayerSetting::HeroSortSequence() const { return SortPart(m_HeroSort, 2, 1); }
int GlobalPlayerSetting::FriendSortType() const { return SortPart(m_FriendSort, 2, 0); }
int GlobalPlayerSetting::FriendSortSequence() const { return SortPart(m_FriendSort, 2, 1); }
int GlobalPlayerSetting::SpiritSortType() const { return SortPart(m_SpiritSort, 2, 0); }
int GlobalPlayerSetting::SpiritSortSequence() const { return SortPart(m_SpiritSort, 2, 1); }
int GlobalPlayerSetting::GemSortType() const { return SortPart(m_GemSort, 3, 0); }
int GlobalPlayerSetting::GemSortSequence() const { return SortPart(m_GemSort, 3, 1); }
int GlobalPlayerSetting::GemShowSequenceType() const { return SortPart(m_GemSort, 3, 2); }
int GlobalPlayerSetting::AccessorySortType() const { return SortPart(m_AccessorySort, 3, 0); }
int GlobalPlayerSetting::AccessorySortSequence() const { return SortPart(m_AccessorySort, 3, 1); }
int GlobalPlayerSetting::AccessoryShowSequenceType() const { return SortPart(m_AccessorySort, 3, 2); }
int GlobalPlayerSetting::GuildSortType() const { return SortPart(m_GuildSort, 3, 0); }
int GlobalPlayerSetting::GuildSortSequence() const { return SortPart(m_GuildSort, 3, 1); }
int GlobalPlayerSetting::GuildShowSequenceType() const { return SortPart(m_GuildSort, 3, 2); }

// ---- remembered numbers ----

int GlobalPlayerSetting::GWarStart() {
    m_GWarStart = Prefs::GetInt(SETTING_GWAR_START, 0);
    return m_GWarStart;
}

void GlobalPlayerSetting::SetGWarStart(int value) {
    m_GWarStart = value;
    WriteInt(SETTING_GWAR_START, value);
}

void GlobalPlayerSetting::SetBGMVolume(float value) {
    m_BGMVolume = value;
    WriteFloat(SETTING_BGM_VOLUME, value);
}

void GlobalPlayerSetting::SetSoundVolume(float value) {
    m_SoundVolume = value;
    WriteFloat(SETTING_SOUND_VOLUME, value);
}

void GlobalPlayerSetting::SetDialogSpeedState(int value) {
    m_DialogSpeedState = value;
    WriteInt(SETTING_DIALOG_SPEED, value);
}

void GlobalPlayerSetting::SetRefineNumber(int value) {
    m_RefineNumber = value;
    WriteInt(SETTING_REFINE, value);
}

void GlobalPlayerSetting::SetBattleTeamIndex(int value) {
    m_BattleTeam = value;
    WriteInt(SETTING_BATTLE_TEAM, value);
}

void GlobalPlayerSetting::InitSystem() {
    const bool review = LocalSeams::ReviewMode() && LocalSeams::ReviewMode()();
    if (!review) CvSDKCall::API_ShowFloatingBall(m_Helper == 1 ? 1 : 0, 2);
    CharacterManager::InitPush();
}

// ---- battle automation and speed ----

void GlobalPlayerSetting::SetAutoBattle(bool value) {
    m_AutoBattle = value;
    WriteInt(SETTING_AUTO_BATTLE, value ? 1 : 0);
}

void GlobalPlayerSetting::SetAutoPathFind(bool value) {
    m_AutoPathFind = value;
    WriteInt(SETTING_AUTO_PATH, value ? 1 : 0);
}

float GlobalPlayerSetting::BattleSpeed() { return instance()->m_battleSpeed; }

void GlobalPlayerSetting::SetBattleSpeed(float value) { instance()->m_battleSpeed = value; }

ESpeedUpState GlobalPlayerSetting::SpeedUpState() { return static_cast<ESpeedUpState>(instance()->m_speedUpState); }

void GlobalPlayerSetting::SetSpeedUpState(ESpeedUpState value) { instance()->m_speedUpState = value; }

void GlobalPlayerSetting::SaveBattleSpeed() {
    WriteInt(SETTING_BATTLE_STATUS, m_speedUpState);
    engine::Log::Warning("Save Battle Speed " + Util::ColorMagenta(engine::Format("{0}", m_battleSpeed)));
}

void GlobalPlayerSetting::ResetBattleSpeed() {
    m_speedUpState = VarDefine::DEFAULT_BATTLE_TIME_STATUS;
    m_battleSpeed = VarDefine::BATTLE_TIME_SCALE;
    WriteInt(SETTING_BATTLE_STATUS, m_speedUpState);
    engine::Log::Warning("Reset Battle Speed " + Util::ColorMagenta(engine::Format("{0}", m_battleSpeed)));
}

// ---- guild chat ----

void GlobalPlayerSetting::SetLookedGuildChat(bool value) {
    m_LookedGuildChat = value;
    WriteInt(SETTING_LOOKED_GUILDCHAT, value ? 1 : 0);
}

namespace {

// A hint-time text holds one entry: the player id, '|', the time in whole
// seconds, '|'. Each character's own entry is kept under its own key.
void LoadHintTime(engine::OrderedMap<int, double>& times, const std::string& text) {
    const std::vector<std::string> parts = engine::Split(text, '|');
    if (parts.size() != 3) return;
    times.insert_or_assign(engine::ParseInt(parts[0]), static_cast<double>(engine::ParseInt64(parts[1])));
}

std::string HintTimeText(int playerID, double time) {
    return std::to_string(playerID) + "|" + std::to_string(WholeSeconds(time)) + "|";
}

}  // namespace

void GlobalPlayerSetting::InitGuildChatHintTime() {
    LoadHintTime(m_GuildChatHint, Prefs::GetString(CharacterKey(SignedInCharacterID(), SETTING_GUILDCHAT_HINT)));
}

double GlobalPlayerSetting::GetGuildChatHintTime(int playerID) const {
    const double* time = m_GuildChatHint.get(playerID);
    return time != nullptr ? *time : 0.0;
}

void GlobalPlayerSetting::SetGuildChatHintTime(int playerID, double time) {
    m_GuildChatHint.insert_or_assign(playerID, time);
    WriteString(CharacterKey(playerID, SETTING_GUILDCHAT_HINT), HintTimeText(playerID, time));
}

void GlobalPlayerSetting::InitDailyShopHintTime() {
    LoadHintTime(m_DailyShopHint, Prefs::GetString(CharacterKey(SignedInCharacterID(), SETTING_SHOP_HINT)));
}

double GlobalPlayerSetting::GetDailyShopHintTime(int playerID) const {
    const double* time = m_DailyShopHint.get(playerID);
    return time != nullptr ? *time : 0.0;
}

void GlobalPlayerSetting::SetDailyShopHintTime(int playerID, double time) {
    m_DailyShopHint.insert_or_assign(playerID, time);
    WriteString(CharacterKey(playerID, SETTING_SHOP_HINT), HintTimeText(playerID, time));
}

// ---- read marks ----

namespace {
template <class Status>
void LoadMarks(engine::OrderedMap<int, Status>& marks, const std::string& text) {
    marks.clear();
    for (const std::string& record : engine::Split(text, '#')) {
        const std::vector<std::string> fields = engine::Split(record, '|');
        if (fields.size() != 2) continue;
        marks.insert_or_assign(engine::ParseInt(fields[0]), static_cast<Status>(engine::ParseInt(fields[1])));
    }
}

template <class Status>
std::string MarksText(const engine::OrderedMap<int, Status>& marks) {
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

void GlobalPlayerSetting::UpdateCollectionStatus(int collectionID, ECollectionStatus status) {
    m_CollectionStatus.insert_or_assign(collectionID, status);
    SaveCollectionStatus();
}

void GlobalPlayerSetting::InitCollectionStatus() {
    LoadMarks(m_CollectionStatus,
              engine::Prefs::GetString(CharacterKey(SignedInCharacterID(), SETTING_COLLECTION_STATUS)));
}

void GlobalPlayerSetting::SaveCollectionStatus() {
    WriteString(CharacterKey(SignedInCharacterID(), SETTING_COLLECTION_STATUS), MarksText(m_CollectionStatus));
}

GlobalPlayerSetting::EHeroStatus GlobalPlayerSetting::GetHeroStatus(int heroID) const {
    const EHeroStatus* status = m_HeroStatus.get(heroID);
    return status != nullptr ? *status : eHS_None;
}

void GlobalPlayerSetting::UpdateHeroStatus(int heroID, EHeroStatus status) {
    m_HeroStatus.insert_or_assign(heroID, status);
    SaveHeroStatus();
}

void GlobalPlayerSetting::InitHeroStatus() {
    LoadMarks(m_HeroStatus, engine::Prefs::GetString(CharacterKey(SignedInCharacterID(), SETTING_HERO_STATUS)));
}

void GlobalPlayerSetting::SaveHeroStatus() {
    WriteString(CharacterKey(SignedInCharacterID(), SETTING_HERO_STATUS), MarksText(m_HeroStatus));
}

void GlobalPlayerSetting::SetCollectionRead() {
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

// ---- personal chat records ----

namespace {

// Marks a text of records whose names and contents are escaped.
constexpr const char* kEscapedChat = "%";

std::string EscapeField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '%': out += "%25"; break;
            case '#': out += "%23"; break;
            case '|': out += "%7C"; break;
            default: out += c;
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string UnescapeField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = HexDigit(text[i + 1]);
            const int lo = HexDigit(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

constexpr int kSecondsPerDay = 86400;
constexpr int kChatKeepDays = 29;

}  // namespace

bool GlobalPlayerSetting::GetPersonalChat(int ch_id, PersonalChatList& list) const {
    const PersonalChatList* found = m_OneByOne.get(ch_id);
    if (found == nullptr) {
        list.clear();
        return false;
    }
    list = *found;
    return true;
}

void GlobalPlayerSetting::AddPersonalChat(std::shared_ptr<PersonalChatData> data) {
    if (!data) return;
    PersonalChatList& list = m_OneByOne[data->m_TargetID];
    if (list.empty()) list.reserve(3);
    list.push_back(std::move(data));
}

void GlobalPlayerSetting::RemovePersonalChat(int id) { m_OneByOne.erase(id); }

void GlobalPlayerSetting::SetPersonalChatWatching(int id) {
    if (PersonalChatList* list = m_OneByOne.get(id))
        for (const std::shared_ptr<PersonalChatData>& record : *list)
            if (record) record->m_MailStatu = 1;
}

void GlobalPlayerSetting::SavePersonalChat() {
    std::shared_ptr<CharData> me = DB::instance()->CharDB()->CharData();
    const int64_t now = me ? me->CurrentServerTime() : 0;
    std::string text = kEscapedChat;
    for (const auto& [partner, list] : m_OneByOne) {
        for (const std::shared_ptr<PersonalChatData>& r : list) {
            if (!r || r->m_MailStatu == 0) continue;
            if ((now - static_cast<int64_t>(r->m_SendTime)) / kSecondsPerDay > kChatKeepDays) continue;
            text += '#';
            text += std::to_string(partner) + '|' + EscapeField(r->m_TargetName) + '|' + std::to_string(r->m_TargetLv) +
                    '|' + std::to_string(r->m_TargetGender) + '|' + std::to_string(r->m_TargetIcon) + '|' +
                    std::to_string(r->m_SendTime) + '|' + EscapeField(r->m_Content) + '|' + std::to_string(r->m_Self) +
                    '|' + std::to_string(r->m_MailStatu);
        }
    }
    WriteString(CharacterKey(SignedInCharacterID(), SETTING_PERSONAL_CHAT), text);
}

void GlobalPlayerSetting::InitPersonalChat() {
    const int charID = SignedInCharacterID();
    if (m_PersonalChatLoaded && m_PersonalChatLoadedFor == charID) return;
    // Records of another character stay out of this one's store.
    if (m_PersonalChatLoaded) m_OneByOne.clear();
    m_PersonalChatLoaded = true;
    m_PersonalChatLoadedFor = charID;
    const std::vector<std::string> parts =
        engine::Split(Prefs::GetString(CharacterKey(charID, SETTING_PERSONAL_CHAT)), '#');
    const bool escaped = !parts.empty() && parts.front() == kEscapedChat;
    const auto text = [escaped](const std::string& field) { return escaped ? UnescapeField(field) : field; };
    for (const std::string& part : parts) {
        const std::vector<std::string> f = engine::Split(part, '|');
        if (f.size() != 9) continue;
        AddPersonalChat(std::make_shared<PersonalChatData>(Util::ToInt(f[0]), text(f[1]), Util::ToInt(f[2]),
                                                           Util::ToInt(f[3]), Util::ToInt(f[4]), Util::ToInt(f[5]),
                                                           text(f[6]), Util::ToInt(f[7]), Util::ToInt(f[8])));
    }
}

// ---- map node memory ----

void GlobalPlayerSetting::InitNowMapTransfer() {
    const std::vector<std::string> parts =
        engine::Split(Prefs::GetString(CharacterKey(SignedInCharacterID(), SETTING_SCENE)), '|');
    if (parts.size() != 5) return;
    engine::OrderedMap<int, int>& levels = m_MainTransferIDs[engine::ParseInt(parts[0])];
    for (size_t i = 1; i <= 3; ++i) {
        const std::vector<std::string> entry = engine::Split(parts[i], ':');
        if (entry.size() != 2) continue;
        levels.insert_or_assign(engine::ParseInt(entry[0]), engine::ParseInt(entry[1]));
    }
}

int GlobalPlayerSetting::GetNowMapTransfer(int playerID, int level) const {
    const engine::OrderedMap<int, int>* levels = m_MainTransferIDs.get(playerID);
    const int* transfer = levels != nullptr ? levels->get(level) : nullptr;
    return transfer != nullptr ? *transfer : 0;
}

void GlobalPlayerSetting::SetNowMapTransfer(int playerID, int level, int transferID) {
    engine::OrderedMap<int, int>& levels = m_MainTransferIDs[playerID];
    levels.insert_or_assign(level, transferID);
    std::string text = std::to_string(playerID) + "|";
    for (const auto& [lv, transfer] : levels) text += std::to_string(lv) + ":" + std::to_string(transfer) + "|";
    WriteString(CharacterKey(playerID, SETTING_SCENE), text);
}

// ---- interface tutorial marks ----

bool GlobalPlayerSetting::GetUINoviceStatus(int NoviceType) const {
    const bool* shown = m_UINoviceState.get(NoviceType);
    return shown != nullptr && *shown;
}

void GlobalPlayerSetting::InitUINoviceStatus() {
    m_UINoviceState.clear();
    for (const std::string& record :
         engine::Split(Prefs::GetString(CharacterKey(SignedInCharacterID(), SETTING_UINOIVCE)), '#')) {
        const std::vector<std::string> fields = engine::Split(record, '|');
        if (fields.size() != 2) continue;
        m_UINoviceState.insert_or_assign(engine::ParseInt(fields[0]), engine::ParseInt(fields[1]) == 1);
    }
}

void GlobalPlayerSetting::UpdateUINoviceStatus(int noviceType, bool status) {
    m_UINoviceState.insert_or_assign(noviceType, status);
    SaveUINoviceStatus();
}

void GlobalPlayerSetting::SaveUINoviceStatus() {
    std::string text;
    for (const auto& [type, shown] : m_UINoviceState) text += engine::Format("#{0}|{1}", type, shown ? 1 : 0);
    WriteString(CharacterKey(SignedInCharacterID(), SETTING_UINOIVCE), text);
}

// ---- item read marks ----

void GlobalPlayerSetting::AddReadItem(int itemUID) {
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
    WriteString(SETTING_ITEM_STATUS, text);
    isDirtyReadItem = false;
}

void GlobalPlayerSetting::InitReadItem() {
    m_ReadItems.clear();
    for (const std::string& part : engine::Split(Prefs::GetString(SETTING_ITEM_STATUS), '|')) {
        const int uid = Util::ToInt(part);
        if (uid > 0) m_ReadItems.push_back(uid);
    }
    isDirtyReadItem = false;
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
    for (const auto& [type, time] : m_ResetTime) text += engine::Format("{0}:{1}|", static_cast<int>(type), DoubleText(time));
    WriteString(SETTING_RESET_TIME, text);
}

void GlobalPlayerSetting::LoadResetTime() {
    m_ResetTime.clear();
    for (const std::string& part : engine::Split(Prefs::GetString(SETTING_RESET_TIME), '|')) {
        const std::vector<std::string> fields = engine::Split(part, ':');
        if (fields.size() != 2) continue;
        const int type = Util::ToInt(fields[0]);
        if (type == eRT_None) continue;
        AddResetTime(static_cast<EResetTime>(type), engine::ParseDouble(fields[1]));
    }
}

void GlobalPlayerSetting::InitResetTime() {
    LoadResetTime();
    const double now = static_cast<double>(engine::Clock::UnixMilliseconds());
    for (const auto& [type, time] : m_ResetTime) {
        if (type != eRT_Point) continue;
        if (PointManager* points = CharacterManager::instance() ? CharacterManager::instance()->PointMgr() : nullptr)
            points->SetHide(time - now >= 0);
    }
}

double GlobalPlayerSetting::GetResetTime(EResetTime type) const {
    const double* time = m_ResetTime.get(type);
    return time != nullptr ? *time : 0.0;
}

// ---- guild-war log read marks ----

namespace {

std::shared_ptr<GuildDB::LogList> GWarLog(EGWarLogPageType page) {
    GuildDB* guild = DB::instance()->GuildDB();
    std::shared_ptr<GuildDB::LogList> list = guild != nullptr ? guild->GetGWarLogDataByType(page) : nullptr;
    return list ? list : std::make_shared<GuildDB::LogList>();
}

}  // namespace

void GlobalPlayerSetting::InitGWarLogRead() {
    const std::shared_ptr<GuildDB::LogList> all = GWarLog(eGLP_All);
    for (const std::string& record :
         engine::Split(Prefs::GetString(CharacterKey(SignedInCharacterID(), SETTING_GWAR_LOG)), '#')) {
        const std::vector<std::string> fields = engine::Split(record, '|');
        if (fields.size() != 3) continue;
        const int playerID = Util::ToInt(fields[0]);
        const int time = Util::ToInt(fields[1]);
        for (const std::shared_ptr<GWarLogData>& entry : *all) {
            if (entry && entry->PlayerID() == playerID && entry->Time() == time) {
                entry->SetIsRead(true);
                break;
            }
        }
    }
    SaveGWarLogRead();
}

void GlobalPlayerSetting::SetGWarLogRead(EGWarLogPageType pageType) {
    bool changed = false;
    const std::shared_ptr<GuildDB::LogList> page = GWarLog(pageType);
    for (const std::shared_ptr<GWarLogData>& entry : *page) {
        if (entry && !entry->IsRead()) {
            entry->SetIsRead(true);
            changed = true;
        }
    }
    if (changed) SaveGWarLogRead();
}

void GlobalPlayerSetting::SaveGWarLogRead() {
    std::string text;
    const std::shared_ptr<GuildDB::LogList> all = GWarLog(eGLP_All);
    for (const std::shared_ptr<GWarLogData>& entry : *all)
        if (entry && entry->IsRead()) text += engine::Format("#{0}|{1}|1", entry->PlayerID(), entry->Time());
    WriteString(CharacterKey(SignedInCharacterID(), SETTING_GWAR_LOG), text);
}

// ---- guild log reminders ----

void GlobalPlayerSetting::AddReadGuildLogRemind(int logDate) {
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
    WriteString(CharacterKey(SignedInCharacterID(), SETTING_GUILD_LOG_REMIND), text);
}

void GlobalPlayerSetting::InitReadGuildLogRemind() {
    m_ReadGuildLogRemind.clear();
    for (const std::string& part :
         engine::Split(Prefs::GetString(CharacterKey(SignedInCharacterID(), SETTING_GUILD_LOG_REMIND)), '|')) {
        const int date = Util::ToInt(part);
        if (date > 0) m_ReadGuildLogRemind.push_back(date);
    }
}
