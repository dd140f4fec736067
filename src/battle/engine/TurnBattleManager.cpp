/*
 * Runs a battle on the battle root, tying together the stage's preparation data, the combatant
 * database, the optional view with its HUD, and the command queue. SetStageGameObject prepares the
 * scene, view and database; InitBattleGame then starts a wave with a new command process, which
 * Update steps each frame. Events from the HUD and other systems come in through the handlers of
 * Subscribe. The view may be absent, so the code asks Viewer() and goes on without it. Clear
 * empties the state of a battle, while Dispose ends the manager's use of its database and process.
 */
#include "battle/engine/TurnBattleManager.h"

#include <string_view>
#include <utility>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "battle/engine/BattleParams.h"
#include "battle/engine/IBattleActionBar.h"
#include "battle/engine/IBattleActor.h"
#include "battle/engine/IBattlePresentation.h"
#include "battle/engine/IBattleUI.h"
#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/record/BattleCommandResult.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TrunBattleCharacter.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "battle/rules/SHUDTextData.h"
#include "battle/rules/SpareList.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "core/TransformExtension.h"
#include "core/UDebug.h"
#include "core/UtilText.h"
#include "data/local/ESpeedUpState.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/IBioData.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "presentation/actors/IActorAnimState.h"

namespace TzTurnBattle {

namespace {

// Positions handed to LoadActor, 24 units apart along z; the stand points are given to the actor
// separately, once it is loaded.
const engine::Vector3 kHomeActorPosition{0.0f, 0.0f, -12.0f};
const engine::Vector3 kAwayActorPosition{0.0f, 0.0f, 12.0f};

bool IsViewer(const engine::Component* component) {
    return dynamic_cast<const IBattleViewer*>(component) != nullptr;
}

}  // namespace

TurnBattleManager::TurnBattleManager() = default;

TurnBattleManager::~TurnBattleManager() = default;

// ---- life ----

void TurnBattleManager::Awake() { Subscribe(true); }

// Processes replaced by InitBattleGame are destroyed here, before the current one is stepped, when
// no call from this update can still be running inside them.
void TurnBattleManager::Update() {
    m_RetiredProcesses.clear();
    if (m_BattleCommandProcess) m_BattleCommandProcess->Update(engine::Time::deltaTime());
}

// The viewer is dropped before Dispose, so whatever the disposal reaches through Viewer() finds
// none.
void TurnBattleManager::OnDestroy() {
    Subscribe(false);
    m_ViewerComponent = nullptr;
    m_Viewer = nullptr;
    Dispose();
}

// Adds or removes all handlers in one place, so both directions cover the same events. The
// m_Subscribed check makes a repeated call harmless; without it a second subscription would
// register the handlers twice.
void TurnBattleManager::Subscribe(bool subscribe) {
    if (subscribe == m_Subscribed) return;
    m_Subscribed = subscribe;
    using RefComponent = engine::Ref<engine::Component>;
    // The handlers are built anew on both calls from the same object and method, so the ones given
    // to Remove correspond to those given to Add. A new event needs its handler here and a route
    // line below.
    const EventNote::Message<RefComponent> useSkill(this, &TurnBattleManager::UIUseSkill);
    const EventNote::Message<RefComponent> showScope(this, &TurnBattleManager::UIShowSkillScope);
    const EventNote::Message<RefComponent> hideScope(this, &TurnBattleManager::UIHideSkillScope);
    const EventNote::Message<std::shared_ptr<SHUDTextData>> showHud(this, &TurnBattleManager::UIShowHUDText);
    const EventNote::Message<> leave(this, &TurnBattleManager::OnLeaveBattle);
    const EventNote::Message<std::shared_ptr<BattleSpell>> spellReady(this, &TurnBattleManager::ReciveSpellReady);
    const EventNote::Message<EBattleTeamType> epChange(this, &TurnBattleManager::ReciveEPChange);
    const EventNote::Message<> win(this, &TurnBattleManager::OnWinBattle);
    auto route = [subscribe](const EventKey& key, const auto& handler) {
        if (subscribe) EventNote::Add(key, handler);
        else EventNote::Remove(key, handler);
    };
    route(EventKeys::EVENT_UI_USE_SKILL, useSkill);
    route(EventKeys::EVENT_UI_SHOW_SKILL_SCOPE, showScope);
    route(EventKeys::EVENT_UI_HIDE_SKILL_SCOPE, hideScope);
    route(EventKeys::EVENT_UI_SHOW_HUD, showHud);
    route(EventKeys::EVENT_LEAVE_BATTLE, leave);
    route(EventKeys::EVENT_NOVICE_SPELL_READY, spellReady);
    route(EventKeys::EVENT_NOVICE_EP_CHANGE, epChange);
    route(EventKeys::EVENT_WIN_BATTLE, win);
}

void TurnBattleManager::UIShowSkillScope(engine::Ref<engine::Component>) {}
void TurnBattleManager::UIHideSkillScope(engine::Ref<engine::Component>) {}

void TurnBattleManager::UIShowHUDText(std::shared_ptr<SHUDTextData> data) {
    if (!data) return;
    int value = 0;
    // A text that parses to 0 is logged but still shown. Text that is no number, such as a word,
    // fails the parse and passes without a log.
    if (engine::TryParseInt(data->m_HudTxt, value) && value == 0) UDebug::Log("Error Value");
    if (IBattleViewer* viewer = Viewer()) viewer->PushHUDData(data);
}

// ---- set-up ----

void TurnBattleManager::FindViewer() {
    // The component reference and the interface pointer are stored as a pair: the first tells
    // whether the second may be used. Both end up null when the object has no viewer.
    engine::Component* found = gameObject()->FindComponent(&IsViewer);
    m_ViewerComponent = found;
    m_Viewer = dynamic_cast<IBattleViewer*>(found);
}

// Returns true only when both cameras were found and the database is initialised. The scene root
// is attached to this object before the cameras are checked, so after a failure for a missing
// camera it stays attached.
bool TurnBattleManager::SetStageGameObject(engine::SceneObject* battleSceneRoot, engine::SceneObject* battleUIGo) {
    if (battleSceneRoot == nullptr) return false;
    battleSceneRoot->transform()->SetParent(transform());
    engine::Ref<engine::Transform> normalCam =
        TransformExtension::FindChildByRecursive(battleSceneRoot->transform(), "CommCam/Camera1");
    engine::Ref<engine::Transform> bossCam =
        TransformExtension::FindChildByRecursive(battleSceneRoot->transform(), "CommCam/Camera2");
    // Searched from this object, not from the scene root, so the point may lie outside the battle
    // scene. It is not required: a missing one does not stop the set-up.
    engine::Ref<engine::Transform> flyDummy = TransformExtension::FindChildByRecursive(transform(), "FlyAttackDummy");
    if (!normalCam || !bossCam) {
        // The battle goes on without its view; the scene is at fault.
        engine::Log::Error(engine::Format("Missing Camera: the battle scene {0} has no {1}", battleSceneRoot->name(),
                                          !normalCam && !bossCam ? "CommCam/Camera1 and CommCam/Camera2"
                                          : !normalCam           ? "CommCam/Camera1"
                                                                 : "CommCam/Camera2"));
        return false;
    }
    FindViewer();
    // A viewer already on the object is reused. Otherwise the presentation service may add one,
    // and the second search picks it up; in a headless battle it finds nothing.
    if (m_Viewer == nullptr) {
        Service<IBattlePresentation>::Get().AddViewer(*gameObject());
        FindViewer();
    }
    if (!m_DataBase) {
        m_DataBase = GetComponent<TurnBattleDataBase>();
        if (!m_DataBase) m_DataBase = AddComponent<TurnBattleDataBase>();
    }
    // Both cameras start switched off; InitBattleGame turns on the one that fits the wave.
    normalCam->gameObject()->SetActive(false);
    bossCam->gameObject()->SetActive(false);
    if (IBattleViewer* viewer = Viewer())
        viewer->InitBattleStageViewer(flyDummy, bossCam->gameObject(), normalCam->gameObject(), battleUIGo);
    m_DataBase->Init(gameObject());
    return true;
}

void TurnBattleManager::SetVisible(bool visible) {
    IBattleViewer* viewer = Viewer();
    if (viewer == nullptr) return;
    // Only the camera type now in use is switched, so hiding and showing again keeps the choice
    // between boss and normal camera.
    viewer->SetActiveCam(viewer->NowCamType(), visible);
    viewer->SetUIVisible(visible);
}

std::shared_ptr<IAsyncRequestLoad> TurnBattleManager::GetBattleAsyncRequestLoad() const {
    // Null without a load adapter, so the caller must check the result.
    ILoadAdapter* loader = ResourceLoader::Adapter();
    if (loader == nullptr) return nullptr;
    std::shared_ptr<IAsyncRequestLoad> request = loader->AsyncRequestLoad(true);
    if (request) request->AddPrefab("BattleSceneRoot");
    return request;
}

// ---- a wave ----

void TurnBattleManager::InitBattleGame(SBattlePreParePassData& battleData) {
    // The end type must be set first: InitBattleUI and the switch at the end both read it.
    m_BattleEndType = battleData.m_BattleEndType;
    m_GroupData = battleData.m_BattleGroupData;
    // The old process is parked rather than destroyed, since a wave may be started from within one
    // of its own commands. It lives until the next Update.
    if (m_BattleCommandProcess) m_RetiredProcesses.push_back(std::move(m_BattleCommandProcess));
    m_BattleCommandProcess = std::make_unique<BattleCommandProcess>(this, eBPM_NormalPlay);
    // Winner, damage grades and damage modes are reset for each wave, so nothing carries over when
    // the new scene has no row or no point system.
    WinnerTeam = eBBTT_None;
    m_DamgeEvaluateValue.clear();
    TotalDamgeMode = false;
    TotalDamgeEndMode = false;
    TotalDamgeEndModeDone = false;

    const SceneQueryTable* scenes = QueryDB::Scene();
    const SceneQueryRow* sceneRow = scenes != nullptr ? scenes->GetDataByID(battleData.m_SceneID) : nullptr;
    if (sceneRow != nullptr) {
        TotalDamgeMode = sceneRow->IsBattlePointSystem();
        TotalDamgeEndMode = sceneRow->IsBattlePointEndSystem();
    }
    // Fills the damage grades in the order C, B, A, S for a guild raid, and notes the guild's raid
    // damage so far as the base for this battle. Other scene types leave the list empty, except an
    // activity battle with a fitting row.
    if (battleData.m_SceneType == ESceneType::eST_FamilysBattle) {
        for (EParamIndex index : {e314_GuildRaid_Total_Damage_C, e315_GuildRaid_Total_Damage_B,
                                  e316_GuildRaid_Total_Damage_A, e317_GuildRaid_Total_Damage_S})
            m_DamgeEvaluateValue.push_back(IntParam(index));
        if (GuildDB* guild = DB::instance()->GuildDB()) guild->GuildRaidBattleBaseDamage = guild->GuildRaidDamage;
    } else if (battleData.m_SceneType == ESceneType::eST_ActivityBattle && sceneRow != nullptr &&
               sceneRow->m_Variable1.size() == 5) {
        // Exactly five values are required, and the first is skipped: with 7, 100, 200, 300, 400
        // the grades become 100, 200, 300, 400. A row of any other length adds none.
        for (std::size_t k = 1; k <= 4; ++k) m_DamgeEvaluateValue.push_back(Util::ToInt(sceneRow->m_Variable1[k]));
    }
    m_BattleSceneType = battleData.m_SceneType;

    // The database is needed even when SetStageGameObject did not get as far as making it, so it
    // is found or added here too.
    TurnBattleDataBase* database = DataBase();
    if (database == nullptr) {
        m_DataBase = GetComponent<TurnBattleDataBase>();
        if (!m_DataBase) m_DataBase = AddComponent<TurnBattleDataBase>();
        database = DataBase();
    }
    database->Reset();
    IBattleViewer* viewer = Viewer();
    if (viewer != nullptr) {
        viewer->Reset();
        viewer->SetUIVisible(true);
    }

    const bool boss = battleData.HasBoss(eBBTT_HomeTeam) || battleData.HasBoss(eBBTT_AwayTeam);
    const bool elite = battleData.HasElite(eBBTT_HomeTeam) || battleData.HasElite(eBBTT_AwayTeam);
    // A boss on either side outranks an elite: with one of each the battle is a boss battle and
    // uses the boss camera.
    database->BattleType = boss ? eBAT_Boss : elite ? eBAT_Elite : eBAT_Normal;
    if (viewer != nullptr) viewer->SetActiveCam(boss ? eBossCam : eNormalCam, true);

    database->PlayerTeam = eBBTT_HomeTeam;
    // Both teams are filled before any actor is loaded or fixed buff is added, so that work can
    // already find the combatants of either side.
    database->InitTeam(this, eBBTT_HomeTeam, battleData.GetTeamList(eBBTT_HomeTeam));
    database->InitTeam(this, eBBTT_AwayTeam, battleData.GetTeamList(eBBTT_AwayTeam));
    for (BattleAttrData* attr : database->HomeTeam().TeamActor()) InitBattleAttr(eBBTT_HomeTeam, attr);
    for (BattleAttrData* attr : database->AwayTeam().TeamActor()) InitBattleAttr(eBBTT_AwayTeam, attr);

    BattleCommandProcess& process = *m_BattleCommandProcess;
    const bool withCutscene = !battleData.m_CutSceneName.empty();
    // Only the listed end types queue commands and set up the HUD; for any other the wave keeps an
    // empty queue.
    switch (m_BattleEndType) {
        case eBET_Normal:
            InitBattleUI(battleData);
            // Buffs are in place before the first command is entered. The queue then starts with
            // the cutscene when one is named, else with the entry walk.
            AddPreBattleBuff(false);
            AddPVEBuff();
            process.ClearBattleCommand();
            if (withCutscene) process.InsertCutSceneCommand(battleData.m_CutSceneName, false);
            else process.InsertEnterMoveCommand();
            process.EnterNextCommand();
            break;
        case eBET_PVP:
        case eBET_GuildCystResult:
        case eBET_GuildFight: {
            InitBattleUI(battleData);
            if (withCutscene) process.InsertCutSceneCommand(battleData.m_CutSceneName, false);
            else process.InsertEnterMoveCommand();
            // These battles can carry a recorded result. A readable record is replayed, an
            // unreadable one sends the process to its crash handling, and without a record only
            // the opening command is queued here.
            if (battleData.m_ResultStr && !battleData.m_ResultStr->empty()) {
                BattleCommandResult record;
                if (record.ResumeResult(*battleData.m_ResultStr, process)) process.RePlayer(record);
                else process.CrashProcess("[TurnBattleManager], InitBattleGame: the battle record cannot be read");
            }
            AddPreBattleBuff(true);
            // Hit points are filled after the pre-battle buffs, so a raised maximum counts: if
            // buffs lift it from 1000 to 1200, the combatant starts with 1200. When no maximum can
            // be read, the hit points stay as they are.
            for (TurnBattleTeam* team : {&database->AwayTeam(), &database->HomeTeam()}) {
                for (BattleAttrData* attr : team->TeamActor()) {
                    int maxHp = 0;
                    if (attr->TryGetMaxHp(maxHp)) attr->SetHp(maxHp);
                }
            }
            break;
        }
        default:
            break;
    }
}

// Needs the wave's process, the database and m_BattleEndType already set. Without a HUD it does
// nothing, and the action bar is then not connected to the queue either.
void TurnBattleManager::InitBattleUI(SBattlePreParePassData& battleData) {
    IBattleViewer* viewer = Viewer();
    IBattleUI* ui = viewer != nullptr ? viewer->BattleUI() : nullptr;
    if (ui == nullptr) return;
    TurnBattleDataBase* database = DataBase();
    const bool normal = m_BattleEndType == eBET_Normal;
    ui->InitRewardData(battleData.m_HomeTeam.get(), database->RewardData(), database->PlayerTeam);
    ui->InitActorData(database->HomeTeam(), database->AwayTeam());
    ui->InitSpeedUp();
    if (normal) {
        ui->InitBattleCharacter(database->BattleCharacter());
    } else {
        ui->PVPMode();
    }
    ui->HideTime();
    if (!normal) ui->SetRoundActive(true, m_BattleEndType);
    ui->InitCameraButton(battleData.HasBoss(eBBTT_AwayTeam));
    if (IBattleActionBar* bar = ui->ActionBar()) {
        bar->SetBarType(normal ? eBAB_Normal : eBAB_PVP);
        bar->SetActionBarInfo(viewer);
        // The bar watches the command process of this wave, so it has to be attached again for
        // each new process.
        if (IDataObserver* observer = bar->QueueObserver()) m_BattleCommandProcess->AddObserver(observer);
    }
}

// Two independent parts: the actor, only for a living combatant when there is a view, and the
// fixed buffs, which a headless battle gets as well.
void TurnBattleManager::InitBattleAttr(EBattleTeamType teamType, BattleAttrData* attr) {
    TurnBattleDataBase* database = DataBase();
    IBattleViewer* viewer = Viewer();
    if (database != nullptr && attr->GetHp() >= 1 && viewer != nullptr) {
        const engine::Vector3& position = teamType == eBBTT_HomeTeam ? kHomeActorPosition : kAwayActorPosition;
        if (IBattleActor* actor = viewer->LoadActor(*attr, position)) {
            const EBioType bioType = attr->GetBioType();
            if (engine::Transform* stand = database->GetDummy(teamType, bioType, attr->m_StandLoc)) {
                actor->SetStandDummy(stand);
                actor->SetSourceRot(stand->rotation());
            }
            // The exit point is the other side's stand point for the same creature kind and
            // location, so a home combatant at location 2 leaves towards the away side's location
            // 2.
            const EBattleTeamType other = teamType == eBBTT_HomeTeam ? eBBTT_AwayTeam : eBBTT_HomeTeam;
            if (engine::Transform* exit = database->GetDummy(other, bioType, attr->m_StandLoc))
                actor->SetExitDummy(exit);
            actor->SetTeamType(teamType);
            actor->SetForward(teamType == eBBTT_HomeTeam ? 1 : 0);
            actor->SetAttrData(attr);
            actor->SetAnimateAlways();
            if (attr->GetHp() > 0) viewer->AddActor(attr->UId, actor);
        }
    }
    // Creature kinds above 8 get no fixed buffs. For the others the row's three buff ids are added
    // with the combatant as its own caster; an id of 0 or less means none.
    if (static_cast<int>(attr->GetBioType()) > 8) return;
    const BioQueryTable* creatures = QueryDB::Biology();
    const BioQueryRow* row = creatures != nullptr ? creatures->FindDataByID(attr->BioQueryID) : nullptr;
    if (row == nullptr) return;
    for (int buffID : {row->m_FixedBuff1, row->m_FixedBuff2, row->m_FixedBuff3})
        if (buffID > 0) BuffProcessStrategy::AddBuff(attr, attr, buffID, -2, false, false);
}

// ---- combatant events ----

void TurnBattleManager::ActorRecyle(int uid) {
    // The combatant may be unknown: the view and the hero's queued spells are still cleared by
    // uid, while the death count and the energy refund need its data.
    TurnBattleDataBase* database = DataBase();
    BattleAttrData* attr = database != nullptr ? database->GetBattleBioAttr(uid) : nullptr;
    // Only a home hero without hit points counts towards the death goal; one taken off the field
    // alive does not.
    if (attr != nullptr && attr->TeamType == eBBTT_HomeTeam && attr->BattleBioType == eBBT_Hero &&
        attr->GetHp() < 1)
        Service<ITurnBattleStage>::Get().AddSceneStar(eSITT_DieTimes, 1);
    if (IBattleViewer* viewer = Viewer()) viewer->ActorRecyle(uid);
    if (attr != nullptr) database->AttrTeam(attr).RevertUnUseEP(uid);
    RemoveHeroUseSpell(uid);
}

// When one to three members of the dead combatant's team remain and all of them are healers, each
// gets the last-healers buff. One survivor of another job, or four healers, and nobody does.
void TurnBattleManager::ReceiveAttrDead(BattleAttrData* attr) {
    TurnBattleDataBase* database = DataBase();
    if (attr == nullptr || database == nullptr) return;
    TurnBattleTeam& team = attr->TeamType == eBBTT_AwayTeam ? database->AwayTeam() : database->HomeTeam();
    SpareList<BattleAttrData*> spare;
    const std::vector<BattleAttrData*>& alive = *spare;
    team.GetAliveActorList(*spare);
    if (alive.empty() || alive.size() > 3) return;
    for (BattleAttrData* healer : alive)
        if (healer->GetJobType() != eBJT_Heal) return;
    for (BattleAttrData* healer : alive) BuffProcessStrategy::AddBuff(healer, healer, kLastHealersBuff, -2, false, false);
}

// The points go to the whole team's pool, not to the target itself. A target that is no combatant
// is ignored.
void TurnBattleManager::ReceiveAddEp(IBattleAttrData* target, float addEp) {
    TurnBattleDataBase* database = DataBase();
    auto* attr = AsCombatant(target);
    if (attr == nullptr || database == nullptr) return;
    TurnBattleTeam& team = database->AttrTeam(attr);
    team.SetNowEp(team.NowEp() + addEp);
}

// Turns a percentage into points on a base of 1000: 25 percent adds 250.
void TurnBattleManager::ReceiveAddEpPer(IBattleAttrData* target, float addEpPer) {
    ReceiveAddEp(target, addEpPer / 100.0f * 1000.0f);
}

void TurnBattleManager::RecordDamge(int amount) {
    // Without a current battle in the stage preparation the damage is not recorded.
    if (SBattlePrePareData* battle = Service<ITurnBattleStage>::Get().CurrentBattle()) battle->RecordDamge(amount);
}

// ---- result and end ----

bool TurnBattleManager::PlayerIsWinner() const {
    // False while no winner is set, as eBBTT_None differs from the home side that InitBattleGame
    // makes the player's team.
    const TurnBattleDataBase* database = m_DataBase.get();
    return database != nullptr && WinnerTeam == database->PlayerTeam;
}

// Ends the wave as a home victory: the winner is set before the follow-up command is queued, so
// that command finds the result decided. The timer is stopped last.
void TurnBattleManager::WinBattle() {
    WinnerTeam = eBBTT_HomeTeam;
    if (m_BattleCommandProcess) m_BattleCommandProcess->InsertBattleNextCommand();
    EventNote::Invoke(EventKeys::TIMER_ACTIVE, false);
}

// The final command processing comes first because Clear then empties the database and the queue
// it may work with.
void TurnBattleManager::LeaveBattle() {
    if (m_BattleCommandProcess) m_BattleCommandProcess->FinalCommandProcess();
    Clear();
}

// The manager and its process stay usable afterwards. NextBattlePass is called on the stage's
// current battle as the last step, so each call of Clear makes that call once more when there is
// one.
void TurnBattleManager::Clear() {
    if (TurnBattleDataBase* database = DataBase()) database->Clear();
    if (IBattleViewer* viewer = Viewer()) viewer->Reset();
    m_HeroUseSpellList.clear();
    if (m_BattleCommandProcess) {
        m_BattleCommandProcess->ClearBattleCommand();
        m_BattleCommandProcess->GetBattleInstControler().Clear();
    }
    if (SBattlePrePareData* battle = Service<ITurnBattleStage>::Get().CurrentBattle()) battle->NextBattlePass();
}

void TurnBattleManager::SaveBattleResult() {
    TurnBattleDataBase* database = DataBase();
    if (database == nullptr) return;
    // Unused energy is given back on both sides before the teams are handed to the stage, so the
    // saved values include it.
    database->HomeTeam().RevertUnUseEP();
    database->AwayTeam().RevertUnUseEP();
    if (SBattleStagePrePareData* stage = Service<ITurnBattleStage>::Get().BattleStagePrePareData()) {
        // Stands in for the leader's abilities when the battle has no leader.
        static const std::vector<std::shared_ptr<CharInitiativeAbility>> kNoAbilities;
        const TrunBattleCharacter* leader = database->BattleCharacter();
        stage->SaveBattleResult(database->HomeTeam(), database->AwayTeam(),
                                leader != nullptr ? leader->CharInitiativeAbilityList() : kNoAbilities);
    }
}

void TurnBattleManager::Dispose() {
    // With the database reference gone, DataBase() returns null during the process's disposal and
    // in later calls. The process object itself is kept, and the battle speed-up is reset through
    // the event.
    m_DataBase = nullptr;
    if (m_BattleCommandProcess) m_BattleCommandProcess->Dispose();
    EventNote::Invoke(EventKeys::BATTLE_SPEEDUP, eSUS_None);
}

// ---- accessors ----

BattleInstControler* TurnBattleManager::GetInstControler() const {
    // Null before the first wave. The pointer belongs to the current process, so it must not be
    // kept across InitBattleGame.
    return m_BattleCommandProcess ? &m_BattleCommandProcess->GetBattleInstControler() : nullptr;
}

TurnBattleDataBase* TurnBattleManager::DataBase() { return m_DataBase.get(); }

// The plain interface pointer is given out only while the component reference is still valid;
// callers should use this rather than m_Viewer.
IBattleViewer* TurnBattleManager::Viewer() { return m_ViewerComponent ? m_Viewer : nullptr; }

bool TurnBattleManager::HasUniqueSpellCommand() const {
    return m_BattleCommandProcess && m_BattleCommandProcess->HasUniqueSpellCommand();
}

}  // namespace TzTurnBattle
