/*
 * Runs a login and a world service for local clients in one thread, around a poll loop. A login
 * connection names an account, picks a world server and receives a ticket; a world connection
 * shows that ticket, which ties it to the account, and its later requests go to m_world. Requests
 * and successful world commands are written to a journal, which Start replays to rebuild the
 * world, so Start has to succeed before Run. A closed client is marked by a descriptor of -1 and
 * stays in m_clients until the end of the round, because Run and the handlers hold positions and
 * references into that list.
 */
#include "SampleServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "SampleProtocol.h"
#include "engine/AtomicFile.h"

namespace sampleserver {

using native::WireMessage;
using native::WireValue;

namespace {

// Returns a non-blocking listening descriptor, or -1 with the reason in `error`; the socket is
// closed on the failing paths.
int Listen(int port, int& boundPort, std::string& error) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return -1;
    }
    // Lets a restarted server bind its port while connections of the previous run still linger in
    // TIME_WAIT.
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // Bound to loopback, so other machines cannot connect.
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 16) != 0) {
        if (errno == EADDRINUSE)
            error = "port " + std::to_string(port) + " of 127.0.0.1 is already in use (is another server running?)";
        else
            error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    // With port 0 the system picks a free port, so the real number is read back from the socket;
    // ServerList and the ticket reply send it to clients.
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    boundPort = ntohs(a.sin_port);
    return fd;
}

std::pair<WireValue, WireValue> Entry(const char* key, WireValue v) {
    return {WireValue::String(key), std::move(v)};
}

// A missing value reads as an empty string, so the handlers can ask for any position without
// checking the message's length first.
std::string Text(const WireMessage& m, std::size_t k) {
    return k < m.values.size() ? m.values[k].AsString() : std::string();
}

// The journal keeps a request's body (its id and values, as the wire has
// them) in hexadecimal.
std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The bytes are taken as unsigned, or those above 127 would give a negative index; 0xAF
    // becomes "af".
    for (unsigned char c : bytes) out += digits[c >> 4], out += digits[c & 15];
    return out;
}

// Takes lower-case digits only, which is what Hex writes. On failure `out` may hold the bytes
// decoded so far.
bool FromHex(const std::string& hex, std::string& out) {
    if (hex.size() % 2 != 0) return false;
    auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    out.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

// The size limit given when the journal is read at start, 256 MiB.
constexpr std::size_t kMaxJournalBytes = 256u << 20;

}  // namespace

SampleServer::~SampleServer() {
    // Clients closed earlier have -1 here, so no descriptor is closed twice.
    for (auto& c : m_clients)
        if (c.fd >= 0) ::close(c.fd);
    if (m_loginListen >= 0) ::close(m_loginListen);
    if (m_worldListen >= 0) ::close(m_worldListen);
}

bool SampleServer::Start(const Options& options, std::string& error) {
    // The options are stored first because the load steps read their paths from m_options.
    m_options = options;
    // Both ports are taken before any saved file is opened, so a second server on the same ports
    // fails here and does not get to the journal. Listeners opened before a failure are closed by
    // the destructor.
    m_loginListen = Listen(options.loginPort, m_loginPort, error);
    if (m_loginListen < 0) return false;
    m_worldListen = Listen(options.worldPort, m_worldPort, error);
    if (m_worldListen < 0) return false;

    if (!LoadTickets(error)) return false;
    m_accounts["sample"] = Account{};
    m_accounts["banned"] = Account{true};
    // The sample characters have to be there before the load, since journaled requests were first
    // run in a world that had them.
    m_world.AddSampleCharacters();
    if (!LoadCharacters(error)) return false;
    m_servers = {
        {1, "Aurora", 2, 1, 1, 120},
        {2, "Borealis", 1, 2, 1, 45},
        {3, "Cinder", 0, 0, 1, 3},
    };
    return true;
}

