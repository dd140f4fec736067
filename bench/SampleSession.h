#pragma once
// A client session on the sample as scripts/run.sh starts one: the device's
// data folder, the sample server's bundle address and redirect file, the
// built-in resources and scenes, the device powered on and the main road's
// input started. The caller resets the world before and loads the first
// scene after.
#include <filesystem>
#include <string>

#include "assets/SetupText.h"
#include "data/tables/VarDefine.h"
#include "engine/Paths.h"
#include "engine/SceneManager.h"
#include "engine/assets/Resources.h"
#include "engine/ui/InputReplay.h"
#include "native/sdk/SdkDevice.h"

namespace tzbench {

inline const std::string kSampleResources = TZ_SOURCE_DIR "/content/sample/resources";
inline const std::string kSampleMainRoad = TZ_SOURCE_DIR "/content/sample/input/main-road.txt";

// False when the main road cannot be read.
inline bool StartSampleSession(const std::filesystem::path& data, const std::string& http) {
    engine::Paths::SetPersistentDataPath(data.string());
    VarDefine::SetASSETBOUNDLE_DOWNLOADING_PATH(http);
    SetupText::SetREDIRECT_DEF_ADDRESS(http + "patch/zn_hk.txt");
    engine::Resources::SetRoot(kSampleResources);
    engine::SceneManager::SetContentFolder(kSampleResources + "/Scenes");
    native::SdkDevice::PowerOn();
    std::string error;
    return engine::InputReplay::Start(kSampleMainRoad, error);
}

}  // namespace tzbench
