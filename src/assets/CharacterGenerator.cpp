/*
 * Resolves a style string or bare character key against the element table, loads the base model
 * and the chosen elements, and merges them into one skinned mesh on a copy of the base.
 * LoadAssetAsync drives this: it waits for the table, creates a second generator that holds the
 * configuration, awaits its ConfigureReady and then calls Generate. The table index, base models
 * and recorded bundle names live in one CharacterState shared between generators, while the
 * configuration and the requests in flight belong to one object. Generate does no loading, so the
 * base and the elements' models and materials must be filled in before it runs.
 */
#include "assets/CharacterGenerator.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "assets/AssetBundleManager.h"
#include "assets/SkinMeshCombineUtility.h"
#include "core/Resettable.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/assets/AssetBundle.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/text/Format.h"

using AssetBundles::AssetBundleManager;
using engine::Ref;
using engine::SceneObject;
using engine::SkinnedMeshRenderer;
using engine::Transform;

namespace {

constexpr const char* kTableFolder = "char";
constexpr const char* kTableManifest = "char";
constexpr const char* kTableBaseName = "CharacterElementDatabase";

struct CharacterState {
    // May hold the same bundle several times, because a name is added per finished request;
    // UnLoadBundles hands the list on with its duplicates.
    std::vector<std::string> ms_CharacterBundleNames;
    std::vector<std::string> ms_AvailableCharacters;
    CharacterGenerator::ElementIndex ms_CharacterNameWithElements;
    engine::OrderedMap<std::string, std::string> ms_BundleHash;
    std::vector<std::string> ms_CharacterBaseNameDownload;
    engine::OrderedMap<std::string, ObjectTemplatePtr> ms_CharacterBaseObject;
    // The two flags are read together: a successful load leaves this one set and sets the other,
    // and "loading" means this one without the other. Only a failed load clears it.
    bool ms_bDownLoadingElementData = false;
    bool ms_bDownLoadedElementData = false;
};

CharacterState& S() { return Resettable<CharacterState>::Get(); }

// Splits at '|', empty fields kept.
std::vector<std::string> SplitFields(std::string_view text) {
    // The result has at least one field: "a||b" gives "a", "" and "b", and empty text gives one
    // empty field. PrepareConfigureStatic relies on this when it reads fields[0] unchecked.
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        fields.emplace_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return fields;
}

std::string ElementBundle(const CharacterElement& e) { return CharacterGenerator::kElementPrefix + e.m_bundleName; }

// Collects the nodes depth first, a parent before its children. An inactive node cuts off its
// whole subtree, even children that are active themselves.
void AppendActive(Transform* t, std::vector<Ref<Transform>>& out) {
    if (!t->gameObject()->activeSelf()) return;
    out.emplace_back(t);
    for (int i = 0; i < t->childCount(); ++i) AppendActive(t->GetChild(i).get(), out);
}

}  // namespace

// The decoder has to be registered before DownloadCharacterElementsTable asks for the table by its
// type name. Generators are made per load, and RegisterType does its work on the first call alone.
CharacterGenerator::CharacterGenerator() { CharacterElementHolder::RegisterType(); }

// ---------------------------------------------------------------- the table

engine::Routine CharacterGenerator::LoadTable() {
    // Held in the coroutine's frame, this reference keeps the generator alive while the routine is
    // suspended, even if the caller lets go of it.
    auto self = shared_from_this();
    co_await InitializeManifest(kBaseFolder, kBaseManifest);
    co_await DownloadCharacterElementsTable();
}

