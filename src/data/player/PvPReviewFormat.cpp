/*
 * Turns a battle record into CBOR bytes and back, refusing input that does not match exactly.
 * Encode builds one JSON tree from the inside out, equipment into heroes into sides into the
 * battle, and serialises it. Decode parses bytes into such a tree and walks it from the top with
 * one Reader per map; a mismatch at any depth throws Reject, which Decode turns into an error text
 * and an empty result. The keys are spelled out separately for writing and for reading, so a field
 * added, renamed or dropped on one side only makes written files unreadable.
 */
#include "data/player/PvPReviewFormat.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

using nlohmann::json;

namespace {

// ---- writing ----

json IntArray(std::span<const int> values) {
    // Starts as an explicit array: a default json is null and would stay null with no values to
    // push, and Array refuses null on reading.
    json out = json::array();
    for (int v : values) out.push_back(v);
    return out;
}

json WriteHero(const PvPReviewHeroDB& hero) {
    json equips = json::array();
    for (const SBioHeroEquip& equip : hero.EquipArray)
        equips.push_back({{"m_EquipItemID", equip.m_EquipItemID},
                          {"m_EquipLv", equip.m_EquipLv},
                          {"m_EquipEmbedGemID", equip.m_EquipEmbedGemID},
                          {"m_EquipGemBuff", IntArray(equip.m_EquipGemBuff)}});
    // A braced list whose entries are all pairs starting with a string becomes a map, here of
    // twelve keys; ReadHero has to fetch the same twelve.
    return {{"m_CharID", hero.m_CharID},       {"m_HeroId", hero.m_HeroId},
            {"m_HeroLv", hero.m_HeroLv},       {"m_HeroStar", hero.m_HeroStar},
            {"m_Trophy_0", hero.m_Trophy_0},   {"m_Trophy_1", hero.m_Trophy_1},
            {"m_Trophy_0_Lv", hero.m_Trophy_0_Lv}, {"m_Trophy_1_Lv", hero.m_Trophy_1_Lv},
            {"m_Spirit", hero.m_Spirit},       {"SpellClass", IntArray(hero.SpellClass)},
            {"EquipArray", std::move(equips)}, {"AstrolabesBits", hero.AstrolabesBits}};
}

json WriteSide(const PvPReviewPlayerDB& side) {
    json heroes = json::array();
    // Empty team places are written too, so a hero's index in the list stays its team place.
    for (const PvPReviewHeroDB& hero : side.m_Heros) heroes.push_back(WriteHero(hero));
    return {{"m_ID", side.m_ID},
            {"m_Power", side.m_Power},
            {"m_Level", side.m_Level},
            {"m_HeroAverageLevel", side.m_HeroAverageLevel},
            {"m_Name", side.m_Name},
            {"m_AbilityBuffCount", side.m_AbilityBuffCount},
            {"m_AbilityBuff", IntArray(side.m_AbilityBuff)},
            {"m_CharacterRefineBuffCount", side.m_CharacterRefineBuffCount},
            {"m_CharacterRefineBuff", IntArray(side.m_CharacterRefineBuff)},
            {"m_closet_id", IntArray(side.m_closet_id)},
            {"m_Gender", side.m_Gender},
            {"m_FaceStyle", side.m_FaceStyle},
            {"m_EyesColor", side.m_EyesColor},
            {"m_HairStyle", side.m_HairStyle},
            {"m_HairColor", side.m_HairColor},
            {"m_UsageType", side.m_UsageType},
            {"m_GenIndex", side.m_GenIndex},
            {"m_TeamID", side.m_TeamID},
            {"m_Icon", side.m_Icon},
            {"m_HpAdjust", side.m_HpAdjust},
            {"m_DamgeAdjust", side.m_DamgeAdjust},
            {"m_DefenseAdjust", side.m_DefenseAdjust},
            {"m_ExtBuff", IntArray(side.m_ExtBuff)},
            {"m_Heros", std::move(heroes)}};
}

// ---- reading: every step throws Reject with the path of what is wrong ----

struct Reject : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Checks one map while it is read: a key that is missing, of the wrong kind or out of bounds
// throws at once, and Done catches keys that were not asked for. Keys are looked up by name, so
// the order of the calls only decides which of several errors is reported.
class Reader {
public:
    Reader(const json& object, std::string path) : m_Object(object), m_Path(std::move(path)) {
        if (!m_Object.is_object()) throw Reject(m_Path + " is not a map");
    }

