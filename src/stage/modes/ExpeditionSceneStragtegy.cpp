/*
 * Runs a fight whose hit points carry over from one battle to the next. The constructor builds the
 * stage record and then overwrites the starting hit points of the current round's two teams with
 * those in the expedition store. The preload and switch methods pass on to the scene loader and
 * the stage. BattleResult writes the final hit points back to the store and, on a win, sends them
 * off. The constructor and BattleResult both read AttackRivalUID from the store, so it must name
 * the rival before this mode is built and until the fight is over.
 */
#include "stage/modes/ExpeditionSceneStragtegy.h"

#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/record/SBattlePrePareBioData.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattlePrePareTeamData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "stage/BattleStageSubject.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "data/local/CharacterManager.h"
#include "data/player/BioHeroData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/DB.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/IBioData.h"
#include "data/player/SceneTransferData.h"
#include "data/player/TeamDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"
#include "net/bridge/SendData.h"
#include "world/scene/SceneLoader.h"

namespace {

// Gives callers a single null test for a missing player database and a missing expedition store.
ExpeditionDB* Expedition() { return DB::instance() != nullptr ? DB::instance()->ExpeditionDB() : nullptr; }

// The hero id and current hit points of every combatant of a side, in team order.
std::vector<ExpeditionSimpleHeroProtocol> SideHitPoints(TzTurnBattle::TurnBattleTeam& team) {
    // Null seats are skipped, so a position in this list need not match one in TeamActor: a side
    // of A, null, B gives two entries, with B at index 1. A combatant without creature data is
    // kept under id 0.
    std::vector<ExpeditionSimpleHeroProtocol> out;
    for (TzTurnBattle::BattleAttrData* attr : team.TeamActor()) {
        if (attr == nullptr) continue;
        out.emplace_back(attr->BioData ? attr->BioData->ID() : 0, attr->GetHp());
    }
    return out;
}

}  // namespace

ExpeditionSceneStragtegy::ExpeditionSceneStragtegy(std::vector<std::shared_ptr<IBioData>> playerTeam,
                                                   std::shared_ptr<BioHeroPlayerData> enemyBioHeroPlayer,
                                                   const SceneQueryRow* sceneRow)
    : IBattleSceneStrategy(sceneRow),
      m_PlayerTeamHeroes(std::move(playerTeam)),
      m_EnemyBioHeroPlayer(enemyBioHeroPlayer ? std::move(enemyBioHeroPlayer) : std::make_shared<BioHeroPlayerData>()) {
    m_TransData = std::make_shared<SceneTransferData>();
    // A null row does not end construction: the base constructor logs it and returns, and this
    // body goes on with node id 0 and empty music.
    m_TransData->m_NodeID = sceneRow != nullptr ? sceneRow->m_ID : 0;
    CharacterManager::ClearNodeDrop();
    // The enemy record is dereferenced in this call, which is why the initializer list replaces a
    // null one with an empty record.
    m_BattleStagePrePareData = TzTurnBattle::SBattleStagePrePareData::ExpeditionStage(
        sceneRow, std::string(), sceneRow != nullptr ? std::string(sceneRow->m_sceneBGM) : std::string(), m_PlayerTeamHeroes,
        *m_EnemyBioHeroPlayer);
    TzTurnBattle::SBattlePrePareData* battle = m_BattleStagePrePareData->CurrentBattle();
    TzTurnBattle::SBattlePreParePassData* round = battle != nullptr ? battle->GetCurrentRound() : nullptr;
    // Without a current round there are no entries to adjust, and the team index at the end is not
    // set either.
    if (round == nullptr) return;
    ExpeditionDB* expedition = Expedition();
    HeroDB* heroes = CharacterManager::GetHeroDB();
    // The home side starts with the hit points the expedition kept.
    if (round->m_HomeTeam)
        for (TzTurnBattle::SBattlePrePareBioData& entry : round->m_HomeTeam->BioDataList()) {
            std::shared_ptr<HeroData> hero = heroes != nullptr ? heroes->GetHeroDataByID(entry.ID()) : nullptr;
            if (!hero || expedition == nullptr) {
                engine::Log::Error("Hero Expedition Can't Get:" + std::to_string(entry.ID()));
                // The member stays in the team with the hit points the stage record gave it; only
                // the carry-over is skipped.
                continue;
            }
            entry.SetNowHp(expedition->GetExpedNowHp(*hero));
        }
    const int rivalID = expedition != nullptr ? expedition->AttackRivalUID : 0;
    std::shared_ptr<ExpeditionRival> rival =
        expedition != nullptr && expedition->ExpedIdionData ? expedition->ExpedIdionData->GetRivalByUID(rivalID) : nullptr;
    if (!rival) {
        engine::Log::Error("Expedition Get Rival is null:" + std::to_string(rivalID));
        // The home side has its kept hit points by now, while the away side stays as the stage
        // record built it and the team index is left alone.
        return;
    }
    // The away side starts with the rival's kept hit points, found by the
    // hero's template id (a rival's combatant id also holds its owner's).
    if (round->m_AwayTeam)
        for (TzTurnBattle::SBattlePrePareBioData& entry : round->m_AwayTeam->BioDataList()) {
            const auto* bio = dynamic_cast<const BioHeroData*>(entry.GetBioData().get());
            // An entry whose data is not a BioHeroData has no template id to ask for, so its own
            // id is tried instead.
            std::shared_ptr<ExpeditionRivalSimpleHero> hero = rival->GetRivalHero(bio != nullptr ? bio->GetHeroID() : entry.ID());
            if (!hero) {
                engine::Log::Error("Hero Expedition Can't Get:" + std::to_string(entry.ID()));
                continue;
            }
            entry.SetNowHp(hero->m_NowHp);
        }
    CharacterManager::SetNowTeamIndex(static_cast<int>(ETeamType::eTT_Abyss));
}

