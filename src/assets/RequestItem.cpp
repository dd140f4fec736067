/*
 * Reads a request's asset as an object template, makes clones of it and finds a loaded scene by
 * the item's name.
 */
#include "assets/RequestItem.h"

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/SceneManager.h"

ObjectTemplatePtr RequestItem::Prefab() const { return asset.As<const nlohmann::json>(); }

engine::Ref<engine::SceneObject> RequestItem::InstancePrefab() const {
    ObjectTemplatePtr tpl = Prefab();
    if (!tpl) return nullptr;
    return engine::Object::Instantiate(*tpl);
}

engine::Scene RequestScene::Scene() const { return engine::SceneManager::GetSceneByName(name); }
