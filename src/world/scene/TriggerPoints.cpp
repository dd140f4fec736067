/*
 * Runs two kinds of map item on top of their stored records: spheres that react when the player
 * walks in, and spawners whose creatures are their child objects. Init ties an item to its record
 * and places it, and has to come first, because the other methods work from that record. Switches
 * are written back into the record, so the on or off state lives there and not in the item.
 * LoadResource queues the effects and models that are shown later.
 */
#include "world/scene/TriggerPoints.h"

#include "assets/IAsyncRequestLoad.h"
#include "assets/ResourceLoader.h"
#include "data/local/CharacterManager.h"
#include "data/player/SceneTransferData.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "presentation/actors/EffectManager.h"
#include "world/DataResourcePreLoader.h"
#include "world/MissionManager.h"
#include "world/field/PlayerActor.h"
#include "world/scene/SceneCommonTool.h"

// A record of another kind casts to null; IsOn is then false and the volume ignores whoever
// enters.
void TriggerPoints::Init() {
    m_triggerData = std::dynamic_pointer_cast<TriggerPointData>(m_itemData);
    if (!m_triggerData) return;
    transform()->SetPosition(m_triggerData->m_objPos());
    // An existing collider is reused, so a second Init resizes the sphere instead of adding
    // another.
    engine::Ref<engine::SphereCollider> volume = GetComponent<engine::SphereCollider>();
    if (!volume) volume = AddComponent<engine::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = m_triggerData->m_radius;
}

void TriggerPoints::OnTriggerEnter(engine::Collider& other) {
    engine::Ref<PlayerActor> avatar = other.gameObject()->GetComponent<PlayerActor>();
    if (!avatar || avatar->CollisionShieldOn() || !IsOn()) return;
    if (CharacterManager::IsValid())
        if (const std::shared_ptr<MissionManager>& missions = CharacterManager::instance()->MissionManager())
            missions->EnterArea(GetObjNo());
    // The missions have already been told of the entry here, so a volume without a roadsign still
    // reports it. Such a volume also stays switched on and reports again at the next entry.
    if (m_triggerData->m_roadsignNo == 0) return;
    // Number 3 gives the avatar 4.
    avatar->SetCurrentRoadSign(m_triggerData->m_roadsignNo + 1);
    SetSwitch(false);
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

// The old effect is removed first in either case, so switching on twice leaves one effect, not
// two. An id of 0 means none is shown.
void TriggerPoints::SetEffectActive(bool on) {
    EffectManager* effects = EffectManager::instance();
    if (effects == nullptr) return;
    if (m_effectID != 0) {
        effects->RemoveEffectByInstanceID(m_effectID);
        m_effectID = 0;
    }
    if (!on || !m_triggerData || m_triggerData->m_effectName.empty()) return;
    m_effectID = effects->AddTriggerEffect(m_triggerData->m_effectName, 0.0f, transform()->position(),
                                           gameObject()->name());
}

void TriggerPointManager::LoadResource() { LoadItemResources(); }

engine::Ref<TriggerPoints> TriggerPointManager::GetByRoadsign(int roadsignNo) const {
    // 0 stands for no roadsign; searching for it would match the first volume without one.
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

void SpawnBiologies::LoadResource() {
    if (m_spawnBioData && !m_spawnBioData->m_bornEffect.empty())
        if (ILoadAdapter* loader = ResourceLoader::Adapter())
            loader->AsyncRequestLoad(false)->AddEffect(m_spawnBioData->m_bornEffect);
    // The models are queued even when there is no born effect or no loader for it.
    std::shared_ptr<SceneTransferData> record = CharacterManager::SceneTransferData();
    if (!record || !record->m_Detail) return;
    const std::vector<SceneTransferDataDetail>* details = record->m_Detail->get(GetObjNo());
    if (details == nullptr) return;
    const std::vector<int> ids = SceneCommonTool::GetBiologyMonsterIds(*details);
    if (!ids.empty()) DataResourcePreLoader::PreLoadActorModel(ids);
}

void SpawnBiologies::SetGenSwitch(bool on, bool clear) {
    if (!m_spawnBioData) return;
    m_spawnBioData->m_genSwitch = on ? 1 : 0;
    if (on || !clear) return;
    engine::Transform* t = transform();
    // Runs from the last child to the first, so the indexes still to come stay valid whenever a
    // child leaves the list.
    for (int i = t->childCount() - 1; i >= 0; --i) engine::Object::Destroy(t->GetChild(i)->gameObject());
}

// Removed creatures count until the end of the frame that destroys them.
int SpawnBiologies::BioCount() const { return transform()->childCount(); }

void SpawnManager::LoadResource() { LoadItemResources(); }
