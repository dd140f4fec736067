// The bundle cache on disk: entries checked whenever tested, links planted
// in place of its folders refused, saves batched under one sync, and a save
// killed at any of its steps leaving each entry whole or absent.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Component.h"
#include "engine/FramePacing.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SceneObject.h"
#include "engine/assets/BundleCache.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::BundleCache;
using engine::Hash128;

struct Item {
    std::string url;
    std::vector<uint8_t> bytes;
    Hash128 hash;
    fs::path entry;
};

class BundleCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetPersistentDataPath(m_Data.Path());
        for (int i = 0; i < 3; ++i) {
            Item it;
            it.url = "http://127.0.0.1:9/Android/ui/bundle" + std::to_string(i) + "?p=12345671234567";
            const std::string text = "the bytes of bundle " + std::to_string(i) + std::string(1000 * (i + 1), 'x');
            it.bytes.assign(text.begin(), text.end());
            it.hash = Hash128::Compute(it.bytes);
            it.entry = fs::path(BundleCache::CachePath()) / ("bundle" + std::to_string(i)) / it.hash.ToString();
            m_Items.push_back(it);
        }
    }
    void StoreAll() {
        for (const Item& it : m_Items) ASSERT_TRUE(BundleCache::Store(it.url, it.hash, it.bytes));
    }
    static std::vector<uint8_t> FileBytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }

    tztest::TempDir m_Data;
    tztest::TempDir m_Elsewhere;
    std::vector<Item> m_Items;
};

// In the client's paced main loop a batch that falls due while a load's
// frames run at once (a step ready each frame) is not synced at the end of
// one of them: it is made durable in the wait before the first paced frame.
// The load below runs at once for more than the second after which the batch
// is due; at a thousand frames a second the paced frames are short.
TEST_F(BundleCacheTest, ADueBatchIsMadeDurableInThePacedFramesWaitNotAmongTheFramesOfALoad) {
    struct Load : engine::Component {
        std::chrono::steady_clock::time_point until;
        int pendingAtLoadEnd = -1, pendingAfter = -1, pacedFrames = 0;
        void Update() override {
            if (std::chrono::steady_clock::now() < until) {
                engine::FramePacing::StepReady();
                pendingAtLoadEnd = BundleCache::PendingCount();
                return;
            }
            if (++pacedFrames == 2) {
                pendingAfter = BundleCache::PendingCount();
                engine::App::RequestQuit();
            }
        }
    };
    StoreAll();
    const int before = BundleCache::SyncCount();
    Load* load = engine::SceneObject::Create("Load")->AddComponent<Load>().get();
    load->until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1300);
    engine::FramePacing::StepReady();
    engine::App::Run(1000.0f);  // until the component quits, two paced frames after the load
    EXPECT_EQ(load->pendingAtLoadEnd, 3) << "no sync among the frames that run at once";
    EXPECT_EQ(load->pendingAfter, 0) << "synced before the paced frame";
    EXPECT_EQ(BundleCache::SyncCount(), before + 1);
    for (const Item& it : m_Items) EXPECT_EQ(FileBytes(it.entry), it.bytes);
    engine::App::ResetWorld();
}

TEST_F(BundleCacheTest, SavesOfABatchAreMadeDurableWithOneSyncThenAppear) {
    const int before = BundleCache::SyncCount();
    StoreAll();
    EXPECT_EQ(BundleCache::PendingCount(), 3);
    EXPECT_FALSE(fs::exists(m_Items[0].entry)) << "an entry appears only once its batch is flushed";
    BundleCache::Flush();
    EXPECT_EQ(BundleCache::PendingCount(), 0);
    EXPECT_EQ(BundleCache::SyncCount(), before + 1);
    for (const Item& it : m_Items) {
        EXPECT_EQ(FileBytes(it.entry), it.bytes);
        EXPECT_TRUE(BundleCache::IsVersionCached(it.url, it.hash));
        for (const auto& e : fs::directory_iterator(it.entry.parent_path())) EXPECT_EQ(e.path(), it.entry);
    }
    // An entry still pending is read all the same (its batch is flushed first).
    ASSERT_TRUE(BundleCache::ClearCache());
    StoreAll();
    EXPECT_EQ(BundleCache::Read(m_Items[1].url, m_Items[1].hash), m_Items[1].bytes);
}

TEST_F(BundleCacheTest, ASaveMakesADataFolderThatIsMissing) {
    const fs::path data = fs::path(m_Elsewhere.Path()) / "device" / "files";
    engine::Paths::SetPersistentDataPath(data.string());
    const Item& it = m_Items[0];
    EXPECT_FALSE(BundleCache::IsVersionCached(it.url, it.hash));
    ASSERT_TRUE(BundleCache::Store(it.url, it.hash, it.bytes));
    BundleCache::Flush();
    const fs::path entry = data / "bundlecache" / "bundle0" / it.hash.ToString();
    EXPECT_EQ(FileBytes(entry), it.bytes);
    EXPECT_EQ(BundleCache::Read(it.url, it.hash), it.bytes);
}

