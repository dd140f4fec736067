#pragma once
// The sample game's login and world server: two listeners on 127.0.0.1 in
// one process, one poll loop, framed messages (native::WireCodec). It answers
// the login road: account login, the world server list, entering a world
// server with the ticket the login server gave, and the character sheet.
//
// It keeps a few sample accounts in memory: "sample" has a character,
// "banned" is refused, any other account is made on its first login without a
// character. The world tickets it gave can be kept in a file, so that a
// server stopped and started again lets a client back into its world server
// (the reconnect after a server restart). It listens on the loopback address only; it is a test and
// development peer, not a game server.
#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "SampleWorld.h"
#include "native/scripthost/FrameReader.h"
#include "native/scripthost/WireCodec.h"

namespace sampleserver {

class SampleServer {
public:
    struct Options {
        int loginPort = 0;  // 0: ephemeral
        int worldPort = 0;
        bool controlStdin = false;  // read commands from standard input
        bool verbose = false;       // log messages on standard error
        // A chat line of a player that starts with "/" is taken as a control
        // command of the world ("/war next"), as an operator's, and not said.
        bool chatCommands = false;
        // Where the login server keeps the world tickets it gave, so that a
        // server started again on the same file takes them (empty: memory only).
        std::string ticketFile;
        // Where the world keeps the characters made on it, so that a server
        // started again on the same file knows them (empty: memory only).
        // Beside it, "<file>.journal" keeps what they have done: every world
        // request, control command and deletion, one line each, played again
        // in their order at the next start (their stages, lessons, items,
        // heroes, guilds and mail come back as they were).
        std::string characterFile;
    };

    // Most reply bytes waiting for one client: a client that does not read
    // its replies is dropped once this many are held for it.
    static constexpr std::size_t kMaxReplyBytes = 4u << 20;
    // The system's send buffer of each client connection, fixed at this size
    // (the system may double it for its own bookkeeping) so that replies a
    // client does not read cannot also grow the system's share of them.
    static constexpr int kSendBufferBytes = 256 << 10;
    // Most bytes read from one client in one round of the loop.
    static constexpr std::size_t kMaxReadPerRound = 1u << 20;
    // How long accepting pauses after it failed for want of descriptors or memory.
    static constexpr std::chrono::milliseconds kAcceptPause{100};

    ~SampleServer();

    bool Start(const Options& options, std::string& error);
    int LoginPort() const { return m_loginPort; }
    int WorldPort() const { return m_worldPort; }

    // Serves until "quit" arrives (or standard input ends) with controlStdin;
    // without it, until the process is stopped. Returns the exit status.
    int Run();

    // A control command: "kick login" / "kick world" close every connection
    // of that server, "quit" stops Run. Returns false for an unknown command.
    bool Command(const std::string& line);

private:
    struct Client {
        int fd = -1;
        bool world = false;
        native::FrameReader reader;
        std::string out;
        std::string account;  // set once logged in (login) or entered (world)
        int worldServerId = 0;         // the world server entered (world)
        std::string worldServerName;
        bool closeAfterFlush = false;
    };
    // An account; its character, if it has one, lives in the world.
    struct Account {
        bool banned = false;
    };
    struct WorldServer {
        int id;
        std::string name;
        int order;  // 0: sent without a display order
        int population;
        int state;
        int onlineUsers;
    };

    void Accept(int listenFd, bool world);
    bool LoadCharacters(std::string& error);
    void SaveCharacters();
    // The journal beside the character file: replayed into the world at the
    // start; each entry (a JSON text) appended as it happens.
    bool ReplayJournal(const std::string& text, std::string& error);
    void Journal(const std::string& entry);
    void Drop(Client& c, const std::string& why);
    void ReadFrom(Client& c);
    void FlushTo(Client& c);
    void Send(Client& c, native::WireMessage message);
    void OnLogin(Client& c, const native::WireMessage& m);
    void OnWorld(Client& c, const native::WireMessage& m);
    // With chatCommands, a chat request whose line is "/<command>" of the
    // world: the command run, and the channels sent as they are. False for
    // every other request (and for the server's own commands: quit, kick).
    bool ChatCommand(Client& c, const native::WireMessage& m);
    native::WireValue ServerList() const;
    void Log(const std::string& line) const;
    bool LoadTickets(std::string& error);
    void SaveTickets();

    Options m_options;
    int m_loginListen = -1;
    int m_worldListen = -1;
    int m_loginPort = 0;
    int m_worldPort = 0;
    bool m_quit = false;
    std::chrono::steady_clock::time_point m_acceptResume{};  // accepting paused until then
    std::string m_stdinLine;
    std::vector<Client> m_clients;
    std::map<std::string, Account> m_accounts;
    SampleWorld m_world;
    std::vector<WorldServer> m_servers;
    std::map<std::string, std::pair<std::string, int>> m_tickets;  // ticket -> account, world server id
    int m_nextTicket = 1;
    int m_nextGuest = 1;
};

}  // namespace sampleserver
