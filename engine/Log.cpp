/*
 * Passes each written line through one shared state: first to the capture list, then to the sink,
 * then to the listeners. A thread with a live Hold leaves that path at the very start, so its
 * lines land in the Hold's vector and nowhere else. The switches for output and capture are
 * independent, and neither affects the listeners.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
    bool enabled = true;
    bool capture = false;
    std::vector<LogEntry> captured;
    Log::Sink sink;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextListener = 1;
    bool inListener = false;
};

// The lines of this thread's innermost Hold; null when none.
thread_local std::vector<LogEntry>* t_Held = nullptr;

LogState& State() {
    static LogState state;
    return state;
}

void DefaultSink(LogType type, std::string_view text) {
    // A string_view need not end in a null character, so the length is passed along with the
    // pointer.
    std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(text.size()), text.data());
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
        case LogType::Assert: return "Assert";
    }
    return "Log";
}

void Log::Write(LogType type, std::string_view text) {
    if (t_Held != nullptr) {
        t_Held->push_back({type, std::string(text)});
        return;
    }
    LogState& s = State();
    if (s.capture) s.captured.push_back({type, std::string(text)});
    if (s.enabled) {
        if (s.sink) s.sink(type, text);
        else DefaultSink(type, text);
    }
    // A line written from inside a listener has already been captured and sent to the sink by now;
    // it only skips the listeners.
    if (s.listeners.empty() || s.inListener) return;
    s.inListener = true;
    // Clearing the flag in a destructor also covers a listener that throws; otherwise the
    // listeners would stay muted until Reset.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{s.inListener};
    const auto listeners = s.listeners;  // a listener may remove itself
    // The loop runs over the copy, so a listener added or removed during it takes effect from the
    // next line on.
    for (const auto& [id, listener] : listeners) listener(type, text);
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    s.listeners.emplace_back(s.nextListener, std::move(listener));
    return s.nextListener++;
}

void Log::RemoveListener(int id) {
    auto& l = State().listeners;
    for (auto it = l.begin(); it != l.end(); ++it)
        if (it->first == id) {
            l.erase(it);
            return;
        }
}

void Log::Info(std::string_view text) { Write(LogType::Log, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }
void Log::Exception(std::string_view text) { Write(LogType::Exception, text); }

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::Enabled() { return State().enabled; }

void Log::SetCapture(bool on) { State().capture = on; }
const std::vector<LogEntry>& Log::Captured() { return State().captured; }
void Log::ClearCaptured() { State().captured.clear(); }

int Log::CountCaptured(LogType type, std::string_view needle) {
    int n = 0;
    // An empty needle is found in every text, so the default argument counts all captured lines of
    // the type.
    for (const LogEntry& e : State().captured)
        if (e.type == type && e.text.find(needle) != std::string::npos) ++n;
    return n;
}

bool Log::HasCaptured(LogType type, std::string_view needle) { return CountCaptured(type, needle) > 0; }

void Log::SetSink(Sink sink) { State().sink = std::move(sink); }

// The outer target is saved before it is replaced, so nested Holds must end in reverse order of
// their creation.
Log::Hold::Hold(std::vector<LogEntry>& into) : m_Outer(t_Held) { t_Held = &into; }

Log::Hold::~Hold() { t_Held = m_Outer; }

void Log::Reset() {
    LogState& s = State();
    s.enabled = true;
    s.capture = false;
    s.captured.clear();
    s.sink = nullptr;
    // The id counter is not rewound, so an id handed out before the reset cannot remove a listener
    // added after it.
    s.listeners.clear();
    s.inListener = false;
}

}  // namespace engine
