// The bundle manager against a loopback HTTP server serving the packed sample.
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "BundleFixture.h"
#include "assets/AssetBundleManager.h"
#include "assets/HeroGenerator.h"
#include "assets/LuaGenerator.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/assets/BundleCache.h"
#include "engine/net/WebRequest.h"

namespace {

using AssetBundles::AssetBundleManager;
using AssetBundles::ProgressMap;
namespace fs = std::filesystem;

// Adds to the shared bundle setup three helpers for the hero models: one that loads their
// manifest, one that requests a model, and one that keeps a record of the progress reports.
class BundleManagerTest : public BundleFixture {
protected:
    // The folder manifest of the hero models.
    void HeroManifest() {
        // Has to run before a Hero() call that is meant to succeed, since a request without the
        // manifest is refused. A fatal assertion here ends only this helper, not the test that
        // called it.
        auto op = AssetBundleManager::downloadAndInitializeManifest("hero/herounit", "herounit");
        ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }));
        ASSERT_TRUE(AssetBundleManager::HasManifest("hero/herounit"));
    }
    std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperationFull> Hero(const std::string& id) {
        // The bundle and the asset in it share a stem: "m001" asks for the asset
        // m001_prefab.prefab in the bundle m001_prefab.
        return AssetBundleManager::LoadAssetAsync(id + "_prefab", id + "_prefab.prefab", "hero/herounit",
                                                  engine::AssetKind::Template, false);
    }
    void RecordProgress() {
        // The callback captures this, so it must not be called once the test object is gone.
        AssetBundleManager::LoadingUpdate().Append(
            engine::Delegate<void(const ProgressMap&)>::FromCallable([this](const ProgressMap& map) {
                // Stores a copy of the map with the frame it came in, so that later steps cannot
                // change what was recorded.
                m_Progress.emplace_back(engine::Time::frameCount(), map);
            }));
    }
    std::vector<std::pair<int, ProgressMap>> m_Progress;
};

TEST_F(BundleManagerTest, AnAssetWithTwoDependenciesLoadsAfterTheirDownloadsWithProgress) {
    // Lets the downloads finish within the next step, which is what makes the exact frame numbers
    // below possible.
    engine::WebRequest::SetCompleteWithinFrame(true);
    HeroManifest();
    RecordProgress();
    const int start = engine::Time::frameCount();
    auto op = Hero("m001");
    // The dependencies are known from the manifest alone, as no step has run since the request.
    EXPECT_EQ(AssetBundleManager::Dependencies("m001_prefab"),
              (std::vector<std::string>{"hero_material", "hero_animator"}));
    EXPECT_FALSE(op->IsDone());

    StepFrames(1);  // the three downloads arrive; the asset load starts
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleLoaded("m001_prefab"));
    EXPECT_FALSE(op->IsDone());
    ASSERT_EQ(m_Progress.size(), 1u);
    EXPECT_EQ(m_Progress[0].first, start + 1);
    const ProgressMap& p = m_Progress[0].second;
    // Asserted before the values are read, because find() would return end() for a missing name
    // and must not be dereferenced.
    ASSERT_TRUE(p.contains("m001_prefab") && p.contains("hero_material") && p.contains("hero_animator"));
    // Its own download done, its dependencies not yet counted as loaded in that step.
    EXPECT_FLOAT_EQ(p.find("m001_prefab")->second, 100.0f / 3.0f);
    // The map holds percentages from 0 to 100. The 33.3 above is (100 + 0 + 0) / 3 over the bundle
    // and its two dependencies.
    EXPECT_FLOAT_EQ(p.find("hero_material")->second, 100.0f);

    StepFrames(1);  // the asset load completes
    ASSERT_TRUE(op->IsDone());
    auto tpl = op->GetAsset<const nlohmann::json>();
    ASSERT_TRUE(tpl);
    EXPECT_EQ(tpl->value("name", ""), "m001_prefab");
    int sum = 0;
    float progress = 0;
    // This call reports a fraction, 1.0 for complete, and not a percentage. The sum of 3 is the
    // bundle itself plus its two dependencies.
    EXPECT_FLOAT_EQ(AssetBundleManager::GetAssetBundleDownloadProgress("m001_prefab", sum, progress), 1.0f);
    EXPECT_EQ(sum, 3);
    EXPECT_EQ(m_Progress.size(), 1u);  // no progress once nothing downloads
}

