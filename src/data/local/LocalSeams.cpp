#include "data/local/LocalSeams.h"

#include "engine/App.h"

namespace {

struct Seams {
    std::function<void(float)> stageTick;
    std::function<std::shared_ptr<MissionManager>()> newMissionManager;
    std::function<bool()> sceneLoading;
    std::function<bool(ENoviceType)> checkNoviceItem;
    std::function<bool()> tutorialInTeachingMap;
    std::function<void()> showGainKeyEffect;
    std::function<bool()> reviewMode;
    std::function<std::vector<int>()> todayDailyActivities;
    std::function<int(int)> dailyActivityPoint;
    std::function<bool(int)> dailyRewardTaken;
    std::function<bool(int)> achievementComplete;
    std::function<bool(int)> achievementRewarded;
    std::function<int(int)> mailCount;
    std::function<bool()> hasGuild;
    std::function<int()> expeditionLevel;
    std::function<bool(float)> advanceFriendBattles;
    std::function<void(double)> setGachaCoolDownTime;
    std::function<void(double)> setGachaRemainSellTime;
    std::function<int()> activityChallengesOpen;
    std::function<std::shared_ptr<FriendData>()> selfFriendData;
};

Seams& State() {
    static Seams seams;
    static const bool registered = [] {
        engine::App::RegisterReset([] { State() = Seams(); });
        return true;
    }();
    (void)registered;
    return seams;
}

}  // namespace

std::function<void(float)>& LocalSeams::StageTick() { return State().stageTick; }
std::function<std::shared_ptr<MissionManager>()>& LocalSeams::NewMissionManager() { return State().newMissionManager; }
std::function<bool()>& LocalSeams::SceneLoading() { return State().sceneLoading; }
std::function<bool(ENoviceType)>& LocalSeams::CheckNoviceItem() { return State().checkNoviceItem; }
std::function<bool()>& LocalSeams::TutorialInTeachingMap() { return State().tutorialInTeachingMap; }
std::function<void()>& LocalSeams::ShowGainKeyEffect() { return State().showGainKeyEffect; }
std::function<bool()>& LocalSeams::ReviewMode() { return State().reviewMode; }
std::function<std::vector<int>()>& LocalSeams::TodayDailyActivities() { return State().todayDailyActivities; }
std::function<int(int)>& LocalSeams::DailyActivityPoint() { return State().dailyActivityPoint; }
std::function<bool(int)>& LocalSeams::DailyRewardTaken() { return State().dailyRewardTaken; }
std::function<bool(int)>& LocalSeams::AchievementComplete() { return State().achievementComplete; }
std::function<bool(int)>& LocalSeams::AchievementRewarded() { return State().achievementRewarded; }
std::function<int(int)>& LocalSeams::MailCount() { return State().mailCount; }
std::function<bool()>& LocalSeams::HasGuild() { return State().hasGuild; }
std::function<int()>& LocalSeams::ExpeditionLevel() { return State().expeditionLevel; }
std::function<bool(float)>& LocalSeams::AdvanceFriendBattles() { return State().advanceFriendBattles; }
std::function<void(double)>& LocalSeams::SetGachaCoolDownTime() { return State().setGachaCoolDownTime; }
std::function<void(double)>& LocalSeams::SetGachaRemainSellTime() { return State().setGachaRemainSellTime; }
std::function<int()>& LocalSeams::ActivityChallengesOpen() { return State().activityChallengesOpen; }
std::function<std::shared_ptr<FriendData>()>& LocalSeams::SelfFriendData() { return State().selfFriendData; }
