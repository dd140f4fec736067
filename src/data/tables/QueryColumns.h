#pragma once
// Column declarations of table rows.
//
// A row type (or a small record stored inside a row) names its stored
// columns once, in order, with TZ_QUERY_COLUMNS:
//
//     class ParameterQueryRow : public QueryRow {
//     public:
//         int m_ID = 0;
//         std::string m_Text;
//         TZ_QUERY_COLUMNS(ParameterQueryRow, m_ID, m_Text)
//     };
//
// Everything that walks the columns is derived from that list: the sheet
// import (QueryRow::FillQueryRow), the asset reader (here) and writer (the
// import library's ColumnWriter.h), and the column layout recorded in every
// asset. ColumnCodec<T> says how one column type is laid out and read;
// supported are int, unsigned int, 64-bit int, float,
// double, bool, text, 32-bit enumerations, lists of any supported type
// (std::vector or TableList, laid out alike) and records that declare their
// own columns.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/tables/TableAssetReader.h"
#include "data/tables/TableList.h"
#include "data/tables/TableText.h"

template <class Row, class Field>
struct QueryColumn {
    using RowType = Row;
    using FieldType = Field;
    std::string_view name;
    Field Row::*member;
};

template <class Row, class Field>
constexpr QueryColumn<Row, Field> MakeQueryColumn(std::string_view name, Field Row::*member) {
    return {name, member};
}

// The declared columns of Row, made once: a walk reads each column's member
// as a constant.
template <class Row>
inline constexpr auto kQueryColumns = Row::QueryColumns();

// Calls f(column) for every declared column of Row, in order.
template <class Row, class F>
constexpr void ForEachQueryColumn(F&& f) {
    std::apply([&](const auto&... col) { (f(col), ...); }, kQueryColumns<Row>);
}

template <class T>
concept HasQueryColumns = requires { T::QueryColumns(); };

