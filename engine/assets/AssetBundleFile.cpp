/*
 * Turns bundle contents into one little-endian byte string and back. Write puts down a 12-byte
 * header, then the index of all entries, then their bytes in the same order, with no offsets: an
 * entry's place follows from the sizes before it. Read walks that layout with Reader, a cursor
 * that moves forward through the span, checks each index entry as it arrives, and copies the bytes
 * once the sizes are known to fit the input exactly. A change to Write's order needs the same
 * change in Read.
 */
#include "engine/assets/AssetBundleFile.h"

#include <cstring>

namespace engine {

namespace {

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    // Low byte first whatever the host's byte order: 300 goes out as 2C 01 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutText(std::vector<uint8_t>& out, const std::string& s) {
    PutU32(out, static_cast<uint32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

// Each read compares the length left with what it needs before it touches the span. A failed Text
// may already have consumed its length field, so a caller gives up at the first failure.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> b) : m_B(b) {}
    bool U8(uint8_t& v) {
        if (m_At + 1 > m_B.size()) return false;
        v = m_B[m_At++];
        return true;
    }
    bool U16(uint16_t& v) {
        if (m_At + 2 > m_B.size()) return false;
        v = static_cast<uint16_t>(m_B[m_At] | (m_B[m_At + 1] << 8));
        m_At += 2;
        return true;
    }
    bool U32(uint32_t& v) {
        if (m_At + 4 > m_B.size()) return false;
        v = 0;
        // The cast before the shift keeps a top byte of 0x80 or more out of the sign bit of int.
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(m_B[m_At + i]) << (8 * i);
        m_At += 4;
        return true;
    }
    bool Text(std::string& s, uint32_t limit) {
        uint32_t n = 0;
        if (!U32(n) || n > limit || m_At + n > m_B.size()) return false;
        s.assign(reinterpret_cast<const char*>(m_B.data() + m_At), n);
        m_At += n;
        return true;
    }
    bool Bytes(std::vector<uint8_t>& out, uint32_t n) {
        if (m_At + n > m_B.size()) return false;
        out.assign(m_B.begin() + static_cast<std::ptrdiff_t>(m_At), m_B.begin() + static_cast<std::ptrdiff_t>(m_At + n));
        m_At += n;
        return true;
    }
    size_t Left() const { return m_B.size() - m_At; }

private:
    std::span<const uint8_t> m_B;
    size_t m_At = 0;
};

// Takes Template to AnimatorController as one unbroken range of numbers; a kind numbered outside
// it is refused until these bounds move.
bool KnownKind(uint8_t k) { return k >= static_cast<uint8_t>(AssetKind::Template) && k <= static_cast<uint8_t>(AssetKind::AnimatorController); }

}  // namespace

std::vector<uint8_t> AssetBundleFile::Write(const BundleContents& contents) {
    std::vector<uint8_t> out(kMagic, kMagic + 4);
    PutU16(out, kFormatVersion);
    PutU16(out, contents.sceneBundle ? 1 : 0);
    PutU32(out, static_cast<uint32_t>(contents.entries.size()));
    for (const BundleEntry& e : contents.entries) {
        PutText(out, e.name);
        out.push_back(static_cast<uint8_t>(e.kind));
        PutText(out, e.dataType);
        // A parent of -1 goes out as FF FF FF FF, which Read's cast to int32_t turns back into -1.
        PutU32(out, static_cast<uint32_t>(e.parent));
        PutU32(out, static_cast<uint32_t>(e.bytes.size()));
    }
    for (const BundleEntry& e : contents.entries) out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    return out;
}

bool AssetBundleFile::Read(std::span<const uint8_t> bytes, BundleContents& out, std::string& error) {
    out = BundleContents{};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), kMagic, 4) != 0) {
        error = "not a bundle (no TZAB header)";
        return false;
    }
    Reader r(bytes.subspan(4));
    uint16_t version = 0, flags = 0;
    uint32_t count = 0;
    // The size test above leaves at least 8 bytes, just what these three fields take, so their
    // results need no test.
    r.U16(version);
    r.U16(flags);
    r.U32(count);
    if (version != kFormatVersion) {
        error = "bundle format version " + std::to_string(version) + " is not " + std::to_string(kFormatVersion);
        return false;
    }
    if ((flags & ~1u) != 0) {
        error = "unknown bundle flags";
        return false;
    }
    if (count > kMaxEntries) {
        error = "too many entries";
        return false;
    }
    out.sceneBundle = (flags & 1u) != 0;
    std::vector<uint32_t> sizes;
    uint64_t total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        BundleEntry e;
        uint8_t kind = 0;
        uint32_t parent = 0, size = 0;
        if (!r.Text(e.name, kMaxNameBytes) || !r.U8(kind) || !r.Text(e.dataType, kMaxNameBytes) || !r.U32(parent) ||
            !r.U32(size)) {
            error = "truncated index";
            return false;
        }
        if (e.name.empty()) {
            error = "entry " + std::to_string(i) + " has no name";
            return false;
        }
        if (!KnownKind(kind)) {
            error = "entry " + e.name + " has an unknown kind";
            return false;
        }
        e.kind = static_cast<AssetKind>(kind);
        // Equal sides mean a mismatch: a data entry without a type, or another kind with one.
        if ((e.kind == AssetKind::Data) == e.dataType.empty()) {
            error = "entry " + e.name + ": a data type goes with data entries only";
            return false;
        }
        e.parent = static_cast<int32_t>(parent);
        if (e.parent != -1) {
            // The parent must stand earlier in the index, so the lookup stays within the entries
            // already read: entry 3 may name 2 but not 3.
            if (e.parent < 0 || static_cast<uint32_t>(e.parent) >= i ||
                out.entries[static_cast<size_t>(e.parent)].kind != AssetKind::Texture || e.kind != AssetKind::Sprite) {
                error = "entry " + e.name + " has a bad parent";
                return false;
            }
        }
        total += size;
        sizes.push_back(size);
        out.entries.push_back(std::move(e));
    }
    // Missing and surplus bytes are both refused here, which is why the copies below cannot run
    // short.
    if (total != r.Left()) {
        error = "entry sizes do not match the file length";
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) r.Bytes(out.entries[i].bytes, sizes[i]);
    return true;
}

}  // namespace engine
