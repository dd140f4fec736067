#include "SampleServerProcess.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

std::string SampleServerProcess::ExecutablePath() { return TZ_BINARY_DIR "/tools/sampleserver/sampleserver"; }

SampleServerProcess::~SampleServerProcess() { Stop(); }

bool SampleServerProcess::Start(std::string* error) {
    auto fail = [&](const std::string& text) {
        if (error) *error = text;
        Stop();
        return false;
    };
    const std::string exe = ExecutablePath();
    if (!std::filesystem::exists(exe)) return fail("no sample server at " + exe + " (build the sampleserver target)");
    int in[2];
    int out[2];
    if (::pipe2(in, O_CLOEXEC) != 0) return fail("pipe failed");
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return fail("pipe failed");
    }
    pid_t parent = ::getpid();
    m_pid = ::fork();
    if (m_pid == 0) {
        // The server must not outlive the test process.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(1);
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        const char* argv[] = {exe.c_str(), "--control-stdin", nullptr};
        ::execv(exe.c_str(), const_cast<char* const*>(argv));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    m_stdin = in[1];
    m_stdout = out[0];
    if (m_pid < 0) return fail("fork failed");

    std::string text;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (m_loginPort == 0 || m_worldPort == 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return fail("the sample server did not report its ports");
        pollfd p{m_stdout, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char buf[256];
        ssize_t n = ::read(m_stdout, buf, sizeof buf);
        if (n <= 0) return fail("the sample server ended before it listened");
        text.append(buf, static_cast<std::size_t>(n));
        std::sscanf(text.c_str(), "login %d\nworld %d", &m_loginPort, &m_worldPort);
    }
    return true;
}

bool SampleServerProcess::Command(const std::string& line) {
    if (m_stdin < 0) return false;
    std::string text = line + "\n";
    return ::write(m_stdin, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

void SampleServerProcess::Stop() {
    if (m_stdin >= 0) ::close(m_stdin);  // the server quits when its input ends
    m_stdin = -1;
    if (m_pid > 0) {
        bool ended = false;
        for (int k = 0; k < 200 && !ended; ++k) {
            ended = ::waitpid(m_pid, nullptr, WNOHANG) == m_pid;
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!ended) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    m_pid = -1;
    if (m_stdout >= 0) ::close(m_stdout);
    m_stdout = -1;
    m_loginPort = m_worldPort = 0;
}
