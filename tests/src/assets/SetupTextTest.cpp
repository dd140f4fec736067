/*
 * Checks how SetupText turns version text, launch links, redirect files and setup files into
 * settings, and what it refuses. Version text goes straight to the parser; the routine tests write
 * files into a temporary folder, serve them over loopback HTTP and step the engine until the
 * routine ends. Results are then read from the SetupText object, the download path held by
 * VarDefine and the captured log. That path is reached through static calls, not through the
 * object, so tests that depend on it set it first or compare it with its value on entry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "assets/SetupText.h"
#include "data/tables/VarDefine.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "native/sdk/SdkDevice.h"
#include "support/HeapPeak.h"
#include "support/PatchServer.h"
#include "support/TempDir.h"

TEST(SetupTextTest, TheVersionLinesAreReadMissingAsMinusOneAndNonNumbersAsZero) {
    struct Case {
        const char* text;
        int client, bundle;
    };
    // Blanks and \r around a key or value are dropped, so " BUNDLE_VERSION = 7 \r" gives 7. Keys
    // are matched by case, the last of two equal keys wins, and a key without "=" counts as
    // missing (-1), while one with nothing after "=" gives 0.
    const Case cases[] = {
        {"CLIENT_VERSION=180417\nBUNDLE_VERSION=180418\n", 180417, 180418},
        {" BUNDLE_VERSION = 7 \r\nCLIENT_VERSION=3\r\n", 3, 7},
        {"", -1, -1},
        {"CLIENT_VERSION=12", 12, -1},
        {"BUNDLE_VERSION=abc\nCLIENT_VERSION=", 0, 0},
        {"BUNDLE_VERSION=1\nBUNDLE_VERSION=2", -1, 2},
        {"bundle_version=5\nBUNDLE_VERSION\nOTHER=9", -1, -1},
    };
    for (const Case& c : cases) {
        // No case expects 99, so an output the call leaves unwritten fails the comparison.
        int client = 99, bundle = 99;
        EXPECT_TRUE(SetupText::GetClientVersionString(c.text, client, bundle));
        EXPECT_EQ(client, c.client) << c.text;
        EXPECT_EQ(bundle, c.bundle) << c.text;
    }
}

namespace {

// The setup routines over a loopback HTTP folder, run on a host component.
class SetupRoutines : public ::testing::Test {
protected:
    struct Host : engine::Component {};
    void SetUp() override {
        std::filesystem::create_directories(m_Dir.File("web/Android"));
        // A failed start ends SetUp and skips the test body, but gtest still calls TearDown, so
        // Stop also runs then.
        ASSERT_TRUE(m_Server.Start(m_Dir.File("web")));
        engine::WebRequest::SetCompleteWithinFrame(true);
        m_Host = engine::SceneObject::Create("host")->AddComponent<Host>();
    }
    void TearDown() override { m_Server.Stop(); }
    // Binary mode keeps each \n one byte, so the size on disk is that of the text. The temporary
    // stream closes at the end of the statement, before a request can ask for the file.
    void Serve(const std::string& path, const std::string& text) {
        std::ofstream(m_Dir.File("web/" + path), std::ios::binary) << text;
    }
    // Runs a routine to its end (at most 300 frames).
    bool Run(engine::Routine routine) {
        engine::RoutineHandle handle = m_Host->StartRoutine(std::move(routine));
        for (int i = 0; i < 300 && handle.IsRunning(); ++i) engine::App::Step(1.0f / 30.0f);
        return !handle.IsRunning();
    }
    tztest::TempDir m_Dir;
    PatchServer m_Server;
    engine::Ref<Host> m_Host;
};

}  // namespace

TEST_F(SetupRoutines, TheDeepLinkTakesOnlyTrustedHostsAndReadsNoRedirectWithoutOne) {
    const std::string before = VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH();
    native::SdkDevice::SetLaunchLink("corvanetz://open?LoginIP=203.0.113.9&LoginPort=7200&Empty=&"
                                     "Redirect=http://203.0.113.9/zn.txt");
    SetupText setup;
    ASSERT_TRUE(Run(setup.RedirectWithURLSchema()));
    EXPECT_FALSE(setup.login.has_value()) << "an untrusted LoginIP is skipped";
    EXPECT_EQ(setup.port, std::optional<std::string>("7200"));
    EXPECT_EQ(VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH(), before) << "no trusted Redirect: no redirect file";
    // IsDone is set when the link leaves no redirect file to read; below, where one is read, it
    // stays false.
    EXPECT_TRUE(setup.IsDone);
    EXPECT_EQ(m_Server.TotalHits(), 0);

    // The blank after "QM_558" is not part of the key. The later "default" line does not replace
    // the address that "QM_558" gave.
    Serve("zn.txt", "QM_558 = http://127.0.0.1:9/bundles\ndefault=http://127.0.0.1:9/other/\nOTHER=x\n");
    native::SdkDevice::SetLaunchLink("corvanetz://open?LoginIP=127.0.0.1&Redirect=" + m_Server.BaseUrl() +
                                     "zn.txt&Odd=1");
    SetupText trusted;
    ASSERT_TRUE(Run(trusted.RedirectWithURLSchema()));
    EXPECT_EQ(trusted.login, std::optional<std::string>("127.0.0.1"));
    // The "QM_558" value keeps its leading blank; "/" is appended.
    EXPECT_EQ(VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH(), " http://127.0.0.1:9/bundles/");
    EXPECT_EQ(trusted.redirect_tag, std::optional<std::string>("OTHER"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "RedirectAssetBundleAddress skip:OTHER"));
    // A key the link reader does not know is logged and the rest of the link still counts. The
    // spelling has to stay equal to that of the logged message.
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "Unknwon RedirectSetting key:Odd"));
    EXPECT_FALSE(trusted.IsDone);
}

TEST_F(SetupRoutines, TheDeepLinkTakesOnlyHttpAndHttpsForTheRedirectAndABareHostForTheLogin) {
    // A redirect file on the device that would name another bundle server.
    const std::string local = m_Dir.File("local_redirect.txt");
    std::ofstream(local, std::ios::binary) << "QM_558=http://127.0.0.1:9/planted\n";
    Serve("zn.txt", "QM_558=http://127.0.0.1:9/planted\n");
    const std::string before = VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH();
    // The host localhost is accepted with http or https, so the entries naming it test the scheme:
    // a wrong one, none at all, or one behind a leading blank.
    const std::string redirects[] = {
        "file://localhost" + local,
        "FILE://127.0.0.1" + local,
        "file:///" + local,
        "ftp://localhost/zn.txt",
        "localhost/zn.txt",
        "//localhost/zn.txt",
        " file://localhost" + local,
    };
    for (const std::string& redirect : redirects) {
        native::SdkDevice::SetLaunchLink("corvanetz://open?Redirect=" + redirect);
        SetupText setup;
        ASSERT_TRUE(Run(setup.RedirectWithURLSchema())) << redirect;
        EXPECT_EQ(VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH(), before) << redirect;
        EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "the deep link's Redirect " + redirect +
                                                                           " is not an http or https address on a "
                                                                           "trusted host; ignored"))
            << redirect;
    }
    EXPECT_EQ(m_Server.TotalHits(), 0);
    for (const char* login : {"file://localhost", "http://127.0.0.1", "localhost/x"}) {
        native::SdkDevice::SetLaunchLink(std::string("corvanetz://open?LoginIP=") + login);
        SetupText setup;
        ASSERT_TRUE(Run(setup.RedirectWithURLSchema())) << login;
        EXPECT_FALSE(setup.login.has_value()) << login;
    }
    // An https address on a trusted host passes the check (and is fetched).
    EXPECT_TRUE(SetupText::IsWebAddress("HTTPS://localhost/zn.txt"));
    EXPECT_TRUE(SetupText::IsWebAddress(m_Server.BaseUrl() + "zn.txt"));
    // Starts with "http" too, so a check of those four letters alone would let it pass.
    EXPECT_FALSE(SetupText::IsWebAddress("httpx://localhost/zn.txt"));
}

TEST_F(SetupRoutines, ALinkWithAnotherSchemeShowsTheErrorAndQuits) {
    // The LoginIP is one that the right scheme would let through, so an empty login shows that the
    // query was not applied.
    native::SdkDevice::SetLaunchLink("https://evil.example/?LoginIP=127.0.0.1");
    std::vector<std::string> shown;
    SetupText::OnErrorDelegate() = [&shown](std::string message) -> engine::Routine {
        shown.push_back(message);
        co_return;
    };
    SetupText setup;
    Run(setup.RedirectWithURLSchema());
    EXPECT_EQ(shown, (std::vector<std::string>{"URL Error:https://evil.example/?LoginIP=127.0.0.1"}));
    EXPECT_FALSE(setup.login.has_value());
}

TEST_F(SetupRoutines, TheSetupFileKeepsTheDeepLinkLoginAndReadsCommentsAndAddresses) {
    VarDefine::SetASSETBOUNDLE_DOWNLOADING_PATH(m_Server.BaseUrl());
    Serve("Android/setup.txt",
          "# a comment\nreview=1 # store review\nandroid_version=abc\nlogin=10.0.0.1\nport=7101\n"
          "android_update_url=https://store.example/a?b=c#tail\nnovalue\nmystery=1\n");
    SetupText setup;
    setup.login = "127.0.0.1";
    ASSERT_TRUE(Run(setup.ParserSetupText()));
    EXPECT_EQ(SetupText::review(), 1);
    EXPECT_EQ(setup.android_version, 0);
    EXPECT_EQ(setup.login, std::optional<std::string>("127.0.0.1"));
    EXPECT_EQ(setup.port, std::optional<std::string>("7101"));
    // The line is split at its first "=", so the one in "b=c" stays in the value; "#tail" is cut
    // off as a comment.
    EXPECT_EQ(setup.android_update_url, std::optional<std::string>("https://store.example/a?b=c"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "setup.text line error:novalue"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "ParserSetupText: Unknown key:mystery"));
    // The comment line has no "=" either, yet it must not be reported the way "novalue" is.
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Warning, "a comment"));
}

// The redirect and setup files are bounded: a file past its bound is refused
// when it arrives, and any text within it is read within four times its size.
namespace {

// Texts of the bound's size made to cost the most per byte: the shortest
// lines, lines of separators only, one endless line, many unknown keys.
std::vector<std::pair<const char*, std::string>> HostileTexts(std::size_t size) {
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
        // The text exists before the measured call and is captured by reference, so this lambda
        // adds no copy of it to the peak; for 65536 bytes the limit is 262144.
        const std::size_t peak = tztest::HeapPeakOf([&] { SetupText::ReadRedirectText(text); });
        EXPECT_LE(peak, 4 * text.size()) << "redirect, " << what;
    }
    for (const auto& [what, text] : HostileTexts(SetupText::kMaxSetupBytes)) {
        SetupText setup;
        const std::size_t peak = tztest::HeapPeakOf([&] { setup.ReadSetupText(text); });
        EXPECT_LE(peak, 4 * text.size()) << "setup, " << what;
    }
}

}  // namespace

TEST_F(SetupRoutines, ARedirectFilePastItsBoundNamesNoAddressAndIsNotFetchedAgain) {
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
    // One hit means the oversized answer is final: the routine reports it and does not ask again.
    EXPECT_EQ(m_Server.Hits("/zn.txt"), 1);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "is larger than 65536 bytes; it is not read"));
    EXPECT_EQ(VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH(), before.back() == '/' ? before : before + "/");
}

TEST_F(SetupRoutines, ASetupFilePastItsBoundIsRefusedAndItsDefaultsKept) {
    VarDefine::SetASSETBOUNDLE_DOWNLOADING_PATH(m_Server.BaseUrl());
    Serve("Android/setup.txt", "review=1\nandroid_version=9\n" + std::string(SetupText::kMaxSetupBytes, '\n'));
    SetupText setup;
    ASSERT_TRUE(Run(setup.ParserSetupText()));
    // review() is static and android_version belongs to the object, so the refusal must leave both
    // the shared value and the object's own alone.
    EXPECT_EQ(SetupText::review(), 0);
    EXPECT_EQ(setup.android_version, 6);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "read setup.txt error:more than 65536 bytes"));
}