TEST_F(BundleManagerTest, TwoRequestsOfOneBundleMakeOneDownload) {
    HeroManifest();
    // Both requests are made before a step runs, so the second meets a download that is still
    // under way.
    auto first = Hero("m002");
    auto second = Hero("m002");
    // Requested as a dependency while downloading: counted when it arrives.
    auto other = Hero("m001");
    // -1 stands for "not yet seen done"; the checks below keep the first frame at which each
    // request was done.
    int firstDone = -1, secondDone = -1;
    ASSERT_TRUE(StepUntil([&] {
        if (firstDone < 0 && first->IsDone()) firstDone = engine::Time::frameCount();
        if (secondDone < 0 && second->IsDone()) secondDone = engine::Time::frameCount();
        return firstDone >= 0 && secondDone >= 0 && other->IsDone();
    }));
    EXPECT_EQ(firstDone, secondDone);
    // Both callers get the very same object, not two copies of the model.
    EXPECT_TRUE(first->GetAsset().SameObject(second->GetAsset()));
    EXPECT_EQ(m_Server.Hits("/Android/hero/herounit/m002_prefab"), 1);
    EXPECT_EQ(m_Server.Hits("/Android/hero/herounit/hero_material"), 1);
    // The count is by dependent bundle and not by request: m001_prefab and m002_prefab give 2,
    // though m002 was asked for twice.
    EXPECT_EQ(AssetBundleManager::ReferencedCount("hero_material"), 2);
    EXPECT_EQ(AssetBundleManager::ReferencedCount("m002_prefab"), 1);
}

TEST_F(BundleManagerTest, AFailingBundleIsRetriedEverySixtyFramesThenGivenUpWithAnErrorTheCallerSees) {
    engine::WebRequest::SetCompleteWithinFrame(true);
    // Taken away before the first request, so that each attempt is answered with a 404 while the
    // manifest still lists the bundle.
    fs::remove(Served("Android/hero/herounit/m001_prefab"));
    auto heroes = Make<HeroGenerator>("hero/herounit", "herounit");
    Run(heroes->LoadTable());
    std::vector<std::pair<std::string, int>> notices;
    AssetBundleManager::d_LoadingRetry() = [&](const std::string& name, int retry) { notices.emplace_back(name, retry); };

    auto item = std::make_shared<RequestItem>("m001", LoadingType::Hero);
    bool ended = false;
    // The coroutine takes its pointers as parameters, which are copied into its frame; captures
    // would live only as long as the closure object.
    auto run = [](std::shared_ptr<HeroGenerator> g, std::shared_ptr<RequestItem> i, bool* end) -> engine::Routine {
        co_await g->LoadAssetAsync(i);
        *end = true;
    };
    m_Host->StartRoutine(run(heroes, item, &ended));

    int firstFailure = -1;
    std::vector<int> retries;
    // The last retry is due 600 frames after the first failure, so 800 frames leave room for the
    // end and still bound a load that hangs.
    for (int frame = 0; frame < 800 && !ended; ++frame) {
        StepFrames(1);
        if (firstFailure < 0 && engine::Log::HasCaptured(engine::LogType::Warning, "Bundle m001_prefab failed: HTTP error 404"))
            firstFailure = engine::Time::frameCount();
        int n = engine::Log::CountCaptured(engine::LogType::Warning, "Do Download Retry ");
        // The retry messages are counted after each step, so a higher count means that the retry
        // was made in this frame.
        if (n > static_cast<int>(retries.size())) retries.push_back(engine::Time::frameCount());
    }
    ASSERT_GT(firstFailure, 0);
    ASSERT_EQ(retries.size(), 10u);
    // For k = 0 the retry is due at firstFailure + 60, for k = 9 at firstFailure + 600.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(retries[k], firstFailure + 60 * (k + 1)) << "retry " << k + 1;
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "Do Download Retry 1 : m001_prefab "));
    // The retry callback is heard once, with the number 10, and not at each retry.
    EXPECT_EQ(notices, (std::vector<std::pair<std::string, int>>{{"m001_prefab", 10}}));
    // The first attempt and ten retries make eleven requests.
    EXPECT_EQ(m_Server.Hits("/Android/hero/herounit/m001_prefab"), 11);

    // The eleventh retry is not made: the failure is recorded and the request ends.
    ASSERT_TRUE(ended);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "DoDownload Abort m001_prefab"));
    EXPECT_NE(AssetBundleManager::DownloadingError("m001_prefab").find("Failed downloading bundle"), std::string::npos);
    EXPECT_FALSE(item->asset);
    EXPECT_EQ(m_Notice->hints.back(), "Error Message|LoadAsset Error! Type:Hero BundleName:m001_prefab Name:m001");
}