// The ticket file: {"next": N, "tickets": {"T1": {"account": "...", "world": 1}, ...}}.
bool SampleServer::LoadTickets(std::string& error) {
    const std::string& path = m_options.ticketFile;
    if (path.empty()) return true;
    std::string text, why;
    bool missing = false;
    if (!engine::AtomicFile::ReadRegular(path, 1u << 20, text, &why, &missing)) {
        if (missing) return true;  // nothing given yet
        error = "cannot read the ticket file " + path + ": " + why;
        return false;
    }
    // Parsing without exceptions yields a discarded value for broken text, which then fails the
    // is_object test.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    // Looking up a missing key in this non-const document adds a null, so an absent field fails
    // its type test like a wrong one.
    if (!doc.is_object() || !doc["next"].is_number_integer() || !doc["tickets"].is_object()) {
        error = "the ticket file " + path + " is not a ticket file";
        return false;
    }
    for (const auto& [ticket, entry] : doc["tickets"].items()) {
        if (!entry.is_object() || !entry["account"].is_string() || !entry["world"].is_number_integer()) {
            error = "the ticket file " + path + " has a broken ticket " + ticket;
            return false;
        }
        m_tickets[ticket] = {entry["account"].get<std::string>(), entry["world"].get<int>()};
    }
    // The counter is saved with the tickets so that a restarted server goes on numbering and does
    // not overwrite a ticket already given.
    m_nextTicket = doc["next"].get<int>();
    return true;
}

// Writes the full set of tickets each time. A failure is only reported: the ticket still works for
// as long as this server runs.
void SampleServer::SaveTickets() {
    if (m_options.ticketFile.empty()) return;
    nlohmann::json tickets = nlohmann::json::object();
    for (const auto& [ticket, entry] : m_tickets) tickets[ticket] = {{"account", entry.first}, {"world", entry.second}};
    nlohmann::json doc = {{"next", m_nextTicket}, {"tickets", tickets}};
    std::string why;
    if (!engine::AtomicFile::Write(m_options.ticketFile, doc.dump(), &why))
        std::fprintf(stderr, "sampleserver: cannot write the ticket file %s: %s\n", m_options.ticketFile.c_str(),
                     why.c_str());
}

bool SampleServer::LoadCharacters(std::string& error) {
    const std::string& path = m_options.characterFile;
    if (path.empty()) return true;
    std::string text, why;
    bool missing = false;
    // The journal holds everything the character file holds, and more.
    if (engine::AtomicFile::ReadRegular(path + ".journal", kMaxJournalBytes, text, &why, &missing))
        return ReplayJournal(text, error);
    // A journal that exists but cannot be read stops the start. Going on with the character file
    // would lose what only the journal holds.
    if (!missing) {
        error = "cannot read the journal " + path + ".journal: " + why;
        return false;
    }
    if (!engine::AtomicFile::ReadRegular(path, 4u << 20, text, &why, &missing)) {
        if (missing) return true;  // no character made yet
        error = "cannot read the character file " + path + ": " + why;
        return false;
    }
    // The text is loaded before it is journaled, so a broken character file does not become the
    // journal's first entry.
    if (!m_world.LoadCharacters(text, why)) {
        error = "the character file " + path + " is broken: " + why;
        return false;
    }
    // A character file without its journal (from a server that kept none)
    // is where the journal starts.
    Journal(nlohmann::json({{"characters", text}}).dump());
    return true;
}

// One entry a line: {"characters": <a character file's text>}, {"request":
// <hex body>, "account", "server", "serverName"}, {"command": <line>} or
// {"delete": <account>}. A last line cut short (the server stopped while
// writing it) is left out.
bool SampleServer::ReplayJournal(const std::string& text, std::string& error) {
    const std::string where = "the journal " + m_options.characterFile + ".journal";
    std::size_t at = 0;
    for (int line = 1; at < text.size(); ++line) {
        std::size_t end = text.find('\n', at);
        // Journal ends each entry with a newline, so a line without one was not written to its
        // end.
        const bool last = end == std::string::npos;
        if (last) end = text.size();
        const std::string_view entryText(text.data() + at, end - at);
        at = end + 1;
        // Empty lines are skipped but still counted, which keeps the line number in an error
        // message true to the file.
        if (entryText.empty()) continue;
        const nlohmann::json e = nlohmann::json::parse(entryText, nullptr, false);
        if (!e.is_object()) {
            // Only text that does not parse as an object is forgiven, and only on the last line; a
            // last line that parses is replayed even without its newline.
            if (last) break;
            error = where + " has a broken line " + std::to_string(line);
            return false;
        }
        std::string why, body;
        WireMessage request;
        if (e.contains("characters") && e["characters"].is_string()) {
            if (!m_world.LoadCharacters(e["characters"].get<std::string>(), why)) {
                error = where + " line " + std::to_string(line) + ": " + why;
                return false;
            }
        } else if (e.contains("request") && e["request"].is_string() && e.value("account", nlohmann::json()).is_string() &&
                   FromHex(e["request"].get<std::string>(), body) &&
                   native::WireCodec::DecodeBody(body, request, &why)) {
            // The session is rebuilt from the entry, so the request runs for the same account and
            // world server as it did live.
            const SampleWorld::Session session{e["account"].get<std::string>(), e.value("server", 0),
                                               e.value("serverName", std::string())};
            // The replies are dropped, as no client is waiting; running the request again is what
            // brings the world forward.
            m_world.OnRequest(session, request);
        } else if (e.contains("command") && e["command"].is_string()) {
            // Goes straight to the world and not through SampleServer::Command, which would append
            // the entry to the journal a second time.
            m_world.Command(e["command"].get<std::string>());
        } else if (e.contains("delete") && e["delete"].is_string()) {
            m_world.DeleteCharacter(e["delete"].get<std::string>());
        } else {
            // `why` is filled when a request's body does not decode; for an entry of unknown shape
            // it is empty and only the line is named.
            error = where + " has a broken line " + std::to_string(line) + (why.empty() ? "" : ": " + why);
            return false;
        }
    }
    return true;
}

