#pragma once
// What the hero and monster generators share: a model is the object template
// "<id>_prefab.prefab" in the bundle the map gives for that key (by layout the
// lower-cased id followed by "_prefab"), cached by bundle name.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "assets/BaseGenerator.h"

class ModelGenerator : public BaseGenerator {
public:
    void UnLoadBundles() override { _UnLoadBundles(m_Bundles); }
    // Destroys every cached template (drops the hold on it).
    void UnLoadAssets() override { m_Models.clear(); }
    std::string GetBundleName(std::string_view assetName) override;
    static std::string GetPrefabFullName(std::string_view name);
    // The models cached and not released (a release waits in the pending
    // list until its group is flushed).
    std::size_t HeldModels() const;

protected:
    struct Rules {
        bool keepReleased;        // a model requested again is taken off the pending-unload list
        bool cachedAfterWait;     // after the wait, a model cached meanwhile is the result
    };
    explicit ModelGenerator(Rules rules) : m_Rules(rules) {}
    // The model load of the key the member's LoadAssetAsync gives to
    // LoadMapped (the id already cut and cased).
    engine::Routine LoadBundled(std::shared_ptr<RequestItem> request, std::string key, std::string bundle) override;

    const Rules m_Rules;

    std::unordered_map<std::string, ObjectTemplatePtr> m_Models;
};
