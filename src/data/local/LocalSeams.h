#pragma once
// Where the player-local services reach parts of the client that are built
// elsewhere and not wired in yet: the stores of the friends, mail, guild,
// achievements, daily activities, item mall and expedition, the guided
// tutorial, the field mission manager, the main menu, the scene loader, the
// start-up configuration and the open stage. Each seam is one callback,
// empty until the part that provides it sets it (at start-up, or a test);
// an empty seam does nothing or gives the stated neutral value. All are
// reset with the world.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

enum class ENoviceType : std::int32_t;
class FriendData;
class MissionManager;

class LocalSeams {
public:
    // ---- the open stage ----
    // The stage controller's tick by elapsed seconds (BattleStageSubject),
    // set while a stage adapter exists; empty: no stage is open.
    static std::function<void(float seconds)>& StageTick();

    // ---- the field world ----
    // A new field mission manager (MissionManager); empty: none.
    static std::function<std::shared_ptr<MissionManager>()>& NewMissionManager();
    // Whether a scene is loading (SceneController.sceneLoadingState is not
    // 0); empty: no.
    static std::function<bool()>& SceneLoading();

    // ---- the guided tutorial (NoviceTeachingManager) ----
    // Whether a tutorial's preconditions hold now (CheckNoviceItem); empty: yes.
    static std::function<bool(ENoviceType)>& CheckNoviceItem();
    // Whether the tutorial manager exists and runs its teaching map; empty: no.
    static std::function<bool()>& TutorialInTeachingMap();

    // ---- the main menu ----
    // Restarts the key-gain effect of the main menu (MainMenu.ShowGainKeyEffect).
    static std::function<void()>& ShowGainKeyEffect();

    // ---- the start-up configuration ----
    // Whether the build runs in store review mode (SetupText.review); empty: no.
    static std::function<bool()>& ReviewMode();

    // ---- the player stores of the friends, mail, guild and progress ----
    // Today's daily activity ids (DailyActivityDB.GetNowDailyActivity); empty: none.
    static std::function<std::vector<int>()>& TodayDailyActivities();
    // The player's progress of a daily activity (GetDailyActivityPoint); empty: 0.
    static std::function<int(int id)>& DailyActivityPoint();
    // Whether a daily activity reward was taken (CheckDailyReward); empty: no.
    static std::function<bool(int rewardID)>& DailyRewardTaken();
    // Whether an achievement is complete / rewarded (AchievementDB); empty: no.
    static std::function<bool(int id)>& AchievementComplete();
    static std::function<bool(int id)>& AchievementRewarded();
    // The number of mails of a mail type in the sorted mail list
    // (MessageDB.GetMailListBySort), -1 when the store gives no list; empty: -1.
    static std::function<int(int mailType)>& MailCount();
    // Whether the player has a guild (GuildDB.GuildData.IsHaveGuild); empty: no.
    static std::function<bool()>& HasGuild();
    // The current abyss level of the expedition record (m_NowLevel); empty: 0.
    static std::function<int()>& ExpeditionLevel();
    // Subtracts the seconds from the end time of every kept friend battle
    // (FriendDB.RaidFightingDic); whether the table held any; empty: no.
    static std::function<bool(float seconds)>& AdvanceFriendBattles();
    // Writes the item mall's free gacha cooldown (GachaCoolDownTime) and the
    // gacha sale window (RemainSellTime), in seconds; empty: nothing.
    static std::function<void(double seconds)>& SetGachaCoolDownTime();
    static std::function<void(double seconds)>& SetGachaRemainSellTime();
    // The number of activity challenges that can be entered
    // (ActiviesData.GetCanGoActivityChallenge); empty: 0.
    static std::function<int()>& ActivityChallengesOpen();
    // The player's own card (CharData.GetSelfFriendData: power = the summed
    // power of all heroes, AllRank = the current tower level with rank 0);
    // empty: none.
    static std::function<std::shared_ptr<FriendData>()>& SelfFriendData();
};
