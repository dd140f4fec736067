#pragma once
// engine::BundleCache: the device's cache of downloaded bundles, in the folder
// "bundlecache" of the persistent data folder. A cached bundle is known by the
// file name of its address (the part after the last '/', without the query)
// and its 128-bit hash: "<cache>/<file name>/<hash>".
//
// Entries are reached through the cache folder and the bundle's folder opened
// without following links: a link planted in place of either is refused, and
// nothing is read, written or deleted through it. An entry is checked against
// its hash whenever it is tested or used; one whose bytes do not match (or
// that is too large to be a bundle) is deleted and counts as not cached.
//
// Saves are batched: Store writes the bytes to a temporary file in the
// bundle's folder at once, and Flush makes every pending temporary file
// durable with one sync of the cache's file system and then renames each into
// place. The engine flushes at the end of a frame once the oldest pending
// save is a second old (in App::Run, in the wait before the next paced frame,
// so that no load's frames that run at once wait on the sync), and at quit;
// a batch is flushed once kBatch saves
// are pending, an entry still pending before it is read, and the patch
// flushes when it ends.
// A kill or a crash at any moment leaves each entry whole or absent; a
// temporary file left by a killed save is removed when its folder is next
// written.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Hash128.h"

namespace engine {

class BundleCache {
public:
    // The largest entry read (a bundle download is at most as large).
    static constexpr std::size_t kMaxEntryBytes = 64u * 1024 * 1024;

    static bool ready() { return true; }
    static std::string CachePath();

    // The file name a cache entry of this address is filed under; empty when
    // the address names no file that may be used as a folder name (only
    // letters, digits, '.', '_', '-' and '$'; never "." or "..").
    static std::string FileNameOf(std::string_view url);

    // Whether a sound entry exists: its bytes are read and checked against
    // the hash, and a damaged entry is deleted.
    static bool IsVersionCached(std::string_view url, const Hash128& hash);
    // The entry's bytes when they match the hash; a damaged entry is deleted.
    static std::optional<std::vector<uint8_t>> Read(std::string_view url, const Hash128& hash);
    // Writes the entry's bytes to a temporary file of its folder; the entry
    // appears at the next Flush. False with a logged error when the cache
    // cannot be written (a link on its folder included).
    static bool Store(std::string_view url, const Hash128& hash, std::span<const uint8_t> bytes);
    // Saves pending at most: a larger batch is flushed at once.
    static constexpr int kBatch = 1024;
    // One sync for every pending entry, then each is renamed into place.
    static void Flush();
    // Flush when the batch is due (see above); the end of every frame.
    static void FlushIfDue();
    static int PendingCount();
    // Syncs made by Flush since the world began (one per batch).
    static int SyncCount();
    // Deletes every entry (pending ones included).
    static bool ClearCache();

    // ---- test control (reset with the world) ----
    // Called at each step of a save ("written", "synced", "renamed"), so a
    // test can end the process there.
    static void SetStepHook(std::function<void(const char* step)> hook);
};

}  // namespace engine