// An entry must be a single line, as replay splits at newlines; JSON dumped without indentation
// keeps to that, because newlines inside strings are escaped.
void SampleServer::Journal(const std::string& entry) {
    if (m_options.characterFile.empty()) return;
    const std::string path = m_options.characterFile + ".journal";
    // Each entry opens the file anew and appends. A symbolic link in the journal's place is
    // refused, and a new file is readable by its owner only.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // Holds the error number of whichever step failed, or 0. A failure is reported and the server
    // carries on.
    const int failed = fd < 0 ? errno : engine::AtomicFile::WriteAll(fd, entry + "\n");
    if (fd >= 0) ::close(fd);
    if (failed != 0)
        std::fprintf(stderr, "sampleserver: cannot write the journal %s: %s\n", path.c_str(), std::strerror(failed));
}

// The file is rewritten as a whole from the world's present state. At start it is read only when
// there is no journal.
void SampleServer::SaveCharacters() {
    if (m_options.characterFile.empty()) return;
    std::string why;
    if (!engine::AtomicFile::Write(m_options.characterFile, m_world.SaveCharacters(), &why))
        std::fprintf(stderr, "sampleserver: cannot write the character file %s: %s\n",
                     m_options.characterFile.c_str(), why.c_str());
}

void SampleServer::Log(const std::string& line) const {
    if (m_options.verbose) std::fprintf(stderr, "sampleserver: %s\n", line.c_str());
}

// Returns false for a line nobody knows. "quit" and "kick" act on the server alone and are not
// journaled, since replaying them would have no meaning for the world.
bool SampleServer::Command(const std::string& line) {
    if (line == "quit") {
        m_quit = true;
        return true;
    }
    if (line == "kick login" || line == "kick world") {
        bool world = line == "kick world";
        // The clients are only marked, not erased: Run pairs them by position with its poll list,
        // which was built before the command was read.
        for (auto& c : m_clients)
            if (c.fd >= 0 && c.world == world) {
                ::close(c.fd);
                c.fd = -1;
            }
        Log(line);
        return true;
    }
    // Journaled after it has run, so a line that the world does not accept leaves no entry.
    if (m_world.Command(line)) {
        Journal(nlohmann::json({{"command", line}}).dump());
        Log(line);
        return true;
    }
    return false;
}

