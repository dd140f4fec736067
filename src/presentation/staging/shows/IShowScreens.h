#pragma once
// What the staged shows ask of the screen manager above them, reached
// through Service<IShowScreens>; the shell wires the screen manager's side.
// Unwired: no screen is shown, hidden, opened or destroyed.
#include <functional>
#include <string_view>
#include <vector>

#include "ui/framework/UIName.h"

// The results of a gacha draw for the result screen (ShiftUI).
struct GachaResult {
    bool items = false;  // item results, else heroes
    std::vector<int> ids;
    std::vector<int> stars;
    bool gachaAgain = false;  // the draw-again button may be used
};

class IShowScreens {
public:
    static constexpr std::string_view kProvider = "MainUI (src/ui/framework), AwakeUI and ShiftUI (src/ui/screens), NoviceTeachingManager (src/tutorial), wired by the shell";
    virtual ~IShowScreens() = default;

    // The top screen and the menu bar (MainUI.HideTopUI, ShowTopUI).
    virtual void HideTopUI() {}
    virtual void ShowTopUI() {}
    // The top screen shown again and refreshed (MainUI.ReSetNowUI).
    virtual void ReSetNowUI() {}
    // The main camera back from the terrain culling (MainUI.RenderTerrainResume).
    virtual void RenderTerrainResume() {}
    // Opens the awakening screen (ui_awake, initialised).
    virtual void OpenAwakeScreen() {}
    // Destroys the screen of that name when it is open.
    virtual void DestroyScreen(TzUI::UIName::EUI ui) { (void)ui; }

    // The gacha result screen (ui_shift): loaded without opening when none is
    // held and set to the draw (its page, lists and draw-again button); one
    // that arrives when stillWanted answers false is destroyed at once.
    virtual void PrepareGachaResult(const GachaResult& result, std::function<bool()> stillWanted) {
        (void)result;
        (void)stillWanted;
    }
    // Shows the draw on the held result screen: refreshed in place when it is
    // the top screen (a draw again from it), else opened; a tap then shows
    // the next result (IsGachaControllerEnd).
    virtual void ShowGachaResult(const GachaResult& result) { (void)result; }
    // Whether the running tutorial is the first roll (the skip button never
    // shows and the plate waits for the tutorial).
    virtual bool IsFirstRollTutorial() { return false; }
};
