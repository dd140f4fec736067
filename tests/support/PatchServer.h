#pragma once
// A loopback HTTP server for tests that serves a folder (a packed patch
// folder) at "/", in this process, and counts the requests of every path.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

class PatchServer {
public:
    PatchServer();
    ~PatchServer();
    PatchServer(const PatchServer&) = delete;
    PatchServer& operator=(const PatchServer&) = delete;

    // Serves `folder` on an ephemeral port of 127.0.0.1. By default every
    // connection carries one request, so that stopping never waits for an
    // idle kept-alive connection; `keepConnections` keeps each connection for
    // the requests that follow, as a patch server does (an idle one is
    // closed after a second, and Stop waits for that while a client keeps
    // one open).
    bool Start(const std::string& folder, bool keepConnections = false);
    void Stop();

    int Port() const { return m_Port; }
    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const;
    // Requests of a path such as "/Android/lua/luasrc" (the query not counted).
    int Hits(const std::string& path) const;
    int TotalHits() const;

private:
    std::unique_ptr<httplib::Server> m_Server;
    std::thread m_Thread;
    mutable std::mutex m_Mutex;
    std::map<std::string, int> m_Hits;
    int m_Port = 0;
};
