/*
 * Checks a table asset's envelope and turns its body into a loaded table. Decode calls
 * ReadEnvelope, which verifies the header and the body's hash and gives the class name at the
 * body's front; that name picks the table type, whose new object reads the rest of the body. The
 * steps share one error text, which Decode logs with the asset's name when it returns null.
 */
#include "data/tables/TableAsset.h"

#include <cstring>

// The checksum (XXH3) is the library's entry that picks the widest vector
// unit the machine has when it starts (three times the speed of the
// baseline's build of it here); every unit gives the same hash.
#if defined(__x86_64__) || defined(_M_X64)
#include <xxh_x86dispatch.h>
#define TZ_XXH3_64 XXH3_64bits_dispatch
#else
#include <xxhash.h>
#define TZ_XXH3_64 XXH3_64bits
#endif

#include "data/tables/IQueryTableInfo.h"
#include "data/tables/QueryTableTypes.h"
#include "data/tables/TableAssetReader.h"
#include "engine/Log.h"

namespace {
uint64_t BodyHash(const uint8_t* body, size_t size) { return TZ_XXH3_64(body, size); }
}  // namespace

// The leading :: is needed: inside the class the plain name finds this one-argument member, which
// hides the two-argument helper.
uint64_t TableAsset::BodyHash(std::span<const uint8_t> body) { return ::BodyHash(body.data(), body.size()); }

bool TableAsset::ReadEnvelope(std::span<const uint8_t> bytes, std::string& className, std::string& error) {
    // Comes first, since the magic compare and the header reads need these bytes, and the size
    // subtraction further down would wrap without it.
    if (bytes.size() < kHeaderBytes) {
        error = "it is cut short (" + std::to_string(bytes.size()) + " bytes)";
        return false;
    }
    if (std::memcmp(bytes.data(), kMagic, 4) != 0) {
        error = "it is no table asset";
        return false;
    }
    TableAssetReader r(bytes.data() + 4, kHeaderBytes - 4);
    const uint16_t version = r.U16();
    const uint16_t reserved = r.U16();
    const uint64_t hash = r.U64();
    const uint64_t bodySize = r.U64();
    if (version != kFormatVersion) {
        error = "its format version " + std::to_string(version) + " is not " + std::to_string(kFormatVersion);
        return false;
    }
    if (reserved != 0) {
        error = "its reserved bytes are not 0";
        return false;
    }
    const uint64_t have = bytes.size() - kHeaderBytes;
    // Equality keeps the hash from reading past the bytes given: bodySize is what the header
    // claims, have is what is really there.
    if (have != bodySize) {
        error = have < bodySize ? "it is cut short (" : "it is longer than its header says (";
        error += std::to_string(bytes.size()) + " of " + std::to_string(bodySize + kHeaderBytes) + " bytes)";
        return false;
    }
    if (::BodyHash(bytes.data() + kHeaderBytes, bodySize) != hash) {
        error = "its checksum does not match (corrupt)";
        return false;
    }
    TableAssetReader body(bytes.data() + kHeaderBytes, bodySize);
    className.assign(body.StrView());
    if (!body.Ok() || className.empty()) {
        error = "it names no table class";
        return false;
    }
    return true;
}

std::shared_ptr<IQueryTableInfo> TableAsset::Decode(std::span<const uint8_t> bytes, std::string_view assetName) {
    std::string className;
    std::string error;
    std::shared_ptr<IQueryTableInfo> table;
    if (ReadEnvelope(bytes, className, error)) {
        const QueryTableType* type = QueryTableTypes::FindByClass(className);
        if (type == nullptr || type->create == nullptr) {
            error = "its table class " + className + " is unknown";
        } else {
            table = type->create();
            // Reads the body again from its start, so the class name has to be skipped before the
            // table's own data.
            TableAssetReader r(bytes.data() + kHeaderBytes, bytes.size() - kHeaderBytes);
            r.StrView();
            // A table that failed partway is dropped, so the caller never gets a half-read one.
            if (!table->ReadAssetBody(r, error)) table.reset();
        }
    }
    if (!table) {
        std::string line = "Table asset ";
        line += assetName;
        line += " not loaded: ";
        line += error;
        engine::Log::Error(line);
    }
    return table;
}
