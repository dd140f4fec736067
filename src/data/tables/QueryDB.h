#pragma once
// The table holder: one component that keeps every static table for the
// whole run, loaded once at start-up by InitDB. Each table is reached through
// the static property named in QueryTableList.h (QueryDB::Parameter(),
// QueryDB::Text(), ...); a property yields no table until InitDB has bound it,
// and a table whose asset is missing stays unbound for the run.
#include <memory>

#include "core/MonoSingleton.h"
#include "data/tables/QueryTableList.h"
#include "engine/Routine.h"

class ILoadAdapter;
class IQueryTableInfo;

#define TZ_QDB_FORWARD(prop, cls, asset, display) class cls;
TZ_QUERY_TABLE_LIST(TZ_QDB_FORWARD, TZ_QDB_FORWARD)
#undef TZ_QDB_FORWARD

class QueryDB : public MonoSingleton<QueryDB> {
public:
    // The tables, in declaration order. Reaching them creates the holder when
    // there is none (a fresh holder has no tables).
#define TZ_QDB_PROPERTY(prop, cls, asset, display) static const cls* prop();
    TZ_QUERY_TABLE_LIST(TZ_QDB_PROPERTY, TZ_QDB_PROPERTY)
#undef TZ_QDB_PROPERTY

    // The routine that loads and binds all tables: it queues every table
    // asset in the loader's shared batch, waits for the loader, then binds
    // each table it can fetch (building its indexes) and logs
    // "SetTable<{0}> table:{1} Property:{2}" for each one it cannot.
    engine::Routine InitDB(ILoadAdapter& loadAdapter);

protected:
    void OnInitialize() override;

private:
    void BindAll(ILoadAdapter& loadAdapter);

#define TZ_QDB_FIELD(prop, cls, asset, display) std::shared_ptr<cls> m_##cls;
    TZ_QUERY_TABLE_LIST(TZ_QDB_FIELD, TZ_QDB_FIELD)
#undef TZ_QDB_FIELD
};
