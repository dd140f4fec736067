/*
 * Turns messages into length-prefixed binary frames and frame bodies back into messages, with
 * every multi-byte number written high byte first. EncodeFrame and DecodeBody handle whole
 * messages, EncodeValue and DecodeValue single values; all four rest on the recursive Encode and
 * Decode, which must agree on tags and layout. A value is one tag byte followed by its payload,
 * and lists and maps nest further values behind an element count. Failures return false with a
 * text in the optional error string. No state is kept between calls.
 */
#include "native/scripthost/WireCodec.h"

#include <cstring>

namespace native {
namespace {

// Callers may pass null when they don't want the reason. The string is written only on failure, so
// an old text survives a successful call.
void SetError(std::string* error, const char* text) {
    if (error) *error = text;
}

void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v & 0xff));
}

void PutU64(std::string& out, std::uint64_t v) {
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

// The cast to unsigned char matters: where char is signed, a byte such as 0xff would widen to -1
// and set all the higher bits of the result.
std::uint64_t GetU64(const char* p) {
    std::uint64_t v = 0;
    for (int k = 0; k < 8; ++k) v = (v << 8) | static_cast<unsigned char>(p[k]);
    return v;
}

// Appends to out as it goes and doesn't undo a partial write on failure; EncodeValue cuts the
// output back and EncodeFrame encodes into a scratch body. A top-level value has depth 0.
bool Encode(const WireValue& v, std::string& out, int depth, std::string* error) {
    switch (v.kind) {
        case WireValue::Kind::Nil: out.push_back(static_cast<char>(WireCodec::kTagNil)); return true;
        case WireValue::Kind::Bool:
            out.push_back(static_cast<char>(v.b ? WireCodec::kTagTrue : WireCodec::kTagFalse));
            return true;
        case WireValue::Kind::Int:
            out.push_back(static_cast<char>(WireCodec::kTagInt));
            PutU64(out, static_cast<std::uint64_t>(v.i));
            return true;
        case WireValue::Kind::Double: {
            out.push_back(static_cast<char>(WireCodec::kTagDouble));
            std::uint64_t bits;
            // Copies the bit pattern, so the number comes back exactly, negative zero included.
            // Decode reverses it the same way.
            std::memcpy(&bits, &v.d, sizeof bits);
            PutU64(out, bits);
            return true;
        }
        case WireValue::Kind::String:
            // Checked before the size is narrowed to the 32-bit length, which must match the bytes
            // appended after it.
            if (v.s.size() > WireCodec::kMaxBodyBytes) {
                SetError(error, "string too long");
                return false;
            }
            out.push_back(static_cast<char>(WireCodec::kTagString));
            WireCodec::PutU32(out, static_cast<std::uint32_t>(v.s.size()));
            out.append(v.s);
            return true;
        case WireValue::Kind::List:
        case WireValue::Kind::Map: {
            // Only containers are refused here: a plain value may still sit at depth kMaxDepth,
            // inside kMaxDepth nested containers. Decode applies the same test, and both thereby
            // bound their recursion.
            if (depth >= WireCodec::kMaxDepth) {
                SetError(error, "value nested too deep");
                return false;
            }
            bool isList = v.kind == WireValue::Kind::List;
            std::size_t n = isList ? v.list.size() : v.map.size();
            if (n > WireCodec::kMaxBodyBytes) {
                SetError(error, "too many elements");
                return false;
            }
            out.push_back(static_cast<char>(isList ? WireCodec::kTagList : WireCodec::kTagMap));
            // The count is of elements, or of key and value pairs for a map. A list of nil and
            // true takes 7 bytes: the tag, 00 00 00 02, and one tag byte for each element.
            WireCodec::PutU32(out, static_cast<std::uint32_t>(n));
            if (isList) {
                for (const auto& e : v.list)
                    if (!Encode(e, out, depth + 1, error)) return false;
            } else {
                for (const auto& [k, e] : v.map)
                    if (!Encode(k, out, depth + 1, error) || !Encode(e, out, depth + 1, error)) return false;
            }
            return true;
        }
    }
    SetError(error, "unknown value kind");
    return false;
}

// What one decode may still take: list and map entries left.
struct DecodeBudget {
    std::size_t entries = WireCodec::kMaxFrameEntries;
};

// Reads one value at pos and moves pos past it. On failure pos may already have advanced, but out
// is untouched, since each case assigns it only once its value is complete.
bool Decode(std::string_view in, std::size_t& pos, WireValue& out, int depth, DecodeBudget& budget,
            std::string* error) {
    if (pos >= in.size()) {
        SetError(error, "truncated value");
        return false;
    }
    auto tag = static_cast<std::uint8_t>(in[pos++]);
    std::size_t left = in.size() - pos;
    switch (tag) {
        case WireCodec::kTagNil: out = WireValue::Nil(); return true;
        case WireCodec::kTagFalse: out = WireValue::Bool(false); return true;
        case WireCodec::kTagTrue: out = WireValue::Bool(true); return true;
        case WireCodec::kTagInt:
        case WireCodec::kTagDouble: {
            if (left < 8) {
                SetError(error, "truncated number");
                return false;
            }
            std::uint64_t bits = GetU64(in.data() + pos);
            pos += 8;
            if (tag == WireCodec::kTagInt) {
                out = WireValue::Int(static_cast<std::int64_t>(bits));
            } else {
                double d;
                std::memcpy(&d, &bits, sizeof d);
                out = WireValue::Double(d);
            }
            return true;
        }
        case WireCodec::kTagString: {
            if (left < 4) {
                SetError(error, "truncated string length");
                return false;
            }
            std::uint32_t n = WireCodec::GetU32(in.data() + pos);
            pos += 4;
            // Compares with the remaining bytes instead of computing pos + n, which could wrap for
            // a huge n. The subtraction can't go below zero because the four length bytes were
            // checked first.
            if (n > in.size() - pos) {
                SetError(error, "truncated string");
                return false;
            }
            out = WireValue::String(std::string(in.substr(pos, n)));
            pos += n;
            return true;
        }
        case WireCodec::kTagList:
        case WireCodec::kTagMap: {
            if (depth >= WireCodec::kMaxDepth) {
                SetError(error, "value nested too deep");
                return false;
            }
            if (left < 4) {
                SetError(error, "truncated element count");
                return false;
            }
            std::uint32_t n = WireCodec::GetU32(in.data() + pos);
            pos += 4;
            bool isList = tag == WireCodec::kTagList;
            // Every element takes at least one byte, so a count larger than
            // what is left cannot be honest.
            std::size_t minBytes = isList ? std::size_t{n} : std::size_t{n} * 2;
            // A map entry is two values, hence the doubling: a map count of 3 needs at least 6
            // bytes, so 5 remaining bytes are refused. A count of zero passes and gives an empty
            // container.
            if (minBytes > in.size() - pos) {
                SetError(error, "element count exceeds the frame");
                return false;
            }
            if (n > budget.entries) {
                if (error)
                    *error = "more than " + std::to_string(WireCodec::kMaxFrameEntries) +
                             " list and map entries in one frame";
                return false;
            }
            // Taken before the elements are read and shared with nested containers, so splitting
            // entries over many small lists gains nothing: a list of two lists of 3 entries uses 2
            // + 3 + 3 = 8. A map pair counts as one entry.
            budget.entries -= n;
            WireValue result = isList ? WireValue::List() : WireValue::Map();
            // Safe to reserve: the count is within the bytes left and the budget.
            if (isList) result.list.reserve(n);
            else result.map.reserve(n);
            for (std::uint32_t k = 0; k < n; ++k) {
                WireValue a;
                if (!Decode(in, pos, a, depth + 1, budget, error)) return false;
                if (isList) {
                    result.list.push_back(std::move(a));
                } else {
                    WireValue b;
                    if (!Decode(in, pos, b, depth + 1, budget, error)) return false;
                    // Pairs are kept in the order they arrive; equal keys are not merged here, and
                    // a key may be a value of any kind.
                    result.map.emplace_back(std::move(a), std::move(b));
                }
            }
            out = std::move(result);
            return true;
        }
        default: SetError(error, "unknown value tag"); return false;
    }
}

}  // namespace