int SampleServer::Run() {
    while (!m_quit) {
        // While accepting is paused the listeners are left out of the poll
        // (a descriptor of -1 is ignored), so pending connections wait.
        const auto now = std::chrono::steady_clock::now();
        const bool accepting = now >= m_acceptResume;
        int timeout = -1;
        // The cast cuts fractions off, so 0.4 ms left would become 0 and poll would return at
        // once, over and over. The extra millisecond makes it wait past the pause.
        if (!accepting)
            timeout = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(m_acceptResume - now).count() + 1);
        std::vector<pollfd> fds;
        // Both listener entries are added even during a pause, so standard input, if used, is at
        // index 2 and the clients begin at 2 or 3.
        fds.push_back({accepting ? m_loginListen : -1, POLLIN, 0});
        fds.push_back({accepting ? m_worldListen : -1, POLLIN, 0});
        if (m_options.controlStdin) fds.push_back({STDIN_FILENO, POLLIN, 0});
        std::size_t firstClient = fds.size();
        // Writability is asked for only while bytes are queued; an idle socket is nearly always
        // writable and would wake poll without end.
        for (const auto& c : m_clients)
            fds.push_back({c.fd, static_cast<short>(POLLIN | (c.out.empty() ? 0 : POLLOUT)), 0});
        if (::poll(fds.data(), fds.size(), timeout) < 0) {
            if (errno == EINTR) continue;
            return 1;
        }
        if (fds[0].revents & POLLIN) Accept(m_loginListen, false);
        if (fds[1].revents & POLLIN) Accept(m_worldListen, true);
        if (m_options.controlStdin && (fds[2].revents & (POLLIN | POLLHUP))) {
            char buf[256];
            ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
            // End of input stops the server as "quit" does, so closing the controlling pipe is
            // enough to end it.
            if (n <= 0) {
                m_quit = true;
            } else {
                m_stdinLine.append(buf, static_cast<std::size_t>(n));
                std::size_t nl;
                // One read may bring several lines or part of one; the part without a newline
                // stays in m_stdinLine for the next read.
                while ((nl = m_stdinLine.find('\n')) != std::string::npos) {
                    std::string line = m_stdinLine.substr(0, nl);
                    m_stdinLine.erase(0, nl + 1);
                    if (!Command(line)) Log("unknown command: " + line);
                }
            }
        }
        // Clients accepted in this round are not in `fds` yet.
        std::size_t polled = fds.size() - firstClient;
        for (std::size_t k = 0; k < polled && k < m_clients.size(); ++k) {
            Client& c = m_clients[k];
            short ev = fds[firstClient + k].revents;
            // A kick read in this same round has set the descriptor to -1, and the events polled
            // for it no longer count.
            if (c.fd < 0 || fds[firstClient + k].fd != c.fd) continue;
            // Hang-ups and errors also go to ReadFrom, where recv reports them and the client is
            // closed.
            if (ev & (POLLIN | POLLHUP | POLLERR)) ReadFrom(c);
            if (c.fd >= 0 && !c.out.empty()) FlushTo(c);
        }
        // Clients leave the list only here, once no position or reference into it is in use.
        std::erase_if(m_clients, [](const Client& c) { return c.fd < 0; });
    }
    return 0;
}

void SampleServer::Accept(int listenFd, bool world) {
    // Takes connections until the non-blocking listener has none left, which ends in the plain
    // return below.
    for (;;) {
        int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            // ECONNABORTED concerns one peer that left while queued; the next connection may still
            // be fine.
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Out of descriptors: pending connections stay queued until
                // a client leaves; trying again at once would only spin.
                m_acceptResume = std::chrono::steady_clock::now() + kAcceptPause;
                std::fprintf(stderr, "sampleserver: accept failed (%s); accepting again in %d ms\n",
                             std::strerror(errno), static_cast<int>(kAcceptPause.count()));
            }
            return;
        }
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &kSendBufferBytes, sizeof kSendBufferBytes);
        Client c;
        c.fd = fd;
        c.world = world;
        // Growing the vector can move the clients, so this must not run while a Client reference
        // is held; Run accepts before it starts its client loop.
        m_clients.push_back(std::move(c));
        Log(std::string(world ? "world" : "login") + " connection");
    }
}

// Expects an open client. The object outlives the call, so callers have to look at c.fd before
// they go on with it.
void SampleServer::Drop(Client& c, const std::string& why) {
    std::fprintf(stderr, "sampleserver: %s client dropped: %s\n", c.world ? "world" : "login", why.c_str());
    ::close(c.fd);
    c.fd = -1;
    c.out.clear();
}

void SampleServer::ReadFrom(Client& c) {
    char buf[16384];
    // A bounded share per round: the rest waits with the system until the
    // frames read so far have been answered.
    for (std::size_t taken = 0; taken < kMaxReadPerRound;) {
        ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        // A result of 0 means the peer has closed its side; other errors are handled alike.
        if (n <= 0) {
            ::close(c.fd);
            c.fd = -1;
            return;
        }
        // The reader keeps an unfinished frame between rounds, so a message may arrive in pieces
        // of any size.
        c.reader.Append(buf, static_cast<std::size_t>(n));
        taken += static_cast<std::size_t>(n);
    }
    std::string body;
    for (;;) {
        auto r = c.reader.Next(body);
        if (r == native::FrameReader::Result::NeedMore) break;
        WireMessage m;
        std::string error;
        if (r == native::FrameReader::Result::Error) error = c.reader.ErrorText();
        // A frame error and an undecodable body both end the connection; `error` carries the
        // reason from whichever step found it.
        if (r == native::FrameReader::Result::Error || !native::WireCodec::DecodeBody(body, m, &error)) {
            Drop(c, "malformed message: " + error);
            return;
        }
        Log(std::string(c.world ? "world" : "login") + " message " + std::to_string(m.id));
        if (c.world) OnWorld(c, m);
        else OnLogin(c, m);
        // Answering may have closed the client, through a failed send or too many unread replies;
        // its remaining frames are then left unanswered.
        if (c.fd < 0) return;
    }
}

