#include "engine/Prefs.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

#include <sys/stat.h>

#include "engine/App.h"
#include "engine/AtomicFile.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/text/TextUtil.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int32_t, float, std::string>;

// File form: {"key": {"int": 5}, "key2": {"float": 0.5}, "key3": {"string": "x"}}.
// A float that is not finite is written as the text "Infinity", "-Infinity" or "NaN".
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

// A larger file is not read (and kept aside like a corrupt one).
constexpr std::size_t kMaxFileBytes = 64u << 20;

// Whether the JSON text nests arrays and objects deeper than `limit` (the
// top level counting one). Brackets inside strings do not count; a text that
// is no JSON is left to the parser.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > limit) return true;
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return false;
}

struct PrefsState {
    bool loaded = false;
    std::map<std::string, Value, std::less<>> values;
    // Entries of the file that do not read as a value, kept as they were
    // and written back unchanged, until the key is set or deleted.
    std::map<std::string, nlohmann::json, std::less<>> unread;
    bool unsaved = false;     // a change not written yet
    bool saveFailed = false;  // the last save of these changes failed
    // The file could not be read nor kept aside: it is never written over.
    bool keepOff = false;
};

// The writes queued by Prefs::Later, in the order queued. Plain storage that
// is never torn down, so an owner may drop its write at any time.
struct LaterWrite {
    Prefs::Writer write;
    void* owner;
};
constexpr int kMostLater = 16;
LaterWrite g_later[kMostLater];
int g_laterCount = 0;
bool g_settling = false;

int FindLater(Prefs::Writer write, void* owner) {
    for (int i = 0; i < g_laterCount; ++i)
        if (g_later[i].write == write && g_later[i].owner == owner) return i;
    return -1;
}

void DropLater(int at) {
    std::copy(g_later + at + 1, g_later + g_laterCount, g_later + at);
    --g_laterCount;
}

PrefsState& RawState() {
    static PrefsState state = [] {
        App::RegisterReset([] {
            g_laterCount = 0;
            RawState() = PrefsState{};
        });
        return PrefsState{};
    }();
    return state;
}

// Runs the queued writes (their own changes do not run them again).
void Settle() {
    if (g_laterCount == 0 || g_settling) return;
    g_settling = true;
    struct Done {
        ~Done() { g_settling = false; }
    } done;
    while (g_laterCount > 0) {
        const LaterWrite next = g_later[0];
        DropLater(0);
        next.write(next.owner);
    }
}

PrefsState& SettledRawState() {
    Settle();
    return RawState();
}

// One entry of the file as a value; false with `why` when it is none.
bool ReadEntry(const nlohmann::json& entry, Value& out, std::string& why) {
    why = "not one kind and its value";
    if (!entry.is_object() || entry.size() != 1) return false;
    const auto it = entry.begin();
    const std::string& kind = it.key();
    const nlohmann::json& v = it.value();
    if (kind == kInt && v.is_number_integer()) {
        const bool negative = v.is_number_integer() && !v.is_number_unsigned() && v.get<int64_t>() < 0;
        if (!negative && v.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) {
            why = "an int out of range";
            return false;
        }
        if (negative && v.get<int64_t>() < INT32_MIN) {
            why = "an int out of range";
            return false;
        }
        out = static_cast<int32_t>(v.get<int64_t>());
        return true;
    }
    if (kind == kFloat && v.is_number()) {
        const double d = v.get<double>();
        const float f = static_cast<float>(d);
        // Past the float range, or so small that it would read as 0.
        if (!std::isfinite(f) || (d != 0.0 && f == 0.0f)) {
            why = "a float out of range";
            return false;
        }
        out = f;
        return true;
    }
    if (kind == kFloat && v.is_string()) {
        const std::string& t = v.get_ref<const std::string&>();
        if (t == "Infinity") out = std::numeric_limits<float>::infinity();
        else if (t == "-Infinity") out = -std::numeric_limits<float>::infinity();
        else if (t == "NaN") out = std::numeric_limits<float>::quiet_NaN();
        else return false;
        return true;
    }
    if (kind == kString && v.is_string()) {
        out = v.get<std::string>();
        return true;
    }
    return false;
}

// Copies kept aside from unreadable files: "prefs.json.corrupt-<unix seconds>[-n]".
std::string CorruptPrefix() { return std::string(Prefs::kFileName) + ".corrupt-"; }

