#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "native/scripthost/FrameReader.h"
#include "native/scripthost/WireCodec.h"

using native::FrameReader;
using native::WireCodec;
using native::WireMessage;
using native::WireValue;

namespace {

WireValue Nested(int depth) {
    WireValue v = WireValue::Int(1);
    for (int k = 0; k < depth; ++k) v = WireValue::List({v});
    return v;
}

}  // namespace

TEST(WireCodec, MessagesRoundTripEveryValueKind) {
    WireMessage m;
    m.id = 0xBEEF;
    m.values = {
        WireValue::Nil(),
        WireValue::Bool(true),
        WireValue::Bool(false),
        WireValue::Int(-1),
        WireValue::Int(std::numeric_limits<std::int64_t>::max()),
        WireValue::Int(std::numeric_limits<std::int64_t>::min()),
        WireValue::Double(-2.5),
        WireValue::String(std::string("a\0b", 3)),
        WireValue::String(""),
        WireValue::List({WireValue::Int(1), WireValue::String("x")}),
        WireValue::Map({{WireValue::String("k"), WireValue::List()}, {WireValue::Int(7), WireValue::Bool(true)}}),
    };
    std::string frame;
    ASSERT_TRUE(WireCodec::EncodeFrame(m, frame));
    ASSERT_EQ(WireCodec::GetU32(frame.data()), frame.size() - 4);
    EXPECT_EQ(static_cast<unsigned char>(frame[4]), 0xBE);
    EXPECT_EQ(static_cast<unsigned char>(frame[5]), 0xEF);

    WireMessage back;
    ASSERT_TRUE(WireCodec::DecodeBody(std::string_view(frame).substr(4), back));
    EXPECT_EQ(back.id, m.id);
    EXPECT_EQ(back.values, m.values);
}

TEST(WireCodec, IntegersAreBigEndianTwosComplement) {
    std::string out;
    ASSERT_TRUE(WireCodec::EncodeValue(WireValue::Int(-2), out));
    EXPECT_EQ(out, std::string("\x03\xff\xff\xff\xff\xff\xff\xff\xfe", 9));
    out.clear();
    ASSERT_TRUE(WireCodec::EncodeValue(WireValue::String("hi"), out));
    EXPECT_EQ(out, std::string("\x05\x00\x00\x00\x02hi", 7));
}

