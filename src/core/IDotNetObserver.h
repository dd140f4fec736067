#pragma once
// Base of plain (non-component) observers.
//
// Own it through a std::shared_ptr: while it observes a subject, the observer map
// shares its ownership, so it lives until it is detached. Discarding it detaches
// it from every subject (without ReleaseResource, which belongs to the derived
// part that is gone by then).
#include <memory>

#include "core/IDataObserver.h"

class IDotNetObserver : public IDataObserver, public std::enable_shared_from_this<IDotNetObserver> {
public:
    // The destruction operation: RemoveGlobalSubjectRef(this).
    void OnDestroy() override;
};
