/*
 * Builds a field creature or chest, gives it its ranges and speeds, and drives its states each
 * frame. Create stores the data on an inactive object and then switches it on; enabling resets the
 * behaviour and, one frame later, enters the first state. LateUpdate steps the timers and runs the
 * current state, while ResetFSM decides where a creature goes after a finished or broken-off
 * action. Chests share this class but use an obstacle in place of an agent, and have their own
 * steps for opening, reward and removal. Destruction gives back the effects, the repository entry
 * and the spawn point.
 */
#include "world/field/BioActor.h"

#include <cmath>

#include "battle/rules/BuffHelper.h"
#include "battle/rules/BuffQuery.h"
#include "core/DataRepository.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "core/UtilText.h"
#include "data/local/CharacterManager.h"
#include "data/local/IScreenManager.h"
#include "data/player/BioData.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/AIQueryTable.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/VarDefine.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/Time.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/text/Format.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "ui/framework/UIName.h"
#include "presentation/actors/ActorModelData.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/staging/cutscenes/CutsceneController.h"
#include "world/field/IFieldScreens.h"
#include "world/field/IFieldStage.h"
#include "world/field/PlayerActor.h"
#include "world/scene/ISceneScreens.h"
#include "world/scene/TriggerPoints.h"
#include "world/scene/WorldItemData.h"
#include "world/scene/WorldManager.h"

namespace {
// Floats from the spawn data are compared with a small tolerance, so a tiny remainder still counts
// as not set.
bool NearZero(float v) { return std::fabs(v) < 1e-6f; }
// The spawn value wins unless it is zero: spawn 2.5 with AI 6 gives 2.5, spawn 0 with AI 6 gives
// 6. A spawn point therefore cannot ask for a real 0 where the AI row has a value.
float Pick(float spawn, int ai) { return NearZero(spawn) ? static_cast<float>(ai) : spawn; }
}  // namespace

engine::Ref<BioActor> BioActor::Create(engine::Transform* parent, int bioId, const engine::Vector3& position,
                                       const AIQueryRow* aiData, std::shared_ptr<SpawnBiologyData> spawnData,
                                       int bioGenIndex, std::shared_ptr<TzTurnBattle::BattleGroupData> group) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(std::to_string(bioId), parent);
    // The position has to be set before the component is added, because Awake stores it as the
    // born position.
    object->transform()->SetPosition(position);
    object->SetActive(false);
    engine::Ref<BioActor> actor = object->AddComponent<BioActor>();
    if (bioId > 0) actor->LoadBioActor(bioId);
    // A creature whose data is refused is still returned, but inactive and without Init. Callers
    // get an object, not a null reference.
    if (!actor->SetData(aiData, spawnData, bioGenIndex, std::move(group))) return actor;
    actor->Init();
    object->SetActive(true);
    return actor;
}

// A kind set on the actor itself overrides the one that BioType gives.
EBioType BioActor::Kind() const { return m_kind != EBioType::eBT_None ? m_kind : BioType(); }

bool BioActor::IsTreasure() const {
    const EBioType k = Kind();
    return k == EBioType::eBT_Treasure || k == EBioType::eBT_GemTreasure;
}

bool BioActor::IsBattleMonster() const {
    const EBioType k = Kind();
    return k == EBioType::eBT_Monster || k == EBioType::eBT_Elite || k == EBioType::eBT_Boss;
}

std::int32_t BioActor::RepositoryUID() { return gameObject()->GetInstanceID(); }