engine::Routine CharacterGenerator::DownloadCharacterElementsTable() {
    auto self = shared_from_this();
    const std::string bundle = GetBundleName(kTableBaseName);
    // Set before the first wait, so a character load that starts meanwhile sees the download under
    // way and waits for it instead of starting a second one.
    S().ms_bDownLoadingElementData = true;
    auto manifest = AssetBundleManager::downloadAndInitializeManifest(kTableFolder, kTableManifest);
    co_await UntilDone(manifest);
    auto op = AssetBundleManager::LoadAssetAsync(bundle, CHARACTER_ELEMENT_DBNAME, kTableFolder,
                                                 engine::AssetType::Data(CharacterElementHolder::kTypeName), false);
    co_await UntilDone(op);
    std::shared_ptr<CharacterElementHolder> table = op ? op->GetAsset<CharacterElementHolder>() : nullptr;
    if (table) {
        // The order matters: InitCharacterElement fills ms_BundleHash, which is handed to the
        // bundle manager below, and the downloaded flag is raised once the index can be used.
        InitCharacterElement(*table);
        S().ms_bDownLoadedElementData = true;
        AssetBundleManager::AddBundleHash(S().ms_BundleHash);
    } else {
        engine::Log::Error("CharacterElementHolder == null");
        // Not loading any more: waiting loads end, and a later load tries again.
        S().ms_bDownLoadingElementData = false;
    }
    engine::Log::Info("End Create CharacterElements ");
}

// A filled index counts as well as the flag, so a table passed straight to InitCharacterElement is
// accepted without a download.
bool CharacterGenerator::IsElementDataDownloaded() {
    return S().ms_bDownLoadedElementData || !S().ms_CharacterNameWithElements.empty();
}

bool CharacterGenerator::IsElementDataLoading() {
    return S().ms_bDownLoadingElementData && !S().ms_bDownLoadedElementData;
}

// The index is rebuilt from nothing on each call, while the available characters and bundle hashes
// are added to what is there. For a bundle name that occurs twice the first hash stays, but both
// rows enter the index.
void CharacterGenerator::InitCharacterElement(const CharacterElementHolder& holder) {
    CharacterState& s = S();
    s.ms_CharacterNameWithElements = ElementIndex();
    for (const ElementPtr& row : holder.content) {
        if (!row || row->m_bundleName.size() < 2) {
            engine::Log::Error(engine::Format("CharacterGenerator: element {0} has no character and part key in its bundle name",
                                              row ? row->m_objectName : std::string()));
            continue;
        }
        // The first two characters of the bundle name are the keys: "bf001s01.unity3d" is filed
        // under character "b", part "f". Shorter names were skipped above, which keeps both substr
        // calls in range.
        const std::string character = row->m_bundleName.substr(0, 1);
        const std::string part = row->m_bundleName.substr(1, 1);
        s.ms_BundleHash.try_emplace(row->m_bundleName, row->m_hash);
        if (std::find(s.ms_AvailableCharacters.begin(), s.ms_AvailableCharacters.end(), character) ==
            s.ms_AvailableCharacters.end())
            s.ms_AvailableCharacters.push_back(character);
        s.ms_CharacterNameWithElements[character][part].push_back(row);
    }
}

const CharacterGenerator::ElementIndex& CharacterGenerator::ChracterElement() { return S().ms_CharacterNameWithElements; }

// ---------------------------------------------------------------- configurations

CharacterGenerator::Configuration CharacterGenerator::PrepareConfigureStatic(std::string_view configure,
                                                                             std::string& currentCharacter) const {
    engine::Log::Warning("configure :" + std::string(configure));
    const std::vector<std::string> fields = SplitFields(AssetKey(configure));
    currentCharacter = fields[0];
    Configuration result;
    const auto* parts = S().ms_CharacterNameWithElements.get(currentCharacter);
    if (!parts) {
        engine::Log::Error(engine::Format("CharacterGenerator: no elements for the character {0}", currentCharacter));
        return result;
    }
    // Fields come in pairs after the character key: "b|2|b2002s01|f|bf001s01" has five fields,
    // with part keys at 1 and 3 and element names at 2 and 4. A part key at the very end has no
    // name, so the loop stops there and keeps the pairs already found.
    for (size_t i = 1; i < fields.size(); i += 2) {
        const std::string& part = fields[i];
        if (i + 1 >= fields.size()) {
            engine::Log::Error(engine::Format("CharacterGenerator: part {0} of {1} names no element", part, configure));
            break;
        }
        const std::string& name = fields[i + 1];
        ElementPtr found;
        if (const auto* list = parts->get(part))
            for (const ElementPtr& e : *list)
                if (e->m_objectName == name) {
                    found = e;
                    break;
                }
        // Reached for an unknown part key as well as an unknown name. Only this pair is dropped;
        // the character is still put together from the others.
        if (!found) {
            engine::Log::Error("找不到Element:" + name);
            continue;
        }
        // If a style string names a part twice, the later element replaces the earlier one, so a
        // configuration holds one element per part.
        result.insert_or_assign(part, found);
    }
    return result;
}

