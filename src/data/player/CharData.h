#pragma once
// The signed-in character as the client knows it: identity, level and
// experience, keys, currencies, appearance, talents, buff grids, costumes,
// stage node states, chat state, hearts, sign-in state, update flags,
// notices, altar boards, a short-lived cache of other players' cards and the
// server clock.
//
// The server clock: the last server time received is kept with the engine's
// real-time stamp of its arrival, and the current server time is derived from
// the real time that has passed since. The device clock is never trusted for
// it; the difference to the device clock is kept only for the gacha screen.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ISubject.h"
#include "data/player/ChatData.h"
#include "data/player/ECurrencyType.h"
#include "data/tables/PuzzleType.h"
#include "engine/OrderedMap.h"

class ChatState;
class FriendData;
class HeroDataGacha;
class PuzzleData;
class RunScrollData;
class SpellQueryRow;

// Pending update flags of the character (bits).
enum EPlayerUpdateFlag : std::uint32_t {
    eEPUF_None = 0,
    eEPUF_Achievement = 1,
    eEPUF_DailyActivity = 2,
    eEPUF_Max = 3,
};

// The state of one stage node.
class NodeState {
public:
    int SceneID = 0;
    int m_OldAchieveStars = 0;  // star bits before the last change
    int Times = 0;              // clear count
    int EnterTimes = 0;         // how often the node was entered

    // Star bits achieved (bits 0..2 = stars 1..3).
    int AchieveStars() const { return m_AchieveStars; }
    // Keeps the current bits as the old ones, then stores.
    void SetAchieveStars(int stars) {
        m_OldAchieveStars = m_AchieveStars;
        m_AchieveStars = stars;
    }
    void SetNodeState(int sceneID, int achieveStars, int times, int enterTimes);
    // The stars gained by the last change: old bits XOR current bits.
    int GetClearNodeStarNum() const { return m_OldAchieveStars ^ m_AchieveStars; }

private:
    int m_AchieveStars = 0;
};

class CharData : public ISubject {
public:
    static constexpr int BUFF_ROW = 4;
    static constexpr int BUFF_COL = 4;
    // A cached card of another player is dropped once it is this old.
    static constexpr int OTHER_PLAYER_CACHE_SECONDS = 3000;

    using BuffGrid = std::array<std::array<int, BUFF_COL>, BUFF_ROW>;
    using NodeStateMap = engine::OrderedMap<int, std::shared_ptr<NodeState>>;
    using PuzzleGroupMap = engine::OrderedMap<int, std::shared_ptr<PuzzleData>>;
    using RunScrollMap = engine::OrderedMap<int, std::shared_ptr<RunScrollData>>;

    CharData();
    ~CharData() override;

