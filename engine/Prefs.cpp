#include "engine/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int32_t, float, std::string>;

// File form: {"key": {"int": 5}, "key2": {"float": 0.5}, "key3": {"string": "x"}}.
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

struct PrefsState {
    bool loaded = false;
    std::map<std::string, Value, std::less<>> values;
    bool unsaved = false;     // a change not written yet
    bool saveFailed = false;  // the last save of these changes failed
};

PrefsState& RawState() {
    static PrefsState state = [] {
        App::RegisterReset([] { RawState() = PrefsState{}; });
        return PrefsState{};
    }();
    return state;
}

bool ReadEntry(const nlohmann::json& entry, Value& out) {
    if (!entry.is_object() || entry.size() != 1) return false;
    const auto it = entry.begin();
    const std::string& kind = it.key();
    const nlohmann::json& v = it.value();
    if (kind == kInt && v.is_number_integer()) {
        const int64_t i = v.get<int64_t>();
        if (i < INT32_MIN || i > INT32_MAX) return false;
        out = static_cast<int32_t>(i);
        return true;
    }
    if (kind == kFloat && v.is_number()) {
        out = static_cast<float>(v.get<double>());
        return true;
    }
    if (kind == kString && v.is_string()) {
        out = v.get<std::string>();
        return true;
    }
    return false;
}

void Load(PrefsState& s) {
    s.loaded = true;
    s.values.clear();
    const std::string path = Prefs::FilePath();
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Prefs: cannot open \"" + path + "\"; starting with empty preferences");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Prefs: \"" + path + "\" is corrupt; starting with empty preferences");
        return;
    }
    int skipped = 0;
    for (const auto& [key, entry] : doc.items()) {
        Value v;
        if (ReadEntry(entry, v)) s.values.emplace(key, std::move(v));
        else ++skipped;
    }
    if (skipped > 0)
        Log::Error("Prefs: \"" + path + "\" has " + std::to_string(skipped) + " malformed entr" +
                   (skipped == 1 ? "y" : "ies") + ", left out");
}

PrefsState& State() {
    PrefsState& s = RawState();
    if (!s.loaded) Load(s);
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

void Set(std::string_view key, Value v) {
    PrefsState& s = State();
    auto& values = s.values;
    const auto it = values.find(key);
    if (it != values.end()) it->second = std::move(v);
    else values.emplace(std::string(key), std::move(v));
    Changed(s);
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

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
    if (it == s.values.end()) return;
    s.values.erase(it);
    Changed(s);
}

void Prefs::DeleteAll() {
    PrefsState& s = State();
    s.values.clear();
    Changed(s);
}

bool Prefs::HasUnsavedChanges() { return RawState().unsaved; }

bool Prefs::SaveIfChanged(bool always) {
    PrefsState& s = RawState();
    if (!s.unsaved) return true;
    if (s.saveFailed && !always) return false;
    return Save();
}

bool Prefs::Save() {
    PrefsState& s = State();
    s.saveFailed = true;  // until the file is in place
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, v] : s.values) {
        nlohmann::json entry = nlohmann::json::object();
        if (const auto* i = std::get_if<int32_t>(&v)) entry[kInt] = *i;
        else if (const auto* f = std::get_if<float>(&v)) entry[kFloat] = std::isfinite(*f) ? static_cast<double>(*f) : 0.0;
        else entry[kString] = std::get<std::string>(v);
        doc[key] = std::move(entry);
    }
    std::string text;
    try {
        text = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Log::Error(std::string("Prefs: cannot write preferences: ") + e.what());
        return false;
    }
    text.push_back('\n');

    const fs::path path = FilePath();
    const fs::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    const std::string tmp = path.string() + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Prefs: cannot write \"" + tmp + "\": " + std::strerror(errno));
        return false;
    }
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const int writeErr = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = !written ? writeErr : errno;
        ::unlink(tmp.c_str());
        Log::Error("Prefs: cannot write \"" + path.string() + "\": " + std::strerror(err));
        return false;
    }
    // Make the rename itself durable.
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    s.unsaved = false;
    s.saveFailed = false;
    return true;
}

}  // namespace engine