TEST(WireCodec, MalformedBodiesAreRefused) {
    struct Case {
        const char* what;
        std::string body;
    };
    const Case cases[] = {
        {"no message id", std::string("\x01", 1)},
        {"unknown tag", std::string("\x00\x01\x09", 3)},
        {"truncated int", std::string("\x00\x01\x03\x00\x00", 5)},
        {"string longer than the frame", std::string("\x00\x01\x05\x00\x00\x00\x09" "abc", 10)},
        {"list count beyond the frame", std::string("\x00\x01\x06\x7f\xff\xff\xff\x00", 8)},
        {"map value missing", std::string("\x00\x01\x07\x00\x00\x00\x01\x00", 8)},
    };
    for (const auto& c : cases) {
        WireMessage m;
        std::string error;
        EXPECT_FALSE(WireCodec::DecodeBody(c.body, m, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(WireCodec, NestingIsBounded) {
    std::string out;
    EXPECT_TRUE(WireCodec::EncodeValue(Nested(WireCodec::kMaxDepth), out));
    std::size_t pos = 0;
    WireValue back;
    EXPECT_TRUE(WireCodec::DecodeValue(out, pos, back));

    std::string deep;
    std::string error;
    EXPECT_FALSE(WireCodec::EncodeValue(Nested(WireCodec::kMaxDepth + 1), deep, &error));
    EXPECT_TRUE(deep.empty());
    // A hand-made body nested one level too deep is refused on reading too.
    std::string body("\x00\x01", 2);
    for (int k = 0; k <= WireCodec::kMaxDepth; ++k) body += std::string("\x06\x00\x00\x00\x01", 5);
    body += std::string("\x00", 1);
    WireMessage m;
    EXPECT_FALSE(WireCodec::DecodeBody(body, m, &error));
}

TEST(WireCodec, OversizedMessagesAreRefused) {
    WireMessage big;
    big.values.push_back(WireValue::String(std::string(WireCodec::kMaxBodyBytes, 'x')));
    std::string frame;
    EXPECT_FALSE(WireCodec::EncodeFrame(big, frame));

    WireMessage many;
    many.values.assign(WireCodec::kMaxMessageValues + 1, WireValue::Bool(true));
    EXPECT_FALSE(WireCodec::EncodeFrame(many, frame));
}

TEST(WireCodec, EntriesPerFrameAreBounded) {
    // Lists of nils: one byte per entry, so a frame of 1 MiB could otherwise
    // hold a million values.
    auto listOfNils = [](std::size_t n) {
        std::string v("\x06", 1);
        WireCodec::PutU32(v, static_cast<std::uint32_t>(n));
        v.append(n, '\0');
        return v;
    };
    struct Case {
        const char* what;
        std::string values;
        bool accepted;
    };
    const std::size_t limit = WireCodec::kMaxFrameEntries;
    const Case cases[] = {
        {"one list at the limit", listOfNils(limit), true},
        {"one list over the limit", listOfNils(limit + 1), false},
        {"two lists over the limit together", listOfNils(limit / 2) + listOfNils(limit / 2 + 1), false},
        {"map entries counted with list entries",
         listOfNils(limit - 1) + std::string("\x07\x00\x00\x00\x02\x00\x00\x00\x00", 9), false},
    };
    for (const Case& c : cases) {
        WireMessage m;
        std::string error;
        EXPECT_EQ(WireCodec::DecodeBody(std::string("\x00\x01", 2) + c.values, m, &error), c.accepted) << c.what;
        if (!c.accepted) {
            EXPECT_EQ(error, "more than 65536 list and map entries in one frame") << c.what;
        }
    }
}

TEST(FrameReader, ReassemblesFramesArrivingByteByByte) {
    std::string stream;
    for (int id = 1; id <= 3; ++id) {
        WireMessage m;
        m.id = static_cast<std::uint16_t>(id);
        m.values = {WireValue::Int(id * 10)};
        ASSERT_TRUE(WireCodec::EncodeFrame(m, stream));
    }
    FrameReader reader;
    std::vector<int> ids;
    std::string body;
    for (char c : stream) {
        reader.Append(&c, 1);
        while (reader.Next(body) == FrameReader::Result::Frame) {
            WireMessage m;
            ASSERT_TRUE(WireCodec::DecodeBody(body, m));
            ids.push_back(m.id);
            EXPECT_EQ(m.values.at(0).AsInt(), m.id * 10);
        }
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(reader.Buffered(), 0u);
}

TEST(FrameReader, ImpossibleLengthsPutTheStreamInError) {
    for (std::uint32_t len : {0u, 1u, static_cast<std::uint32_t>(WireCodec::kMaxBodyBytes + 1)}) {
        FrameReader reader;
        std::string header;
        WireCodec::PutU32(header, len);
        reader.Append(header.data(), header.size());
        std::string body;
        EXPECT_EQ(reader.Next(body), FrameReader::Result::Error) << len;
        EXPECT_EQ(reader.ErrorText(), "frame length " + std::to_string(len) + " is outside 2..1048576");
        reader.Append("\x00\x01", 2);
        EXPECT_EQ(reader.Next(body), FrameReader::Result::Error) << len;
    }
}

TEST(WireValue, ViewsAndLookups) {
    WireValue m = WireValue::Map({{WireValue::String("a"), WireValue::Double(3.0)}});
    ASSERT_NE(m.Find("a"), nullptr);
    EXPECT_EQ(m.Find("a")->AsInt(), 3);
    EXPECT_EQ(m.Find("b"), nullptr);
    EXPECT_EQ(WireValue::Double(2.5).AsInt(-1), -1);
    EXPECT_EQ(WireValue::Double(std::nan("")).AsInt(-1), -1);
    EXPECT_EQ(WireValue::Int(-12).AsString(), "-12");
}
