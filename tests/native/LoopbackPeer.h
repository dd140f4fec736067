/*
 * Plays the server of a test over a real TCP socket. The constructor binds and listens, so Port()
 * can be given to the code under test at once; Accept then takes the connection, and sending,
 * receiving and the close check work on that one client socket. Bytes read by Receive collect in a
 * frame reader that CloseClient empties, so a later connection does not start with the rest of an
 * earlier one.
 */
#pragma once
// A server end for network tests: listens on 127.0.0.1 with an ephemeral
// port, accepts one connection at a time and speaks the framed messages.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "native/scripthost/FrameReader.h"
#include "native/scripthost/WireCodec.h"

namespace tztest {

class LoopbackPeer {
public:
    LoopbackPeer() {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_listen, 8);
        // The zeroed address asked for port 0, which lets the kernel choose; only getsockname
        // tells which port it took.
        socklen_t len = sizeof a;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
    }
    ~LoopbackPeer() {
        CloseClient();
        if (m_listen >= 0) ::close(m_listen);
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    int Port() const { return m_port; }

    // Stops listening, so later connection attempts are refused.
    void StopListening() {
        if (m_listen >= 0) ::close(m_listen);
        // With -1 stored, the destructor does not close the same descriptor number again, which
        // another socket may hold by then.
        m_listen = -1;
    }

    bool Accept(int timeoutMs = 3000) {
        pollfd p{m_listen, POLLIN, 0};
        // A timeout and a poll error both count as no connection.
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        m_client = ::accept(m_listen, nullptr, nullptr);
        return m_client >= 0;
    }

    void CloseClient() {
        if (m_client >= 0) ::close(m_client);
        m_client = -1;
        m_reader.Clear();
    }

    bool SendRaw(const std::string& bytes) {
        // MSG_NOSIGNAL makes a write to a closed connection fail with an error; without it SIGPIPE
        // would end the whole test process. A short count is a failure too.
        return ::send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    bool Send(const native::WireMessage& m) {
        std::string frame;
        return native::WireCodec::EncodeFrame(m, frame) && SendRaw(frame);
    }

    // Waits up to `timeoutMs` for one whole message.
    bool Receive(native::WireMessage& out, int timeoutMs = 3000) {
        // The deadline is fixed once, so a message arriving in many pieces does not restart the
        // timeout with each piece.
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        std::string body;
        for (;;) {
            // The reader is asked before the socket, since one recv may have brought in several
            // frames and poll would not report those already buffered.
            auto r = m_reader.Next(body);
            if (r == native::FrameReader::Result::Frame) return native::WireCodec::DecodeBody(body, out);
            if (r == native::FrameReader::Result::Error) return false;
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{m_client, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            char buf[4096];
            ssize_t n = ::recv(m_client, buf, sizeof buf, 0);
            if (n <= 0) return false;
            m_reader.Append(buf, static_cast<std::size_t>(n));
        }
    }

    // True when the client end has closed its side (waits up to `timeoutMs`).
    bool ClientClosed(int timeoutMs = 3000) {
        pollfd p{m_client, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        char c;
        // Peeking leaves data in place for Receive. Unread bytes give 1 here, so the answer is
        // true only once they are consumed and the end of the stream is next.
        return ::recv(m_client, &c, 1, MSG_PEEK) == 0;
    }

private:
    int m_listen = -1;
    int m_client = -1;
    int m_port = 0;
    native::FrameReader m_reader;
};

}  // namespace tztest
