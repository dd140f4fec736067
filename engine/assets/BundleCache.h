#pragma once
// engine::BundleCache: the device's cache of downloaded bundles, in the folder
// "bundlecache" of the persistent data folder. A cached bundle is known by the
// file name of its address (the part after the last '/', without the query)
// and its 128-bit hash: "<cache>/<file name>/<hash>". Entries are written
// through engine::AtomicFile (a temporary file and a rename), so a crash never
// leaves a partial entry, read without following links, and re-hashed
// whenever they are used: an entry whose bytes no longer match its hash is
// deleted and counts as not cached.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Hash128.h"

namespace engine {

class BundleCache {
public:
    static bool ready() { return true; }
    static std::string CachePath();

    // The file name a cache entry of this address is filed under; empty when
    // the address names no file that may be used as a folder name (only
    // letters, digits, '.', '_', '-' and '$'; never "." or "..").
    static std::string FileNameOf(std::string_view url);

    // Whether an entry exists (its bytes are checked only when it is used).
    static bool IsVersionCached(std::string_view url, const Hash128& hash);
    // The entry's bytes when they match the hash; a damaged entry is deleted.
    static std::optional<std::vector<uint8_t>> Read(std::string_view url, const Hash128& hash);
    // Writes the entry (temporary file, flush to disk, rename); false with a
    // logged error when the cache cannot be written.
    static bool Store(std::string_view url, const Hash128& hash, std::span<const uint8_t> bytes);
    // Deletes every entry.
    static bool ClearCache();
};

}  // namespace engine
