/*
 * Exercises the utility functions for MD5 hashing, reading text files, the network state, and
 * conversion of mixed inputs to int, long and float. The file tests write their input into a
 * scratch folder that lives as long as the test body. Failures are reported in different ways:
 * hashing a missing file throws, reading one logs an error and returns empty text, and conversions
 * throw invalid_argument for malformed text but out_of_range for values that do not fit. The
 * network state outlives a single call, so the test that changes it ends with a world reset.
 */
#include "core/CvLibUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/App.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

// Scratch directory owned by one test, deleted with its contents by the destructor. Construct it
// inside a running test: current_test_info() is null elsewhere.
class TempFolder {
public:
    TempFolder() {
        path_ = fs::temp_directory_path() / ("tz_core_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before its destructor may have left, so the folder starts
        // empty.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        const fs::path p = path_ / name;
        // Binary mode keeps the bytes as given; text mode may rewrite line ends on some platforms
        // and so change the hash. The temporary stream closes at the end of this statement, so the
        // file is complete before its path is returned.
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    std::string Missing() const { return (path_ / "missing.bin").string(); }

private:
    fs::path path_;
};

TEST(CvLibUtilTest, Md5OfTextsAsLowercaseHex) {
    struct Case {
        std::string text, md5;
    };
    // The last case shows that the raw UTF-8 bytes are hashed, six of them for two characters.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"\xe4\xbd\xa0\xe5\xa5\xbd", "7eca689f0d3389d9dea66ae112e5cfd7"},  // two CJK characters in UTF-8
    };
    for (const Case& c : cases) EXPECT_EQ(CvLib::Util::GetMD5(c.text), c.md5) << c.text;
}

TEST(CvLibUtilTest, Md5OfFilesAndTheFailureForAMissingOne) {
    TempFolder dir;
    const std::string file = dir.Write("a.bin", std::string("abc"));
    EXPECT_EQ(CvLib::Util::GetMD5File(file), "900150983cd24fb0d6963f7d28e17f72");
    // The expected value comes from the in-memory hash, so file and text hashing must agree on
    // 200000 bytes, however the file is read.
    const std::string big = dir.Write("big.bin", std::string(200000, 'x'));
    EXPECT_EQ(CvLib::Util::GetMD5File(big), CvLib::Util::GetMD5(std::string(200000, 'x')));
    try {
        CvLib::Util::GetMD5File(dir.Missing());
        FAIL() << "no failure";
    } catch (const std::runtime_error& e) {
        // rfind with start 0 can match only at the beginning, so this is a prefix check and the
        // rest of the message may vary.
        EXPECT_EQ(std::string(e.what()).rfind("md5file() fail, error:", 0), 0u) << e.what();
    }
}

TEST(CvLibUtilTest, FileTextWholeFileWithoutByteOrderMark) {
    TempFolder dir;
    EXPECT_EQ(CvLib::Util::GetFileText(dir.Write("t.txt", "line1\nline2\n")), "line1\nline2\n");
    // The mark's three bytes are dropped from the result. The escape \xBF ends at the k because k
    // is no hex digit; a following letter from a to f would be read as part of it.
    EXPECT_EQ(CvLib::Util::GetFileText(dir.Write("bom.txt", "\xEF\xBB\xBFkey=value")), "key=value");
    EXPECT_EQ(CvLib::Util::GetFileText(dir.Missing()), "");
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "GetFileText: cannot read"));
}

TEST(CvLibUtilTest, NetworkReachabilityFollowsTheDeviceState) {
    // Holds only from the default state, so a state left over from another test would fail here.
    EXPECT_TRUE(CvLib::Util::IsNetAvailable());
    EXPECT_TRUE(CvLib::Util::IsWifi());
    CvLib::Util::SetNetworkReachability(CvLib::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(CvLib::Util::IsNetAvailable());
    // A carrier connection counts as available but not as Wi-Fi.
    EXPECT_FALSE(CvLib::Util::IsWifi());
    CvLib::Util::SetNetworkReachability(CvLib::NetworkReachability::NotReachable);
    EXPECT_FALSE(CvLib::Util::IsNetAvailable());
    EXPECT_FALSE(CvLib::Util::IsWifi());
    engine::App::ResetWorld();
    EXPECT_EQ(CvLib::Util::GetNetworkReachability(), CvLib::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(CvLibUtilTest, ClearMemoryOnlyLogs) {
    CvLib::Util::ClearMemory();
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "ClearMemory"));
}

}  // namespace