    // ---- identity, level, keys ----
    int ID() const { return m_ID; }
    void SetID(int value) { m_ID = value; }
    int ServerID() const { return m_ServerID; }
    void SetServerID(int value) { m_ServerID = value; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string value) { m_Name = std::move(value); }
    int Icon() const { return m_Icon; }
    void SetIcon(int value) { m_Icon = value; }
    int OldEXP() const { return m_OldEXP; }
    void SetOldEXP(int value) { m_OldEXP = value; }
    int EXP() const { return m_EXP; }
    // Keeps the current value as OldEXP, then stores.
    void SetEXP(int value) {
        m_OldEXP = m_EXP;
        m_EXP = value;
    }
    int ChangeNameTimes() const { return m_ChangeNameTimes; }
    void SetChangeNameTimes(int value) { m_ChangeNameTimes = value; }
    int ChangeStyleTimes() const { return m_ChangeStyleTimes; }
    void SetChangeStyleTimes(int value) { m_ChangeStyleTimes = value; }
    int OldLV() const { return m_OldLV; }
    void SetOldLV(int value) { m_OldLV = value; }
    int LV() const { return m_LV; }
    // Keeps the current value as OldLV, then stores.
    void SetLV(int value) {
        m_OldLV = m_LV;
        m_LV = value;
    }
    int MainKeyTime() const { return m_MainKeyTime; }
    void SetMainKeyTime(int value) { m_MainKeyTime = value; }
    int MaxMainKey() const { return m_MaxMainKey; }
    void SetMaxMainKey(int value) { m_MaxMainKey = value; }
    int MainKey() const { return m_MainKey; }
    void SetMainKey(int value) { m_MainKey = value; }
    int ActivitiesKeyTime() const { return m_ActivitiesKeyTime; }
    void SetActivitiesKeyTime(int value) { m_ActivitiesKeyTime = value; }
    int MaxActivitiesKey() const { return m_MaxActivitiesKey; }
    void SetMaxActivitiesKey(int value) { m_MaxActivitiesKey = value; }
    int ActivitiesKey() const { return m_ActivitiesKey; }
    void SetActivitiesKey(int value) { m_ActivitiesKey = value; }
    int PVPKeyTime() const { return m_PVPKeyTime; }
    void SetPVPKeyTime(int value) { m_PVPKeyTime = value; }
    int MaxPVPKey() const { return m_MaxPVPKey; }
    void SetMaxPVPKey(int value) { m_MaxPVPKey = value; }
    int PVPKey() const { return m_PVPKey; }
    void SetPVPKey(int value) { m_PVPKey = value; }
    int LastTimeGotFreeAP() const { return m_LastTimeGotFreeAP; }
    void SetLastTimeGotFreeAP(int value) { m_LastTimeGotFreeAP = value; }
    // Store-rating prompt: 0 never asked, 1 accepted, 2 declined, 3 ask again.
    int Comment() const { return m_Comment; }
    void SetComment(int value) { m_Comment = value; }

    // ---- appearance ----
    // '|'-separated parts, e.g. "b|2|b2002s01|f|bf001s01|h|bh001s01".
    const std::string& CharacterStyle() const { return m_CharacterStyle; }
    void SetCharacterStyle(std::string value) { m_CharacterStyle = std::move(value); }
    // 0 when the first part is "g", else 1.
    int Gender() const;
    // The gender letter (first character); empty for an empty style.
    std::string AnimatorName() const;
    // The part after the first "f|" (or "h|") up to the next '|'; empty
    // when the style has none.
    std::string GetFaceStyle() const;
    std::string GetHairStyle() const;
    int FaceStyle() const;
    int EyesColor() const;
    int HairStyle() const;
    int HairColor() const;
    // Whether the style is set; logs it.
    bool HasCharacterStyle() const;

    // ---- talents and buff grids ----
    int AbilityPoint() const { return m_AbilityPoint; }
    void SetAbilityPoint(int value) { m_AbilityPoint = value; }
    // Points spent by expert group, in the order the groups were filed.
    engine::OrderedMap<int, int>& Ability() { return m_Ability; }
    const engine::OrderedMap<int, int>& Ability() const { return m_Ability; }
    std::vector<int>& AbilityUnLock() { return m_AbilityUnLock; }
    // The spell rows of the spent talents (groups with at least one point).
    std::vector<const SpellQueryRow*> GetAbilitySpellList() const;
    // The non-zero buff ids of those spells.
    std::vector<int> GetAbilitySpellBuffList() const;
    // Every non-zero fashion buff id, row by row.
    std::vector<int> GetFashionBuffList() const;

    // Worn costume item ids by costume slot (ECostumeType - 1); 0 = none.
    std::array<int, 4>& ClosetList() { return m_ClosetList; }

