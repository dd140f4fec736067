#include "apps/tzclient/ClientRun.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "assets/IAssetNotice.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "net/bridge/NetworkStatus.h"
#include "net/receive/ReceiveData.h"
#include "shell/ClientEventLog.h"
#include "ui/framework/MainUI.h"

namespace tzclient {

namespace fs = std::filesystem;

bool PrepareDataDir(const std::string& dir, std::string& error) {
    std::error_code ec;
    const fs::path path(dir);
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_directory(status)) {
        error = "the data folder " + dir + " is not a folder";
        return false;
    }
    if (!fs::exists(status) && (!fs::create_directories(path, ec) || ec)) {
        error = "cannot make the data folder " + dir + ": " + (ec ? ec.message() : std::string("unknown error"));
        return false;
    }
    // A file made and removed again: the one test that holds for every user,
    // the superuser included.
    const fs::path probe = path / (".tzclient-probe-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot write in the data folder " + dir + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    const fs::file_status prefs = fs::status(path / engine::Prefs::kFileName, ec);
    if (fs::exists(prefs) && !fs::is_regular_file(prefs)) {
        error = "the preference file " + (path / engine::Prefs::kFileName).string() + " is not a file";
        return false;
    }
    return true;
}

std::string RunSummary() {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    const NetworkStatus::ENetStatus status = NetworkStatus::m_eStatus();
    std::string login = "not logged in";
    if (status == NetworkStatus::ENetStatus::eOnWorldConnected || ReceiveData::ms_MigrationEnd())
        login = "logged in (world server entered)";
    else if (ReceiveData::ms_SelectServer()) login = "logged in to the login server (world servers listed)";
    std::string line = "tzclient: " + std::to_string(engine::Time::frameCount()) + " frames run, scene \"" +
                       (scene.empty() ? std::string("(none)") : scene) + "\" reached, ";
    const std::vector<std::string>& loads = engine::SceneManager::LoadHistory();
    // A first start plays the opening battle before the login.
    if (std::find(loads.begin(), loads.end(), "FakeBattle") != loads.end())
        line += engine::Prefs::GetInt("FirstFightTech") == 1 ? "the opening battle played, " : "in the opening battle, ";
    line += login;
    if (std::find(loads.begin(), loads.end(), "CreatePlayer") != loads.end())
        line += ReceiveData::ms_MigrationEnd() ? ", a character created" : ", in character creation";
    if (TzUI::MainUI::IsExistUI(TzUI::UIName::EUI::ui_menu)) line += ", the hub open";
    line += ", " + std::to_string(ClientEventLog::ServerEvents()) + " server events, " +
            std::to_string(IAssetNotice::Failures()) + " load failures";
    return line;
}

bool SaveAtExit(std::string& error) {
    error.clear();
    if (engine::Prefs::Save(&error)) return true;
    engine::Log::Error("tzclient: the preferences were not saved (see the error above)");
    // The engine's log is off by now: the client prints the error itself.
    error = "tzclient: the preferences were not saved: " + error;
    return false;
}

}  // namespace tzclient
