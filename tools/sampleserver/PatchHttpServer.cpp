#include "PatchHttpServer.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include <httplib.h>

namespace sampleserver {

PatchHttpServer::PatchHttpServer() = default;

PatchHttpServer::~PatchHttpServer() { Stop(); }

bool PatchHttpServer::Start(const std::string& folder, int port, bool verbose, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "no patch folder " + folder;
        return false;
    }
    m_Server = std::make_unique<httplib::Server>();
    if (!m_Server->set_mount_point("/", folder)) {
        error = "cannot serve " + folder;
        return false;
    }
    if (verbose)
        m_Server->set_logger([](const httplib::Request& req, const httplib::Response& res) {
            std::fprintf(stderr, "sampleserver: http %s %s %d\n", req.method.c_str(), req.path.c_str(), res.status);
        });
    m_Port = port == 0 ? m_Server->bind_to_any_port("127.0.0.1") : (m_Server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (m_Port <= 0) {
        error = "cannot listen for HTTP on 127.0.0.1:" + std::to_string(port);
        m_Port = 0;
        return false;
    }
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    for (int i = 0; i < 500 && !m_Server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return true;
}

void PatchHttpServer::Stop() {
    if (m_Server) m_Server->stop();
    if (m_Thread.joinable()) m_Thread.join();
    m_Server.reset();
}

}  // namespace sampleserver