CharacterGenerator::Configuration CharacterGenerator::PrepareRandomConfigStatic(std::string_view character) const {
    Configuration result;
    const auto* parts = S().ms_CharacterNameWithElements.get(AssetKey(character));
    if (!parts) {
        engine::Log::Error(engine::Format("CharacterGenerator: no elements for the character {0}", character));
        return result;
    }
    for (const auto& [part, list] : *parts) {
        // An empty list offers no valid index to draw, so the part is left out.
        if (list.empty()) continue;
        result.insert_or_assign(part, list[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(list.size())))]);
    }
    return result;
}

std::shared_ptr<CharacterGenerator> CharacterGenerator::CreateWithConfigure(std::string_view character,
                                                                           std::string folder) const {
    auto g = std::make_shared<CharacterGenerator>();
    g->SetFolderWithBundleName(m_FolderName, m_InfoBundleName);
    g->m_elementFolder = std::move(folder);
    // The call also writes the character key into the new generator through its second argument.
    // For an unknown character the name is still set and the configuration stays empty.
    g->m_CurrentConfiguration = PrepareConfigureStatic(character, g->m_CurrentCharacterName);
    return g;
}

std::shared_ptr<CharacterGenerator> CharacterGenerator::CreateWithRandomConfig(std::string_view character,
                                                                              std::string folder) const {
    auto g = std::make_shared<CharacterGenerator>();
    g->SetFolderWithBundleName(m_FolderName, m_InfoBundleName);
    g->m_elementFolder = std::move(folder);
    // PrepareRandomConfigStatic does not hand back the key, so it is set here, in the same
    // AssetKey form that the index lookup uses.
    g->m_CurrentCharacterName = AssetKey(character);
    g->m_CurrentConfiguration = PrepareRandomConfigStatic(character);
    return g;
}

// Writes the configuration in the form PrepareConfigureStatic reads, for example "b|f|bf001s01"
// for character "b" with one face element. This makes a random pick visible as a style string.
std::string CharacterGenerator::GetConfigure() const {
    std::string s = m_CurrentCharacterName;
    for (const auto& [part, element] : m_CurrentConfiguration) s += "|" + part + "|" + element->m_objectName;
    engine::Log::Info("LoadCharacterElement GetConfig name = " + s);
    return s;
}

// ---------------------------------------------------------------- loading

engine::Routine CharacterGenerator::LoadAssetAsync(std::shared_ptr<RequestItem> request) {
    auto self = shared_from_this();
    const std::string name = request->name;
    // With the table present the wait ends at once, and with a download under way it lasts until
    // that ends. Only when neither holds does this load start the download itself.
    if (IsElementDataDownloaded() || IsElementDataLoading())
        co_await engine::WaitUntil([] { return !IsElementDataLoading(); });
    else
        co_await DownloadCharacterElementsTable();
    // Checked again because the wait also ends when another load's download fails and clears its
    // flag.
    if (!IsElementDataDownloaded()) {
        engine::Log::Error(engine::Format("CharacterGenerator: the element table is not loaded, {0} cannot be built", name));
        engine::Log::Error(engine::Format("ResourceLoader.LoadCharacter {0} load failed", name));
        co_yield AssetHandle();
        co_return;
    }
    // A '|' marks a full style string: "b|f|bf001s01" is looked up as written, while "b" gets a
    // random element per part. The separate generator keeps the configurations and requests of
    // overlapping character loads apart.
    std::shared_ptr<CharacterGenerator> generator = name.find('|') != std::string::npos
                                                        ? CreateWithConfigure(name, FolderName())
                                                        : CreateWithRandomConfig(name, FolderName());
    co_await generator->ConfigureReady();
    Ref<SceneObject> character = generator->Generate();
    if (!character) {
        engine::Log::Error(engine::Format("ResourceLoader.LoadCharacter {0} load failed", name));
        co_yield AssetHandle();
        co_return;
    }
    co_yield AssetHandle::Make(std::make_shared<Ref<SceneObject>>(character));
}

