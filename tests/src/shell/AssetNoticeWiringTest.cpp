// Asset loading's failure notice as the shell wires it: a load that finds no
// asset shows the system hint titled "Error Message" with the load's error,
// the failures are counted for the client's closing line, and each is a line
// of the client's output naming the asset.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/BaseGenerator.h"
#include "assets/IAssetNotice.h"
#include "assets/ResourceLoader.h"
#include "engine/SceneObject.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Text.h"
#include "shell/ClientEventLog.h"
#include "shell/ClientWiring.h"
#include "support/PackedLoader.h"
#include "ui/framework/HintUI.h"

namespace {

const std::string kResources = TZ_SOURCE_DIR "/content/sample/resources";

std::string Shown(const char* path) {
    return TzUI::HintUI::main()->gameObject()->FindChild(path)->GetComponent<engine::Text>()->text();
}

}  // namespace

TEST(AssetNoticeWiring, AnAssetThePackLacksShowsTheErrorHint) {
    engine::Resources::SetRoot(kResources);
    ClientWiring::RegisterComponents();
    ClientWiring::WireProviders();
    ASSERT_TRUE(IAssetNotice::Provider());
    std::vector<std::string> lines;
    ClientEventLog::Install([&lines](const std::string& line) { lines.push_back(line); });
    engine::Ref<engine::SceneObject> host = engine::SceneObject::Create("MainObj");
    TzUI::HintUI::Init(host->transform());
    ASSERT_NE(TzUI::HintUI::main(), nullptr);
    EXPECT_FALSE(TzUI::HintUI::IsVisible());

    // An icon taken out of the sample on purpose: its name is in no map.
    tztest::LoaderRun loader;
    BaseGenerator* icons = ResourceLoader::Instance()->Item(LoadingType::UIIcon);
    ASSERT_NE(icons, nullptr);
    loader.Run(icons->LoadAssetAsync(std::make_shared<RequestItem>("icon_removed_on_purpose", LoadingType::UIIcon)));
    EXPECT_TRUE(TzUI::HintUI::IsVisible());
    EXPECT_EQ(Shown("window/txt_title"), "Error Message");
    EXPECT_EQ(Shown("window/txt_content"), "LoadAsset Not Find! Type:UIIcon Name:icon_removed_on_purpose");
    EXPECT_EQ(IAssetNotice::Failures(), 1);

    // A second failure only changes the texts of the open hint.
    BaseGenerator::Assert(false, "LoadAsset Not Find! Type:Effect Name:gone");
    EXPECT_EQ(Shown("window/txt_content"), "LoadAsset Not Find! Type:Effect Name:gone");
    EXPECT_EQ(IAssetNotice::Failures(), 2);
    BaseGenerator::Assert(true, "not shown");
    EXPECT_EQ(IAssetNotice::Failures(), 2);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "asset load failed: LoadAsset Not Find! Type:UIIcon Name:icon_removed_on_purpose",
                         "asset load failed: LoadAsset Not Find! Type:Effect Name:gone"}));
}
