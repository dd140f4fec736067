/*
 * Keeps a character's PvP battle reviews as one file per battle, with the list of file names
 * stored in the preferences. SaveAndLoadPvPReviewDB drives the rest: it reads the list, deletes
 * the oldest files over the limit, writes the battles the list does not cover, reads back listed
 * battles the history lacks, and stores the new list. A file's name encodes its battle time, and
 * PathOf turns only names that TimeOfName accepts into paths. Battles become records through the
 * Set functions on the way to disk and battles again through the Create functions on the way back.
 */
#include "data/player/PvPReviewCache.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "data/player/BioHeroData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/EquipData.h"
#include "data/player/PvPReviewData.h"
#include "data/player/PvPReviewFormat.h"
#include "data/player/SpiritData.h"
#include "data/player/TrophyData.h"
#include "data/tables/VarDefine.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace fs = std::filesystem;

namespace {

// A listed file with the time decoded from its name, so ordering and counting need no file access.
struct ListedName {
    std::string name;
    int time = 0;
};

// Empty pieces are kept: "a;;b" gives three pieces and an empty text gives one empty piece, so the
// caller has to skip them.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return pieces;
        start = end + 1;
    }
}

}  // namespace

PvPReviewCache::PvPReviewCache(std::string folder) {
    fs::path normal = fs::path(std::move(folder)).lexically_normal();
    // A trailing separator survives normalising as an empty last element. Left in, the folder
    // would never equal the parent path that PathOf compares it with, and each name would be
    // refused.
    if (!normal.empty() && normal.filename().empty()) normal = normal.parent_path();
    m_Folder = std::move(normal);
}

// The list belongs to one character, but file names carry no character id. Lists of several
// characters can therefore meet in one folder, which is why new names are also checked against the
// disk.
std::string PvPReviewCache::ListKey(int charID) {
    return std::string(VarDefine::PVP_REVIEW_FILES_HEADER) + "_" + std::to_string(charID);
}

// The time fills the low 32 bits and k, the number within the same second, the high ones: time
// 1000 gives "1000" for k 0 and "4294968296" for k 1.
std::string PvPReviewCache::NameOf(int time, uint32_t k) {
    return std::to_string((static_cast<uint64_t>(k) << 32) | static_cast<uint32_t>(time));
}

