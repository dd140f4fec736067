#pragma once
// What the scene flow asks of the screens above it: the loading window's
// pages, the screen manager's start-up, windows, top screen and camera
// culling, the hub's home view and the map overlay, the raid end and the
// stage reward screens. Reached through
// Service<ISceneScreens>; the shell wires the screen manager's side.
// Unwired: nothing is shown, no screen is open, the start-up does nothing.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "world/scene/SceneCommonTool.h"

class IDataObserver;

namespace engine {
class SceneObject;
class Transform;
}

class ISceneScreens {
public:
    static constexpr std::string_view kProvider =
        "LoadingUI and MainUI (src/ui/framework), MainMenu, MapSceneUI, MapRewardUI, RewardSpecialUI and BeFallUI "
        "(src/ui/screens), wired by the shell";
    virtual ~ISceneScreens() = default;

    // The loading window's connect page (LoadingUI.Show).
    virtual void ShowLoading(bool show) { (void)show; }
    // The download page with the bundle progress (LoadingUI.ShowDownload).
    virtual void ShowDownload(bool show, bool bundle) {
        (void)show;
        (void)bundle;
    }
    // The screen manager's start-up (MainUI.Init); a routine to wait for.
    virtual engine::Routine InitScreens() { co_return; }
    // Closes every open pop-up window (MainUI.OnAllDestroyWindow).
    virtual void DestroyAllWindows() {}
    // Hides the top screen and the menu bar (MainUI.HideTopUI), shows them
    // again (MainUI.ShowTopUI); re-enables, refreshes and brings forward the
    // top screen (MainUI.ReSetNowUI).
    virtual void HideTopUI() {}
    virtual void ShowTopUI() {}
    virtual void ReSetNowUI() {}
    // The scene cameras' culling (MainUI.ResetCullingSetting, ResumeCullingSetting, ChangeCullingSetting).
    virtual void ResetCullingSetting() {}
    virtual void ResumeCullingSetting(engine::Transform* camera) { (void)camera; }
    virtual void ChangeCullingSetting(engine::Transform* camera) { (void)camera; }
    // The screen manager's effect layer, or none.
    virtual engine::Transform* EffectLayer() { return nullptr; }

    // The hub (MainMenu): whether it is open; its hit area and home view.
    virtual bool MainMenuOpen() { return false; }
    virtual void RefreshHitArea(int index) { (void)index; }
    virtual void MainMenuChangeScene(int index, bool force) {
        (void)index;
        (void)force;
    }
    // The open hub shows a pending friend raid notice in place of the stage
    // reward (MainMenu.TriggerFriendBattle); false when nothing is pending.
    virtual bool TriggerFriendBattle() { return false; }

    // The map overlay (MapSceneUI, "ui_map_scene"): its content set when it
    // is open (and it shown), else it is loaded and, when it arrives, set
    // unless `stillWanted` says the stage load is gone (then destroyed).
    // The open map overlay shows the count of mission targets that hold
    // (MapSceneUI.UpdateMissionNum); false when no overlay is open.
    virtual bool UpdateMissionNum(int count) {
        (void)count;
        return false;
    }
    virtual void ShowMapSceneUI(const std::string& sceneName, bool isExplore, std::function<bool()> stillWanted) {
        (void)sceneName;
        (void)isExplore;
        (void)stillWanted;
    }
    // The open map overlay's object and its observer side (it observes the
    // stage); none while it is not open.
    virtual engine::SceneObject* MapSceneObject() { return nullptr; }
    virtual IDataObserver* MapSceneObserver() { return nullptr; }
    // The open map overlay's treasure chest show (MapSceneUI.ShowTreasure), a
    // routine to wait for; it ends at once when no overlay is open.
    virtual engine::Routine ShowTreasure() { co_return; }

    // The raid end screen (BeFallUI, "ui_befall") on its raid end page, for a
    // guild raid (`familyBattle`) or a friend raid.
    virtual void ShowRaidEnd(bool familyBattle) { (void)familyBattle; }
    // The stage reward screen (MapRewardUI, "ui_reward") set to the stage's map type.
    virtual void ShowMapReward(EMapType mapType) { (void)mapType; }
    // The coin stage's reward screen (RewardSpecialUI, "ui_reward_special").
    virtual void ShowRewardSpecial() {}
};
