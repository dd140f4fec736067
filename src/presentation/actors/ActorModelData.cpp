/*
 * Links an animated model to the actor that plays it. Commands become animator parameters and
 * triggers; clip events, found by the names the constructor registers, and state reports from two
 * layer controllers travel the other way to the actor, if there is one. Named nodes are collected
 * by FillPreRefDummy or read by Deserialize, and a table built on demand answers lookups by name.
 * OnEnable prepares the animator before it connects the controllers. Clips can slow the global
 * time scale, so action ends, state exits, disabling and destruction all take care to bring it
 * back.
 */
#include "presentation/actors/ActorModelData.h"

#include <nlohmann/json.hpp>

#include "core/TransformExtension.h"
#include "core/UtilText.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/tables/VarDefine.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/WeaponTrail.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextUtil.h"
#include "presentation/actors/BaseLayerStateControler.h"
#include "presentation/actors/CorvaneShaderPropertyStr.h"
#include "presentation/actors/IActor.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/cameras/CameraLookAt.h"

namespace {

// The model number in characters 1 to 3 of a model name ("m123" -> 123).
bool ModelNumber(std::string_view name, int& number) {
    // Four characters are the least that hold one leading character and three digits. The leading
    // one is not looked at, so "x123" also gives 123.
    if (name.size() < 4) return false;
    return engine::TryParseInt(name.substr(1, 3), number);
}

// An empty path means the root itself, while a value that is not a string gives an empty
// reference, which ReadList reports as a missing node.
engine::Ref<engine::Transform> PathBelow(engine::Transform* root, const nlohmann::json& path) {
    if (!root || !path.is_string()) return {};
    const std::string p = path.get<std::string>();
    if (p.empty()) return engine::Ref<engine::Transform>(root);
    return root->Find(p);
}

// Appends to out without clearing it. A missing key is passed over silently; a path without a
// node, or a node without the wanted component, is logged and skipped so that the other entries
// still load.
template <class T>
void ReadList(engine::Transform* root, const nlohmann::json& fields, const char* key, std::vector<engine::Ref<T>>& out,
              const std::string& objectName) {
    auto it = fields.find(key);
    if (it == fields.end() || !it->is_array()) return;
    for (const auto& path : *it) {
        engine::Ref<engine::Transform> node = PathBelow(root, path);
        if (!node) {
            engine::Log::Error("ActorModelData of " + objectName + ": no node " + path.dump() + " for " + key);
            continue;
        }
        // Chosen at compile time: a list of transforms takes the node itself, any other list takes
        // the component of type T on that node.
        if constexpr (std::is_same_v<T, engine::Transform>) out.push_back(node);
        else if (engine::Ref<T> c = node->gameObject()->template GetComponent<T>()) out.push_back(c);
        else engine::Log::Error("ActorModelData of " + objectName + ": node " + path.dump() + " has no " + key);
    }
}

}  // namespace

ActorModelData::ActorModelData() {
    // The events the model clips call by name.
    for (const char* name : {"stand01End", "battle01End", "condition01End", "condition02End", "move01Start",
                             "move01End", "move02End"})
        RegisterMethod(name, &ActorModelData::ActionEnd);
    // Starts at 2 because society01End has its own handler, which also reports the win. Numbers
    // are padded to two digits, so 2 gives "society02End".
    for (int i = 2; i <= 26; ++i) RegisterMethod(engine::Format("society{0:D2}End", i), &ActorModelData::ActionEnd);
    RegisterMethod("attack01End", &ActorModelData::attack01End);
    RegisterMethod("attack02End", &ActorModelData::attack01End);
    for (int i = 1; i <= 4; ++i) RegisterMethod(engine::Format("shoot{0:D2}End", i), &ActorModelData::shoot01End);
    RegisterMethod("shoot51Start", &ActorModelData::shoot51Start);
    RegisterMethod("shoot51End", &ActorModelData::shoot51End);
    RegisterMethod("hurt01End", &ActorModelData::hurt01End);
    RegisterMethod("death01End", &ActorModelData::death01End);
    RegisterMethod("society01End", &ActorModelData::society01End);
    RegisterMethod("SS", &ActorModelData::SS);
    RegisterMethod("Hit", &ActorModelData::Hit);
    RegisterMethod("SF", &ActorModelData::SF);
    RegisterMethod("SUS", &ActorModelData::SUS);
    RegisterMethod("SUE", &ActorModelData::SUE);
    RegisterMethod("WS", &ActorModelData::WS);
    RegisterMethod("WE", &ActorModelData::WE);
    RegisterMethod("SE", &ActorModelData::SE);
    RegisterMethod("VE", &ActorModelData::VE);
    RegisterMethod("SM", &ActorModelData::SM);
    RegisterMethod("EM", &ActorModelData::EM);
    for (const char* name : {"stand01Start", "battle01Start", "attack01Start", "attack02Start", "hurt01Start",
                             "death01Start", "condition01Start", "condition02Start", "move02Start", "magic01Start",
                             "magic02End", "FO", "FI"})
        RegisterMethod(name, &ActorModelData::NoEvent);
    for (int i = 1; i <= 4; ++i) RegisterMethod(engine::Format("shoot{0:D2}Start", i), &ActorModelData::NoEvent);
    for (int i = 1; i <= 26; ++i) RegisterMethod(engine::Format("society{0:D2}Start", i), &ActorModelData::NoEvent);
}

