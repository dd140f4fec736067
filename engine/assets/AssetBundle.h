#pragma once
// engine::AssetBundle: a loaded bundle (AssetBundleFile) from which assets are
// loaded by name, at once or asynchronously.
//
// Names: a request matches an asset whose stored name equals it, or equals it
// once the stored name's last extension is dropped, or whose file-name part
// (after the last '/') does so; letter case is ignored. Only main assets are
// found by name; the sprites of a sheet come with LoadAssetWithSubAssets.
// A loaded asset is decoded once: later loads give the same object.
//
// A template's component field "mesh" that names a mesh asset of the same
// bundle is bound to that mesh when the template is decoded: every object made
// from the template shares the one mesh (engine/assets/TemplateRefs.h).
//
// A scene bundle's scenes become loadable by name through the SceneManager
// (letter case ignored) for as long as the bundle stays loaded. Unload drops
// the bundle's bytes; objects already loaded from it stay valid for whoever
// holds them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/AsyncOperation.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundleFile.h"
#include "engine/assets/AssetType.h"

namespace engine {

class AssetBundleRequest;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // Null with an error text when the bytes are not a bundle. `name` is what
    // the bundle is called (its file name).
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::span<const uint8_t> bytes, std::string name,
                                                       std::string& error);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& name() const { return m_Name; }
    bool isStreamedSceneAssetBundle() const { return m_Contents.sceneBundle; }
    bool unloaded() const { return m_Unloaded; }

    // Main asset names in stored order (scenes excluded).
    std::vector<std::string> GetAllAssetNames() const;
    // Names of the scenes the bundle holds.
    std::vector<std::string> GetAllScenePaths() const;
    bool Contains(std::string_view name) const;

    // The first main asset of that name that is of the type, else empty.
    Asset LoadAsset(std::string_view name, const AssetType& type = {});
    // Why the last asset that could not be loaded was refused ("asset <name>
    // cannot be loaded: <reason>"); empty while every load succeeded.
    const std::string& lastError() const { return m_LastError; }
    // The named main asset (when of the type) followed by its sub-assets of the type.
    std::vector<Asset> LoadAssetWithSubAssets(std::string_view name, const AssetType& type = {});
    // Every main asset of the type, in stored order.
    std::vector<Asset> LoadAllAssets(const AssetType& type = {});
    // The same load, done in the next frame (the request is tracked).
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name, const AssetType& type = {});

    // Drops the bundle's bytes and its scenes. Objects already loaded from it
    // stay valid either way (the flag is kept for callers that state intent).
    void Unload(bool unloadAllLoadedObjects);

    // Every bundle loaded and not unloaded, in load order.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    // The scene template text of a loaded scene bundle (letter case ignored):
    // the scene's stored name and its text.
    static std::optional<std::pair<std::string, std::string>> FindSceneTemplate(std::string_view sceneName);

private:
    AssetBundle() = default;
    int FindMain(std::string_view name, const AssetType& type) const;
    Asset Decode(size_t index);
    void BindController(nlohmann::json& component, std::vector<std::shared_ptr<const void>>& keep);
    void BindTemplateRefs(nlohmann::json& node, const std::string& templateName,
                          std::vector<std::shared_ptr<const void>>& keep);

    std::string m_Name;
    BundleContents m_Contents;
    std::vector<Asset> m_Decoded;
    std::vector<bool> m_Tried;
    std::string m_LastError;
    bool m_Unloaded = false;
};

// An asynchronous asset load from a bundle: done in the frame after it was
// made, with the asset (or nothing).
class AssetBundleRequest : public AsyncOperation {
public:
    AssetBundleRequest(std::weak_ptr<AssetBundle> bundle, std::string name, AssetType type)
        : m_Bundle(std::move(bundle)), m_Name(std::move(name)), m_Type(std::move(type)) {}
    const Asset& asset() const { return m_Asset; }
    void Step() override;
    bool StepsOnByItself() const override { return true; }

private:
    std::weak_ptr<AssetBundle> m_Bundle;
    std::string m_Name;
    AssetType m_Type;
    Asset m_Asset;
};

}  // namespace engine