// ---- macro plumbing: TZ_QUERY_COLUMNS(Row, field, field, ...) ----
#define TZ_QC_PARENS ()
#define TZ_QC_EXPAND(...) TZ_QC_EXPAND3(TZ_QC_EXPAND3(TZ_QC_EXPAND3(TZ_QC_EXPAND3(__VA_ARGS__))))
#define TZ_QC_EXPAND3(...) TZ_QC_EXPAND2(TZ_QC_EXPAND2(TZ_QC_EXPAND2(TZ_QC_EXPAND2(__VA_ARGS__))))
#define TZ_QC_EXPAND2(...) TZ_QC_EXPAND1(TZ_QC_EXPAND1(TZ_QC_EXPAND1(TZ_QC_EXPAND1(__VA_ARGS__))))
#define TZ_QC_EXPAND1(...) __VA_ARGS__
#define TZ_QC_FOR_EACH(row, ...) __VA_OPT__(TZ_QC_EXPAND(TZ_QC_HELPER(row, __VA_ARGS__)))
#define TZ_QC_HELPER(row, field, ...) \
    , std::make_tuple(::MakeQueryColumn(#field, &row::field)) __VA_OPT__(TZ_QC_AGAIN TZ_QC_PARENS(row, __VA_ARGS__))
#define TZ_QC_AGAIN() TZ_QC_HELPER

// Declares the stored columns of a row or record type, in order, and its
// class name (used in error lines).
#define TZ_QUERY_COLUMNS(row, ...)                                      \
    static constexpr std::string_view ClassName() { return #row; }      \
    static constexpr auto QueryColumns() {                              \
        return std::tuple_cat(std::tuple<>() TZ_QC_FOR_EACH(row, __VA_ARGS__)); \
    }

// ---- column layout ----
// The bytes of a row type's column layout, as they are made.
class ColumnLayout {
public:
    void U8(uint8_t v) { m_Bytes.push_back(v); }
    void U32(uint32_t v) {
        for (int k = 0; k < 4; ++k) m_Bytes.push_back(static_cast<uint8_t>(v >> (8 * k)));
    }
    // A name: its byte count (u32) and its UTF-8 bytes.
    void Str(std::string_view s) {
        U32(static_cast<uint32_t>(s.size()));
        m_Bytes.insert(m_Bytes.end(), s.begin(), s.end());
    }
    std::vector<uint8_t>& Bytes() { return m_Bytes; }

private:
    std::vector<uint8_t> m_Bytes;
};

enum class EColumnTag : uint8_t {
    Int = 1,
    UInt = 2,
    Int64 = 3,
    Float = 4,
    Double = 5,
    Bool = 6,
    Text = 7,
    Enum = 8,
    List = 16,
    Record = 17,
};

template <class T, class Enable = void>
struct ColumnCodec;  // no layout for this type: add a specialisation

// A column type of a fixed size (Fixed, MinBytes the exact size) also reads
// with ReadAt from bytes the caller has bounds-checked for the whole row:
// a row of such columns only is read without a check per column.
template <class T>
concept FixedColumn = requires {
    requires ColumnCodec<T>::Fixed;
};

template <class T, EColumnTag TagV, size_t Bytes>
struct PodColumnCodec {
    static constexpr size_t MinBytes = Bytes;
    static constexpr bool Fixed = true;
    static void Layout(ColumnLayout& w) { w.U8(static_cast<uint8_t>(TagV)); }
    static void Read(TableAssetReader& r, T& v) {
        std::string_view b = r.Take(sizeof v);
        if (b.size() == sizeof v) std::memcpy(&v, b.data(), sizeof v);
    }
    static void ReadAt(const uint8_t*& p, TableAssetReader&, T& v) {
        std::memcpy(&v, p, sizeof v);
        p += sizeof v;
    }
};

template <> struct ColumnCodec<int32_t> : PodColumnCodec<int32_t, EColumnTag::Int, 4> {};
template <> struct ColumnCodec<uint32_t> : PodColumnCodec<uint32_t, EColumnTag::UInt, 4> {};
template <> struct ColumnCodec<int64_t> : PodColumnCodec<int64_t, EColumnTag::Int64, 8> {};
template <> struct ColumnCodec<float> : PodColumnCodec<float, EColumnTag::Float, 4> {};
template <> struct ColumnCodec<double> : PodColumnCodec<double, EColumnTag::Double, 8> {};

template <>
struct ColumnCodec<bool> {
    static constexpr size_t MinBytes = 1;
    static void Layout(ColumnLayout& w) { w.U8(static_cast<uint8_t>(EColumnTag::Bool)); }
    static void Read(TableAssetReader& r, bool& v) {
        const uint8_t b = r.U8();
        if (b > 1) r.Fail("a bool byte other than 0 or 1");
        v = b == 1;
    }
    static constexpr bool Fixed = true;
    static void ReadAt(const uint8_t*& p, TableAssetReader& r, bool& v) {
        const uint8_t b = *p++;
        if (b > 1) r.Fail("a bool byte other than 0 or 1");
        v = b == 1;
    }
};

template <>
struct ColumnCodec<std::string> {
    static constexpr size_t MinBytes = 4;
    static void Layout(ColumnLayout& w) { w.U8(static_cast<uint8_t>(EColumnTag::Text)); }
    static void Read(TableAssetReader& r, std::string& v) { r.Str(v); }
};

template <>
struct ColumnCodec<TableText> {
    static constexpr size_t MinBytes = 4;
    static void Layout(ColumnLayout& w) { w.U8(static_cast<uint8_t>(EColumnTag::Text)); }
    static constexpr bool Fixed = true;
    // The offset of the text in the table's text buffer.
    [[gnu::always_inline]] static void Read(TableAssetReader& r, TableText& v) { v.SetView(r.PoolBytes(r.U32())); }
    [[gnu::always_inline]] static void ReadAt(const uint8_t*& p, TableAssetReader& r, TableText& v) {
        uint32_t offset;
        std::memcpy(&offset, p, sizeof offset);
        p += sizeof offset;
        v.SetView(r.PoolBytes(offset));
    }
};

// Any 32-bit value is read: a value the enumeration does not name is the
// concern of each reader of the column.
template <class E>
struct ColumnCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static_assert(sizeof(E) == 4, "stored enumerations are 32-bit");
    static constexpr size_t MinBytes = 4;
    static void Layout(ColumnLayout& w) { w.U8(static_cast<uint8_t>(EColumnTag::Enum)); }
    static void Read(TableAssetReader& r, E& v) { v = static_cast<E>(r.I32()); }
    static constexpr bool Fixed = true;
    [[gnu::always_inline]] static void ReadAt(const uint8_t*& p, TableAssetReader&, E& v) {
        int32_t raw;
        std::memcpy(&raw, p, sizeof raw);
        p += sizeof raw;
        v = static_cast<E>(raw);
    }
};

template <class T>
struct ColumnCodec<std::vector<T>> {
    static constexpr size_t MinBytes = 4;
    static void Layout(ColumnLayout& w) {
        w.U8(static_cast<uint8_t>(EColumnTag::List));
        ColumnCodec<T>::Layout(w);
    }
    static void Read(TableAssetReader& r, std::vector<T>& v) {
        uint32_t n = r.Count(ColumnCodec<T>::MinBytes);
        v.clear();
        v.resize(n);
        for (T& e : v) {
            ColumnCodec<T>::Read(r, e);
            if (!r.Ok()) return;
        }
    }
};

// A list read by a table keeps its elements in the table's list block (the
// reader's ListArena), in a block of its own otherwise.
template <class T>
struct ColumnCodec<TableList<T>> {
    static constexpr size_t MinBytes = 4;
    static void Layout(ColumnLayout& w) { ColumnCodec<std::vector<T>>::Layout(w); }
    static void Read(TableAssetReader& r, TableList<T>& v) {
        const uint32_t n = r.Count(ColumnCodec<T>::MinBytes);
        v.ResizeIn(r.ListArena(), n);
        if constexpr (FixedColumn<T>) {
            // The count was checked against the bytes left, and the elements
            // are of a fixed size: they are read without a check each.
            const uint8_t* p = r.Position();
            for (T& e : v) ColumnCodec<T>::ReadAt(p, r, e);
            r.Skip(static_cast<size_t>(n) * ColumnCodec<T>::MinBytes);
        } else {
            for (T& e : v) {
                ColumnCodec<T>::Read(r, e);
                if (!r.Ok()) return;
            }
        }
    }
};

template <class Rec>
struct ColumnCodec<Rec, std::enable_if_t<HasQueryColumns<Rec>>> {
private:
    static constexpr size_t kColumnCount = std::tuple_size_v<decltype(Rec::QueryColumns())>;
    template <size_t I>
    using FieldOf = typename std::decay_t<decltype(std::get<I>(kQueryColumns<Rec>))>::FieldType;
    // Per column: whether it is of a fixed size, and its bytes.
    template <size_t... I>
    static constexpr std::array<bool, kColumnCount> FixedFlags(std::index_sequence<I...>) {
        return {FixedColumn<FieldOf<I>>...};
    }
    template <size_t... I>
    static constexpr std::array<size_t, kColumnCount> ColumnBytes(std::index_sequence<I...>) {
        return {ColumnCodec<FieldOf<I>>::MinBytes...};
    }
    static constexpr std::array<bool, kColumnCount> kFixed = FixedFlags(std::make_index_sequence<kColumnCount>{});
    static constexpr std::array<size_t, kColumnCount> kBytes = ColumnBytes(std::make_index_sequence<kColumnCount>{});

public:
    static constexpr size_t ComputeMinBytes() {
        size_t n = 0;
        for (const size_t bytes : kBytes) n += bytes;
        return n > 0 ? n : 1;
    }
    static constexpr size_t MinBytes = ComputeMinBytes();
    static constexpr bool ComputeFixed() {
        bool fixed = kColumnCount > 0;
        for (const bool f : kFixed) fixed = fixed && f;
        return fixed;
    }
    static constexpr bool Fixed = ComputeFixed();

    static void Layout(ColumnLayout& w) {
        w.U8(static_cast<uint8_t>(EColumnTag::Record));
        w.U32(static_cast<uint32_t>(kColumnCount));
        ForEachQueryColumn<Rec>([&](const auto& col) {
            using F = typename std::decay_t<decltype(col)>::FieldType;
            w.Str(col.name);
            ColumnCodec<F>::Layout(w);
        });
    }
    // Each run of fixed-size columns between the others is bounds-checked
    // once and read as ReadAt reads them (a run cut short is read column by
    // column, failing where the bytes end); the other columns read
    // themselves.
    static void Read(TableAssetReader& r, Rec& rec) {
        ReadColumns(r, rec, std::make_index_sequence<kColumnCount>{});
    }
    // The columns' reads are made one stretch of code, without a call per
    // column.
    static void ReadAt(const uint8_t*& p, TableAssetReader& r, Rec& rec)
        requires Fixed
    {
        ForEachQueryColumn<Rec>([&](const auto& col) __attribute__((always_inline)) {
            using F = typename std::decay_t<decltype(col)>::FieldType;
            ColumnCodec<F>::ReadAt(p, r, rec.*(col.member));
        });
    }

private:
    // The first column of the run of fixed-size columns that column i is in,
    // and the bytes of the run that starts at column i.
    static constexpr size_t RunStart(size_t i) { return i > 0 && kFixed[i - 1] ? RunStart(i - 1) : i; }
    static constexpr size_t RunBytes(size_t i) {
        return i < kColumnCount && kFixed[i] ? kBytes[i] + RunBytes(i + 1) : 0;
    }

    template <size_t... I>
    [[gnu::always_inline]] static void ReadColumns(TableAssetReader& r, Rec& rec, std::index_sequence<I...>) {
        const uint8_t* p = nullptr;
        bool checked = false;  // the run being read is within the bytes
        (ReadColumn<I>(r, rec, p, checked), ...);
    }
    template <size_t I>
    [[gnu::always_inline]] static void ReadColumn(TableAssetReader& r, Rec& rec, const uint8_t*& p, bool& checked) {
        using F = FieldOf<I>;
        F& field = rec.*(std::get<I>(kQueryColumns<Rec>).member);
        if constexpr (!kFixed[I]) {
            ColumnCodec<F>::Read(r, field);
        } else {
            constexpr size_t start = RunStart(I);
            if constexpr (start == I) {
                checked = RunBytes(I) <= r.Remaining();
                p = r.Position();
            }
            if (checked) {
                ColumnCodec<F>::ReadAt(p, r, field);
                if constexpr (I + 1 == kColumnCount || !kFixed[I + 1]) r.Skip(RunBytes(start));
            } else {
                ColumnCodec<F>::Read(r, field);
            }
        }
    }
};

// ---- the room of a table's lists ----
// Whether a column of type F holds a TableList (in itself or in a record).
template <class F>
constexpr bool HoldsTableList() {
    if constexpr (IsTableList<F>::value) {
        return true;
    } else if constexpr (HasQueryColumns<F>) {
        bool holds = false;
        ForEachQueryColumn<F>([&](const auto& col) {
            using C = typename std::decay_t<decltype(col)>::FieldType;
            holds = holds || HoldsTableList<C>();
        });
        return holds;
    } else if constexpr (requires { typename F::value_type; } && !std::is_same_v<F, std::string> &&
                         !std::is_same_v<F, TableText>) {
        return HoldsTableList<typename F::value_type>();
    } else {
        return false;
    }
}

// Passes over one column of type F, adding to `bytes` the room its lists'
// elements take in a table's list block (as ColumnCodec<TableList<T>>::Read
// takes it); stops as the reader fails.
template <class F>
void MeasureTableLists(TableAssetReader& r, size_t& bytes) {
    if constexpr (!HoldsTableList<F>()) {
        if constexpr (FixedColumn<F>) {
            r.Skip(ColumnCodec<F>::MinBytes);
        } else if constexpr (std::is_same_v<F, std::string>) {
            r.StrView();  // passed over as its read would, without a copy
        } else {
            F scratch{};
            ColumnCodec<F>::Read(r, scratch);
        }
    } else if constexpr (IsTableList<F>::value) {
        using T = typename F::value_type;
        const uint32_t n = r.Count(ColumnCodec<T>::MinBytes);
        bytes += TableListArena::RoundUp(static_cast<size_t>(n) * sizeof(T));
        if constexpr (FixedColumn<T>) {
            r.Skip(static_cast<size_t>(n) * ColumnCodec<T>::MinBytes);
        } else {
            for (uint32_t i = 0; i < n && r.Ok(); ++i) MeasureTableLists<T>(r, bytes);
        }
    } else if constexpr (HasQueryColumns<F>) {
        ForEachQueryColumn<F>([&](const auto& col) {
            using C = typename std::decay_t<decltype(col)>::FieldType;
            if (r.Ok()) MeasureTableLists<C>(r, bytes);
        });
    } else {
        // A std::vector of elements that hold lists.
        using T = typename F::value_type;
        const uint32_t n = r.Count(ColumnCodec<T>::MinBytes);
        for (uint32_t i = 0; i < n && r.Ok(); ++i) MeasureTableLists<T>(r, bytes);
    }
}

// The layout bytes of a row type, as recorded in its assets.
template <class Row>
std::vector<uint8_t> QueryColumnLayout() {
    ColumnLayout w;
    ColumnCodec<Row>::Layout(w);
    return std::move(w.Bytes());
}
