// A first run of the client with the tutorial manager made from its
// template, played by the player's own gestures on the lessons' objects: the
// opening battle on the sample's "FakeBattle" scene with its lesson
// "novice_fight" (the second unique skill ends the battle with the cutscene
// "novicefight"), then on the hub the screen lesson and the first roll up to
// the gacha screen, and the formation lesson's drag on the sample's team
// screen (a lesson of this file: the grid is laid over that screen's list
// and team row).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/NoviceTeachingStateData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/tables/EBioJobType.h"
#include "data/tables/HeroQueryTable.h"
#include "support/TestTables.h"
#include "core/Service.h"
#include "engine/ui/Screen.h"
#include "ui/screens/hero/ElementHero.h"
#include "ui/screens/hero/ElementTeam.h"
#include "ui/screens/hero/DropSlotHero.h"
#include "ui/screens/hero/HeroComponents.h"
#include "ui/screens/hero/HeroItemTableViewController.h"
#include "ui/screens/hero/HeroListLinks.h"
#include "ui/screens/hero/TeamUI.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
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
#include "support/KeptScreens.h"
#include "support/RequestRecorder.h"
#include "support/TempDir.h"
#include "tutorial/BubbleBox.h"
#include "tutorial/Draw2DLine.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "tutorial/NoviceTeachingManager.h"
#include "tutorial/NoviceTeachingPart.h"
#include "tutorial/TutorialComponents.h"
#include "ui/framework/MainUI.h"
#include "../ui/framework/UIFixture.h"
#include "ui/screens/mall/MallScreensLink.h"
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
        m_Loader = std::make_unique<tztest::LoaderRun>(Patch());
        m_Loader->LoadTables();
        tztest::StartRequestRecorder();
        ClientWiring::WireProviders();
        native::SdkDevice::PowerOn();
        GlobalPlayerSetting::instance();
        ASSERT_TRUE(tztest::KeepScreenManagerAndEvents());
        CharacterManager::instance();
        if (!DB::IsValid()) QueryDB::instance()->gameObject()->AddComponent<DB>();
        // The start-up object's services: the battle pause among them.
        engine::Ref<engine::SceneObject> startUp = engine::SceneObject::Create("MainObj");
        startUp->AddComponent<GeneralExe>();
        engine::Object::DontDestroyOnLoad(startUp.get());
        engine::SceneManager::RegisterBuilder("Login", [](engine::Scene) {});
        NoviceTeachingManager::TellObserver() = [this](const std::string& line) { m_Told.push_back(line); };
        MakeTutorialManager();
        if (HasFatalFailure()) return;
        EventNote::Add(EventKeys::BATTLE_RESULT, m_OnResult);
        EventNote::Add(EventKeys::PLAY_CUTSCENE, m_OnCutscene);
    }
    void TearDown() override {
        EventNote::Remove(EventKeys::BATTLE_RESULT, m_OnResult);
        EventNote::Remove(EventKeys::PLAY_CUTSCENE, m_OnCutscene);
    }

    // The packed content the client reads.
    virtual std::filesystem::path Patch() { return tztest::SamplePatch(); }
    // The tutorial's lines for the client's output.
    std::vector<std::string> m_Told;
    // The tutorial manager as start-up makes it, kept across the scene loads.
    virtual void MakeTutorialManager() {
        ASSERT_TRUE(MakeManager());
        engine::Object::DontDestroyOnLoad(m_Tutorial->gameObject());
    }
    // Plays on, ordering each unique skill as it gets ready, until the battle
    // has ended and the login is loaded.
    bool PlayToTheLogin(int frames) {
        for (int frame = 0; frame < frames && !SceneIs("Login"); ++frame) {
            if (TurnHeroIconControler* icon = ReadyIcon()) OrderUniqueSkill(icon);
            else engine::App::Step(kFrame);
        }
        return SceneIs("Login");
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
    ASSERT_NE(NoviceTechBattleFlag::Bound(), nullptr) << "the opening battle's flag is bound with its key";
    EXPECT_EQ(m_Tutorial->m_BattleTeachEndCount, 1);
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
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([this] { return m_Tutorial->m_BattleTeachEndCount == 0; }, 3000));
    EXPECT_NE(m_Tutorial->m_BattleTeachEndSkill, 0);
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

