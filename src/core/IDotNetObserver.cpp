/*
 * Routes a plain observer's destruction to ISubject's global reference removal.
 */
#include "core/IDotNetObserver.h"

#include "core/ISubject.h"

void IDotNetObserver::OnDestroy() { ISubject::RemoveGlobalSubjectRef(this); }