// Removes the kept-aside copies older than the newest few (a copy that is a
// folder or anything but a file or a link counts, but is never removed).
void PruneCorruptCopies(const fs::path& folder) {
    std::vector<std::pair<std::pair<int64_t, int64_t>, fs::path>> copies;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (!StartsWith(name, CorruptPrefix())) continue;
        const std::string stamp = name.substr(CorruptPrefix().size());
        const std::size_t dash = stamp.find('-');
        int64_t seconds = 0, n = 0;
        try {
            seconds = std::stoll(stamp.substr(0, dash));
            if (dash != std::string::npos) n = std::stoll(stamp.substr(dash + 1));
        } catch (const std::exception&) {
            continue;
        }
        copies.push_back({{seconds, n}, e.path()});
    }
    std::sort(copies.begin(), copies.end());
    const std::size_t keep = static_cast<std::size_t>(Prefs::kCorruptCopiesKept);
    for (std::size_t i = 0; i + keep < copies.size(); ++i) {
        const fs::file_status st = fs::symlink_status(copies[i].second, ec);
        if (fs::is_regular_file(st) || fs::is_symlink(st)) fs::remove(copies[i].second, ec);
    }
}

// The file cannot be read: it is moved aside, never written over.
void KeepAside(PrefsState& s, const std::string& path, const std::string& why) {
    const fs::path folder = fs::path(path).parent_path();
    const std::string base = path + ".corrupt-" + std::to_string(Clock::UnixSecondsWhole());
    std::string aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) aside = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        s.keepOff = true;
        Log::Error("Prefs: \"" + path + "\" cannot be read (" + why + ") nor be kept aside (" +
                   std::strerror(errno) + "); starting with empty preferences, which are not saved over it");
        return;
    }
    Log::Error("Prefs: \"" + path + "\" cannot be read (" + why + "); kept as \"" + aside +
               "\", starting with empty preferences");
    PruneCorruptCopies(folder.empty() ? fs::path(".") : folder);
}

void Load(PrefsState& s) {
    s.loaded = true;
    s.values.clear();
    s.unread.clear();
    s.keepOff = false;
    const std::string path = Prefs::FilePath();
    // Nothing writes the file before it is read: a temporary beside it is
    // what a save cut short left.
    if (const int left = AtomicFile::RemoveLeftovers(path); left > 0)
        Log::Warning("Prefs: removed " + std::to_string(left) + " temporary file" + (left == 1 ? "" : "s") +
                     " of an interrupted save beside \"" + path + "\"");
    std::string text;
    std::string why;
    bool missing = false;
    if (!AtomicFile::ReadRegular(path, kMaxFileBytes, text, &why, &missing)) {
        if (!missing) KeepAside(s, path, why);
        return;
    }
    // A kept entry is copied and written back whole, by recursion: a value
    // nested past the limit would take the stack.
    if (NestsDeeperThan(text, Prefs::kMaxNesting)) {
        KeepAside(s, path, "nested deeper than " + std::to_string(Prefs::kMaxNesting) + " levels");
        return;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // The parser's message names the byte where it stopped.
        std::string what = e.what();
        const std::size_t at = what.find("parse error");
        KeepAside(s, path, "not JSON: " + (at == std::string::npos ? what : what.substr(at)));
        return;
    }
    if (!doc.is_object()) {
        KeepAside(s, path, std::string("its top level is ") + doc.type_name() + ", not an object");
        return;
    }
    std::string unread;
    for (const auto& [key, entry] : doc.items()) {
        Value v;
        if (ReadEntry(entry, v, why)) {
            s.values.emplace(key, std::move(v));
            continue;
        }
        s.unread.emplace(key, entry);
        unread += (unread.empty() ? "" : ", ") + ("\"" + key + "\": " + why);
    }
    if (!s.unread.empty())
        Log::Error("Prefs: \"" + path + "\" has " + std::to_string(s.unread.size()) + " entr" +
                   (s.unread.size() == 1 ? "y" : "ies") + " that do not read (" + unread +
                   "); they are kept as they are");
}

PrefsState& State() {
    PrefsState& s = RawState();
    if (!s.loaded) Load(s);
    Settle();
    return s;
}

