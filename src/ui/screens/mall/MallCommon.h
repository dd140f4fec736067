#pragma once
// What the item mall screens share: the item-mall store, the character, node
// lookups, picture names without ".png", and the openers of a screen or a
// window loaded on behalf of an object (destroyed on arrival when that
// object is gone).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/player/ECurrencyType.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/Show.h"
#include "ui/framework/UIName.h"

class CharData;
class ItemmallData;

namespace TzUI {

class UI;
class WindowUI;

namespace mall {

ItemmallData* Store();
std::shared_ptr<CharData> Me();

// The component T on the node at that path below root (null when either is missing).
template <class T>
engine::Ref<T> Find(engine::SceneObject* root, const std::string& path) {
    if (root == nullptr) return engine::Ref<T>();
    engine::Ref<engine::SceneObject> node = root->FindChild(path);
    return node ? node->GetComponent<T>() : engine::Ref<T>();
}
engine::Ref<engine::SceneObject> Node(engine::SceneObject* root, const std::string& path);
// The component T of the node, added when it has none (null without a node).
template <class T>
engine::Ref<T> Ensure(const engine::Ref<engine::SceneObject>& node) {
    if (!node) return engine::Ref<T>();
    engine::Ref<T> c = node->GetComponent<T>();
    return c ? c : node->AddComponent<T>();
}
void SetText(engine::Component* text, const std::string& value);

// Every ".png" removed from a picture name.
void StripPng(std::string& name);
std::string WithoutPng(std::string name);

// Paid or free gems.
inline bool IsGem(ECurrencyType currency) { return currency == eCI_PayGem || currency == eCI_FreeGem; }

// A screen loaded without init on behalf of `owner`: `arrive` sets its
// fields, then it is pushed; destroyed unopened when an owner was given and
// is gone by then (a null owner never goes). Nothing when that screen is
// open already.
void OpenScreenFor(engine::Ref<engine::Component> owner, UIName::EUI screen, std::function<void(UI&)> arrive);
// A window loaded on behalf of `owner`: `arrive` gets it (its fields and
// Init are the caller's); destroyed when the owner is gone by then.
void OpenWindowFor(engine::Ref<engine::Component> owner, UIName::EUI window, std::function<void(WindowUI&)> arrive);

}  // namespace mall
}  // namespace TzUI
