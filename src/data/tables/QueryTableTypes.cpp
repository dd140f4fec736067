/*
 * Expands the table lists at compile time into constant arrays of type entries and answers lookups
 * over them. The lists are expanded a second time into checks that compare a built class's own
 * names with its list line, so a mismatch stops the build. Held returns the holder's array, while
 * All and both finders use a joined copy.
 */
#include "data/tables/QueryTableTypes.h"

#include <array>

#include "data/tables/QueryTableHeaders.h"

namespace {
template <class T>
std::shared_ptr<IQueryTableInfo> CreateTable() {
    return std::make_shared<T>();
}

// HELD is replaced where the list is expanded, not here, so it must be defined just before each
// array and can differ between them.
#define TZ_QT_BUILT(prop, cls, asset, display) {#prop, #cls, asset, display, &CreateTable<cls>, HELD},
#define TZ_QT_ABSENT(prop, cls, asset, display) {#prop, #cls, asset, display, nullptr, HELD},

#define HELD true
constexpr QueryTableType kHeld[] = {TZ_QUERY_TABLE_LIST(TZ_QT_BUILT, TZ_QT_ABSENT)};
#undef HELD
#define HELD false
constexpr QueryTableType kImportOnly[] = {TZ_IMPORT_ONLY_TABLE_LIST(TZ_QT_BUILT, TZ_QT_ABSENT)};
#undef HELD

// A table's position in kHeld is its EQueryTable value, so the two must have the same length.
static_assert(std::size(kHeld) == static_cast<size_t>(EQueryTable::Count));
static_assert(std::size(kHeld) == 48);

constexpr std::array<QueryTableType, std::size(kHeld) + std::size(kImportOnly)> MakeAll() {
    std::array<QueryTableType, std::size(kHeld) + std::size(kImportOnly)> all{};
    size_t n = 0;
    for (const auto& t : kHeld) all[n++] = t;
    // Import-only entries go last, which keeps EQueryTable values valid as indexes into the joined
    // array too.
    for (const auto& t : kImportOnly) all[n++] = t;
    return all;
}
constexpr auto kAll = MakeAll();

// A built table class must carry the names its list line gives it.
#define TZ_QT_CHECK(prop, cls, asset, display)                         \
    static_assert(cls::ClassName() == std::string_view(#cls));        \
    static_assert(cls::GetTableAssetName() == std::string_view(asset)); \
    static_assert(cls::DisplayName() == std::string_view(display));
#define TZ_QT_NOCHECK(prop, cls, asset, display)
TZ_QUERY_TABLE_LIST(TZ_QT_CHECK, TZ_QT_NOCHECK)
TZ_IMPORT_ONLY_TABLE_LIST(TZ_QT_CHECK, TZ_QT_NOCHECK)
}  // namespace

std::span<const QueryTableType> QueryTableTypes::Held() { return kHeld; }

std::span<const QueryTableType> QueryTableTypes::All() { return kAll; }

// Scans for an exact match; the result points into kAll, not into the array Held returns, and is
// null for an unknown name.
const QueryTableType* QueryTableTypes::FindByClass(std::string_view className) {
    for (const auto& t : kAll)
        if (t.className == className) return &t;
    return nullptr;
}

const QueryTableType* QueryTableTypes::FindByAsset(std::string_view assetName) {
    for (const auto& t : kAll)
        if (t.assetName == assetName) return &t;
    return nullptr;
}