    // ---- currencies ----
    int Gold() const { return Currency[eCI_Gold]; }
    void SetGold(int value) { Currency[eCI_Gold] = value; }
    // Paid plus free gems.
    int Diamond() const { return Currency[eCI_PayGem] + Currency[eCI_FreeGem]; }
    int Conquest() const { return Currency[eCI_Conquest]; }
    void SetConquest(int value) { Currency[eCI_Conquest] = value; }
    int Contribution() const { return Currency[eCI_Contribution]; }
    void SetContribution(int value) { Currency[eCI_Contribution] = value; }
    int HeroTurnEgg() const { return Currency[eCI_HeroTurnEgg]; }
    void SetHeroTurnEgg(int value) { Currency[eCI_HeroTurnEgg] = value; }
    int TrophyTurnEgg() const { return Currency[eCI_MapTurnEgg]; }
    void SetTrophyTurnEgg(int value) { Currency[eCI_MapTurnEgg] = value; }
    int GemTurnEgg() const { return Currency[eCI_GemTurnEgg]; }
    void SetGemTurnEgg(int value) { Currency[eCI_GemTurnEgg] = value; }
    int HeroClips() const { return Currency[eCI_HeroEvo]; }
    void SetHeroClips(int value) { Currency[eCI_HeroEvo] = value; }
    int GemDust() const { return Currency[eCI_GemDust]; }
    void SetGemDust(int value) { Currency[eCI_GemDust] = value; }
    int Expedition() const { return Currency[eCI_Expedition]; }
    void SetExpedition(int value) { Currency[eCI_Expedition] = value; }
    // Whether the price can be paid: gems (paid or free) count together.
    // False for a type outside the currency slots.
    bool CheckCurrency(ECurrencyType priceType, int price) const;
    // Whether the amount plus the gain stays within the currency's cap of the
    // currency table (each gem kind against its own slot). True when the
    // table has no cap for the type; false for a type outside the slots.
    bool CheckMaxCurrency(ECurrencyType priceType, int earn) const;

    // ---- stage nodes and play flags ----
    int NodeFriendID() const { return m_NodeFriendID; }
    void SetNodeFriendID(int value) { m_NodeFriendID = value; }
    bool ContiuneBattle() const { return m_ContiuneBattle; }
    void SetContiuneBattle(bool isBattle) { m_ContiuneBattle = isBattle; }
    NodeStateMap& GetNodeStates() { return m_NodeState; }
    // The state of the scene's node; null when unknown.
    std::shared_ptr<NodeState> GetNodeState(int sceneID) const;
    // Stars over all node states (bits 0..2 of each).
    int GetNodeAllStar() const;
    void UpdateNodeState(int sceneID, int achieveStars, int times, int enter_times);
    bool IsAutoPlay() const { return m_IsAutoPlay; }
    void SetIsAutoPlay(bool value) { m_IsAutoPlay = value; }
    bool SlayerMode() const { return m_SlayerMode; }
    void SetSlayerMode(bool value) { m_SlayerMode = value; }
    float GMMoveSpeedRate() const { return m_GMMoveSpeedRate; }
    void SetGMMoveSpeedRate(float value) { m_GMMoveSpeedRate = value; }
    float GMBattleSpeedRate() const { return m_GMBattleSpeedRate; }
    void SetGMBattleSpeedRate(float value) { m_GMBattleSpeedRate = value; }
    bool IsNoCheckStage() const { return m_IsNoCheckStage; }
    void SetIsNoCheckStage(bool value) { m_IsNoCheckStage = value; }

    // ---- chat ----
    int ChatTime() const { return m_ChatTime; }
    void SetChatTime(int value) { m_ChatTime = value; }
    const std::shared_ptr<ChatState>& GetChatStates() const { return m_ChatState; }
    // Files the line under its channel. The guild-chat hint kept in the player
    // settings is the caller's (CharacterManager::UpdateChatState).
    void UpdateChatState(EChatChannelType type, std::shared_ptr<ChatData> chatData);
    // True until the first guild line of the run has loaded the stored
    // guild-chat hint time.
    bool ChatInit() const { return m_ChatInit; }
    void SetChatInit(bool value) { m_ChatInit = value; }
    // Shows the chat hint on the main menu and the chat window, where open
    // (the bus key "CHAT_HINT", which both listen to).
    void HintChat();
    // Empties the channel and hides both chat hints, where shown.
    void ClearChatData(EChatChannelType type);