// A first start whose opening battle's lesson is damaged: the lesson is
// refused with a line that names it and passed over, its mask, pause and
// skip button released, and the session goes on past the opening battle as
// for a player who has seen it.
struct DamagedLesson {
    const char* name;
    std::string text;
    friend void PrintTo(const DamagedLesson& l, std::ostream* out) { *out << l.name; }
};

std::string SampleLesson(const char* name) {
    std::ifstream in(std::string(TZ_SOURCE_DIR) + "/content/sample/bundles/noviceteaching/" + name + ".json");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Repeated(const std::string& piece, int times, const std::string& separator = "") {
    std::string out;
    for (int i = 0; i < times; ++i) out += (i == 0 ? "" : separator) + piece;
    return out;
}

std::vector<DamagedLesson> DamagedLessons() {
    const std::string sample = SampleLesson("novice_fight");
    return {
        {"Emptied", ""},
        {"Cut", sample.substr(0, sample.size() / 2)},
        {"OfTheWrongShape", R"([{"m_teachingDatas": []}])"},
        {"WithStepsOfTheWrongShape", R"({"m_teachingGroupDatas": [{"m_teachingDatas": {"m_excuteType": 2}}]})"},
        {"WithAnUnknownStepType", R"({"m_teachingGroupDatas": [{"m_teachingDatas": [{"m_excuteType": 42}]}]})"},
        {"WithAnUnknownEndType", R"({"m_teachingGroupDatas": [{"m_endData": {"m_endType": 77}}]})"},
        {"OfAHundredThousandGroups",
         R"({"m_skip": false, "m_teachingGroupDatas": [)" + Repeated(R"({"m_endData": {"m_endType": 0}})", 100000, ",") + "]}"},
        {"NestedAHundredThousandDeep",
         R"({"m_teachingGroupDatas": )" + Repeated("[", 100000) + Repeated("]", 100000) + "}"},
    };
}

class FirstRunDamagedLesson : public FirstRunOpeningBattle, public testing::WithParamInterface<DamagedLesson> {
protected:
    std::filesystem::path Patch() override {
        const std::filesystem::path lessons = m_Dir.File("lessons");
        std::filesystem::create_directories(lessons);
        std::ofstream(lessons / "novice_fight.json", std::ios::binary) << GetParam().text;
        tztest::PackSpec spec;
        spec.lessons = lessons;
        return tztest::PackPatch(spec, m_Dir.File("patch"));
    }
    tztest::TempDir m_Dir;
};

TEST_P(FirstRunDamagedLesson, IsPassedOverAndTheSessionGoesOnPastTheOpeningBattle) {
    StartGame::FakeBattleTech();
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([] { return SceneIs("FakeBattle"); }, 5));
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([] { return BattleStageAdapt::StageState() == eSS_InBattle; }, 600));
    const char* refused = "Tutorial novice_fight cannot be read; it is passed over as seen";
    ASSERT_TRUE(tztest::LoaderRun::StepUntil(
        [refused] { return engine::Log::HasCaptured(engine::LogType::Error, refused); }, 600));
    EXPECT_EQ(m_Told, std::vector<std::string>{refused}) << "one line on the client's output";
    EXPECT_TRUE(m_Tutorial->m_endTeaching);
    EXPECT_FALSE(PartObject());
    EXPECT_FALSE(m_Tutorial->m_mask->activeSelf());
    EXPECT_FALSE(m_Tutorial->m_skip->activeSelf());
    EXPECT_FALSE(m_Tutorial->m_IsBattleTeach);
    EXPECT_NE(engine::Time::timeScale(), 0.0f) << "the battle is not held";

    ASSERT_TRUE(PlayToTheLogin(20000));
    EXPECT_EQ(m_Results, std::vector<EBattleResult>{eBR_NoviceBattle}) << "the second unique skill ends it";
    EXPECT_FALSE(m_Tutorial->m_mask->activeSelf()) << "nothing covers the login";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Lessons, FirstRunDamagedLesson, testing::ValuesIn(DamagedLessons()),
                         [](const testing::TestParamInfo<DamagedLesson>& info) { return std::string(info.param.name); });

