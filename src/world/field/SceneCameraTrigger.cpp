/*
 * Turns the avatar's passage through a trigger volume into CHANGE_PATH events that carry the path
 * number of the parent node. A box raises one on entry and one on exit. A gate raises one on entry
 * and a second only if the avatar leaves on the side it came from, so a full crossing sends one
 * event and a turn back sends two.
 */
#include "world/field/SceneCameraTrigger.h"

#include <nlohmann/json.hpp>

#include "core/EventNote.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "presentation/paths/Points.h"
#include "presentation/staging/cameras/SceneCamera.h"
#include "world/field/PlayerActor.h"

int SceneCameraTrigger::GetPathNo() const {
    engine::Transform* parent = transform()->parent();
    if (parent == nullptr) return SceneCamera::DEFAULT_PATH;
    engine::Ref<Points> path = parent->gameObject()->GetComponent<Points>();
    return path ? path->m_pathNo : SceneCamera::DEFAULT_PATH;
}

bool SceneCameraTrigger::IsPlayerCollider(const engine::Collider& collider) {
    engine::SceneObject* object = collider.gameObject();
    if (object == nullptr || object->tag() != "Player") return false;
    engine::Ref<PlayerActor> avatar = object->GetComponent<PlayerActor>();
    // A tagged object without a PlayerActor counts as the player; an avatar with its collision
    // shield on does not.
    return !avatar || !avatar->CollisionShieldOn();
}

bool SceneCameraTrigger::PointsAtSameSide(const engine::Vector3& a, const engine::Vector3& b) const {
    engine::Vector3 n = transform()->forward();
    n.y = 0.0f;
    const float d = engine::Vector3::Dot(n, transform()->position());
    // Compares signed distances to the trigger's upright plane: 2 and 3 multiply to 6, the same
    // side, while 2 and -1 give -2. A point on the plane gives 0 and counts as not the same side.
    return (engine::Vector3::Dot(n, a) - d) * (engine::Vector3::Dot(n, b) - d) > 0.0f;
}

void SceneCameraTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    EventNote::Invoke(SceneCamera::CHANGE_PATH, GetPathNo());
    if (m_triggerType == ETriggerType::eTT_Gate) m_enterPoint = other.transform()->position();
}

void SceneCameraTrigger::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    if (m_triggerType == ETriggerType::eTT_Box) {
        EventNote::Invoke(SceneCamera::CHANGE_PATH, GetPathNo());
        return;
    }
    // The zero vector stands for no recorded entry, which is why it is restored after each gate
    // exit.
    if (m_enterPoint != engine::Vector3::zero() && PointsAtSameSide(other.transform()->position(), m_enterPoint))
        EventNote::Invoke(SceneCamera::CHANGE_PATH, GetPathNo());
    m_enterPoint = engine::Vector3::zero();
}

void SceneCameraTrigger::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("m_triggerType"); it != fields.end() && it->is_number_integer())
        m_triggerType = it->get<int>() == 1 ? ETriggerType::eTT_Box : ETriggerType::eTT_Gate;
}