    // ---- the player's own card ----
    // A new card of the player as other players see it (the tower ranking
    // shows it): id, name, level, icon, gender and look; the summed power of
    // all owned heroes; the world id; the main hero when owned; the owned
    // heroes of team 0 in slot order; the guild's id, flag and name (0, 0 and
    // "" without a guild record); the tower level now reached with rank 0;
    // login, use, heart and greeting times and the closet slots 0.
    std::shared_ptr<FriendData> GetSelfFriendData() const;

    // ---- other players' cards ----
    // Keeps the card as the player's one cached card, stamped now (device
    // local time).
    void AddOtherPlayerData(int id, std::shared_ptr<FriendData> otherData);
    // The cached card; null when there is none. A card 3000 seconds old or
    // older empties the whole cache and gives null.
    std::shared_ptr<FriendData> GetOtherPlayerData(int id);

    // ---- hearts and sign-in ----
    int HeartPoint() const { return m_HeartPoint; }
    void SetHeartPoint(int value) { m_HeartPoint = value; }
    int TotalHeart() const { return m_TotalHeart; }
    void SetTotalHeart(int value) { m_TotalHeart = value; }
    int TodayHeart() const { return m_TodayHeart; }
    void SetTodayHeart(int value) { m_TodayHeart = value; }
    std::vector<int>& HeartList() { return m_HeartList; }
    void SetHeartList(std::vector<int> value) { m_HeartList = std::move(value); }
    std::vector<int>& GreetingList() { return m_GreetingList; }
    void SetGreetingList(std::vector<int> value) { m_GreetingList = std::move(value); }
    int ThisWeekLoginTimes() const { return m_ThisWeekLoginTimes; }
    void SetThisWeekLoginTimes(int value) { m_ThisWeekLoginTimes = value; }
    // Bit d set: the sign-in reward of day d of the week was claimed.
    int RewardStatus() const { return m_RewardStatus; }
    void SetRewardStatus(int value) { m_RewardStatus = value; }
    bool ServerCheckPass() const { return m_ServerCheckPass; }
    void SetServerCheckPass(bool value) { m_ServerCheckPass = value; }
    int MainHero() const { return m_MainHero; }
    void SetMainHero(int value) { m_MainHero = value; }

    // ---- update flags, buffs, notices, altar boards ----
    unsigned int UpdateFlag() const { return m_UpdateFlag; }
    void AddUpdateFlag(unsigned int flag) { m_UpdateFlag |= flag; }
    void RemoveUpdateFlag(unsigned int flag) { m_UpdateFlag &= ~flag; }
    std::vector<int>& SceneBuffs() { return m_sceneBuffs; }
    void SetSceneBuffs(std::vector<int> value) { m_sceneBuffs = std::move(value); }
    std::vector<int>& ExtraBuffs() { return m_extraBuffs; }
    void SetExtraBuffs(std::vector<int> value) { m_extraBuffs = std::move(value); }
    // Files the notice under its id, replacing one with the same id.
    void PushMsg(std::shared_ptr<RunScrollData> runscrolldata);
    RunScrollMap& GetRunScrolls() { return m_RunScrollDatas; }
    std::vector<std::string>& GuildWarTopRank() { return m_GuildWarTopRank; }
    void SetGuildWarTopRank(std::vector<std::string> value) { m_GuildWarTopRank = std::move(value); }
    // Files the board under its puzzle type (from the altar table); boards
    // the table does not know are not kept.
    void SetPuzzle(int groupID, std::shared_ptr<PuzzleData> data);
    // The boards of a type; null when the type has none.
    PuzzleGroupMap* GetPuzzleByType(PuzzleType type);

