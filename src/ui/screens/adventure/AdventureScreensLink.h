#pragma once
// TzUI::AdventureScreensLink: what the receivers and the scene flow ask of
// the adventure screens: the open star window's answered rewards
// (IAdventureScreens, wired by the shell), and the stage result screens,
// loaded as screens (the result with the stage's map kind), and the
// field overlay.
#include <functional>
#include <string>

#include "engine/Routine.h"
#include "net/receive/IAdventureScreens.h"
#include "world/scene/SceneCommonTool.h"

class IDataObserver;

namespace engine {
class SceneObject;
}

namespace TzUI {

class AdventureScreensLink : public IAdventureScreens {
public:
    void StarRewardUpdate() override;

    // The stage result "ui_reward" (MapRewardUI) set to the map kind and shown.
    static void ShowMapReward(EMapType mapType);
    // The coin stage's result "ui_reward_special" (RewardSpecialUI), shown.
    static void ShowRewardSpecial();
    // The open overlay's treasure chest show; ends at once without one.
    static engine::Routine ShowTreasure();
    // The field overlay "ui_map_scene" (MapSceneUI): its content set and shown
    // when open, else loaded (and dropped when `stillWanted` says no).
    static void ShowMapSceneUI(const std::string& sceneName, bool isExplore, std::function<bool()> stillWanted);
    static bool UpdateMissionNum();
    static engine::SceneObject* MapSceneObject();
    static IDataObserver* MapSceneObserver();
};

}  // namespace TzUI
