/*
 * Runs a scripted opening battle, from setting up its stage to handing over to Login. The loader
 * subscribes to the battle result first; a routine then binds the repository entries, turns the
 * configured line-ups into a strategy and awaits the loading steps in turn. Once the stage is up
 * that routine ends, and the result event carries things on: its handler loads Login, clears the
 * stores and starts the routine that destroys the loader. The loader's object has to outlive both
 * scene changes, and its destruction removes the repository entries.
 */
#include "stage/FakeBattleLoader.h"

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/IRequestLoad.h"
#include "assets/ResourceLoader.h"
#include "stage/BattleUseBuffInject.h"
#include "stage/FakeBattleFlag.h"
#include "stage/modes/FakeBattleSceneStragtegy.h"
#include "core/DataRepository.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/player/BioDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/VarDefine.h"
#include "engine/GC.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/Resources.h"
#include "engine/rendering/Camera.h"
#include "platform/sdk/CvSDKCall.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/staging/cutscenes/CutsceneController.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneLoader.h"

namespace TzTurnBattle {

// Created here so that Opening can read the override list without a null check, even when the
// scene configures none.
FakeBattleLoader::FakeBattleLoader() : m_BattleUseBuffInject(std::make_shared<BattleUseBuffInject>()) {}

void FakeBattleLoader::Awake() {
    if (engine::Ref<engine::SceneObject> skip = gameObject()->FindChild("Canvas/skip")) skip->SetActive(false);
    Subscribe(true);
}

void FakeBattleLoader::Start() { StartRoutine(Opening()); }

void FakeBattleLoader::OnDestroy() {
    Subscribe(false);
    // The opening battle's own registrations end with its loader: later
    // stages are ordinary stages and later spells keep their own buffs. Not
    // in the result's handler: the stage's own handler of the same result
    // still reads the fake-battle mode (a stage in it reports nothing).
    DataRepository::Remove(eDRT_FakeBattleMode);
    DataRepository::Remove(eDRT_BattleUseBuffInject);
}

void FakeBattleLoader::Subscribe(bool add) {
    // A repeated call does nothing. The result handler already unsubscribes, and OnDestroy asks
    // for the same again; when no result came, OnDestroy does the work.
    if (add == m_Subscribed) return;
    m_Subscribed = add;
    const EventNote::Message<EBattleResult> handler(this, &FakeBattleLoader::SwitchToStartScene);
    if (add) EventNote::Add(EventKeys::BATTLE_RESULT, handler);
    else EventNote::Remove(EventKeys::BATTLE_RESULT, handler);
}

engine::Routine FakeBattleLoader::Opening() {
    // The setting decides only about the fake-battle mark; the buff overrides below are bound
    // either way.
    if (m_UsingFakeBattle) {
        DataRepository::Add(eDRT_FakeBattleMode);
        DataRepository::BindData(eDRT_FakeBattleMode, std::make_shared<FakeBattleFlag>());
    }
    // The Single load below unloads the current scene. Without this call the loader would go with
    // it, and this routine would not reach its later steps.
    engine::Object::DontDestroyOnLoad(gameObject());
    DataRepository::Add(eDRT_BattleUseBuffInject);
    DataRepository::BindData(eDRT_BattleUseBuffInject, m_BattleUseBuffInject);
    co_await engine::SceneManager::LoadSceneAsync("TransferScene", engine::LoadSceneMode::Single);

    const SceneQueryTable* scenes = QueryDB::Scene();
    const SceneQueryRow* row = scenes != nullptr ? scenes->GetDataByID(m_NodeID) : nullptr;
    // m_PlayerTeam chooses which configured line-up is the player's: with eBBTT_HomeTeam that is
    // m_HomeTeam, with any other value m_AwayTeam. The transfer data below gets eBBTT_HomeTeam in
    // both cases.
    const bool homeIsPlayer = m_PlayerTeam == eBBTT_HomeTeam;
    const FakeTeamData& player = homeIsPlayer ? m_FakeTurnBattleData.m_HomeTeam : m_FakeTurnBattleData.m_AwayTeam;
    const FakeTeamData& enemy = homeIsPlayer ? m_FakeTurnBattleData.m_AwayTeam : m_FakeTurnBattleData.m_HomeTeam;
    CharacterManager::SetSceneTransferData(std::make_shared<SceneTransferData>(
        m_NodeID, m_SceneType, m_BonPoint, m_MissionID, 0, 0, 0, 0, false, eBBTT_HomeTeam, nullptr));
    std::shared_ptr<SceneTransferData> transfer = CharacterManager::SceneTransferData();
    if (std::shared_ptr<CharData> ch = CharacterManager::GetCharData()) ch->SetCharacterStyle(m_ChName);

    ILoadAdapter* resources = ResourceLoader::Adapter();
    if (std::shared_ptr<IAsyncRequestLoad> batch = resources != nullptr ? resources->AsyncRequestLoad(false) : nullptr)
        for (const BattleUseBuffInjectData& entry : m_BattleUseBuffInject->m_BattleUseBuffInjectDataList)
            batch->AddEffect(entry.m_BuffEffect);

    // With m_TwoTeamFakeMode both sides come from the configured line-ups. Otherwise the enemy
    // line-up is left unused and the strategy gets m_MonsterTeamID instead, 10111 by default.
    std::shared_ptr<IBattleSceneStrategy> strategy =
        m_TwoTeamFakeMode
            ? std::make_shared<FakeBattleSceneStragtegy>(transfer, row, player.CretateBioDataList(),
                                                         enemy.CretateBioDataList())
            : std::make_shared<FakeBattleSceneStragtegy>(transfer, row, m_MonsterTeamID, player.CretateBioDataList());

    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("SceneLoader");
    engine::Ref<SceneLoader> loader = object->AddComponent<SceneLoader>();
    if (!EffectManager::IsValid()) object->AddComponent<EffectManager>();
    // The order matters: scene and cutscene are loaded and waited for before the environment is
    // processed, which is followed by a second wait. The loader's camera goes off last, so it
    // stays on throughout the loading.
    co_await SceneController::PreLoadScene(strategy, loader);
    if (CutsceneController* cutscenes = CutsceneController::Controller())
        co_await cutscenes->LoadCutscene(kOpeningCutscene, false, true);
    if (ILoadAdapter* waiting = ResourceLoader::Adapter()) co_await waiting->WaitLoading();
    SceneController::ProcessEnvironment(strategy, loader, false);
    if (ILoadAdapter* waiting = ResourceLoader::Adapter()) co_await waiting->WaitLoading();
    if (m_FakeLoaderCam) m_FakeLoaderCam->gameObject()->SetActive(false);
}

void FakeBattleLoader::SwitchToStartScene(EBattleResult battleResult) {
    (void)battleResult;
    CvSDKCall::API_EventLog(kEndEventID, std::string(), kEndEventPlatforms);
    engine::Prefs::SetInt(VarDefine::PlayerPrefsKey_FirstFightTech, 1);
    // Reset belongs to IRequestLoad while the batch is typed IAsyncRequestLoad, hence the cast; a
    // batch without that interface is skipped.
    if (ILoadAdapter* resources = ResourceLoader::Adapter())
        if (std::shared_ptr<IAsyncRequestLoad> batch = resources->AsyncRequestLoad(false))
            if (auto* requests = dynamic_cast<IRequestLoad*>(batch.get())) requests->Reset(0);
    engine::SceneManager::LoadScene("Login");
    DataRepository::Remove(eDRT_NoviceTechBattle);
    if (DB* db = DB::instance()) {
        if (db->BioDB() != nullptr) db->BioDB()->Clear();
        if (db->HeroDB() != nullptr) db->HeroDB()->Clear();
    }
    // Done at once, because DestroyThis waits before it destroys the loader, and another result in
    // that time would run this whole ending again.
    Subscribe(false);
    StartRoutine(DestroyThis());
}

engine::Routine FakeBattleLoader::DestroyThis() {
    ResourceLoader::ReleaseUnUsed();
    engine::GC::Collect();
    co_await engine::Resources::UnloadUnusedAssets();
    // Fetched before the component is destroyed, since gameObject() is called on the component
    // itself.
    engine::SceneObject* object = gameObject();
    engine::Object::Destroy(this);
    engine::Object::Destroy(object);
}

}  // namespace TzTurnBattle
