/*
 * Checks the helpers that build JSON by joining strings: pairs are made first, then gathered into
 * objects or arrays, and one nested result is read back by a real parser.
 */
#include "core/UtilJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

TEST(UtilJsonTest, PairsQuoteTheValueEvenWhenItIsANumber) {
    EXPECT_EQ(Util::CreateJsonKeyValue("id", "7"), "\"id\":\"7\"");
    EXPECT_EQ(Util::CreateJsonObjKeyValue("id", "7"), "{\"id\":\"7\"}");
}

TEST(UtilJsonTest, ObjectsOfOneOrMorePairs) {
    const std::string id = Util::CreateJsonKeyValue("id", "7");
    const std::string action = Util::CreateJsonKeyValue("action", "start");
    // A single pair comes back without braces; they are added from two pairs on.
    // CreateJsonObjKeyValue is the one that wraps a lone pair.
    EXPECT_EQ(Util::CreateJsonObj({id}), "\"id\":\"7\"");
    EXPECT_EQ(Util::CreateJsonObj({id, action}), "{\"id\":\"7\",\"action\":\"start\"}");
    EXPECT_EQ(Util::CreateJsonObjWithKey("step", {id, action}), "{\"step\":{\"id\":\"7\",\"action\":\"start\"}}");
    // The texts are valid JSON a reader understands.
    auto parsed = nlohmann::json::parse(Util::CreateJsonObjWithKey("step", {id, action}));
    EXPECT_EQ(parsed["step"]["action"], "start");
}

TEST(UtilJsonTest, Arrays) {
    EXPECT_EQ(Util::CreateEmptyJsonArray(), "[]");
    EXPECT_EQ(Util::CreateJsonArray({}), "[]");
    // Elements are joined as given, without quotes of their own, so each must already be JSON
    // text.
    EXPECT_EQ(Util::CreateJsonArray({"[1]", "{}"}), "[[1],{}]");
    EXPECT_EQ(Util::CreateJsonArray({"1"}), "[1]");
}

TEST(UtilJsonTest, NothingIsEscaped) {
    EXPECT_EQ(Util::CreateJsonKeyValue("k", "a\"b"), "\"k\":\"a\"b\"");
}

}  // namespace
