#pragma once
// The game's tagged console logger.
//
// Every line carries its source or severity as a prefix, so one console stream
// can be read apart: "[C_#_LOG] " (the game), "[CPP_LOG] " (the native core),
// "[LUA_LOG] " (the scripts), "[C_#_AST] " (warning), "[C_#_ERR] " (error). Each
// line ends in "\n" and is written whole to standard output, or to the UILOG
// sink when one is set. While IsActive is false nothing is written.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Source of a line.
enum ELog_type : std::int32_t {
    e_cs = 0,          // the game
    e_cpp = 1,         // the native core
    e_lua = 2,         // the scripts
    e_netprocess = 3,  // never printed
};

// A sink for the logger's lines: the text and whether it is an error.
using UIOutDebugMsg = std::function<void(const std::string& msg, bool bIsError)>;

class LOG {
public:
    // The master switch; true from the start.
    static bool IsActive();
    static void SetActive(bool active);

    // The optional sink that replaces the console.
    static const UIOutDebugMsg& UILOG();
    static void SetUILOG(UIOutDebugMsg sink);

    static void logD(std::string_view _nArg, ELog_type _type = e_cs);
    static void logW(std::string_view _nArg);
    static void logE(std::string_view _nArg);

    // To the sink when set, otherwise one line on standard output.
    static void outlog(std::string_view _log, bool isError);

    // Native log-line callbacks: cpp_log prints a native line through logD with
    // the given source; disable_log drops it.
    static void cpp_log(const char* _log, int _len, int _type);
    static void disable_log(const char* _log, int _len, int _type);
};
