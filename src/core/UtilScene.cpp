/*
 * Looks up scene nodes by path or name and switches them, and picks one name from a sound list.
 * The node helpers do nothing on a null start object, and only Find logs a path that leads
 * nowhere. RandomOneSnd takes its candidates from GetRandomSndList and keeps them in a Resettable
 * scratch list that the next call overwrites.
 */
#include "core/UtilScene.h"

#include "core/Resettable.h"
#include "core/TransformExtension.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/Graphic.h"

namespace Util {

namespace {
struct SoundScratch {
    std::vector<std::string> ms_RandomSoundList;
};
}  // namespace

engine::Ref<engine::Transform> Find(engine::Transform* transform, std::string_view path) {
    if (transform == nullptr) return nullptr;
    engine::Ref<engine::Transform> node = transform->Find(path);
    if (!node) engine::Log::Error(engine::Format("{0} no find :{1}", transform->gameObject()->name(), path));
    return node;
}

engine::Ref<engine::SceneObject> GetNowGameObject(engine::Transform* transform, std::string_view path, bool useNew) {
    if (transform == nullptr) return nullptr;
    engine::Ref<engine::Transform> oldNode = transform->Find(path);
    // The suffix lands on the last path segment, so a/b is paired with a/b_v2.
    engine::Ref<engine::Transform> newNode = transform->Find(std::string(path) + "_v2");
    if (oldNode && newNode) {
        newNode->gameObject()->SetActive(useNew);
        oldNode->gameObject()->SetActive(!useNew);
        return useNew ? newNode->gameObject() : oldNode->gameObject();
    }
    // With only one version present useNew has no say: the node found is switched on either way.
    engine::Ref<engine::Transform> only = oldNode ? oldNode : newNode;
    if (!only) return nullptr;
    only->gameObject()->SetActive(true);
    return only->gameObject();
}

void SetActiveChild(engine::SceneObject* go, std::string_view path, bool active) {
    if (go == nullptr) return;
    if (engine::Ref<engine::Transform> node = go->transform()->Find(path)) node->gameObject()->SetActive(active);
}

void SetActiveChildRecursive(engine::SceneObject* go, std::string_view name, bool active) {
    if (go == nullptr) return;
    // Only the first hit of the search changes; other nodes of the same name keep their state.
    if (engine::Ref<engine::Transform> node = TransformExtension::FindChildByRecursive(go->transform(), name))
        node->gameObject()->SetActive(active);
}

void SetLayerRecursively(engine::SceneObject* go, int layer) {
    if (go == nullptr) return;
    go->SetLayer(layer);
    for (int i = 0; i < go->transform()->childCount(); ++i)
        SetLayerRecursively(go->transform()->GetChild(i)->gameObject(), layer);
}

engine::Routine FixedGraphicComponentShow(engine::Ref<engine::Graphic> graphic) {
    co_await engine::NextFrame{};
    // The graphic can be destroyed during the wait, so the reference is tested after it, not
    // before.
    if (!graphic) co_return;
    graphic->SetEnabled(false);
    graphic->SetEnabled(true);
}

std::vector<std::string> GetRandomSndList(std::string_view sounds) {
    std::vector<std::string> out;
    // Only an entry of exactly one space counts as blank: "a;; ;b" gives a and b, while an entry
    // of two spaces or a name with a leading space is kept as it is.
    for (std::string& entry : engine::Split(sounds, ';'))
        if (!entry.empty() && entry != " ") out.push_back(std::move(entry));
    return out;
}

std::string RandomOneSnd(std::string_view sounds) {
    std::vector<std::string>& list = Resettable<SoundScratch>::Get().ms_RandomSoundList;
    list = GetRandomSndList(sounds);
    if (list.empty()) {
        engine::Log::Error(engine::Format("RandomOneSnd failed! [{0}]", sounds));
        return std::string();
    }
    if (list.size() == 1) return list.front();
    // The size itself is passed as the upper bound, so the index relies on Range leaving that
    // bound out.
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

void ToastMessage(const std::string& text, int size) {
    (void)text;
    (void)size;
}

void Reconnect() {}

}  // namespace Util
