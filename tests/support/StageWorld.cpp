/*
 * Builds the world of a stage test in steps that work on process-wide singletons, so all but the
 * constructor are static. DressCharacter and SelectTeam write into the DB that Start makes sure
 * of, and StartHome steps the engine until the home scene raises its event.
 */
#include "support/StageWorld.h"

#include <gtest/gtest.h>

#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"
#include "support/RequestRecorder.h"
#include "support/ServiceStandIns.h"
#include "support/StageLinkStandIn.h"
#include "world/MissionManager.h"
#include "world/scene/SceneController.h"

namespace tztest {

StageWorld::StageWorld() {
    engine::Log::SetCapture(true);
    engine::Camera::RegisterComponents();
    // The sample's scenes carry clip animations (the home scene's draw stage).
    engine::RegisterAnimationComponents();
    m_Loader = std::make_unique<LoaderRun>();
    m_Loader->LoadTables();
    StartRequestRecorder();
}

void StageWorld::WireStage() {
    WireStageLink();
    WireStandIn<FieldWorldStandIn>().newMissionManager = [] { return std::make_shared<MissionManager>(); };
}

void StageWorld::Start() {
    CharacterManager::instance();
    // A DB that is already there is kept, so a repeated Start does not add a second one.
    if (!DB::IsValid()) QueryDB::instance()->gameObject()->AddComponent<DB>();
    SceneController::RegisterScenes();
}

void StageWorld::DressCharacter() {
    DB::instance()->CharDB()->CharData()->SetCharacterStyle("b|2|b2002s01|f|bf001s01|h|bh001s01");
}

void StageWorld::SelectTeam(const std::vector<int>& heroes) {
    DB* db = DB::instance();
    std::shared_ptr<TeamData> team = db->TeamDB()->NowSelectTeamData();
    // A failed assertion leaves only this function; the calling test runs on.
    ASSERT_TRUE(team);
    int slot = 0;
    for (int id : heroes) {
        // Each hero is owned before it takes its place: {1001, 1002} puts 1001 in slot 0 and 1002
        // in slot 1.
        db->HeroDB()->AddHeroData(std::make_shared<HeroData>(1, 0, id, 1, 1, 0u));
        team->SetTeamMember(slot++, id);
    }
}

bool StageWorld::StartHome() {
    bool started = false;
    EventNote::Message<> onStarted = EventNote::Message<>::FromCallable([&started] { started = true; });
    // Listening starts before the load, so an event raised during it is not missed.
    EventNote::Add(EventKeys::CHECK_LOGIN_REWARD, onStarted);
    engine::SceneManager::LoadScene("Main");
    const bool done = LoaderRun::StepUntil([&started] { return started; });
    // Removed on a timeout too, since the callable refers to the local started, which ends with
    // this function.
    EventNote::Remove(EventKeys::CHECK_LOGIN_REWARD, onStarted);
    return done;
}

}  // namespace tztest