TEST_F(BundleCacheTest, ADamagedEntryIsFoundWhenTestedAndDeleted) {
    StoreAll();
    BundleCache::Flush();
    // A flipped byte, an emptied entry, a 5 GB sparse file.
    {
        std::vector<uint8_t> flipped = m_Items[0].bytes;
        flipped[5] ^= 0x20;
        std::ofstream(m_Items[0].entry, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(flipped.data()), static_cast<std::streamsize>(flipped.size()));
        std::ofstream(m_Items[1].entry, std::ios::binary | std::ios::trunc);
        fs::resize_file(m_Items[2].entry, 5ull * 1024 * 1024 * 1024);
    }
    for (const Item& it : m_Items) {
        EXPECT_FALSE(BundleCache::IsVersionCached(it.url, it.hash)) << it.url;
        EXPECT_FALSE(fs::exists(it.entry)) << "a damaged entry is deleted: " << it.url;
    }
}

TEST_F(BundleCacheTest, ALinkInPlaceOfABundlesFolderOrTheCacheIsRefused) {
    engine::Log::ClearCaptured();
    const Item& it = m_Items[0];
    fs::create_directories(it.entry.parent_path().parent_path());
    // The bundle's folder is a link to a folder elsewhere that holds a
    // damaged "entry": nothing is written there, read from it or deleted.
    const fs::path planted = fs::path(m_Elsewhere.Path()) / it.hash.ToString();
    std::ofstream(planted, std::ios::binary) << "not the bundle";
    fs::create_directory_symlink(m_Elsewhere.Path(), it.entry.parent_path());
    EXPECT_FALSE(BundleCache::Store(it.url, it.hash, it.bytes));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "is a link"));
    EXPECT_FALSE(BundleCache::IsVersionCached(it.url, it.hash));
    EXPECT_FALSE(BundleCache::Read(it.url, it.hash));
    EXPECT_TRUE(fs::exists(planted)) << "nothing is deleted through the link";
    std::vector<fs::path> there;
    for (const auto& e : fs::directory_iterator(m_Elsewhere.Path())) there.push_back(e.path());
    EXPECT_EQ(there, std::vector<fs::path>{planted});

    // The same for the cache folder itself.
    fs::remove_all(BundleCache::CachePath());
    fs::create_directory_symlink(m_Elsewhere.Path(), BundleCache::CachePath());
    EXPECT_FALSE(BundleCache::Store(m_Items[1].url, m_Items[1].hash, m_Items[1].bytes));
    EXPECT_FALSE(fs::exists(fs::path(m_Elsewhere.Path()) / "bundle1"));
}

// A save killed at each of its steps (the bytes of every entry written, the
// batch synced, each entry renamed into place, the whole save done): every
// entry is then whole or absent, and what a killed save left behind is
// cleared by the next save into the folder.
TEST_F(BundleCacheTest, ASaveKilledAtAnyStepLeavesEachEntryWholeOrAbsent) {
    const int steps = 3 + 1 + 3;  // written x3, synced, renamed x3
    for (int killAt = 0; killAt <= steps; ++killAt) {
        ASSERT_TRUE(BundleCache::ClearCache());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int seen = 0;
            BundleCache::SetStepHook([&](const char*) {
                if (++seen == killAt) ::_exit(0);
            });
            for (const Item& it : m_Items)
                if (!BundleCache::Store(it.url, it.hash, it.bytes)) ::_exit(2);
            BundleCache::Flush();
            ::_exit(killAt == 0 || killAt > steps ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "killed at step " << killAt;
        // Entries renamed before the kill are whole; the others absent.
        const int renamed = killAt == 0 ? 3 : std::max(0, killAt - 4);
        for (int i = 0; i < 3; ++i) {
            const Item& it = m_Items[static_cast<size_t>(i)];
            if (i < renamed) EXPECT_EQ(FileBytes(it.entry), it.bytes) << "kill at " << killAt << ", entry " << i;
            else EXPECT_FALSE(fs::exists(it.entry)) << "kill at " << killAt << ", entry " << i;
            EXPECT_EQ(BundleCache::IsVersionCached(it.url, it.hash), i < renamed);
        }
        // The next save clears the temporary files the killed one left.
        StoreAll();
        BundleCache::Flush();
        for (const Item& it : m_Items) {
            EXPECT_TRUE(BundleCache::IsVersionCached(it.url, it.hash));
            for (const auto& e : fs::directory_iterator(it.entry.parent_path()))
                EXPECT_EQ(e.path(), it.entry) << "kill at " << killAt;
        }
    }
}

}  // namespace