bool BioActor::SetData(const AIQueryRow* aiData, const std::shared_ptr<SpawnBiologyData>& spawnData, int bioGenIndex,
                       std::shared_ptr<TzTurnBattle::BattleGroupData> battleGroupData) {
    // Checked before anything is changed, so a refused call leaves the actor's fields as they
    // were.
    if (!battleGroupData) {
        engine::Log::Error("[BioActor] BattleGroupData is null!");
        return false;
    }
    // A group of another player's heroes has its model hidden and a lasting effect put in its
    // place. The effect id is kept so that destruction can remove it.
    if (battleGroupData->m_battleGroupType == eMTT_BioHero) {
        engine::Log::Warning(" Hide BioHero");
        HideActor();
        if (EffectManager::IsValid()) {
            const int id = EffectManager::instance()->AddEffectOnDummy(kHeroTeamEffect, transform(), VarDefine::ETERNAL_EFFECT_EXIST_TIME,
                                                                       false, false, true);
            if (id != 0) m_effectInstanceIDs.push_back(id);
        }
    }
    if (spawnData) {
        m_actorBehaviour.SetPathType(spawnData->m_biologyMode);
        // Path points are stored relative to the spawn object: a spawn at (10, 0, 5) with a point
        // at (2, 0, 0) gives the path point (12, 0, 5). Points are appended, so their order in the
        // spawn data is the order on the path.
        for (const GenPointData& point : spawnData->m_genPoints)
            m_actorBehaviour.AddPathPoint(spawnData->m_objPos() + point.m_pos());
    }
    m_genIndex = bioGenIndex;
    ResetModelLocalTransform();
    // The group is moved away here, so code below this line must use m_battleGroupData and not the
    // parameter.
    m_battleGroupData = std::move(battleGroupData);
    m_battleDistance = spawnData ? spawnData->m_battleDistance : 0.0f;
    m_NPCEventNo = spawnData ? spawnData->m_NPCEventNo : 0;
    if (aiData != nullptr) {
        // A default record stands in for missing spawn data, so the same Pick lines serve both
        // cases.
        const SpawnBiologyData none;
        const SpawnBiologyData& s = spawnData ? *spawnData : none;
        m_wanderRange = Pick(s.m_moveRange, aiData->m_moveScope);
        m_chaseRange = Pick(s.m_chaseRange, aiData->m_FollowScope);
        m_seekRange = Pick(s.m_detectRange, aiData->m_DetectScope);
        m_moveSpeed = Pick(s.m_moveSpeed, aiData->m_moveSpeed);
        m_chaseSpeed = Pick(s.m_chaseSpeed, aiData->m_FollowSpeed);
        m_moveProb = Pick(s.m_moveProb, aiData->m_moveProb);
    } else {
        // Fixed values for a creature without an AI row. Ranges and speeds from the spawn data are
        // not consulted in this case.
        m_wanderRange = 1.0f;
        m_chaseRange = 1.0f;
        m_seekRange = 1.0f;
        m_moveSpeed = 4.0f;
        m_chaseSpeed = 10.0f;
        m_moveProb = 80.0f;
    }
    // These three may not stay at zero, whichever source they came from, and fall back to 1. The
    // chase range, the speeds and the move probability are left as they are.
    if (NearZero(m_wanderRange)) m_wanderRange = 1.0f;
    if (NearZero(m_seekRange)) m_seekRange = 1.0f;
    if (NearZero(m_battleDistance)) m_battleDistance = 1.0f;
    return true;
}

void BioActor::Init() {
    if (IsTreasure()) EventNote::Invoke(EventKeys::ADD_TREASURE_INDICATOR, engine::Ref<engine::Transform>(transform()));
}

void BioActor::AddFixedBuffEffects() {
    // The cast gives null when the data is absent or of another class, and then no effects are
    // added.
    const auto* bio = dynamic_cast<const ::BioData*>(BioData().get());
    const BioQueryRow* row = bio != nullptr ? bio->BioQueryData : nullptr;
    if (row == nullptr) return;
    for (int buffID : {row->m_FixedBuff1, row->m_FixedBuff2, row->m_FixedBuff3}) {
        // 0 marks an empty buff slot; the remaining slots are still looked at.
        if (buffID == 0) continue;
        const BuffQueryRow* buff = BuffHelper::GetBuffDataFromQueryRowAndTempData(buffID);
        if (buff == nullptr) continue;
        const int id = AddBuffEffect(BuffQuery(buffID, BuffQuery::ETERNAL_TIME, false), buff, false);
        if (id != 0) m_effectInstanceIDs.push_back(id);
    }
}

BuffController& BioActor::BioBuff() {
    // The controller is made at the first request, so creatures that never take a buff do not
    // carry one.
    if (!m_BioBuffControler) m_BioBuffControler = std::make_unique<BuffController>(this);
    return *m_BioBuffControler;
}