// A damaged tutorial manager template: one without the nodes the manager
// needs makes no manager, with a line that says so, and the opening battle
// plays without its lesson; one whose components' fields are of the wrong
// types makes a manager of the defaults. Either way the session goes on past
// the opening battle.
struct DamagedTemplate {
    const char* name;
    std::function<void(nlohmann::json&)> damage;
    bool makesManager;
    friend void PrintTo(const DamagedTemplate& t, std::ostream* out) { *out << t.name; }
};

// Every field of every component of the node and below made a text.
void FieldsAsTexts(nlohmann::json& node) {
    for (nlohmann::json& component : node["components"])
        for (auto& [key, value] : component.items())
            if (key != "type") value = "?";
    if (node.contains("children"))
        for (nlohmann::json& child : node["children"]) FieldsAsTexts(child);
}

std::vector<DamagedTemplate> DamagedTemplates() {
    return {
        {"WithoutItsChildren", [](nlohmann::json& t) { t.erase("children"); }, false},
        {"WithNodeFieldsOfTheWrongTypes",
         [](nlohmann::json& t) {
             for (nlohmann::json& child : t["children"]) {
                 child["name"] = 7;
                 if (child.contains("children")) child["children"] = "none";
             }
         },
         false},
        {"WithItsStepTemplatesNoUINodes",
         [](nlohmann::json& t) {
             for (nlohmann::json& child : t["children"])
                 if (child["name"] == "clone_gameobject")
                     for (nlohmann::json& step : child["children"]) step["components"] = nlohmann::json::array();
         },
         false},
        {"WithComponentFieldsOfTheWrongTypes", [](nlohmann::json& t) { FieldsAsTexts(t); }, true},
    };
}

class FirstRunDamagedTemplate : public FirstRunOpeningBattle, public testing::WithParamInterface<DamagedTemplate> {
protected:
    void MakeTutorialManager() override {
        std::ifstream in(kResources + "/NoviceTeachingManager.json");
        nlohmann::json prefab = nlohmann::json::parse(in);
        GetParam().damage(prefab);
        engine::Ref<engine::SceneObject> object = engine::ObjectTemplate::Instantiate(prefab, nullptr, false);
        ASSERT_TRUE(object);
        engine::Object::DontDestroyOnLoad(object.get());
        object->SetName("NoviceTeachingMgr");
        object->SetActive(true);
        for (int i = 0; i < 30; ++i) Settle();
    }
};

TEST_P(FirstRunDamagedTemplate, TheSessionGoesOnPastTheOpeningBattle) {
    if (GetParam().makesManager) {
        EXPECT_TRUE(m_Told.empty());
        EXPECT_NE(NoviceTeachingManager::Find(), nullptr);
    } else {
        ASSERT_EQ(m_Told.size(), 1u) << "one line on the client's output";
        EXPECT_EQ(m_Told[0].rfind("NoviceTeachingManager: the template lacks ", 0), 0u) << m_Told[0];
        EXPECT_EQ(NoviceTeachingManager::Find(), nullptr);
    }
    StartGame::FakeBattleTech();
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([] { return SceneIs("FakeBattle"); }, 5));
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([] { return BattleStageAdapt::StageState() == eSS_InBattle; }, 600));
    ASSERT_TRUE(PlayToTheLogin(30000));
    EXPECT_EQ(m_Results.size(), 1u);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Templates, FirstRunDamagedTemplate, testing::ValuesIn(DamagedTemplates()),
                         [](const testing::TestParamInfo<DamagedTemplate>& info) { return std::string(info.param.name); });

// The sample's hero screen lesson, which the hero screen starts the first
// time it comes on top for a character: a speech bubble of two lines, read
// by two taps, then a hint line to the level-up button that a tap ends.
class SampleHeroScreenLesson : public FirstRunOpeningBattle {};

