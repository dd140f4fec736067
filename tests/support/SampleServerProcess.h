#pragma once
// Runs the sample game's loopback server (tools/sampleserver) for a test:
// started on ephemeral ports, controlled through its standard input, stopped
// (and, if need be, killed) when the object goes.
#include <string>
#include <sys/types.h>

class SampleServerProcess {
public:
    SampleServerProcess() = default;
    ~SampleServerProcess();
    SampleServerProcess(const SampleServerProcess&) = delete;
    SampleServerProcess& operator=(const SampleServerProcess&) = delete;

    // Starts the server and waits (up to five seconds) until it listens.
    bool Start(std::string* error = nullptr);
    // Asks it to quit, waits a little, then kills it.
    void Stop();
    bool Running() const { return m_pid > 0; }

    int LoginPort() const { return m_loginPort; }
    int WorldPort() const { return m_worldPort; }

    // Sends one control command ("kick login", "kick world").
    bool Command(const std::string& line);

    // Where the build puts the server.
    static std::string ExecutablePath();

private:
    pid_t m_pid = -1;
    int m_stdin = -1;
    int m_stdout = -1;
    int m_loginPort = 0;
    int m_worldPort = 0;
};
