/*
 * Holds a set of replaceable functions in one shared object and hands out references to them, so
 * the same accessor serves to wire a function and to call it. A slot starts empty, and calling an
 * empty std::function throws, so callers must test it first.
 */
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
    std::function<std::shared_ptr<FriendData>()> selfFriendData;
};

Seams& State() {
    static Seams seams;
    static const bool registered = [] {
        // Registered once, on the first use of State. The reset assigns over the same object, so
        // references handed out earlier stay valid, but every slot is empty again and needs new
        // wiring.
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
std::function<std::shared_ptr<FriendData>()>& LocalSeams::SelfFriendData() { return State().selfFriendData; }