namespace {

TEST(CvLibUtilConvertTest, ToIntByTheGeneralConversion) {
    EXPECT_EQ(CvLib::Util::ToInt(nullptr), 0);
    EXPECT_EQ(CvLib::Util::ToInt(true), 1);
    EXPECT_EQ(CvLib::Util::ToInt(false), 0);
    EXPECT_EQ(CvLib::Util::ToInt(static_cast<std::int64_t>(-7)), -7);
    EXPECT_EQ(CvLib::Util::ToInt(static_cast<std::uint16_t>(65535)), 65535);
    struct Case {
        double value;
        std::int32_t expected;
    };
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2. The last value lies above the
    // largest int32 but is accepted, because it rounds down to 2147483647 before its range
    // matters.
    const Case halves[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {3.4999, 3}, {-0.6, -1}, {2147483647.4, 2147483647}};
    for (const Case& c : halves) EXPECT_EQ(CvLib::Util::ToInt(c.value), c.expected) << c.value;
    EXPECT_EQ(CvLib::Util::ToInt(2.5f), 2);
    EXPECT_EQ(CvLib::Util::ToInt(std::string("  -42 ")), -42);
    // A char pointer also converts to bool, which would give 1; the result 17 shows that the
    // literal is read as text.
    EXPECT_EQ(CvLib::Util::ToInt("+17"), 17);
    EXPECT_EQ(CvLib::Util::ToInt(std::string_view("2147483647")), 2147483647);
}

TEST(CvLibUtilConvertTest, ToIntFailures) {
    EXPECT_THROW(CvLib::Util::ToInt("abc"), std::invalid_argument);
    // Text must already be a whole number; the rounding applied to a double is not applied to it.
    EXPECT_THROW(CvLib::Util::ToInt("1.5"), std::invalid_argument);
    EXPECT_THROW(CvLib::Util::ToInt(""), std::invalid_argument);
    EXPECT_THROW(CvLib::Util::ToInt("2147483648"), std::out_of_range);
    EXPECT_THROW(CvLib::Util::ToInt(static_cast<std::int64_t>(1) << 40), std::out_of_range);
    // A tie between 2147483647 and 2147483648 goes to the even one, which no longer fits.
    EXPECT_THROW(CvLib::Util::ToInt(2147483647.5), std::out_of_range);
    EXPECT_THROW(CvLib::Util::ToInt(std::nan("")), std::out_of_range);
    EXPECT_THROW(CvLib::Util::ToInt(static_cast<std::uint32_t>(4000000000u)), std::out_of_range);
}

TEST(CvLibUtilConvertTest, ToLongByTheSameRules) {
    EXPECT_EQ(CvLib::Util::ToLong("9223372036854775807"), INT64_MAX);
    // The even neighbour of -3.5 is -4.
    EXPECT_EQ(CvLib::Util::ToLong(-3.5), -4);
    EXPECT_EQ(CvLib::Util::ToLong(static_cast<std::uint32_t>(4000000000u)), 4000000000LL);
    EXPECT_EQ(CvLib::Util::ToLong(nullptr), 0);
    EXPECT_THROW(CvLib::Util::ToLong("9223372036854775808"), std::out_of_range);
    EXPECT_THROW(CvLib::Util::ToLong("x1"), std::invalid_argument);
}

TEST(CvLibUtilConvertTest, ToFloatRoundsToTwoPlacesHalfToEven) {
    EXPECT_FLOAT_EQ(CvLib::Util::ToFloat(1.234f), 1.23f);
    EXPECT_FLOAT_EQ(CvLib::Util::ToFloat(0.125), 0.12f);  // exact half: to even
    // Also an exact half: 37.5 hundredths go to the even 38, while 12.5 above go to 12.
    EXPECT_FLOAT_EQ(CvLib::Util::ToFloat(0.375), 0.38f);
    EXPECT_FLOAT_EQ(CvLib::Util::ToFloat(2.675f), 2.67f);  // the float lies just below the half
    EXPECT_FLOAT_EQ(CvLib::Util::ToFloat(7), 7.0f);
    EXPECT_FLOAT_EQ(CvLib::Util::ToFloat(" 3.14159 "), 3.14f);
    EXPECT_FLOAT_EQ(CvLib::Util::ToFloat(true), 1.0f);
    EXPECT_FLOAT_EQ(CvLib::Util::ToFloat(nullptr), 0.0f);
    EXPECT_THROW(CvLib::Util::ToFloat("three"), std::invalid_argument);
}

}  // namespace