TEST_F(BundleManagerTest, ATamperedBundleIsNeverLoadedNorCached) {
    engine::WebRequest::SetCompleteWithinFrame(true);
    {
        // Opening for reading and writing keeps the contents. One byte, the third from the end, is
        // replaced, so the length stays the same and only the hash can tell. The inner scope
        // closes the stream, which puts the byte on disk before the bundle is requested.
        std::fstream f(Served("Android/lua/luasrc"), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(-3, std::ios::end);
        f.put('!');
    }
    auto lua = Make<LuaGenerator>("lua", "lua");
    Load(lua, std::make_shared<RequestItem>("luasrc", LoadingType::Lua));
    LuaGenerator::ScriptBytes scripts, second;
    LuaGenerator::ProcessLuaFile(scripts, second);
    EXPECT_TRUE(scripts.empty());
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleLoaded("luasrc"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning,
                                         "Bundle luasrc failed: the bundle's bytes do not match its hash"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "Failed to GetAsset from request luasrc"));
    // The hash comes from the manifest. It has to be valid, or the cache question below would ask
    // about no real version and prove nothing.
    const engine::Hash128 hash = AssetBundleManager::BundleHash("luasrc");
    ASSERT_TRUE(hash.isValid());
    EXPECT_FALSE(engine::BundleCache::IsVersionCached(m_Server.BaseUrl() + "Android/lua/luasrc", hash));
}

TEST_F(BundleManagerTest, ADependencyStaysLoadedWhileAnotherLoadedBundleUsesIt) {
    HeroManifest();
    auto a = Hero("m001");
    auto b = Hero("m002");
    ASSERT_TRUE(StepUntil([&] { return a->IsDone() && b->IsDone(); }));
    // Taken while both heroes and their dependencies are loaded; the counts below are relative to
    // it, so other loaded bundles do not matter.
    const int loaded = AssetBundleManager::LoadedCount();

    AssetBundleManager::UnloadAssetBundle("m001_prefab");
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleLoaded("m001_prefab"));
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleLoaded("m002_prefab"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "hero_material stays loaded: m002_prefab depends on it"));
    // Only m001_prefab itself has gone; its dependencies are still needed by m002_prefab.
    EXPECT_EQ(AssetBundleManager::LoadedCount(), loaded - 1);

    AssetBundleManager::UnloadAssetBundle("m002_prefab");
    // Three more go with the second unload: m002_prefab and the two dependencies that the first
    // one left in place, 1 + 3 = 4.
    EXPECT_EQ(AssetBundleManager::LoadedCount(), loaded - 4);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "hero_material has been unloaded successfully"));
}

TEST_F(BundleManagerTest, ALoadRefusedForWantOfAManifestEndsWithAnError) {
    auto op = Hero("m001");
    EXPECT_TRUE(engine::Log::HasCaptured(
        engine::LogType::Error,
        "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize() key = hero/herounit,m001_prefab"));
    // The refusal is logged during the call itself, but the caller still gets an operation to wait
    // on, which has ended with an error by the next step.
    StepFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->error().empty());
    EXPECT_FALSE(op->GetAsset());
    EXPECT_EQ(m_Server.TotalHits(), 0);
    // With the manifest known, a new request starts afresh and loads.
    HeroManifest();
    auto again = Hero("m001");
    ASSERT_TRUE(StepUntil([&] { return again->IsDone(); }));
    EXPECT_TRUE(again->GetAsset());
}

TEST(BundleManagerNames, ManifestKeysAndAntiCacheAddresses) {
    // The key is the last part of the folder path: "scene/world/info" gives "info". A trailing
    // slash does not give an empty key: "ui/" becomes "/".
    const std::pair<const char*, const char*> keys[] = {
        {"db", "db"}, {"scene/world", "world"}, {"scene/world/info", "info"}, {"ui/", "/"}};
    for (const auto& [folder, key] : keys) EXPECT_EQ(AssetBundleManager::ManifestKey(folder), key) << folder;

    std::smatch m;
    // Kept in a named string because the match results hold iterators into it.
    const std::string url = AssetBundles::UtilBundle::URLAntiCacheRandomizer("http://h/Android/ui/ui_menu");
    ASSERT_TRUE(std::regex_match(url, m, std::regex(R"(http://h/Android/ui/ui_menu\?p=(\d{7})(\d{7}))")));
    // Group 0 is the whole match, so the two numbers are groups 1 and 2. Each lies from 1000000 to
    // 7999999 and thus has seven digits, which lets the pattern split the fourteen.
    for (int i = 1; i <= 2; ++i) {
        const int n = std::stoi(m[i].str());
        EXPECT_GE(n, 1000000);
        EXPECT_LT(n, 8000000);
    }
    EXPECT_EQ(AssetBundleManager::GetPlatformName(), "Android");
}

}  // namespace
