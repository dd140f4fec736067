#pragma once
// The guided tutorial as the parts below it reach it: the player-local
// services, the hub and the scene flow (ITutorialGuide), the return to login
// (ITutorialSteps). Each answers neutrally while no tutorial manager exists.
#include "data/local/ITutorialGuide.h"
#include "net/bridge/ITutorialSteps.h"

class TutorialGuideLink : public ITutorialGuide {
public:
    bool CheckNoviceItem(ENoviceType type) override;
    bool InTeachingMap() override;
    void ClearTeachingMap() override;
    void SetTeachingMap() override;
    bool CheckEnterTeachingMap() override;
    bool IsFinishEnterTeachingMap() override;
    void LoadNoviceTeachingDataByType(ENoviceType type) override;
    bool IsNoviceTeachingValid() override;
};

class TutorialStepsLink : public ITutorialSteps {
public:
    void RemoveAll() override;
};
