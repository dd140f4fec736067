/*
 * Builds a table of setting keys from one macro list and uses the same list to load the stored
 * values into members at start-up. The `kept` column decides which keys are loaded then and in
 * what form. Everything passes through the typed Read and Write overloads, which take the name and
 * the fallback from the key itself, so callers do not repeat either. The ReadFor and WriteFor
 * pairs do the same under a name that starts with a character id.
 */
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

// Three overloads, chosen by the key's value type, bring the typed keys into one row shape. The
// fallback goes into the column of its type, and the other two stay zero or empty.
constexpr SettingKeyRow Row(const SettingKey<SettingInt>& k) { return {k.name, k.scope, "int", k.fallback, 0.0f, {}}; }
constexpr SettingKeyRow Row(const SettingKey<SettingFloat>& k) { return {k.name, k.scope, "float", 0, k.fallback, {}}; }
constexpr SettingKeyRow Row(const SettingKey<SettingText>& k) { return {k.name, k.scope, "text", 0, 0.0f, k.fallback}; }

// Each list entry becomes one row, in list order, so a key added to the list appears here without
// further work.
constexpr SettingKeyRow kKeys[] = {
#define TZ_SETTING_KEY_ROW(constant, name, scope, type, fallback, accessor, kept) Row(GlobalPlayerSetting::constant),
    TZ_PLAYER_SETTING_KEYS(TZ_SETTING_KEY_ROW)
#undef TZ_SETTING_KEY_ROW
};

}  // namespace

// The view points at a constant array that lives as long as the program, so it may be kept.
std::span<const SettingKeyRow> GlobalPlayerSetting::Keys() { return kKeys; }

// The loading of one row of the list, by its `kept` column.
#define TZ_SETTING_LOAD(constant, name, scope, type, fallback, accessor, kept) TZ_SETTING_LOAD_##kept(constant, accessor)
// The `kept` word is pasted onto the macro name, so a word without a matching macro here does not
// compile.
#define TZ_SETTING_LOAD_Field(constant, accessor) m_##accessor = Read(constant);
#define TZ_SETTING_LOAD_ThreePart(constant, accessor) m_##accessor = ReadThreeParts(constant);
// The stored number becomes a bool: 1 is true, 0 and negative values are false.
#define TZ_SETTING_LOAD_Flag(constant, accessor) m_##accessor = Read(constant) > 0;
// This kind and the two after it expand to nothing: their values are not loaded at start-up.
#define TZ_SETTING_LOAD_Read(constant, accessor)
#define TZ_SETTING_LOAD_Own(constant, accessor)
#define TZ_SETTING_LOAD_Mine(constant, accessor)

void GlobalPlayerSetting::OnInitialize() {
    // Expands to one assignment per loaded key; the semicolons come from the macros above.
    TZ_PLAYER_SETTING_KEYS(TZ_SETTING_LOAD)
    m_Push = GetPush();
    m_speedUpState = Read(SETTING_BATTLE_STATUS);
    // Not read from the preferences, so it starts at 0 on each initialization.
    m_CameraIndex = 0;
}

std::string GlobalPlayerSetting::ReadThreeParts(const SettingKey<SettingText>& key) {
    std::string text = Read(key);
    // "1;2;3" is kept, while "1;2" is replaced by the fallback. Just the number of parts is
    // checked, not their content, and the stored text is left as it was.
    if (engine::Split(text, ';').size() != 3) text = key.fallback;
    return text;
}

std::string GlobalPlayerSetting::CharacterKey(int charID, std::string_view key) {
    // Id and key are joined with no separator: 1234 and "KEY" give "1234KEY". Values already
    // stored are found by this exact form, so changing it would lose them.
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

// Each character has its own entry, so several characters on one device do not overwrite each
// other. An entry not yet written gives the key's ordinary fallback, not the device-wide value.
std::string GlobalPlayerSetting::ReadFor(int charID, const SettingKey<SettingText>& key) {
    return engine::Prefs::GetString(CharacterKey(charID, key.name), key.fallback);
}
void GlobalPlayerSetting::WriteFor(int charID, const SettingKey<SettingText>& key, std::string_view value) {
    engine::Prefs::SetString(CharacterKey(charID, key.name), value);
}
int GlobalPlayerSetting::ReadFor(int charID, const SettingKey<SettingInt>& key) {
    return engine::Prefs::GetInt(CharacterKey(charID, key.name), key.fallback);
}
void GlobalPlayerSetting::WriteFor(int charID, const SettingKey<SettingInt>& key, int value) {
    engine::Prefs::SetInt(CharacterKey(charID, key.name), value);
}
