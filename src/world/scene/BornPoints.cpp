/*
 * Binds map items to their records and places them in the scene. Each Init casts m_itemData to its
 * own record type, so that data must be assigned first; a record of another type leaves the typed
 * pointer null and the object where it stands.
 */
#include "world/scene/BornPoints.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshObstacle.h"

namespace {
void NameItem(IWorldItem& item, const std::string& name, const char* kind) {
    // An empty name falls back to number and kind: item 7 becomes "7(Wall)".
    item.gameObject()->SetName(name.empty() ? std::to_string(item.GetObjNo()) + kind : name);
}
}  // namespace

void BornPoints::Init() {
    m_bpData = std::dynamic_pointer_cast<BornPointData>(m_itemData);
    if (m_bpData) transform()->SetPosition(m_bpData->m_objPos());
}

void BornPoints::ChangeObjName(const std::string& name) { NameItem(*this, name, "(BornPoint)"); }

engine::Vector3 BornPoints::GetBornPosition() const {
    const engine::Vector3 at = transform()->position();
    const float range = m_bpData ? m_bpData->m_bornPointRange : 0.0f;
    const engine::Vector2 disc = engine::Random::insideUnitCircle();
    // The disc's y runs along z. At (10, 1, 10) with range 3, a disc point (0.6, -0.8) gives
    // (11.8, 1, 7.6); without a record the range is 0 and the item's own position results.
    return {at.x + disc.x * range, at.y, at.z + disc.y * range};
}

void Walls::Init() {
    m_wallData = std::dynamic_pointer_cast<WallData>(m_itemData);
    if (!m_wallData) return;
    transform()->SetPosition(m_wallData->m_objPos());
    transform()->SetRotation(m_wallData->m_rotation());
    transform()->SetLocalScale(m_wallData->m_scale());
    engine::Ref<engine::NavMeshObstacle> obstacle = gameObject()->AddComponent<engine::NavMeshObstacle>();
    obstacle->SetEnabled(true);
    obstacle->carving = true;
}

void Walls::ChangeObjName(const std::string& name) { NameItem(*this, name, "(Wall)"); }

void Roadsign::Init() {
    m_roadsignData = std::dynamic_pointer_cast<RoadsignData>(m_itemData);
    if (m_roadsignData) transform()->SetPosition(m_roadsignData->m_objPos());
}

void Roadsign::ChangeObjName(const std::string& name) { NameItem(*this, name, "(Roadsign)"); }

engine::Ref<Roadsign> RoadsignManager::GetRoadsign(int index) const {
    return FindItem<Roadsign>([index](Roadsign& sign) {
        // Signs whose record did not match are still in the list, so the pointer is checked first.
        return sign.m_roadsignData && sign.m_roadsignData->m_roadsignIndex == index;
    });
}

void WorldSound::Init() {
    m_soundData = std::dynamic_pointer_cast<SoundData>(m_itemData);
    if (m_soundData) transform()->SetPosition(m_soundData->m_objPos());
}

void WorldSound::ChangeObjName(const std::string& name) { NameItem(*this, name, "(Sound)"); }
