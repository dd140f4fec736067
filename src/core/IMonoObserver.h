#pragma once
// Base of observers that are components. Destroying the component detaches it
// from every subject it observes, then runs OnDestroyTemplateMethod.
#include "core/IDataObserver.h"
#include "engine/Component.h"

class IMonoObserver : public engine::Component, public IDataObserver {
public:
    void Notify(ISubject* data) override = 0;
    // The destruction operation (the component's destruction handler):
    // RemoveGlobalSubjectRef(this), then OnDestroyTemplateMethod().
    void OnDestroy() override;
    void ReleaseResource() override = 0;
    virtual void OnDestroyTemplateMethod() {}
};
