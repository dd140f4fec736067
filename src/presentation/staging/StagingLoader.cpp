/*
 * Asks the network seam for the loader anew on each call.
 */
#include "presentation/staging/StagingLoader.h"

#include "net/bridge/NetSeams.h"

ILoadAdapter* StagingLoader::Adapter() {
    const auto& seam = NetSeams::LoadAdapter();
    return seam ? seam() : nullptr;
}