    const json& Field(const char* key) {
        const auto it = m_Object.find(key);
        if (it == m_Object.end()) throw Reject(m_Path + "." + key + " is missing");
        // Counts calls, not distinct keys, so a key must be fetched only once; a second fetch
        // would upset the comparison in Done.
        ++m_Read;
        return *it;
    }
    int Int(const char* key) { return ToInt(Field(key), m_Path + "." + key); }
    int64_t Int64(const char* key) {
        const json& value = Field(key);
        // Unsigned values are tested first because is_number_integer is true for them as well, and
        // a value from 2^63 up would turn negative in the conversion. Negative values are valid: a
        // mask with bit 63 set is stored as one and takes the signed path below.
        if (value.is_number_unsigned()) {
            if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                throw Reject(m_Path + "." + key + " is out of range");
            return static_cast<int64_t>(value.get<uint64_t>());
        }
        if (!value.is_number_integer()) throw Reject(m_Path + "." + key + " is not an integer");
        return value.get<int64_t>();
    }
    std::string Text(const char* key, std::size_t maxBytes) {
        const json& value = Field(key);
        if (!value.is_string()) throw Reject(m_Path + "." + key + " is not a text");
        // The limit counts bytes, not characters, and is tested through a reference so that an
        // overlong text is not copied.
        const std::string& text = value.get_ref<const std::string&>();
        if (text.size() > maxBytes) throw Reject(m_Path + "." + key + " is too long");
        return text;
    }
    const json& Array(const char* key, std::size_t minSize, std::size_t maxSize) {
        const json& value = Field(key);
        // Both bounds are inclusive. The kind is tested first because size() also answers for
        // other kinds: a map gives its number of keys, a plain number gives 1.
        if (!value.is_array() || value.size() < minSize || value.size() > maxSize)
            throw Reject(m_Path + "." + key + " is not a list of the expected length");
        return value;
    }
    std::vector<int> Ints(const char* key, std::size_t minSize, std::size_t maxSize) {
        const json& list = Array(key, minSize, maxSize);
        std::vector<int> out;
        for (std::size_t i = 0; i < list.size(); ++i)
            out.push_back(ToInt(list[i], m_Path + "." + key + "[" + std::to_string(i) + "]"));
        return out;
    }
    template <std::size_t N>
    void Fixed(const char* key, std::array<int, N>& out) {
        // Equal bounds demand exactly N values: for SpellClass, with N = 6, a list of 5 or 7 is
        // refused. The temporary list leaves out untouched when an element is bad.
        const std::vector<int> values = Ints(key, N, N);
        for (std::size_t i = 0; i < N; ++i) out[i] = values[i];
    }
    // Every key of the map was read: nothing unknown.
    void Done() const {
        // For example, ReadEquip fetches four keys; if the map holds a fifth, 4 != 5 throws.
        if (m_Read != m_Object.size()) throw Reject(m_Path + " has unknown fields");
    }
    const std::string& Path() const { return m_Path; }