engine::Routine ExpeditionSceneStragtegy::PreLoadScene(SceneLoader& sceneLoader) {
    co_await sceneLoader.BattleScenePreload(*this);
}

void ExpeditionSceneStragtegy::PreLoadActor(SceneLoader& sceneLoader) {
    sceneLoader.LoadCurrentBattleActors(m_BattleStagePrePareData.get());
}

void ExpeditionSceneStragtegy::SwitchScene(TzTurnBattle::BattleStageSubject& stageSubject, bool isEnterBattle) {
    stageSubject.BattleSceneSwitchBattle(isEnterBattle);
}

void ExpeditionSceneStragtegy::BattleResult(TzTurnBattle::BattleStageSubject& stageSubject,
                                            TzTurnBattle::EBattleResult battleResult) {
    TzTurnBattle::TurnBattleManager* manager = stageSubject.BattleManager();
    TzTurnBattle::TurnBattleDataBase* data = manager != nullptr ? manager->DataBase() : nullptr;
    ExpeditionDB* expedition = Expedition();
    // Without battle data or an expedition store nothing further happens: the common result is not
    // run and no request is sent.
    if (data == nullptr || expedition == nullptr) {
        engine::Log::Error("Battle Faild");
        return;
    }
    const int rivalID = expedition->AttackRivalUID;
    // Both sides are read before the common result runs, so the lists show the fight as it ended.
    // This also stands ahead of the tests on the result, so a lost or abandoned fight updates the
    // store as well.
    expedition->MyTeam = SideHitPoints(data->HomeTeam());
    expedition->EnemyTeam = SideHitPoints(data->AwayTeam());
    stageSubject.CommonBattleResult(battleResult);
    // A defeat sends nothing from here; the common result above is all the handling it gets.
    if (battleResult == TzTurnBattle::eBR_BattleFail) return;
    if (battleResult == TzTurnBattle::eBR_BattleWin) {
        SendData::luaFightExpeditionEnd(rivalID, expedition->MyTeam, expedition->EnemyTeam);
        return;
    }
    // The exit request goes once: not again after the common result's own.
    if (battleResult != TzTurnBattle::eBR_Leave || !stageSubject.LeaveSendsExitNode()) SendData::luaExitNode();
}
