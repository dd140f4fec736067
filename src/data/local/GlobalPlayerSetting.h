#pragma once
// The player's settings kept on the device: every value lives in a field and
// is mirrored into the device preferences, which are saved at once on each
// change so that nothing is lost to a crash.
//
// Per-character keys are the decimal character id followed at once by the
// key name (for character 12345: "12345SETTING_HERO_STATUS").
#include <cstdint>
#include <string>
#include <string_view>

#include "core/MonoSingleton.h"
#include "engine/OrderedMap.h"

// The battle speed-up state the player chose.
enum ESpeedUpState : std::int32_t {
    eSUS_None = 0,
    eSUS_Speed1x = 1,
    eSUS_Speed2x = 2,
};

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

    static constexpr const char* SETTING_AUTO_BATTLE = "SETTING_AUTO_BATTLE";
    static constexpr const char* SETTING_AUTO_PATH = "SETTING_AUTO_PATH";
    static constexpr const char* SETTING_BATTLE_STATUS = "SETTING_BATTLE_STATUS";
    static constexpr const char* SETTING_LOOKED_GUILDCHAT = "SETTING_LOOKED_GUILDCHAT";
    static constexpr const char* SETTING_COLLECTION_STATUS = "SETTING_COLLECTION_STATUS";
    static constexpr const char* SETTING_HERO_STATUS = "SETTING_HERO_STATUS";
    static constexpr const char* SETTING_GUILDCHAT_HINT = "SETTING_GUILDCHAT_HINT";

    // ---- battle automation and speed ----
    bool AutoBattle() const { return m_AutoBattle; }
    // Stores the setting and writes it as 1 or 0.
    void SetAutoBattle(bool value);
    bool AutoPathFind() const { return m_AutoPathFind; }
    void SetAutoPathFind(bool value);
    // The time scale a battle runs at (kept in memory only).
    static float BattleSpeed();
    static void SetBattleSpeed(float value);
    // The speed-up state the player chose (in memory; not written here).
    static ESpeedUpState SpeedUpState();
    static void SetSpeedUpState(ESpeedUpState value);

    // ---- guild chat ----
    // Whether the guild chat was looked at since the last hint; the setter
    // also writes it as 1 or 0.
    bool LookedGuildChat() const { return m_LookedGuildChat; }
    void SetLookedGuildChat(bool value);
    // Loads the signed-in character's stored guild-chat hint time: a text of
    // the player id, '|', the time in whole seconds and '|'.
    void InitGuildChatHintTime();
    // The stored hint time of the player id; 0 when none.
    double GetGuildChatHintTime(int playerID) const;
    // Stores the time for the player id and writes that player's own entry
    // (the player id, '|', the time cut to whole seconds, '|'), the layout
    // InitGuildChatHintTime reads back.
    void SetGuildChatHintTime(int playerID, double time);

    // ---- read marks of the signed-in character ----
    ECollectionStatus GetCollectionStatus(int collectionID) const;
    // Sets or adds the mark, then saves all collection marks.
    void UpdateCollectionStatus(int collectionID, ECollectionStatus status);
    // Replaces the collection marks with the character's stored ones.
    void InitCollectionStatus();
    void SaveCollectionStatus();
    EHeroStatus GetHeroStatus(int heroID) const;
    void UpdateHeroStatus(int heroID, EHeroStatus status);
    void InitHeroStatus();
    void SaveHeroStatus();

protected:
    // Loads the device-wide settings.
    void OnInitialize() override;

private:
    // The key of a per-character record.
    static std::string CharacterKey(int charID, std::string_view key);
    static int SignedInCharacterID();
    // Writes a preference and saves the preferences at once.
    static void WriteInt(std::string_view key, int value);
    static void WriteString(std::string_view key, std::string_view value);

    bool m_AutoBattle = true;
    bool m_AutoPathFind = false;
    float m_battleSpeed = 1.0f;
    int m_speedUpState = 1;
    bool m_LookedGuildChat = false;
    engine::OrderedMap<int, ECollectionStatus> m_CollectionStatus;
    engine::OrderedMap<int, EHeroStatus> m_HeroStatus;
    engine::OrderedMap<int, double> m_GuildChatHint;
};