TEST_F(SampleHeroScreenLesson, ShowsItsBubbleThenItsHintLineAndEnds) {
    Me().SetID(7);
    GlobalPlayerSetting::instance()->InitUINoviceStatus();
    TzUI::MainUI::LoadUI<uitest::FixtureScreen>(TzUI::UIName::EUI::ui_hero, false, [](uitest::FixtureScreen* screen) {
        screen->menuScreen = true;
        TzUI::MainUI::SetUI(screen);
    });
    BubbleBox* bubble = nullptr;
    ASSERT_TRUE(tztest::LoaderRun::StepUntil(
        [this, &bubble] {
            bubble = PartObject() != nullptr ? PartObject()->GetComponentInChildren<BubbleBox>().get() : nullptr;
            return bubble != nullptr && bubble->m_TextContent;
        },
        300));
    EXPECT_EQ(m_Tutorial->m_nowType, ENoviceType::eNT_UITeaching);
    EXPECT_EQ(Analytics(), std::vector<std::string>{Entry("uinovice_hero", "1")});
    EXPECT_TRUE(bubble->gameObject()->activeInHierarchy());
    EXPECT_EQ(bubble->m_CharacterName->text(), "Elder Rowan");
    EXPECT_EQ(bubble->m_TextContent->text(), "Here your hero grows: levels, stars and skills.");
    const engine::Vector2 middle{640.0f, 360.0f};
    InputSource::Tap(middle);
    engine::App::Step(kFrame);
    EXPECT_EQ(bubble->m_TextContent->text(), "Feed experience here to raise the level.");
    EXPECT_EQ(PartObject()->name(), "Part1");
    InputSource::Tap(middle);
    Draw2DLine* line = nullptr;
    ASSERT_TRUE(tztest::LoaderRun::StepUntil(
        [this, &line] {
            line = PartObject() != nullptr ? PartObject()->GetComponentInChildren<Draw2DLine>().get() : nullptr;
            return line != nullptr && !line->StartLocation.empty();
        },
        300));
    EXPECT_EQ(PartObject()->name(), "Part2");
    EXPECT_TRUE(line->gameObject()->activeInHierarchy());
    ASSERT_EQ(line->EndLocation.size(), 1u);
    EXPECT_FLOAT_EQ(line->EndLocation[0].y - line->StartLocation[0].y, 150.0f * line->transform()->lossyScale().x);
    for (int frame = 0; frame < 5; ++frame) engine::App::Step(kFrame);
    InputSource::Tap(middle);
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([this] { return m_Tutorial->m_endTeaching && !PartObject(); }, 300));
    EXPECT_EQ(NoviceTeachingManager::Played().back(), "uinovice_hero");
    EXPECT_FALSE(m_Tutorial->m_mask->activeSelf());
}

// The hub after the first login: the screen lesson, then the first roll
// started by the hub's unlock check, played by taps on the lesson's own
// objects.
class FirstRunHub : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        TzUI::RegisterMallComponents();
        // The start-up object's services: the due lessons' check among them.
        engine::SceneObject::Create("MainObj")->AddComponent<GeneralExe>();
        // The first roll is for a character of fewer than five heroes.
        for (int id : {1001, 1004, 1007, 1010})
            DB::instance()->HeroDB()->AddHeroData(std::make_shared<HeroData>(1, id - 1000, id, 1, 1, 0u));
    }
    // Taps the centre of a node of the running part.
    void TapPart(const std::string& path) {
        ASSERT_TRUE(PartObject());
        engine::Ref<engine::SceneObject> node = PartObject()->FindChild(path);
        ASSERT_TRUE(node) << PartObject()->name() << "/" << path;
        InputSource::Tap(Centre(node.get()));
        Frame();
        Frame();
    }
    static std::vector<std::string> Looked(const std::vector<std::string>& sent) {
        std::vector<std::string> out;
        for (const std::string& r : sent)
            if (r.rfind("UINoviceLooked", 0) == 0) out.push_back(r);
        return out;
    }
};

