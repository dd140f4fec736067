/*
 * Expands the table list into one accessor and one bind step per entry, both working on the same
 * shared field. InitDB queues the assets by asset name, suspends until the loader is done, then
 * runs BindAll, which fetches tables by class name instead. Accessors called before that return
 * null.
 */
#include "data/tables/QueryDB.h"

#include <string>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "data/tables/IQueryTableInfo.h"
#include "data/tables/QueryTableHeaders.h"
#include "data/tables/QueryTableTypes.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace {
void LogUnbound(std::string_view cls, std::string_view prop) {
    std::string line = "SetTable<m_";
    line += cls;
    line += "> table:";
    line += cls;
    line += " Property:";
    line += cls;
    line += " ";
    line += prop;
    engine::Log::Error(line);
}

// The field is assigned last, after the cast and the index build, so a null or wrongly typed table
// leaves it untouched and is logged.
template <class T>
void Bind(std::shared_ptr<T>& field, std::shared_ptr<IQueryTableInfo> table, std::string_view prop) {
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(table);
    if (!typed) {
        LogUnbound(T::ClassName(), prop);
        return;
    }
    typed->RuntimeInitQueryTable();
    field = std::move(typed);
}
}  // namespace

// The pointer is borrowed: the holder keeps ownership.
#define TZ_QDB_PROPERTY(prop, cls, asset, display) \
    const cls* QueryDB::prop() { return instance()->m_##cls.get(); }
TZ_QUERY_TABLE_LIST(TZ_QDB_PROPERTY, TZ_QDB_PROPERTY)
#undef TZ_QDB_PROPERTY

void QueryDB::OnInitialize() { engine::Object::DontDestroyOnLoad(this); }

// The adapter is held by reference across the wait, so it must outlive the routine.
engine::Routine QueryDB::InitDB(ILoadAdapter& loadAdapter) {
    std::shared_ptr<IAsyncRequestLoad> batch = loadAdapter.AsyncRequestLoad(false);
    for (const QueryTableType& t : QueryTableTypes::Held()) batch->Add(t.assetName, LoadingType::Table);
    co_await loadAdapter.WaitLoading();
    BindAll(loadAdapter);
}

void QueryDB::BindAll(ILoadAdapter& loadAdapter) {
#define TZ_QDB_BIND_BUILT(prop, cls, asset, display) Bind(m_##cls, loadAdapter.FetchTable(#cls), #prop);
// A table whose class is not made yet is asked for like any other, and
// stays unbound like a table whose asset is missing.
#define TZ_QDB_BIND_ABSENT(prop, cls, asset, display) \
    (void)loadAdapter.FetchTable(#cls);                 \
    LogUnbound(#cls, #prop);
    TZ_QUERY_TABLE_LIST(TZ_QDB_BIND_BUILT, TZ_QDB_BIND_ABSENT)
#undef TZ_QDB_BIND_BUILT
#undef TZ_QDB_BIND_ABSENT
}
