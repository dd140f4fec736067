// The sample battle played by hand through the headless UI: a node of the
// packed sample entered with "LOAD_SCENE", the stage's battle HUD on the
// sample's "ui_game" (wired as the client wires it), the screen manager from
// the sample's "UI/UIManager"; the player turns automatic battle off and the
// speed up by tapping, orders the heroes' unique skills by pressing a hero
// icon, sliding onto its unique button and releasing there, and the battle
// runs to its result: a win sends the stage's completion and waits for the
// server (the stage's reward screen comes with the server's answer), a
// defeat opens the end window on its defeat page.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "stage/modes/IBattleSceneStrategy.h"
#include "stage/modes/NormalBattleSceneStragtegy.h"
#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "stage/BattleStageAdapt.h"
#include "stage/BattleStageSubject.h"
#include "battle/view/TurnBattleViewer.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/local/IBattleStage.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/BioDataComputer.h"
#include "data/player/SceneTransferData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/RectTransform.h"
#include "shell/ClientWiring.h"
#include "support/PackedLoader.h"
#include "support/KeptScreens.h"
#include "support/RequestRecorder.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/battle/TurnBattleUI.h"
#include "ui/screens/battle/WindowBattleInfo.h"
#include "ui/screens/battle/WindowEnd.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/battle/TurnHeroIconControler.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneTip.h"

namespace tztest {
namespace {

using namespace TzTurnBattle;
using engine::InputSource;

constexpr int kEventBattle = 20002;  // a battle-only node of the sample
constexpr float kFrame = 1.0f / 30.0f;

class SampleBattleByTaps : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetCapture(true);
        ClientWiring::RegisterComponents();
        m_Loader = std::make_unique<LoaderRun>(SamplePatch(), kFrame);
        m_Loader->LoadTables();
        StartRequestRecorder();
        ClientWiring::WireProviders();
        GlobalPlayerSetting::instance();
        // The screen manager lives for the run, as the start-up makes it, and
        // the taps' event system is kept across the stage's scene loads.
        ASSERT_TRUE(tztest::KeepScreenManagerAndEvents());
        ASSERT_NE(TzUI::MainUI::main(), nullptr);
        CharacterManager::instance();
        if (!DB::IsValid()) QueryDB::instance()->gameObject()->AddComponent<DB>();
        EventNote::Add(EventKeys::BATTLE_RESULT, m_OnResult);
        EventNote::Add(EventKeys::EVENT_UI_USE_SKILL, m_OnOrder);
        EventNote::Add(EventKeys::CHECK_LOGIN_REWARD, m_OnHomeStarted);
        engine::SceneManager::LoadScene("Main");
        ASSERT_TRUE(LoaderRun::StepUntil([this] { return m_HomeStarted; }));
    }
    void TearDown() override {
        EventNote::Remove(EventKeys::BATTLE_RESULT, m_OnResult);
        EventNote::Remove(EventKeys::EVENT_UI_USE_SKILL, m_OnOrder);
        EventNote::Remove(EventKeys::CHECK_LOGIN_REWARD, m_OnHomeStarted);
    }

    // The player's team: the four sample heroes at `level`.
    static void SelectTeam(int level, int stars) {
        DB* db = DB::instance();
        db->CharDB()->CharData()->SetCharacterStyle("b|2|b2002s01|f|bf001s01|h|bh001s01");
        std::shared_ptr<TeamData> team = db->TeamDB()->NowSelectTeamData();
        const int ids[] = {1001, 1004, 1007, 1010};
        for (int slot = 0; slot < 4; ++slot) {
            db->HeroDB()->AddHeroData(std::make_shared<HeroData>(1, slot, ids[slot], level, stars, 0u));
            team->SetTeamMember(slot, ids[slot]);
        }
    }
    // The node of one monster group with a wave per team, loaded through the
    // scene flow until its battle runs.
    static void EnterNode(const std::vector<int>& waves) {
        const SceneQueryRow* row = QueryDB::Scene()->GetDataByID(kEventBattle);
        auto record = std::make_shared<SceneTransferData>(kEventBattle, row->m_sceneType, 1, 0, 0, 0, 0, 0, false,
                                                          eBBTT_HomeTeam, nullptr);
        for (int team : waves) record->AddDataDetial(0, SceneTransferDataDetail(team, eMTT_Biology, 0));
        EventNote::Invoke(EventKeys::LOAD_SCENE,
                          std::shared_ptr<ISceneMode>(std::make_shared<NormalBattleSceneStragtegy>(record)));
        ASSERT_TRUE(LoaderRun::StepUntil([] { return SceneController::sceneLoadingState() == SceneController::Finish; }));
        ASSERT_TRUE(LoaderRun::StepUntil([] { return BattleStageAdapt::StageState() == eSS_InBattle; }, 60));
    }
    static TurnBattleManager* Manager() { return BattleStageAdapt::TurnManager(); }
    static TurnBattleUI* HUD() {
        TurnBattleManager* manager = Manager();
        IBattleViewer* viewer = manager != nullptr ? manager->Viewer() : nullptr;
        auto* view = dynamic_cast<TurnBattleViewer*>(viewer);
        return view != nullptr ? dynamic_cast<TurnBattleUI*>(view->BattleUI()) : nullptr;
    }
    static engine::Vector2 Centre(const engine::SceneObject* node) {
        const auto* rt = node != nullptr ? dynamic_cast<const engine::RectTransform*>(node->transform()) : nullptr;
        return rt != nullptr ? rt->worldRect().center() : engine::Vector2{};
    }
    static void Frame() { engine::App::Step(kFrame); }

