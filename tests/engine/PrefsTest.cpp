/*
 * Runs Prefs against a real prefs.json in a temporary folder and checks values, log lines and the
 * files left behind. A typical test writes or saves a file, calls Restart so that Prefs reads it
 * anew, and then looks at the result. The file is read on the first access and not when the path
 * is set, so a test can still place a file or set the clock before that. Prefs, Paths, Clock and
 * the log are global state, which is why the fixture points the data path at its own folder. The
 * last tests cover saving at the end of a frame, on pause and on quit.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <fstream>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "support/TempDir.h"

using engine::Log;
using engine::LogType;
using engine::Prefs;

namespace {

// GoogleTest builds a new fixture for each test, so each starts with its own folder and no
// prefs.json in it.
class EnginePrefs : public ::testing::Test {
protected:
    void SetUp() override { engine::Paths::SetPersistentDataPath(dir.Path()); }

    // What a new run of the client sees: a fresh world reading the same folder.
    void Restart() {
        // The reset also puts the data path back to its default, so the path has to be set after
        // it; otherwise the next read would miss the test's folder. Capture is switched on again,
        // error counts start from zero, and the empty sink discards the text of expected errors.
        engine::App::ResetWorld();
        Log::SetCapture(true);
        Log::SetSink([](LogType, std::string_view) {});
        engine::Paths::SetPersistentDataPath(dir.Path());
    }
    void WriteFile(const std::string& text) {
        // Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of
        // the statement, so the file is complete before anything reads it.
        std::ofstream(dir.File("prefs.json"), std::ios::binary) << text;
    }
    std::vector<std::string> Files() const {
        // Lists bare names, folders included, without descending into them. The order of a
        // directory_iterator is unspecified, so callers sort before comparing names.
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
    // Non-ASCII bytes, quotes and a newline have to survive JSON escaping in both directions.
    Prefs::SetString("name", "\xE5\xBC\xB5\xE4\xB8\x89 \"quoted\"\n");
    Prefs::SetInt("min", INT32_MIN);
    ASSERT_TRUE(Prefs::Save());
    // Set after the save with no frame in between, so Restart must lose it: a reset does not save.
    Prefs::SetInt("unsaved", 1);

    Restart();
    EXPECT_EQ(Prefs::GetInt("LoginPort"), 7001);
    // Exact equality is intended, as the stored text must give back the same float.
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.35f);
    EXPECT_EQ(Prefs::GetString("FastIP"), "10.0.0.7");
    EXPECT_EQ(Prefs::GetString("name"), "\xE5\xBC\xB5\xE4\xB8\x89 \"quoted\"\n");
    EXPECT_EQ(Prefs::GetInt("min"), INT32_MIN);
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
    EXPECT_EQ(Log::CountCaptured(LogType::Error), 0);
}

// A set replaces both the value and its kind, and kinds are not converted. With int 3 stored,
// GetFloat("k", 1.5f) gives 1.5 and not 3.0.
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
    // Deleting a key that does not exist has no effect.
    Prefs::DeleteKey("missing");
    EXPECT_FALSE(Prefs::HasKey("k"));
    EXPECT_TRUE(Prefs::HasKey("other"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("other"));
    // Saving after DeleteAll shows that the removal reaches the file and not just memory.
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_FALSE(Prefs::HasKey("other"));
}

// A first run has no file, and that is a normal start rather than a failure.
TEST_F(EnginePrefs, MissingFileIsEmptyWithoutAnError) {
    EXPECT_FALSE(Prefs::HasKey("anything"));
    EXPECT_EQ(Log::CountCaptured(LogType::Error), 0);
    EXPECT_TRUE(Files().empty());  // reading writes nothing
}

TEST_F(EnginePrefs, CorruptFileGivesEmptyPrefsAndOneError) {
    // The second text starts with a NUL byte, so it needs the explicit length 9; built from the
    // literal alone it would end before its first character.
    const std::string texts[] = {"{\"a\": {\"int\": 1", std::string("\x00\x01garbage", 9), "[1,2,3]", ""};
    for (const std::string& text : texts) {
        WriteFile(text);
        Restart();
        EXPECT_FALSE(Prefs::HasKey("a")) << text;
        EXPECT_EQ(Prefs::GetInt("a", 9), 9);
        // Both reads above share one load, so the error appears once and not once per call.
        EXPECT_EQ(Log::CountCaptured(LogType::Error, "prefs.json"), 1) << text;
    }
    // Still usable: the next save writes a good file.
    Prefs::SetInt("a", 2);
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(Prefs::GetInt("a"), 2);
    EXPECT_EQ(Log::CountCaptured(LogType::Error), 0);
}

// Runs one file after another through the same steps: place it, restart, read, check the message
// and the copy set aside, then save a good file for the next round.
TEST_F(EnginePrefs, AnUnreadableFileIsKeptAsideAndNeverWrittenOver) {
    std::filesystem::create_directories(dir.File("elsewhere"));
    std::ofstream(dir.File("elsewhere/prefs.json")) << R"({"linked": {"int": 1}})";
    // A case gives either bytes for WriteFile or a function that creates something bytes cannot
    // express, such as a folder, a link or a file without permissions. The last field is the
    // reason the log line must contain.
    struct Case {
        const char* what;
        std::string text;  // the file's bytes; empty with `make` set: made by `make`
        std::function<void()> make;
        const char* why;
    };
    // The column in the first reason can be counted: in {"a": {"int": 1},} the comma is character
    // 17 and the brace the parser stops at is 18.
    std::vector<Case> cases = {
        {"a trailing comma", R"({"a": {"int": 1},})", nullptr, "not JSON: parse error at line 1, column 18"},
        {"a truncated file", R"({"a": {"int": 1)", nullptr, "not JSON: parse error"},
        {"an invalid UTF-8 byte", "{\"a\": {\"string\": \"caf\xE9\"}}", nullptr, "ill-formed UTF-8 byte"},
        {"a top-level array", "[1, 2, 3]", nullptr, "its top level is array, not an object"},
        {"an empty file", "", nullptr, "not JSON: parse error"},
        {"a folder", "", [&] { std::filesystem::create_directories(dir.File("prefs.json/inside")); },
         "it is not a regular file"},
        {"a link out of the folder",
         "", [&] { std::filesystem::create_symlink(dir.File("elsewhere/prefs.json"), dir.File("prefs.json")); },
         "it is a link"},
    };
    // A file without read permission (the superuser reads it all the same).
    if (::geteuid() != 0) {
        cases.push_back({"no read permission", "", [&] {
                             std::ofstream(dir.File("prefs.json")) << R"({"a": {"int": 1}})";
                             std::filesystem::permissions(dir.File("prefs.json"), std::filesystem::perms::none);
                         },
                         "Permission denied"});
    }
    // Incremented before use, so the first case runs at 1800000001 and each copy gets a name of
    // its own.
    int64_t second = 1'800'000'000;
    for (const Case& c : cases) {
        // In the first round there is nothing to remove, and std::filesystem::remove then just
        // returns false.
        std::filesystem::remove(dir.File("prefs.json"));  // the good file the last case saved
        if (c.make) c.make();
        else WriteFile(c.text);
        Restart();
        // Must come before the HasKey below: that first read moves the file aside and takes the
        // clock's second for the name.
        engine::Clock::SetUnixMilliseconds(++second * 1000);
        EXPECT_FALSE(Prefs::HasKey("a")) << c.what;
        const std::string aside = dir.File("prefs.json.corrupt-" + std::to_string(second));
        EXPECT_EQ(Log::CountCaptured(LogType::Error), 1) << c.what;
        EXPECT_EQ(Log::CountCaptured(LogType::Error, "Prefs: \"" + dir.File("prefs.json") + "\" cannot be read ("), 1)
            << c.what << ": " << (Log::Captured().empty() ? "" : Log::Captured().back().text);
        EXPECT_EQ(Log::CountCaptured(LogType::Error, c.why), 1) << c.what << ": " << Log::Captured().back().text;
        EXPECT_EQ(Log::CountCaptured(LogType::Error, "kept as \"" + aside + "\", starting with empty preferences"), 1)
            << c.what;
        // Kept as it was, and the next save writes a file of its own.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir.File("prefs.json")))) << c.what;
        // Cases with a make function are left out because a folder, a link or an unreadable file
        // has no bytes here to compare with.
        if (!c.make) {
            std::ifstream in(aside, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), c.text) << c.what;
        }
        Prefs::SetInt("after", 1);
        ASSERT_TRUE(Prefs::Save()) << c.what;
    }
    // The folder is the sixth case, hence the name ending in 6. It was renamed with its content
    // intact.
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("prefs.json.corrupt-1800000006/inside")));  // a folder is left alone
    // Only the link was moved aside; the file it points to must hold its old bytes.
    std::ifstream linked(dir.File("elsewhere/prefs.json"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(linked), std::istreambuf_iterator<char>()),
              R"({"linked": {"int": 1}})");
    // Only the newest few copies stay (a folder among them is never removed).
    std::vector<std::string> copies;
    for (const std::string& name : Files())
        if (name.rfind("prefs.json.corrupt-", 0) == 0) copies.push_back(name);
    // The seconds all have ten digits, so sorting the names as text also sorts them by time.
    std::sort(copies.begin(), copies.end());
    std::vector<std::string> newest;
    // Three copies remain. With eight cases these end in 6 to 8, and with seven, when the
    // superuser runs the test, in 5 to 7, so the folder at 6 is within the range either way.
    for (int64_t t = second - 2; t <= second; ++t) newest.push_back("prefs.json.corrupt-" + std::to_string(t));
    EXPECT_EQ(copies, newest);
    Restart();
    EXPECT_EQ(Prefs::GetInt("after"), 1);
    EXPECT_EQ(Log::CountCaptured(LogType::Error), 0);
}

namespace {
// Gives arrays inside one another, the innermost empty: Nested(3) is [[[]]].
std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }
}  // namespace

// Too deep a value refuses the whole file, so even the good entry "a" does not read. The save that
// follows must leave a file that loads without an error.
TEST_F(EnginePrefs, AFileNestedPastTheLimitIsKeptAsideAndTheNextStartReadsTheNewOne) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Levels count from the top object: it is 1 and the "deep" entry 2, so Nested(kMaxNesting - 1)
    // reaches kMaxNesting + 1, one too many. The last case never closes its brackets, yet the
    // expected reason is the depth and not a parse error, so the depth has to be noticed first.
    const Case cases[] = {
        // Once every start ran out of stack copying this entry.
        {"a value nested 100,000 deep", R"({"a": {"int": 1}, "deep": {"int": )" + Nested(100000) + "}}"},
        {"one level past the limit", R"({"a": {"int": 1}, "deep": {"int": )" + Nested(Prefs::kMaxNesting - 1) + "}}"},
        {"objects", R"({"a": {"int": 1}, "deep": )" + [] {
             // Repeats the nesting with objects, 200 of them, since braces count toward the limit
             // like brackets.
             std::string t;
             for (int i = 0; i < 200; ++i) t += "{\"k\":";
             return t + "1" + std::string(200, '}');
         }() + "}"},
        {"no JSON after the depth", "{\"a\": " + std::string(5000, '[')},
    };
    int64_t second = 1'900'000'000;
    for (const Case& c : cases) {
        std::filesystem::remove(dir.File("prefs.json"));
        WriteFile(c.text);
        Restart();
        engine::Clock::SetUnixMilliseconds(++second * 1000);
        EXPECT_FALSE(Prefs::HasKey("a")) << c.what;
        EXPECT_EQ(Log::CountCaptured(LogType::Error), 1) << c.what;
        EXPECT_EQ(Log::CountCaptured(LogType::Error, "cannot be read (nested deeper than 64 levels); kept as \"" +
                                                         dir.File("prefs.json.corrupt-" + std::to_string(second)) + "\""),
                  1)
            << c.what;
        Prefs::SetInt("after", 1);
        ASSERT_TRUE(Prefs::Save()) << c.what;
        // This second start reads the file just saved. Without it the test would not show that the
        // refused file is out of the way for good.
        Restart();
        EXPECT_EQ(Prefs::GetInt("after"), 1) << c.what;
        EXPECT_EQ(Log::CountCaptured(LogType::Error), 0) << c.what;
    }
}

// The counterpart of the test above: exactly kMaxNesting levels are accepted.
TEST_F(EnginePrefs, AnEntryNestedToTheLimitIsKeptAsItWasAndBracketsInTextsDoNotCount) {
    const std::string deep = Nested(Prefs::kMaxNesting - 2);  // the top level and the entry above it
    const std::string brackets(1000, '[');
    // The text holds 1000 opening brackets and then an escaped quote followed by two more openers.
    // A depth count that ignored strings, or took the escaped quote for the end of one, would
    // refuse this file.
    WriteFile(R"({"deep": {"int": )" + deep + R"(}, "text": {"string": ")" + brackets + R"(\"[{"}, "n": {"int": 4}})");
    Restart();
    EXPECT_EQ(Prefs::GetString("text"), brackets + "\"[{");
    EXPECT_EQ(Prefs::GetInt("n"), 4);
    EXPECT_FALSE(Prefs::HasKey("deep"));  // no value of a kind: kept, not shown
    Prefs::SetInt("n", 5);
    ASSERT_TRUE(Prefs::Save());
    std::ifstream in(dir.File("prefs.json"));
    const nlohmann::json saved = nlohmann::json::parse(in);
    // dump() without arguments writes no spaces, so the result can be compared directly with the
    // bracket string.
    EXPECT_EQ(saved["deep"]["int"].dump(), deep);
    EXPECT_EQ(saved["n"]["int"], 5);
}

// Leftovers match when prefs.json.tmp- is followed by exactly six letters or digits and the entry
// is not a folder. Their content is not used: "a" stays 3 although one leftover holds a complete
// file with 4.
TEST_F(EnginePrefs, TemporaryFilesOfAnInterruptedSaveAreRemovedAtStart) {
    WriteFile(R"({"a": {"int": 3}})");
    std::filesystem::create_directories(dir.File("elsewhere"));
    std::ofstream(dir.File("elsewhere/target")) << "not mine";
    std::ofstream(dir.File("prefs.json.tmp-Ab12Cd")) << R"({"a": {"int": 4}})";  // cut short or whole
    std::ofstream(dir.File("prefs.json.tmp-zzzzzz")) << "{\"a\": ";
    // Removing this one must delete the link and leave its target, checked further down.
    std::filesystem::create_symlink(dir.File("elsewhere/target"), dir.File("prefs.json.tmp-LINK00"));
    // Not temporaries of this file.
    for (const char* name : {"prefs.json.tmp-abc12", "prefs.json.tmp-abc1234", "other.json.tmp-abc123",
                             "prefs.json.tmp-ab.123", "prefs.json.corrupt-1"})
        std::ofstream(dir.File(name)) << "x";
    // The name fits the pattern, but a folder is not removed. The names written just before it
    // fail on their form: five characters, seven characters, another base name, a dot, and the
    // mark of a copy set aside.
    std::filesystem::create_directories(dir.File("prefs.json.tmp-dir001"));
    Restart();
    EXPECT_EQ(Prefs::GetInt("a"), 3);
    EXPECT_TRUE(Log::HasCaptured(LogType::Warning, "Prefs: removed 3 temporary files of an interrupted save beside \"" +
                                                       dir.File("prefs.json") + "\""));
    std::vector<std::string> left = Files();
    std::sort(left.begin(), left.end());
    // Three of the names created above are gone, the two files and the link, which is the 3 in the
    // warning.
    EXPECT_EQ(left, (std::vector<std::string>{"elsewhere", "other.json.tmp-abc123", "prefs.json", "prefs.json.corrupt-1",
                                              "prefs.json.tmp-ab.123", "prefs.json.tmp-abc12", "prefs.json.tmp-abc1234",
                                              "prefs.json.tmp-dir001"}));
    std::ifstream target(dir.File("elsewhere/target"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), std::istreambuf_iterator<char>()), "not mine");
    // Nothing left: no line.
    Restart();
    EXPECT_EQ(Prefs::GetInt("a"), 3);
    EXPECT_FALSE(Log::HasCaptured(LogType::Warning, "Prefs: removed"));
}

// The copy's name has a resolution of one second, so a second failure at the same time finds the
// name taken. It must get the suffix -2 instead of replacing the first copy.
TEST_F(EnginePrefs, TwoUnreadableFilesOfOneSecondKeepCopiesOfTheirOwn) {
    engine::Clock::SetUnixMilliseconds(1'800'000'000'000);
    WriteFile("first broken");
    EXPECT_FALSE(Prefs::HasKey("a"));
    Restart();
    // Set again after the restart so that both failures fall in the same second.
    engine::Clock::SetUnixMilliseconds(1'800'000'000'000);
    WriteFile("second broken");
    EXPECT_FALSE(Prefs::HasKey("a"));
    std::ifstream first(dir.File("prefs.json.corrupt-1800000000"));
    std::ifstream second(dir.File("prefs.json.corrupt-1800000000-2"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>()), "first broken");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(second), std::istreambuf_iterator<char>()), "second broken");
}

// One bad entry does not spoil the file: good ones are readable, the others are hidden from
// callers but carried along and written back on save.
TEST_F(EnginePrefs, EntriesThatDoNotReadAreKeptAsTheyWere) {
    WriteFile(R"({"good": {"int": 4}, "bad": {"int": "x"}, "big": {"int": 99999999999},
                 "odd": 5, "two": {"int": 1, "string": "y"}, "huge": {"float": 1e39},
                 "tiny": {"float": 1e-50}, "kind": {"bool": true}, "s": {"string": "ok"}})");
    EXPECT_EQ(Prefs::GetInt("good"), 4);
    EXPECT_EQ(Prefs::GetString("s"), "ok");
    // Each fails in its own way: text under "int", a number beyond 32 bits, no object at all, two
    // kinds at once, a float above the largest of about 3.4e38, one below the smallest of about
    // 1.4e-45 that would turn into zero, and an unknown kind.
    for (const char* key : {"bad", "big", "odd", "two", "huge", "tiny", "kind"}) EXPECT_FALSE(Prefs::HasKey(key)) << key;
    // The seven entries share a single error line, which names their number and the reasons.
    EXPECT_EQ(Log::CountCaptured(LogType::Error), 1);
    EXPECT_EQ(Log::CountCaptured(LogType::Error, "has 7 entries that do not read"), 1);
    EXPECT_EQ(Log::CountCaptured(LogType::Error, "\"big\": an int out of range"), 1);
    EXPECT_EQ(Log::CountCaptured(LogType::Error, "\"huge\": a float out of range"), 1);
    EXPECT_EQ(Log::CountCaptured(LogType::Error, "\"tiny\": a float out of range"), 1);

    // Written back unchanged, until their key is set or deleted.
    Prefs::SetInt("new", 1);
    // Setting a hidden key replaces the kept entry and deleting one drops it. That settles two of
    // the seven, so the count after the restart is 5.
    Prefs::SetInt("bad", 3);
    Prefs::DeleteKey("odd");
    ASSERT_TRUE(Prefs::Save());
    std::ifstream in(dir.File("prefs.json"));
    const nlohmann::json saved = nlohmann::json::parse(in);
    EXPECT_EQ(saved.at("big"), nlohmann::json::parse(R"({"int": 99999999999})"));
    EXPECT_EQ(saved.at("two"), nlohmann::json::parse(R"({"int": 1, "string": "y"})"));
    EXPECT_EQ(saved.at("huge"), nlohmann::json::parse(R"({"float": 1e39})"));
    EXPECT_EQ(saved.at("tiny"), nlohmann::json::parse(R"({"float": 1e-50})"));
    EXPECT_EQ(saved.at("kind"), nlohmann::json::parse(R"({"bool": true})"));
    EXPECT_EQ(saved.at("bad"), nlohmann::json::parse(R"({"int": 3})"));
    EXPECT_FALSE(saved.contains("odd"));
    Restart();
    EXPECT_EQ(Prefs::GetInt("bad"), 3);
    EXPECT_EQ(Prefs::GetInt("new"), 1);
    EXPECT_EQ(Log::CountCaptured(LogType::Error, "has 5 entries that do not read"), 1);
}

// JSON has no number for infinity or NaN, so these values need care on the way out and back. The
// smallest denormal must be accepted here, unlike the 1e-50 of the previous test, which no float
// can hold.
TEST_F(EnginePrefs, FloatsOfEveryRangeReadBackAsThemselves) {
    const float values[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::max(), -std::numeric_limits<float>::denorm_min(), 0.1f, -0.0f};
    for (std::size_t k = 0; k < std::size(values); ++k) Prefs::SetFloat("f" + std::to_string(k), values[k]);
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(Prefs::Save());
    Restart();
    for (std::size_t k = 0; k < std::size(values); ++k) {
        // The default 7 is not among the values, so an entry that failed to read would be noticed.
        const float back = Prefs::GetFloat("f" + std::to_string(k), 7.0f);
        EXPECT_EQ(back, values[k]) << k;
        // -0.0f == 0.0f is true, so the sign has to be compared separately.
        EXPECT_EQ(std::signbit(back), std::signbit(values[k])) << k;
    }
    // NaN is unequal even to itself, so it is kept out of the array and tested with isnan.
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    EXPECT_EQ(Log::CountCaptured(LogType::Error), 0);
}

// Fixed temporary names may already be taken by a stale file or by a link to something else. Save
// must touch neither, or it would overwrite the link's target.
TEST_F(EnginePrefs, SaveNeverWritesThroughAnExistingFileOrLink) {
    WriteFile(R"({"old": {"int": 1}})");
    std::ofstream(dir.File("prefs.json.tmp")) << "left by a crash";
    std::ofstream(dir.File("victim")) << "keep me";
    std::filesystem::create_symlink(dir.File("victim"), dir.File("prefs.json.tmp2"));
    EXPECT_EQ(Prefs::GetInt("old"), 1);  // the stale temporary file is ignored
    Prefs::SetInt("new", 2);
    ASSERT_TRUE(Prefs::Save());
    std::vector<std::string> files = Files();
    std::sort(files.begin(), files.end());
    // The same four names as before the save, so Save also left no temporary file of its own.
    EXPECT_EQ(files, (std::vector<std::string>{"prefs.json", "prefs.json.tmp", "prefs.json.tmp2", "victim"}));
    std::ifstream stale(dir.File("prefs.json.tmp"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stale), std::istreambuf_iterator<char>()), "left by a crash");
    std::ifstream victim(dir.File("victim"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), std::istreambuf_iterator<char>()), "keep me");
    Restart();
    EXPECT_EQ(Prefs::GetInt("old"), 1);
    EXPECT_EQ(Prefs::GetInt("new"), 2);
}

TEST_F(EnginePrefs, SaveMakesTheFolderAndReportsAFailure) {
    // Neither a nor a/b exists yet; Save creates both levels.
    engine::Paths::SetPersistentDataPath(dir.File("a/b"));
    Prefs::SetInt("x", 1);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(std::filesystem::exists(dir.File("a/b/prefs.json")));

    Restart();
    std::ofstream(dir.File("blocker")) << "a file where the folder should be";
    // The data path now names a regular file, so no folder can be made there and the save has to
    // fail.
    engine::Paths::SetPersistentDataPath(dir.File("blocker"));
    Prefs::SetInt("x", 1);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Log::CountCaptured(LogType::Error, "Prefs"), 1);
    EXPECT_EQ(Prefs::GetInt("x"), 1);  // kept in memory
}

TEST_F(EnginePrefs, AReadOnlyFileIsReadAndKeptAsItIs) {
    const std::string text = R"({"old": {"int": 1}})";
    WriteFile(text);
    // On POSIX, replacing a file by rename needs write access to the folder and not to the file,
    // so the permission alone would not stop a replacement; Save has to look at it.
    std::filesystem::permissions(dir.File("prefs.json"), std::filesystem::perms::owner_read);
    EXPECT_EQ(Prefs::GetInt("old"), 1);
    Prefs::SetInt("new", 2);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Log::CountCaptured(LogType::Error, "is read-only and is kept as it is"), 1);
    std::ifstream in(dir.File("prefs.json"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), text);
    EXPECT_EQ(Prefs::GetInt("new"), 2);  // kept in memory
    // Once the player makes it writable again, the next save goes through.
    std::filesystem::permissions(dir.File("prefs.json"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // No new change is made first: the value from the failed save is still held in memory and is
    // written now.
    EXPECT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(Prefs::GetInt("new"), 2);
}

TEST_F(EnginePrefs, ChangesAreWrittenOnceAtTheEndOfTheirFrame) {
    // Reads the file afresh on each call, bypassing Prefs. A missing file gives an empty string.
    const auto fileText = [&] {
        std::ifstream in(dir.File("prefs.json"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    engine::App::Step(0.02f);
    EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.json"))) << "no change, nothing written";

    // All 200 changes wait in memory, and the single step below writes them together.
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
    // "{}" was put there from outside and must survive this frame, which proves that a step
    // without changes does not write.
    engine::App::Step(0.02f);
    EXPECT_EQ(fileText(), "{}");
    Prefs::DeleteKey("hero0");
    engine::App::Step(0.02f);
    // The file is rewritten from memory and not merged with the "{}" on disk, so hero1 is back
    // while hero0 is gone.
    EXPECT_EQ(fileText().find("\"hero0\""), std::string::npos);
    EXPECT_NE(fileText().find("\"hero1\""), std::string::npos) << "a removal is written too";

    // A restart before the frame ends loses that frame's changes only.
    Prefs::SetInt("late", 1);
    // "late" was set after the last step and is lost, while hero1 was already on disk.
    Restart();
    EXPECT_FALSE(Prefs::HasKey("late"));
    EXPECT_EQ(Prefs::GetInt("hero1"), 1);
}

// Two lists, each written whole by its own writer: queuing either writer
// runs none of them; the next read runs each once, in the order queued.
TEST_F(EnginePrefs, QueuedWritesRunOnceEachInTheirOrderAtTheNextRead) {
    // Stands for a list that writes itself whole under one key. It does not own runs; both
    // instances append to the same vector, which gives the order across them.
    struct Marks {
        std::string key;
        int entries = 0;
        std::vector<std::string>* runs;
        // Static, so that it can be passed as a plain function pointer with the object as void*.
        // The queue tells entries apart by the pair: both instances use this function and still
        // run separately.
        static void Write(void* self) {
            auto* me = static_cast<Marks*>(self);
            me->runs->push_back(me->key);
            Prefs::SetString(me->key, std::to_string(me->entries));
        }
    };
    std::vector<std::string> runs;
    Marks heroes{"heroes", 0, &runs};
    Marks collection{"collection", 0, &runs};
    // Each writer is queued 100 times but runs once. It reads entries when it runs and not when it
    // is queued, so it stores 100.
    for (int i = 0; i < 100; ++i) {
        ++heroes.entries;
        Prefs::Later(&Marks::Write, &heroes);
        ++collection.entries;
        Prefs::Later(&Marks::Write, &collection);
    }
    EXPECT_TRUE(runs.empty()) << "queuing is no read";
    EXPECT_TRUE(Prefs::IsQueued(&Marks::Write, &heroes));
    // Asking for one key runs the whole queue, heroes included, because heroes was queued first.
    EXPECT_EQ(Prefs::GetString("collection"), "100");
    EXPECT_EQ(runs, (std::vector<std::string>{"heroes", "collection"}));
    EXPECT_EQ(Prefs::GetString("heroes"), "100");
    EXPECT_FALSE(Prefs::IsQueued(&Marks::Write, &collection));
}

// Pause and quit must save by themselves, as no frame is stepped between the change and the check.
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
    // Five frames with an unsaved change give one error: a failed save is not repeated until
    // something changes again.
    engine::App::StepFrames(5, 0.02f);
    EXPECT_EQ(Log::CountCaptured(LogType::Error, "Prefs"), 1) << "one error, not one per frame";
    EXPECT_TRUE(Prefs::HasUnsavedChanges());

    engine::Paths::SetPersistentDataPath(dir.Path());
    // The folder works now, but a step alone does not retry.
    engine::App::Step(0.02f);
    EXPECT_TRUE(Prefs::HasUnsavedChanges()) << "no new change yet";
    // This change triggers the retry. It writes everything held in memory, so x from the failed
    // save arrives together with y.
    Prefs::SetInt("y", 2);
    engine::App::Step(0.02f);
    EXPECT_FALSE(Prefs::HasUnsavedChanges());
    Restart();
    EXPECT_EQ(Prefs::GetInt("x"), 1);
    EXPECT_EQ(Prefs::GetInt("y"), 2);
}
