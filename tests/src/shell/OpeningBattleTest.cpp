// The opening battle of a first start as the sample ships it: the built-in
// scene "FakeBattle" with its loader, the packed sample's tables, stage and
// heroes, the battle HUD and the screen manager as the client wires them.
// The battle plays on the client alone to its result; then the first fight
// is recorded, the analytics event 907 sent and the login scene loaded.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/BattleTypes.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "stage/BattleStageAdapt.h"
#include "stage/BattleStageSubject.h"
#include "stage/modes/FakeBattleSceneStragtegy.h"
#include "core/DataRepository.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/assets/Resources.h"
#include "engine/ui/EventSystem.h"
#include "native/sdk/SdkDevice.h"
#include "shell/ClientWiring.h"
#include "shell/StartGame.h"
#include "support/PackedLoader.h"
#include "support/KeptScreens.h"
#include "support/RequestRecorder.h"
#include "ui/framework/MainUI.h"

namespace {

using namespace TzTurnBattle;

const std::string kResources = TZ_SOURCE_DIR "/content/sample/resources";

class OpeningBattle : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetCapture(true);
        engine::Resources::SetRoot(kResources);
        engine::SceneManager::SetContentFolder(kResources + "/Scenes");
        ClientWiring::RegisterComponents();
        m_Loader = std::make_unique<tztest::LoaderRun>(tztest::SamplePatch());
        m_Loader->LoadTables();
        tztest::StartRequestRecorder();
        ClientWiring::WireProviders();
        native::SdkDevice::PowerOn();
        GlobalPlayerSetting::instance()->SetAutoBattle(true);
        ASSERT_TRUE(tztest::KeepScreenManagerAndEvents());
        CharacterManager::instance();
        if (!DB::IsValid()) QueryDB::instance()->gameObject()->AddComponent<DB>();
        engine::SceneManager::RegisterBuilder("Login", [](engine::Scene) {});
        EventNote::Add(EventKeys::BATTLE_RESULT, m_OnResult);
    }
    void TearDown() override { EventNote::Remove(EventKeys::BATTLE_RESULT, m_OnResult); }

    static bool SceneIs(const char* name) { return engine::SceneManager::GetActiveScene().name() == name; }

    std::unique_ptr<tztest::LoaderRun> m_Loader;
    std::vector<EBattleResult> m_Results;
    EventNote::Message<EBattleResult> m_OnResult =
        EventNote::Message<EBattleResult>::FromCallable([this](EBattleResult r) { m_Results.push_back(r); });
};

TEST_F(OpeningBattle, TheSampleOpeningBattlePlaysOnTheClientAndEndsAtTheLogin) {
    // The first start's step: automatic battle off, the tutorial battle
    // marked, the opening battle's scene.
    StartGame::FakeBattleTech();
    EXPECT_FALSE(GlobalPlayerSetting::instance()->AutoBattle());
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([] { return SceneIs("FakeBattle"); }, 5));
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([] { return BattleStageAdapt::StageState() == eSS_InBattle; }, 600));
    EXPECT_EQ(CharacterManager::SceneTransferData()->m_NodeID, 1001);
    // The scene's starter entered the opening stage's generated battle.
    EXPECT_EQ(BattleStageAdapt::StageSubject()->MapType(), eEMT_FakeBattle);
    ASSERT_NE(BattleStageAdapt::StageSubject()->CurrentBattle(), nullptr);
    EXPECT_EQ(BattleStageAdapt::StageSubject()->CurrentBattle()->ID(), FakeBattleSceneStragtegy::FAKEBATTLE_GEN_ID);

    // The battle runs by itself (the heroes' plain attacks) to its result.
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([this] { return !m_Results.empty(); }, 9000));
    EXPECT_EQ(m_Results[0], eBR_BattleWin);
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([] { return SceneIs("Login"); }, 30));
    EXPECT_EQ(engine::Prefs::GetInt("FirstFightTech"), 1);
    const std::vector<native::SdkCall> events = native::SdkDevice::CallsOf("Native_EventLog");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().args, (std::vector<std::optional<std::string>>{"907", "", "1:2:3"}));
    // Nothing went to the server; once the loader is gone nothing of it is
    // left registered or stored.
    EXPECT_TRUE(tztest::SentRequests().empty()) << tztest::SentRequests().front();
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([] { return !engine::SceneObject::FindByName("FakeBattle"); }, 60));
    for (EDataRespositoryKey key : {eDRT_NoviceTechBattle, eDRT_FakeBattleMode, eDRT_BattleUseBuffInject})
        EXPECT_FALSE(DataRepository::ContainsKey(key)) << engine::EnumName(key);
    EXPECT_EQ(DB::instance()->HeroDB()->GetHeroDataByID(1001), nullptr);
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error, "novicefight"));
}

}  // namespace