    // ---- server clock ----
    double ServerTime() const { return m_ServerTime; }
    // Stores the server time (seconds since 1970 UTC) and stamps its arrival.
    void SetServerTime(double value);
    double ServerClientDiffSecond() const { return m_nServerClientDiffSecond; }
    void SetServerClientDiffSecond(double value) { m_nServerClientDiffSecond = value; }
    // Whole seconds of real time since the last server time arrived.
    int ElapsedSecond() const;
    // The server time now, in whole seconds since 1970.
    int CurrentServerTime() const;
    int ServerSecondOfDay() const { return m_ServerSecondOfDay; }
    void SetServerSecondOfDay(int value) { m_ServerSecondOfDay = value; }
    int ServerDayOfWeek() const { return m_ServerDayOfWeek; }
    void SetServerDayOfWeek(int value) { m_ServerDayOfWeek = value; }
    // Seconds until the next daily reset at 05:00:00 server time.
    int DiffResetTime() const;

    // ---- public fields ----
    BuffGrid m_FashionBuff{};  // one row per rank, four buff ids per row; 0 = none
    BuffGrid m_RefineBuff{};   // laid out like m_FashionBuff
    std::array<int, eCI_Max> Currency{};
    // The hero evolve point value the gacha, item and puzzle screens keep;
    // not currency slot eCI_HeroEvo.
    int HeroEvoPoint = 0;
    // The owned heroes as they were before a gacha draw; null until taken.
    std::shared_ptr<std::vector<HeroDataGacha>> BeforeGachaHeroDatas;

private:
    // Shows or hides the chat hint of the main menu and of the chat window,
    // each only where it is open: raises "CHAT_HINT" with the mark's state.
    static void SetChatHints(bool hint);

    using CardStamps = engine::OrderedMap<int64_t, std::shared_ptr<FriendData>>;

    int m_ID = 0;
    int m_ServerID = 0;
    std::string m_Name;
    int m_Icon = -1;
    int m_OldEXP = 0;
    int m_EXP = 0;
    int m_ChangeNameTimes = 0;
    int m_ChangeStyleTimes = 0;
    int m_OldLV = 1;
    int m_LV = 1;
    int m_MainKeyTime = 0;
    int m_MaxMainKey = 0;
    int m_MainKey = 0;
    int m_ActivitiesKeyTime = 0;
    int m_MaxActivitiesKey = 0;
    int m_ActivitiesKey = 0;
    int m_PVPKeyTime = 0;
    int m_MaxPVPKey = 0;
    int m_PVPKey = 0;
    int m_LastTimeGotFreeAP = 0;
    int m_Comment = 0;
    std::string m_CharacterStyle;
    int m_AbilityPoint = 99;
    engine::OrderedMap<int, int> m_Ability;
    std::vector<int> m_AbilityUnLock;
    std::array<int, 4> m_ClosetList{};
    int m_NodeFriendID = 0;
    bool m_ContiuneBattle = false;
    NodeStateMap m_NodeState;
    bool m_IsAutoPlay = false;
    bool m_SlayerMode = false;
    float m_GMMoveSpeedRate = -1.0f;
    float m_GMBattleSpeedRate = -1.0f;
    bool m_IsNoCheckStage = false;
    int m_ChatTime = 0;
    bool m_ChatInit = true;
    std::shared_ptr<ChatState> m_ChatState;
    engine::OrderedMap<int, CardStamps> m_OtherPlayer;
    int m_HeartPoint = 0;
    int m_TotalHeart = 0;
    int m_TodayHeart = 0;
    std::vector<int> m_HeartList;
    std::vector<int> m_GreetingList;
    int m_ThisWeekLoginTimes = 0;
    int m_RewardStatus = 0;
    bool m_ServerCheckPass = false;
    int m_MainHero = 0;
    double m_nServerClientDiffSecond = 0.0;
    float m_ClientTime = 0.0f;
    double m_ServerTime = 0.0;
    int m_ServerSecondOfDay = 0;
    int m_ServerDayOfWeek = 0;
    unsigned int m_UpdateFlag = 0;
    std::vector<int> m_sceneBuffs;
    std::vector<int> m_extraBuffs;
    RunScrollMap m_RunScrollDatas;
    std::vector<std::string> m_GuildWarTopRank;
    engine::OrderedMap<PuzzleType, PuzzleGroupMap> m_PuzzleDatas;
};
