/*
 * Keeps track of which generators' hero models are in use and frees the unused ones after a
 * battle. Preloading marks a generator as current in the usage data, and unloading walks the names
 * that data reports as unused. Until Init has created the data, none of this has an effect.
 */
#include "world/scene/SceneDynamicLoader.h"

#include "assets/ResourceLoader.h"
#include "data/player/CharDB.h"
#include "data/player/DB.h"
#include "data/player/BioHeroPlayerData.h"
#include "presentation/actors/ModelPool.h"
#include "world/DataResourcePreLoader.h"
#include "world/scene/ActorUsingData.h"
#include "world/scene/SceneLoader.h"

void SceneDynamicLoader::Init(SceneLoader* sceneLoader, const ISceneMode& strategy) {
    m_ActorUsingData = std::make_shared<ActorUsingData>(strategy, eMTT_BioHero);
    m_SceneLoader = engine::Ref<SceneLoader>(sceneLoader);
}

void SceneDynamicLoader::PreloadOfflineHeros(int generatorNo) {
    if (!m_ActorUsingData) return;
    DB* db = DB::instance();
    std::shared_ptr<BioHeroPlayerData> player;
    if (db == nullptr || db->CharDB() == nullptr || !db->CharDB()->GetMapBioHeroData(generatorNo, player) || !player)
        return;
    DataResourcePreLoader::PreLoadActorModel(ActorUsingData::ChosenHeroIds(*player));
    m_ActorUsingData->CurrentUsedActor(generatorNo);
}

void SceneDynamicLoader::UsedActor(int generatorNo) {
    if (m_ActorUsingData) m_ActorUsingData->CurrentUsedActor(generatorNo);
}

void SceneDynamicLoader::UnloadOfflineHeros() {
    if (m_ActorUsingData) {
        for (const std::string& name : m_ActorUsingData->GetUnusedActor()) {
            // Actors that a dialog or cutscene has claimed keep their pool and do not count as
            // freed.
            if (!CanRemoveActor(name)) continue;
            const std::string pooled = name + "_prefab";
            ModelPool::DestroySpawnPool(pooled);
            ResourceLoader::ReleaseResource(LoadingType::Hero, pooled, false);
            ++m_HeroRecycleCnt;
        }
        m_ActorUsingData->ClearUnusedActor();
    }
    // The count carries over between calls: 3 models freed after one battle and 2 after the next
    // make 5, which reaches the threshold of 4, recycles and starts again from 0.
    if (m_HeroRecycleCnt >= HERO_RECYCLE_TRESHOLD) {
        ResourceLoader::Recycle();
        m_HeroRecycleCnt = 0;
    }
}

bool SceneDynamicLoader::CanRemoveActor(std::string_view name) const {
    if (!m_SceneLoader) return true;
    return !m_SceneLoader->IsDialogActor(name) && !m_SceneLoader->IsCutsceneActor(name);
}