TEST_F(FirstRunHub, TheScreenLessonThenTheFirstRollPlayByTheirOwnObjects) {
    ASSERT_TRUE(MakeManager());
    OpenHub();
    ASSERT_TRUE(m_Hub);
    Wait(0.3f);
    // The hub's screen lesson: a tap on its end object ends it; screen
    // lessons are kept on the device, not reported to the server.
    ASSERT_EQ(m_Tutorial->m_nowType, ENoviceType::eNT_UITeaching);
    TapPart("endObject");
    EXPECT_TRUE(m_Tutorial->m_endTeaching);
    EXPECT_TRUE(Looked(TakeRequests()).empty());

    // The hub's check of due lessons starts the first roll.
    EventNote::Invoke(EventKeys::CHECK_NOVICE_UNLOCK);
    Arrive();
    Wait(0.3f);
    ASSERT_EQ(m_Tutorial->m_nowType, ENoviceType::eNT_FirstRoll);
    EXPECT_EQ(Analytics(), (std::vector<std::string>{Entry("uinovice_menu", "1"), Entry("", "3"),
                                                     Entry("first_roll", "1")}));
    ASSERT_TRUE(PartObject());
    EXPECT_EQ(PartObject()->name(), "Part1");

    // Part 1: the gacha button's copy over a dim layer; its tap runs the
    // real button once and ends the part.
    engine::Ref<engine::SceneObject> step = PartObject()->FindChild("Content1/Object");
    ASSERT_TRUE(step);
    engine::Ref<NoviceTeachingEndItem> copy = step->GetComponent<NoviceTeachingEndItem>();
    ASSERT_TRUE(copy && copy->m_newObject);
    EXPECT_EQ(Centre(copy->m_newObject.get()), CentreOf("hitArea/mainscene/enter_gatcha/btn_gatcha"));
    CoolDown();  // the hub takes one press in 0.8 s
    int taps = 0;
    copy->m_targetObject->GetComponent<engine::Button>()->onClick.AddListener([&taps] { ++taps; });
    InputSource::Tap(Centre(copy->m_newObject.get()));
    Frame();
    Frame();
    EXPECT_EQ(taps, 1);
    Arrive();
    ASSERT_TRUE(PartObject());
    EXPECT_EQ(PartObject()->name(), "Part2");
    ASSERT_FALSE(Stack().empty());
    EXPECT_EQ(Stack().back(), "ui_gacha");
    EXPECT_TRUE(TzUI::MainUI::IsTopUI(TzUI::UIName::EUI::ui_gacha));

    // Part 2 waits for the draw's plate on the gacha stage.
    Wait(2.0f);
    EXPECT_EQ(PartObject()->name(), "Part2");
    EXPECT_TRUE(Looked(TakeRequests()).empty());
}

// A new run of the client signs in with the marks of no character held; the
// hub's lesson check comes before the hub's set-up loads them, and reads the
// character's stored marks all the same: an unseen lesson runs and is marked
// beside the marks stored before it; a lesson seen in an earlier run stays
// seen.
TEST_F(FirstRunHub, ScreenLessonsSeenInAnEarlierRunStaySeenWithTheirMarks) {
    ASSERT_TRUE(MakeManager());
    auto newRun = [](const std::string& stored) {
        Me().SetID(0);
        GlobalPlayerSetting::instance()->InitUINoviceStatus();
        Me().SetID(7);
        engine::Prefs::SetString("7SETTING_UINOVICE", stored);
    };
    newRun("#3|1");
    OpenHub();
    ASSERT_TRUE(m_Hub);
    Wait(0.3f);
    ASSERT_EQ(m_Tutorial->m_nowType, ENoviceType::eNT_UITeaching);
    EXPECT_EQ(engine::Prefs::GetString("7SETTING_UINOVICE"), "#3|1#1|1");
    TapPart("endObject");
    ASSERT_TRUE(m_Tutorial->m_endTeaching);

    newRun("#3|1#1|1");
    EventNote::Invoke(EventKeys::CHECKUINOIVCE, std::string("ui_menu"));
    Wait(0.3f);
    EXPECT_EQ(m_Tutorial->m_nowType, ENoviceType::eNT_None);
    EXPECT_FALSE(PartObject());
    EXPECT_EQ(engine::Prefs::GetString("7SETTING_UINOVICE"), "#3|1#1|1");
}

