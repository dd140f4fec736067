#include "tutorial/TutorialLinks.h"

#include "engine/SceneObject.h"
#include "tutorial/NoviceTeaching.h"
#include "tutorial/NoviceTeachingManager.h"

bool TutorialGuideLink::CheckNoviceItem(ENoviceType type) { return NoviceTeachingManager::CheckNoviceItem(type); }

bool TutorialGuideLink::InTeachingMap() {
    NoviceTeachingManager* manager = NoviceTeachingManager::Find();
    return manager != nullptr && manager->gameObject()->activeInHierarchy() && manager->m_IsTeachingMap;
}

void TutorialGuideLink::ClearTeachingMap() {
    if (NoviceTeachingManager* manager = NoviceTeachingManager::Find()) manager->m_IsTeachingMap = false;
}

void TutorialGuideLink::SetTeachingMap() {
    if (NoviceTeachingManager* manager = NoviceTeachingManager::Find()) manager->m_IsTeachingMap = true;
}

bool TutorialGuideLink::CheckEnterTeachingMap() {
    NoviceTeachingManager* manager = NoviceTeachingManager::Find();
    return manager != nullptr && manager->CheckEnterTeachingMap();
}

bool TutorialGuideLink::IsFinishEnterTeachingMap() {
    NoviceTeachingManager* manager = NoviceTeachingManager::Find();
    return manager == nullptr || manager->IsFinishEnterTeachingMap();
}

void TutorialGuideLink::LoadNoviceTeachingDataByType(ENoviceType type) {
    if (NoviceTeachingManager* manager = NoviceTeachingManager::Find()) manager->LoadNoviceTeachingDataByType(type);
}

bool TutorialGuideLink::IsNoviceTeachingValid() {
    NoviceTeachingManager* manager = NoviceTeachingManager::Find();
    return manager != nullptr && manager->m_nowType != ENoviceType::eNT_None;
}

void TutorialStepsLink::RemoveAll() {
    if (NoviceTeachingManager* manager = NoviceTeachingManager::Find()) manager->RemoveAll();
}
