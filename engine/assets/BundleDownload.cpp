/*
 * Obtains a bundle from the cache or over the network and ends through Complete in either case.
 * Start finishes at once on a usable cache entry; otherwise it begins a request, which Step polls
 * until Finish checks, loads and perhaps caches the bytes.
 */
#include "engine/assets/BundleDownload.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/net/WebRequest.h"

namespace engine {

std::shared_ptr<BundleDownload> BundleDownload::Get(std::string url, Hash128 expected) {
    // The shared_ptr must own the object before Start runs, because Start calls shared_from_this.
    std::shared_ptr<BundleDownload> d(new BundleDownload(std::move(url), expected, false));
    d->Start();
    return d;
}

std::shared_ptr<BundleDownload> BundleDownload::GetCached(std::string url, Hash128 hash) {
    std::shared_ptr<BundleDownload> d(new BundleDownload(std::move(url), hash, true));
    d->Start();
    return d;
}

void BundleDownload::Start() {
    const std::string name = BundleCache::FileNameOf(m_Url);
    if (m_Cached && m_Hash.isValid()) {
        // Read has already checked the hash, so a loaded bundle counts as verified. Bytes that do
        // not load fall through to a fresh download.
        if (auto bytes = BundleCache::Read(m_Url, m_Hash)) {
            std::string error;
            m_Bundle = AssetBundle::LoadFromMemory(*bytes, name, error);
            if (m_Bundle) {
                m_FromCache = true;
                m_Verified = true;
                Complete();
                return;
            }
        }
    }
    m_Request = WebRequest::Get(m_Url);
    AsyncOperation::Track(shared_from_this());
}

float BundleDownload::progress() const {
    if (isDone()) return 1.0f;
    return m_Request ? m_Request->downloadProgress() : 0.0f;
}

void BundleDownload::Step() {
    if (!m_Request) return;
    if (m_Request->isDone()) Finish();
}

void BundleDownload::Finish() {
    // Moving the request out makes later Steps do nothing, while the local pointer keeps it alive
    // for the reference to its data below.
    std::shared_ptr<WebRequest> request = std::move(m_Request);
    if (!request->error().empty()) {
        m_Error = request->error();
    } else {
        const std::vector<uint8_t>& bytes = request->data();
        // Without a valid hash the bytes are loaded unchecked and m_Verified is not set.
        if (m_Hash.isValid()) {
            Hash128 got = Hash128::Compute(bytes);
            if (got != m_Hash) {
                m_Error = "the bundle's bytes do not match its hash (expected " + m_Hash.ToString() + ", received " +
                          got.ToString() + ")";
            } else {
                m_Verified = true;
            }
        }
        if (m_Error.empty()) {
            std::string error;
            m_Bundle = AssetBundle::LoadFromMemory(bytes, BundleCache::FileNameOf(m_Url), error);
            if (!m_Bundle) {
                m_Error = "not a readable bundle: " + error;
                m_Verified = false;
            } else if (m_Cached && m_Hash.isValid()) {
                // Reached only with bytes that matched the hash and loaded. A failed save does not
                // fail the download.
                BundleCache::Store(m_Url, m_Hash, bytes);
            }
        }
    }
    Complete();
}

void BundleDownload::Dispose() {
    // Keeps a finished result from being overwritten with "aborted".
    if (isDone()) return;
    if (m_Request) {
        m_Request->Abort();
        m_Request.reset();
    }
    m_Error = "aborted";
    Complete();
}

}  // namespace engine
