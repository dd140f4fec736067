#pragma once
// How the import writes one column of a row into a table asset: the write
// twin of each column type's read (data/tables/QueryColumns.h, whose
// ColumnCodec gives the layout and the read), byte for byte.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "data/tables/ExtraColumnCodecs.h"
#include "data/tables/QueryColumns.h"
#include "data/tables/TableList.h"
#include "data/tables/TableText.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "tools/tableimport/TableAssetWriter.h"

template <class F>
[[gnu::always_inline]] inline void WriteColumn(TableAssetWriter& w, const F& v) {
    if constexpr (std::is_same_v<F, bool>) {
        w.U8(v ? 1 : 0);
    } else if constexpr (std::is_enum_v<F>) {
        w.I32(static_cast<int32_t>(v));
    } else if constexpr (std::is_arithmetic_v<F>) {
        w.Raw(&v, sizeof v);
    } else if constexpr (std::is_same_v<F, std::string>) {
        w.Str(v);
    } else if constexpr (std::is_same_v<F, TableText>) {
        // The offset of the text in the table's text buffer.
        w.U32(w.PoolText(v));
    } else if constexpr (std::is_same_v<F, engine::Vector2>) {
        WriteColumn(w, v.x);
        WriteColumn(w, v.y);
    } else if constexpr (std::is_same_v<F, engine::Vector3>) {
        WriteColumn(w, v.x);
        WriteColumn(w, v.y);
        WriteColumn(w, v.z);
    } else if constexpr (HasQueryColumns<F>) {
        ForEachQueryColumn<F>([&](const auto& col) __attribute__((always_inline)) { WriteColumn(w, v.*(col.member)); });
    } else {
        // A list (std::vector or TableList): its count and its elements.
        static_assert(requires { typename F::value_type; }, "no write for this column type");
        w.U32(static_cast<uint32_t>(v.size()));
        for (const auto& e : v) WriteColumn(w, e);
    }
}
