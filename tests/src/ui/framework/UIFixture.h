#pragma once
// The screen manager test fixture: a manager made from tests/fixtures/ui/
// UIManager.json, screens and windows from the other templates of that folder
// (served by a folder loader), and fixture screen and window components that
// record what the manager does to them.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "support/PackedLoader.h"
#include "support/TempDir.h"
#include "engine/Ref.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/WindowUI.h"

namespace tztest {
class TestTables;
}

namespace uitest {

// What the fixture components did, in order ("hero:Init", "team:Refresh:17", ...).
std::vector<std::string>& Events();
// The events that start with `prefix`.
std::vector<std::string> EventsWith(const std::string& prefix);

class FixtureScreen : public TzUI::UI {
public:
    FixtureScreen() = default;
    FixtureScreen(const FixtureScreen&) = default;

    bool failInit = false;
    bool menuScreen = false;
    bool checkIsBack = true;
    std::vector<std::string> preload;
    // Set by an opener before SetUI; read by Init.
    int openedWith = 0;
    int initOpenedWith = -1;
    std::vector<std::string> loadedItems;

    void OnPreLoad(IAsyncRequestLoad& request) override;
    void OnTop() override;
    bool CheckIsBack() override;
    void OnBackKey() override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;
    void SetMenuState() override;
    bool IsMenuScreen() const override { return menuScreen; }
    void TempHideMenu() override;
    void ResumeHideMenu() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    void Note(const std::string& what);
};

class FixtureWindow : public TzUI::WindowUI {
public:
    FixtureWindow() = default;
    FixtureWindow(const FixtureWindow&) = default;

    void GetChilds() override;
    void OnDestroyWindowUI() override;
    void Init() override;
    void TweenerRun() override;
    void Refresh(TzUI::ERefresh refreshType) override;

private:
    void Note(const std::string& what);
};

// A window component that cannot be made (it destroys itself when added).
class FailingWindow : public TzUI::WindowUI {
public:
    FailingWindow() = default;
    FailingWindow(const FailingWindow&) = default;
    void Awake() override;
};

class UIFramework : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps one frame of 1/30 s (the loader loads when pumped or waited on).
    static void Frame(float seconds = 1.0f / 30.0f);
    // Loads what is queued, then steps a frame.
    void Settle();
    // Opens a screen (pushed at once) and lets it arrive.
    FixtureScreen* Open(TzUI::UIName::EUI ui);
    // Taps the node at that path below a screen or window root.
    static bool Tap(engine::Component* owner, const std::string& path);
    // Whether a finger at the centre of the node at that path would touch it:
    // the node is shown and the front-most UI hit there is the node, a part of
    // it or what holds it.
    static bool TakesAFinger(engine::Component* owner, const std::string& path);

    std::unique_ptr<tztest::LoaderRun> m_Loader;
    // The UI templates the loader serves (packed in SetUp); set before SetUp for others.
    std::string m_UITemplates = std::string(TZ_SOURCE_DIR) + "/tests/fixtures/ui";
    engine::Ref<TzUI::MainUI> m_Manager;
    // The text table SetUp loads: "T<id>" for every text id unless set here
    // before SetUp runs.
    std::map<int, std::string> m_Texts;
    tztest::TempDir m_Dir;

    // Rows a fixture adds to the tables SetUp loads (nothing here).
    virtual void AddTables(tztest::TestTables& tables) { (void)tables; }

private:
    void LoadTexts();
};

}  // namespace uitest