std::optional<int> PvPReviewCache::TimeOfName(std::string_view name) {
    // Nineteen digits stay below 2^64, so the sum built below cannot overflow.
    if (name.empty() || name.size() > 19) return std::nullopt;
    // Refusing leading zeros leaves one spelling per value, so comparing names as text is enough
    // to find duplicates.
    if (name.size() > 1 && name.front() == '0') return std::nullopt;
    uint64_t value = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    const uint64_t time = value & 0xFFFFFFFFu;
    // A negative time cast to 32 bits lands above this limit, so a name made from one is refused.
    if (time > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    if ((value >> 32) >= static_cast<uint64_t>(kMaxSameSecond)) return std::nullopt;
    return static_cast<int>(time);
}

// An empty path means the name was refused; callers must test for it before touching the disk. An
// accepted name is digits only, and the parent check confirms that the result lies directly in the
// folder.
fs::path PvPReviewCache::PathOf(const std::string& name) const {
    if (!TimeOfName(name)) return {};
    fs::path path = (m_Folder / name).lexically_normal();
    if (path.parent_path() != m_Folder) return {};
    return path;
}

// ---- synchronisation ----

bool PvPReviewCache::SaveAndLoadPvPReviewDB(ReviewList& history, int charID) {
    const std::string key = ListKey(charID);
    std::reverse(history.begin(), history.end());  // oldest first

    const std::string stored = engine::Prefs::GetString(key);
    if (!stored.empty()) engine::Log::Warning("[Pvp review Read] Files : " + stored);
    std::vector<ListedName> oldNames;
    std::unordered_set<std::string> taken;
    for (const std::string& piece : Split(stored, ';')) {
        if (piece.empty()) continue;
        const std::optional<int> time = TimeOfName(piece);
        if (!time) {
            engine::Log::Error("[Pvp review] not a review file name, dropped from the list: \"" + piece + "\"");
            continue;
        }
        // The set has two uses: it finds repeated names here and keeps listed names from being
        // given to new battles below.
        if (!taken.insert(piece).second) {
            engine::Log::Error("[Pvp review] file listed twice, dropped from the list: " + piece);
            continue;
        }
        oldNames.push_back({piece, *time});
    }

    // Battles later than the newest listed file; of the newest file's second,
    // those past the ones already listed.
    const bool anyOld = !oldNames.empty();
    // Relies on the list being stored oldest first. With no list the limit is 0, so each battle
    // with a positive time counts as new.
    const int last = anyOld ? oldNames.back().time : 0;
    // Several battles can share the newest second. If two files of second 1000 are listed and the
    // history holds three battles of it, the first two count as saved and the third is fresh.
    const auto listedAtLast =
        std::count_if(oldNames.begin(), oldNames.end(), [&](const ListedName& n) { return n.time == last; });
    std::vector<std::shared_ptr<PvPReviewData>> fresh;
    long seenAtLast = 0;
    for (const std::shared_ptr<PvPReviewData>& battle : history) {
        if (battle == nullptr) continue;
        if (battle->m_Time > last)
            fresh.push_back(battle);
        else if (anyOld && battle->m_Time == last && ++seenAtLast > listedAtLast)
            fresh.push_back(battle);
    }

    // Eviction: the oldest names go first; a file that cannot be deleted stays listed.
    const std::size_t keep = static_cast<std::size_t>(VarDefine::PVP_REVIEW_SAVE_FILES);
    const std::size_t total = oldNames.size() + fresh.size();
    // Were the limit 10, 8 listed files and 5 fresh battles would evict 3. The count is capped at
    // the listed files, as fresh battles are not evicted here.
    const std::size_t evict = total > keep ? std::min(total - keep, oldNames.size()) : 0;
    std::vector<ListedName> stuck;
    for (std::size_t i = 0; i < evict; ++i)
        if (!RemoveFile(oldNames[i].name)) stuck.push_back(oldNames[i]);
    std::vector<ListedName> kept(oldNames.begin() + static_cast<std::ptrdiff_t>(evict), oldNames.end());

    // New battles, oldest first, each under a name no file has yet.
    std::vector<ListedName> written;
    for (const std::shared_ptr<PvPReviewData>& battle : fresh) {
        // NameOf would turn a negative time into a name that TimeOfName refuses.
        if (battle->m_Time < 0) continue;
        std::string name;
        // Takes the lowest free k. Names evicted above are still in the taken set, so a name that
        // stayed listed because its deletion failed is not handed out again.
        for (uint32_t k = 0; k < static_cast<uint32_t>(kMaxSameSecond) && name.empty(); ++k) {
            std::string candidate = NameOf(battle->m_Time, k);
            std::error_code ec;
            // Anything under the name, a link included, keeps it taken.
            if (taken.count(candidate) == 0 && !fs::exists(fs::symlink_status(PathOf(candidate), ec)))
                name = std::move(candidate);
        }
        if (name.empty()) {
            engine::Log::Error("[Pvp review] no free file name for the battle of " + std::to_string(battle->m_Time));
            continue;
        }
        taken.insert(name);
        PvPReviewDB record;
        SetPvPReviewDB(record, *battle);
        // Only a file that was really written enters the list.
        if (SaveFile(name, record)) written.push_back({name, battle->m_Time});
    }

    // Listed battles that the history no longer holds, newest back to oldest.
    // Of the listed files of one second, the newest ones stand for the
    // battles of that second still in the history.
    std::unordered_map<int, int> stillHeld;
    for (const std::shared_ptr<PvPReviewData>& battle : history)
        if (battle != nullptr) ++stillHeld[battle->m_Time];
    // Fresh battles have no listed file, so they are taken off; what remains is how many listed
    // files of each second the history already covers. With two battles of second 1000, none
    // fresh, and three kept files of it, the two newest files are skipped and the oldest is read.
    for (const std::shared_ptr<PvPReviewData>& battle : fresh) --stillHeld[battle->m_Time];
    std::unordered_set<std::string> dropped;
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        // A second the history lacks starts at 0 here, so its files go straight to loading.
        int& held = stillHeld[it->time];
        if (held > 0) {
            --held;
            continue;
        }
        PvPReviewDB record;
        switch (LoadFile(it->name, record)) {
            case ELoadResult::Missing:
                engine::Log::Warning("[Pvp review] file missing, dropped from the list: " + it->name);
                dropped.insert(it->name);
                break;
            // The name leaves the list even if the deletion fails. A file left behind still blocks
            // its name, since the search for a free name looks at the disk.
            case ELoadResult::Rejected:
                RemoveFile(it->name);
                dropped.insert(it->name);
                break;
            case ELoadResult::Loaded:
                // A record whose own side is another character stays listed but is not shown.
                // Since the walk runs from newest to oldest, inserting at the front leaves the
                // battles read back oldest first.
                if (record.m_selfPlayer.m_ID == charID) history.insert(history.begin(), CreatePvPReviewData(record));
                break;
        }
    }

    std::string joined;
    auto append = [&](const ListedName& listed) {
        if (dropped.count(listed.name) != 0) return;
        if (!joined.empty()) joined += ';';
        joined += listed.name;
    };
    // Stuck, kept, written is oldest to newest, the order the next run needs: it takes the last
    // name as the newest and evicts from the front, so stuck files are tried again first.
    for (const ListedName& listed : stuck) append(listed);
    for (const ListedName& listed : kept) append(listed);
    for (const ListedName& listed : written) append(listed);
    engine::Prefs::SetString(key, joined);
    engine::Log::Warning("[Pvp review saved]Files : " + joined);

    std::reverse(history.begin(), history.end());
    // Tells only whether there is anything to show; failed writes are logged and do not change the
    // result.
    return !history.empty();
}