void WireCodec::PutU32(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>((v >> 24) & 0xff));
    out.push_back(static_cast<char>((v >> 16) & 0xff));
    out.push_back(static_cast<char>((v >> 8) & 0xff));
    out.push_back(static_cast<char>(v & 0xff));
}

// Each byte is widened to an unsigned 32-bit value before shifting, so a first byte of 0x80 or
// more doesn't shift into the sign of an int.
std::uint32_t WireCodec::GetU32(const char* p) {
    return (std::uint32_t{static_cast<unsigned char>(p[0])} << 24) |
           (std::uint32_t{static_cast<unsigned char>(p[1])} << 16) |
           (std::uint32_t{static_cast<unsigned char>(p[2])} << 8) | std::uint32_t{static_cast<unsigned char>(p[3])};
}

bool WireCodec::EncodeValue(const WireValue& value, std::string& out, std::string* error) {
    // Remembers the length so that a failure deep inside a container leaves out as it was before
    // the call.
    std::size_t mark = out.size();
    if (Encode(value, out, 0, error)) return true;
    out.resize(mark);
    return false;
}

// Every call starts with a full entry budget, unlike DecodeBody, where the values of one message
// share a single budget.
bool WireCodec::DecodeValue(std::string_view in, std::size_t& pos, WireValue& out, std::string* error) {
    DecodeBudget budget;
    return Decode(in, pos, out, 0, budget, error);
}

