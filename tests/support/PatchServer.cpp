/*
 * Runs an HTTP server on a thread of its own, from Start until Stop or destruction. The request
 * hook on the server's side and the counters read by the test share m_Hits under m_Mutex.
 */
#include "support/PatchServer.h"

#include <chrono>

#include <httplib.h>

PatchServer::PatchServer() = default;

PatchServer::~PatchServer() { Stop(); }

bool PatchServer::Start(const std::string& folder, bool keepConnections) {
    Stop();
    m_Server = std::make_unique<httplib::Server>();
    if (!m_Server->set_mount_point("/", folder)) return false;
    if (keepConnections) {
        m_Server->set_keep_alive_max_count(1000);
        m_Server->set_keep_alive_timeout(1);
    } else {
        m_Server->set_keep_alive_max_count(1);
    }
    // An answer's head and body go out at once, not held back until the
    // client acknowledges the head.
    m_Server->set_tcp_nodelay(true);
    // Unhandled passes the request on to the mounted folder; the hook runs before the file lookup,
    // so paths that do not exist are counted too.
    m_Server->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        std::lock_guard<std::mutex> lock(m_Mutex);
        ++m_Hits[req.path];
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Binding happens before the thread starts, so the port is already known here; the wait below
    // lasts about a second at most (500 times 2 ms).
    m_Port = m_Server->bind_to_any_port("127.0.0.1");
    if (m_Port <= 0) return false;
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    for (int i = 0; i < 500 && !m_Server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return m_Server->is_running();
}

void PatchServer::Stop() {
    // stop() makes the listening call return, which lets the join finish; the server is freed last
    // because the thread uses it.
    if (m_Server) m_Server->stop();
    if (m_Thread.joinable()) m_Thread.join();
    m_Server.reset();
}

std::string PatchServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/"; }

int PatchServer::Hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    auto it = m_Hits.find(path);
    return it == m_Hits.end() ? 0 : it->second;
}

int PatchServer::TotalHits() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    int n = 0;
    for (const auto& [path, hits] : m_Hits) n += hits;
    return n;
}