// ---- files ----

bool PvPReviewCache::SaveFile(const std::string& name, const PvPReviewDB& reviewDB) const {
    const fs::path path = PathOf(name);
    if (path.empty()) {
        engine::Log::Error("[Pvp review] not a review file name: \"" + name + "\"");
        return false;
    }
    std::error_code ec;
    fs::create_directories(m_Folder, ec);
    // create_directories also returns false when the folder already exists, so the error code
    // decides and not the return value.
    if (ec) {
        engine::Log::Error("[Pvp review] could not write file " + name + ": " + ec.message());
        return false;
    }
    const std::vector<uint8_t> bytes = PvPReviewFormat::Encode(reviewDB);
    std::string error;
    if (!engine::AtomicFile::Write(path.string(),
                                   std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error)) {
        engine::Log::Error("[Pvp review] could not write file " + name + ": " + error);
        return false;
    }
    return true;
}

// Fills reviewDB only when the result is Loaded; on the other results it is left as it was.
PvPReviewCache::ELoadResult PvPReviewCache::LoadFile(const std::string& name, PvPReviewDB& reviewDB) const {
    const fs::path path = PathOf(name);
    const std::optional<int> time = TimeOfName(name);
    auto reject = [&](const std::string& why) {
        engine::Log::Error("[Pvp review] file " + name + " rejected: " + why);
        return ELoadResult::Rejected;
    };
    if (path.empty() || !time) return reject("not a review file name");
    // Only a regular file of the folder itself: a link (to a file outside
    // the folder or anywhere else) is refused, never followed.
    std::string text;
    std::string error;
    bool missing = false;
    // Absence is kept apart from other failures because the caller deletes a rejected file but
    // merely unlists a missing one.
    if (!engine::AtomicFile::ReadRegular(path.string(), PvPReviewFormat::kMaxFileBytes, text, &error, &missing))
        return missing ? ELoadResult::Missing : reject(error);
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    std::optional<PvPReviewDB> record = PvPReviewFormat::Decode(bytes, error);
    if (!record) return reject(error);
    if (record->m_version != VarDefine::PVP_REVIEW_FILE_VERSION)
        return reject("version " + std::to_string(record->m_version));
    // The name has to agree with the content, because eviction and the count per second go by the
    // time in the name: a file named "2000" holding a battle of time 1000 is rejected.
    if (record->m_Time != *time) return reject("battle time " + std::to_string(record->m_Time));
    reviewDB = std::move(*record);
    return ELoadResult::Loaded;
}

// True means that the name may leave the list, not that a file was deleted: a refused name, an
// absent file and something other than a regular file all give true. Only a failed deletion gives
// false.
bool PvPReviewCache::RemoveFile(const std::string& name) const {
    const fs::path path = PathOf(name);
    if (path.empty()) {
        engine::Log::Error("[Pvp review] not a review file name: \"" + name + "\"");
        return true;
    }
    std::error_code ec;
    // Looks at the entry itself without following a link, so a link counts as not regular and is
    // left in place.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (!fs::exists(status)) return true;
    if (!fs::is_regular_file(status)) {
        engine::Log::Error("[Pvp review] not a review file, left in place: " + name);
        return true;
    }
    if (!fs::remove(path, ec) || ec) {
        engine::Log::Error("[Pvp review] could not delete file " + name + ": " + ec.message());
        return false;
    }
    return true;
}

