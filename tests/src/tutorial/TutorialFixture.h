#pragma once
// The guided tutorial over the hub on the sample character: the hub fixture
// (the sample's UI templates, the request recorder), the sample's tutorial
// parts served by the loader, the tutorial manager made from the sample's
// built-in template, the character holding the level-up lesson's item and
// the hub's screen tutorial row.
#include <string>
#include <vector>

#include "../ui/screens/mainmenu/HubFixture.h"
#include "data/tables/ENoviceType.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

class NoviceTeachingManager;
class NoviceTeachingState;

namespace tutorialtest {

class TutorialFixture : public hubtest::HubFixture {
protected:
    void SetUp() override;
    void AddTables(tztest::TestTables& tables) override;

    // Makes the manager from its built-in template and lets it start.
    NoviceTeachingManager* MakeManager();
    static NoviceTeachingState& State(ENoviceType type);
    // The analytics entries 302 sent so far ("{json}").
    static std::vector<std::string> Analytics();
    // The running part's object ("Part{n}"), or null.
    engine::SceneObject* PartObject() const;
    // Steps frames of 1/30 s for that long.
    void Wait(float seconds);
    // The centre of a node of the hub on the screen.
    engine::Vector2 CentreOf(const std::string& hubPath) const;

    engine::Ref<NoviceTeachingManager> m_Tutorial;
};

}  // namespace tutorialtest
