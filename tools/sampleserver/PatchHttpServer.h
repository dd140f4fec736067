#pragma once
// The sample server's bundle server: serves a packed patch folder over HTTP
// on 127.0.0.1 (cpp-httplib), on a thread of its own beside the login and
// world servers. Files are served as they are; only GET and HEAD are answered.
// Besides the folder it serves the texts that name the running servers: the
// redirect file "/patch/zn_hk.txt" (the bundle server's base address, this
// server's own) and the setup file "/Android/setup.txt" (the login server).
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace sampleserver {

class PatchHttpServer {
public:
    PatchHttpServer();
    ~PatchHttpServer();
    PatchHttpServer(const PatchHttpServer&) = delete;
    PatchHttpServer& operator=(const PatchHttpServer&) = delete;

    // Serves `folder` at "/" on `port` (0: an ephemeral port); the setup file
    // names the login server at 127.0.0.1:loginPort.
    bool Start(const std::string& folder, int port, int loginPort, bool verbose, std::string& error);
    void Stop();
    int Port() const { return m_Port; }

private:
    std::unique_ptr<httplib::Server> m_Server;
    std::thread m_Thread;
    int m_Port = 0;
};

}  // namespace sampleserver
