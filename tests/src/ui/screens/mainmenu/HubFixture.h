#pragma once
// The hub on the sample character: the sample's UI templates (the hub, its
// market buttons, the dialog, the notice window) beside the framework
// fixtures' feature screens ("ui_team", "ui_army", "ui_hero" and a store
// "ui_shop", with the recording fixture screen) and message box, the request recorder in
// place of the protocol scripts.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../framework/UIFixture.h"
#include "engine/Ref.h"
#include "ui/screens/mainmenu/MainMenu.h"

class CharData;

namespace hubtest {

class HubFixture : public uitest::UIFramework {
protected:
    void SetUp() override;
    void AddTables(tztest::TestTables& tables) override;

    // Rows a test adds before SetUp (parameters by index, scene costs).
    std::vector<std::pair<int, std::string>> m_Parameters;
    // Sample templates a test leaves out (set before SetUp).
    std::vector<std::string> m_LeaveOut;
    // Framework fixture templates a test adds under another screen's name
    // (fixture file name, screen name; set before SetUp).
    std::vector<std::pair<std::string, std::string>> m_FixturesAs;

    static CharData& Me();
    // Opens the hub and lets it set up.
    TzUI::MainMenu* OpenHub();
    // Lets what was asked for load and arrive.
    void Arrive();
    // The text of a text node below a root ("<none>" without one).
    static std::string TextOf(engine::Component* root, const std::string& path);
    static bool Shown(engine::Component* root, const std::string& path);
    static std::vector<std::string> Stack();
    // The hub's back button shown and first under a finger at its centre
    // (no screen covering it), and its tap leaving the hub alone.
    testing::AssertionResult TheBackButtonTakesHome();
    // The requests sent to the scripts, then forgotten.
    static std::vector<std::string> TakeRequests();
    // Waits out the hub's 0.8 s press cool-down.
    void CoolDown() { Frame(0.9f); }

    engine::Ref<TzUI::MainMenu> m_Hub;
};

}  // namespace hubtest