void BioActor::ResetModelLocalTransform() {
    if (!m_ModelRoot) return;
    m_ModelRoot->transform()->SetLocalPosition(engine::Vector3::zero());
    m_ModelRoot->transform()->SetLocalRotation(engine::Quaternion::identity());
}

void BioActor::Awake() {
    m_transform = engine::Ref<engine::Transform>(transform());
    m_bornPos = transform()->position();
    m_seekVolume = AddComponent<engine::SphereCollider>();
    m_seekVolume->isTrigger = true;
    m_seekVolume->radius = m_seekRange;
    float r = 0.0f;
    if (engine::Ref<engine::SkinnedMeshRenderer> skin = GetComponentInChildren<engine::SkinnedMeshRenderer>(true))
        if (skin->sharedMesh()) r = skin->sharedMesh()->bounds().extents.Magnitude() / 5.0f;
    // A chest blocks the way as an obstacle and gets no agent; everything else gets an agent and
    // no obstacle. Code that reads a radius must choose the member by the same test.
    if (IsTreasure()) {
        m_obstacle = AddComponent<engine::NavMeshObstacle>();
        m_obstacle->shape = engine::NavMeshObstacleShape::Capsule;
        m_obstacle->SetEnabled(true);
        if (r != 0.0f) m_obstacle->radius = r;
    } else {
        m_agent = AddComponent<engine::NavMeshAgent>();
        if (r != 0.0f) m_agent->radius = r;
    }
    m_stateMachine.emplace(*this);
    m_actorBehaviour.Init(this);
}

void BioActor::OnEnable() {
    m_actorBehaviour.Reset();
    // Being enabled again replays the born state, but only for a creature that has a born
    // animation.
    if (m_bornAnimState != IActorAnimState::None) m_bornAnimPlayed = false;
    // The first state is entered a frame later through ResetNextFrame, not inside this call.
    StartRoutine(ResetNextFrame());
    // The stage resumes the avatar's auto path, unless a show holds it.
    if (!CutsceneController::IsPlaying() && !Service<IScreenManager>::Get().IsExistUI(TzUI::UIName::EUI::ui_dialog))
        EventNote::Invoke(EventKeys::DO_AUTO_PATH_MOVE);
}

engine::Routine BioActor::ResetNextFrame() {
    co_await engine::NextFrame();
    ResetFSM();
}

void BioActor::LateUpdate() {
    // Timers step before the state runs, so a state that asks about a wait or countdown sees this
    // frame's time included.
    m_actorBehaviour.StepTimers(engine::Time::deltaTime());
    // LateUpdate may find no state machine yet, as Awake creates it; the same holds for the test
    // in ResetFSM.
    if (m_stateMachine) m_stateMachine->Execute();
}

void BioActor::IActionEnd() {
    IActor::IActionEnd();
    // Leaves the born state when its animation has ended. With a target, a looping born animation
    // or another current state nothing is scheduled, so a chase already begun is not reset.
    if (!m_target && !LoopBorn && m_stateMachine && m_stateMachine->IsInState(BornBioAIStates::Instance()))
        StartRoutine(ResetNextFrame());
}

void BioActor::ResetFSM() {
    if (!m_stateMachine) return;
    // Clearing the flag makes the next chase of a battle monster begin with its countdown again.
    m_hatredChase = false;
    // The first reset after enabling plays the born state, and a later one goes on to the normal
    // states. The early return keeps the born state from being replaced in the same call.
    if (!m_bornAnimPlayed) {
        m_stateMachine->ChangeState(BornBioAIStates::Instance());
        m_bornAnimPlayed = true;
        return;
    }
    const int type = m_actorBehaviour.PathType();
    // Path types 2 to 4 follow their points; others wander. Type 3 enters the path state, type 0
    // or 5 the wander state.
    if (type >= 2 && type <= 4) m_stateMachine->ChangeState(PathBioAIStates::Instance());
    else m_stateMachine->ChangeState(WanderBioAIStates::Instance());
}

