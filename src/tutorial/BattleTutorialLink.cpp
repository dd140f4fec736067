/*
 * Forwards the battle's tutorial requests to the tutorial manager. The manager is looked up on
 * each call and not cached, so it may appear or vanish between calls.
 */
#include "tutorial/BattleTutorialLink.h"

#include <string>

#include "data/tables/ENoviceType.h"
#include "engine/SceneObject.h"
#include "platform/sdk/CvSDKCall.h"
#include "tutorial/NoviceTeachingManager.h"

bool BattleTutorialLink::IsValid() { return NoviceTeachingManager::Find() != nullptr; }

void BattleTutorialLink::StartBattleTeach() {
    NoviceTeachingManager* manager = NoviceTeachingManager::Find();
    if (manager == nullptr) return;
    // Logged only once a manager is found, so a start that does nothing leaves no event.
    CvSDKCall::API_EventLog(kBattleTeachEventID, std::string(), kBattleTeachPlatforms);
    // The manager's object is activated before the lesson is requested from it.
    manager->gameObject()->SetActive(true);
    // Set first: a lesson that arrives (or fails) at once is the battle's.
    manager->m_IsBattleTeach = true;
    manager->LoadNoviceTeachingDataByName(kBattleTeachName, false);
}

void BattleTutorialLink::CheckBattleUINovice() {
    if (NoviceTeachingManager* manager = NoviceTeachingManager::Find()) manager->CheckBattleUINovice();
}

ENoviceType BattleTutorialLink::NowType() {
    NoviceTeachingManager* manager = NoviceTeachingManager::Find();
    return manager != nullptr ? manager->m_nowType : ENoviceType::eNT_None;
}

void BattleTutorialLink::NoviceLooked(ENoviceType type) {
    if (NoviceTeachingManager::Find() != nullptr) NoviceTeachingManager::NoviceLooked(type);
}

// Points into the manager itself: writes change its counter, the caller must check for null, and
// the pointer should not be kept beyond the manager's life.
std::int32_t* BattleTutorialLink::BattleTeachEndCount() {
    NoviceTeachingManager* manager = NoviceTeachingManager::Find();
    return manager != nullptr ? &manager->m_BattleTeachEndCount : nullptr;
}

std::int32_t* BattleTutorialLink::BattleTeachEndSkill() {
    NoviceTeachingManager* manager = NoviceTeachingManager::Find();
    return manager != nullptr ? &manager->m_BattleTeachEndSkill : nullptr;
}
