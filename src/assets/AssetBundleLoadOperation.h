#pragma once
// The bundle manager's load operations. Each is a plain object that the
// manager steps once per frame (Update: true = keep stepping) until it is
// taken off the in-progress list; its owner polls IsDone, which a routine can
// wait on (co_await engine::WaitUntil([op] { return op->IsDone(); })), then
// reads the asset.
#include <memory>
#include <string>

#include "assets/AssetHandle.h"
#include "engine/AsyncOperation.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetType.h"

namespace AssetBundles {

class AssetBundleLoadOperation {
public:
    virtual ~AssetBundleLoadOperation() = default;
    // One step; false once the manager need not step it any more.
    virtual bool Update() = 0;
    virtual bool IsDone() = 0;
    // The failure recorded for the operation's bundle (empty when none).
    virtual const std::string& error() const {
        static const std::string none;
        return none;
    }
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    // The loaded asset once its load is complete, else empty.
    virtual AssetHandle GetAsset() = 0;
    template <class T>
    std::shared_ptr<T> GetAsset() {
        return GetAsset().template As<T>();
    }
};

// Loads one named asset of one type from a bundle once the bundle and its
// dependencies are loaded.
class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName, engine::AssetType type)
        : m_AssetBundleName(std::move(bundleName)), m_AssetName(std::move(assetName)), m_Type(std::move(type)) {}

    bool Update() override;
    bool IsDone() override;
    AssetHandle GetAsset() override;
    using AssetBundleLoadAssetOperation::GetAsset;

    const std::string& bundleName() const { return m_AssetBundleName; }
    const std::string& assetName() const { return m_AssetName; }
    const std::string& error() const override { return m_DownloadingError; }

protected:
    std::string m_AssetBundleName;
    std::string m_AssetName;
    std::string m_DownloadingError;
    engine::AssetType m_Type;
    std::shared_ptr<engine::AssetBundleRequest> m_Request;
};

// Loads a folder manifest and registers it under the manifest bundle's name.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
public:
    AssetBundleLoadManifestOperation(std::string bundleName, std::string assetName, engine::AssetType type)
        : AssetBundleLoadAssetOperationFull(std::move(bundleName), std::move(assetName), std::move(type)) {}
    bool Update() override;
};

// A ready-made result.
class AssetBundleLoadAssetOperationSimulation : public AssetBundleLoadAssetOperation {
public:
    explicit AssetBundleLoadAssetOperationSimulation(AssetHandle simulatedObject)
        : m_SimulatedObject(std::move(simulatedObject)) {}
    bool Update() override { return false; }
    bool IsDone() override { return true; }
    AssetHandle GetAsset() override { return m_SimulatedObject; }
    using AssetBundleLoadAssetOperation::GetAsset;

private:
    AssetHandle m_SimulatedObject;
};

// Loads a scene from a scene bundle, holding its activation back at 0.9 until
// the first IsDone poll past that point.
class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive)
        : m_AssetBundleName(std::move(bundleName)), m_LevelName(std::move(levelName)), m_IsAdditive(isAdditive) {}
    bool Update() override;
    bool IsDone() override;
    const std::string& error() const override { return m_DownloadingError; }
    const std::shared_ptr<engine::AsyncOperation>& request() const { return m_Request; }

private:
    std::string m_AssetBundleName;
    std::string m_LevelName;
    bool m_IsAdditive = false;
    std::string m_DownloadingError;
    std::shared_ptr<engine::AsyncOperation> m_Request;
};

// Waits until a bundle and its dependencies are loaded.
class AssetBundleDownLoadLevelOperation : public AssetBundleLoadOperation {
public:
    explicit AssetBundleDownLoadLevelOperation(std::string bundleName) : m_AssetBundleName(std::move(bundleName)) {}
    bool Update() override;
    // True once the bundle and its dependencies are loaded, and also once its
    // download has been given up (error() tells).
    bool IsDone() override;
    const std::string& error() const override { return m_DownloadingError; }

protected:
    std::string m_AssetBundleName;
    std::string m_DownloadingError;
};

// The same wait, for a plain bundle (the script bundle).
class AssetBundleLoadAssetBundleOperation : public AssetBundleDownLoadLevelOperation {
public:
    using AssetBundleDownLoadLevelOperation::AssetBundleDownLoadLevelOperation;
};

}  // namespace AssetBundles
