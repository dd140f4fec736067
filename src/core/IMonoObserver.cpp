/*
 * Detaches a component observer before its derived class's own cleanup hook runs.
 */
#include "core/IMonoObserver.h"

#include "core/ISubject.h"

void IMonoObserver::OnDestroy() {
    ISubject::RemoveGlobalSubjectRef(this);
    OnDestroyTemplateMethod();
}
