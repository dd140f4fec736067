#pragma once
// The player's settings kept on the device: every value lives in a field and
// is mirrored into the device preferences at once (the collection and hero
// marks, one text of every entry each, are set once per frame, before
// anything reads the preferences: engine::Prefs::Later); the preferences
// changed in a frame are written to the disk once, at its end
// (engine::Prefs), so a crash loses at most that frame's changes.
//
// Device-wide: option switches (helper button, render resolution, the nine
// reminder switches), list sort choices, battle automation and speed, sound
// volumes, dialog speed and a few remembered numbers; the item read marks and
// the reset entries. Per character: personal chat records, the last map node
// of each map level, new-hero and collection marks, hint times, interface
// tutorial marks, guild-war and guild log read marks.
//
// Per-character keys are the decimal character id followed at once by the
// key name (for character 12345: "12345SETTING_HERO_STATUS").
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/MonoSingleton.h"
#include "data/local/ESpeedUpState.h"
#include "data/local/MarkList.h"
#include "data/tables/VarDefine.h"
#include "engine/OrderedMap.h"

class PersonalChatData;
enum EGWarLogPageType : std::int32_t;

// Where a setting is kept: once on the device, or once per character (the
// decimal character id in front of the key name).
enum class ESettingScope : std::int32_t { Device = 0, Character = 1 };

// The value kinds of the settings' preferences.
using SettingInt = int;
using SettingFloat = float;
using SettingText = std::string_view;

// One preference of the settings: its name, scope and the value read when
// the device has none.
template <class T>
struct SettingKey {
    std::string_view name;
    ESettingScope scope;
    T fallback;
};

// A row of the list, for enumerating it: the value kind and its default.
struct SettingKeyRow {
    std::string_view name;
    ESettingScope scope;
    std::string_view kind;  // "int", "float" or "text"
    int intFallback = 0;
    float floatFallback = 0.0f;
    std::string_view textFallback;
};

