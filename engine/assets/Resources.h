#pragma once
// engine::Resources: the built-in resources, assets shipped with the program
// itself and loaded by path ("hero/model/1001"). They are plain files below the
// resources folder (default "./resources", reset with the world): the path
// with one of the endings ".json", ".txt", ".bytes", ".asset" or none, first
// found. What the file holds is read as the kind asked for (the stored forms
// of AssetDecode.h); data assets keep the type name asked for. A missing file
// or one that is not of the kind gives nothing, without a log.
#include <string>
#include <string_view>
#include <vector>

#include <memory>

#include "engine/AsyncOperation.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetType.h"

namespace engine {

class Resources {
public:
    static const std::string& root();
    static void SetRoot(std::string folder);

    static Asset Load(std::string_view path, const AssetType& type);
    // Every asset of the kind in a folder (its own files, not those below),
    // in file name order, each named by its path without ending; files that
    // are not of the kind are left out.
    static std::vector<Asset> LoadAll(std::string_view folder, const AssetType& type);

    // The engine's release of assets that nothing uses any more. Assets are
    // held with shared ownership, so what nobody holds is already freed; the
    // call is recorded (UnloadUnusedAssetsCount, reset with the world) so that
    // a caller's release can be observed.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    static int UnloadUnusedAssetsCount();
};

}  // namespace engine
