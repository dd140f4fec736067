// The patch from the app's expansion file: the manifests named by the
// built-in patch-info table, read from the streaming folder, queue their
// bundles like the full patch; without the table nothing is patched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "assets/AssetBundleManager.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SceneObject.h"
#include "engine/assets/Resources.h"
#include "engine/net/WebRequest.h"
#include "native/sdk/SdkDevice.h"
#include "shell/AssetBundlePatch.h"
#include "shell/ClientWiring.h"
#include "support/PackedLoader.h"
#include "support/PatchServer.h"
#include "support/RoutineRun.h"
#include "support/TempDir.h"

using AssetBundles::AssetBundlePatch;
using native::SdkDevice;

namespace {

class OBBPatch : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetPersistentDataPath(m_Dir.File("data"));
        ASSERT_TRUE(m_Server.Start(tztest::SamplePatch().string()));
        // The streaming folder holds the platform folder of the packed sample.
        std::string base = m_Server.BaseUrl();
        // BaseUrl() ends in a slash, as the address built from it in the first test shows. Without
        // that slash the streaming path joins to "/Android/..." with a single one, the form in
        // which the hits are counted.
        base.pop_back();
        engine::Paths::SetStreamingAssetsPath(base);
        // The resource root starts out empty, so a patch-info table exists only in a test that
        // calls WriteTable.
        std::filesystem::create_directories(m_Dir.File("resources"));
        engine::Resources::SetRoot(m_Dir.File("resources"));
        engine::WebRequest::SetCompleteWithinFrame(true);
        ClientWiring::RegisterComponents();
        SdkDevice::PowerOn();
    }
    void TearDown() override { m_Server.Stop(); }

    // The table is found by its platform name, "Android" in these tests. The temporary stream
    // closes at the end of the statement, so the content is on disk before Run starts.
    void WriteTable(const std::string& json) {
        std::ofstream(m_Dir.File("resources/" + AssetBundles::AssetBundleManager::GetPlatformName() + ".asset")) << json;
    }
    // Each call makes a new host and component, so a second run starts with its own counters and
    // queue. The routine gets at most 600 frames of 1/30 s, which is 20 s of game time.
    engine::Ref<AssetBundlePatch> Run() {
        engine::Ref<engine::SceneObject> host = engine::SceneObject::Create("MainObj");
        engine::Ref<AssetBundlePatch> patch = host->AddComponent<AssetBundlePatch>();
        tztest::RunRoutine(*patch, patch->OBBPatch(), [](const std::function<bool()>& done) {
            return tztest::StepFramesUntil(done, 600, 1.0f / 30.0f);
        });
        return patch;
    }

    tztest::TempDir m_Dir;
    PatchServer m_Server;
};

}  // namespace

TEST_F(OBBPatch, TheManifestRowsOfTheTableQueueTheirFoldersBundles) {
    // Rows of type 0 name manifests, here those of audio and ui. The type 1 row between them names
    // a single bundle and is no manifest to read.
    WriteTable(R"({"content": [{"m_BundleName": "Android/audio/audio", "m_type": 0},
                               {"m_BundleName": "Android/ui/ui_menu", "m_type": 1},
                               {"m_BundleName": "Android/ui/ui", "m_type": 0}]})");
    engine::Ref<AssetBundlePatch> patch = Run();
    ASSERT_TRUE(patch);
    // The two manifests were read below the streaming folder; no other folder's.
    EXPECT_GE(m_Server.Hits("/Android/audio/audio"), 1);
    EXPECT_GE(m_Server.Hits("/Android/ui/ui"), 1);
    EXPECT_EQ(m_Server.Hits("/Android/db/db"), 0);
    const std::string root = m_Server.BaseUrl() + "Android/";
    // Without at least one queued file the address loop below would pass without checking
    // anything.
    ASSERT_GT(patch->m_TotalFile, 0);
    EXPECT_EQ(patch->m_TotalFile, static_cast<int>(patch->m_hashDict.size()));
    // rfind with position 0 matches only at the start of the string, so each queued address must
    // lie directly below one of the two manifest folders.
    for (const auto& [address, entry] : patch->m_hashDict)
        EXPECT_TRUE(address.rfind(root + "audio/", 0) == 0 || address.rfind(root + "ui/", 0) == 0) << address;
    // The processed files are split over two counters; a file counted twice or left out would
    // break the sum.
    EXPECT_EQ(patch->m_fileDict1Proccessed + patch->m_fileDict2Proccessed, patch->m_TotalFile);

    const auto start = SdkDevice::CallsOf("Native_EventLog_patch_start");
    const auto end = SdkDevice::CallsOf("Native_EventLog_patch_end");
    ASSERT_EQ(start.size(), 1u);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(start[0].args[0], "AssetBundlePatch");
    EXPECT_EQ(end[0].args[0], "AssetBundlePatch");
    // The end event carries the file total as text in its second argument.
    EXPECT_EQ(end[0].args[1], std::to_string(patch->m_TotalFile));
}

TEST_F(OBBPatch, WithoutItsTableThePatchIsSkipped) {
    engine::Ref<AssetBundlePatch> patch = Run();
    ASSERT_TRUE(patch);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error,
                                         "OBBPatch: the patch-info table Android is missing; the patch from the "
                                         "expansion file is skipped"));
    EXPECT_TRUE(SdkDevice::CallsOf("Native_EventLog_patch_start").empty());
    // No request at all: the missing table is noticed before anything is fetched.
    EXPECT_EQ(m_Server.TotalHits(), 0);
    // A table that is no patch-info table counts as missing.
    WriteTable(R"({"content": [{"m_BundleName": "Android/audio/audio", "m_type": 7}]})");
    // The row's bundle name is the same as in the working table, so only the type 7 makes this one
    // unusable.
    Run();
    // The captured log still holds the first run's error, so the second run brings the count to
    // two.
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "is skipped"), 2);
    EXPECT_EQ(m_Server.TotalHits(), 0);
}
