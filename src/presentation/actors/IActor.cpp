/*
 * Gives an actor its model, plays animation states on it and hangs buff effects on it. Loading
 * looks for a pooled copy of a downloaded model first and a local prefab second; both paths end in
 * SetActorData, which finds the ActorModelData that the animation calls and dummy lookups use
 * afterwards. State changes go through SwitchAnState, which turns a state into an action number
 * and a stand or battle mode. Buff effects are created through EffectManager with a converted
 * duration. RecycleActor undoes the work, handing effects and model back before the actor's object
 * is destroyed.
 */
#include "presentation/actors/IActor.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "assets/GameResourceLoader.h"
#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "battle/rules/BuffCommandData.h"
#include "battle/rules/BuffHelper.h"
#include "battle/rules/BuffQuery.h"
#include "core/EventNote.h"
#include "data/player/BioDB.h"
#include "data/player/BioData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/VarDefine.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextUtil.h"
#include "presentation/actors/ActorComponents.h"
#include "presentation/actors/ActorEffectControler.h"
#include "presentation/actors/ActorModelData.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/actors/ModelPool.h"

namespace {

// One state with up to two action-id texts that select it. An unused second slot is nullptr, which
// the lookup has to skip before comparing.
struct StateCommand {
    IActorAnimState state;
    const char* texts[2];
};

// The action-id texts of each state (TransActionStringToState).
constexpr StateCommand kStateTexts[] = {
    {IActorAnimState::Stand, {"1", nullptr}},        {IActorAnimState::Idle, {"101", nullptr}},
    {IActorAnimState::Attack1, {"201", nullptr}},    {IActorAnimState::Attack2, {"202", nullptr}},
    {IActorAnimState::Walk, {"301", nullptr}},       {IActorAnimState::Move, {"302", "3001"}},
    {IActorAnimState::Hurt01, {"1011", nullptr}},    {IActorAnimState::Dead, {"401", nullptr}},
    {IActorAnimState::Condition, {"501", nullptr}},  {IActorAnimState::Condition02, {"502", nullptr}},
    {IActorAnimState::Trigger, {"51", nullptr}},     {IActorAnimState::Shoot1, {"701", nullptr}},
    {IActorAnimState::Shoot2, {"702", nullptr}},     {IActorAnimState::Shoot3, {"703", nullptr}},
    {IActorAnimState::Shoot4, {"704", nullptr}},     {IActorAnimState::Shoot51, {"751", nullptr}},
    {IActorAnimState::Magic01, {"601", nullptr}},
};

// The action a state plays (0 for none of the table).
int ActionOf(IActorAnimState state) {
    const int v = static_cast<int>(state);
    // The society states map by offset, so their enumerators and action ids must run in the same
    // order without gaps: the state 3 past Society01 plays ACTIONID_SOCIETY01 + 3.
    // TransActionStringToState relies on the same layout in reverse.
    if (state >= IActorAnimState::Society01 && state <= IActorAnimState::Society16)
        return VarDefine::ACTIONID_SOCIETY01 + (v - static_cast<int>(IActorAnimState::Society01));
    // Stand, Idle, Walk and Move are absent because SwitchAnState handles them itself. A new state
    // that is missing here plays action 0.
    switch (state) {
        case IActorAnimState::Attack1: return VarDefine::ACTIONID_ATTACK01;
        case IActorAnimState::Attack2: return VarDefine::ACTIONID_ATTACK02;
        case IActorAnimState::Hurt01: return VarDefine::ACTIONID_HURT01;
        case IActorAnimState::Dead: return VarDefine::ACTIONID_DEATH01;
        case IActorAnimState::Condition: return VarDefine::ACTIONID_CONDITION01;
        case IActorAnimState::Condition02: return VarDefine::ACTIONID_CONDITION02;
        case IActorAnimState::Trigger: return VarDefine::ACTIONID_TRIGGER01;
        case IActorAnimState::Shoot1: return VarDefine::ACTIONID_SHOOT01;
        case IActorAnimState::Shoot2: return VarDefine::ACTIONID_SHOOT02;
        case IActorAnimState::Shoot3: return VarDefine::ACTIONID_SHOOT03;
        case IActorAnimState::Shoot4: return VarDefine::ACTIONID_SHOOT04;
        case IActorAnimState::Shoot51: return VarDefine::ACTIONID_SHOOT51;
        case IActorAnimState::Magic01: return VarDefine::ACTIONID_MAGIC01;
        default: return 0;
    }
}

// Accepts 0 to 23 and 34 to 43, both ends included, so 23 and 34 pass while 24 and 33 do not. A
// state added to the enum outside these ranges plays no action until they are widened.
bool KnownState(int v) { return (v >= 0 && v <= 23) || (v >= 34 && v <= 43); }

}  // namespace

