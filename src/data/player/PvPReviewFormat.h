#pragma once
// The byte format of a review file: one CBOR map (RFC 8949) holding the
// battle record and its two sides, with a format tag and the record version.
//
//   { "format": "tzclient-pvp-review", "m_version": 5, "m_CharID": ..., "m_Time": ...,
//     "m_Point", "m_PointChange", "m_Rainking", "m_RainkingChange",
//     "m_selfPlayer": side, "m_matchPlayer": side }
//   side: every field of PvPReviewPlayerDB by its name; lists and arrays as
//     CBOR arrays (m_closet_id 4, m_ExtBuff 3, m_Heros 4 heroes)
//   hero: every field of PvPReviewHeroDB by its name; SpellClass 6,
//     EquipArray up to 4 pieces { "m_EquipItemID", "m_EquipLv",
//     "m_EquipEmbedGemID", "m_EquipGemBuff" (4) }; AstrolabesBits a 64-bit integer
//
// The reader accepts exactly this shape: every key present with its type,
// no other key, integers within 32 bits (AstrolabesBits 64), sizes as above.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/player/PvPReviewDB.h"

class PvPReviewFormat {
public:
    static constexpr const char* kFormatTag = "tzclient-pvp-review";
    // Larger files are refused without being parsed.
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;
    static constexpr std::size_t kMaxBuffs = 64;
    static constexpr std::size_t kMaxNameBytes = 256;

    static std::vector<uint8_t> Encode(const PvPReviewDB& record);
    // The record, or nothing with the reason in `error`. Any version number
    // is read; the caller decides which it accepts.
    static std::optional<PvPReviewDB> Decode(std::span<const uint8_t> bytes, std::string& error);
};
