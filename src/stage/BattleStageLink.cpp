/*
 * Forwards stage queries and commands to whatever stage exists at the moment of the call. The link
 * has no fields, so callers may keep it across stage changes: the adapter or controller is looked
 * up afresh and its absence becomes null, zero, false or a skipped command, except that
 * IsStageLeaving then answers true. The battle flags and the auto-move lock are static in the
 * controller class and can be read without a stage. InitStage is the one method here that creates
 * an adapter.
 */
#include "stage/BattleStageLink.h"

#include "stage/modes/IBattleSceneStrategy.h"
#include "battle/engine/record/SBattlePrePareBioData.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattlePrePareTeamData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "stage/BattleStageAdapt.h"
#include "stage/BattleStageSubject.h"
#include "data/local/CharacterManager.h"
#include "engine/SceneObject.h"
#include "world/Adventure.h"
#include "world/MissionManager.h"

namespace TzTurnBattle {

bool BattleStageLink::HasStageAdapter() { return BattleStageAdapt::IsValid(); }

TurnBattleManager* BattleStageLink::TurnManager() { return BattleStageAdapt::TurnManager(); }

SBattleStagePrePareData* BattleStageLink::BattleStagePrePareData() {
    BattleStageSubject* subject = BattleStageAdapt::StageSubject();
    return subject != nullptr ? subject->BattleStagePrePareData() : nullptr;
}

// Writes a static flag, so it takes effect even when no adapter or controller exists.
void BattleStageLink::SetIsBattle(bool isBattle) { BattleStageSubject::SetIsBattle(isBattle); }

// The value is dropped silently while there is no character manager or no mission manager.
void BattleStageLink::AddSceneStar(ESceneInfoTargetType type, int value) {
    if (!CharacterManager::IsValid()) return;
    if (const std::shared_ptr<MissionManager>& missions = CharacterManager::instance()->MissionManager())
        missions->AddSceneStar(type, value);
}

// The strategy is tested here because the controller's own SceneID logs an error without one; a
// missing stage is an ordinary case for this query and gives 0 quietly.
int BattleStageLink::SceneID() {
    BattleStageSubject* subject = BattleStageAdapt::StageSubject();
    return subject != nullptr && subject->BattleSceneStrategy ? subject->SceneID() : 0;
}

engine::Transform* BattleStageLink::TransCanvas() {
    BattleStageSubject* subject = BattleStageAdapt::StageSubject();
    return subject != nullptr ? subject->TransCanvas() : nullptr;
}

bool BattleStageLink::IsExpeditionMode() {
    BattleStageSubject* subject = BattleStageAdapt::StageSubject();
    return subject != nullptr && subject->BattleSceneStrategy &&
           subject->BattleSceneStrategy->GetStrategyType() == eBSST_ExpeditionScene;
}

bool BattleStageLink::IsAdventure() {
    BattleStageSubject* subject = BattleStageAdapt::StageSubject();
    return subject != nullptr && subject->IsAdventure();
}

bool BattleStageLink::IsLockAutoMove() { return BattleStageSubject::IsLockAutoMove(); }

bool BattleStageLink::IsInAdvEvent() {
    BattleStageSubject* subject = BattleStageAdapt::StageSubject();
    return subject != nullptr && subject->Adv() != nullptr && subject->Adv()->IsInAdvEvent();
}

// Unlike the other yes/no queries, this one is true when there is no adapter, so callers that stop
// work on a leaving stage also stop when there is none.
bool BattleStageLink::IsStageLeaving() { return BattleStageAdapt::IsStageLeaving(); }

// Asks for the controller, whereas HasStageAdapter asks only for the adapter component.
bool BattleStageLink::HasStage() { return BattleStageAdapt::StageSubject() != nullptr; }

Adventure* BattleStageLink::StageAdventure() {
    BattleStageSubject* subject = BattleStageAdapt::StageSubject();
    return subject != nullptr ? subject->Adv() : nullptr;
}

TimeStage* BattleStageLink::StageTimer() {
    BattleStageSubject* subject = BattleStageAdapt::StageSubject();
    return subject != nullptr ? subject->GSTimeStage() : nullptr;
}

const SceneQueryRow* BattleStageLink::StageScene() {
    BattleStageSubject* subject = BattleStageAdapt::StageSubject();
    return subject != nullptr ? subject->CurrentScene() : nullptr;
}

TurnBattleManager* BattleStageLink::StageBattle() {
    BattleStageSubject* subject = BattleStageAdapt::StageSubject();
    return subject != nullptr ? subject->BattleManager() : nullptr;
}

bool BattleStageLink::BattleMode() { return BattleStageSubject::BattleMode(); }

bool BattleStageLink::InitStage(engine::SceneObject& root, std::shared_ptr<ISceneMode> mode, bool onlineMode) {
    // A mode of another kind casts to null here; the failure then surfaces as the controller's
    // InitStage returning false.
    std::shared_ptr<IBattleSceneStrategy> strategy = std::dynamic_pointer_cast<IBattleSceneStrategy>(std::move(mode));
    // An adapter on this root comes first, then a new one if no instance is registered, and last
    // the registered instance living on another object. A second adapter is thus not added beside
    // an existing one.
    engine::Ref<BattleStageAdapt> adapter = root.GetComponent<BattleStageAdapt>();
    if (!BattleStageAdapt::IsValid() && !adapter) adapter = root.AddComponent<BattleStageAdapt>();
    if (!adapter) adapter = BattleStageAdapt::instance();
    if (!adapter) return false;
    // Runs before the controller is fetched, so InitStage reaches the controller the adapter holds
    // after being initialised again.
    adapter->ReInitInstance();
    BattleStageSubject* subject = BattleStageAdapt::StageSubject();
    return subject != nullptr && subject->InitStage(std::move(strategy), onlineMode);
}

void BattleStageLink::SeteSceneLoader(SceneLoader* loader) { BattleStageAdapt::SeteSceneLoader(loader); }

void BattleStageLink::BackToHome() {
    if (BattleStageAdapt::IsValid()) BattleStageAdapt::instance()->BackToHome();
}

void BattleStageLink::Tick(float seconds) {
    if (BattleStageSubject* subject = BattleStageAdapt::StageSubject()) subject->Tick(seconds);
}

bool BattleStageLink::IsActive() { return BattleStageAdapt::IsValid(); }

engine::Ref<engine::Transform> BattleStageLink::SceneRoot() {
    BattleStageSubject* subject = BattleStageAdapt::StageSubject();
    engine::Ref<engine::SceneObject> root = subject != nullptr ? subject->SceneRoot() : nullptr;
    return root ? engine::Ref<engine::Transform>(root->transform()) : engine::Ref<engine::Transform>();
}

// The result tells whether an adapter answered, not whether a light exists: light may be empty on
// true and keeps its old value on false.
bool BattleStageLink::StageMainLight(engine::Ref<engine::SceneObject>& light) {
    if (!BattleStageAdapt::IsValid()) return false;
    light = BattleStageAdapt::instance()->MainLight();
    return true;
}

int BattleStageLink::StageSceneID() { return SceneID(); }

ESceneType BattleStageLink::StageSceneType() {
    BattleStageSubject* subject = BattleStageAdapt::StageSubject();
    return subject != nullptr && subject->BattleSceneStrategy ? subject->SceneType() : ESceneType::eST_None;
}

bool BattleStageLink::InBattleMode() { return BattleStageSubject::BattleMode(); }

// The link can only raise this mark; it offers no way to clear it.
void BattleStageLink::SetUseTrapItem() {
    if (BattleStageAdapt::IsValid()) BattleStageAdapt::instance()->IsUseTrapItem = true;
}

bool BattleStageLink::IsUseTrapItem() { return BattleStageAdapt::IsValid() && BattleStageAdapt::instance()->IsUseTrapItem; }

// Walks from stage to current battle, current wave and home team, stopping at the first null. On
// false bios is left as it was; an empty team still gives true.
bool BattleStageLink::CurrentRoundHomeTeam(std::vector<std::shared_ptr<IBioData>>& bios) {
    SBattleStagePrePareData* stage = BattleStagePrePareData();
    SBattlePrePareData* battle = stage != nullptr ? stage->CurrentBattle() : nullptr;
    SBattlePreParePassData* wave = battle != nullptr ? battle->GetCurrentRound() : nullptr;
    SBattlePrePareTeamData* team = wave != nullptr ? wave->GetTeamList(EBattleTeamType::eBBTT_HomeTeam) : nullptr;
    if (team == nullptr) return false;
    bios = team->GetBioList();
    return true;
}

bool BattleStageLink::ForEachPlayerMember(const std::function<void(int heroId, int& nowHp)>& visit) {
    SBattleStagePrePareData* stage = BattleStagePrePareData();
    SBattlePrePareTeamData* team = stage != nullptr ? stage->GetCurrentBattlePlayerTeam() : nullptr;
    if (team == nullptr) return false;
    for (SBattlePrePareBioData& member : team->BioDataList()) {
        // The visitor gets a local copy by reference and the result is written back through
        // SetNowHp, even when unchanged. A visitor that halves 200 leads to SetNowHp(100).
        int hp = member.NowHp();
        visit(member.ID(), hp);
        member.SetNowHp(hp);
    }
    return true;
}

}  // namespace TzTurnBattle
