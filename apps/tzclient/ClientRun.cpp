#include "apps/tzclient/ClientRun.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "assets/IAssetNotice.h"
#include "battle/engine/BattleTypes.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Resettable.h"
#include "core/Service.h"
#include "data/local/IBattleStage.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "net/bridge/NetworkStatus.h"
#include "net/receive/ReceiveData.h"
#include "shell/ClientEventLog.h"
#include "tutorial/NoviceTeachingManager.h"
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

namespace {

// The map stage of the last battle and how it ended (no stage: none yet).
struct StageBattle {
    int scene = 0;
    std::string name;
    TzTurnBattle::EBattleResult result = TzTurnBattle::eBR_BattleWin;
};

StageBattle& LastStageBattle() { return Resettable<StageBattle>::Get(); }

void NoteStageBattle(TzTurnBattle::EBattleResult result) {
    IBattleStage& stage = Service<IBattleStage>::Get();
    const SceneQueryTable* scenes = QueryDB::Scene();
    const int id = stage.StageSceneID();
    const SceneQueryRow* row = scenes != nullptr && id != 0 ? scenes->GetDataByID(id) : nullptr;
    // Map stages only: the opening battle and the battles outside the map are told otherwise.
    if (row == nullptr || (row->m_sceneType != ESceneType::eST_Normal && row->m_sceneType != ESceneType::eST_Explore))
        return;
    LastStageBattle() = {id, row->m_sceneName.str(), result};
}

std::string BattleEnd(TzTurnBattle::EBattleResult result) {
    switch (result) {
        case TzTurnBattle::eBR_BattleWin: return "the battle won";
        case TzTurnBattle::eBR_BattleFail: return "the battle lost";
        default: return "the battle left";
    }
}

}  // namespace

void WatchStageBattles() {
    EventNote::Add(EventKeys::BATTLE_RESULT, engine::Delegate<void(TzTurnBattle::EBattleResult)>::FromCallable(&NoteStageBattle));
}

std::string RunSummary(bool inputEnded) {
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
    if (const StageBattle& played = LastStageBattle(); played.scene != 0)
        line += ", stage " + std::to_string(played.scene) + " \"" + played.name + "\" played, " + BattleEnd(played.result);
    // The guided tutorial's lessons played to their end.
    const std::vector<std::string>& lessons = NoviceTeachingManager::Played();
    if (!lessons.empty()) {
        line += ", tutorials run:";
        for (size_t i = 0; i < lessons.size(); ++i) line += (i == 0 ? " " : ", ") + lessons[i];
    }
    if (inputEnded)
        line += ", the input played to its last line, " + std::to_string(ClientEventLog::ScreensOpened()) +
                " screens opened";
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
