/*
 * Gives code outside the adventure screens a way to open, fill or query them without holding a
 * screen itself. Each call looks the screen up by its UI name at that moment, so no pointer is
 * kept between calls. Screens that are not open are either loaded, with the rest of the work done
 * in a callback, or answered with null, false or an empty routine.
 */
#include "ui/screens/adventure/AdventureScreensLink.h"

#include "ui/framework/MainUI.h"
#include "ui/screens/adventure/MapRewardUI.h"
#include "ui/screens/adventure/MapSceneUI.h"
#include "ui/screens/adventure/RewardSpecialUI.h"
#include "ui/screens/adventure/WindowStar.h"

namespace TzUI {

void AdventureScreensLink::StarRewardUpdate() {
    if (WindowStar* window = MainUI::GetWindowUI<WindowStar>(UIName::EUI::window_star)) window->RewardUpdate();
}

void AdventureScreensLink::ShowMapReward(EMapType mapType) {
    MainUI::LoadUI<MapRewardUI>(UIName::EUI::ui_reward, false, [mapType](MapRewardUI* screen) {
        if (screen == nullptr) return;
        // The map kind is set before SetUI, so the screen already has it when it is put up.
        screen->MapType = mapType;
        MainUI::SetUI(screen);
    });
}

void AdventureScreensLink::ShowRewardSpecial() {
    // The callback captures nothing, so one static function object serves all calls.
    static const std::function<void(RewardSpecialUI*)> show = [](RewardSpecialUI* screen) {
        if (screen != nullptr) MainUI::SetUI(screen);
    };
    MainUI::LoadUI<RewardSpecialUI>(UIName::EUI::ui_reward_special, false, show);
}

engine::Routine AdventureScreensLink::ShowTreasure() {
    if (MapSceneUI* overlay = MainUI::GetUI<MapSceneUI>(UIName::EUI::ui_map_scene)) return overlay->ShowTreasure();
    return engine::Routine();
}

void AdventureScreensLink::ShowMapSceneUI(const std::string& sceneName, bool isExplore, std::function<bool()> stillWanted) {
    // An overlay that is already there is reused, and stillWanted is not asked on this path. The
    // content is set before activation, so a hidden overlay does not reappear with its old
    // content.
    if (MapSceneUI* overlay = MainUI::GetUI<MapSceneUI>(UIName::EUI::ui_map_scene)) {
        overlay->SetContent(sceneName, isExplore);
        overlay->gameObject()->SetActive(true);
        return;
    }
    MainUI::LoadUI<MapSceneUI>(UIName::EUI::ui_map_scene, true, [sceneName, isExplore, stillWanted](MapSceneUI* overlay) {
        if (overlay == nullptr) return;
        // The wish is asked again once the overlay has arrived, and an unwanted one is destroyed
        // before it gets content. An empty stillWanted counts as yes.
        if (stillWanted && !stillWanted()) {
            engine::Object::Destroy(overlay->gameObject());
            return;
        }
        overlay->SetContent(sceneName, isExplore);
    });
}

// False tells the caller that no overlay was there to update.
bool AdventureScreensLink::UpdateMissionNum() {
    MapSceneUI* overlay = MainUI::GetUI<MapSceneUI>(UIName::EUI::ui_map_scene);
    if (overlay == nullptr) return false;
    overlay->UpdateMissionNum();
    return true;
}

engine::SceneObject* AdventureScreensLink::MapSceneObject() {
    MapSceneUI* overlay = MainUI::GetUI<MapSceneUI>(UIName::EUI::ui_map_scene);
    return overlay != nullptr ? overlay->gameObject() : nullptr;
}

IDataObserver* AdventureScreensLink::MapSceneObserver() { return MainUI::GetUI<MapSceneUI>(UIName::EUI::ui_map_scene); }

}  // namespace TzUI
