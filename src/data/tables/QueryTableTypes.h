#pragma once
// The registry of static table types: what the holder loads (in its order)
// and what the sheet import and the asset reader can make.
#include <memory>
#include <span>
#include <string_view>

#include "data/tables/QueryTableList.h"

class IQueryTableInfo;

// The holder's tables, in declaration order.
enum class EQueryTable : int {
#define TZ_QT_ENUM(prop, cls, asset, display) prop,
    TZ_QUERY_TABLE_LIST(TZ_QT_ENUM, TZ_QT_ENUM)
#undef TZ_QT_ENUM
    Count
};

struct QueryTableType {
    std::string_view property;     // "Parameter"
    std::string_view className;    // "ParameterQueryTable"
    std::string_view assetName;    // "C_Parameter"
    std::string_view displayName;  // "參數表"
    // Makes an empty table of this type; null while the type is not built.
    std::shared_ptr<IQueryTableInfo> (*create)();
    bool held;  // bound by the table holder
};

class QueryTableTypes {
public:
    // The holder's tables, indexed by EQueryTable.
    static std::span<const QueryTableType> Held();
    // Every known table type: the holder's, then the import-only ones.
    static std::span<const QueryTableType> All();
    static const QueryTableType* FindByClass(std::string_view className);
    static const QueryTableType* FindByAsset(std::string_view assetName);
};
