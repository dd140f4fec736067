#include "data/local/GlobalPlayerSetting.h"

#include <iterator>
#include <string>

#include "data/local/CharacterManager.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "engine/Prefs.h"
#include "engine/text/TextUtil.h"

// The keys, the loading of the device-wide settings and the preference
// access; the operations are in GlobalPlayerSetting_<Concern>.cpp.

namespace {

constexpr SettingKeyRow Row(const SettingKey<SettingInt>& k) { return {k.name, k.scope, "int", k.fallback, 0.0f, {}}; }
constexpr SettingKeyRow Row(const SettingKey<SettingFloat>& k) { return {k.name, k.scope, "float", 0, k.fallback, {}}; }
constexpr SettingKeyRow Row(const SettingKey<SettingText>& k) { return {k.name, k.scope, "text", 0, 0.0f, k.fallback}; }

constexpr SettingKeyRow kKeys[] = {
#define TZ_SETTING_KEY_ROW(constant, name, scope, type, fallback) Row(GlobalPlayerSetting::constant),
    TZ_PLAYER_SETTING_KEYS(TZ_SETTING_KEY_ROW)
#undef TZ_SETTING_KEY_ROW
};

}  // namespace

std::span<const SettingKeyRow> GlobalPlayerSetting::Keys() { return kKeys; }

void GlobalPlayerSetting::OnInitialize() {
    // A three-part sort text, or the key's default when it has another number of parts.
    const auto threePartSort = [](const SettingKey<SettingText>& key) {
        std::string text = Read(key);
        if (engine::Split(text, ';').size() != 3) text = key.fallback;
        return text;
    };
    m_Helper = Read(SETTING_HELPER);
    m_SystemScreen = Read(SETTING_SCREEN);
    m_Push = GetPush();
    m_BattleTeam = Read(SETTING_BATTLE_TEAM);
    m_AutoBattle = Read(SETTING_AUTO_BATTLE) > 0;
    m_AutoPathFind = Read(SETTING_AUTO_PATH) > 0;
    m_speedUpState = Read(SETTING_BATTLE_STATUS);
    m_ItemSort = Read(SETTING_ITEM_SORT);
    m_GemSort = threePartSort(SETTING_GEM_SORT);
    m_AccessorySort = threePartSort(SETTING_ACCESSORY_SORT);
    m_HeroSort = Read(SETTING_HERO_SORT);
    m_FriendSort = Read(SETTING_FRIEND_SORT);
    m_GuildSort = threePartSort(SETTING_GUILD_SORT);
    m_SpiritSort = Read(SETTING_SPIRIT_SORT);
    m_BGMVolume = Read(SETTING_BGM_VOLUME);
    m_SoundVolume = Read(SETTING_SOUND_VOLUME);
    m_CameraIndex = 0;
    m_DialogSpeedState = Read(SETTING_DIALOG_SPEED);
    m_RefineNumber = Read(SETTING_REFINE);
    m_LookedGuildChat = Read(SETTING_LOOKED_GUILDCHAT) > 0;
}

std::string GlobalPlayerSetting::CharacterKey(int charID, std::string_view key) {
    std::string name = std::to_string(charID);
    name += key;
    return name;
}

int GlobalPlayerSetting::SignedInCharacterID() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    return me != nullptr ? me->ID() : 0;  // 0: nobody signed in
}

int GlobalPlayerSetting::Read(const SettingKey<SettingInt>& key) { return engine::Prefs::GetInt(key.name, key.fallback); }
float GlobalPlayerSetting::Read(const SettingKey<SettingFloat>& key) {
    return engine::Prefs::GetFloat(key.name, key.fallback);
}
std::string GlobalPlayerSetting::Read(const SettingKey<SettingText>& key) {
    return engine::Prefs::GetString(key.name, key.fallback);
}

void GlobalPlayerSetting::Write(const SettingKey<SettingInt>& key, int value) {
    engine::Prefs::SetInt(key.name, value);
}
void GlobalPlayerSetting::Write(const SettingKey<SettingFloat>& key, float value) {
    engine::Prefs::SetFloat(key.name, value);
}
void GlobalPlayerSetting::Write(const SettingKey<SettingText>& key, std::string_view value) {
    engine::Prefs::SetString(key.name, value);
}

std::string GlobalPlayerSetting::ReadFor(int charID, const SettingKey<SettingText>& key) {
    return engine::Prefs::GetString(CharacterKey(charID, key.name), key.fallback);
}
void GlobalPlayerSetting::WriteFor(int charID, const SettingKey<SettingText>& key, std::string_view value) {
    engine::Prefs::SetString(CharacterKey(charID, key.name), value);
}
