/*
 * Reads, searches and compares wire values by branching on `kind` first, so fields that belong to
 * another kind never influence a result.
 */
#include "native/scripthost/WireValue.h"

#include <cmath>

namespace native {

std::int64_t WireValue::AsInt(std::int64_t fallback) const {
    if (kind == Kind::Int) return i;
    // The upper bound is exclusive because 2^63 is a valid double but overflows int64. So 3.0
    // gives 3, while 3.5, NaN and 2^63 give the fallback.
    if (kind == Kind::Double && std::isfinite(d) && std::trunc(d) == d && d >= -9223372036854775808.0 &&
        d < 9223372036854775808.0)
        return static_cast<std::int64_t>(d);
    return fallback;
}

std::string WireValue::AsString() const {
    if (kind == Kind::String) return s;
    if (kind == Kind::Int) return std::to_string(i);
    return std::string();
}

const WireValue* WireValue::Find(std::string_view key) const {
    if (kind != Kind::Map) return nullptr;
    // Scans in stored order, so with duplicate keys the first wins; the pointer refers into this
    // map and dies with it.
    for (const auto& [k, v] : map)
        if (k.kind == Kind::String && k.s == key) return &v;
    return nullptr;
}

bool WireValue::operator==(const WireValue& o) const {
    if (kind != o.kind) return false;
    switch (kind) {
        case Kind::Nil: return true;
        case Kind::Bool: return b == o.b;
        case Kind::Int: return i == o.i;
        // NaN matches NaN here, unlike plain ==, so a value holding one still equals its copy.
        case Kind::Double: return d == o.d || (std::isnan(d) && std::isnan(o.d));
        case Kind::String: return s == o.s;
        case Kind::List: return list == o.list;
        // Compares pair by pair, so the same entries in another order are unequal.
        case Kind::Map: return map == o.map;
    }
    return false;
}

}  // namespace native