// ---------------------------------------------------------------- hooks with bodies

void IActor::ResetBuffTime(float buffExistTimer) {
    // Restarts the elapsed time and takes a new duration. The argument is the raw buff time, since
    // GetBuffExistTimer does the conversion here.
    m_NowBuffTime = 0.0f;
    m_BuffExistTime = GetBuffExistTimer(buffExistTimer);
}

// This body applies no buff and returns null whatever it is given, so a caller has to cope with a
// null result.
BuffCommand* IActor::AddBuff(IInstAble* buffGiver, int bufferID, float buffTimer, bool IsTransBuff) {
    (void)buffGiver, (void)bufferID, (void)buffTimer, (void)IsTransBuff;
    return nullptr;
}

// Raises the UI effect start event with this actor as its argument; ISUE raises the matching end
// event.
void IActor::ISUS() { EventNote::Invoke(EVENT_UI_EFFECT_START, engine::Ref<IActor>(this)); }

void IActor::ISUE() { EventNote::Invoke(EVENT_UI_EFFECT_END, engine::Ref<IActor>(this)); }

void IActor::OnDestroy() { OnDestroyTemplateMethod(); }

// ---------------------------------------------------------------- loading

bool IActor::LoadActor(EBioType bioType, std::string_view modelIcon) {
    // Has to run before a model is spawned or instantiated below.
    RegisterActorComponents();  // the model templates name them
    std::string name = engine::ToLower(modelIcon);
    m_BioType = bioType;
    // Hero types have their name translated by HeroName before the download check. All other
    // types, characters included, are checked as biology under the lower-cased icon name.
    if (bioType == EBioType::eBT_BioHero || bioType == EBioType::eBT_Hero) {
        float scale = 1.0f;
        name = ResourceLoader::HeroName(name, scale);
        if (ResourceLoader::IsHeroDownloaded(name))
            m_ModelRoot = ModelPool::SpawnModel(name, PoolSpwanType::ePT_Hero, true, transform());
    } else if (ResourceLoader::IsBiologyDownloaded(name)) {
        m_ModelRoot = ModelPool::SpawnModel(name, PoolSpwanType::ePT_Bio, true, transform());
    }
    // The local prefab is tried only when no model root is held. If a pooled model is there but
    // SetActorData rejects it, the load fails without trying the local one.
    bool loaded;
    if (m_ModelRoot) {
        m_ModelRoot->SetActive(true);
        m_ModelRoot->transform()->SetParent(transform(), true);
        loaded = SetActorData(m_ModelRoot.get(), m_BioType);
    } else {
        loaded = LoadActorByLocal(name);
    }
    if (!loaded)
        engine::Log::Error(engine::Format("LoadActor error - bioType:{0} modelIcon:{1}", engine::EnumName(bioType), name));
    return loaded;
}