// Copies the prepared lists, the animator and the settings. The actor, the layer controllers, the
// name table and the slowed-time flag are left out, so a copy does not report to the source's
// actor; it looks up its own controllers when it is enabled.
ActorModelData::ActorModelData(const ActorModelData& other)
    : engine::Component(other),
      IStateReciver(other),
      m_AttackCount(other.m_AttackCount),
      m_InitEnd(other.m_InitEnd),
      m_PreRefDummy(other.m_PreRefDummy),
      m_WeaponTrailList(other.m_WeaponTrailList),
      m_ParticleSystemList(other.m_ParticleSystemList),
      m_Animator(other.m_Animator),
      m_RiderSkinnedMeshRenderList(other.m_RiderSkinnedMeshRenderList),
      m_enableEventTriggerFunc(other.m_enableEventTriggerFunc),
      m_SlowMotion(other.m_SlowMotion) {}

IActor* ActorModelData::LiveActor() const { return m_Actor.get(); }

// ---------------------------------------------------------------- animator commands

void ActorModelData::SetToBattleMode() {
    if (m_Animator) m_Animator->SetFloat(VarDefine::ANIM_BATTLE(), 1.0f);
}

void ActorModelData::SetToStandMode() {
    if (m_Animator) m_Animator->SetFloat(VarDefine::ANIM_BATTLE(), 0.0f);
}

void ActorModelData::SetActionLoop(bool bIsLoop) {
    if (m_Animator) m_Animator->SetBool(VarDefine::ANIM_LOOP(), bIsLoop);
}

void ActorModelData::SetAction(int ActionID) {
    if (!m_Animator) return;
    // A move changes the action id alone and sets no trigger, unlike the other actions.
    if (ActionID == VarDefine::ACTIONID_MOVE) {
        SetMove();
        return;
    }
    if (ActionID == VarDefine::ACTIONID_HURT01) {
        m_Animator->SetInteger(VarDefine::ANIM_ACTIONID(), ActionID);
        // The id is read back so that the interrupt is raised only if the animator really holds
        // the hurt action.
        if (m_Animator->GetInteger(VarDefine::ANIM_ACTIONID()) == VarDefine::ACTIONID_HURT01)
            m_Animator->SetTrigger(VarDefine::ANIM_INTTERRUPT());
        return;
    }
    // Writing an id that is already set changes nothing, so it is the trigger that marks a
    // repeated action as a new request.
    m_Animator->SetInteger(VarDefine::ANIM_ACTIONID(), ActionID);
    m_Animator->SetTrigger(VarDefine::ANIM_TRIGGER());
}

void ActorModelData::SetMove() {
    if (m_Animator) m_Animator->SetInteger(VarDefine::ANIM_ACTIONID(), VarDefine::ACTIONID_MOVE);
}

void ActorModelData::SetActionMove(float battle) {
    if (!m_Animator) return;
    HideRider(VarDefine::ACTIONID_MOVE);
    SetMove();
    // The cast drops the fraction, so -1 and -1.5 both mean "keep the present battle value", while
    // -0.5 becomes 0 and is written.
    if (static_cast<int>(battle) != -1) m_Animator->SetFloat(VarDefine::ANIM_BATTLE(), battle);
}

void ActorModelData::SetStopMove() { SetAction(0); }

void ActorModelData::SetAnimatorCullMode(int mode) {
    if (m_Animator) m_Animator->cullingMode = static_cast<engine::AnimatorCullingMode>(mode);
}

