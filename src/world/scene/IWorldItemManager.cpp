/*
 * Keeps a manager's item objects and their shared records in step while items are set up, numbered
 * and destroyed. A record goes into its item before the item places itself, and numbering writes
 * back into that same record. Destruction runs the other way: the item looks for its manager on
 * the parent object, and the manager drops the record, the object and the world data entry by one
 * index.
 */
#include "world/scene/IWorldItemManager.h"

#include "engine/Log.h"
#include "engine/text/Format.h"

void IWorldItem::OnDestroy() {
    engine::Transform* parent = transform()->parent().get();
    if (parent == nullptr) return;
    if (engine::Ref<IWorldItemManager> manager = parent->gameObject()->GetComponent<IWorldItemManager>())
        manager->UnRegister(this);
}

void IWorldItemManager::ComponentInit(IWorldItem& item, std::shared_ptr<IWorldItemData> record) {
    item.m_itemData = std::move(record);
    item.Init();
}

void IWorldItemManager::Register(engine::SceneObject* object) {
    if (object == nullptr) return;
    for (const engine::Ref<engine::SceneObject>& held : m_controllerList)
        if (held.get() == object) return;
    m_controllerList.emplace_back(object);
}

bool IWorldItemManager::CheckControllerNoExist(int no) const {
    if (!m_controllerDataList) return false;
    return std::any_of(m_controllerDataList->begin(), m_controllerDataList->end(),
                       [no](const std::shared_ptr<IWorldItemData>& r) { return r && r->m_objNo == no; });
}

void IWorldItemManager::RenameController() {
    int counter = 0;
    for (const engine::Ref<engine::SceneObject>& object : m_controllerList) {
        if (!object) continue;
        engine::Ref<IWorldItem> item = object->GetComponent<IWorldItem>();
        if (!item || !item->m_itemData) continue;
        // Dead objects and items without a record use up no number: with the second of three
        // objects gone, the others become 1 and 2.
        item->m_itemData->m_objNo = ++counter;
        item->ChangeObjName("");
    }
}

void IWorldItemManager::UnRegister(IWorldItem* item) {
    if (item == nullptr || !m_controllerDataList) return;
    DataList& records = *m_controllerDataList;
    auto found = std::find(records.begin(), records.end(), item->m_itemData);
    // An item without a record must not match an empty slot in the list. A second call for the
    // same item no longer finds its record and changes nothing.
    if (!item->m_itemData || found == records.end()) return;
    // The index is taken before the erase, which invalidates the iterator.
    const int index = static_cast<int>(found - records.begin());
    records.erase(found);
    if (index < static_cast<int>(m_controllerList.size()))
        m_controllerList.erase(m_controllerList.begin() + index);
    RemoveDataOnWorldManagerList(index);
    // The others keep their numbers: the server's born point and generator
    // numbers still name the same items for the rest of the stage.
}
