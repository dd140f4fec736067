// Files written whole through an exclusive temporary file, and whole regular
// files read without following links.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/AtomicFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte as stored. A file that cannot be opened gives an empty string, not
// an error.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Counts the direct entries of the folder, whatever their kind, so a temporary file left beside
// the target shows up as one too many.
int Entries(const std::string& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

}  // namespace

TEST(AtomicFile, WritesAndReplacesWholeLeavingNoTemporary) {
    tztest::TempDir dir;
    const std::string path = dir.File("data.bin");
    // The explicit length keeps the zero byte inside the string: 5 + 1 + 5 = 11. Built from the
    // literal alone, it would end after "first".
    ASSERT_TRUE(engine::AtomicFile::Write(path, std::string("first\0bytes", 11)));
    EXPECT_EQ(Contents(path), std::string("first\0bytes", 11));
    ASSERT_TRUE(engine::AtomicFile::Write(path, "second"));
    EXPECT_EQ(Contents(path), "second");
    EXPECT_EQ(Entries(dir.Path()), 1);
    // The mask drops the bits outside the ordinary permissions; what is left must be 0600, with
    // nothing for group or others.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(AtomicFile, NeverWritesThroughALinkOrAnExistingFile) {
    tztest::TempDir dir;
    std::ofstream(dir.File("victim")) << "keep me";
    // Links under the names a temporary file used to take, and the target itself a link.
    fs::create_symlink(dir.File("victim"), dir.File("data.bin.tmp"));
    fs::create_symlink(dir.File("victim"), dir.File("data.bin"));
    ASSERT_TRUE(engine::AtomicFile::Write(dir.File("data.bin"), "new"));
    // Both links lead to this file, so a write through either of them would have changed its text.
    EXPECT_EQ(Contents(dir.File("victim")), "keep me");
    EXPECT_FALSE(fs::is_symlink(dir.File("data.bin")));  // the link itself was replaced
    EXPECT_EQ(Contents(dir.File("data.bin")), "new");
}

TEST(AtomicFile, AFailedWriteLeavesTheTargetAndNoTemporary) {
    tztest::TempDir dir;
    fs::create_directories(dir.File("target/inside"));  // a folder that is not empty cannot be replaced
    std::string error;
    EXPECT_FALSE(engine::AtomicFile::Write(dir.File("target"), "x", &error));
    // A search from the end limited to position 0 tests for a prefix; the system's reason after
    // the colon is left open.
    EXPECT_EQ(error.rfind("cannot write " + dir.File("target") + ": ", 0), 0u) << error;
    EXPECT_TRUE(fs::is_directory(dir.File("target/inside")));
    // The one entry is "target" itself; a temporary left beside it would make two.
    EXPECT_EQ(Entries(dir.Path()), 1);
    // Missing parent folders are not created: the write fails.
    EXPECT_FALSE(engine::AtomicFile::Write(dir.File("no/such/folder/file"), "x", &error));
}

TEST(AtomicFile, ReadsOnlyWholeRegularFiles) {
    tztest::TempDir dir;
    std::ofstream(dir.File("plain")) << "twelve bytes";
    fs::create_symlink(dir.File("plain"), dir.File("link"));
    fs::create_directories(dir.File("folder"));
    // Opening a fifo for reading normally blocks until a writer comes, so this case also shows
    // that the read returns by itself.
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    // The missing flag is apart from the error text, so a caller can tell a file that is not there
    // from one that was refused.
    struct Case {
        const char* name;
        std::size_t max;
        bool ok;
        bool missing;
        const char* error;
    };
    // The text is 12 bytes long: a limit of 12 just admits it and 11 refuses it, so the limit is
    // inclusive.
    const Case cases[] = {
        {"plain", 12, true, false, ""},
        {"plain", 11, false, false, "it is larger than 11 bytes"},
        {"link", 100, false, false, "it is a link"},
        {"folder", 100, false, false, "it is not a regular file"},
        {"fifo", 100, false, false, "it is not a regular file"},
        {"none", 100, false, true, "No such file or directory"},
    };
    for (const Case& c : cases) {
        std::string out;
        std::string error;
        // Fresh for each case, so that no answer carries over; a success must leave the error
        // empty.
        bool missing = false;
        EXPECT_EQ(engine::AtomicFile::ReadRegular(dir.File(c.name), c.max, out, &error, &missing), c.ok) << c.name;
        EXPECT_EQ(missing, c.missing) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        if (c.ok) {
            EXPECT_EQ(out, "twelve bytes");
        }
    }
}
