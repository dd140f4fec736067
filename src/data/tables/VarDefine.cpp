#include "data/tables/VarDefine.h"

#include "engine/App.h"

namespace {
std::string& DownloadingPath() {
    static std::string path = [] {
        engine::App::RegisterReset(
            [] { DownloadingPath() = std::string(VarDefine::DEFAULT_ASSETBOUNDLE_DOWNLOADING_PATH); });
        return std::string(VarDefine::DEFAULT_ASSETBOUNDLE_DOWNLOADING_PATH);
    }();
    return path;
}
}  // namespace

const std::string& VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH() { return DownloadingPath(); }

void VarDefine::SetASSETBOUNDLE_DOWNLOADING_PATH(std::string path) { DownloadingPath() = std::move(path); }