bool IActor::LoadActor(std::string_view modelIcon) {
    int number = 0;
    // The length test comes first because the three characters after the first letter are read as
    // a number. A shorter icon or a non-numeric part is logged and refused.
    if (modelIcon.size() < 4 || !engine::TryParseInt(modelIcon.substr(1, 3), number)) {
        engine::Log::Error("Model Icon InVaild");
        return false;
    }
    // Numbers below 201 are heroes: "m105" gives 105 and loads as a hero, "m201" gives 201 and
    // loads as a monster.
    return LoadActor(number < 201 ? EBioType::eBT_Hero : EBioType::eBT_Monster, modelIcon);
}

bool IActor::LoadCharActor(std::string_view modelIcon) { return LoadActor(EBioType::eBT_Char, modelIcon); }

bool IActor::LoadBioActor(std::shared_ptr<IBioData> iBioData) {
    // The record is stored before loading, so it stays set even if the model then fails to load,
    // and passing null clears the previous one.
    m_BioData = std::move(iBioData);
    if (!m_BioData) return false;
    return LoadActor(m_BioData->BioType, m_BioData->ModelIcon);
}

bool IActor::LoadBioActor(int id) {
    std::shared_ptr<IBioData> record;
    if (DB* db = DB::instance()) {
        // Hero records win: the biology table is asked only when the hero table has no such id.
        if (db->HeroDB()) record = db->HeroDB()->GetHeroDataByID(id);
        if (!record && db->BioDB()) record = db->BioDB()->GetBioDataByID(id);
    }
    if (!record) {
        engine::Log::Error(engine::Format("Not found BioData ID:<color=red>{0}</color>", id));
        return false;
    }
    return LoadBioActor(std::move(record));
}

bool IActor::LoadActorByLocal(std::string_view name) {
    std::string folder(name.substr(0, std::min<size_t>(4, name.size())));
    // Models whose name starts with "m1" share the folder of the "m0" model with the same last two
    // digits. For example "m105_a" gives folder "m105", which becomes "m005", so the asset is
    // "m005/m105_a_prefab".
    if (folder.rfind("m1", 0) == 0 && folder.size() >= 4) folder = "m0" + folder.substr(2, 2);
    const std::string asset = engine::Format("{0}{1}{2}_prefab", folder, "/", name);
    using L = GameResourceLoader;
    const L::EFileFolder kind = (m_BioType == EBioType::eBT_Hero || m_BioType == EBioType::eBT_BioHero)
                                    ? L::EFileFolder::eFF_HeroModel
                                    : L::EFileFolder::eFF_BioModel;
    std::shared_ptr<const nlohmann::json> tpl =
        L::LoadResource<const nlohmann::json>(asset, kind, L::EFileType::eFT_Prefab, L::EResourceLoaderMode::eRLS_None);
    if (!tpl) return false;
    engine::Ref<engine::SceneObject> instance = engine::ObjectTemplate::Instantiate(*tpl);
    if (!instance) return false;
    instance->transform()->SetPosition(engine::Vector3::zero());
    // On this path the model root is the actor's own object, not the instance, so HideActor and
    // ShowActor switch the whole actor. The instance must be parented before SetActorData, which
    // searches below this root.
    m_ModelRoot = gameObject();
    instance->transform()->SetParent(transform(), true);
    SetActorData(m_ModelRoot.get(), m_BioType);
    return true;
}

engine::Ref<engine::SceneObject> IActor::GetCharActor(std::string_view charName) {
    // Fetches the character without attaching it; SetCharActorData does that as a second step. If
    // it is not downloaded or there is no adapter, the root already held is returned, which may be
    // null.
    if (ResourceLoader::IsCharacterDownloaded(charName))
        if (ILoadAdapter* loader = ResourceLoader::Adapter()) m_ModelRoot = loader->FetchCharacter(charName);
    return m_ModelRoot;
}

void IActor::SetCharActorData() {
    if (!m_ModelRoot) return;
    m_ModelRoot->SetActive(true);
    m_ModelRoot->transform()->SetParent(transform(), true);
    SetActorData(m_ModelRoot.get(), EBioType::eBT_Char);
}