void BioActor::SetTarget(engine::SceneObject* targetset) {
    // Null does not clear the target; the old one is kept.
    if (targetset == nullptr) return;
    m_target = engine::Ref<engine::SceneObject>(targetset);
    if (IsBattleMonster() && m_battleGroupData && m_battleGroupData->m_battleGroupType == eMTT_Biology &&
        EffectManager::IsValid()) {
        engine::Transform* dummy = transform();
        // The notice effect hangs on the model's "L01" node when there is one, otherwise on the
        // creature's own transform.
        if (m_ActorModelData)
            if (engine::Ref<engine::SceneObject> l01 = gameObject()->FindInDescendants("L01")) dummy = l01->transform();
        const int id = EffectManager::instance()->AddEffectOnDummy(kNoticeEffect, dummy, VarDefine::NORMAL_EFFECT_EXIST_TIME,
                                                                   false, false, true);
        if (id != 0) m_effectInstanceIDs.push_back(id);
    }
    // Done for each new target, since the distance needed depends on that target's radius.
    AdjustBattleDistanceByNavAgentRadius();
}

float BioActor::GetTargetRadius() const {
    // No target and a target without an agent both count as radius 0.
    if (!m_target) return 0.0f;
    engine::Ref<engine::NavMeshAgent> agent = m_target->GetComponent<engine::NavMeshAgent>();
    return agent ? agent->radius : 0.0f;
}

void BioActor::AdjustBattleDistanceByNavAgentRadius() {
    if (NearZero(m_battleDistance)) return;
    engine::Ref<engine::NavMeshAgent> targetAgent =
        m_target ? m_target->GetComponent<engine::NavMeshAgent>() : engine::Ref<engine::NavMeshAgent>();
    const bool own = IsTreasure() ? static_cast<bool>(m_obstacle) : static_cast<bool>(m_agent);
    if (!targetAgent || !own) {
        engine::Log::Info(Util::ColorRed("Can't adjust battle distance by NavMeshAgent radius!!"));
        return;
    }
    // Two bodies cannot come closer than the sum of their radii, so a shorter battle distance
    // might never be reached. Radii 0.5 and 0.8 with distance 1.0 give 1.4; a distance of 3.0
    // stays. The value is only ever raised here, so a later, smaller target does not lower it.
    const float sum = targetAgent->radius + (IsTreasure() ? m_obstacle->radius : m_agent->radius);
    if (m_battleDistance < sum) m_battleDistance = sum + 0.1f;
}

// ---------------------------------------------------------------- chests

void BioActor::CheckGemTreasure(int generateID) {
    IFieldScreens& screens = Service<IFieldScreens>::Get();
    // A window that is already open keeps its chest and callbacks; the second request is dropped.
    if (screens.IsTreasureWindowOpen()) return;
    // The window answers later, when the creature may be gone, so the callbacks hold a reference
    // and test it before use instead of capturing this.
    engine::Ref<BioActor> self(this);
    screens.OpenTreasureWindow(
        generateID,
        [self](int id, int costGem) {
            if (BioActor* bio = self.get()) bio->OpenTreasure(id, costGem);
        },
        [self] {
            if (BioActor* bio = self.get()) bio->CloseTreasure();
        });
}

void BioActor::OpenTreasure(int generaterID, int costGem) {
    SendData::luaOpenTreasure(generaterID);
    // Only a paid opening is logged as spending; a cost of 0 just sends the request.
    if (costGem >= 1) CvSDKCall::API_EventLog_SpentCredits(costGem, "eCI_FreeGem", "eBSL_OpenBattleTreasure");
}

void BioActor::CloseTreasure() {
    ResetFSM();
    EventNote::Invoke(EventKeys::LOCK_BUTTON, false);
    // The states are reset and the button lock is lifted even without a target; the steps below
    // give control back to the avatar and need one.
    if (!m_target) return;
    if (engine::Ref<PlayerActor> avatar = m_target->GetComponent<PlayerActor>()) {
        avatar->SetIsOpenTreasue(false);
        if (JoyStick* stick = avatar->JoyStickVar()) stick->SetJoyStickActive(true);
    }
}

