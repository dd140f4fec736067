#pragma once
// The world a stage test starts from, made in the order start-up makes it:
//
//   m_World = std::make_unique<tztest::StageWorld>();  // log captured, cameras,
//                                                       // the packed sample and its tables,
//                                                       // requests recorded
//   tztest::StageWorld::WireStage();                    // or the test's own stage
//   ... the test's bus listeners, where it must hear the start ...
//   tztest::StageWorld::Start();                        // character manager, data root, scenes
//   tztest::StageWorld::DressCharacter();
//   tztest::StageWorld::SelectTeam({1001, 1002});
//   ASSERT_TRUE(tztest::StageWorld::StartHome());
//
// The world reset at the end of the test drops what it made.
#include <memory>
#include <vector>

#include "support/PackedLoader.h"

namespace tztest {

class StageWorld {
public:
    StageWorld();
    StageWorld(const StageWorld&) = delete;
    StageWorld& operator=(const StageWorld&) = delete;

    // The stage link stand-in as the running stage, and a field world that
    // makes the character manager's mission manager.
    static void WireStage();
    // The character manager, the data root on the table holder's kept
    // object (as at start-up) and the client's scenes.
    static void Start();
    // The sample character's looks.
    static void DressCharacter();
    // A level-1 hero of each id as the selected team, in team order.
    static void SelectTeam(const std::vector<int>& heroes);
    // Loads "Main" and steps until its home start has run to the end (the
    // login reward check); false when it did not.
    static bool StartHome();

    LoaderRun& Loader() const { return *m_Loader; }

private:
    std::unique_ptr<LoaderRun> m_Loader;
};

}  // namespace tztest
