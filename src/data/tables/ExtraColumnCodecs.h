/*
 * Describes how each type is laid out in a stored table and reads it back, building the vectors on
 * the float codec. Layout, Read and ReadAt must agree on the order of the components, because the
 * values are read one after another with no names checked here.
 */
#pragma once
// Stored layouts of the column types that only the game tables use:
// unsigned 64-bit integers (date stamps) and the engine's 2-D and 3-D
// vectors (map and model positions).
#include <cstdint>

#include "data/tables/QueryColumns.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

// Everything comes from the plain-value codec; changing the tag or the width of 8 changes the
// stored layout.
template <>
struct ColumnCodec<uint64_t> : PodColumnCodec<uint64_t, EColumnTag::Int64, 8> {};

template <>
struct ColumnCodec<engine::Vector2> {
    // Two floats of 4 bytes each.
    static constexpr size_t MinBytes = 8;
    static void Layout(ColumnLayout& w) {
        w.U8(static_cast<uint8_t>(EColumnTag::Record));
        // The field count must match the name and layout pairs that follow.
        w.U32(2);
        w.Str("x");
        ColumnCodec<float>::Layout(w);
        w.Str("y");
        ColumnCodec<float>::Layout(w);
    }
    static void Read(TableAssetReader& r, engine::Vector2& v) {
        ColumnCodec<float>::Read(r, v.x);
        ColumnCodec<float>::Read(r, v.y);
    }
    static constexpr bool Fixed = true;
    // p is passed on by reference, so y is read from where the read of x left it.
    static void ReadAt(const uint8_t*& p, TableAssetReader& r, engine::Vector2& v) {
        ColumnCodec<float>::ReadAt(p, r, v.x);
        ColumnCodec<float>::ReadAt(p, r, v.y);
    }
};

template <>
struct ColumnCodec<engine::Vector3> {
    // Three floats of 4 bytes: a z left out here or in either reader would no longer fit the
    // layout.
    static constexpr size_t MinBytes = 12;
    static void Layout(ColumnLayout& w) {
        w.U8(static_cast<uint8_t>(EColumnTag::Record));
        w.U32(3);
        w.Str("x");
        ColumnCodec<float>::Layout(w);
        w.Str("y");
        ColumnCodec<float>::Layout(w);
        w.Str("z");
        ColumnCodec<float>::Layout(w);
    }
    static void Read(TableAssetReader& r, engine::Vector3& v) {
        ColumnCodec<float>::Read(r, v.x);
        ColumnCodec<float>::Read(r, v.y);
        ColumnCodec<float>::Read(r, v.z);
    }
    static constexpr bool Fixed = true;
    static void ReadAt(const uint8_t*& p, TableAssetReader& r, engine::Vector3& v) {
        ColumnCodec<float>::ReadAt(p, r, v.x);
        ColumnCodec<float>::ReadAt(p, r, v.y);
        ColumnCodec<float>::ReadAt(p, r, v.z);
    }
};