    // The first living hero whose unique skill the team's energy pays for.
    static TurnHeroIconControler* ReadyIcon() {
        TurnBattleUI* hud = HUD();
        TurnBattleManager* manager = Manager();
        if (hud == nullptr || manager == nullptr || manager->DataBase() == nullptr) return nullptr;
        if (!manager->HeroUseSpellList().empty()) return nullptr;  // an order waits for its turn
        for (const engine::Ref<TurnHeroIconControler>& icon : hud->HeroIcons()) {
            if (!icon || icon->HeroUID() == 0 || icon->DeadMode()) continue;
            BattleAttrData* hero = manager->DataBase()->GetBattleBioAttr(icon->HeroUID());
            if (hero == nullptr || hero->GetHp() <= 0 || !hero->CanUseSpell()) continue;
            BattleSpell* unique = hero->GetBattleSpellByClass(eSC_UniqueSkill);
            if (unique != nullptr && !unique->LockUseByEP() && unique->NowCountDownTurn() <= 0) return icon.get();
        }
        return nullptr;
    }
    // Press the icon, slide onto its unique button, release there.
    static void OrderUniqueSkill(TurnHeroIconControler* icon) {
        InputSource::PointerDown(Centre(icon->FrameObject()));
        Frame();
        InputSource::PointerMove(Centre(icon->UniqueSpell().m_SpellAreaTs.get()));
        Frame();
        InputSource::PointerUp(Centre(icon->UniqueSpell().m_SpellAreaTs.get()));
        Frame();
    }
    // Plays the battle by hand until its result: every unique skill the
    // energy pays for is ordered by the gesture; the heroes' other turns are
    // their plain attacks.
    void PlayByHand(int maxFrames = 30000) {
        int frames = 0;
        while (m_Results.empty() && frames < maxFrames) {
            if (TurnHeroIconControler* icon = ReadyIcon()) {
                const std::size_t before = m_Orders.size();
                OrderUniqueSkill(icon);
                if (m_Orders.size() > before) ++m_UniqueOrders;
                frames += 3;
                continue;
            }
            Frame();
            ++frames;
            if (SceneTip* tip = BattleStageAdapt::StageSubject() ? BattleStageAdapt::StageSubject()->Tip() : nullptr)
                if (tip->Part(2) != nullptr && tip->Part(2)->gameObject()->activeInHierarchy()) m_BattleBanner = true;
        }
        if (m_Results.empty()) {  // where the battle last stood
            const auto& all = engine::Log::Captured();
            for (std::size_t i = all.size() > 30 ? all.size() - 30 : 0; i < all.size(); ++i)
                std::printf("%s\n", all[i].text.c_str());
        }
    }
    std::vector<std::string> SentLike(const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& r : SentRequests())
            if (r.rfind(prefix, 0) == 0) out.push_back(r);
        return out;
    }

    std::unique_ptr<LoaderRun> m_Loader;
    bool m_HomeStarted = false;
    std::vector<EBattleResult> m_Results;
    std::vector<std::string> m_Orders;
    int m_UniqueOrders = 0;
    bool m_BattleBanner = false;
    EventNote::Message<> m_OnHomeStarted = EventNote::Message<>::FromCallable([this] { m_HomeStarted = true; });
    EventNote::Message<EBattleResult> m_OnResult =
        EventNote::Message<EBattleResult>::FromCallable([this](EBattleResult r) { m_Results.push_back(r); });
    EventNote::Message<engine::Ref<engine::Component>> m_OnOrder =
        EventNote::Message<engine::Ref<engine::Component>>::FromCallable([this](engine::Ref<engine::Component> c) {
            auto* icon = dynamic_cast<TurnHeroIconControler*>(c.get());
            m_Orders.push_back(icon != nullptr ? std::to_string(icon->HeroUID()) + " " +
                                                     std::to_string(icon->NowSelectSpellClass())
                                               : std::string("?"));
        });
};

}  // namespace

