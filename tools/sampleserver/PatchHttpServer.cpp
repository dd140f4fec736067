/*
 * Runs an httplib server on a background thread: Start sets up the routes and the folder, binds
 * the port and only then starts the thread, and Stop takes it down in the opposite order. The
 * bound port is kept in m_Port, which the redirect text reads when it is asked for.
 */
#include "PatchHttpServer.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include <httplib.h>

namespace sampleserver {

// Defined here, where httplib::Server is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
PatchHttpServer::PatchHttpServer() = default;

PatchHttpServer::~PatchHttpServer() { Stop(); }

bool PatchHttpServer::Start(const std::string& folder, int port, int loginPort, bool verbose, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "no patch folder " + folder;
        return false;
    }
    m_Server = std::make_unique<httplib::Server>();
    // A client's connection carries the requests that follow (an idle one is
    // closed after a second), and an answer's head and body go out at once.
    m_Server->set_keep_alive_max_count(1000);
    m_Server->set_keep_alive_timeout(1);
    m_Server->set_tcp_nodelay(true);
    // The texts that name the running servers come before the folder.
    m_Server->Get("/patch/zn_hk.txt", [this](const httplib::Request&, httplib::Response& res) {
        // Reads m_Port at request time, since the port isn't known yet when the handler is
        // registered.
        res.set_content("QM_558=http://127.0.0.1:" + std::to_string(m_Port) + "/\n", "text/plain");
    });
    // loginPort is copied into the handler, which outlives this call.
    m_Server->Get("/Android/setup.txt", [loginPort](const httplib::Request&, httplib::Response& res) {
        res.set_content("# the sample game's setup\nreview=0\nandroid_version=6\nlogin=127.0.0.1\nport=" +
                            std::to_string(loginPort) + "\nLinkReviewPage=1\n",
                        "text/plain");
    });
    if (!m_Server->set_mount_point("/", folder)) {
        error = "cannot serve " + folder;
        return false;
    }
    if (verbose)
        m_Server->set_logger([](const httplib::Request& req, const httplib::Response& res) {
            std::fprintf(stderr, "sampleserver: http %s %s %d\n", req.method.c_str(), req.path.c_str(), res.status);
        });
    // Either way of binding ends in a positive port or a failure value, so one check covers both.
    m_Port = port == 0 ? m_Server->bind_to_any_port("127.0.0.1") : (m_Server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (m_Port <= 0) {
        error = "cannot listen for HTTP on 127.0.0.1:" + std::to_string(port);
        m_Port = 0;
        return false;
    }
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    // Waits at most about a second (500 times 2 ms) for the thread to begin serving.
    for (int i = 0; i < 500 && !m_Server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return true;
}

void PatchHttpServer::Stop() {
    // The thread is inside the server's listen call, so it has to be stopped and joined before the
    // server is destroyed.
    if (m_Server) m_Server->stop();
    if (m_Thread.joinable()) m_Thread.join();
    m_Server.reset();
}

}  // namespace sampleserver