engine::Routine CharacterGenerator::ConfigureReady() {
    auto self = shared_from_this();
    // Base models are shared class-wide, so a character whose base is already in the map goes
    // straight on to its elements.
    if (!IsContainsCurrentCharacterBase()) {
        S().ms_CharacterBaseNameDownload.push_back(m_CurrentCharacterName);
        co_await LoadCurrentCharacterBase();
    }
    // The base load has ended; a base that loaded as nothing ends the load here
    // (Generate reports it) instead of waiting for it for ever.
    if (!IsContainsCurrentCharacterBase()) {
        engine::Log::Error(engine::Format("CharacterGenerator: the base model {0} cannot be loaded", m_CurrentCharacterName));
        co_return;
    }
    // Copied out first, so that no iterator into m_CurrentConfiguration is held across the waits
    // below.
    std::vector<ElementPtr> elements;
    for (const auto& [part, element] : m_CurrentConfiguration) elements.push_back(element);
    // One element at a time: LoadCharacterElement keeps its requests in members of this object and
    // reads them after waiting, so parallel calls would overwrite each other's requests.
    for (const ElementPtr& element : elements) co_await LoadCharacterElement(element, m_elementFolder);
}

engine::Routine CharacterGenerator::LoadCurrentCharacterBase() {
    auto self = shared_from_this();
    // Taken before the first wait, so the request, the map entry and the recorded bundle name
    // agree on one key.
    const std::string key = m_CurrentCharacterName;
    co_await InitializeManifest(kBaseFolder, kBaseManifest);
    auto op = AssetBundleManager::LoadAssetAsync(key, key, kBaseFolder, engine::AssetKind::Template, false);
    co_await UntilDone(op);
    ObjectTemplatePtr model = op ? op->GetAsset().As<const nlohmann::json>() : nullptr;
    if (!model) co_return;
    S().ms_CharacterBaseObject.try_emplace(key, model);  // the first load to finish wins
    // Recorded even when try_emplace kept an earlier model, since this load made a request of its
    // own.
    S().ms_CharacterBundleNames.push_back(key);
}

engine::Routine CharacterGenerator::LoadCharacterElement(ElementPtr element, std::string folder) {
    auto self = shared_from_this();
    const std::string bundle = ElementBundle(*element);
    m_requestMat01 = AssetBundleManager::LoadAssetAsync(bundle, element->m_matName, folder, engine::AssetKind::Material, false);
    co_await UntilDone(m_requestMat01);
    // A request that yields nothing stores null over any earlier value in the shared row.
    // InstanceElement later reports a null _Object and leaves the element out.
    element->material1 = m_requestMat01 ? m_requestMat01->GetAsset<engine::Material>() : nullptr;
    // The bundle is recorded once per request: an element with one material adds its name twice,
    // one with two materials three times.
    S().ms_CharacterBundleNames.push_back(bundle);
    if (!element->m_matName2.empty()) {
        m_requestMat02 = AssetBundleManager::LoadAssetAsync(bundle, element->m_matName2, folder, engine::AssetKind::Material, false);
        co_await UntilDone(m_requestMat02);
        element->material2 = m_requestMat02 ? m_requestMat02->GetAsset<engine::Material>() : nullptr;
        S().ms_CharacterBundleNames.push_back(bundle);
    }
    requestElement = AssetBundleManager::LoadAssetAsync(bundle, element->ModelAssetName(), folder, engine::AssetKind::Template, false);
    co_await UntilDone(requestElement);
    S().ms_CharacterBundleNames.push_back(bundle);
    element->_Object = requestElement ? requestElement->GetAsset().As<const nlohmann::json>() : nullptr;
}