// ---- records ----

void PvPReviewCache::SetPvPReviewDB(PvPReviewDB& reviewDB, const PvPReviewData& reviewData) {
    // LoadFile accepts this version alone, so changing the constant makes the existing files
    // rejected, and deleted, when they are next read.
    reviewDB.m_version = VarDefine::PVP_REVIEW_FILE_VERSION;
    reviewDB.m_CharID = reviewData.m_CharID;
    reviewDB.m_Time = reviewData.m_Time;
    reviewDB.m_Point = reviewData.m_Point;
    reviewDB.m_PointChange = reviewData.m_PointChange;
    reviewDB.m_Rainking = reviewData.m_Rainking;
    reviewDB.m_RainkingChange = reviewData.m_RainkingChange;
    // A missing side is left as the record's default player.
    if (reviewData.m_selfPlayerData != nullptr) SetPvPReviewPlayerDB(reviewDB.m_selfPlayer, *reviewData.m_selfPlayerData);
    if (reviewData.m_matchPlayerData != nullptr)
        SetPvPReviewPlayerDB(reviewDB.m_matchPlayer, *reviewData.m_matchPlayerData);
}

void PvPReviewCache::SetPvPReviewPlayerDB(PvPReviewPlayerDB& playerDB, const BioHeroPlayerData& playerData) {
    // CopyCardFrom appends the buff lists, so playerDB must be a new record or the buffs would
    // pile up. The same holds for playerData in CreateBioHeroPlayerData.
    playerDB.CopyCardFrom(playerData);
    engine::Log::Warning(" SetPvPReviewPlayerDB CharacterRefineBuffCount " +
                         std::to_string(playerData.m_CharacterRefineBuffCount));
    for (std::size_t place = 0; place < PvPReviewPlayerDB::kHeroCount; ++place) {
        PvPReviewHeroDB heroDB;
        const auto hero = place < playerData.m_BioHeroData.size()
                              ? std::dynamic_pointer_cast<BioHeroData>(playerData.m_BioHeroData[place])
                              : nullptr;
        if (hero != nullptr) SetPvPReviewHeroDB(heroDB, *hero);
        // Each place is written, with a default record where there is no hero, so later heroes
        // keep their positions.
        playerDB.m_Heros[place] = std::move(heroDB);
    }
}

void PvPReviewCache::SetPvPReviewHeroDB(PvPReviewHeroDB& heroDB, const BioHeroData& heroData) {
    const auto left = std::dynamic_pointer_cast<TrophyData>(heroData.GetEquip(eHET_TrophyLeft));
    const auto right = std::dynamic_pointer_cast<TrophyData>(heroData.GetEquip(eHET_TrophyRight));
    // Trophies and spirit are checked before the first field is set, so a hero lacking one of them
    // leaves heroDB untouched and not half filled.
    if (left == nullptr || right == nullptr) {
        engine::Log::Error("PVP Rieview 戰利品為空");
        return;
    }
    const auto spirit = std::dynamic_pointer_cast<SpiritData>(heroData.GetEquip(eHET_Spirit));
    if (spirit == nullptr) {
        engine::Log::Error("PVP Rieview 星魄為空");
        return;
    }
    heroDB.m_CharID = heroData.CharID;
    heroDB.m_HeroId = heroData.GetHeroID();
    heroDB.m_HeroLv = heroData.Lv();
    heroDB.m_HeroStar = heroData.Star();
    heroDB.m_Trophy_0 = left->AccessoryItemID;
    heroDB.m_Trophy_1 = right->AccessoryItemID;
    heroDB.m_Trophy_0_Lv = left->Lv;
    heroDB.m_Trophy_1_Lv = right->Lv;
    heroDB.m_Spirit = spirit->SpiritItemID;
    // Missing ranks become 0 and surplus ones are cut: ranks {3, 1} are stored as 3, 1 and then
    // zeros.
    for (std::size_t k = 0; k < heroDB.SpellClass.size(); ++k)
        heroDB.SpellClass[k] = k < heroData.SpellLearnRankList.size() ? heroData.SpellLearnRankList[k] : 0;
    heroDB.EquipArray.clear();
    for (int slot = eHET_BaseBegin; slot < eHET_BaseEnd; ++slot) {
        // The entry is added before the equipment is checked, so an empty slot keeps a default
        // piece and the following pieces do not shift.
        SBioHeroEquip& piece = heroDB.EquipArray.emplace_back();
        const auto equip = std::dynamic_pointer_cast<EquipData>(heroData.GetEquip(static_cast<EHeroEquipType>(slot)));
        if (equip == nullptr) {
            engine::Log::Error("PVP Rieview 裝備為空");
            continue;
        }
        piece.m_EquipLv = equip->Lv;
        piece.m_EquipItemID = equip->ID;
        piece.m_EquipEmbedGemID = equip->GemItemID;
        for (std::size_t k = 0; k < piece.m_EquipGemBuff.size() && k < equip->EquipBuffList.size(); ++k)
            piece.m_EquipGemBuff[k] = equip->EquipBuffList[k];
    }
    uint64_t bits = 0;
    // Id n sets bit n - 1, so ids {1, 3} give 5. The mask keeps the shift below 64, beyond which
    // it would be undefined.
    for (int id : heroData.Astrolabes) bits |= uint64_t{1} << (static_cast<uint32_t>(id - 1) & 63u);
    heroDB.AstrolabesBits = static_cast<int64_t>(bits);
    engine::Log::Warning("_AstrolabesBits " + std::to_string(heroDB.AstrolabesBits));
}

