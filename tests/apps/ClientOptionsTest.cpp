/*
 * Checks the client's command line at two levels. A table of argument lists goes straight through
 * ParseClientOptions, comparing the verdict, the error text and the parsed fields. The built
 * program is then run through the shell, where only its exit status counts, since its output is
 * discarded.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "apps/tzclient/ClientOptions.h"
#include "support/TempDir.h"

namespace {

// One row: the arguments, program name first as in argv, and the expected result. The last three
// fields have defaults so that most rows can leave them out.
struct OptionsCase {
    std::vector<const char*> args;
    bool ok;
    int frames;
    std::string dataDir;
    bool help;
    // Expected after parsing, not as typed: a URL given without a final slash comes back with one,
    // and one that has it is unchanged.
    std::string bundleUrl = "";
    bool unpaced = false;
    bool engineLog = false;
};

TEST(ClientOptions, ParsesEachArgumentAndRefusesBadOnes) {
    const std::vector<OptionsCase> cases = {
        {{"tzclient"}, true, -1, "tzdata", false},
        {{"tzclient", "--frames", "12"}, true, 12, "tzdata", false},
        {{"tzclient", "--data-dir", "/tmp/x", "--frames", "0"}, true, 0, "/tmp/x", false},
        {{"tzclient", "--help"}, true, -1, "tzdata", true},
        {{"tzclient", "--frames"}, false, -1, "tzdata", false},
        {{"tzclient", "--frames", "ten"}, false, -1, "tzdata", false},
        {{"tzclient", "--frames", "-3"}, false, -1, "tzdata", false},
        {{"tzclient", "--data-dir"}, false, -1, "tzdata", false},
        {{"tzclient", "--fast"}, false, -1, "tzdata", false},
        {{"tzclient", "--bundle-url", "http://127.0.0.1:7180"}, true, -1, "tzdata", false, "http://127.0.0.1:7180/"},
        {{"tzclient", "--bundle-url", "file:///srv/patch/"}, true, -1, "tzdata", false, "file:///srv/patch/"},
        {{"tzclient", "--bundle-url", "ftp://h/"}, false, -1, "tzdata", false},
        {{"tzclient", "--bundle-url"}, false, -1, "tzdata", false},
        {{"tzclient", "--unpaced", "--engine-log"}, true, -1, "tzdata", false, "", true, true},
        {{"tzclient", "--unpaced", "1"}, false, -1, "tzdata", false},
    };
    for (const OptionsCase& c : cases) {
        tzclient::ClientOptions o;
        std::string error;
        const bool ok = tzclient::ParseClientOptions(static_cast<int>(c.args.size()), c.args.data(), o, error);
        SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : "(none)");
        EXPECT_EQ(ok, c.ok);
        // An error text must come with a refusal and must be absent on success.
        EXPECT_EQ(error.empty(), c.ok);
        // A refused row ends here, so its remaining expected values are placeholders that are
        // never compared.
        if (!ok) continue;
        EXPECT_EQ(o.frames, c.frames);
        EXPECT_EQ(o.dataDir, c.dataDir);
        EXPECT_EQ(o.help, c.help);
        EXPECT_EQ(o.bundleUrl, c.bundleUrl);
        EXPECT_EQ(o.unpaced, c.unpaced);
        EXPECT_EQ(o.engineLog, c.engineLog);
    }
}

TEST(ClientProgram, RunsAFewFramesAndExitsCleanly) {
    tztest::TempDir dir;
    const std::string cmd = std::string(TZ_BINARY_DIR) + "/apps/tzclient/tzclient --frames 3 --resources '" +
                            TZ_SOURCE_DIR + "/content/sample/resources' --data-dir '" + dir.Path() + "' > /dev/null 2>&1";
    // Zero means the shell ran the client and it exited with 0; a crash also gives a nonzero
    // status.
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    const std::string bad = std::string(TZ_BINARY_DIR) + "/apps/tzclient/tzclient --frames x > /dev/null 2>&1";
    EXPECT_NE(std::system(bad.c_str()), 0);
}

}  // namespace