// The counterpart of LoadCharacterElement without waiting: it reads from bundles that are already
// loaded and records no names for unloading. An element whose bundle is not loaded keeps the
// assets it had.
void CharacterGenerator::LoadConfigCharacterElement() {
    for (const auto& [part, element] : m_CurrentConfiguration) {
        const std::string bundle = ElementBundle(*element);
        std::string error;
        AssetBundles::LoadedAssetBundle* loaded = AssetBundleManager::GetLoadedAssetBundle(bundle, error);
        if (!loaded || !loaded->m_AssetBundle) {
            engine::Log::Error(engine::Format("LoadConfigCharacterElement:: GetLoadedAssetBundle {0} failed, error = {1}", bundle, error));
            continue;
        }
        engine::AssetBundle& b = *loaded->m_AssetBundle;
        element->material1 = b.LoadAsset(element->m_matName, engine::AssetKind::Material).As<engine::Material>();
        if (!element->m_matName2.empty())
            element->material2 = b.LoadAsset(element->m_matName2, engine::AssetKind::Material).As<engine::Material>();
        element->_Object = b.LoadAsset(element->ModelAssetName(), engine::AssetKind::Template).As<const nlohmann::json>();
    }
}

bool CharacterGenerator::IsContainsCurrentCharacterBase() const {
    return S().ms_CharacterBaseObject.contains(m_CurrentCharacterName);
}

bool CharacterGenerator::IsDownloaded(std::string_view style) {
    std::string character;
    const Configuration config = PrepareConfigureStatic(style, character);
    bool all = AssetBundleManager::IsAssetBundleLoaded(character);
    // The check stands to the left of &&, so it runs for each element even after an earlier one
    // was missing. Elements that are not in the table were dropped from config and do not affect
    // the answer.
    for (const auto& [part, element] : config) all = AssetBundleManager::IsAssetBundleLoaded(ElementBundle(*element)) && all;
    return all;
}

void CharacterGenerator::UnLoadBundles() {
    _UnLoadBundles(S().ms_CharacterBundleNames);
    // Emptied after the hand-over, so the next call does not release the same entries again.
    S().ms_CharacterBundleNames.clear();
}

// Drops the shared base models, so the next ConfigureReady loads its base again. A model that a
// caller still holds stays alive through its own pointer.
void CharacterGenerator::UnLoadAssets() { S().ms_CharacterBaseObject.clear(); }

// ---------------------------------------------------------------- building

Ref<SceneObject> CharacterGenerator::Generate() {
    ObjectTemplatePtr base = CharacterBaseObject(m_CurrentCharacterName);
    if (!base) {
        engine::Log::Error(engine::Format("CharacterGenerator  Generate Key {0} not find.", m_CurrentCharacterName));
        return nullptr;
    }
    Ref<SceneObject> root = engine::ObjectTemplate::Instantiate(*base);
    if (!root) return nullptr;
    root->SetName(m_CurrentCharacterName);
    // The bone tree is gathered while the copy is still active. AppendActive stops at an inactive
    // root, so deactivating it earlier would give an empty tree and a refusal.
    return GenerateFull(root, CreateBoneTree(root.get(), kRootBoneName));
}

// Flattens the active nodes and keeps the first one with the given name and whatever follows it in
// that order, which includes later nodes outside its subtree. For root, Bip01, Pelvis, Weapon the
// result is Bip01, Pelvis, Weapon, even if Weapon hangs on the root. The elements' bone weights
// index this list, so its order must not change.
std::vector<Ref<Transform>> CharacterGenerator::CreateBoneTree(SceneObject* root, std::string_view _rootBoneName) const {
    std::vector<Ref<Transform>> nodes;
    if (root) AppendActive(root->transform(), nodes);
    std::vector<Ref<Transform>> tree;
    bool found = false;
    for (Ref<Transform>& n : nodes) {
        if (!found && n->gameObject()->name() == _rootBoneName) found = true;
        if (found) tree.push_back(std::move(n));
    }
    return tree;
}

