// The full patch against a loopback HTTP copy of the packed sample: what it
// refuses is named on the client's output, names outside the bundle name form
// never reach the server, and damaged cache entries are fetched again.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/VarDefine.h"
#include "engine/App.h"
#include "engine/Object.h"
#include "engine/Paths.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleFile.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/Resources.h"
#include "engine/net/WebRequest.h"
#include "native/sdk/SdkDevice.h"
#include "shell/AssetBundlePatch.h"
#include "shell/ClientEventLog.h"
#include "support/PackedLoader.h"
#include "support/PatchServer.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using AssetBundles::AssetBundlePatch;

// Reads the raw bytes through the stream buffer, which skips no whitespace. A file that cannot be
// opened gives an empty vector, not an error.
std::vector<uint8_t> FileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file; an empty vector leaves a file of length zero. The stream closes within
// the statement, so a following read or request sees all the bytes.
void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Gives each test its own copy of the packed sample, a server over that copy and a fresh data
// folder, so a test may damage served or cached files without touching the shared sample.
class PatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetPersistentDataPath(m_Dir.File("data"));
        engine::Resources::SetRoot(TZ_SOURCE_DIR "/content/sample/resources");
        fs::copy(tztest::SamplePatch(), m_Dir.File("patch"), fs::copy_options::recursive);
        ASSERT_TRUE(m_Server.Start(m_Dir.File("patch")));
        // The base URL is asked for only once the server has started.
        VarDefine::SetASSETBOUNDLE_DOWNLOADING_PATH(m_Server.BaseUrl());
        engine::WebRequest::SetCompleteWithinFrame(true);
        native::SdkDevice::PowerOn();
        // Everything the client reports lands in m_Output, where Told searches it.
        ClientEventLog::Install([this](const std::string& line) { m_Output.push_back(line); });
    }
    void TearDown() override { m_Server.Stop(); }

    fs::path Served(const std::string& relative) const { return fs::path(m_Dir.File("patch")) / "Android" / relative; }
    // The manifest of a served folder entry ("ui/ui").
    std::shared_ptr<engine::AssetBundleManifest> ManifestOf(const std::string& entry) {
        std::string error;
        // A bundle that does not load gives null and its error text is dropped, so callers assert
        // on the result.
        auto bundle = engine::AssetBundle::LoadFromMemory(FileBytes(Served(entry)), "m", error);
        if (!bundle) return nullptr;
        return bundle->LoadAsset(engine::AssetBundleManifest::kAssetName, engine::AssetKind::Manifest)
            .As<engine::AssetBundleManifest>();
    }
    // Serves a manifest bundle whose manifest is this JSON text.
    void ServeManifest(const std::string& entry, const std::string& json) {
        engine::BundleContents c;
        // Stored under the same asset name and kind that ManifestOf asks for.
        c.entries.push_back({engine::AssetBundleManifest::kAssetName, engine::AssetKind::Manifest, "", -1,
                             std::vector<uint8_t>(json.begin(), json.end())});
        WriteBytes(Served(entry), engine::AssetBundleFile::Write(c));
    }
    // Starts a full patch on a fresh component; true once it has ended
    // within maxFrames.
    bool Patch(int maxFrames = 600) {
        // The default 600 frames are 20 s of engine time at 30 frames a second.
        return StartPatch() && StepUntil([&] { return m_Done; }, maxFrames);
    }
    bool StartPatch() {
        // Cleared before the routine starts, since a second Patch in one test would otherwise see
        // the first one's true and end at once.
        m_Done = false;
        engine::Ref<engine::SceneObject> host = engine::SceneObject::Create("MainObj");
        engine::Object::DontDestroyOnLoad(host.get());
        m_Patch = host->AddComponent<AssetBundlePatch>();
        // Captures nothing and takes pointers as parameters: a coroutine keeps copies of its
        // parameters, while captures would be gone with the lambda when this method returns. The
        // flag is set only after FullPatch ends, so a patch that keeps retrying leaves it false.
        auto wrapper = [](AssetBundlePatch* patch, bool* done) -> engine::Routine {
            co_await patch->FullPatch();
            *done = true;
        };
        return static_cast<bool>(m_Patch->StartRoutine(wrapper(m_Patch.get(), &m_Done)));
    }
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no frame.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine::WebRequest::WaitForActivity(2);
            engine::App::Step(1.0f / 30.0f);
        }
        return done();
    }
    bool Told(const std::string& needle) const {
        for (const std::string& line : m_Output)
            if (line.find(needle) != std::string::npos) return true;
        return false;
    }

    // Declared first and so destroyed last, after the server that reads from its folder.
    tztest::TempDir m_Dir;
    PatchServer m_Server;
    engine::Ref<AssetBundlePatch> m_Patch;
    bool m_Done = false;
    std::vector<std::string> m_Output;
};

