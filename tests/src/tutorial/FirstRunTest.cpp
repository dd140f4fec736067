// A first run of the client with the tutorial manager made from its
// template, played by the lessons' own taps: the opening battle on the
// sample's "FakeBattle" scene with its lesson "novice_fight" (the second
// unique skill ends the battle with the cutscene "novicefight"), then on the
// hub the first roll and the formation lesson's drag.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "battle/engine/BattleTypes.h"
#include "battle/engine/NoviceTechBattleFlag.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/view/TurnBattleViewer.h"
#include "core/DataRepository.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/DB.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/assets/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/RectTransform.h"
#include "native/sdk/SdkDevice.h"
#include "presentation/staging/CutsceneNameData.h"
#include "shell/ClientWiring.h"
#include "shell/GeneralExe.h"
#include "shell/StartGame.h"
#include "stage/BattleStageAdapt.h"
#include "support/PackedLoader.h"
#include "support/RequestRecorder.h"
#include "tutorial/NoviceTeachingManager.h"
#include "tutorial/TutorialComponents.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/battle/TurnBattleUI.h"
#include "ui/screens/battle/TurnHeroIconControler.h"

namespace tutorialtest {
namespace {

using namespace TzTurnBattle;
using engine::InputSource;

const std::string kResources = TZ_SOURCE_DIR "/content/sample/resources";
constexpr float kFrame = 1.0f / 30.0f;

std::string Entry(const std::string& id, const std::string& action) {
    return nlohmann::ordered_json{{"id", id}, {"action", action}}.dump();
}

engine::Vector2 Centre(const engine::SceneObject* node) {
    const auto* rt = node != nullptr ? dynamic_cast<const engine::RectTransform*>(node->transform()) : nullptr;
    return rt != nullptr ? rt->worldRect().center() : engine::Vector2{};
}

// The opening battle of a first start as the client makes it: the packed
// sample (tables, scenes, the lesson parts), the screen manager and the
// tutorial manager kept across the scene loads.
class FirstRunOpeningBattle : public TutorialFixture {
protected:
    void SetUp() override {
        engine::Log::SetCapture(true);
        engine::Resources::SetRoot(kResources);
        engine::SceneManager::SetContentFolder(kResources + "/Scenes");
        ClientWiring::RegisterComponents();
        RegisterTutorialComponents();
        m_Loader = std::make_unique<tztest::LoaderRun>(tztest::SamplePatch());
        m_Loader->LoadTables();
        tztest::StartRequestRecorder();
        ClientWiring::WireProviders();
        native::SdkDevice::PowerOn();
        GlobalPlayerSetting::instance();
        std::ifstream in(kResources + "/UI/UIManager.json");
        engine::Ref<engine::SceneObject> screens =
            engine::ObjectTemplate::Instantiate(nlohmann::json::parse(in), nullptr, false);
        ASSERT_TRUE(screens);
        screens->SetName("UIManager");
        engine::Object::DontDestroyOnLoad(screens.get());
        engine::Ref<engine::SceneObject> events = engine::SceneObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        engine::Object::DontDestroyOnLoad(events.get());
        CharacterManager::instance();
        if (!DB::IsValid()) QueryDB::instance()->gameObject()->AddComponent<DB>();
        // The start-up object's services: the battle pause among them.
        engine::Ref<engine::SceneObject> startUp = engine::SceneObject::Create("MainObj");
        startUp->AddComponent<GeneralExe>();
        engine::Object::DontDestroyOnLoad(startUp.get());
        engine::SceneManager::RegisterBuilder("Login", [](engine::Scene) {});
        ASSERT_TRUE(MakeManager());
        engine::Object::DontDestroyOnLoad(m_Tutorial->gameObject());
        EventNote::Add(EventKeys::BATTLE_RESULT, m_OnResult);
        EventNote::Add(EventKeys::PLAY_CUTSCENE, m_OnCutscene);
    }
    void TearDown() override {
        EventNote::Remove(EventKeys::BATTLE_RESULT, m_OnResult);
        EventNote::Remove(EventKeys::PLAY_CUTSCENE, m_OnCutscene);
    }