// Gives the position of the first node with that name, passing over null entries, or -1 when there
// is none.
int CharacterGenerator::BoneTreeIndex(const std::vector<Ref<Transform>>& _Tree, std::string_view name) {
    for (size_t i = 0; i < _Tree.size(); ++i)
        if (_Tree[i] && _Tree[i]->gameObject()->name() == name) return static_cast<int>(i);
    return -1;
}

// Returns the renderer of a new scene object that the caller has to destroy. When the copy has no
// skinned renderer, it is destroyed here and null is returned.
Ref<SkinnedMeshRenderer> CharacterGenerator::InstanceElement(const CharacterElement& _element) const {
    if (!_element._Object) {
        engine::Log::Error("CharacterElement._Object = null name = " + _element.m_objectName);
        return nullptr;
    }
    Ref<SceneObject> copy = engine::ObjectTemplate::Instantiate(*_element._Object);
    if (!copy) return nullptr;
    copy->SetName(_element.m_matName);
    Ref<engine::Renderer> renderer = copy->GetComponent<engine::Renderer>();
    if (renderer) {
        // Decided by whether the second material is loaded, not by whether the row names one. The
        // materials set here are the ones GenerateFull counts against the sub-meshes.
        if (_element.material2)
            renderer->SetSharedMaterials({_element.material1, _element.material2});
        else
            renderer->SetSharedMaterial(_element.material1);
    }
    Ref<SkinnedMeshRenderer> skinned = copy->GetComponent<SkinnedMeshRenderer>();
    if (!skinned) {
        engine::Log::Error("CharacterGenerator: element " + _element.m_objectName + " has no skinned renderer; left out");
        engine::Object::Destroy(copy.get());
    }
    return skinned;
}

