// The sample server under bad peers and a bad environment: a busy port, a
// client that never reads its replies, and no descriptors left to accept with.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "support/SampleServerProcess.h"
#include "native/scripthost/FrameReader.h"
#include "native/scripthost/WireCodec.h"

namespace {

using Clock = std::chrono::steady_clock;

// The server as a child process with its standard error kept.
class ServerRun {
public:
    // Starts the server with `args` (and at most `maxFiles` descriptors when
    // not 0); waits for its ports unless `expectExit`.
    bool Start(const std::vector<std::string>& args, int maxFiles = 0) {
        int in[2], out[2], err[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return false;
        const std::string exe = SampleServerProcess::ExecutablePath();
        std::vector<std::string> all = {exe, "--control-stdin"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t parent = ::getpid();
        m_pid = ::fork();
        if (m_pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(1);
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(err[1], STDERR_FILENO);
            if (maxFiles > 0) {
                rlimit r{static_cast<rlim_t>(maxFiles), static_cast<rlim_t>(maxFiles)};
                ::setrlimit(RLIMIT_NOFILE, &r);
            }
            ::execv(exe.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        ::close(err[1]);
        m_stdin = in[1];
        m_stdout = out[0];
        m_stderr = err[0];
        ::fcntl(m_stderr, F_SETFL, O_NONBLOCK);
        return m_pid > 0;
    }

    // Waits for "login <port>" and "world <port>".
    bool WaitForPorts() {
        std::string text;
        const auto until = Clock::now() + std::chrono::seconds(5);
        while (Clock::now() < until) {
            Drain();
            pollfd p{m_stdout, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            char buf[256];
            ssize_t n = ::read(m_stdout, buf, sizeof buf);
            if (n <= 0) return false;
            text.append(buf, static_cast<std::size_t>(n));
            if (std::sscanf(text.c_str(), "login %d\nworld %d", &m_loginPort, &m_worldPort) == 2) return true;
        }
        return false;
    }

    // The exit status, waiting up to five seconds; -1 when it is still running.
    int WaitForExit() {
        const auto until = Clock::now() + std::chrono::seconds(5);
        while (Clock::now() < until) {
            Drain();
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                Drain();
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return -1;
    }

    // Reads what the server wrote to standard error so far.
    const std::string& Drain() {
        char buf[4096];
        ssize_t n;
        while (m_stderr >= 0 && (n = ::read(m_stderr, buf, sizeof buf)) > 0) m_err.append(buf, static_cast<std::size_t>(n));
        return m_err;
    }

    int Count(const std::string& needle) {
        Drain();
        int n = 0;
        for (std::size_t at = m_err.find(needle); at != std::string::npos; at = m_err.find(needle, at + 1)) ++n;
        return n;
    }

    bool WaitFor(const std::string& needle, int seconds = 5) {
        const auto until = Clock::now() + std::chrono::seconds(seconds);
        while (Clock::now() < until) {
            if (Count(needle) > 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    ~ServerRun() {
        if (m_stdin >= 0) ::close(m_stdin);  // asks it to quit
        if (m_pid > 0 && WaitForExit() < 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_stdout >= 0) ::close(m_stdout);
        if (m_stderr >= 0) ::close(m_stderr);
    }

    int LoginPort() const { return m_loginPort; }

private:
    pid_t m_pid = -1;
    int m_stdin = -1, m_stdout = -1, m_stderr = -1;
    int m_loginPort = 0, m_worldPort = 0;
    std::string m_err;
};

int ConnectTo(int port, bool blocking = true) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (blocking ? 0 : SOCK_NONBLOCK), 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 && blocking) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string LoginRequest() {
    native::WireMessage m;
    m.id = 1;
    m.values = {native::WireValue::String("NormalLogin"), native::WireValue::String("sample"),
                native::WireValue::String("token"), native::WireValue::String("device"),
                native::WireValue::String("Android")};
    std::string frame;
    native::WireCodec::EncodeFrame(m, frame);
    return frame;
}

// Whether a login on `fd` is answered (message 2) within five seconds.
bool LoginAnswered(int fd) {
    const std::string request = LoginRequest();
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) return false;
    native::FrameReader reader;
    std::string body;
    const auto until = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < until) {
        if (reader.Next(body) == native::FrameReader::Result::Frame) {
            native::WireMessage m;
            return native::WireCodec::DecodeBody(body, m) && m.id == 2;
        }
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        char buf[4096];
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        reader.Append(buf, static_cast<std::size_t>(n));
    }
    return false;
}

}  // namespace

TEST(SampleServerLimits, ABusyPortStopsTheServerWithAClearError) {
    int busy = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(busy, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(busy, 1), 0);
    socklen_t len = sizeof a;
    ::getsockname(busy, reinterpret_cast<sockaddr*>(&a), &len);
    const int port = ntohs(a.sin_port);

    ServerRun server;
    ASSERT_TRUE(server.Start({"--login-port", std::to_string(port)}));
    EXPECT_EQ(server.WaitForExit(), 1);
    EXPECT_NE(server.Drain().find("sampleserver: port " + std::to_string(port) +
                                  " of 127.0.0.1 is already in use (is another server running?)"),
              std::string::npos)
        << server.Drain();
    ::close(busy);
}

TEST(SampleServerLimits, AClientThatNeverReadsIsDropped) {
    ServerRun server;
    ASSERT_TRUE(server.Start({}));
    ASSERT_TRUE(server.WaitForPorts());
    int fd = ConnectTo(server.LoginPort());
    ASSERT_GE(fd, 0);
    // Requests keep coming, replies are never read: the server holds them
    // up to its limit, then lets the client go.
    const std::string request = LoginRequest();
    std::string burst;
    for (int k = 0; k < 100; ++k) burst += request;
    bool refused = false;
    for (int k = 0; k < 400 && !refused && server.Count("login client dropped") == 0; ++k)
        refused = ::send(fd, burst.data(), burst.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(burst.size());
    ASSERT_TRUE(server.WaitFor("sampleserver: login client dropped: ")) << server.Drain();
    EXPECT_NE(server.Drain().find("bytes of replies unread (at most 4194304)"), std::string::npos) << server.Drain();
    // The connection ends once what was already sent is read.
    char buf[65536];
    ssize_t n;
    const auto until = Clock::now() + std::chrono::seconds(10);
    while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0 && Clock::now() < until) {
    }
    EXPECT_LE(n, 0);
    ::close(fd);
    // Other clients are served as before.
    int other = ConnectTo(server.LoginPort());
    EXPECT_TRUE(LoginAnswered(other));
    ::close(other);
}

TEST(SampleServerLimits, AcceptingBacksOffWhenDescriptorsRunOut) {
    ServerRun server;
    ASSERT_TRUE(server.Start({}, 24));
    ASSERT_TRUE(server.WaitForPorts());
    std::vector<int> clients;
    for (int k = 0; k < 40; ++k) clients.push_back(ConnectTo(server.LoginPort(), false));
    const std::string pause = "accept failed (Too many open files); accepting again in 100 ms";
    const auto start = Clock::now();
    ASSERT_TRUE(server.WaitFor(pause)) << server.Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    const int pauses = server.Count(pause);
    // One attempt per pause, not one per turn of the loop.
    EXPECT_LE(pauses, elapsed / 100 + 3) << pauses << " pauses in " << elapsed << " ms";
    // Once clients leave, waiting connections are taken again.
    for (int fd : clients) ::close(fd);
    int late = ConnectTo(server.LoginPort());
    ASSERT_GE(late, 0);
    EXPECT_TRUE(LoginAnswered(late)) << server.Drain();
    ::close(late);
}