std::shared_ptr<PvPReviewData> PvPReviewCache::CreatePvPReviewData(const PvPReviewDB& reviewDB) {
    auto data = std::make_shared<PvPReviewData>();
    data->m_HistoryIndex = 0;
    data->m_CharID = reviewDB.m_CharID;
    data->m_Time = reviewDB.m_Time;
    data->m_Point = reviewDB.m_Point;
    data->m_PointChange = reviewDB.m_PointChange;
    data->m_Rainking = reviewDB.m_Rainking;
    data->m_RainkingChange = reviewDB.m_RainkingChange;
    // Both player objects must already exist after construction, as they are written through here
    // without a null check.
    CreateBioHeroPlayerData(reviewDB.m_selfPlayer, *data->m_selfPlayerData);
    CreateBioHeroPlayerData(reviewDB.m_matchPlayer, *data->m_matchPlayerData);
    return data;
}

void PvPReviewCache::CreateBioHeroPlayerData(const PvPReviewPlayerDB& playerDB, BioHeroPlayerData& playerData) {
    playerData.CopyCardFrom(playerDB);
    engine::Log::Warning(" CreateBioHeroPlayerData m_CharacterRefineBuffCount " +
                         std::to_string(playerDB.m_CharacterRefineBuffCount));
    for (std::size_t place = 0; place < playerDB.m_Heros.size(); ++place) {
        if (playerDB.m_Heros[place].m_HeroId == 0) continue;
        // The list is filled without gaps, but each hero gets its original place: heroes at places
        // 0 and 2 become two entries with the indexes 0 and 2.
        playerData.m_BioHeroData.push_back(CreateBioHeroData(playerDB.m_Heros[place], static_cast<int>(place)));
    }
}

std::shared_ptr<BioHeroData> PvPReviewCache::CreateBioHeroData(const PvPReviewHeroDB& heroDB, int index) {
    std::vector<SBioHeroEquip> equips = heroDB.EquipArray;
    // Brings the list to exactly eHET_BaseEnd pieces, adding default ones to a shorter record.
    equips.resize(eHET_BaseEnd);
    const auto& spells = heroDB.SpellClass;
    // The literal zeros are arguments the record has no values for. SpellClass needs at least six
    // entries, as they are read by fixed index.
    return std::make_shared<BioHeroData>(heroDB.m_CharID, index, heroDB.m_HeroId, heroDB.m_HeroLv, heroDB.m_HeroStar,
                                         0u, equips, heroDB.m_Trophy_0, heroDB.m_Trophy_1, heroDB.m_Trophy_0_Lv,
                                         heroDB.m_Trophy_1_Lv, heroDB.m_Spirit, spells[0], spells[1], spells[2],
                                         spells[3], spells[4], spells[5], 0, 0, 0u, heroDB.AstrolabesBits);
}
