/*
 * Checks that both data paths can be overridden and that App::ResetWorld drops the overrides,
 * bringing back the same defaults the test saw at its start.
 */
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Paths.h"

using engine::Paths;

TEST(EnginePaths, SettableAndBackToDefaultsOnReset) {
    // Holds only if no override is in force yet.
    EXPECT_EQ(Paths::PersistentDataPath(), "./tzdata");
    EXPECT_EQ(Paths::StreamingAssetsPath(), Paths::kDefaultStreamingAssetsPath);
    Paths::SetPersistentDataPath("/tmp/x");
    Paths::SetStreamingAssetsPath("/opt/content");
    EXPECT_EQ(Paths::PersistentDataPath(), "/tmp/x");
    EXPECT_EQ(Paths::StreamingAssetsPath(), "/opt/content");
    engine::App::ResetWorld();
    EXPECT_EQ(Paths::PersistentDataPath(), "./tzdata");
    EXPECT_EQ(Paths::StreamingAssetsPath(), Paths::kDefaultStreamingAssetsPath);
}
