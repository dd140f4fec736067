#include <gtest/gtest.h>

#include "assets/SetupText.h"

TEST(SetupTextTest, TheVersionLinesAreReadMissingAsMinusOneAndNonNumbersAsZero) {
    struct Case {
        const char* text;
        int client, bundle;
    };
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
        int client = 99, bundle = 99;
        EXPECT_TRUE(SetupText::GetClientVersionString(c.text, client, bundle));
        EXPECT_EQ(client, c.client) << c.text;
        EXPECT_EQ(bundle, c.bundle) << c.text;
    }
}
