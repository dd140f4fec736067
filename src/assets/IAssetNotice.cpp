#include "assets/IAssetNotice.h"

#include "core/Resettable.h"

namespace {
struct NoticeSlot {
    std::shared_ptr<IAssetNotice> provider;
};
}  // namespace

std::shared_ptr<IAssetNotice>& IAssetNotice::Provider() { return Resettable<NoticeSlot>::Get().provider; }