// Binds the actor to the model's data component. False means there is no root or the model data
// failed to initialise, and in that case the load hook does not run.
bool IActor::SetActorData(engine::SceneObject* modelRoot, EBioType bioType) {
    if (!modelRoot) return false;
    m_ActorModelData = modelRoot->GetComponentInChildren<ActorModelData>(true);
    if (!m_ActorModelData) m_ActorModelData = modelRoot->AddComponent<ActorModelData>();
    m_ActorModelData->SetEnabled(true);
    if (bioType == EBioType::eBT_Char) {
        if (engine::Ref<engine::SkinnedMeshRenderer> mesh = modelRoot->GetComponent<engine::SkinnedMeshRenderer>())
            mesh->receiveShadows = false;
        m_ActorModelData->FillPreRefDummy(EActorModelType::eHuman);
        m_ActorModelData->SetAnimatorInit();
    } else {
        m_ActorModelData = modelRoot->GetComponentInChildren<ActorModelData>(true);
    }
    if (!m_ActorModelData || !m_ActorModelData->InitPrefabModelDB()) return false;
    // The back reference is set before RuntimeInit, and the load hook comes last, so it sees a
    // fully bound model.
    m_ActorModelData->m_Actor = engine::Ref<IActor>(this);
    m_ActorModelData->RuntimeInit();
    LoadActorTemplateMethod();
    return true;
}

// ---------------------------------------------------------------- presentation

void IActor::RecycleActor() {
    // Effects go back to their manager first, while they are still children of this actor;
    // otherwise destroying the object below would take the pooled copies with it.
    for (const engine::Ref<ActorEffectControler>& effect : GetComponentsInChildren<ActorEffectControler>(false))
        if (effect && EffectManager::IsValid()) EffectManager::instance()->RemoveEffectByInstanceID(effect->m_EffectID);
    RecycleActorTemplateMethod();
    if (m_ActorModelData) {
        engine::Transform* model = m_ActorModelData->transform();
        // Detached before despawning so that the pooled model is no longer under the object
        // destroyed at the end. The recycle hook above still sees it attached.
        model->SetParent(nullptr, true);
        ModelPool::DespawnModel(model);
    }
    engine::Object::Destroy(gameObject());
}

void IActor::HideActor() {
    if (m_ModelRoot) m_ModelRoot->SetActive(false);
}

void IActor::ShowActor() {
    if (m_ModelRoot) m_ModelRoot->SetActive(true);
}

IActorAnimState IActor::TransActionStringToState(std::string_view action) {
    if (action.empty()) return IActorAnimState::None;
    // Texts must match exactly: "302" and "3001" both give Move, while "0302" matches nothing and
    // ends as None, which SwitchAnState ignores.
    for (const StateCommand& c : kStateTexts)
        for (const char* t : c.texts)
            if (t && action == t) return c.state;
    for (int i = 0; i < 16; ++i)
        if (action == std::to_string(VarDefine::ACTIONID_SOCIETY01 + i))
            return static_cast<IActorAnimState>(static_cast<int>(IActorAnimState::Society01) + i);
    return IActorAnimState::None;
}

void IActor::SwitchAnState(IActorAnimState newState, bool cutSceneState) {
    (void)cutSceneState;
    // Requests are dropped without a trace for None, for an actor that is not alive, or when the
    // hook refuses. This covers Dead too, so it has to be requested while IsAlive still holds.
    if (newState == IActorAnimState::None || !IsAlive() || !CanSwitchAniStateTemplateMethod(newState)) return;
    const int v = static_cast<int>(newState);
    if (!KnownState(v)) {
        engine::Log::Warning(engine::Format("<color=red>Unknown State:</color> {0}", v));
        // An unknown state is still recorded as current, though no action is played for it.
        m_NowAniState = newState;
        return;
    }
    switch (newState) {
        case IActorAnimState::Stand:
            // Stand plays action 0 in stand mode and is recorded as Idle, so m_NowAniState does
            // not hold Stand after this call. Idle plays the same action in battle mode.
            SetAction(0, 0);
            m_NowAniState = IActorAnimState::Idle;
            return;
        case IActorAnimState::Idle: SetAction(0, 1); break;
        case IActorAnimState::Walk: SetActionMove(0.0f); break;
        case IActorAnimState::Move: SetActionMove(-1.0f); break;
        default: SetAction(ActionOf(newState), -1); break;
    }
    m_NowAniState = newState;
}

