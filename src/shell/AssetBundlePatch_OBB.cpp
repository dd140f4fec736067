// The patch from the app's expansion file: the bundles shipped in the
// streaming folder, read like the full patch from the manifests that the
// built-in patch-info table names. The start-up does not run it.
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/assets/Resources.h"
#include "engine/text/TextUtil.h"
#include "platform/sdk/CvSDKCall.h"
#include "shell/AssetBundlePatch.h"
#include "shell/FirstPatchInfo.h"

namespace AssetBundles {

engine::Routine AssetBundlePatch::OBBPatch() {
    const std::string platform = AssetBundleManager::GetPlatformName();
    const std::string root = engine::Paths::StreamingAssetsPath() + "/" + platform + "/";
    LoadUIResource();
    SetTextMessage(static_cast<int>(PatchUIMessageType::eMsg_Wating_Checking_Update), 1.0f);
    FirstPatchInfoHolder::RegisterType();
    std::shared_ptr<FirstPatchInfoHolder> table =
        engine::Resources::Load(platform, engine::AssetType::Data(FirstPatchInfoHolder::kTypeName))
            .As<FirstPatchInfoHolder>();
    if (!table) {
        engine::Log::Error("OBBPatch: the patch-info table " + platform +
                           " is missing; the patch from the expansion file is skipped");
        co_return;
    }
    CvSDKCall::API_EventLog_patch_start("AssetBundlePatch");
    ms_bShowPatch() = false;
    std::vector<std::string> manifests;
    for (const FirstPatchInfo& row : table->content)
        if (row.m_type == e_Manifest_AB) manifests.push_back(engine::Replace(row.m_BundleName, platform + "/", ""));
    co_await GetBundleFilesListFromManifestFile(root, manifests);
    co_await LoadDictBundlefiles(static_cast<int>(PatchUIMessageType::eMsg_Wating_Loading_Local_Data));
    CvSDKCall::API_EventLog_patch_end("AssetBundlePatch", std::to_string(m_TotalFile), "");
}

}  // namespace AssetBundles
