// The sample server under bad peers and a bad environment: a busy port, a
// client that never reads its replies, and no descriptors left to accept with.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/SampleServerProcess.h"
#include "native/scripthost/FrameReader.h"
#include "native/scripthost/WireCodec.h"

namespace {

using Clock = std::chrono::steady_clock;

// What the server wrote to standard error: counted, or waited for.
int Count(SampleServerProcess& server, const std::string& needle) {
    const std::string& errors = server.Errors();
    int n = 0;
    for (std::size_t at = errors.find(needle); at != std::string::npos; at = errors.find(needle, at + 1)) ++n;
    return n;
}

// Waits for `needle`. A server that keeps writing is still at work (with
// --verbose it writes a line per message), so the wait gives up only once it
// wrote nothing new for `idleSeconds`, or after 100 s at most: a loaded
// machine slows the server down but does not fail the test.
bool WaitFor(SampleServerProcess& server, const std::string& needle, int idleSeconds = 10) {
    const auto cap = Clock::now() + std::chrono::seconds(100);
    auto idleUntil = Clock::now() + std::chrono::seconds(idleSeconds);
    std::size_t seen = server.Errors().size();
    while (Clock::now() < idleUntil && Clock::now() < cap) {
        if (Count(server, needle) > 0) return true;
        if (server.Errors().size() != seen) {
            seen = server.Errors().size();
            idleUntil = Clock::now() + std::chrono::seconds(idleSeconds);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return Count(server, needle) > 0;
}

SampleServerProcess::Options KeepErrors(std::vector<std::string> args = {}, int maxFiles = 0) {
    SampleServerProcess::Options options;
    options.args = std::move(args);
    options.maxFiles = maxFiles;
    options.keepErrors = true;
    return options;
}

// A client socket; `receiveBuffer` (bytes, when not 0) fixes what the system
// holds for it unread, so that it cannot grow to take in all the replies.
int ConnectTo(int port, bool blocking = true, int receiveBuffer = 0) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (blocking ? 0 : SOCK_NONBLOCK), 0);
    if (receiveBuffer > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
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

// Whether a login on `fd` is answered (message 2) within thirty seconds.
bool LoginAnswered(int fd) {
    const std::string request = LoginRequest();
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) return false;
    native::FrameReader reader;
    std::string body;
    const auto until = Clock::now() + std::chrono::seconds(30);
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

    SampleServerProcess server;
    EXPECT_FALSE(server.Start(KeepErrors({"--login-port", std::to_string(port)})));
    EXPECT_EQ(server.ExitStatus(), 1);
    EXPECT_NE(server.Errors().find("sampleserver: port " + std::to_string(port) +
                                   " of 127.0.0.1 is already in use (is another server running?)"),
              std::string::npos)
        << server.Errors();
    ::close(busy);
}

TEST(SampleServerLimits, AClientThatNeverReadsIsDropped) {
    SampleServerProcess server;
    ASSERT_TRUE(server.Start(KeepErrors({"--verbose"})));
    int fd = ConnectTo(server.LoginPort(), true, 64 * 1024);
    ASSERT_GE(fd, 0);
    // Requests keep coming, replies (about 1 KB each) are never read: the
    // server holds them up to its limit, then lets the client go. 40,000
    // requests ask for far more than the limit and the system's buffers on
    // both sides hold; the client is dropped long before they are all answered.
    const std::string request = LoginRequest();
    std::string burst;
    for (int k = 0; k < 100; ++k) burst += request;
    bool refused = false;
    for (int k = 0; k < 400 && !refused && Count(server, "login client dropped") == 0; ++k)
        refused = ::send(fd, burst.data(), burst.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(burst.size());
    ASSERT_TRUE(WaitFor(server, "sampleserver: login client dropped: "))
        << server.Errors().substr(server.Errors().size() - std::min<std::size_t>(server.Errors().size(), 2000));
    EXPECT_EQ(Count(server, "client dropped"), 1);
    EXPECT_NE(server.Errors().find("bytes of replies unread (at most 4194304)"), std::string::npos);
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
    SampleServerProcess server;
    ASSERT_TRUE(server.Start(KeepErrors({}, 24)));
    std::vector<int> clients;
    for (int k = 0; k < 40; ++k) clients.push_back(ConnectTo(server.LoginPort(), false));
    const std::string pause = "accept failed (Too many open files); accepting again in 100 ms";
    const auto start = Clock::now();
    ASSERT_TRUE(WaitFor(server, pause)) << server.Errors();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    const int pauses = Count(server, pause);
    // One attempt per pause, not one per turn of the loop.
    EXPECT_LE(pauses, elapsed / 100 + 3) << pauses << " pauses in " << elapsed << " ms";
    // Once clients leave, waiting connections are taken again.
    for (int fd : clients) ::close(fd);
    int late = ConnectTo(server.LoginPort());
    ASSERT_GE(late, 0);
    EXPECT_TRUE(LoginAnswered(late)) << server.Errors();
    ::close(late);
}
