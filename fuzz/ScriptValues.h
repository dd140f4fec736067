#pragma once
// The values of a script fuzz target's input: Lua values read from the bytes
// and pushed on a state's stack.
//
//   value       a tag byte: nil, a boolean, a small integer, a 32-bit
//               integer, a double (8 bytes), a text (length byte, bytes) or
//               a table (entry count, then key and value of each entry).
#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace tzfuzz {

inline constexpr int kMostStackValues = 40;
inline constexpr int kMostDepth = 6;
inline constexpr int kMostEntries = 16;
inline constexpr int kMostNodes = 4000;

class Input {
public:
    Input(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}
    bool Empty() const { return m_Pos >= m_Size; }
    uint8_t Byte() { return m_Pos < m_Size ? m_Data[m_Pos++] : 0; }
    template <class T>
    T Raw() {
        T value{};
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char& b : bytes) b = Byte();
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
    std::string Text() {
        const size_t n = Byte() % 65;
        std::string s;
        while (s.size() < n && !Empty()) s.push_back(static_cast<char>(Byte()));
        return s;
    }

private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_Pos = 0;
};

// Pushes one value read from the input.
inline void PushValue(lua_State* L, Input& in, int depth, int& nodes) {
    ++nodes;
    switch (in.Byte() % 7) {
        case 0: lua_pushnil(L); break;
        case 1: lua_pushboolean(L, in.Byte() & 1); break;
        case 2: lua_pushnumber(L, static_cast<int8_t>(in.Byte())); break;
        case 3: lua_pushnumber(L, in.Raw<int32_t>()); break;
        case 4: lua_pushnumber(L, in.Raw<double>()); break;
        case 5: {
            const std::string s = in.Text();
            lua_pushlstring(L, s.data(), s.size());
            break;
        }
        default: {
            const int entries = in.Byte() % (kMostEntries + 1);
            lua_newtable(L);
            if (depth >= kMostDepth) break;
            for (int k = 0; k < entries && !in.Empty() && nodes < kMostNodes; ++k) {
                PushValue(L, in, depth + 1, nodes);  // the key
                const bool usable = !lua_isnil(L, -1) && !(lua_isnumber(L, -1) && lua_tonumber(L, -1) != lua_tonumber(L, -1));
                if (!usable) {
                    lua_pop(L, 1);
                    lua_pushnumber(L, k + 1);  // a key Lua cannot take becomes the entry's position
                }
                PushValue(L, in, depth + 1, nodes);
                lua_rawset(L, -3);
            }
            break;
        }
    }
}

}  // namespace tzfuzz
