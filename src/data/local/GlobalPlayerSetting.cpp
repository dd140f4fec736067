#include "data/local/GlobalPlayerSetting.h"

#include <cmath>
#include <string>
#include <vector>

#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/tables/VarDefine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextUtil.h"

void GlobalPlayerSetting::OnInitialize() {
    m_AutoBattle = engine::Prefs::GetInt(SETTING_AUTO_BATTLE, 1) > 0;
    m_AutoPathFind = engine::Prefs::GetInt(SETTING_AUTO_PATH, 0) > 0;
    m_speedUpState = engine::Prefs::GetInt(SETTING_BATTLE_STATUS, VarDefine::DEFAULT_BATTLE_TIME_STATUS);
    m_LookedGuildChat = engine::Prefs::GetInt(SETTING_LOOKED_GUILDCHAT, 0) > 0;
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

void GlobalPlayerSetting::WriteString(std::string_view key, std::string_view value) {
    engine::Prefs::SetString(key, value);
    engine::Prefs::Save();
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

// ---- guild chat ----

void GlobalPlayerSetting::SetLookedGuildChat(bool value) {
    m_LookedGuildChat = value;
    WriteInt(SETTING_LOOKED_GUILDCHAT, value ? 1 : 0);
}

void GlobalPlayerSetting::InitGuildChatHintTime() {
    const std::string text = engine::Prefs::GetString(CharacterKey(SignedInCharacterID(), SETTING_GUILDCHAT_HINT));
    const std::vector<std::string> parts = engine::Split(text, '|');
    if (parts.size() != 3) return;
    m_GuildChatHint.insert_or_assign(engine::ParseInt(parts[0]), static_cast<double>(engine::ParseInt64(parts[1])));
}

double GlobalPlayerSetting::GetGuildChatHintTime(int playerID) const {
    const double* time = m_GuildChatHint.get(playerID);
    return time != nullptr ? *time : 0.0;
}

void GlobalPlayerSetting::SetGuildChatHintTime(int playerID, double time) {
    m_GuildChatHint.insert_or_assign(playerID, time);
    // Whole seconds; a time no 64-bit count can hold is written as 0.
    const double whole = std::trunc(time);
    const int64_t seconds = std::isfinite(whole) && std::fabs(whole) < 9.2e18 ? static_cast<int64_t>(whole) : 0;
    WriteString(CharacterKey(playerID, SETTING_GUILDCHAT_HINT),
                std::to_string(playerID) + "|" + std::to_string(seconds) + "|");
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
