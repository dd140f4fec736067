#pragma once
// CharacterGenerator: the generator of player characters (LoadingType
// Character, folder "char"). A character is a copy of the base model of its
// character key ("b", "g") with one combined skinned mesh built from the
// elements a style string names, such as "b|2|b2002s01|f|bf001s01|h|bh001s01"
// (character key, then part key and element name pairs: "2" clothing, "f"
// face, "h" hair, hair last). A bare character key picks one element per part
// at random.
//
// Bundles: the element table "characterelementdatabase" (asset
// "CharacterElementDatabase.asset") in folder "char"; the base model of a key
// in bundle and asset <key> of folder "char/base" (manifest "base"); an
// element's materials and model in bundle "element/" + m_bundleName of the
// element folder ("char"), the model named like the bundle without its
// extension, lower-cased.
//
// The element index, the loaded base models and the bundle names recorded
// for unloading are class-wide (all generator objects share them) and reset
// with the world. Each character load runs on a throw-away generator made by
// CreateWithConfigure or CreateWithRandomConfig.
//
// A load routine's last value is the built model as an AssetHandle of
// engine::Ref<engine::SceneObject> (inactive, named after the character key),
// or an empty handle.
//
// Building (Generate): the base copy's skinned renderer gets the elements'
// sub-meshes, one per element sub-mesh in style-string order, drawn with copies
// of the elements' materials in the same order; the bone weights are the
// elements' own, concatenated (they index the base model's bone tree, whose
// first node is "Bip01"); the bind poses are the base mesh's or, without one,
// the bone nodes' world-to-local matrices. Refused with an error, so no model
// is built drawn with the wrong materials or indices: an element whose mesh
// has another number of sub-meshes than materials (left out), an element
// without a mesh (left out), more vertices than the mesh's indices address
// (no model). A stream one element lacks is zero-filled over its vertices.
//
// Loads never wait for ever: an element table that cannot be loaded ends the
// load (a later load tries the table again), and a base model that loads as
// nothing ends it too, both with an error line; the request gets nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/BaseGenerator.h"
#include "assets/CharacterElement.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

class CharacterGenerator : public BaseGenerator {
public:
    using ElementPtr = std::shared_ptr<CharacterElement>;
    // Part key -> element, in insertion order.
    using Configuration = engine::OrderedMap<std::string, ElementPtr>;
    // Character key -> part key -> elements in table order.
    using ElementIndex = engine::OrderedMap<std::string, engine::OrderedMap<std::string, std::vector<ElementPtr>>>;

    static constexpr const char* CHARACTER_ELEMENT_DBNAME = "CharacterElementDatabase.asset";
    static constexpr const char* kBaseFolder = "char/base";
    static constexpr const char* kBaseManifest = "base";
    static constexpr const char* kElementPrefix = "element/";
    static constexpr const char* kRootBoneName = "Bip01";

    CharacterGenerator();

    // ---- the generator's operations ----
    engine::Routine LoadAssetAsync(std::shared_ptr<RequestItem> request) override;
    void UnLoadBundles() override;
    void UnLoadAssets() override;
    // Whether the base bundle and every element bundle of a style string are loaded.
    bool IsDownloaded(std::string_view style) override;
    // Start-up: the base manifest, then the element table.
    engine::Routine LoadTable() override;

    // ---- the element table ----
    engine::Routine DownloadCharacterElementsTable();
    static bool IsElementDataDownloaded();
    static bool IsElementDataLoading();
    static void InitCharacterElement(const CharacterElementHolder& holder);
    static const ElementIndex& ChracterElement();

    // ---- configurations ----
    Configuration PrepareConfigureStatic(std::string_view configure, std::string& currentCharacter) const;
    Configuration PrepareRandomConfigStatic(std::string_view character) const;
    std::shared_ptr<CharacterGenerator> CreateWithConfigure(std::string_view character, std::string folder) const;
    std::shared_ptr<CharacterGenerator> CreateWithRandomConfig(std::string_view character, std::string folder) const;
    std::string GetConfigure() const;
    void SetElementFolder(std::string folder) { m_elementFolder = std::move(folder); }

    // ---- loading the pieces ----
    engine::Routine ConfigureReady();
    engine::Routine LoadCurrentCharacterBase();
    engine::Routine LoadCharacterElement(ElementPtr element, std::string folder);
    // Takes the chosen elements' assets at once from loaded bundles.
    void LoadConfigCharacterElement();
    bool IsContainsCurrentCharacterBase() const;

    // ---- building ----
    engine::Ref<engine::SceneObject> Generate();
    std::vector<engine::Ref<engine::Transform>> CreateBoneTree(engine::SceneObject* root,
                                                               std::string_view _rootBoneName) const;
    static int BoneTreeIndex(const std::vector<engine::Ref<engine::Transform>>& _Tree, std::string_view name);
    engine::Ref<engine::SkinnedMeshRenderer> InstanceElement(const CharacterElement& _element) const;
    engine::Ref<engine::SceneObject> GenerateFull(engine::Ref<engine::SceneObject> _root,
                                                  const std::vector<engine::Ref<engine::Transform>>& _boneTree);

    // ---- observable ----
    const std::string& CurrentCharacterName() const { return m_CurrentCharacterName; }
    const Configuration& CurrentConfiguration() const { return m_CurrentConfiguration; }
    const std::string& ElementFolder() const { return m_elementFolder; }
    static const std::vector<std::string>& CharacterBundleNames();
    static const std::vector<std::string>& AvailableCharacters();
    static const engine::OrderedMap<std::string, std::string>& BundleHashes();
    // The loaded base model of a key (null when none); tests may set one.
    static ObjectTemplatePtr CharacterBaseObject(std::string_view key);
    static void SetCharacterBaseObject(const std::string& key, ObjectTemplatePtr model);

private:
    std::string m_CurrentCharacterName;
    std::string m_elementFolder;
    Configuration m_CurrentConfiguration;
    std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperationFull> m_requestMat01;
    std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperationFull> m_requestMat02;
    std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperationFull> requestElement;
};
