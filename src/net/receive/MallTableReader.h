#pragma once
// The table reader of the item mall functions. A record table of the
// scripts is walked pair by pair in the scripts' order: a text or number
// value fills a field of the record of its table level (made on the first
// such value) when its key is one the record knows; a table value is read
// the same way as a level of its own; anything else is skipped. A level that
// made a record hands it on when its walk ends, so a list of records arrives
// as a table of tables and the outer table makes none. Walks stop at eight
// levels and skip a table that holds itself, with an error line.
#include <lua.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "net/receive/ScriptTable.h"

namespace mall_reader {

// One scalar value: its number (a number, or text that reads as one,
// truncated toward zero; 0 otherwise) and its text (a text, or a number in
// Lua's text form).
struct Cell {
    std::int64_t n = 0;
    std::string text;
    // The number kept to the low bits of a field's width, as the server's
    // integers are stored.
    std::uint32_t U32() const { return static_cast<std::uint32_t>(n); }
    std::int32_t I32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(n)); }
    std::uint16_t U16() const { return static_cast<std::uint16_t>(n); }
    std::int16_t I16() const { return static_cast<std::int16_t>(static_cast<std::uint16_t>(n)); }
};

Cell ReadCell(lua_State* L, int idx);

// A record's known keys: key, and how the cell fills the field.
template <class R>
using Field = std::pair<std::string_view, void (*)(R&, const Cell&)>;

template <class R>
bool Assign(const std::vector<Field<R>>& fields, R& record, std::string_view key, const Cell& cell) {
    for (const auto& [name, set] : fields)
        if (name == key) {
            set(record, cell);
            return true;
        }
    return false;
}

constexpr int kMaxDepth = 8;

// The key of a pair as text: a text key itself, a number key in Lua's form.
std::optional<std::string> KeyName(lua_State* L, int keyIdx);

// Reads the records of the table at `table` (see above): `scalar(record,
// key, cell)` for each scalar pair, `nested(record, keyIdx, table)` for a
// table value (true when it took the table itself instead of reading it as
// a level of its own), `done(record)` for each record made.
template <class R>
struct Reader {
    std::function<void(R&, std::string_view, const Cell&)> scalar;
    std::function<bool(std::shared_ptr<R>&, int keyIdx, const ScriptTable&)> nested;
    std::function<void(std::shared_ptr<R>)> done;

    void Read(const ScriptTable& table, int depth = 1) const {
        if (!table) return;
        if (depth > kMaxDepth) {
            engine::Log::Error(table.Where() + " is nested deeper than " + std::to_string(kMaxDepth) +
                               " levels; it is skipped");
            return;
        }
        lua_State* L = table.State();
        std::shared_ptr<R> record;
        table.Pairs([&](int keyIdx, int valueIdx) {
            const int type = lua_type(L, valueIdx);
            if (type == LUA_TTABLE) {
                if (lua_rawequal(L, valueIdx, table.Index())) {
                    engine::Log::Error(table.Where() + " holds itself; the inner table is skipped");
                    return true;
                }
                ScriptTable inner = ScriptTable::AtStack(L, valueIdx, table.Where() + ScriptTable::KeyText(L, keyIdx));
                if (nested && nested(record, keyIdx, inner)) return true;
                Read(inner, depth + 1);
                return true;
            }
            if (type != LUA_TSTRING && type != LUA_TNUMBER) return true;
            std::optional<std::string> key = KeyName(L, keyIdx);
            if (!key) return true;
            if (!record) record = std::make_shared<R>();
            scalar(*record, *key, ReadCell(L, valueIdx));
            return true;
        });
        if (record && done) done(std::move(record));
    }
};

// The common reader: the record's known keys fill its fields.
template <class R>
Reader<R> FieldReader(const std::vector<Field<R>>& fields, std::function<void(std::shared_ptr<R>)> done) {
    Reader<R> reader;
    reader.scalar = [&fields](R& record, std::string_view key, const Cell& cell) { Assign(fields, record, key, cell); };
    reader.done = std::move(done);
    return reader;
}

// Every record of the table as a list.
template <class R>
std::vector<std::shared_ptr<R>> ReadAll(const ScriptTable& table, const std::vector<Field<R>>& fields) {
    std::vector<std::shared_ptr<R>> records;
    FieldReader<R>(fields, [&records](std::shared_ptr<R> r) { records.push_back(std::move(r)); }).Read(table);
    return records;
}

}  // namespace mall_reader
