// The built-in resources: every asset of a kind in one folder, in file name
// order, without the files below it or those of another kind; paths that
// leave the resources folder give nothing.
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetType.h"
#include "engine/ui/Sprite.h"
#include "support/TempDir.h"

namespace {

TEST(ResourcesTest, LoadAllGivesTheFolderOwnAssetsOfTheKindInNameOrder) {
    tztest::TempDir dir;
    const std::filesystem::path root(dir.Path());
    engine::Resources::SetRoot(dir.Path());
    std::filesystem::create_directories(root / "icons/more");
    const auto write = [&](const char* file, const char* text) { std::ofstream(root / file) << text; };
    write("icons/b.json", R"({"rect": [0, 0, 8, 8]})");
    write("icons/a.json", R"({"rect": [0, 0, 4, 4]})");
    write("icons/broken.json", "not json");
    write("icons/more/c.json", R"({"rect": [0, 0, 2, 2]})");
    const engine::AssetType sprites(engine::AssetKind::Sprite);
    std::vector<engine::Asset> found = engine::Resources::LoadAll("icons", sprites);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].As<engine::Sprite>()->name(), "a");
    EXPECT_EQ(found[1].As<engine::Sprite>()->name(), "b");
    EXPECT_TRUE(engine::Resources::LoadAll("icons/none", sprites).empty());
    EXPECT_TRUE(engine::Resources::LoadAll("../icons", sprites).empty());
    EXPECT_TRUE(engine::Resources::LoadAll("/icons", sprites).empty());
    EXPECT_TRUE(engine::Resources::LoadAll("icons", engine::AssetType(engine::AssetKind::Scene)).empty());
}

}  // namespace
