#pragma once
// Runs the sample game's loopback server (tools/sampleserver) for a test:
// started on ephemeral ports, controlled through its standard input, stopped
// (and, if need be, killed) when the object goes.
#include <string>
#include <sys/types.h>
#include <vector>

class SampleServerProcess {
public:
    struct Options {
        std::vector<std::string> args;  // after --control-stdin
        int maxFiles = 0;               // a limit on its descriptors (0: none)
        bool keepErrors = false;        // keep what it writes to standard error (Errors())
    };

    SampleServerProcess() = default;
    ~SampleServerProcess();
    SampleServerProcess(const SampleServerProcess&) = delete;
    SampleServerProcess& operator=(const SampleServerProcess&) = delete;

    // Starts the server and waits (up to five seconds) until it listens.
    bool Start(std::string* error = nullptr) { return Start(Options{}, error); }
    bool Start(const Options& options, std::string* error = nullptr);
    // Asks it to quit, waits a little, then kills it.
    void Stop();
    // Kills it at once, as a crash would (its connections end without a word).
    void Kill();
    // Starts it again after Stop or Kill with the options of the last Start,
    // on the ports it had then.
    bool Restart(std::string* error = nullptr);
    bool Running() const { return m_pid > 0; }

    int LoginPort() const { return m_loginPort; }
    int WorldPort() const { return m_worldPort; }
    // With "--patch-dir" among the arguments: the port of its HTTP bundle server.
    int HttpPort() const { return m_httpPort; }

    // Sends one control command ("kick login", "kick world").
    bool Command(const std::string& line);

    // With keepErrors: what the server wrote to standard error so far.
    const std::string& Errors();
    // Its exit status once it has ended (Stop, or a failed Start); -1 before
    // or when it did not exit normally.
    int ExitStatus() const { return m_exitStatus; }

    // Where the build puts the server.
    static std::string ExecutablePath();

private:
    pid_t m_pid = -1;
    int m_stdin = -1;
    int m_stdout = -1;
    int m_stderr = -1;
    int m_loginPort = 0;
    int m_worldPort = 0;
    int m_httpPort = 0;
    int m_exitStatus = -1;
    std::string m_errors;
    Options m_options;
    int m_lastLoginPort = 0;
    int m_lastWorldPort = 0;
};
