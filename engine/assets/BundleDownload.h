#pragma once
// engine::BundleDownload: fetches a bundle by address and makes it a loaded
// AssetBundle, as an asynchronous operation.
//
// - Get(url, expected): a plain download, bypassing the cache. When an
//   expected hash is given, bytes that do not match it are refused.
// - GetCached(url, hash): with a hash, the bundle comes from the cache entry
//   of the address's file name and that hash when there is a sound one (done
//   at once), else it is downloaded, checked against the hash and stored in
//   the cache; bytes that do not match are refused and never stored. With the
//   zero hash there is nothing to check a cache entry against, so the bundle
//   is downloaded and not cached.
// A refused or unreadable download is done with an error and no bundle.
#include <memory>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/assets/Hash128.h"

namespace engine {

class AssetBundle;
class WebRequest;

class BundleDownload : public AsyncOperation {
public:
    static std::shared_ptr<BundleDownload> Get(std::string url, Hash128 expected = {});
    static std::shared_ptr<BundleDownload> GetCached(std::string url, Hash128 hash);

    const std::string& url() const { return m_Url; }
    // Null until done, and when the download failed.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return m_Bundle; }
    const std::string& error() const { return m_Error; }
    float progress() const;
    bool fromCache() const { return m_FromCache; }
    // Whether the bundle's bytes were checked against a hash.
    bool verified() const { return m_Verified; }
    // Ends a download in flight: done with the error "aborted".
    void Dispose();

    void Step() override;

private:
    BundleDownload(std::string url, Hash128 hash, bool cached)
        : m_Url(std::move(url)), m_Hash(hash), m_Cached(cached) {}
    void Start();
    void Finish();

    std::string m_Url;
    Hash128 m_Hash;
    bool m_Cached = false;
    bool m_FromCache = false;
    bool m_Verified = false;
    std::shared_ptr<WebRequest> m_Request;
    std::shared_ptr<AssetBundle> m_Bundle;
    std::string m_Error;
};

}  // namespace engine