    static bool SceneIs(const char* name) { return engine::SceneManager::GetActiveScene().name() == name; }
    static TurnBattleManager* Battle() { return BattleStageAdapt::TurnManager(); }
    static TurnBattleUI* HUD() {
        TurnBattleManager* manager = Battle();
        auto* view = manager != nullptr ? dynamic_cast<TurnBattleViewer*>(manager->Viewer()) : nullptr;
        return view != nullptr ? dynamic_cast<TurnBattleUI*>(view->BattleUI()) : nullptr;
    }
    // The first living hero whose unique skill can be ordered now.
    static TurnHeroIconControler* ReadyIcon() {
        TurnBattleUI* hud = HUD();
        TurnBattleManager* manager = Battle();
        if (hud == nullptr || manager == nullptr || manager->DataBase() == nullptr) return nullptr;
        if (!manager->HeroUseSpellList().empty()) return nullptr;
        for (const engine::Ref<TurnHeroIconControler>& icon : hud->HeroIcons()) {
            if (!icon || icon->HeroUID() == 0 || icon->DeadMode()) continue;
            BattleAttrData* hero = manager->DataBase()->GetBattleBioAttr(icon->HeroUID());
            if (hero == nullptr || hero->GetHp() <= 0 || !hero->CanUseSpell()) continue;
            BattleSpell* unique = hero->GetBattleSpellByClass(eSC_UniqueSkill);
            if (unique != nullptr && !unique->LockUseByEP() && unique->NowCountDownTurn() <= 0) return icon.get();
        }
        return nullptr;
    }
    // The player's gesture for a unique skill: press the hero's icon, slide
    // onto its unique button, release there.
    static void OrderUniqueSkill(TurnHeroIconControler* icon) {
        InputSource::PointerDown(Centre(icon->FrameObject()));
        engine::App::Step(kFrame);
        InputSource::PointerMove(Centre(icon->UniqueSpell().m_SpellAreaTs.get()));
        engine::App::Step(kFrame);
        InputSource::PointerUp(Centre(icon->UniqueSpell().m_SpellAreaTs.get()));
        engine::App::Step(kFrame);
    }
    // Steps frames until a hero's unique skill can be ordered.
    static TurnHeroIconControler* StepUntilReady(int frames) {
        TurnHeroIconControler* icon = nullptr;
        tztest::LoaderRun::StepUntil([&icon] { return (icon = ReadyIcon()) != nullptr; }, frames);
        return icon;
    }

    std::vector<EBattleResult> m_Results;
    std::vector<std::string> m_Cutscenes;
    EventNote::Message<EBattleResult> m_OnResult =
        EventNote::Message<EBattleResult>::FromCallable([this](EBattleResult r) { m_Results.push_back(r); });
    EventNote::Message<std::shared_ptr<CutsceneNameData>> m_OnCutscene =
        EventNote::Message<std::shared_ptr<CutsceneNameData>>::FromCallable(
            [this](std::shared_ptr<CutsceneNameData> c) { m_Cutscenes.push_back(c ? c->m_name : "?"); });
};

TEST_F(FirstRunOpeningBattle, TheLessonLeadsToAUniqueSkillAndTheSecondEndsTheBattleWithItsCutscene) {
    StartGame::FakeBattleTech();
    ASSERT_TRUE(DataRepository::ContainsKey(eDRT_NoviceTechBattle));
    NoviceTechBattleFlag* flag = NoviceTechBattleFlag::Bound();
    ASSERT_NE(flag, nullptr) << "the opening battle's flag is bound with its key";
    EXPECT_EQ(flag->m_BattleTeachEndCount, 1);
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([] { return SceneIs("FakeBattle"); }, 5));
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([] { return BattleStageAdapt::StageState() == eSS_InBattle; }, 600));

    // The entry walk's end starts the battle's lesson.
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([this] { return PartObject() != nullptr; }, 600));
    EXPECT_EQ(Analytics(), std::vector<std::string>{Entry("novice_fight", "1")});
    EXPECT_TRUE(m_Tutorial->m_IsBattleTeach);
    EXPECT_FALSE(m_Tutorial->m_skip->activeSelf()) << "the battle's lesson cannot be skipped";
    EXPECT_EQ(PartObject()->name(), "Part1");

    // Part 1 ends once the team's energy pays for a unique skill; part 2
    // holds the battle until the player orders the first hero's.
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([this] { return PartObject() && PartObject()->name() == "Part2"; }, 9000));
    EXPECT_TRUE(m_Results.empty());
    TurnHeroIconControler* icon = StepUntilReady(300);
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon, HUD()->HeroIcons().front().get());
    for (int frame = 0; frame < 60; ++frame) engine::App::Step(kFrame);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the battle waits for the order";
    EXPECT_EQ(PartObject()->name(), "Part2");
    OrderUniqueSkill(icon);
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([this] { return m_Tutorial->m_endTeaching; }, 300));
    EXPECT_EQ(Analytics(), (std::vector<std::string>{Entry("novice_fight", "1"), Entry("", "3")}));
    EXPECT_FALSE(PartObject());
    EXPECT_FALSE(m_Tutorial->m_IsBattleTeach);

    // The first unique skill arms the end; the second plays the cutscene and
    // ends the battle with the tutorial battle's result.
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([flag] { return flag->m_BattleTeachEndCount == 0; }, 3000));
    EXPECT_NE(flag->m_BattleTeachEndSkill, 0);
    EXPECT_TRUE(m_Cutscenes.empty());
    EXPECT_TRUE(m_Results.empty());
    icon = StepUntilReady(9000);
    ASSERT_NE(icon, nullptr);
    OrderUniqueSkill(icon);
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([this] { return !m_Results.empty(); }, 9000));
    EXPECT_EQ(m_Cutscenes, std::vector<std::string>{NoviceTechBattleFlag::BATTLE_END_CUTSCENE_NAME});
    EXPECT_EQ(m_Results, std::vector<EBattleResult>{eBR_NoviceBattle});
    EXPECT_EQ(static_cast<int>(m_Results[0]), 3);
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([] { return SceneIs("Login"); }, 300));
    EXPECT_EQ(NoviceTeachingManager::Find(), m_Tutorial.get()) << "the manager outlives the battle's scene";
    // The opening battle has no lesson type: nothing is marked seen.
    EXPECT_TRUE(tztest::SentRequests().empty()) << tztest::SentRequests().front();
}

}  // namespace
}  // namespace tutorialtest