void ActorModelData::TriggerAnimatorInterrupt() {
    if (m_Animator) m_Animator->SetTrigger(VarDefine::ANIM_TRIGGER());
}

void ActorModelData::AnimatorInterrupt() {
    if (m_Animator) m_Animator->SetTrigger(VarDefine::ANIM_INTTERRUPT());
}

// Without an animator the answer is 0, which HideRider takes as out of battle and so hides the
// riders during a move.
float ActorModelData::GetBattleValue() const {
    return m_Animator ? m_Animator->GetFloat(VarDefine::ANIM_BATTLE()) : 0.0f;
}

// Shows riders as well as hiding them. A move shows them while the battle value is above 0, action
// 0 hides them, and another action shows them unless modelHideRiderActionID lists it.
void ActorModelData::HideRider(int actionID) {
    if (m_RiderSkinnedMeshRenderList.empty()) return;
    bool shown;
    if (actionID == VarDefine::ACTIONID_MOVE) {
        shown = GetBattleValue() > 0.0f;
    } else {
        shown = actionID != 0;
        for (int hidden : VarDefine::modelHideRiderActionID)
            if (actionID == hidden) shown = false;
    }
    SetRiderMeshEnable(shown);
}

void ActorModelData::SetRiderMeshEnable(bool bEnable) {
    for (const auto& rider : m_RiderSkinnedMeshRenderList)
        if (rider) rider->SetEnabled(bEnable);
}

void ActorModelData::SetAnimatorInit() {
    // An animator already set by FillPreRefDummy or Deserialize is kept; this object is searched
    // only when there is none. The values below then give the same start at each enabling: no
    // loop, action 0, battle value 1.
    if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
    if (!m_Animator) return;
    m_Animator->SetEnabled(true);
    m_Animator->SetBool(VarDefine::ANIM_LOOP(), false);
    m_Animator->SetInteger(VarDefine::ANIM_ACTIONID(), 0);
    m_Animator->SetFloat(VarDefine::ANIM_BATTLE(), 1.0f);
    m_Animator->SetTrigger(VarDefine::ANIM_TRIGGER());
}

// ---------------------------------------------------------------- dummy points

engine::Transform* ActorModelData::GetDummyByName(std::string_view name) {
    // The table is built at the first lookup and again after FillPreRefDummy, SearchDummyToPreRef
    // or Deserialize has changed the node list, as each of them clears the flag. Building it also
    // switches off the weapon trails and particles, so a lookup can have that effect too.
    if (!m_DummyTableBuilt) InitDummyPointTable();
    auto it = m_DummyPointHashTable.find(std::string(name));
    return it == m_DummyPointHashTable.end() ? nullptr : it->second.get();
}

engine::Vector3 ActorModelData::GetDummyPos(std::string_view dummyName) {
    // An unknown name still yields a point: the parent's position, or the model's own when it has
    // no parent.
    if (engine::Transform* dummy = GetDummyByName(dummyName)) return dummy->position();
    engine::Ref<engine::Transform> parent = transform()->parent();
    return parent ? parent->position() : transform()->position();
}

engine::Vector3 ActorModelData::GetShootDummyPos() {
    // The first of the three nodes that exists decides, in this order.
    for (const char* name : {W01, W02, W03})
        if (engine::Transform* dummy = GetDummyByName(name)) return dummy->position();
    engine::Ref<engine::Transform> parent = transform()->parent();
    const engine::Vector3 base = parent ? parent->position() : transform()->position();
    // With no weapon node the point lies 0.9 above the base: a parent at (2, 0, 5) gives (2, 0.9,
    // 5).
    return base + engine::Vector3(0.0f, 0.9f, 0.0f);
}

void ActorModelData::InitDummyPointTable() {
    m_DummyPointHashTable.clear();
    // emplace keeps an entry that is already there, so of two nodes with the same name the earlier
    // one in m_PreRefDummy is found. Empty references are skipped.
    for (const auto& dummy : m_PreRefDummy)
        if (dummy) m_DummyPointHashTable.emplace(dummy->gameObject()->name(), dummy);
    m_DummyTableBuilt = true;
    CloseBoneTrail();
}

bool ActorModelData::InitPrefabModelDB() {
    // The flag comes from FillPreRefDummy or from "initEnd" in the stored fields. Without it the
    // call changes nothing and returns false.
    if (!m_InitEnd) {
        engine::Log::Error("編輯器未初始化,請確定有執行模型預先處理");
        return false;
    }
    if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
    InitDummyPointTable();
    return true;
}

