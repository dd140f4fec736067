#pragma once
// The process-wide state of the resource loader, shared by its source files.
#include <memory>

#include "assets/ResourceLoader.h"
#include "core/Resettable.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Ref.h"

struct LoaderState {
    std::shared_ptr<ResourceLoader> instance;
    // The release locker; it outlives the loader instance.
    engine::Ref<engine::Object> releaseLocker;
    engine::DelegateChain<void()> releasedUnUsed;

    static LoaderState& Get();
};