void SampleServer::FlushTo(Client& c) {
    while (!c.out.empty()) {
        // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE
        // and end the process.
        ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        // The system's buffer is full. What is left stays in c.out, and Run asks poll to tell when
        // more can be sent.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (n <= 0) {
            ::close(c.fd);
            c.fd = -1;
            return;
        }
        c.out.erase(0, static_cast<std::size_t>(n));
    }
}

void SampleServer::Send(Client& c, WireMessage message) {
    // Lets callers send a series of replies without checking in between: once the client is
    // closed, the rest are ignored.
    if (c.fd < 0) return;
    std::string frame;
    if (!native::WireCodec::EncodeFrame(message, frame)) return;
    c.out.append(frame);
    // Sends at once, so only bytes the system would not take count towards the limit below. A
    // client that stops reading is dropped rather than left to fill memory.
    FlushTo(c);
    if (c.fd >= 0 && c.out.size() > kMaxReplyBytes)
        Drop(c, std::to_string(c.out.size()) + " bytes of replies unread (at most " +
                    std::to_string(kMaxReplyBytes) + ")");
}

// Every entry has the same address and port, since one listener serves all the worlds; the
// ticket's id tells which one was chosen.
WireValue SampleServer::ServerList() const {
    WireValue list = WireValue::List();
    for (const auto& s : m_servers) {
        WireValue server = WireValue::Map({
            Entry("WorldServerID", WireValue::Int(s.id)),
            Entry("WorldServerName", WireValue::String(s.name)),
            Entry("WorldServerIPStr", WireValue::String("127.0.0.1")),
            Entry("WorldServerPort", WireValue::Int(m_worldPort)),
            Entry("WorldServerOnlineUser", WireValue::Int(s.onlineUsers)),
            Entry("WorldServerPopulation", WireValue::Int(s.population)),
            Entry("WorldServerState", WireValue::Int(s.state)),
            Entry("WorldServerMatch", WireValue::Int(0)),
            Entry("WorldServerCharacter", WireValue::Int(0)),
        });
        // The order is sent only when it is not zero; otherwise the key is left out of the map.
        if (s.order != 0) server.map.push_back(Entry("WorldServerOrder", WireValue::Int(s.order)));
        list.list.push_back(std::move(server));
    }
    return list;
}

void SampleServer::OnLogin(Client& c, const WireMessage& m) {
    switch (m.id) {
        case kLoginRequest: {
            std::string mode = Text(m, 0);
            std::string account = Text(m, 1);
            if (account.empty()) account = "guest" + std::to_string(m_nextGuest++);
            // An unknown name makes a new account, while a known one is left untouched, so its
            // banned mark survives a new login.
            auto [it, created] = m_accounts.try_emplace(account);
            if (it->second.banned) {
                Send(c, {kLoginResult, {WireValue::Int(kLoginAccountDisabled), WireValue::Int(0)}});
                return;
            }
            // Set only after the ban check. The other two cases take a non-empty account as the
            // sign of a finished login.
            c.account = account;
            Log("login " + account + " (" + mode + ")" + (created ? ", new account" : ""));
            Send(c, {kLoginResult, {WireValue::Int(kLoginAccepted), WireValue::Int(0)}});
            Send(c, {kWorldServerList, {ServerList()}});
            return;
        }
        case kConfirmEnterWorld: {
            // A message without values gives id 0, which no listed server has, so it is refused
            // below.
            int id = m.values.empty() ? 0 : static_cast<int>(m.values[0].AsInt());
            const WorldServer* server = nullptr;
            for (const auto& s : m_servers)
                if (s.id == id) server = &s;
            if (c.account.empty() || server == nullptr) {
                Send(c, {kEnterWorldRefused, {WireValue::Int(id), WireValue::Int(kLoginWorldServerDown)}});
                return;
            }
            std::string ticket = "T" + std::to_string(m_nextTicket++);
            m_tickets[ticket] = {c.account, id};
            // Saved before the ticket is sent, so that a client can still use it if the server
            // restarts in between.
            SaveTickets();
            Send(c, {kEnterWorldTicket, {WireValue::Int(id), WireValue::String("127.0.0.1"),
                                         WireValue::Int(m_worldPort), WireValue::String(ticket)}});
            return;
        }
        case kDeleteAccount: {
            bool deleted = false;
            // Only the account's character is deleted; the account stays in m_accounts and can log
            // in again.
            if (!c.account.empty() && m_accounts.count(c.account) != 0) deleted = m_world.DeleteCharacter(c.account);
            if (deleted) {
                // Journaled only after a deletion that took place. Without the entry, a replay
                // would bring the character back.
                Journal(nlohmann::json({{"delete", c.account}}).dump());
                SaveCharacters();
            }
            Send(c, {kDeleteAccountResult, {WireValue::Bool(deleted)}});
            return;
        }
        default: Log("login: unknown message " + std::to_string(m.id)); return;
    }
}