// The login reward is asked for once no lesson runs and none is due; while a
// lesson runs, the hub's check sends nothing.
TEST_F(FirstRunHub, TheLoginRewardIsAskedForOnlyWhenNoLessonRunsOrIsDue) {
    ASSERT_TRUE(MakeManager());
    GlobalPlayerSetting::instance()->UpdateUINoviceStatus(1, true);  // the hub's screen lesson was seen
    for (ENoviceType type : {ENoviceType::eNT_FirstRoll, ENoviceType::eNT_MissionHero, ENoviceType::eNT_TeamFormation,
                             ENoviceType::eNT_Map1010})
        State(type).m_isLooked = true;
    OpenHub();
    ASSERT_TRUE(m_Hub);
    Wait(0.3f);
    std::shared_ptr<CharData> character = CharacterManager::GetCharData();
    ASSERT_TRUE(character);
    character->SetServerCheckPass(true);
    ASSERT_TRUE(m_Tutorial->m_endTeaching);
    ASSERT_EQ(CharacterManager::GetCanUseNoviceTeaching(), ENoviceType::eNT_None);
    TakeRequests();
    EventNote::Invoke(EventKeys::CHECK_LOGIN_REWARD);
    std::vector<std::string> sent = TakeRequests();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "UILoginRewardCheck()"), 1);

    // A lesson running: nothing asked.
    State(ENoviceType::eNT_Map1010).m_isLooked = false;
    EXPECT_EQ(CharacterManager::GetCanUseNoviceTeaching(), ENoviceType::eNT_Map1010);
    EventNote::Invoke(EventKeys::CHECK_LOGIN_REWARD);
    sent = TakeRequests();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "UILoginRewardCheck()"), 0);
}

// The formation lesson's drag on the sample's team screen: a lesson of one
// part whose grid of 4 x 2 cells on 1280 x 720 has its start cell over the
// hero list's first avatar and its end cell over the team's row.
class FirstRunFormation : public TutorialFixture {
protected:
    void SetUp() override {
        for (const char* name : {"ui_team", "ui_army", "dragslot_hero"})
            m_FixturesAs.emplace_back(std::string("../../../content/sample/bundles/ui/") + name, name);
        TutorialFixture::SetUp();
        TzUI::RegisterHeroComponents();
        Service<TzUI::ITeamScreen>::Wire(std::make_shared<TzUI::TeamScreenLink>());
        for (int id : {1001, 1004, 1007, 1010}) {
            auto hero = std::make_shared<HeroData>(1, id - 1000, id, 10, 1, 0u);
            hero->JobType = static_cast<EBioJobType>(1 + (id - 1001) % 4);
            DB::instance()->HeroDB()->AddHeroData(hero);
        }
        std::shared_ptr<TeamData> team = DB::instance()->TeamDB()->GetTeamData(0);
        team->ClearTeamInfo();
        for (int slot = 0; slot < 3; ++slot) team->SetTeamMember(slot, 1001 + 3 * slot);
        team->m_Dirty = false;
    }
    void AddTables(tztest::TestTables& tables) override {
        TutorialFixture::AddTables(tables);
        for (int id : {1001, 1004, 1007, 1010}) {
            HeroQueryRow row;
            row.m_Id = id;
            row.m_HeroIcon = "hero_" + std::to_string(id);
            row.m_HeroTwoIcon = "hero_" + std::to_string(id) + "_v2";
            row.m_JobType = static_cast<EBioJobType>(1 + (id - 1001) % 4);
            row.m_MaxLv = 80;
            tables.Row<HeroQueryTable>(std::move(row));
        }
    }
    // The player's drag: pressed, nudged (the drag begins there), moved
    // half-way and on to the end a frame apart, released.
    static void DragOverFrames(const engine::Vector2& from, const engine::Vector2& to) {
        InputSource::PointerDown(from);
        Frame();
        for (const engine::Vector2& at : {from + engine::Vector2(10, 10), from + (to - from) * 0.5f, to}) {
            InputSource::PointerMove(at);
            Frame();
        }
        InputSource::PointerUp(to);
        Frame();
    }
    static TzUI::TeamUI* Screen() { return TzUI::MainUI::GetUI<TzUI::TeamUI>(TzUI::UIName::EUI::ui_team); }
};