void ActorModelData::RuntimeInit() {
    // Switching off this node takes everything below it out of play too; a model that has no such
    // node stays as it is.
    if (engine::Ref<engine::Transform> rig = TransformExtension::FindChildByRecursive(transform(), CutSceneCameraRootDummyStr))
        rig->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- weapon effects

void ActorModelData::CloseBoneTrail() {
    for (const auto& trail : m_WeaponTrailList)
        if (trail) trail->gameObject()->SetActive(false);
    for (const auto& particles : m_ParticleSystemList)
        if (particles) particles->gameObject()->SetActive(false);
}

// Touches only effects whose direct parent is the node, the same level from which
// GetEffectFromDummy collects. A null node, which WE passes on for an unknown name, changes
// nothing.
void ActorModelData::CloseBoneTrail(engine::Transform* dummy) {
    if (!dummy) return;
    for (const auto& trail : m_WeaponTrailList)
        if (trail && trail->transform()->parent().get() == dummy) trail->gameObject()->SetActive(false);
    for (const auto& particles : m_ParticleSystemList)
        if (particles && particles->transform()->parent().get() == dummy) particles->gameObject()->SetActive(false);
}

void ActorModelData::OpenBoneEffect(engine::Transform* dummy) {
    if (!dummy) return;
    for (const auto& trail : m_WeaponTrailList)
        if (trail && trail->transform()->parent().get() == dummy) trail->gameObject()->SetActive(true);
    for (const auto& particles : m_ParticleSystemList)
        if (particles && particles->transform()->parent().get() == dummy) particles->gameObject()->SetActive(true);
}

// ---------------------------------------------------------------- pre-processing

void ActorModelData::FillPreRefDummy(EActorModelType actorType) {
    // The searches below append, so without this clearing a second run would list the same nodes
    // twice.
    m_PreRefDummy.clear();
    m_WeaponTrailList.clear();
    m_ParticleSystemList.clear();
    m_RiderSkinnedMeshRenderList.clear();
    m_DummyTableBuilt = false;
    // The animator and the rider meshes are searched from the top of the hierarchy, whereas
    // SearchDummyToPreRef looks below this component's own node.
    engine::Ref<engine::Transform> root = transform()->root();
    m_Animator = root->gameObject()->GetComponentInChildren<engine::Animator>(true);
    // A mesh counts as a rider's when its name has an r in either case: "m101_R" is taken,
    // "m101_f" is not.
    for (const auto& mesh : root->gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(false))
        if (engine::ToLower(mesh->gameObject()->name()).find('r') != std::string::npos)
            m_RiderSkinnedMeshRenderList.push_back(mesh);
    // Shared by monsters and heroes. The result says whether at least one weapon node was found; a
    // hero with none is logged as an error, while for a monster the result is ignored.
    auto bodyAndWeapons = [this] {
        for (const char* name : {L01, L04, L11, L12, L17}) SearchDummyToPreRef(name, false);
        bool anyWeapon = false;
        for (const char* name : {W01, W02, W03, W04, W05, W06, W07, W08, W09, W10})
            if (engine::Transform* weapon = SearchDummyToPreRef(name, false)) {
                GetEffectFromDummy(weapon);
                anyWeapon = true;
            }
        return anyWeapon;
    };
    switch (actorType) {
        case EActorModelType::eMonster: bodyAndWeapons(); break;
        case EActorModelType::eHero: {
            // The first four characters, such as "m105" of "m105_high", from which
            // ProcessCutSceneCamera builds the names of the camera nodes.
            const std::string prefix = gameObject()->name().substr(0, 4);
            if (!bodyAndWeapons()) engine::Log::Error(gameObject()->name() + " 錯誤!完全沒有武器Dummy點");
            ProcessCutSceneCamera(prefix);
            break;
        }
        case EActorModelType::eHuman:
            for (const char* name : {L01, L04, L05, L06, L11, L12, L13}) SearchDummyToPreRef(name, false);
            break;
        case EActorModelType::eNone: break;
    }
    m_InitEnd = true;
}

// A node that is found joins the list and makes the name table stale, so the next lookup rebuilds
// it and sees the node. A missing one gives null and a line whose severity logError chooses.
engine::Transform* ActorModelData::SearchDummyToPreRef(std::string_view dummyName, bool logError) {
    engine::Ref<engine::Transform> found = TransformExtension::FindChildByRecursive(transform(), dummyName);
    if (found) {
        m_PreRefDummy.push_back(found);
        m_DummyTableBuilt = false;
        return found.get();
    }
    const std::string line = gameObject()->name() + "Dummy:" + std::string(dummyName) + "不在模型中";
    if (logError) engine::Log::Error(line);
    else engine::Log::Warning(line);
    return nullptr;
}

// Looks at direct children only. A child with both a particle system and a trail enters both
// lists. True means that there was a node to search, not that an effect was found on it.
bool ActorModelData::GetEffectFromDummy(engine::Transform* dummy) {
    if (!dummy) return false;
    for (int i = 0; i < dummy->childCount(); ++i) {
        engine::Ref<engine::Transform> child = dummy->GetChild(i);
        if (engine::Ref<engine::ParticleSystem> p = child->gameObject()->GetComponent<engine::ParticleSystem>())
            m_ParticleSystemList.push_back(p);
        if (engine::Ref<engine::WeaponTrail> t = child->gameObject()->GetComponent<engine::WeaponTrail>())
            m_WeaponTrailList.push_back(t);
    }
    return true;
}

void ActorModelData::ProcessCutSceneCamera(std::string_view realName) {
    std::string prefix(realName);
    int number = 0;
    // Numbers above 100 use the node names of the model 100 lower: "m105" becomes "m005", while
    // "m100" and "m042" keep their own.
    if (ModelNumber(prefix, number) && number > 100) prefix = engine::Format("m{0:000}", number - 100);
    // All four searches run before the test below, so each missing node gets its own error line.
    // The monster root is not needed for the camera, and its absence does not stop the setup.
    engine::Transform* rig = SearchDummyToPreRef(CutSceneCameraRootDummyStr, true);
    engine::Transform* cam = SearchDummyToPreRef(prefix + CutSceneCameraStr, true);
    engine::Transform* target = SearchDummyToPreRef(prefix + CutSceneCameraTargetStr, true);
    engine::Transform* monsters = SearchDummyToPreRef(CutSceneMonsterDummyRoot, true);
    if (!rig || !cam || !target) return;
    if (monsters && monsters->childCount() == 0)
        engine::Log::Warning(gameObject()->name() + "怪物Dummy Root 下無怪物Dummy");
    // A camera node already below the rig is reused, and so are the Camera and CameraLookAt on it;
    // what is lacking is created.
    engine::Ref<engine::Transform> cameraNode = TransformExtension::FindChildByRecursive(rig, "Camera");
    if (!cameraNode) {
        cameraNode = engine::SceneObject::Create("Camera", cam)->transform();
        cameraNode->SetLocalPosition(engine::Vector3::zero());
    }
    engine::SceneObject* cameraObject = cameraNode->gameObject();
    engine::Ref<engine::Camera> camera = cameraObject->GetComponent<engine::Camera>();
    if (!camera) camera = cameraObject->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    const int cutScene = engine::Layers::NameToLayer(CutSceneLayerStr);
    // A negative layer number means the name is unknown. Shifting by it would be undefined, so the
    // mask is then 0 and the camera draws no layer; layer 9 would give 1 << 9 = 512.
    camera->cullingMask = cutScene < 0 ? 0 : 1 << cutScene;
    engine::Ref<CameraLookAt> lookAt = cameraObject->GetComponent<CameraLookAt>();
    if (!lookAt) lookAt = cameraObject->AddComponent<CameraLookAt>();
    lookAt->m_CameraLookTarget = target;
    rig->gameObject()->SetActive(false);
}

EActorModelType ActorModelData::GetActorModelType(std::string_view modelName) {
    const std::string upper = engine::ToUpper(modelName);
    // Tested first, because a one-letter name is too short to hold a number and would end as
    // eNone.
    if (upper == "G" || upper == "B") return EActorModelType::eHuman;
    int number = 0;
    if (!ModelNumber(modelName, number)) return EActorModelType::eNone;
    // "m105" gives 105 and a hero; "m200" is the first monster.
    return number < 200 ? EActorModelType::eHero : EActorModelType::eMonster;
}

void ActorModelData::SetShaderPara() {
    const int rimMin = CorvaneShaderPropertyStr::Material_RimMin();
    const int rimMax = CorvaneShaderPropertyStr::Material_RimMax();
    for (const auto& mesh : GetComponentsInChildren<engine::SkinnedMeshRenderer>(false)) {
        const std::string& n = mesh->gameObject()->name();
        // Only meshes with an f or the text m3 in their name, in either case, are adjusted. Both
        // rim values are then written where the material has the property, so other materials pass
        // through unchanged.
        if (n.find('F') == std::string::npos && n.find('f') == std::string::npos &&
            n.find("m3") == std::string::npos && n.find("M3") == std::string::npos)
            continue;
        for (const auto& material : mesh->materials()) {
            if (!material) continue;
            if (material->HasProperty(rimMin)) material->SetFloat(rimMin, 0.0f);
            if (material->HasProperty(rimMax)) material->SetFloat(rimMax, 0.01f);
        }
    }
}

// ---------------------------------------------------------------- animation events

void ActorModelData::BackToBattleSpeed() {
    // Clearing the flag keeps a later state exit, disabling or destruction from writing the global
    // time scale again.
    m_SlowedTime = false;
    engine::Time::SetTimeScale(GlobalPlayerSetting::BattleSpeed());
}

// Slows time relative to the battle speed: at speed 2 a slowPer of 0.25 gives a scale of 0.5. The
// flag lets Exit, OnDisable and OnDestroy undo it when the clip is cut off before its EM event.
// With m_SlowMotion off, the global time scale is left alone.
void ActorModelData::SM(float slowPer) {
    if (!m_SlowMotion) return;
    engine::Time::SetTimeScale(GlobalPlayerSetting::BattleSpeed() * slowPer);
    m_SlowedTime = true;
}

void ActorModelData::EM() { BackToBattleSpeed(); }

// Time returns to the battle speed even if there is no actor to tell, and whether or not this clip
// slowed it.
void ActorModelData::ActionEnd() {
    if (IActor* a = LiveActor()) a->IActionEnd();
    BackToBattleSpeed();
}

// The actor hears IAttackEnd before the general IActionEnd. The other specific End handlers keep
// this order, and ActionEnd also restores the speed for them.
void ActorModelData::attack01End() {
    if (IActor* a = LiveActor()) a->IAttackEnd();
    ActionEnd();
}

void ActorModelData::shoot01End() {
    if (IActor* a = LiveActor()) a->IShootEnd();
    ActionEnd();
}

void ActorModelData::shoot51Start() {
    if (IActor* a = LiveActor()) a->ICutSceneStart();
}

void ActorModelData::shoot51End() {
    if (IActor* a = LiveActor()) a->ICutSceneEnd();
    ActionEnd();
}

void ActorModelData::hurt01End() {
    if (IActor* a = LiveActor()) a->IHurtEnd();
    ActionEnd();
}

void ActorModelData::death01End() {
    if (IActor* a = LiveActor()) a->IDeadEnd();
    ActionEnd();
}

void ActorModelData::society01End() {
    if (IActor* a = LiveActor()) a->IWinEnd();
    ActionEnd();
}

void ActorModelData::SS() {
    if (IActor* a = LiveActor()) a->IShootStart();
}

void ActorModelData::Hit(int percent) {
    if (IActor* a = LiveActor()) a->IHit(percent);
}

void ActorModelData::SF(const std::string& dummy) {
    if (IActor* a = LiveActor()) a->ISF(dummy);
}

void ActorModelData::SUS() {
    if (IActor* a = LiveActor()) a->ISUS();
}

void ActorModelData::SUE() {
    if (IActor* a = LiveActor()) a->ISUE();
}

// The table is matched exactly, so the clip's text is raised to upper case first: "w01" is looked
// up as "W01". An unknown name gives null, which OpenBoneEffect ignores.
void ActorModelData::WS(const std::string& bornname) { OpenBoneEffect(GetDummyByName(engine::ToUpper(bornname))); }

void ActorModelData::WE(const std::string& bornname) { CloseBoneTrail(GetDummyByName(engine::ToUpper(bornname))); }

void ActorModelData::SE(const std::string& soundsname) {
    // The flag silences sounds here and voices in VE; the other event handlers do not ask it.
    if (!m_enableEventTriggerFunc) return;
    const std::string name = Util::RandomOneSnd(soundsname);
    if (!name.empty()) AudioMgr::PlayOneShot(name);
}

void ActorModelData::VE(const std::string& soundsname) {
    if (!m_enableEventTriggerFunc) return;
    const std::string name = Util::RandomOneSnd(soundsname);
    if (!name.empty()) AudioMgr::PlayVoice(name);
}

// ---------------------------------------------------------------- state reports

void ActorModelData::Enter(engine::StateMachineBehaviour* controller, IActorAnimState state) {
    // Both layers report, but the actor hears only the controller in charge. The change comes
    // before the comparison so that the move layer's own Enter gets through; from then on reports
    // of the base layer are dropped until the move is left.
    if (state == IActorAnimState::Move) m_NowWorkStateMachine = m_MoveLayerStateControler;
    if (controller == m_NowWorkStateMachine)
        if (IActor* a = LiveActor()) a->Enter(state);
}

void ActorModelData::Exit(engine::StateMachineBehaviour* controller, IActorAnimState state) {
    // An exit reported by the controller that is not in charge alters neither the layer nor the
    // time scale.
    if (controller != m_NowWorkStateMachine) return;
    // Handed back before the actor is told, so that an action it starts from its Exit is already
    // followed on the base layer.
    if (state == IActorAnimState::Move) m_NowWorkStateMachine = m_BaseLayerControler;
    // The state that slowed time is over: time goes back to the battle speed.
    if (m_SlowedTime) BackToBattleSpeed();
    if (IActor* a = LiveActor()) a->Exit(state);
}

void ActorModelData::Execute(engine::StateMachineBehaviour* controller, IActorAnimState state) {
    if (controller == m_NowWorkStateMachine)
        if (IActor* a = LiveActor()) a->Execute(state);
}

// ---------------------------------------------------------------- lifecycle

void ActorModelData::SetStateReciver() {
    if (!m_Animator) {
        engine::Log::Error("Animator Null");
        return;
    }
    m_BaseLayerControler = m_Animator->GetBehaviour<BaseLayerStateControler>();
    m_MoveLayerStateControler = m_Animator->GetBehaviour<MoveLayerStateControler>();
    if (!m_BaseLayerControler) {
        engine::Log::Error(engine::Format("ActorModelData:{0} m_BaseLayerControler null", m_Animator->gameObject()->name()));
        return;
    }
    m_NowWorkStateMachine = m_BaseLayerControler;
    if (!m_MoveLayerStateControler) return;
    const engine::Ref<engine::Object> self(static_cast<engine::Object*>(this));
    m_BaseLayerControler->SetReciver(this, self);
    m_MoveLayerStateControler->SetReciver(this, self);
    // Comes last, so that both controllers know their receiver before the states this request
    // leads to are reported.
    SetAction(0);
}

void ActorModelData::OnEnable() {
    // Has to come first: SetStateReciver needs m_Animator, which may be found only here.
    SetAnimatorInit();
    SetStateReciver();
    SetShaderPara();
}

void ActorModelData::OnDisable() {
    // The time scale is global, so a model disabled in the middle of slow motion would leave the
    // whole game slowed, with its clip no longer reaching EM.
    if (m_SlowedTime) BackToBattleSpeed();
}

void ActorModelData::OnDestroy() {
    // Does nothing if OnDisable has already restored the speed, since that clears the flag.
    if (m_SlowedTime) BackToBattleSpeed();
}

void ActorModelData::Deserialize(const nlohmann::json& fields) {
    engine::Transform* root = transform();
    const std::string& objectName = gameObject()->name();
    // An absent key, or a value that is not a boolean, keeps the present flag.
    if (auto it = fields.find("initEnd"); it != fields.end() && it->is_boolean()) m_InitEnd = it->get<bool>();
    ReadList(root, fields, "dummies", m_PreRefDummy, objectName);
    ReadList(root, fields, "weaponTrails", m_WeaponTrailList, objectName);
    ReadList(root, fields, "particleSystems", m_ParticleSystemList, objectName);
    ReadList(root, fields, "riders", m_RiderSkinnedMeshRenderList, objectName);
    if (auto it = fields.find("animator"); it != fields.end()) {
        // A path that leads to no node leaves m_Animator as it was, and the error below is logged
        // only when there is still none.
        if (engine::Ref<engine::Transform> node = PathBelow(root, *it))
            m_Animator = node->gameObject()->GetComponent<engine::Animator>();
        if (!m_Animator) engine::Log::Error("ActorModelData of " + objectName + ": no animator at " + it->dump());
    }
    // The node list may have grown, so a table built earlier must not answer the next lookup.
    m_DummyTableBuilt = false;
}
