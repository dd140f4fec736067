/*
 * Finds the import functions for a table by its C++ type. One map, filled from the game's table
 * lists on first use, is extended by Add and searched by Of, both under its mutex.
 */
#include "tools/tableimport/TableImportOps.h"

#include <map>
#include <stdexcept>

#include "data/tables/QueryTableHeaders.h"
#include "data/tables/QueryTableList.h"

namespace {
// Every known table type's ops: those of the game's table lists, and those
// registered.
struct Registry {
    Registry() {
#define TZ_TIO_BUILT(prop, cls, asset, display) ops.emplace(typeid(cls), TableImportOps::OpsOf<cls>());
// Absent entries expand to nothing, so Of throws for them unless Add supplies their type.
#define TZ_TIO_ABSENT(prop, cls, asset, display)
        TZ_QUERY_TABLE_LIST(TZ_TIO_BUILT, TZ_TIO_ABSENT)
        TZ_IMPORT_ONLY_TABLE_LIST(TZ_TIO_BUILT, TZ_TIO_ABSENT)
#undef TZ_TIO_BUILT
#undef TZ_TIO_ABSENT
    }
    std::mutex mutex;
    std::map<std::type_index, TableImportOps::Ops> ops;
};

Registry& Known() {
    // Built on the first call, so Add also works during static initialization.
    static Registry registry;
    return registry;
}
}  // namespace

void TableImportOps::Add(std::type_index type, const Ops& ops) {
    Registry& r = Known();
    const std::lock_guard<std::mutex> lock(r.mutex);
    r.ops.insert_or_assign(type, ops);
}

const TableImportOps::Ops& TableImportOps::Of(const IQueryTableInfo& table) {
    Registry& r = Known();
    const std::lock_guard<std::mutex> lock(r.mutex);
    const auto it = r.ops.find(typeid(table));
    if (it == r.ops.end())
        throw std::logic_error("table type " + std::string(table.GetTypeName()) + " is not known to the import");
    // Map insertions don't move entries, so the reference outlives the lock; adding the same type
    // again overwrites what it refers to.
    return it->second;
}
