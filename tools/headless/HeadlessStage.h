#pragma once
// The headless battle stage of the sample game: a battle played without a
// view, frame by frame or computed at once, as the battle record test, the
// battle benchmark and the sample server play it. The sample tables must be
// loaded.
//
// A `SampleStage` is the stage the battle runs in: its preparation and, as
// the stage adapter does, the next wave on "RESTART_TO_BATTLE". It observes
// each wave's command queue and hands every attack it enters to `onAttack`
// (after the attack's enter: its damage computed, its draws made), counts the
// attacks, calls `onWaveEnd` with the ended wave's queue, and notes the
// battle result.
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/BattleParams.h"
#include "battle/engine/BattleTypes.h"
#include "battle/engine/IBattleSettings.h"
#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/commands/IBattleAttackCommand.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/IDataObserver.h"
#include "core/Service.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/App.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace tzsample {

using namespace TzTurnBattle;

constexpr int kForestScene = 1010;  // a stage of the sample map
constexpr int kArenaScene = 50001;  // the sample arena

class SampleStage : public ITurnBattleStage, public IDataObserver {
public:
    SampleStage() {
        EventNote::Add(EventKeys::RESTART_TO_BATTLE, EventNote::Message<bool>(this, &SampleStage::Restart));
        EventNote::Add(EventKeys::BATTLE_RESULT, EventNote::Message<EBattleResult>(this, &SampleStage::Result));
    }
    ~SampleStage() override {
        EventNote::Remove(EventKeys::RESTART_TO_BATTLE, EventNote::Message<bool>(this, &SampleStage::Restart));
        EventNote::Remove(EventKeys::BATTLE_RESULT, EventNote::Message<EBattleResult>(this, &SampleStage::Result));
    }
    bool HasStageAdapter() override { return true; }
    TurnBattleManager* TurnManager() override { return manager.get(); }
    SBattleStagePrePareData* BattleStagePrePareData() override { return stage.get(); }

    // Observes the wave's queue now running.
    void Watch() {
        if (BattleCommandProcess* process = manager ? manager->GerProcess() : nullptr) process->AddObserver(this);
    }
    void Notify(ISubject*) override {
        BattleCommandProcess* process = manager ? manager->GerProcess() : nullptr;
        IBattleCommand* now = process != nullptr ? process->GetNowBattleCommand() : nullptr;
        if (now == nullptr || now->GetBattleCommandType() != eBCT_BattleAttack) return;
        ++attacks;
        if (onAttack) onAttack(static_cast<IBattleAttackCommand&>(*now));
    }
    void OnDestroy() override {}
    void ReleaseResource() override {}

    engine::Ref<TurnBattleManager> manager;
    // The stage's scene root and battle UI, made beside the battle root.
    engine::Ref<engine::SceneObject> sceneRoot;
    engine::Ref<engine::SceneObject> battleUI;
    std::shared_ptr<SBattleStagePrePareData> stage;
    std::function<void(IBattleAttackCommand&)> onAttack;
    std::function<void(BattleCommandProcess&)> onWaveEnd;
    bool ended = false;
    EBattleResult result{};
    int waves = 0;
    int attacks = 0;

private:
    void EndWave() {
        if (BattleCommandProcess* process = manager ? manager->GerProcess() : nullptr)
            if (onWaveEnd) onWaveEnd(*process);
        ++waves;
    }
    void Restart(bool) {
        EndWave();
        SBattlePrePareData* battle = CurrentBattle();
        if (!manager || battle == nullptr) return;
        manager->Clear();
        if (SBattlePreParePassData* wave = battle->GetCurrentRound()) {
            manager->InitBattleGame(*wave);
            Watch();
        }
    }
    void Result(EBattleResult value) {
        EndWave();
        result = value;
        ended = true;
    }
};

class AutoBattleSettings : public IBattleSettings {
public:
    bool AutoBattle() override { return true; }
};

// The battle root with its cameras and fly point, in the given stage (its
// current battle's current round starts).
inline std::shared_ptr<SampleStage> MakeBattle(std::shared_ptr<SBattleStagePrePareData> data) {
    auto stage = std::make_shared<SampleStage>();
    Service<ITurnBattleStage>::Wire(stage);
    stage->stage = std::move(data);

    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("BattleRoot");
    engine::SceneObject::Create("FlyAttackDummy", root->transform());
    engine::Ref<engine::SceneObject> sceneRoot = engine::SceneObject::Create("BattleSceneRoot");
    engine::Ref<engine::SceneObject> cams = engine::SceneObject::Create("CommCam", sceneRoot->transform());
    engine::SceneObject::Create("Camera1", cams->transform());
    engine::SceneObject::Create("Camera2", cams->transform());
    engine::Ref<engine::SceneObject> ui = engine::SceneObject::Create("BattleUI");
    stage->manager = root->AddComponent<TurnBattleManager>();
    stage->sceneRoot = sceneRoot;
    stage->battleUI = ui;
    stage->manager->SetStageGameObject(sceneRoot.get(), ui.get());
    stage->manager->InitBattleGame(*stage->stage->CurrentBattle()->GetCurrentRound());
    stage->Watch();
    return stage;
}

// The same in a stage of one battle with the given waves; `record` is each
// wave's replay record (none: none).
inline std::shared_ptr<SampleStage> MakeBattle(const SBattlePrePareData::BioList& home,
                                               const std::vector<SBattlePrePareData::BioList>& waves, int scene,
                                               EBattleEndType endType, const std::string* record) {
    auto data = std::make_shared<SBattleStagePrePareData>();
    auto battle = std::make_shared<SBattlePrePareData>(0);
    battle->HpInher = true;
    for (const SBattlePrePareData::BioList& away : waves) {
        auto wave = std::make_shared<SBattlePreParePassData>(QueryDB::Scene()->GetDataByID(scene), "", "", home, away);
        wave->m_BattleEndType = endType;
        if (record != nullptr) wave->m_ResultStr = *record;
        battle->AddPass(wave);
    }
    data->AddBattle(battle);
    data->SetCurrentBattleByIndex(0);
    return MakeBattle(std::move(data));
}

// Takes the battle off the world again: the battle root, the scene root and
// the UI (a world that kept the last two would grow with every battle played).
inline void EndBattle(SampleStage& stage) {
    if (stage.manager) engine::Object::Destroy(stage.manager->gameObject());
    if (stage.sceneRoot) engine::Object::Destroy(stage.sceneRoot.get());
    if (stage.battleUI) engine::Object::Destroy(stage.battleUI.get());
    engine::App::StepFrames(1, 1.0f / 30.0f);
    Service<ITurnBattleStage>::Wire(nullptr);
}

// The hit points of both sides: " | uid:hp ..." for the home side, then the
// same for the away side.
inline void Sides(std::ostream& out, TurnBattleManager& manager) {
    TurnBattleDataBase* database = manager.DataBase();
    if (database == nullptr) return;
    for (TurnBattleTeam* team : {&database->HomeTeam(), &database->AwayTeam()}) {
        out << " |";
        for (BattleAttrData* attr : team->TeamActor()) out << " " << attr->UId << ":" << attr->GetRealHp();
    }
}

// The winner of a battle as the sample server's fight lines name it: "home",
// "away" or "none".
inline const char* WinnerName(int winner) {
    return winner == eBBTT_HomeTeam ? "home" : winner == eBBTT_AwayTeam ? "away" : "none";
}

// Frames as long as the idle command's decision wait (parameter 308), so
// each frame takes one decision.
inline float DecisionFrame() { return std::max(1.0f / 30.0f, FloatParam(e308_BattleIdleTimer)); }

}  // namespace tzsample
