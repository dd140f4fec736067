#include "assets/IAssetNotice.h"

#include "engine/App.h"

std::shared_ptr<IAssetNotice>& IAssetNotice::Provider() {
    static std::shared_ptr<IAssetNotice> provider;
    static const bool registered = [] {
        engine::App::RegisterReset([] { Provider().reset(); });
        return true;
    }();
    (void)registered;
    return provider;
}
