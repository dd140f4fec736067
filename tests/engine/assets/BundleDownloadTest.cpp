// Web requests and bundle downloads: file:// and loopback HTTP, the cache by
// file name and hash, written whole and re-checked on reuse, and bytes that
// do not match their hash refused.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Paths.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleFile.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleDownload.h"
#include "engine/net/WebRequest.h"
#include "support/PatchServer.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A fixture that serves one small bundle from a temporary folder over loopback HTTP and downloads
// it through the real cache. SetUp builds the bundle and keeps both its bytes and their hash, so a
// test that later replaces the served file still asks for the original hash. The tests start an
// operation, drive it to its end with Finish, then compare its result with the kept bytes, the
// server's hit count and the cache folder on disk.
class BundleDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetPersistentDataPath(m_Data.Path());
        engine::BundleContents c;
        std::string t = "hello";
        c.entries.push_back({"greeting", engine::AssetKind::Text, "", -1, std::vector<uint8_t>(t.begin(), t.end())});
        m_Bytes = engine::AssetBundleFile::Write(c);
        m_Hash = engine::Hash128::Compute(m_Bytes);
        Put("greeting_bundle", m_Bytes);
        ASSERT_TRUE(m_Server.Start(m_Files.Path()));
    }
    void TearDown() override {
        engine::App::ResetWorld();
        m_Server.Stop();
    }
    // Opening the stream truncates, so a second Put under the same name replaces what the server
    // hands out. The temporary stream closes at the end of the statement, so the file is complete
    // when Put returns.
    void Put(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(fs::path(m_Files.Path()) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Url(const std::string& name) { return m_Server.BaseUrl() + name + "?p=12345671234567"; }
    template <class Op>
    void Finish(const std::shared_ptr<Op>& op) {
        // The frames are stepped by hand, since no main loop runs here. The bound of 2000 rounds
        // turns a transfer that never ends into a failure instead of a hang, and an operation that
        // is already done costs no round.
        for (int i = 0; i < 2000 && !op->isDone(); ++i) {
            engine::WebRequest::WaitForActivity(5);
            engine::App::Step(0.03f);
        }
        // A fatal assertion leaves only Finish: the calling test goes on, so it must still check
        // the result before using it.
        ASSERT_TRUE(op->isDone());
    }

    tztest::TempDir m_Data, m_Files;
    PatchServer m_Server;
    std::vector<uint8_t> m_Bytes;
    engine::Hash128 m_Hash;
};

TEST_F(BundleDownloadTest, RequestsOverHttpAndFileReportBytesOrErrors) {
    // All four are started before the first is waited for, so they overlap, and the frames stepped
    // for one also pass for the others.
    auto ok = engine::WebRequest::Get(Url("greeting_bundle"));
    auto missing = engine::WebRequest::Get(Url("nothing"));
    auto file = engine::WebRequest::Get("file://" + m_Files.Path() + "/greeting_bundle");
    auto noFile = engine::WebRequest::Get("file://" + m_Files.Path() + "/nothing");
    Finish(ok);
    Finish(missing);
    Finish(file);
    Finish(noFile);
    EXPECT_TRUE(ok->error().empty());
    EXPECT_EQ(ok->data(), m_Bytes);
    EXPECT_EQ(ok->responseCode(), 200);
    // A reply with a failing status counts as an error, even though the server was reached and
    // answered.
    EXPECT_EQ(missing->error(), "HTTP error 404");
    EXPECT_EQ(file->data(), m_Bytes);
    EXPECT_FALSE(noFile->error().empty());
    // A scheme that is not supported still yields a request object, which ends with an error like
    // any other failure.
    auto other = engine::WebRequest::Get("ftp://127.0.0.1/x");
    Finish(other);
    EXPECT_FALSE(other->error().empty());
}

TEST_F(BundleDownloadTest, ACachedBundleIsStoredOnceAndReusedWhileItsBytesMatch) {
    auto first = engine::BundleDownload::GetCached(Url("greeting_bundle"), m_Hash);
    Finish(first);
    ASSERT_TRUE(first->assetBundle());
    EXPECT_TRUE(first->verified());
    EXPECT_FALSE(first->fromCache());
    EXPECT_TRUE(engine::BundleCache::IsVersionCached(Url("greeting_bundle"), m_Hash));
    // The entry's path is the cache folder, then the URL's file name without its query, then the
    // hash in text form. Two versions of one bundle would thus sit side by side in one folder.
    const fs::path entry = fs::path(engine::BundleCache::CachePath()) / "greeting_bundle" / m_Hash.ToString();
    ASSERT_TRUE(fs::is_regular_file(entry));
    for (const auto& e : fs::directory_iterator(entry.parent_path()))
        EXPECT_EQ(e.path(), entry) << "no temporary file is left";

    auto second = engine::BundleDownload::GetCached(Url("greeting_bundle"), m_Hash);
    // No Finish comes before this check: a hit must be complete when GetCached returns, without a
    // single frame.
    EXPECT_TRUE(second->isDone());  // from the cache at once
    EXPECT_TRUE(second->fromCache());
    EXPECT_EQ(m_Server.Hits("/greeting_bundle"), 1);

    // A damaged entry is found out on reuse, deleted and fetched again.
    std::ofstream(entry, std::ios::binary | std::ios::trunc) << "damaged";
    auto third = engine::BundleDownload::GetCached(Url("greeting_bundle"), m_Hash);
    Finish(third);
    ASSERT_TRUE(third->assetBundle());
    EXPECT_FALSE(third->fromCache());
    // The second hit proves that the damaged entry was not used: its bytes no longer give the hash
    // they are stored under.
    EXPECT_EQ(m_Server.Hits("/greeting_bundle"), 2);
    engine::BundleCache::Flush();  // the save's batch (else the frame's end flushes it once due)
    // The damaged file held 7 bytes, so the full size shows that the new save has replaced it.
    EXPECT_EQ(fs::file_size(entry), m_Bytes.size());
}

TEST_F(BundleDownloadTest, BytesThatDoNotMatchTheHashAreRefusedAndNeverCached) {
    std::vector<uint8_t> tampered = m_Bytes;
    // Flipping one bit keeps the length the same, so comparing sizes could not tell this file from
    // the good one.
    tampered.back() ^= 1;
    Put("greeting_bundle", tampered);
    // Both ways in must refuse the bytes: the one that would save them and the one that never
    // touches the cache.
    for (bool cached : {true, false}) {
        auto d = cached ? engine::BundleDownload::GetCached(Url("greeting_bundle"), m_Hash)
                        : engine::BundleDownload::Get(Url("greeting_bundle"), m_Hash);
        Finish(d);
        EXPECT_FALSE(d->assetBundle());
        EXPECT_NE(d->error().find("do not match its hash"), std::string::npos) << d->error();
    }
    EXPECT_FALSE(engine::BundleCache::IsVersionCached(Url("greeting_bundle"), m_Hash));
    // Without a hash nothing can be checked: loaded, not cached.
    auto unchecked = engine::BundleDownload::GetCached(Url("greeting_bundle"), engine::Hash128());
    // The altered bundle still parses, so without a hash it loads; verified() is what tells the
    // caller that nothing vouched for it.
    Finish(unchecked);
    EXPECT_TRUE(unchecked->assetBundle());
    EXPECT_FALSE(unchecked->verified());
    // Even the bundle's folder is absent, so neither the refused download nor the unchecked one
    // got as far as a save.
    EXPECT_FALSE(fs::exists(fs::path(engine::BundleCache::CachePath()) / "greeting_bundle"));
}

// The main loop does not hold a download's end back by its frame rate: at a
// frame an hour, the frame after the transfer has ended comes at once (were
// it held back, the test would run out of its time).
TEST_F(BundleDownloadTest, TheMainLoopStepsAFrameAsSoonAsATransferHasEnded) {
    auto request = engine::WebRequest::Get(Url("greeting_bundle"));
    // The hook holds its own reference to the request and is asked from inside Run, so the loop
    // ends on the first frame that sees the transfer done.
    engine::App::SetInputHook("test.quit", [request] {
        if (request->isDone()) engine::App::RequestQuit();
    });
    engine::App::Run(1.0f / 3600.0f, 3);
    // The hook would otherwise outlive this test, and with it the request it captured.
    engine::App::RemoveInputHook("test.quit");
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->data(), m_Bytes);
}

TEST(BundleCacheNames, OnlyPlainFileNamesAreCacheFolders) {
    // An empty name means that the URL gets no cache folder. The query is cut off first, so
    // "ui_menu?p=1" gives "ui_menu"; "..", which would lead out of the cache, an encoded slash and
    // a space are each refused whole rather than repaired.
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/Android/ui/ui_menu?p=1", "ui_menu"}, {"file:///x/y/1001_prefab", "1001_prefab"},
        {"http://h/a/..", ""}, {"http://h/a/", ""}, {"http://h/a/b%2f..", ""}, {"http://h/a/x y", ""}};
    for (const auto& [url, name] : cases) EXPECT_EQ(engine::BundleCache::FileNameOf(url), name) << url;
}

}  // namespace
