#pragma once
// The player-local services' test fixture: a temporary data folder (where
// the preferences land), static tables made by the test, protocol scripts
// that record every request the client sends, and a screen manager with
// screens that record the refresh codes they receive.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/IQueryTableInfo.h"
#include "engine/Ref.h"
#include "support/FolderLoadAdapter.h"
#include "support/PackedLoader.h"
#include "support/TempDir.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/WindowUI.h"

class CharData;

namespace localtest {

// A screen that records the refresh codes it receives.
class RecordingScreen : public TzUI::UI {
public:
    RecordingScreen() = default;
    RecordingScreen(const RecordingScreen&) = default;
    bool Init(IRequestAsset&) override { return true; }
    void Refresh(ERefresh refreshType) override { codes.push_back(static_cast<int>(refreshType)); }
    void SetMenuState() override {}
    std::vector<int> codes;
};

// A window that counts its Init calls.
class RecordingWindow : public TzUI::WindowUI {
public:
    RecordingWindow() = default;
    RecordingWindow(const RecordingWindow&) = default;
    void Init() override { ++inits; }
    int inits = 0;
};

class LocalServices : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // ---- static tables (written to the data folder's "tables") ----
    template <class T>
    T& Table() {
        return m_Tables.Table<T>();
    }
    template <class T>
    typename T::RowType& Row(typename T::RowType row) {
        return m_Tables.Row<T>(std::move(row));
    }
    void Parameter(int id, std::string text) { m_Tables.Parameter(id, std::move(text)); }
    void Text(int id, std::string text) { m_Tables.Text(id, std::move(text)); }
    // Writes the tables and runs the table holder's load.
    void LoadTables() { m_Tables.Load(); }

    // ---- requests to the scripts ----
    // Starts the script bridge with scripts whose request functions record
    // each call as "Name(arg,arg)".
    void StartScripts();
    // The requests recorded so far, in order.
    std::vector<std::string> Sent() const;

    // ---- the signed-in character ----
    static std::shared_ptr<CharData> SignIn(int characterID);

    // ---- screens ----
    // The screen manager (made on first use) with a recording screen of
    // that name pushed on top.
    RecordingScreen* OpenScreen(TzUI::UIName::EUI ui);
    // Serves a window template with a recording window for that name.
    void ServeWindow(TzUI::UIName::EUI ui);
    // Loads what the screen manager queued, then steps a frame.
    void Settle();

    static int Errors(std::string_view needle = {});

    tztest::TempDir m_Dir;

private:
    tztest::TestTables m_Tables{std::filesystem::path(m_Dir.Path()) / "tables"};
    std::unique_ptr<tztest::LoaderRun> m_UILoader;
    engine::Ref<TzUI::MainUI> m_Manager;
};

}  // namespace localtest