template <class T>
const T* Find(std::string_view key) {
    const auto& values = State().values;
    const auto it = values.find(key);
    if (it == values.end()) return nullptr;
    return std::get_if<T>(&it->second);
}

void Changed(PrefsState& s) {
    s.unsaved = true;
    s.saveFailed = false;
}

void ForgetUnread(PrefsState& s, std::string_view key) {
    const auto it = s.unread.find(key);
    if (it != s.unread.end()) s.unread.erase(it);
}

void Set(std::string_view key, Value v) {
    PrefsState& s = State();
    auto& values = s.values;
    const auto it = values.find(key);
    if (it != values.end()) it->second = std::move(v);
    else values.emplace(std::string(key), std::move(v));
    ForgetUnread(s, key);
    Changed(s);
}

nlohmann::json FloatEntry(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(f);
}

}  // namespace

void Prefs::Later(Writer write, void* owner) {
    // Loaded first, but the writes already queued stay queued: queuing one
    // more is no read.
    PrefsState& s = RawState();
    if (!s.loaded) Load(s);
    if (FindLater(write, owner) >= 0) return;
    if (g_laterCount == kMostLater) {
        write(owner);  // no room: at once
        return;
    }
    g_later[g_laterCount++] = {write, owner};
}

bool Prefs::IsQueued(Writer write, void* owner) { return FindLater(write, owner) >= 0; }

void Prefs::Settle(Writer write, void* owner) {
    const int at = FindLater(write, owner);
    if (at < 0) return;
    DropLater(at);
    write(owner);
}

std::string Prefs::FilePath() { return (fs::path(Paths::PersistentDataPath()) / kFileName).string(); }

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) {
    const int32_t* v = Find<int32_t>(key);
    return v != nullptr ? *v : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v != nullptr ? *v : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v != nullptr ? *v : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) {
    const auto& values = State().values;
    return values.find(key) != values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    PrefsState& s = State();
    const auto it = s.values.find(key);
    const bool unread = s.unread.find(key) != s.unread.end();
    if (it == s.values.end() && !unread) return;
    if (it != s.values.end()) s.values.erase(it);
    ForgetUnread(s, key);
    Changed(s);
}

void Prefs::DeleteAll() {
    PrefsState& s = State();
    s.values.clear();
    s.unread.clear();
    Changed(s);
}

bool Prefs::HasUnsavedChanges() { return SettledRawState().unsaved; }

bool Prefs::SaveIfChanged(bool always) {
    PrefsState& s = SettledRawState();
    if (!s.unsaved) return true;
    if (s.saveFailed && !always) return false;
    return Save();
}

bool Prefs::Save(std::string* error) {
    PrefsState& s = State();
    s.saveFailed = true;  // until the file is in place
    const std::string path = FilePath();
    auto fail = [error](std::string message) {
        Log::Error(message);
        if (error != nullptr) *error = std::move(message);
        return false;
    };
    if (s.keepOff)
        return fail("Prefs: not saved: \"" + path + "\" could not be read nor kept aside, and is not written over");
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, entry] : s.unread) doc[key] = entry;
    for (const auto& [key, v] : s.values) {
        nlohmann::json entry = nlohmann::json::object();
        if (const auto* i = std::get_if<int32_t>(&v)) {
            entry[kInt] = *i;
        } else if (const auto* f = std::get_if<float>(&v)) {
            entry[kFloat] = FloatEntry(*f);
        } else {
            const std::string& text = std::get<std::string>(v);
            if (!IsUtf8(text))
                Log::Error("Prefs: the string under \"" + key + "\" is not UTF-8; its bad bytes are written as U+FFFD");
            entry[kString] = text;
        }
        doc[key] = std::move(entry);
    }
    std::string text;
    try {
        text = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& e) {
        return fail(std::string("Prefs: cannot write preferences: ") + e.what());
    }
    text.push_back('\n');

    const fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    // The player's own read-only file is never replaced (the write goes
    // through a rename, which its mode would not stop).
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return fail("Prefs: not saved: \"" + path + "\" is read-only and is kept as it is");
    if (!folder.empty()) fs::create_directories(folder, ec);
    std::string written;
    if (!AtomicFile::Write(path, text, &written)) return fail("Prefs: " + written);
    s.unsaved = false;
    s.saveFailed = false;
    return true;
}

}  // namespace engine
