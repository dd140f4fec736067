#pragma once
// The base of every world item component: one per record of a field map's
// world data, made by its kind's manager (IWorldItemManager) on a child
// object of the manager's object. The manager sets the record before Init.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Vector3.h"
#include "world/scene/WorldItemData.h"

class IWorldItem : public engine::Component {
public:
    // Names the item's object; the base does nothing.
    virtual void ChangeObjName(const std::string& name) { (void)name; }
    virtual std::shared_ptr<IWorldItemData> GetWorldItemData() const = 0;
    // Places the item from its record; the base does nothing.
    virtual void Init() {}
    // Queues the item's assets; the base does nothing.
    virtual void LoadResource() {}

    void SetObjNo(int no) {
        if (m_itemData) m_itemData->m_objNo = no;
    }
    int GetObjNo() const { return m_itemData ? m_itemData->m_objNo : 0; }
    void SetObjPosition(const engine::Vector3& position) {
        if (m_itemData) m_itemData->SetObjPos(position);
    }
    engine::Vector3 GetObjPosition() const { return m_itemData ? m_itemData->m_objPos() : engine::Vector3(); }

    // Leaves its manager (the parent object's) when destroyed.
    void OnDestroy() override;

    std::shared_ptr<IWorldItemData> m_itemData;
};