void IActor::SetAction(int ActionID, int battleMode) {
    if (!m_ActorModelData) return;
    m_ActorModelData->SetAction(ActionID);
    // 1 selects battle mode and 0 stand mode; another value, such as the -1 passed for ordinary
    // actions, leaves the mode as it is.
    if (battleMode == 1) m_ActorModelData->SetToBattleMode();
    else if (battleMode == 0) m_ActorModelData->SetToStandMode();
}

void IActor::SetActionMove(float battle) {
    if (m_ActorModelData) m_ActorModelData->SetActionMove(battle);
}

void IActor::SetActionLoop(bool bIsLoop) {
    if (m_ActorModelData) m_ActorModelData->SetActionLoop(bIsLoop);
}

// ---------------------------------------------------------------- buff effects

int IActor::AddBuffEffect(int buffID, const BuffCommandData* data) {
    const BuffQueryRow* row = BuffHelper::GetBuffDataFromQueryRowAndTempData(buffID);
    if (!row || !data) return 0;
    return SetEffectOnDummy(row, data->isTransferBuff, data->buffRemainTime);
}

int IActor::AddBuffEffect(const BuffQuery& buffQuery, const BuffQueryRow* buffQueryData, bool IsTransBuff) {
    if (!buffQueryData) return 0;
    // A transfer effect lasts as long as its table row says, an ordinary one as long as the buff's
    // own timer. The other overload uses the remaining time from the command data in both cases.
    const float time = IsTransBuff ? static_cast<float>(buffQueryData->m_TransTIme) : buffQuery.m_buffTimer;
    return SetEffectOnDummy(buffQueryData, IsTransBuff, time);
}

// Returns the new effect's id, or 0 if nothing is shown. buffTime must be the raw value: it is
// converted below, and a converted time would be divided twice.
int IActor::SetEffectOnDummy(const BuffQueryRow* buffQueryData, bool isTransBuff, float buffTime) {
    if (!buffQueryData) return 0;
    const std::string& effect = isTransBuff ? buffQueryData->m_TransEffect : buffQueryData->m_BuffEffect;
    if (effect.empty()) return 0;
    const std::string& location = isTransBuff ? buffQueryData->m_TransLoc : buffQueryData->m_BuffLoc;
    engine::Transform* dummy = m_ActorModelData ? m_ActorModelData->GetDummyByName(location) : nullptr;
    // A missing model or an unknown dummy name falls back to the actor's own node, so the effect
    // still appears.
    if (!dummy) dummy = transform();
    EffectManager* effects = EffectManager::instance();
    if (!effects) return 0;
    return effects->AddEffectOnDummy(effect, dummy, GetBuffExistTimer(buffTime), false, false, true);
}

float IActor::GetBuffExistTimer(float buffExistTimer) {
    // The eternal marker is tested before the other cases so that it is neither replaced by the
    // default time nor divided. The small tolerance allows for float rounding.
    if (std::fabs(buffExistTimer - static_cast<float>(BuffQuery::ETERNAL_TIME)) < 1e-5f)
        return VarDefine::ETERNAL_EFFECT_EXIST_TIME;
    // Zero and negative times get the default duration; positive ones are divided by
    // BUFF_TIMEBASE, so a raw time equal to that base yields 1.
    if (buffExistTimer <= 0.0f) return VarDefine::BUFFER_DEFAULT_EXIST_TIME;
    return buffExistTimer / BuffCommandData::BUFF_TIMEBASE;
}
