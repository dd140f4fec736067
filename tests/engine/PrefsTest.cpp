#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "support/TempDir.h"

using engine::Log;
using engine::LogType;
using engine::Prefs;

namespace {

class EnginePrefs : public ::testing::Test {
protected:
    void SetUp() override { engine::Paths::SetPersistentDataPath(dir.Path()); }

    // What a new run of the client sees: a fresh world reading the same folder.
    void Restart() {
        engine::App::ResetWorld();
        Log::SetCapture(true);
        Log::SetSink([](LogType, std::string_view) {});
        engine::Paths::SetPersistentDataPath(dir.Path());
    }
    void WriteFile(const std::string& text) {
        std::ofstream(dir.File("prefs.json"), std::ios::binary) << text;
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.Path())) names.push_back(e.path().filename().string());
        return names;
    }

    tztest::TempDir dir;
};

}  // namespace

TEST_F(EnginePrefs, ValuesSurviveARestartOnceSaved) {
    Prefs::SetInt("LoginPort", 7001);
    Prefs::SetFloat("volume", 0.35f);
    Prefs::SetString("FastIP", "10.0.0.7");
    Prefs::SetString("name", "\xE5\xBC\xB5\xE4\xB8\x89 \"quoted\"\n");
    Prefs::SetInt("min", INT32_MIN);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("unsaved", 1);

    Restart();
    EXPECT_EQ(Prefs::GetInt("LoginPort"), 7001);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.35f);
    EXPECT_EQ(Prefs::GetString("FastIP"), "10.0.0.7");
    EXPECT_EQ(Prefs::GetString("name"), "\xE5\xBC\xB5\xE4\xB8\x89 \"quoted\"\n");
    EXPECT_EQ(Prefs::GetInt("min"), INT32_MIN);
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
    EXPECT_EQ(Log::CountCaptured(LogType::Error), 0);
}

TEST_F(EnginePrefs, AKeyHoldsOneKindAndOtherKindsReadAsTheDefault) {
    EXPECT_FALSE(Prefs::HasKey("k"));
    EXPECT_EQ(Prefs::GetInt("k", 5), 5);
    EXPECT_EQ(Prefs::GetString("k", "none"), "none");
    Prefs::SetInt("k", 3);
    EXPECT_TRUE(Prefs::HasKey("k"));
    EXPECT_EQ(Prefs::GetFloat("k", 1.5f), 1.5f);
    Prefs::SetString("k", "text");
    EXPECT_EQ(Prefs::GetInt("k", -1), -1);
    EXPECT_EQ(Prefs::GetString("k"), "text");
    Prefs::SetFloat("k", 2.0f);
    EXPECT_EQ(Prefs::GetString("k", "d"), "d");
    EXPECT_EQ(Prefs::GetFloat("k"), 2.0f);

    Prefs::SetInt("other", 1);
    Prefs::DeleteKey("k");
    Prefs::DeleteKey("missing");
    EXPECT_FALSE(Prefs::HasKey("k"));
    EXPECT_TRUE(Prefs::HasKey("other"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("other"));
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_FALSE(Prefs::HasKey("other"));
}

TEST_F(EnginePrefs, MissingFileIsEmptyWithoutAnError) {
    EXPECT_FALSE(Prefs::HasKey("anything"));
    EXPECT_EQ(Log::CountCaptured(LogType::Error), 0);
    EXPECT_TRUE(Files().empty());  // reading writes nothing
}

TEST_F(EnginePrefs, CorruptFileGivesEmptyPrefsAndOneError) {
    const std::string texts[] = {"{\"a\": {\"int\": 1", std::string("\x00\x01garbage", 9), "[1,2,3]", ""};
    for (const std::string& text : texts) {
        WriteFile(text);
        Restart();
        EXPECT_FALSE(Prefs::HasKey("a")) << text;
        EXPECT_EQ(Prefs::GetInt("a", 9), 9);
        EXPECT_EQ(Log::CountCaptured(LogType::Error, "prefs.json"), 1) << text;
    }
    // Still usable: the next save writes a good file.
    Prefs::SetInt("a", 2);
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(Prefs::GetInt("a"), 2);
    EXPECT_EQ(Log::CountCaptured(LogType::Error), 0);
}

TEST_F(EnginePrefs, MalformedEntriesAreLeftOutAndTheRestKept) {
    WriteFile(R"({"good": {"int": 4}, "bad": {"int": "x"}, "big": {"int": 99999999999},
                 "odd": 5, "two": {"int": 1, "string": "y"}, "s": {"string": "ok"}})");
    EXPECT_EQ(Prefs::GetInt("good"), 4);
    EXPECT_EQ(Prefs::GetString("s"), "ok");
    EXPECT_FALSE(Prefs::HasKey("bad"));
    EXPECT_FALSE(Prefs::HasKey("big"));
    EXPECT_FALSE(Prefs::HasKey("odd"));
    EXPECT_FALSE(Prefs::HasKey("two"));
    EXPECT_EQ(Log::CountCaptured(LogType::Error, "4 malformed"), 1);
}

