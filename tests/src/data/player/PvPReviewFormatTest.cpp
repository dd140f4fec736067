// The review file format: a record written and read back is the same
// record; anything that is not exactly that shape is refused with a reason.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/player/PvPReviewFormat.h"

namespace {

// Gives the fields distinct values where it sets them, so a swapped or dropped field shows up in
// the comparison. Only one hero of the player's own side is filled in and the opponent has just an
// id, so the record also carries untouched defaults through the format.
PvPReviewDB SampleRecord() {
    PvPReviewDB record;
    record.m_version = 5;
    record.m_CharID = 42;
    record.m_Time = 1700000000;
    record.m_Point = 1500;
    record.m_PointChange = -12;
    record.m_Rainking = 7;
    record.m_RainkingChange = 2;
    PvPReviewPlayerDB& self = record.m_selfPlayer;
    self.m_ID = 42;
    self.m_Name = "勇者";
    self.m_AbilityBuffCount = 2;
    self.m_AbilityBuff = {11, 12};
    self.m_CharacterRefineBuff = {31};
    self.m_closet_id = {1, 2, 3, 4};
    self.m_ExtBuff = {5, 6, 7};
    self.m_HpAdjust = -3;
    // The second place is used, not the first, so a reader that packed heroes together or lost
    // their order would be caught.
    PvPReviewHeroDB& hero = self.m_Heros[1];
    hero.m_CharID = 42;
    hero.m_HeroId = 3;
    hero.m_HeroLv = 30;
    hero.m_Spirit = 8001;
    hero.SpellClass = {1, 2, 3, 4, 5, 6};
    // Four pieces with only the first filled in. The refusal test relies on this count: appending
    // one more gives five.
    hero.EquipArray = {SBioHeroEquip(101, 2), SBioHeroEquip(), SBioHeroEquip(), SBioHeroEquip()};
    hero.EquipArray[0].m_EquipEmbedGemID = 555;
    hero.EquipArray[0].m_EquipGemBuff = {9, 8, 7, 6};
    // Bits 0, 32 and 63 are set. Bit 63 is the sign bit, so the stored number is negative, and bit
    // 32 would be lost in a 32-bit field.
    hero.AstrolabesBits = static_cast<int64_t>(0x8000000100000001ull);
    record.m_matchPlayer.m_ID = 77;
    return record;
}

// Parses real encoder output into a generic document, so the refusal cases start from what is
// actually written and not from a hand-made copy of the layout.
nlohmann::json AsJson(const PvPReviewDB& record) { return nlohmann::json::from_cbor(PvPReviewFormat::Encode(record)); }

std::vector<uint8_t> Bytes(const nlohmann::json& document) { return nlohmann::json::to_cbor(document); }

}  // namespace