    static int ToInt(const json& value, const std::string& path) {
        // The parser stores non-negative integers as unsigned. They are compared before
        // conversion, since 2^64 - 1 taken as int64_t would be -1 and pass the range check below.
        // So 2147483647 is accepted and 2147483648 refused.
        if (value.is_number_unsigned()) {
            if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                throw Reject(path + " is out of range");
            return static_cast<int>(value.get<uint64_t>());
        }
        // A floating-point value is refused even when it is whole, such as 3.0.
        if (!value.is_number_integer()) throw Reject(path + " is not an integer");
        const int64_t v = value.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            throw Reject(path + " is out of range");
        return static_cast<int>(v);
    }

private:
    // Held by reference, so the parsed document has to outlive the Reader and the references that
    // Field and Array hand out.
    const json& m_Object;
    // Goes into the error texts, for example review.m_selfPlayer.m_Heros[2].m_HeroLv.
    std::string m_Path;
    std::size_t m_Read = 0;
};

SBioHeroEquip ReadEquip(const json& object, const std::string& path) {
    Reader in(object, path);
    SBioHeroEquip equip;
    equip.m_EquipItemID = in.Int("m_EquipItemID");
    equip.m_EquipLv = in.Int("m_EquipLv");
    equip.m_EquipEmbedGemID = in.Int("m_EquipEmbedGemID");
    in.Fixed("m_EquipGemBuff", equip.m_EquipGemBuff);
    in.Done();
    return equip;
}

PvPReviewHeroDB ReadHero(const json& object, const std::string& path) {
    Reader in(object, path);
    PvPReviewHeroDB hero;
    hero.m_CharID = in.Int("m_CharID");
    hero.m_HeroId = in.Int("m_HeroId");
    hero.m_HeroLv = in.Int("m_HeroLv");
    hero.m_HeroStar = in.Int("m_HeroStar");
    hero.m_Trophy_0 = in.Int("m_Trophy_0");
    hero.m_Trophy_1 = in.Int("m_Trophy_1");
    hero.m_Trophy_0_Lv = in.Int("m_Trophy_0_Lv");
    hero.m_Trophy_1_Lv = in.Int("m_Trophy_1_Lv");
    hero.m_Spirit = in.Int("m_Spirit");
    in.Fixed("SpellClass", hero.SpellClass);
    // The list may be empty, as it is for an empty hero record, but the key itself must be
    // present.
    const json& equips = in.Array("EquipArray", 0, 4);
    for (std::size_t i = 0; i < equips.size(); ++i)
        hero.EquipArray.push_back(ReadEquip(equips[i], path + ".EquipArray[" + std::to_string(i) + "]"));
    hero.AstrolabesBits = in.Int64("AstrolabesBits");
    in.Done();
    return hero;
}

PvPReviewPlayerDB ReadSide(const json& object, const std::string& path) {
    Reader in(object, path);
    PvPReviewPlayerDB side;
    side.m_ID = in.Int("m_ID");
    side.m_Power = in.Int("m_Power");
    side.m_Level = in.Int("m_Level");
    side.m_HeroAverageLevel = in.Int("m_HeroAverageLevel");
    side.m_Name = in.Text("m_Name", PvPReviewFormat::kMaxNameBytes);
    side.m_AbilityBuffCount = in.Int("m_AbilityBuffCount");
    side.m_AbilityBuff = in.Ints("m_AbilityBuff", 0, PvPReviewFormat::kMaxBuffs);
    side.m_CharacterRefineBuffCount = in.Int("m_CharacterRefineBuffCount");
    side.m_CharacterRefineBuff = in.Ints("m_CharacterRefineBuff", 0, PvPReviewFormat::kMaxBuffs);
    in.Fixed("m_closet_id", side.m_closet_id);
    side.m_Gender = in.Int("m_Gender");
    side.m_FaceStyle = in.Int("m_FaceStyle");
    side.m_EyesColor = in.Int("m_EyesColor");
    side.m_HairStyle = in.Int("m_HairStyle");
    side.m_HairColor = in.Int("m_HairColor");
    side.m_UsageType = in.Int("m_UsageType");
    side.m_GenIndex = in.Int("m_GenIndex");
    side.m_TeamID = in.Int("m_TeamID");
    side.m_Icon = in.Int("m_Icon");
    side.m_HpAdjust = in.Int("m_HpAdjust");
    side.m_DamgeAdjust = in.Int("m_DamgeAdjust");
    side.m_DefenseAdjust = in.Int("m_DefenseAdjust");
    in.Fixed("m_ExtBuff", side.m_ExtBuff);
    // Both bounds are kHeroCount, which keeps the index below inside the fixed m_Heros array.
    const json& heroes = in.Array("m_Heros", PvPReviewPlayerDB::kHeroCount, PvPReviewPlayerDB::kHeroCount);
    for (std::size_t i = 0; i < heroes.size(); ++i)
        side.m_Heros[i] = ReadHero(heroes[i], path + ".m_Heros[" + std::to_string(i) + "]");
    in.Done();
    return side;
}

}  // namespace