// Every preference key the settings read or write, once: the constant, the
// key, its scope, its value kind, its default, and the accessors made from it:
//
//   X(constant, key, scope, kind, default, accessor, kept)
//
// The constants, the enumerable list, the fields, the loading of the
// device-wide settings and the accessors `accessor()` and `Set<accessor>(value)`
// come from here. `kept` says how the accessors keep the value:
//   Field      in a field, loaded at start (the default when the device has
//              none); the setter sets the field and writes the preference;
//   Flag       an int kept as a bool: loaded as "more than 0", written 1 or 0;
//   ThreePart  a text Field loaded as the default unless it has three ';' parts;
//   Read       read from the preferences on every call; the setter writes it;
//   Own        accessors of its own, written out below (the column names them).
#define TZ_PLAYER_SETTING_KEYS(X)                                                                                 \
    X(SETTING_HELPER, "SETTING_HELPER", Device, SettingInt, 1, Helper, Field)                                    \
    X(SETTING_SCREEN, "SETTING_SCREEN", Device, SettingInt, 1, SystemScreen, Field)                              \
    X(SETTING_SCREEN_WIDTH, "SETTING_SCREEN_WIDTH", Device, SettingInt, 0, ScreenWidth, Read)                    \
    X(SETTING_SCREEN_HEIGHT, "SETTING_SCREEN_HEIGHT", Device, SettingInt, 0, ScreenHeight, Read)                 \
    X(SETTING_PUSH, "SETTING_PUSH", Device, SettingText, "1:1:1:1:1:1:1:1:1", Push, Own)                         \
    X(SETTING_BATTLE_TEAM, "SETTING_BATTLE_TEAM", Device, SettingInt, 0, BattleTeamIndex, Field)                 \
    X(SETTING_AUTO_BATTLE, "SETTING_AUTO_BATTLE", Device, SettingInt, 1, AutoBattle, Flag)                       \
    X(SETTING_AUTO_PATH, "SETTING_AUTO_PATH", Device, SettingInt, 0, AutoPathFind, Flag)                         \
    X(SETTING_BATTLE_STATUS, "SETTING_BATTLE_STATUS", Device, SettingInt, VarDefine::DEFAULT_BATTLE_TIME_STATUS, \
      SpeedUpState, Own)                                                                                          \
    X(SETTING_ITEM_SORT, "SETTING_ITEM_SORT", Device, SettingText, "", ItemSort, Field)                          \
    X(SETTING_HERO_SORT, "SETTING_HERO_SORT", Device, SettingText, "", HeroSort, Field)                          \
    X(SETTING_FRIEND_SORT, "SETTING_FRIEND_SORT", Device, SettingText, "", FriendSort, Field)                    \
    X(SETTING_SPIRIT_SORT, "SETTING_SPIRIT_SORT", Device, SettingText, "", SpiritSort, Field)                    \
    X(SETTING_GEM_SORT, "SETTING_GEM_SORT", Device, SettingText, "0;0;3", GemSort, ThreePart)                    \
    X(SETTING_ACCESSORY_SORT, "SETTING_ACCESSORY_SORT", Device, SettingText, "0;0;3", AccessorySort, ThreePart)  \
    X(SETTING_GUILD_SORT, "SETTING_GUILD_SORT", Device, SettingText, "0;0;3", GuildSort, ThreePart)              \
    X(SETTING_GWAR_START, "SETTING_GWAR_START", Character, SettingInt, 0, GWarStart, Mine)                       \
    X(SETTING_BGM_VOLUME, "BGMVolume", Device, SettingFloat, 1.0f, BGMVolume, Field)                             \
    X(SETTING_SOUND_VOLUME, "SoundVolume", Device, SettingFloat, 1.0f, SoundVolume, Field)                       \
    X(SETTING_DIALOG_SPEED, "SETTING_DIALOG_SPEED", Device, SettingInt, 0, DialogSpeedState, Field)              \
    X(SETTING_REFINE, "SETTING_REFINE", Device, SettingInt, 0, RefineNumber, Field)                              \
    X(SETTING_LOOKED_GUILDCHAT, "SETTING_LOOKED_GUILDCHAT", Device, SettingInt, 0, LookedGuildChat, Flag)        \
    X(SETTING_ITEM_STATUS, "SETTING_ITEM_STATUS", Device, SettingText, "", ReadItem, Own)                         \
    X(SETTING_RESET_TIME, "SETTING_RESET_TIME", Device, SettingText, "", ResetTime, Own)                         \
    X(SETTING_PERSONAL_CHAT, "SETTING_PERSONAL_CHAT", Character, SettingText, "", PersonalChat, Own)             \
    X(SETTING_SCENE, "SETTING_SCENE", Character, SettingText, "", NowMapTransfer, Own)                           \
    X(SETTING_COLLECTION_STATUS, "SETTING_COLLECTION_STATUS", Character, SettingText, "", CollectionStatus, Own) \
    X(SETTING_HERO_STATUS, "SETTING_HERO_STATUS", Character, SettingText, "", HeroStatus, Own)                   \
    X(SETTING_SHOP_HINT, "SETTING_SHOP_HINT", Character, SettingText, "", DailyShopHintTime, Own)                \
    X(SETTING_GUILDCHAT_HINT, "SETTING_GUILDCHAT_HINT", Character, SettingText, "", GuildChatHintTime, Own)      \
    X(SETTING_UINOIVCE, "SETTING_UINOVICE", Character, SettingText, "", UINoviceStatus, Own)                     \
    X(SETTING_GWAR_LOG, "SETTING_GWAR_LOG", Character, SettingText, "", GWarLogRead, Own)                        \
    X(SETTING_GUILD_LOG_REMIND, "SETTING_GUILD_LOG_REMIND", Character, SettingText, "", ReadGuildLogRemind, Own)

// How an accessor of the list holds and hands out a value of its kind: texts
// are held as strings, handed out by reference and taken by value.
template <class T>
struct SettingHeld {
    using Value = T;
    using Get = T;
};
template <>
struct SettingHeld<SettingText> {
    using Value = std::string;
    using Get = const std::string&;
};

// The accessors of one row, by its `kept` column.
#define TZ_SETTING_ACCESSORS(constant, name, scope, type, fallback, accessor, kept) \
    TZ_SETTING_ACCESSORS_##kept(constant, type, accessor)