TEST_F(SampleBattleByTaps, TheSampleNodeIsWonByTapsAndTheStageReportsItsCompletion) {
    SelectTeam(30, 4);
    EnterNode({30011});
    TurnBattleUI* hud = HUD();
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->HeroIcons().size(), 4u);
    for (const auto& icon : hud->HeroIcons()) EXPECT_NE(icon->HeroUID(), 0);

    // Automatic battle off and the speed up to 2x, by taps.
    ASSERT_TRUE(hud->AutoBtn()->isOn());
    ASSERT_TRUE(InputSource::TapOn(hud->AutoBtn()->gameObject()));
    Frame();
    EXPECT_FALSE(GlobalPlayerSetting::instance()->AutoBattle());
    GlobalPlayerSetting::SetSpeedUpState(eSUS_None);
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(InputSource::TapOn(hud->SpeedButton()));
        Frame();
    }
    EXPECT_EQ(GlobalPlayerSetting::SpeedUpState(), eSUS_Speed2x);
    EXPECT_EQ(engine::Prefs::GetInt("SETTING_BATTLE_STATUS", -1), static_cast<int>(eSUS_Speed2x));

    // The team's energy full from the start, so that unique skills can be
    // ordered before the sample's short battle is over.
    Manager()->DataBase()->HomeTeam().SetNowEp(1000.0f);
    StartRequestRecorder();
    PlayByHand();
    ASSERT_EQ(m_Results.size(), 1u);
    EXPECT_EQ(m_Results[0], eBR_BattleWin);
    // The stage's battle banner showed at the wave's start.
    EXPECT_TRUE(m_BattleBanner);
    // The unique skills were ordered by hand (class 2, the unique skill).
    EXPECT_GE(m_UniqueOrders, 1);
    for (const std::string& order : m_Orders) EXPECT_EQ(order.substr(order.size() - 2), " 2");
    // The stage reports the won node once and waits for the server.
    EXPECT_EQ(SentLike("UIExitNodeStatus(").size(), 1u);
    EXPECT_EQ(BattleStageAdapt::StageState(), eSS_WaitServer);
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "did not end within"), 0);
    // Every skill icon the HUD showed was brought in by the stage's preload.
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "FetchIcon: skill_"), 0);
}

TEST_F(SampleBattleByTaps, ALostBattleOpensTheEndWindowOnItsDefeatPage) {
    SelectTeam(1, 1);
    EnterNode({30012});
    // The battle's final command reports the defeat.
    EventNote::Invoke(EventKeys::BATTLE_RESULT, eBR_BattleFail);
    LoaderRun::StepUntil([] { return TzUI::MainUI::GetWindowUI<TzUI::WindowEnd>(TzUI::UIName::EUI::window_end) != nullptr; }, 90);
    TzUI::WindowEnd* window = TzUI::MainUI::GetWindowUI<TzUI::WindowEnd>(TzUI::UIName::EUI::window_end);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->EndType, TzUI::WindowEnd::EEndType::eET_Dead);
    // The sample's event scene offers stage items: the restart for gems
    // and the leave; cancel leaves the battle.
    EXPECT_TRUE(window->Death()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(window->Proscons()->activeInHierarchy());
    EXPECT_FALSE(window->BtnAdmit()->gameObject()->activeInHierarchy());
    m_Results.clear();
    for (int k = 0; k < 70; ++k) Frame();  // past the window's press debounce
    ASSERT_TRUE(InputSource::TapOn(window->BtnCancel()->gameObject()));
    Frame();
    EXPECT_EQ(m_Results, (std::vector<EBattleResult>{eBR_Leave}));
}

