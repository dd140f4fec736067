/*
 * Implements the steps by which a load operation waits for its bundle, starts an engine request
 * and reports completion. Update asks the manager for the bundle: no record and no error means
 * wait, an error ends the wait, and a record lets the request start. IsDone then follows the
 * request or the recorded error, so an operation ends after a failure as well.
 */
#include "assets/AssetBundleLoadOperation.h"

#include "assets/AssetBundleManager.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtil.h"

namespace AssetBundles {

bool AssetBundleLoadAssetOperationFull::Update() {
    if (m_Request || !m_DownloadingError.empty()) return false;
    LoadedAssetBundle* record = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
    if (record && record->m_AssetBundle) {
        m_Request = record->m_AssetBundle->LoadAssetAsync(m_AssetName, m_Type);
        return false;
    }
    // No bundle and no error yet: it or a dependency is still on its way, so the manager keeps
    // stepping.
    if (m_DownloadingError.empty()) return true;
    engine::Log::Error(engine::Format("Download error: {0} AssetBundleName : {1}", m_DownloadingError, m_AssetBundleName));
    return false;
}

bool AssetBundleLoadAssetOperationFull::IsDone() {
    if (m_DownloadingError.empty()) return m_Request && m_Request->isDone();
    engine::Log::Error(engine::Format("Download AB Error: {0}", m_DownloadingError));
    return true;
}

AssetHandle AssetBundleLoadAssetOperationFull::GetAsset() {
    if (m_Request && m_Request->isDone()) return m_Request->asset();
    return {};
}

bool AssetBundleLoadManifestOperation::Update() {
    AssetBundleLoadAssetOperationFull::Update();
    if (!m_DownloadingError.empty()) return false;
    // Unlike the base step, this one goes on after the request has started, because the manifest
    // can be registered only once its asset is there.
    if (!m_Request || !m_Request->isDone()) return true;
    if (!AssetBundleManager::HasManifest(m_AssetBundleName))
        AssetBundleManager::AddManifest(m_AssetBundleName, m_Request->asset().As<engine::AssetBundleManifest>());
    return false;
}

bool AssetBundleLoadLevelOperation::Update() {
    if (m_Request) return false;
    LoadedAssetBundle* record = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
    if (!record) return m_DownloadingError.empty();
    m_Request = engine::SceneManager::LoadSceneAsync(
        engine::ToUpper(m_LevelName), m_IsAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
    m_Request->SetAllowSceneActivation(false);
    return false;
}

// Polling drives the load here. The first poll at 0.9 or more releases the activation and still
// answers false; later polls report the request's own state. Without polls the scene stays held
// back.
bool AssetBundleLoadLevelOperation::IsDone() {
    if (m_Request) {
        if (m_Request->progress() < 0.9f) return false;
        if (m_Request->allowSceneActivation()) return m_Request->isDone();
        m_Request->SetAllowSceneActivation(true);
        return false;
    }
    if (!m_DownloadingError.empty()) {
        engine::Log::Error(m_DownloadingError);
        return true;
    }
    return false;
}

bool AssetBundleDownLoadLevelOperation::Update() {
    if (AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError)) return false;
    if (m_DownloadingError.empty()) return true;
    engine::Log::Error("Download error " + m_AssetBundleName);
    return false;
}

// The error is tested first, since a bundle that was given up never appears among the loaded ones.
bool AssetBundleDownLoadLevelOperation::IsDone() {
    if (!m_DownloadingError.empty()) {
        engine::Log::Error(m_DownloadingError);
        return true;
    }
    return AssetBundleManager::IsAssetBundleLoaded(m_AssetBundleName);
}

}  // namespace AssetBundles
