#pragma once
// One requested asset: its name, its kind and, once loaded, the asset. An item
// does not own what it loaded in the loader's sense: the generator of its kind
// keeps the asset loaded until it is released through the loader.
#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "assets/AssetHandle.h"
#include "assets/LoadingType.h"
#include "engine/Ref.h"
#include "engine/Scene.h"

namespace engine {
class SceneObject;
}

// An object template as the engine instantiates it (a JSON node tree).
using ObjectTemplatePtr = std::shared_ptr<const nlohmann::json>;

class RequestItem {
public:
    RequestItem() = default;
    RequestItem(std::string itemName, LoadingType type) : name(std::move(itemName)), loadingType(type) {}
    virtual ~RequestItem() = default;

    std::string name;                             // the asset name as requested
    LoadingType loadingType = LoadingType::Hero;  // chooses the generator
    bool HasManifest = false;                     // the manifest of its bundle folder is available
    AssetHandle asset;                            // the loaded asset; empty until loaded

    // The name becomes empty and the asset is dropped.
    virtual void Reset() {
        name.clear();
        asset.Reset();
    }
    // Stores what the load produced (empty when it gave nothing).
    virtual void OnComplete(AssetHandle loadAsset) { asset = std::move(loadAsset); }

    // The asset when it is an object template, else null.
    ObjectTemplatePtr Prefab() const;
    // The asset when it is of type T, else null.
    template <class T>
    std::shared_ptr<T> Cast() const {
        return asset.As<T>();
    }
    // A new copy of the asset when it is a T (a data asset), else null.
    template <class T>
    std::shared_ptr<T> Instance() const {
        return asset.Is<T>() ? asset.Clone().As<T>() : nullptr;
    }
    // A new clone of the asset when it is an object template, else null.
    engine::Ref<engine::SceneObject> InstancePrefab() const;
    // A new clone of the template and then the clone's component of type T
    // (null when it has none); null when the asset is no object template.
    template <class T>
    engine::Ref<T> InstanceComponent() const;
};

// One requested scene: loaded on top of the open scenes when additive.
class RequestScene : public RequestItem {
public:
    RequestScene(std::string sceneName, bool isAddtive)
        : RequestItem(std::move(sceneName), LoadingType::Scene), IsAdditive(isAddtive) {}

    bool IsAdditive = false;
    bool IsValid = false;  // set by the scene generator once the scene has loaded

    // The scene of the item's name in the engine's list of loaded scenes.
    engine::Scene Scene() const;
};

#include "engine/SceneObject.h"

template <class T>
engine::Ref<T> RequestItem::InstanceComponent() const {
    engine::Ref<engine::SceneObject> clone = InstancePrefab();
    if (!clone) return nullptr;
    return clone->template GetComponent<T>();
}