TEST(PvPReviewFormat, ARecordReadsBackAsWritten) {
    const PvPReviewDB written = SampleRecord();
    std::string error;
    // Decode reports failure through an empty optional and puts the reason in error, which the
    // assertion below prints before anything dereferences the result.
    const std::optional<PvPReviewDB> read = PvPReviewFormat::Decode(PvPReviewFormat::Encode(written), error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->m_version, 5);
    EXPECT_EQ(read->m_Time, 1700000000);
    EXPECT_EQ(read->m_PointChange, -12);
    EXPECT_EQ(read->m_selfPlayer.m_Name, "勇者");
    EXPECT_EQ(read->m_selfPlayer.m_AbilityBuff, (std::vector<int>{11, 12}));
    EXPECT_EQ(read->m_selfPlayer.m_CharacterRefineBuff, (std::vector<int>{31}));
    EXPECT_EQ(read->m_selfPlayer.m_closet_id, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(read->m_selfPlayer.m_ExtBuff, (std::array<int, 3>{5, 6, 7}));
    EXPECT_EQ(read->m_selfPlayer.m_HpAdjust, -3);
    const PvPReviewHeroDB& hero = read->m_selfPlayer.m_Heros[1];
    EXPECT_EQ(hero.m_HeroId, 3);
    EXPECT_EQ(hero.m_Spirit, 8001);
    EXPECT_EQ(hero.SpellClass, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(hero.EquipArray.size(), 4u);
    EXPECT_EQ(hero.EquipArray[0].m_EquipItemID, 101);
    EXPECT_EQ(hero.EquipArray[0].m_EquipLv, 2);
    EXPECT_EQ(hero.EquipArray[0].m_EquipEmbedGemID, 555);
    EXPECT_EQ(hero.EquipArray[0].m_EquipGemBuff, (std::array<int, 4>{9, 8, 7, 6}));
    EXPECT_EQ(hero.AstrolabesBits, static_cast<int64_t>(0x8000000100000001ull));
    // A hero that was never filled in keeps an empty equipment list; it does not come back as four
    // blank pieces.
    EXPECT_TRUE(read->m_selfPlayer.m_Heros[0].EquipArray.empty());
    EXPECT_EQ(read->m_matchPlayer.m_ID, 77);
}

TEST(PvPReviewFormat, AnythingElseIsRefused) {
    const nlohmann::json good = AsJson(SampleRecord());
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty file", {}});
    cases.push_back({"random bytes", {0x13, 0x37, 0xff, 0x00, 0x42}});
    // An array head (0x9b) with a 64-bit count beyond any size: the CBOR reader throws on it.
    cases.push_back({"an array count beyond any size", {0xa1, 0x61, 'a', 0x9b, 0x3a, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}});
    {
        std::vector<uint8_t> cut = Bytes(good);
        cut.resize(cut.size() / 2);
        cases.push_back({"cut short", cut});
    }
    {
        // The record ahead of the extra byte is complete, and 0x00 is itself a valid CBOR zero, so
        // only a check that the input ends with the record can refuse this.
        std::vector<uint8_t> tail = Bytes(good);
        tail.push_back(0x00);
        cases.push_back({"bytes after the record", tail});
    }
    {
        // As CBOR, the opening brace (0x7b) announces a text whose length is in the next eight
        // bytes, so JSON characters turn into an enormous length.
        const std::string text = good.dump();
        cases.push_back({"JSON text", std::vector<uint8_t>(text.begin(), text.end())});
    }
    // Each edit works on a fresh copy of the good document, so a case differs from a valid record
    // in one respect and edits never pile up.
    auto edited = [&](const char* what, auto edit) {
        nlohmann::json document = good;
        edit(document);
        cases.push_back({what, Bytes(document)});
    };
    edited("another format tag", [](nlohmann::json& d) { d["format"] = "something-else"; });
    edited("no format tag", [](nlohmann::json& d) { d.erase("format"); });
    edited("a class-naming graph", [](nlohmann::json& d) { d["$type"] = "System.Diagnostics.Process"; });
    edited("a missing field", [](nlohmann::json& d) { d.erase("m_Time"); });
    edited("a text for a number", [](nlohmann::json& d) { d["m_Point"] = "1500"; });
    // 2^40 fits the 64-bit integer CBOR carries, but cutting it to 32 bits would silently give 0.
    edited("a number past 32 bits", [](nlohmann::json& d) { d["m_Point"] = int64_t{1} << 40; });
    edited("three heroes", [](nlohmann::json& d) { d["m_selfPlayer"]["m_Heros"].erase(0); });
    edited("five closet ids", [](nlohmann::json& d) { d["m_matchPlayer"]["m_closet_id"].push_back(1); });
    edited("five equipment pieces",
           [](nlohmann::json& d) { d["m_selfPlayer"]["m_Heros"][1]["EquipArray"].push_back(d["m_selfPlayer"]["m_Heros"][1]["EquipArray"][0]); });
    edited("a side that is a list", [](nlohmann::json& d) { d["m_matchPlayer"] = nlohmann::json::array(); });
    // Placed in an otherwise empty hero, to show that unknown keys are refused in nested objects
    // as well as at the top level.
    edited("an unknown hero field", [](nlohmann::json& d) { d["m_selfPlayer"]["m_Heros"][2]["m_Extra"] = 1; });
    edited("a name too long", [](nlohmann::json& d) { d["m_selfPlayer"]["m_Name"] = std::string(300, 'x'); });
    // One past the limit, taken from the constant so the case follows if the limit changes.
    edited("too many buffs", [](nlohmann::json& d) {
        d["m_selfPlayer"]["m_AbilityBuff"] = std::vector<int>(PvPReviewFormat::kMaxBuffs + 1, 1);
    });
    // The JSON library would convert 1.5 to the integer 1 if simply asked for one, so the stored
    // type has to be checked first.
    edited("a float astrolabe set", [](nlohmann::json& d) { d["m_selfPlayer"]["m_Heros"][0]["AstrolabesBits"] = 1.5; });

    for (const Case& c : cases) {
        // Declared inside the loop so that a reason left by an earlier case cannot satisfy the
        // check for this one.
        std::string error;
        EXPECT_FALSE(PvPReviewFormat::Decode(c.bytes, error).has_value()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }

    // Another version still decodes: the cache decides which it takes.
    nlohmann::json older = good;
    older["m_version"] = 4;
    std::string error;
    const auto read = PvPReviewFormat::Decode(Bytes(older), error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->m_version, 4);
}
