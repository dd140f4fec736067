#include "world/scene/TriggerPoints.h"

#include "assets/IAsyncRequestLoad.h"
#include "assets/ResourceLoader.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

void TriggerPoints::Init() {
    m_triggerData = std::dynamic_pointer_cast<TriggerPointData>(m_itemData);
    if (m_triggerData) transform()->SetPosition(m_triggerData->m_objPos());
}

void TriggerPoints::ChangeObjName(const std::string& name) {
    gameObject()->SetName(name.empty() ? std::to_string(GetObjNo()) + "(TriggerPoint)" : name);
}

void TriggerPoints::LoadResource() {
    if (!m_triggerData || m_triggerData->m_effectName.empty()) return;
    if (ILoadAdapter* loader = ResourceLoader::Adapter())
        loader->AsyncRequestLoad(false)->AddEffect(m_triggerData->m_effectName);
}

void TriggerPoints::SetSwitch(bool on) {
    if (m_triggerData) m_triggerData->m_switch = on ? 1 : 0;
}

void TriggerPointManager::LoadResource() { LoadItemResources(); }

engine::Ref<TriggerPoints> TriggerPointManager::GetByRoadsign(int roadsignNo) const {
    if (roadsignNo == 0) return {};
    return FindItem<TriggerPoints>([roadsignNo](TriggerPoints& volume) {
        return volume.m_triggerData && volume.m_triggerData->m_roadsignNo == roadsignNo;
    });
}

void SpawnBiologies::Init() {
    m_spawnBioData = std::dynamic_pointer_cast<SpawnBiologyData>(m_itemData);
    if (m_spawnBioData) transform()->SetPosition(m_spawnBioData->m_objPos());
}

void SpawnBiologies::ChangeObjName(const std::string& name) {
    gameObject()->SetName(name.empty() ? std::to_string(GetObjNo()) + "(SpawnBiology)" : name);
}

// The creatures' models are queued when the creatures are spawned.
void SpawnBiologies::LoadResource() {}

void SpawnManager::LoadResource() { LoadItemResources(); }
