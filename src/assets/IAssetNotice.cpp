/*
 * Keeps provider and failure count in one resettable slot, so a reset clears both together.
 */
#include "assets/IAssetNotice.h"

#include "core/Resettable.h"

namespace {
struct NoticeSlot {
    std::shared_ptr<IAssetNotice> provider;
    int failures = 0;
};
}  // namespace

// Returns a reference so that start-up code can assign the provider.
std::shared_ptr<IAssetNotice>& IAssetNotice::Provider() { return Resettable<NoticeSlot>::Get().provider; }

int IAssetNotice::Failures() { return Resettable<NoticeSlot>::Get().failures; }

void IAssetNotice::CountFailure() { ++Resettable<NoticeSlot>::Get().failures; }