TEST_F(SampleBattleByTaps, TheBagShowsTheStageTeamsHitPointsAndKnowsTheTrapItemWasUsed) {
    SelectTeam(30, 4);
    EnterNode({30011});
    IBattleStage& stage = Service<IBattleStage>::Get();
    EXPECT_FALSE(stage.IsUseTrapItem());
    stage.SetUseTrapItem();
    EXPECT_TRUE(stage.IsUseTrapItem());
    // The stage's team at full hit points.
    HeroDB* heroes = DB::instance()->HeroDB();
    auto setHp = [&](int only, float share) {
        stage.ForEachPlayerMember([&](int heroId, int& nowHp) {
            const int max = BioDataComputer::GetBioMaxHP(heroes->GetHeroDataByID(heroId).get(), nullptr, 0);
            if (only == 0 || heroId == only) nowHp = static_cast<int>(static_cast<float>(max) * share);
        });
    };
    setHp(0, 1.0f);
    TzUI::MainUI::LoadWindowUI<TzUI::WindowBattleInfo>(TzUI::UIName::EUI::window_list, [](TzUI::WindowBattleInfo* w) {
        if (w != nullptr) w->Init();
    });
    LoaderRun::StepUntil(
        [] { return TzUI::MainUI::GetWindowUI<TzUI::WindowBattleInfo>(TzUI::UIName::EUI::window_list) != nullptr; }, 90);
    TzUI::WindowBattleInfo* bag = TzUI::MainUI::GetWindowUI<TzUI::WindowBattleInfo>(TzUI::UIName::EUI::window_list);
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(bag->BtnTrap(), nullptr);
    EXPECT_FALSE(bag->BtnTrap()->interactable());
    EXPECT_FALSE(bag->BtnRecover()->interactable());
    // The team row: the four heroes in slot order with their hit points.
    ASSERT_NE(bag->Crew(), nullptr);
    const auto& avatars = bag->Crew()->Avatars();
    ASSERT_EQ(avatars.size(), 4u);
    const int ids[] = {1001, 1004, 1007, 1010};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(avatars[k]->HeroTampleID, ids[k]);
        EXPECT_EQ(avatars[k]->transform()->parent(), bag->Crew()->transform());
        ASSERT_NE(avatars[k]->HeroHp(), nullptr);
        EXPECT_TRUE(avatars[k]->HeroHp()->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(avatars[k]->HeroHp()->value(), 1.0f);
        EXPECT_EQ(avatars[k]->HeroLevel()->text(), "30");
    }
    // A hurt hero: the row redraws on the heal refresh, and healing is offered.
    setHp(1004, 0.5f);
    bag->Refresh(TzUI::ERefresh::eER_BattleItem_Recover);
    EXPECT_NEAR(avatars[1]->HeroHp()->value(), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(avatars[0]->HeroHp()->value(), 1.0f);
    EXPECT_TRUE(bag->BtnRecover()->interactable());
}


// The sample's "Petrified" buff (214) names the condition state as its
// action: laid with its action shown, it holds each monster of the wave, so
// none of them attacks or casts while the heroes' turns go on.
TEST_F(SampleBattleByTaps, APetrifiedMonsterNeitherAttacksNorCasts) {
    SelectTeam(1, 1);  // a long fight: the monsters get their turns
    GlobalPlayerSetting::instance()->SetAutoBattle(false);  // the heroes' turns are plain attacks
    EnterNode({30011});
    TurnBattleDataBase* database = Manager()->DataBase();
    ASSERT_NE(database, nullptr);
    std::vector<int> monsterHp;
    for (BattleAttrData* monster : database->AwayTeam().TeamActor()) {
        ASSERT_TRUE(BuffProcessStrategy::AddBuff(monster, monster, 214, 99, false, true));
        EXPECT_TRUE(monster->LockByBuffAction());
        monsterHp.push_back(monster->GetHp());
    }
    std::vector<int> heroHp;
    for (BattleAttrData* hero : database->HomeTeam().TeamActor()) heroHp.push_back(hero->GetHp());
    BattleCommandProcess* process = Manager()->GerProcess();
    ASSERT_NE(process, nullptr);
    // Until the wave is over (its combatants are read only while it lasts).
    int hurt = 0;
    bool heroesHit = false;
    for (int frame = 0; frame < 900 && m_Results.empty() && !database->AwayTeam().AllDead(); ++frame) {
        Frame();
        if (Manager() == nullptr || Manager()->DataBase() != database || Manager()->GerProcess() != process) break;
        for (std::size_t k = 0; k < heroHp.size(); ++k)
            if (database->HomeTeam().TeamActor()[k]->GetHp() != heroHp[k]) heroesHit = true;
        hurt = 0;
        for (std::size_t k = 0; k < monsterHp.size(); ++k)
            if (database->AwayTeam().TeamActor()[k]->GetHp() < monsterHp[k]) ++hurt;
    }
    EXPECT_FALSE(heroesHit);  // no monster hit anyone
    EXPECT_GT(hurt, 0);       // the heroes' turns went on
    // The monsters' turns came and were spent held.
    int monsterTurns = 0;
    for (const BattleCommandProcessData& entry : process->CommandResultList())
        if (const auto* attack = std::get_if<BattleAttackResultData>(&entry.m_BattleCommandResultData))
            for (BattleAttrData* monster : database->AwayTeam().TeamActor())
                if (attack->m_AttackerUID == monster->UId) ++monsterTurns;
    EXPECT_GT(monsterTurns, 0);
}

}  // namespace tztest
