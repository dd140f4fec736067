// The redirect and setup files are bounded: a file past its bound is refused
// when it arrives, and any text within it is read within four times its size.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/SetupText.h"
#include "data/tables/VarDefine.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "support/HeapPeak.h"
#include "support/PatchServer.h"
#include "support/TempDir.h"

namespace {

// Texts of the bound's size made to cost the most per byte: the shortest
// lines, lines of separators only, one endless line, many unknown keys.
std::vector<std::pair<const char*, std::string>> HostileTexts(std::size_t size) {
    // Adds whole units only while they fit, so a text never passes the size and can end a few
    // bytes short: at 65536 bytes the six-byte "k=v#c\n" goes in 10922 times and gives 65532.
    auto fill = [size](const std::string& unit) {
        std::string text;
        while (text.size() + unit.size() <= size) text += unit;
        return text;
    };
    return {{"short lines", fill("=\n")},
            {"separators", fill("=#")},
            {"one line", fill("a")},
            {"unknown keys", fill("k=v#c\n")},
            {"tagged lines", fill("QM_558=x\n")}};
}

TEST(SetupLimits, HostileTextsWithinTheBoundAreReadWithinFourTimesTheirSize) {
    // What the reading costs, without the tests' copy of every log line.
    engine::Log::SetCapture(false);
    engine::Log::SetEnabled(false);
    for (const auto& [what, text] : HostileTexts(SetupText::kMaxRedirectBytes)) {
        const std::size_t peak = tztest::HeapPeakOf([&] { SetupText::ReadRedirectText(text); });
        EXPECT_LE(peak, 4 * text.size()) << "redirect, " << what;
    }
    for (const auto& [what, text] : HostileTexts(SetupText::kMaxSetupBytes)) {
        // A new object for each text, made outside the measured call, so fields filled by one text
        // are not carried into the next.
        SetupText setup;
        const std::size_t peak = tztest::HeapPeakOf([&] { setup.ReadSetupText(text); });
        EXPECT_LE(peak, 4 * text.size()) << "setup, " << what;
    }
}

class SetupBounds : public ::testing::Test {
protected:
    struct Host : engine::Component {};
    void SetUp() override {
        // Serve opens its files without making folders, and an ofstream on a missing folder fails
        // without throwing, so the folders must exist first.
        std::filesystem::create_directories(m_Dir.File("web/Android"));
        ASSERT_TRUE(m_Server.Start(m_Dir.File("web")));
        engine::WebRequest::SetCompleteWithinFrame(true);
        m_Host = engine::SceneObject::Create("host")->AddComponent<Host>();
    }
    void TearDown() override { m_Server.Stop(); }
    void Serve(const std::string& path, const std::string& text) {
        std::ofstream(m_Dir.File("web/" + path), std::ios::binary) << text;
    }
    // True only if the routine ended; the loop gives up after 300 steps of 1/30 s, ten simulated
    // seconds, so a routine that keeps waiting fails the test instead of hanging it.
    bool Run(engine::Routine routine) {
        engine::RoutineHandle handle = m_Host->StartRoutine(std::move(routine));
        for (int i = 0; i < 300 && handle.IsRunning(); ++i) engine::App::Step(1.0f / 30.0f);
        return !handle.IsRunning();
    }
    // Declared first and so destroyed last: the folder outlives the server that reads from it.
    tztest::TempDir m_Dir;
    PatchServer m_Server;
    engine::Ref<Host> m_Host;
};

// The valid line has 29 bytes and the padding 65536, so the 65565 bytes served pass the bound
// although the address itself is well formed.
TEST_F(SetupBounds, ARedirectFilePastItsBoundNamesNoAddressAndIsNotFetchedAgain) {
    const std::string before = VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH();
    // A valid first line, then padding past the bound.
    Serve("zn.txt", "QM_558=http://127.0.0.1:9/x/\n" + std::string(SetupText::kMaxRedirectBytes, '#'));
    std::vector<std::string> shown;
    SetupText::OnErrorDelegate() = [&shown](std::string message) -> engine::Routine {
        shown.push_back(std::move(message));
        co_return;
    };
    SetupText setup;
    ASSERT_TRUE(Run(setup.RedirectAssetBundleAddress(m_Server.BaseUrl() + "zn.txt")));
    EXPECT_EQ(shown, (std::vector<std::string>{"code:R2 網路連線異常! 請確認網路狀態."}));
    EXPECT_EQ(m_Server.Hits("/zn.txt"), 1);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "is larger than 65536 bytes; it is not read"));
    // The refused file changes the path by no more than a closing slash, added when it had none.
    // The earlier path must not be empty, since back() needs a character.
    EXPECT_EQ(VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH(), before.back() == '/' ? before : before + "/");
}

TEST_F(SetupBounds, ASetupFilePastItsBoundIsRefusedAndItsDefaultsKept) {
    VarDefine::SetASSETBOUNDLE_DOWNLOADING_PATH(m_Server.BaseUrl());
    Serve("Android/setup.txt", "review=1\nandroid_version=9\n" + std::string(SetupText::kMaxSetupBytes, '\n'));
    SetupText setup;
    ASSERT_TRUE(Run(setup.ParserSetupText()));
    EXPECT_EQ(SetupText::review(), 0);
    // The file says 9 here and 1 for review, so the defaults 6 and 0 show that even the lines
    // ahead of the padding were not applied.
    EXPECT_EQ(setup.android_version, 6);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "read setup.txt error:more than 65536 bytes"));
}

}  // namespace