TEST_F(PatchTest, AManifestNamingABundleOutsideTheNameFormIsRefusedByNameAndNothingOfItIsFetched) {
    const char* names[] = {"../escape", "sub/../../x", "/tmp/abs", "q?x=1"};
    for (const char* name : names) {
        // Without this, the refusal of the previous name would satisfy the wait below at once.
        m_Output.clear();
        // The hash is well formed, 32 hex digits, which leaves the name as the thing to refuse.
        ServeManifest("ui/ui", std::string(R"({"manifest":1,"bundles":[{"name":")") + name +
                                   R"(","hash":"00112233445566778899aabbccddeeff"}]})");
        ASSERT_TRUE(StartPatch());
        ASSERT_TRUE(StepUntil([&] { return Told("manifest \"ui\" cannot be had"); }, 600)) << name;
        EXPECT_TRUE(Told(std::string("manifest entry ") + name + " is not a bundle name")) << name;
        EXPECT_FALSE(m_Done) << "the manifest is fetched again, the patch waits";
        // Ends this patch, which would otherwise go on retrying while the next name's manifest is
        // served.
        engine::Object::DestroyImmediate(m_Patch->gameObject());
    }
    // Where the names would lead if joined to the bundle URL: "../escape" below /Android/ui/
    // resolves to /Android/escape, and "q?x=1" would arrive as the path /Android/ui/q with a
    // query.
    EXPECT_EQ(m_Server.Hits("/Android/escape"), 0);
    EXPECT_EQ(m_Server.Hits("/escape"), 0);
    EXPECT_EQ(m_Server.Hits("/x"), 0);
    EXPECT_EQ(m_Server.Hits("/tmp/abs"), 0);
    EXPECT_EQ(m_Server.Hits("/Android/ui/q"), 0);
    // A cache folder never made counts as empty; the existence test comes first because is_empty
    // throws on a missing path.
    EXPECT_TRUE(!fs::exists(engine::BundleCache::CachePath()) || fs::is_empty(engine::BundleCache::CachePath()));
}

TEST_F(PatchTest, ABundleRefusedForItsHashIsNamedWithWhyAndRetried) {
    auto manifest = ManifestOf("ui/ui");
    ASSERT_TRUE(manifest);
    ASSERT_FALSE(manifest->GetAllAssetBundles().empty());
    const std::string name = manifest->GetAllAssetBundles().front();
    std::vector<uint8_t> bytes = FileBytes(Served("ui/" + name));
    // One flipped bit keeps the length the same, so only a check of the content can notice it.
    bytes[bytes.size() / 2] ^= 1;
    WriteBytes(Served("ui/" + name), bytes);
    ASSERT_TRUE(StartPatch());
    ASSERT_TRUE(StepUntil([&] { return Told("bundle \"" + name + "\" cannot be had"); }, 900));
    EXPECT_TRUE(Told("the bundle's bytes do not match its hash"));
    EXPECT_TRUE(Told("retried every 3 s"));
    EXPECT_FALSE(m_Done);
}

TEST_F(PatchTest, DamagedCacheEntriesAreFoundAndFetchedAgainDuringThePatch) {
    // Fills the cache; the entries damaged below are the ones this run stored.
    ASSERT_TRUE(Patch());
    auto manifest = ManifestOf("ui/ui");
    ASSERT_TRUE(manifest);
    ASSERT_GE(manifest->GetAllAssetBundles().size(), 3u);
    std::vector<std::string> names(manifest->GetAllAssetBundles().begin(), manifest->GetAllAssetBundles().begin() + 3);
    std::vector<int> hits;
    for (const std::string& n : names) {
        const fs::path entry =
            fs::path(engine::BundleCache::CachePath()) / n / manifest->GetAssetBundleHash(n).ToString();
        ASSERT_TRUE(fs::is_regular_file(entry)) << n;
        // Counted after the first patch, so that the second one's requests show as the difference.
        hits.push_back(m_Server.Hits("/Android/ui/" + n));
    }
    // A flipped byte, an emptied entry, a 5 GB sparse file.
    const fs::path cache = engine::BundleCache::CachePath();
    const auto entryOf = [&](int i) { return cache / names[i] / manifest->GetAssetBundleHash(names[i]).ToString(); };
    std::vector<uint8_t> flipped = FileBytes(entryOf(0));
    flipped[flipped.size() / 2] ^= 0x10;
    WriteBytes(entryOf(0), flipped);
    WriteBytes(entryOf(1), {});
    // Growing the file adds zeros after the sound content. 5 GB is 5368709120 bytes, more than 32
    // bits can hold, and the ull suffix keeps the product itself from overflowing int.
    fs::resize_file(entryOf(2), 5ull * 1024 * 1024 * 1024);

    const std::vector<std::string>& all = manifest->GetAllAssetBundles();
    // A fourth bundle, left undamaged, is the control: its count must not move. With exactly three
    // bundles this check is skipped.
    const int untouched = all.size() > 3 ? m_Server.Hits("/Android/ui/" + all[3]) : 0;
    ASSERT_TRUE(Patch());
    if (all.size() > 3) {
        EXPECT_EQ(m_Server.Hits("/Android/ui/" + all[3]), untouched) << "a sound entry is kept";
    }
    for (size_t i = 0; i < names.size(); ++i) {
        // Exactly one more request: zero would mean the damage went unnoticed, two or more that
        // the fresh copy was not accepted.
        EXPECT_EQ(m_Server.Hits("/Android/ui/" + names[i]), hits[i] + 1) << names[i];
        // The base URL ends in a slash, so the path is appended without one, unlike the paths
        // given to Hits.
        EXPECT_TRUE(engine::BundleCache::IsVersionCached(m_Server.BaseUrl() + "Android/ui/" + names[i],
                                                         manifest->GetAssetBundleHash(names[i])))
            << names[i];
    }
}

}  // namespace