// The drag from the list's second column to the right end of the team's
// row: the release's quarter of the end cell is the team slot.
const char* kFormationLesson = R"({"m_skip": true, "m_teachingGroupDatas": [{
    "m_teachingDatas": [{"m_excuteType": "ENTE_GuideText", "m_guideTextID": 1055, "m_guideInitLocation": [0, -150, 0]}],
    "m_endData": {"m_endType": "ENTE_Drag", "m_slideCutX": 4, "m_slideCutY": 2,
                  "m_slideStartX": 1, "m_slideStartY": 0, "m_slideEndX": 3, "m_slideEndY": 1}}]})";

TEST_F(FirstRunFormation, TheLessonsDragMovesTheHeroFromTheListIntoTheTeam) {
    ASSERT_TRUE(MakeManager());
    GlobalPlayerSetting::instance()->UpdateUINoviceStatus(1, true);  // the hub's screen lesson was seen
    OpenHub();
    m_Hub->TeamBtnClick();
    Arrive();
    TzUI::TeamUI* screen = Screen();
    ASSERT_NE(screen, nullptr);
    screen->SetTeamIndex(0);
    Arrive();
    TzUI::ElementHero* newcomer = nullptr;
    for (TzUI::TableViewCellBase* cell : screen->HeroList()->Cells())
        if (auto e = cell->GetComponent<TzUI::ElementHero>(); e && e->HeroTampleID == 1010) newcomer = e.get();
    ASSERT_NE(newcomer, nullptr);
    const engine::Vector2 from = Centre(newcomer->Portrait());
    ASSERT_EQ(engine::Screen::width(), 1280);
    ASSERT_EQ(engine::Screen::height(), 720);
    ASSERT_TRUE(from.x > 320 && from.x < 640 && from.y < 360) << "the avatar lies in the start cell";

    auto part = std::make_shared<NoviceTeachingPart>();
    std::string error;
    ASSERT_TRUE(NoviceTeachingPart::FromJson(nlohmann::json::parse(kFormationLesson), *part, error)) << error;
    engine::Ref<engine::SceneObject> author = engine::SceneObject::Create("author");
    author->AddComponent<NoviceTeachingWriter>()->m_PartData = part;
    m_Tutorial->m_teachingObject = author;
    for (ENoviceType type : {ENoviceType::eNT_FirstRoll, ENoviceType::eNT_MissionHero, ENoviceType::eNT_Map1010})
        State(type).m_isLooked = true;  // no lesson due after this one
    TakeRequests();
    m_Tutorial->LoadNoviceTeachingDataByType(ENoviceType::eNT_TeamFormation);
    Wait(0.5f);
    ASSERT_TRUE(PartObject());

    // A drag that ends outside the end cell moves nobody and ends nothing.
    DragOverFrames(from, {640, 200});
    Arrive();
    EXPECT_EQ(screen->NowTeam()->GetHeroIDBySlot(3), 0);
    ASSERT_TRUE(PartObject());

    DragOverFrames(from, {1250, 540});
    Arrive();
    EXPECT_EQ(screen->NowTeam()->GetHeroIDBySlot(3), 1010);
    std::shared_ptr<TeamData> team = DB::instance()->TeamDB()->GetTeamData(0);
    EXPECT_EQ((std::vector<int>{team->GetID(0), team->GetID(1), team->GetID(2), team->GetID(3)}),
              (std::vector<int>{1001, 1004, 1007, 1010}));
    EXPECT_TRUE(m_Tutorial->m_endTeaching);
    EXPECT_FALSE(PartObject());
    EXPECT_TRUE(State(ENoviceType::eNT_TeamFormation).m_isLooked);
    const std::vector<std::string> sent = TakeRequests();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "UINoviceLooked(4)"), sent.end());
}

}  // namespace
}  // namespace tutorialtest