TEST_F(EnginePrefs, SaveReplacesTheFileAtomically) {
    WriteFile(R"({"old": {"int": 1}})");
    std::ofstream(dir.File("prefs.json.tmp")) << "left by a crash";
    EXPECT_EQ(Prefs::GetInt("old"), 1);  // the stale temporary file is ignored
    Prefs::SetInt("new", 2);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(Files(), (std::vector<std::string>{"prefs.json"}));
    Restart();
    EXPECT_EQ(Prefs::GetInt("old"), 1);
    EXPECT_EQ(Prefs::GetInt("new"), 2);
}

TEST_F(EnginePrefs, SaveMakesTheFolderAndReportsAFailure) {
    engine::Paths::SetPersistentDataPath(dir.File("a/b"));
    Prefs::SetInt("x", 1);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(std::filesystem::exists(dir.File("a/b/prefs.json")));

    Restart();
    std::ofstream(dir.File("blocker")) << "a file where the folder should be";
    engine::Paths::SetPersistentDataPath(dir.File("blocker"));
    Prefs::SetInt("x", 1);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Log::CountCaptured(LogType::Error, "Prefs"), 1);
    EXPECT_EQ(Prefs::GetInt("x"), 1);  // kept in memory
}

TEST_F(EnginePrefs, ChangesAreWrittenOnceAtTheEndOfTheirFrame) {
    const auto fileText = [&] {
        std::ifstream in(dir.File("prefs.json"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    engine::App::Step(0.02f);
    EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.json"))) << "no change, nothing written";

    for (int i = 0; i < 200; ++i) Prefs::SetInt("hero" + std::to_string(i), i);
    EXPECT_TRUE(Prefs::HasUnsavedChanges());
    EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.json"))) << "not per write";
    engine::App::Step(0.02f);
    EXPECT_FALSE(Prefs::HasUnsavedChanges());
    const std::string written = fileText();
    EXPECT_NE(written.find("\"hero199\""), std::string::npos);

    // A frame without changes writes nothing: the file stays as it was even
    // when it is changed behind the preferences' back.
    WriteFile("{}");
    engine::App::Step(0.02f);
    EXPECT_EQ(fileText(), "{}");
    Prefs::DeleteKey("hero0");
    engine::App::Step(0.02f);
    EXPECT_EQ(fileText().find("\"hero0\""), std::string::npos);
    EXPECT_NE(fileText().find("\"hero1\""), std::string::npos) << "a removal is written too";

    // A restart before the frame ends loses that frame's changes only.
    Prefs::SetInt("late", 1);
    Restart();
    EXPECT_FALSE(Prefs::HasKey("late"));
    EXPECT_EQ(Prefs::GetInt("hero1"), 1);
}

TEST_F(EnginePrefs, PauseAndQuitWriteWhatChanged) {
    Prefs::SetInt("paused", 1);
    engine::App::SetPaused(true);
    EXPECT_FALSE(Prefs::HasUnsavedChanges());
    engine::App::SetPaused(false);
    Prefs::SetInt("quit", 2);
    engine::App::Quit();
    EXPECT_FALSE(Prefs::HasUnsavedChanges());
    Restart();
    EXPECT_EQ(Prefs::GetInt("paused"), 1);
    EXPECT_EQ(Prefs::GetInt("quit"), 2);
}

TEST_F(EnginePrefs, AFailedSaveAtTheFrameEndIsTriedAgainAfterTheNextChange) {
    std::ofstream(dir.File("blocker")) << "a file where the folder should be";
    engine::Paths::SetPersistentDataPath(dir.File("blocker"));
    Prefs::SetInt("x", 1);
    engine::App::StepFrames(5, 0.02f);
    EXPECT_EQ(Log::CountCaptured(LogType::Error, "Prefs"), 1) << "one error, not one per frame";
    EXPECT_TRUE(Prefs::HasUnsavedChanges());

    engine::Paths::SetPersistentDataPath(dir.Path());
    engine::App::Step(0.02f);
    EXPECT_TRUE(Prefs::HasUnsavedChanges()) << "no new change yet";
    Prefs::SetInt("y", 2);
    engine::App::Step(0.02f);
    EXPECT_FALSE(Prefs::HasUnsavedChanges());
    Restart();
    EXPECT_EQ(Prefs::GetInt("x"), 1);
    EXPECT_EQ(Prefs::GetInt("y"), 2);
}
