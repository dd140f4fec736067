/*
 * Puts the real battle presentation behind the battle fixture and gives tests helpers to build a
 * battle and read the view back. SetUp wires the service, registers the component types and loads
 * the sample assets. MakeSampleManager then creates the manager and shares it with the stage.
 * RealViewer, Actors and ShownTexts all go through that manager, so it has to be made before they
 * are called.
 */
#include "BattleViewFixture.h"

#include "SampleBattle.h"

#include "assets/IAsyncRequestLoad.h"
#include "assets/LoadingType.h"
#include "assets/ResourceLoader.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/view/HUDText.h"
#include "battle/view/HUDTextControler.h"
#include "battle/view/TrunBattleActor.h"
#include "battle/view/TurnBattlePresentation.h"
#include "battle/view/TurnBattleViewer.h"
#include "core/Service.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/UIComponents.h"
#include "presentation/actors/ActorComponents.h"

namespace tztest {

using namespace TzTurnBattle;

void BattleViewFixture::SetUp() {
    BattleFixture::SetUp();
    // Wired after the base SetUp, so the real presentation is the one in place when a battle
    // starts.
    Service<IBattlePresentation>::Wire(std::make_shared<TurnBattlePresentation>());
    engine::RegisterUIComponents();
    engine::Camera::RegisterComponents();
    RegisterActorComponents();
    RegisterBattleViewComponents();
    m_Loader = std::make_unique<LoaderRun>(SamplePatch(), kFrame);
    auto batch = ResourceLoader::Adapter()->AsyncRequestLoad(true);
    // These are the two model names that Side gives its heroes; a new name there needs a request
    // here too.
    batch->Add("m001", LoadingType::Hero);
    batch->Add("m002", LoadingType::Hero);
    batch->Add(HUDText::BATTLE_HUD_TEXT, LoadingType::UI);
    batch->Add(HUDText::BUFF_HUD_TEXT, LoadingType::UI);
    batch->Add("BattleSceneRoot", LoadingType::Prefab);
    ASSERT_TRUE(LoaderRun::Settle());
}

void BattleViewFixture::AddRows(TestTables& t) {
    t.Parameter(333, "8.5");  // move speed in the battle
    t.Parameter(334, "10");   // move speed of the entry walk
}

TurnBattleManager& BattleViewFixture::MakeSampleManager() {
    m_Manager = MakeSampleBattleRoot().manager;
    // A fatal gtest assertion needs a void function, and this one returns a reference, so the
    // check is non-fatal.
    EXPECT_TRUE(m_Manager);
    m_Stage->manager = m_Manager;
    return *m_Manager;
}

// Ids run from firstId to firstId + 3, so two sides need first ids at least four apart, such as 1
// and 11. The last constructor value falls from 40 to 25 in steps of 5, and the models alternate.
SBattlePrePareData::BioList BattleViewFixture::Side(int firstId, int hp) {
    const EBioJobType jobs[] = {eBJT_Defense, eBJT_Melee, eBJT_Remote, eBJT_Remote};
    SBattlePrePareData::BioList heroes;
    for (int k = 0; k < 4; ++k) {
        auto hero = std::make_shared<TestHero>(firstId + k, jobs[k], hp, 100, 40 - k * 5);
        hero->ModelIcon = k % 2 == 0 ? "m001" : "m002";
        heroes.push_back(hero);
    }
    return heroes;
}

// Null when the manager's viewer is absent or of another type.
TurnBattleViewer* BattleViewFixture::RealViewer() { return dynamic_cast<TurnBattleViewer*>(m_Manager->Viewer()); }

std::vector<TrunBattleActor*> BattleViewFixture::Actors(EBattleTeamType team) {
    return RealViewer() != nullptr ? RealViewer()->BattleActorList(team) : std::vector<TrunBattleActor*>{};
}

std::vector<std::string> BattleViewFixture::ShownTexts() {
    std::vector<std::string> shown;
    TurnBattleViewer* viewer = RealViewer();
    if (viewer == nullptr || viewer->HudText() == nullptr) return shown;
    // The list can hold empty references, which are skipped.
    for (const engine::Ref<HUDTextControler>& text : viewer->HudText()->texts)
        if (text) shown.push_back(text->m_text);
    return shown;
}

}  // namespace tztest
