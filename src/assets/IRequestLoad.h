#pragma once
// A request batch as the loader's queue sees it.
#include "assets/LoadingType.h"

class IRequestLoad {
public:
    virtual ~IRequestLoad() = default;
    virtual RequestState State() const = 0;
    // True when the batch holds at least one item.
    virtual bool IsRequestValid() const = 0;
    // Resets the batch from an item index (what that means is the batch's own rule).
    virtual void Reset(int startIndex) = 0;
};
