#pragma once
// Engine logger: the sink that the game's own loggers write through.
// Tests capture what is written; a global switch turns the output off.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Exception, Assert };

struct LogEntry {
    LogType type;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text);
    static void Write(LogType type, std::string_view text);

    // Global off switch of the engine's log output (captured lines are kept
    // regardless, so tests can still see what was logged while it is off).
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // Capture for tests: every line written is appended while capture is on.
    static void SetCapture(bool on);
    static const std::vector<LogEntry>& Captured();
    static void ClearCaptured();
    // Number of captured lines of a type whose text contains `needle`.
    static int CountCaptured(LogType type, std::string_view needle = {});
    static bool HasCaptured(LogType type, std::string_view needle = {});

    // Where enabled output goes (default: standard error). Tests may replace it.
    using Sink = std::function<void(LogType, std::string_view)>;
    static void SetSink(Sink sink);

    // Listeners of every line written (the output switch does not stop them),
    // called in the order added, after the sink. What a listener writes to the
    // log itself reaches no listener (no loop).
    using Listener = std::function<void(LogType, std::string_view)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Back to the start-up state: enabled, default sink, capture off and empty,
    // no listeners.
    static void Reset();

    // While a Hold of a thread lives, the lines that thread writes are kept
    // in `into` and written nowhere else (not captured, no sink, no
    // listener); whoever gave the thread its work writes them afterwards, in
    // the order its callers expect (the workers of a batch job, whose lines
    // would otherwise mix). Holds of one thread nest.
    class Hold {
    public:
        explicit Hold(std::vector<LogEntry>& into);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        std::vector<LogEntry>* m_Outer;
    };
};

const char* LogTypeName(LogType type);

}  // namespace engine