bool SampleServer::ChatCommand(Client& c, const WireMessage& m) {
    // UIChat(type, channel, target, line)
    if (!m_options.chatCommands || Text(m, 0) != "UIChat") return false;
    // Value 0 is the function's name, so the fourth argument, the line typed, is value 4.
    const std::string line = Text(m, 4);
    if (line.size() < 2 || line[0] != '/') return false;
    const std::string command = line.substr(1);
    // Quit and everything beginning with "kick" are turned away before Command can see them; a
    // kick from here could close the very client being served. A false result makes OnWorld treat
    // the line as ordinary chat.
    if (command == "quit" || command.rfind("kick", 0) == 0 || !Command(command)) return false;
    // The command itself gives the client no messages, so an update request is run in its name and
    // the replies are sent. It is not journaled.
    WireMessage update{kRequest, {WireValue::String("UIChatUpdate")}};
    for (WireMessage& reply : m_world.OnRequest({c.account, c.worldServerId, c.worldServerName}, update))
        Send(c, std::move(reply));
    SaveCharacters();
    return true;
}

void SampleServer::OnWorld(Client& c, const WireMessage& m) {
    if (m.id == kRequest) {
        // The account is set only by a matching ticket, so this holds back requests sent before
        // kEnterWorld.
        if (c.account.empty()) {
            Log("world: a request before entering, dropped");
            return;
        }
        // Comes before the journaling below, because Command writes its own entry; with both, a
        // replay would also run the chat request.
        if (ChatCommand(c, m)) return;
        // The request is journaled before it runs, so entries stand in the order of execution. The
        // frame header is cut off because replay decodes a body alone, and invalid UTF-8 in a name
        // is replaced where dump would otherwise throw.
        if (!m_options.characterFile.empty()) {
            std::string frame;
            if (native::WireCodec::EncodeFrame(m, frame))
                Journal(nlohmann::json({{"request", Hex(std::string_view(frame).substr(native::WireCodec::kHeaderBytes))},
                                        {"account", c.account},
                                        {"server", c.worldServerId},
                                        {"serverName", c.worldServerName}})
                            .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        }
        for (WireMessage& reply : m_world.OnRequest({c.account, c.worldServerId, c.worldServerName}, m))
            Send(c, std::move(reply));
        SaveCharacters();
        return;
    }
    if (m.id != kEnterWorld) {
        Log("world: unknown message " + std::to_string(m.id));
        return;
    }
    std::string account = Text(m, 0);
    auto t = m_tickets.find(Text(m, 1));
    // The ticket has to exist and belong to the account named in the message; otherwise the client
    // is told so and stays connected, and may try again.
    if (t == m_tickets.end() || t->second.first != account) {
        Send(c, {kEnterWorldResult, {WireValue::Int(1), WireValue::Int(1)}});
        return;
    }
    c.account = account;
    c.worldServerId = t->second.second;
    // The ticket holds only the server's id; the name is looked up here and kept for the sessions
    // and journal entries that follow.
    for (const auto& s : m_servers)
        if (s.id == c.worldServerId) c.worldServerName = s.name;
    // The acceptance goes out first, followed by the messages with which the world greets the
    // character.
    Send(c, {kEnterWorldResult, {WireValue::Int(0), WireValue::Int(0)}});
    for (WireMessage& reply : m_world.EnterWorld({c.account, c.worldServerId, c.worldServerName}))
        Send(c, std::move(reply));
}

}  // namespace sampleserver