// Takes over _root: it comes back inactive with the combined mesh, or is destroyed on refusal and
// null is returned. The element copies are temporary and are destroyed on either path.
Ref<SceneObject> CharacterGenerator::GenerateFull(Ref<SceneObject> _root, const std::vector<Ref<Transform>>& _boneTree) {
    std::vector<Ref<SkinnedMeshRenderer>> parts;
    auto dropParts = [&parts] {
        for (const Ref<SkinnedMeshRenderer>& p : parts)
            if (p) engine::Object::Destroy(p->gameObject());
    };
    // The order of parts fixed here carries through the weights, materials and combine entries
    // below, which must stay in step. Unfit elements are removed before anything is merged.
    for (const auto& [part, element] : m_CurrentConfiguration) {
        Ref<SkinnedMeshRenderer> r = InstanceElement(*element);
        if (!r) continue;
        const std::shared_ptr<engine::Mesh>& mesh = r->sharedMesh();
        std::string refusal;
        // Sub-meshes and materials are matched by position over the whole character. If a face
        // with two sub-meshes brought one material and hair followed with one of each, the face's
        // second sub-mesh would be drawn with the hair material.
        if (!mesh)
            refusal = "has no mesh";
        else if (mesh->subMeshCount() != static_cast<int>(r->sharedMaterials().size()))
            refusal = engine::Format("has {0} sub-meshes for {1} materials", mesh->subMeshCount(), r->sharedMaterials().size());
        if (!refusal.empty()) {
            engine::Log::Error("CharacterGenerator: element " + element->m_objectName + " " + refusal + "; left out");
            engine::Object::Destroy(r->gameObject());
            continue;
        }
        parts.push_back(r);
    }
    auto refuse = [&](const std::string& why) {
        engine::Log::Error("CharacterGenerator: " + m_CurrentCharacterName + " " + why + "; no model built");
        dropParts();
        engine::Object::Destroy(_root.get());
        return Ref<SceneObject>();
    };
    Ref<SkinnedMeshRenderer> target = _root->GetComponent<SkinnedMeshRenderer>();
    if (!target) return refuse("has no skinned renderer on its base model");
    if (_boneTree.empty()) return refuse(engine::Format("has no bone {0} in its base model", kRootBoneName));

    std::vector<engine::Matrix4x4> computed;
    computed.reserve(_boneTree.size());
    // One matrix per bone in tree order, so entry i belongs to bone i as passed to SetBones.
    for (const Ref<Transform>& bone : _boneTree) computed.push_back(bone->worldToLocalMatrix());

    std::vector<engine::BoneWeight> weights;
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<engine::CombineInstance> entries;
    for (const Ref<SkinnedMeshRenderer>& p : parts) {
        const std::shared_ptr<engine::Mesh>& mesh = p->sharedMesh();
        const auto& w = mesh->boneWeights();
        // Weights are matched to vertices by position. If a first element has 300 vertices and no
        // weights, 300 zero entries keep vertex 0 of the next element at index 300.
        if (w.empty())
            weights.resize(weights.size() + static_cast<size_t>(mesh->vertexCount()));  // unweighted: zeros keep the order
        else
            weights.insert(weights.end(), w.begin(), w.end());
        // Each character gets its own material copies, so changing one does not alter the row's
        // shared material. A null stays in the list as a placeholder, because dropping it would
        // shift the materials after it.
        for (const std::shared_ptr<engine::Material>& m : p->sharedMaterials())
            materials.push_back(m ? std::make_shared<engine::Material>(*m) : nullptr);
        // One entry per sub-mesh, while the weights above are added once per mesh: 300 vertices in
        // two sub-meshes give 300 weights and two entries.
        for (int k = 0; k < mesh->subMeshCount(); ++k) entries.push_back({mesh, k, engine::Matrix4x4::identity()});
    }
    std::shared_ptr<engine::Mesh> combined = SkinMeshCombineUtility::SkinMeshGlobalCopy(entries);
    if (!combined) return refuse("has more vertices than one mesh holds");

    // Read before SetSharedMesh below replaces the base mesh, since afterwards its bind poses
    // could no longer be reached through the renderer.
    std::vector<engine::Matrix4x4> bindposes = target->sharedMesh() ? target->sharedMesh()->bindposes() : computed;
    target->SetSharedMaterials(std::move(materials));
    target->SetSharedMesh(combined);
    combined->SetBoneWeights(std::move(weights));
    combined->SetBindposes(std::move(bindposes));
    target->SetBones(_boneTree);
    // The front node is the one named kRootBoneName, because CreateBoneTree starts its list there
    // and an empty list was refused above.
    target->SetRootBone(_boneTree.front());
    combined->RecalculateBounds();

    // The element copies can go now: the target has the combined mesh and its own material copies.
    dropParts();
    _root->SetActive(false);
    return _root;
}

// ---------------------------------------------------------------- observable

const std::vector<std::string>& CharacterGenerator::CharacterBundleNames() { return S().ms_CharacterBundleNames; }
const std::vector<std::string>& CharacterGenerator::AvailableCharacters() { return S().ms_AvailableCharacters; }
const engine::OrderedMap<std::string, std::string>& CharacterGenerator::BundleHashes() { return S().ms_BundleHash; }

// Returns a shared pointer by value, so the model outlives a later UnLoadAssets for as long as the
// caller holds it.
ObjectTemplatePtr CharacterGenerator::CharacterBaseObject(std::string_view key) {
    const ObjectTemplatePtr* p = S().ms_CharacterBaseObject.get(std::string(key));
    return p ? *p : nullptr;
}

// Replaces an existing entry, unlike a load, which keeps the first. A null model still counts as
// present for IsContainsCurrentCharacterBase, so no load is started and Generate reports the
// missing base.
void CharacterGenerator::SetCharacterBaseObject(const std::string& key, ObjectTemplatePtr model) {
    S().ms_CharacterBaseObject.insert_or_assign(key, std::move(model));
}