engine::Routine BioActor::ShowTreasure() {
    if (!m_battleGroupData) {
        engine::Log::Error("Show ShowTreasure Group Data Is Null");
        co_return;
    }
    if (!IsTreasure()) co_return;
    // The drops of the chest's group, as the node lists them.
    SceneTransferDataDetail drops;
    // The drops stay empty unless the group has m_first set and the record lists its generator.
    // Only the first group in that list is used.
    if (m_battleGroupData->m_first)
        if (std::shared_ptr<SceneTransferData> record = CharacterManager::SceneTransferData()) {
            SceneTransferData::DetailList details;
            if (record->GetSceneTransferDataDetails(m_battleGroupData->m_generateID, details) && !details.empty())
                drops = details.front();
        }
    // The group is saved before the first wait, so the save does not depend on the display that
    // follows.
    EventNote::Invoke(EventKeys::SAVE_BATTLE_DATA, m_battleGroupData);
    co_await engine::EndOfFrame();
    if (m_stateMachine) m_stateMachine->ChangeState(DeadBioAIStates::Instance());
    co_await engine::WaitForSeconds(0.5f);
    // The open map overlay plays the chest's opening first.
    co_await Service<ISceneScreens>::Get().ShowTreasure();
    // The avatar is looked up after the waits, not before, so a pointer from an earlier frame is
    // not used.
    PlayerActor* avatar = DataRepository::GetFirstData<PlayerActor>(EDataRespositoryKey::eDRK_MainPlayerInBattleScene);
    // In manual play the reward window opens and this routine ends without removing the chest;
    // only the auto path goes on to the removal below.
    if (avatar == nullptr || !avatar->IsAutoMove()) {
        Service<IFieldScreens>::Get().ShowTreasureReward(drops);
        co_return;
    }
    // On auto path the chest goes at once, through its spawn area.
    if (!WorldManager::IsValid() || !CharacterManager::IsValid()) co_return;
    const CharacterManager* ch = CharacterManager::instance();
    // The spawn area is found by the numbers held in CharacterManager, not by this actor's own
    // index, so those must still name this chest.
    if (engine::Ref<SpawnBiologies> spawn = WorldManager::Instance()->GetSpawnByNo(ch->m_battleSpawnNo))
        spawn->DestroyBioByNo(ch->m_battleSpanwBioIndex);
}

// ---------------------------------------------------------------- hooks

void BioActor::LoadActorTemplateMethod() {
    IActor::LoadActorTemplateMethod();
    // The key is added before this creature is bound to it; OnDestroyTemplateMethod takes the
    // binding away again.
    DataRepository::Add(EDataRespositoryKey::eDRK_BioActorInMapScene);
    DataRepository::BindData(EDataRespositoryKey::eDRK_BioActorInMapScene, static_cast<IRepositoryAble*>(this));
}

void BioActor::OnDestroyTemplateMethod() {
    IActor::OnDestroyTemplateMethod();
    // The key may already be gone from the repository at this point, so it is checked before
    // unbinding.
    if (DataRepository::ContainsKey(EDataRespositoryKey::eDRK_BioActorInMapScene))
        DataRepository::UnBindData(EDataRespositoryKey::eDRK_BioActorInMapScene, this);
    // Removes the effects whose ids SetData, SetTarget and AddFixedBuffEffects collected. A new
    // effect that should end with the creature has to put its id in this list.
    for (int id : m_effectInstanceIDs) EventNote::Invoke(EventKeys::REMOVE_EFFECT_BY_ID, id);
    m_effectInstanceIDs.clear();
    // Its spawn point is free for the spawner's next creature.
    if (engine::Transform* parent = transform()->parent())
        if (engine::Ref<SpawnBiologies> spawner = parent->gameObject()->GetComponent<SpawnBiologies>())
            spawner->ReleaseGenPoint(m_genIndex);
    // When the whole stage is being left, the chest neither announces its position nor hands
    // control back; that is only for a chest removed during play.
    if (IsTreasure() && !Service<IFieldStage>::Get().IsStageLeaving()) {
        EventNote::Invoke(EventKeys::TREASURE_SHOW, transform()->position());
        CloseTreasure();
    }
}
