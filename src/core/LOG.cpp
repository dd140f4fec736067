/*
 * Filters and tags log lines, then passes them to one output. The logD, logW and logE calls check
 * the active switch and go through Write to outlog, which picks the sink or standard output.
 * Switch and sink share one resettable state; a direct outlog call skips the switch and adds no
 * tag.
 */
#include "core/LOG.h"

#include <cstdio>

#include "core/Resettable.h"
#include "engine/App.h"

namespace {

struct LogState {
    bool isActive = true;
    UIOutDebugMsg uiLog;
};

LogState& State() { return Resettable<LogState>::Get(); }

const char* PrefixOf(ELog_type type) {
    switch (type) {
        case e_cs: return "[C_#_LOG] ";
        case e_cpp: return "[CPP_LOG] ";
        case e_lua: return "[LUA_LOG] ";
        // Reached by e_netprocess and by unknown numbers cast in cpp_log; the null makes logD drop
        // the line.
        default: return nullptr;
    }
}

void Write(const char* prefix, std::string_view text, bool isError) {
    std::string line(prefix);
    line.append(text);
    line.push_back('\n');
    LOG::outlog(line, isError);
}

}  // namespace

bool LOG::IsActive() { return State().isActive; }
void LOG::SetActive(bool active) { State().isActive = active; }

const UIOutDebugMsg& LOG::UILOG() { return State().uiLog; }
void LOG::SetUILOG(UIOutDebugMsg sink) { State().uiLog = std::move(sink); }

void LOG::logD(std::string_view _nArg, ELog_type _type) {
    if (!IsActive()) return;
    const char* prefix = PrefixOf(_type);
    if (prefix == nullptr) return;
    Write(prefix, _nArg, false);
}

void LOG::logW(std::string_view _nArg) {
    if (!IsActive()) return;
    Write("[C_#_AST] ", _nArg, false);
}

void LOG::logE(std::string_view _nArg) {
    if (!IsActive()) return;
    Write("[C_#_ERR] ", _nArg, true);
}

void LOG::outlog(std::string_view _log, bool isError) {
    // Copy the sink: it may replace itself while it runs.
    const UIOutDebugMsg sink = State().uiLog;
    // An unset sink is an empty std::function, and calling that would throw.
    if (sink) {
        sink(std::string(_log), isError);
        return;
    }
    std::string line(_log);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

void LOG::cpp_log(const char* _log, int _len, int _type) {
    const ELog_type type = static_cast<ELog_type>(_type);
    if (_log == nullptr) {
        logD("log string is null", type);
        return;
    }
    // The length bounds the copy, so the text needs no terminator; zero or a negative length logs
    // the bare prefix.
    logD(_len > 0 ? std::string(_log, static_cast<std::size_t>(_len)) : std::string(), type);
}

void LOG::disable_log(const char*, int, int) {}
