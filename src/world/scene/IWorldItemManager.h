#pragma once
// The base of the managers of the world item kinds: one component per kind
// on a child object of the world manager, the item objects below it. It
// keeps the item objects in creation order and the records beside them.
//
// Numbers: with m_autoRenameUpdate on (every kind but the trigger volumes
// and world events) the items are numbered 1, 2, ... in list order after
// generation, whatever the asset stored, so the numbers the server sends
// (born points, generators) are positions in the data list. An item removed
// during the stage leaves its place empty: the others keep their numbers.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "world/scene/IWorldItem.h"

class IWorldItemManager : public engine::Component {
public:
    using DataList = std::vector<std::shared_ptr<IWorldItemData>>;

    // Makes one item per record (a number that has an item is skipped),
    // then numbers them when renaming is on.
    template <class T>
    void GenerateControllers() {
        if (m_controllerDataList) {
            const DataList records = *m_controllerDataList;
            for (const std::shared_ptr<IWorldItemData>& record : records) {
                if (!record || IsControllerExist<T>(record->m_objNo)) continue;
                engine::Ref<engine::SceneObject> object = NewController<T>();
                if (!object) continue;
                if (engine::Ref<T> item = object->GetComponent<T>()) ComponentInit(*item, record);
            }
        }
        if (m_autoRenameUpdate) RenameController();
    }
    // Stores the record in the item and lets it place itself.
    virtual void ComponentInit(IWorldItem& item, std::shared_ptr<IWorldItemData> record);
    // Queues the kind's assets; the base does nothing.
    virtual void LoadResource() {}
    // Removes the record at index from the world data's list of the kind;
    // the base does nothing.
    virtual void RemoveDataOnWorldManagerList(int index) { (void)index; }

    // The records (shared with the world data), in order.
    template <class T>
    void SetDataList(const std::vector<std::shared_ptr<T>>& list) {
        m_controllerDataList.emplace(list.begin(), list.end());
    }
    void Register(engine::SceneObject* object);
    // A new object with a new T, registered, below the manager's object.
    template <class T>
    engine::Ref<engine::SceneObject> NewController() {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("WorldItem", transform());
        object->template AddComponent<T>();
        Register(object.get());
        return object;
    }
    template <class T>
    bool IsControllerExist(int no) const {
        return static_cast<bool>(GetControllerCompByNo<T>(no));
    }
    template <class T>
    engine::Ref<T> GetControllerCompByNo(int no) const {
        return FindItem<T>([no](T& item) { return item.GetObjNo() == no; });
    }
    int GetControllerAmount() const { return static_cast<int>(m_controllerList.size()); }
    // Calls fn with every live item of type T, in order; stops at the first
    // call that answers true and gives that item (none when no call did).
    template <class T, class F>
    engine::Ref<T> FindItem(F&& fn) const {
        for (const engine::Ref<engine::SceneObject>& object : std::vector(m_controllerList)) {
            if (!object) continue;
            if (engine::Ref<T> item = object->GetComponent<T>(); item && fn(*item)) return item;
        }
        return {};
    }
    template <class T, class F>
    void ForEachItem(F&& fn) const {
        FindItem<T>([&](T& item) {
            fn(item);
            return false;
        });
    }
    // Every item queues its assets.
    void LoadItemResources() const {
        ForEachItem<IWorldItem>([](IWorldItem& item) { item.LoadResource(); });
    }
    bool CheckControllerNoExist(int no) const;
    // Numbers the items 1, 2, ... in order and gives each its default name.
    void RenameController();
    // Forgets the item and its record and drops the record from the world data.
    void UnRegister(IWorldItem* item);

    std::vector<engine::Ref<engine::SceneObject>> m_controllerList;
    std::optional<DataList> m_controllerDataList;
    bool m_autoRenameUpdate = true;
};