#define TZ_SETTING_ACCESSORS_Field(constant, type, accessor)                    \
    SettingHeld<type>::Get accessor() const { return m_##accessor; }            \
    void Set##accessor(SettingHeld<type>::Value value) {                        \
        m_##accessor = std::move(value);                                        \
        Write(constant, m_##accessor);                                          \
    }
#define TZ_SETTING_ACCESSORS_ThreePart TZ_SETTING_ACCESSORS_Field
#define TZ_SETTING_ACCESSORS_Flag(constant, type, accessor) \
    bool accessor() const { return m_##accessor; }          \
    void Set##accessor(bool value) {                        \
        m_##accessor = value;                               \
        Write(constant, value ? 1 : 0);                     \
    }
#define TZ_SETTING_ACCESSORS_Read(constant, type, accessor)                 \
    SettingHeld<type>::Value accessor() const { return Read(constant); }    \
    void Set##accessor(SettingHeld<type>::Value value) { Write(constant, value); }
#define TZ_SETTING_ACCESSORS_Own(constant, type, accessor)
#define TZ_SETTING_ACCESSORS_Mine(constant, type, accessor)                                      \
    SettingHeld<type>::Value accessor() const { return ReadFor(SignedInCharacterID(), constant); } \
    void Set##accessor(SettingHeld<type>::Value value) { WriteFor(SignedInCharacterID(), constant, value); }

// The field of one row (Field, ThreePart, Flag), holding the default until loaded.
#define TZ_SETTING_FIELD(constant, name, scope, type, fallback, accessor, kept) \
    TZ_SETTING_FIELD_##kept(constant, type, accessor)
#define TZ_SETTING_FIELD_Field(constant, type, accessor) SettingHeld<type>::Value m_##accessor{constant.fallback};
#define TZ_SETTING_FIELD_ThreePart TZ_SETTING_FIELD_Field
#define TZ_SETTING_FIELD_Flag(constant, type, accessor) bool m_##accessor = constant.fallback > 0;
#define TZ_SETTING_FIELD_Read(constant, type, accessor)
#define TZ_SETTING_FIELD_Own(constant, type, accessor)
#define TZ_SETTING_FIELD_Mine(constant, type, accessor)

class GlobalPlayerSetting : public MonoSingleton<GlobalPlayerSetting> {
public:
    // Read marks of collection entries (hero ids).
    enum ECollectionStatus : std::int32_t {
        eCS_None = 0,
        eCS_New = 1,
        eCS_Reading = 2,
        eCS_Read = 3,
    };
    // Read marks of heroes.
    enum EHeroStatus : std::int32_t {
        eHS_None = 0,
        eHS_New = 1,
        eHS_Read = 2,
    };
    // Reset entries: what lapses at a stored moment.
    enum EResetTime : std::int32_t {
        eRT_None = 0,
        eRT_Point = 1,  // notice points stay hidden until then
    };

    // ---- keys (one constant per row of TZ_PLAYER_SETTING_KEYS) ----
#define TZ_SETTING_KEY_CONSTANT(constant, name, scope, type, fallback, accessor, kept) \
    static constexpr SettingKey<type> constant{name, ESettingScope::scope, fallback};
    TZ_PLAYER_SETTING_KEYS(TZ_SETTING_KEY_CONSTANT)
#undef TZ_SETTING_KEY_CONSTANT
    // Every key of the list, in list order.
    static std::span<const SettingKeyRow> Keys();

    // The nine reminder switches, all on, and their number.
    static constexpr std::string_view PUSH_SET = SETTING_PUSH.fallback;
    static constexpr int PUSH_MAX = 9;

    // ---- the accessors of the list (its `kept` column) ----
    // Helper(): the SDK's floating helper button, 1 shown, 0 hidden.
    // SystemScreen(): the render resolution, 1 native, 0 two thirds of native.
    // ScreenWidth(), ScreenHeight(): the native size recorded at a start (0
    // until recorded). BattleTeamIndex(): the team chosen for battles.
    // AutoBattle(), AutoPathFind(): battle automation. The sorts ("type;sequence"
    // and, for gems, accessories and guilds, "type;sequence;show"). GWarStart():
    // the war id of the last guild war whose start effect was shown, kept for
    // the signed-in character. The sound
    // volumes, DialogSpeedState(), RefineNumber(). LookedGuildChat(): whether
    // the guild chat was looked at since the last hint.
    TZ_PLAYER_SETTING_KEYS(TZ_SETTING_ACCESSORS)

    // ---- reminder switches ----
    // The stored switch text when it has nine parts, else all switches on.
    std::string GetPush() const;
    // Whether switch `index` (0..8) is on.
    bool GetPush(int index) const;
    // Turns one switch on or off and writes the switches; nothing for an
    // index outside 0..8 or a switch text without nine parts.
    void SetPush(int index, bool isPush);

    // ---- list sort choices ----
    // The parts of the sort texts; 0 when the text has another number of parts.
    int ItemSortType() const;
    int ItemSortSequence() const;
    int HeroSortType() const;
    int HeroSortSequence() const;
    int FriendSortType() const;
    int FriendSortSequence() const;
    int SpiritSortType() const;
    int SpiritSortSequence() const;
    int GemSortType() const;
    int GemSortSequence() const;
    int GemShowSequenceType() const;
    int AccessorySortType() const;
    int AccessorySortSequence() const;
    int AccessoryShowSequenceType() const;
    int GuildSortType() const;
    int GuildSortSequence() const;
    int GuildShowSequenceType() const;

    // ---- the main-city camera ----
    // The main-city camera in use (in memory only; 0 after every start).
    int MainSceneCameraIndex() const { return m_CameraIndex; }
    void SetMainSceneCameraIndex(int value) { m_CameraIndex = value; }

    // ---- battle speed ----
    // The time scale a battle runs at (kept in memory only).
    static float BattleSpeed();
    static void SetBattleSpeed(float value);
    // The speed-up state the player chose (in memory; written by SaveBattleSpeed).
    static ESpeedUpState SpeedUpState();
    static void SetSpeedUpState(ESpeedUpState value);
    // Writes the speed-up state.
    void SaveBattleSpeed();
    // Back to normal speed (state 1, time scale 1), written.
    void ResetBattleSpeed();

    // Shows or hides the SDK's floating helper button (not in store review
    // mode), then rebuilds the local reminder schedule. The main menu calls
    // it each time it initialises.
    void InitSystem();

    // ---- guild chat ----
    // Loads the signed-in character's stored guild-chat hint time: a text of
    // the player id, '|', the time in whole seconds and '|'.
    void InitGuildChatHintTime();
    // The stored hint time of the player id; 0 when none.
    double GetGuildChatHintTime(int playerID) const;
    // Stores the time for the player id and writes that player's own entry
    // (the player id, '|', the time cut to whole seconds, '|'), the layout
    // InitGuildChatHintTime reads back.
    void SetGuildChatHintTime(int playerID, double time);

    // ---- daily shop hint (the same layout as the guild-chat hint) ----
    void InitDailyShopHintTime();
    double GetDailyShopHintTime(int playerID) const;
    void SetDailyShopHintTime(int playerID, double time);

    // ---- read marks of the signed-in character ----
    ECollectionStatus GetCollectionStatus(int collectionID) const;
    // Sets or adds the mark, then saves all collection marks (their text is
    // set once per frame, for the character signed in now).
    void UpdateCollectionStatus(int collectionID, ECollectionStatus status);
    // Replaces the collection marks with the character's stored ones.
    void InitCollectionStatus();
    void SaveCollectionStatus();
    // Every entry being read becomes read.
    void SetCollectionRead();
    EHeroStatus GetHeroStatus(int heroID) const;
    void UpdateHeroStatus(int heroID, EHeroStatus status);
    void InitHeroStatus();
    void SaveHeroStatus();
    // Every new hero becomes read.
    void SetHeroRead();

    // ---- personal chat records ----
    using PersonalChatList = std::vector<std::shared_ptr<PersonalChatData>>;
    const engine::OrderedMap<int, PersonalChatList>& GetPersonalChat() const { return m_OneByOne; }
    // The records of one partner; false when there are none.
    bool GetPersonalChat(int ch_id, PersonalChatList& list) const;
    void AddPersonalChat(std::shared_ptr<PersonalChatData> data);
    void RemovePersonalChat(int id);
    // Marks every record of the partner read (the caller saves).
    void SetPersonalChatWatching(int id);
    // Writes the read records of the last 30 days. Names and contents are
    // written with '%', '#' and '|' escaped (%25, %23, %7C), behind the
    // marker "%" in front of the first record, so any text reads back as
    // written; a text without the marker is read in the unescaped layout.
    void SavePersonalChat();
    // Loads the signed-in character's records, once per character and run.
    void InitPersonalChat();

    // ---- map node memory ----
    // Loads the character's last node per map level (a stored text of
    // exactly three levels).
    void InitNowMapTransfer();
    // The stored node of a level; 0 when unknown.
    int GetNowMapTransfer(int playerID, int level) const;
    void SetNowMapTransfer(int playerID, int level, int transferID);

    // ---- interface tutorial marks ----
    bool GetUINoviceStatus(int NoviceType) const;
    void InitUINoviceStatus();
    // Loads the signed-in character's marks unless they are the ones held: a
    // screen's lesson check can come before the hub's set-up loads them.
    void EnsureUINoviceStatus();
    void UpdateUINoviceStatus(int noviceType, bool status);
    void SaveUINoviceStatus();

    // ---- item read marks (device-wide, saved in a batch) ----
    void AddReadItem(int itemUID);
    bool IsReadItem(int itemUID) const;
    void RemoveReadItem(int itemUID);
    // Writes the marks when they changed since the last save.
    void SaveReadItem();
    void InitReadItem();

    // ---- reset entries (device-wide; moments in ms since 1970-01-01 UTC) ----
    void AddResetTime(EResetTime type, double time);
    void RemoveResetTime(EResetTime type);
    void SaveResetTime();
    void LoadResetTime();
    // Loads the entries and hides the notice points while the point entry
    // has not lapsed.
    void InitResetTime();
    // The moment of an entry; 0 when none.
    double GetResetTime(EResetTime type) const;

    // ---- guild-war log read marks (kept on the log entries of the guild store) ----
    // Marks the guild store's entries read that the character's stored marks
    // name, then writes the marks again (dropping those of entries gone).
    void InitGWarLogRead();
    // Marks every entry of a log page read; writes only when one changed.
    void SetGWarLogRead(EGWarLogPageType pageType);
    void SaveGWarLogRead();

    // ---- guild log reminders ----
    void AddReadGuildLogRemind(int logDate);
    bool IsReadGuildLogRemind(int logDate) const;
    void SaveReadGuildLogRemind();
    void InitReadGuildLogRemind();
    // Forgets the reminded dates that are no longer lines of the guild's log
    // (stored when any went).
    void KeepReadGuildLogRemind(const std::vector<int>& logDates);

    // A marks text still to be set is set now.
    ~GlobalPlayerSetting() override;

protected:
    // Loads the device-wide settings.
    void OnInitialize() override;

private:
    // The collection (or hero) marks change for the character signed in
    // now: a text of them still queued for another character is set first.
    // A change then queues the text (engine::Prefs::Later), once until it is set.
    void MarksFor(bool hero);
    static void WriteCollectionMarks(void* self);
    static void WriteHeroMarks(void* self);
    int m_CollectionMarksFor = 0;
    int m_HeroMarksFor = 0;
    // The key of a per-character record.
    static std::string CharacterKey(int charID, std::string_view key);
    static int SignedInCharacterID();
    // A device-wide setting read with the list's default, and written.
    static int Read(const SettingKey<SettingInt>& key);
    static float Read(const SettingKey<SettingFloat>& key);
    static std::string Read(const SettingKey<SettingText>& key);
    static void Write(const SettingKey<SettingInt>& key, int value);
    static void Write(const SettingKey<SettingFloat>& key, float value);
    static void Write(const SettingKey<SettingText>& key, std::string_view value);
    // A per-character record of that character, read and written.
    static std::string ReadFor(int charID, const SettingKey<SettingText>& key);
    static void WriteFor(int charID, const SettingKey<SettingText>& key, std::string_view value);
    static int ReadFor(int charID, const SettingKey<SettingInt>& key);
    static void WriteFor(int charID, const SettingKey<SettingInt>& key, int value);
    // A text of three ';' parts, else the key's default.
    static std::string ReadThreeParts(const SettingKey<SettingText>& key);

    TZ_PLAYER_SETTING_KEYS(TZ_SETTING_FIELD)
    std::string m_Push{PUSH_SET};
    int m_CameraIndex = 0;
    float m_battleSpeed = 1.0f;
    int m_speedUpState = 1;

    engine::OrderedMap<int, PersonalChatList> m_OneByOne;
    // The character whose records InitPersonalChat has loaded.
    bool m_PersonalChatLoaded = false;
    int m_PersonalChatLoadedFor = 0;
    engine::OrderedMap<int, engine::OrderedMap<int, int>> m_MainTransferIDs;
    MarkList<ECollectionStatus> m_CollectionStatus;
    MarkList<EHeroStatus> m_HeroStatus;
    engine::OrderedMap<int, double> m_DailyShopHint;
    engine::OrderedMap<int, double> m_GuildChatHint;
    engine::OrderedMap<int, bool> m_UINoviceState;
    std::optional<int> m_UINoviceLoadedFor;  // the character whose marks are held, once loaded
    bool isDirtyReadItem = false;
    std::vector<int> m_ReadItems;
    engine::OrderedMap<EResetTime, double> m_ResetTime;
    std::vector<int> m_ReadGuildLogRemind;
};

#undef TZ_SETTING_ACCESSORS
#undef TZ_SETTING_ACCESSORS_Field
#undef TZ_SETTING_ACCESSORS_ThreePart
#undef TZ_SETTING_ACCESSORS_Flag
#undef TZ_SETTING_ACCESSORS_Read
#undef TZ_SETTING_ACCESSORS_Own
#undef TZ_SETTING_FIELD
#undef TZ_SETTING_FIELD_Field
#undef TZ_SETTING_FIELD_ThreePart
#undef TZ_SETTING_FIELD_Flag
#undef TZ_SETTING_FIELD_Read
#undef TZ_SETTING_FIELD_Own
