#pragma once
// The script host library: the entry points the client calls besides the Lua
// 5.1 C API and the network core (NetworkCore.h).
//
// Everything here runs on the caller's thread; the host never calls back from
// another thread.
#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace native {

// Receiver of the host's own log lines: text (not terminated), its length in
// bytes, and its type (kHostLogLine or kHostLogError).
using cpp_log_callback = void (*)(const char* text, int len, int type);
// Receiver of handshake-state reports: 0 busy (a connection attempt is under
// way), 1 idle.
using net_processing_callback = void (*)(int state);

inline constexpr int kHostLogLine = 1;   // ordinary diagnostic line of the host
inline constexpr int kHostLogError = 4;  // a failure: a script handler error, a broken frame

inline constexpr int kHandshakeBusy = 0;
inline constexpr int kHandshakeIdle = 1;

void set_cpp_log_callback(cpp_log_callback callback);
void set_native_netprocessing(net_processing_callback callback);

// Writes one line through the installed log receiver (nothing when none is set).
void HostLog(int type, std::string_view text);
// Reports a handshake state through the installed receiver.
void ReportNetProcessing(int state);

// Switches `require` in `L` to the host's module loader: after this call
// package.loaders holds only the preload searcher and the host's searcher, so
// no module is ever read from the file system or loaded as a native library.
// The host's searcher calls the function that the global "lua_LoadModule"
// holds at the time of this call, as a protected Lua call with the module
// name as its one argument. It returns the module's values (the first becomes
// the module value; none gives true), or nil followed by a negative status and
// optionally a message: -3 means there is no such module (require goes on to
// report it missing), any other status a failed load (require raises an error
// with the message). Without a function under "lua_LoadModule" every require
// of a module that is not preloaded fails.
void luaActiveCustomLoadModule(lua_State* L);

// Opens the host's socket module and leaves its table on the stack; returns 1.
// The module offers gettime(): the network core's clock, the seconds last
// given to CsUpdateEventQueue (0 before the first call).
int luaopen_socket_core(lua_State* L);

// ---- guards: no script error ends the process, no script runs for ever ----

// Raised (as a C++ exception) by the host's panic handler: a Lua error
// happened outside every protected call. The state has been put back to an
// empty stack and stays usable; the error was logged as a host error.
class LuaPanicError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Most virtual-machine instructions one call from the host into the scripts
// may run (nested calls back into Lua count towards the outermost call).
inline constexpr std::int64_t kDefaultScriptInstructionLimit = 200'000'000;

// Most bytes the scripts of one state may hold at once (256 MiB).
inline constexpr std::size_t kDefaultScriptMemoryLimit = std::size_t{256} << 20;

// A new state with the host's guards installed and an allocator that refuses
// to let the state hold more than the memory limit in force when it was made:
// an allocation past it fails as Lua's "not enough memory" error of the call
// that asked for it (the state stays usable) and is logged as a host error.
// Close it with CloseScriptState.
lua_State* NewScriptState();
// Closes a state made by NewScriptState (any other state is just closed).
void CloseScriptState(lua_State* L);
// The memory limit of the states made from now on (at least 1 byte); back to
// the default with the world.
void SetScriptMemoryLimit(std::size_t bytes);
std::size_t ScriptMemoryLimit();
// Installs the guards on `L`: a panic handler that logs the error and raises
// LuaPanicError instead of ending the process, and an instruction-count hook
// that stops a call running past the instruction limit with an error naming
// the function that was running ("script stopped after N instructions in
// function 'name' (source:line)"). Once over the limit every further
// instruction raises the error again, so a loop that catches errors cannot
// keep running; the next call from the host starts with a fresh count.
void GuardScriptState(lua_State* L);
// lua_pcall counted as one run of the scripts: the instruction count starts
// when the outermost ProtectedCall starts.
inline int ProtectedCall(lua_State* L, int nargs, int nresults, int errfunc);
// The instruction limit for a run (at least 1); back to the default with the world.
void SetScriptInstructionLimit(std::int64_t limit);
std::int64_t ScriptInstructionLimit();

// A protected-call message handler: turns the error value at stack position 1
// into the text "<message>\nstack traceback:\n\t..." (the same layout as Lua's
// debug.traceback). Needs no debug library in the state.
int TracebackHandler(lua_State* L);

namespace detail {

// The count of the current run of the scripts (calls nest on one thread),
// read by the count hook; back to start-up with the world.
struct RunCount {
    int depth = 0;
    std::int64_t used = 0;
    bool over = false;
    std::int64_t limit = kDefaultScriptInstructionLimit;
};
inline constinit RunCount runCount{};

}  // namespace detail

// Inline: a call into the scripts pays for no further call around lua_pcall.
inline int ProtectedCall(lua_State* L, int nargs, int nresults, int errfunc) {
    detail::RunCount& run = detail::runCount;
    if (run.depth == 0) {
        run.used = 0;
        run.over = false;
    }
    struct Depth {
        detail::RunCount& run;
        explicit Depth(detail::RunCount& r) : run(r) { ++run.depth; }
        ~Depth() {
            if (--run.depth == 0) run.over = false;
        }
    } depth(run);
    return lua_pcall(L, nargs, nresults, errfunc);
}

}  // namespace native
