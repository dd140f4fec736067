#pragma once
// The arena review cache: every battle of the server's history is kept in a
// file of its own in the client's data folder, so battles that have dropped
// out of the history still show in the replay list.
//
// A file is named by the battle time in decimal; a second battle of the same
// second (of this or another character on the device) gets the time plus
// k * 2^32 (k = 1, 2, ...), so names stay decimal digits and never overwrite
// a file. The names of a character's files, oldest first, are kept joined
// with ";" in the preference "ReviewFileList_" + character id. Names read
// from the preference are checked (canonical decimal digits that name a
// battle time) before any file is touched; a bad name is logged and dropped.
// Files are written whole through a temporary file and a rename, in the
// format of PvPReviewFormat; a file that is not in that format, or of another
// version, is logged, deleted and dropped from the list.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/PvPReviewDB.h"

class BioHeroData;
class BioHeroPlayerData;
class PvPReviewData;

class PvPReviewCache {
public:
    using ReviewList = std::vector<std::shared_ptr<PvPReviewData>>;

    // Files live in `folder` (the script bridge's data folder).
    explicit PvPReviewCache(std::string folder);

    // Synchronises the cache with `history` (the server's battles, newest
    // first) for character `charID`:
    // - new battles (later than the newest listed file) are written and listed;
    // - the list keeps at most ten names (more only when more than ten new
    //   battles arrive at once): the oldest are evicted and their files deleted;
    // - listed battles no longer in the history are read back and appended,
    //   newest first, after the server's battles.
    // A file that cannot be written is logged and not listed (it is tried
    // again next time). True when the list holds any battle afterwards.
    bool SaveAndLoadPvPReviewDB(ReviewList& history, int charID);

    // ---- records ----
    static void SetPvPReviewDB(PvPReviewDB& reviewDB, const PvPReviewData& reviewData);
    static void SetPvPReviewPlayerDB(PvPReviewPlayerDB& playerDB, const BioHeroPlayerData& playerData);
    // Logs an error and leaves the record empty when an accessory or the
    // spirit record is missing; a missing equipment record logs an error and
    // leaves its piece as constructed.
    static void SetPvPReviewHeroDB(PvPReviewHeroDB& heroDB, const BioHeroData& heroData);
    static std::shared_ptr<PvPReviewData> CreatePvPReviewData(const PvPReviewDB& reviewDB);
    // Heroes of empty team places (hero id 0) are left out.
    static void CreateBioHeroPlayerData(const PvPReviewPlayerDB& playerDB, BioHeroPlayerData& playerData);
    static std::shared_ptr<BioHeroData> CreateBioHeroData(const PvPReviewHeroDB& heroDB, int index);

    // ---- files ----
    enum class ELoadResult { Loaded, Missing, Rejected };
    // Writes the file through a temporary file; false (logged) on failure.
    bool SaveFile(const std::string& name, const PvPReviewDB& reviewDB) const;
    // Reads a file: Missing when there is none; Rejected (logged) when it is
    // unreadable, not a review file or not of the current version.
    ELoadResult LoadFile(const std::string& name, PvPReviewDB& reviewDB) const;
    // Deletes the file when it exists; false (logged) when it could not be deleted.
    bool RemoveFile(const std::string& name) const;

    // ---- names ----
    // The battle time a file name stands for; nothing for a name that is not
    // canonical decimal digits of a battle time (with its same-second number).
    static std::optional<int> TimeOfName(std::string_view name);
    // The name of the `k`-th file of a battle second (0 for the first).
    static std::string NameOf(int time, uint32_t k);
    // The preference key of a character's list.
    static std::string ListKey(int charID);

    static constexpr int kMaxSameSecond = 1024;

private:
    std::filesystem::path PathOf(const std::string& name) const;

    std::filesystem::path m_Folder;
};
