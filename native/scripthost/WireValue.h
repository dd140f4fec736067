#pragma once
// One value of the network core's message encoding: nil, boolean, 64-bit
// integer, real number, byte string, list or map. Messages between the
// protocol scripts and the servers are sequences of these values.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace native {

struct WireValue {
    enum class Kind : std::uint8_t { Nil, Bool, Int, Double, String, List, Map };

    Kind kind = Kind::Nil;
    bool b = false;
    std::int64_t i = 0;
    double d = 0.0;
    std::string s;
    std::vector<WireValue> list;
    std::vector<std::pair<WireValue, WireValue>> map;  // in encoding order

    static WireValue Nil() { return WireValue(); }
    static WireValue Bool(bool v) { WireValue w; w.kind = Kind::Bool; w.b = v; return w; }
    static WireValue Int(std::int64_t v) { WireValue w; w.kind = Kind::Int; w.i = v; return w; }
    static WireValue Double(double v) { WireValue w; w.kind = Kind::Double; w.d = v; return w; }
    static WireValue String(std::string v) { WireValue w; w.kind = Kind::String; w.s = std::move(v); return w; }
    static WireValue List(std::vector<WireValue> v = {}) {
        WireValue w; w.kind = Kind::List; w.list = std::move(v); return w;
    }
    static WireValue Map(std::vector<std::pair<WireValue, WireValue>> v = {}) {
        WireValue w; w.kind = Kind::Map; w.map = std::move(v); return w;
    }

    bool IsNil() const { return kind == Kind::Nil; }
    // Integer view: Int as is, Double truncated when it is integral and in
    // range, everything else `fallback`.
    std::int64_t AsInt(std::int64_t fallback = 0) const;
    // Text view: String as is, Int in decimal, everything else empty.
    std::string AsString() const;
    // Map lookup by a text key; nullptr when this is not a map or has no such key.
    const WireValue* Find(std::string_view key) const;

    bool operator==(const WireValue& o) const;
};

}  // namespace native
