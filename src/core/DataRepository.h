#pragma once
// A process-wide registry of live objects that unrelated code must find
// without holding references to each other (the avatar, the monsters of the
// map scene, the markers of the kind of battle running).
//
// A key must be added before objects can be bound under it; removing the key
// drops its whole list. Under a key the objects keep their binding order and a
// RepositoryUID may be bound once. An object that is destroyed while bound is
// no longer found: it is dropped from its lists the next time they are used.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/IRepositoryAble.h"
#include "engine/EnumNames.h"

TZ_ENUM(EDataRespositoryKey, std::int32_t,
        (eDRK_MainPlayerInBattleScene, 0),
        (eDRK_BioActorInMapScene, 1),
        (eDRT_FakeBattleMode, 2),
        (eDRT_BattleUseBuffInject, 3),
        (eDRT_NoviceTechBattle, 4))

// What GetRepositoryDataList hands out: a key's stored list, or a list of its
// own for a key that was not added (so what one caller puts in it reaches no
// other caller).
class RepositoryList {
public:
    std::vector<RepositoryRef>& operator*() { return m_Stored != nullptr ? *m_Stored : m_Own; }
    std::vector<RepositoryRef>* operator->() { return &**this; }

private:
    friend class DataRepository;
    explicit RepositoryList(std::vector<RepositoryRef>* stored) : m_Stored(stored) {}

    std::vector<RepositoryRef>* m_Stored;
    std::vector<RepositoryRef> m_Own;
};

class DataRepository {
public:
    static bool ContainsKey(EDataRespositoryKey key);
    // True when the key was added now (with an empty list); false when it existed.
    static bool Add(EDataRespositoryKey key);
    static void Remove(EDataRespositoryKey key);

    // Binds an object the caller keeps alive (a component, or one owned elsewhere).
    static bool BindData(EDataRespositoryKey key, IRepositoryAble* object);
    // Binds an object and shares its ownership while it is bound.
    static bool BindData(EDataRespositoryKey key, std::shared_ptr<IRepositoryAble> object);
    template <class T>
    static bool BindData(EDataRespositoryKey key, const std::shared_ptr<T>& object) {
        return BindData(key, std::static_pointer_cast<IRepositoryAble>(object));
    }
    // Unbinds that very object; true when the key exists, even if it was not bound.
    static bool UnBindData(EDataRespositoryKey key, IRepositoryAble* object);

    // The first bound object if it is a T, else null (a first object of another
    // type is not skipped).
    template <class T>
    static T* GetFirstData(EDataRespositoryKey key) {
        std::vector<RepositoryRef>* list = Live(key);
        if (list == nullptr || list->empty()) return nullptr;
        return dynamic_cast<T*>(list->front().get());
    }
    // The first bound object with that uid if it is a T, else null.
    template <class T>
    static T* GetDataByUID(EDataRespositoryKey key, std::int32_t uid) {
        std::vector<RepositoryRef>* list = Live(key);
        if (list == nullptr) return nullptr;
        for (const RepositoryRef& ref : *list) {
            IRepositoryAble* object = ref.get();
            if (object->RepositoryUID() == uid) return dynamic_cast<T*>(object);
        }
        return nullptr;
    }
    // A new list of the bound objects that are T, in binding order.
    template <class T>
    static std::vector<T*> GetDatList(EDataRespositoryKey key) {
        std::vector<T*> out;
        std::vector<RepositoryRef>* list = Live(key);
        if (list == nullptr) return out;
        for (const RepositoryRef& ref : *list)
            if (T* t = dynamic_cast<T*>(ref.get())) out.push_back(t);
        return out;
    }
    // The key's own list, so changes to it change the repository; for a key not
    // added, a new empty list of the caller's own that is not stored.
    static RepositoryList GetRepositoryDataList(EDataRespositoryKey key);

private:
    // The key's list without objects that have gone, or null when the key is absent.
    static std::vector<RepositoryRef>* Live(EDataRespositoryKey key);
    static bool Bind(EDataRespositoryKey key, RepositoryRef ref);
};