// Checks nothing: the caller sets m_version and keeps the name and the buff lists within the
// limits that Decode applies.
std::vector<uint8_t> PvPReviewFormat::Encode(const PvPReviewDB& record) {
    const json document = {{"format", kFormatTag},
                           {"m_version", record.m_version},
                           {"m_CharID", record.m_CharID},
                           {"m_Time", record.m_Time},
                           {"m_Point", record.m_Point},
                           {"m_PointChange", record.m_PointChange},
                           {"m_Rainking", record.m_Rainking},
                           {"m_RainkingChange", record.m_RainkingChange},
                           {"m_selfPlayer", WriteSide(record.m_selfPlayer)},
                           {"m_matchPlayer", WriteSide(record.m_matchPlayer)}};
    return json::to_cbor(document);
}

// On an empty result error holds the reason; on success it keeps whatever it held before, so test
// the result and not the text. m_version only has to be an int here; comparing it with the current
// version is left to the caller.
std::optional<PvPReviewDB> PvPReviewFormat::Decode(std::span<const uint8_t> bytes, std::string& error) {
    // Tested before parsing, so an oversized file costs no parse; exactly kMaxFileBytes still
    // passes.
    if (bytes.size() > kMaxFileBytes) {
        error = "file too large";
        return std::nullopt;
    }
    // The reader throws on an array or map head whose count is beyond any
    // size even when asked not to throw, so that is caught as well.
    json document;
    try {
        // Strict parsing also fails on bytes left over after the document. A failure normally
        // comes back as a discarded value.
        document = json::from_cbor(bytes.begin(), bytes.end(), /*strict=*/true, /*allow_exceptions=*/false);
    } catch (const json::exception&) {
        // Brings a thrown failure to the same discarded state, so one test below covers both.
        document = json(json::value_t::discarded);
    }
    if (document.is_discarded()) {
        error = "not a CBOR document";
        return std::nullopt;
    }
    try {
        Reader in(document, "review");
        const json& tag = in.Field("format");
        // Tested ahead of the other fields, so a document with another tag is reported as such and
        // not by its first missing field. get_ref throws on a value that is not a string, hence
        // the kind check before it.
        if (!tag.is_string() || tag.get_ref<const std::string&>() != kFormatTag) throw Reject("not a review file");
        PvPReviewDB record;
        record.m_version = in.Int("m_version");
        record.m_CharID = in.Int("m_CharID");
        record.m_Time = in.Int("m_Time");
        record.m_Point = in.Int("m_Point");
        record.m_PointChange = in.Int("m_PointChange");
        record.m_Rainking = in.Int("m_Rainking");
        record.m_RainkingChange = in.Int("m_RainkingChange");
        record.m_selfPlayer = ReadSide(in.Field("m_selfPlayer"), "review.m_selfPlayer");
        record.m_matchPlayer = ReadSide(in.Field("m_matchPlayer"), "review.m_matchPlayer");
        // The record is returned only once this passes, so a partly read battle never reaches the
        // caller.
        in.Done();
        return record;
    } catch (const Reject& reject) {
        error = reject.what();
    } catch (const json::exception& e) {
        // Reject does not derive from json::exception, so each has its own handler; other
        // exceptions, such as a failed allocation, go on to the caller.
        error = e.what();
    }
    return std::nullopt;
}