bool WireCodec::EncodeFrame(const WireMessage& message, std::string& out, std::string* error) {
    if (message.values.size() > kMaxMessageValues) {
        SetError(error, "too many values in one message");
        return false;
    }
    // Built apart from out because the length comes first but is known only at the end; a failure
    // therefore adds nothing to out.
    std::string body;
    PutU16(body, message.id);
    for (const auto& v : message.values) {
        if (!Encode(v, body, 0, error)) return false;
        // Stops early instead of encoding the remaining values of a message that is already too
        // large; the check after the loop reports it. The two id bytes count towards the limit,
        // and a body of exactly kMaxBodyBytes passes.
        if (body.size() > kMaxBodyBytes) break;
    }
    if (body.size() > kMaxBodyBytes) {
        SetError(error, "message too large");
        return false;
    }
    // The length leaves out its own four bytes. Id 258 without values gives 00 00 00 02 01 02.
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    out.append(body);
    return true;
}

// Expects the body without its length prefix. On failure out may hold the id and the values
// decoded so far, so callers must use it only after true.
bool WireCodec::DecodeBody(std::string_view body, WireMessage& out, std::string* error) {
    if (body.size() < 2) {
        SetError(error, "frame without a message id");
        return false;
    }
    out.id = static_cast<std::uint16_t>((static_cast<unsigned char>(body[0]) << 8) | static_cast<unsigned char>(body[1]));
    out.values.clear();
    std::size_t pos = 2;
    DecodeBudget budget;
    // The body carries no value count: values simply follow each other up to its end. Two bytes
    // are thus a message without values, and a value cut off by the end fails the whole body.
    while (pos < body.size()) {
        if (out.values.size() >= kMaxMessageValues) {
            SetError(error, "too many values in one message");
            return false;
        }
        WireValue v;
        if (!Decode(body, pos, v, 0, budget, error)) return false;
        out.values.push_back(std::move(v));
    }
    return true;
}

}  // namespace native
