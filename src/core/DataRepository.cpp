/*
 * Keeps, for each key, an ordered list of references to bound objects in one table that is reset
 * with the world. Reads and binds reach a list through Live, which first drops the references
 * whose object has gone, so the code after it can dereference get() without a null check. A key
 * must be added before anything is bound under it; until then binding and unbinding log an error
 * and return false.
 */
#include "core/DataRepository.h"

#include <algorithm>

#include "core/Resettable.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/text/Format.h"

namespace {

constexpr const char* kNeedAddKey = "Prview Bind Need Add key";

using Table = std::unordered_map<EDataRespositoryKey, std::vector<RepositoryRef>>;

struct RepositoryState {
    Table table;
};

// Reset with the world; shared objects bound here may run destructors that
// use the table, which then find it fresh (Resettable).
RepositoryState& State() { return Resettable<RepositoryState>::Get(); }

Table& m_DataResposityTable() { return State().table; }

}  // namespace

// The first reference to an object creates its life token and later ones share it. m_Life only
// watches the token, so it expires once the object that holds it is destroyed. Engine objects are
// tracked through a second reference as well.
RepositoryRef::RepositoryRef(IRepositoryAble* object) : m_Object(object) {
    if (object == nullptr) return;
    if (auto* engineObject = dynamic_cast<engine::Object*>(object)) m_EngineObject = engineObject;
    if (!object->m_RepositoryLife) object->m_RepositoryLife = std::make_shared<IRepositoryAble*>(object);
    m_Life = object->m_RepositoryLife;
}

RepositoryRef::RepositoryRef(std::shared_ptr<IRepositoryAble> object) : RepositoryRef(object.get()) {
    m_Keep = std::move(object);
}

// HasTarget tells a plain object, for which no engine reference was set, from an engine object
// whose reference was set and now tests false. Only the second counts as gone.
IRepositoryAble* RepositoryRef::get() const {
    if (m_Object == nullptr || m_Life.expired()) return nullptr;
    if (m_EngineObject.HasTarget() && !m_EngineObject) return nullptr;
    return m_Object;
}

// The returned pointer survives the adding of other keys, since an unordered_map does not move its
// values, but not the removal of this key. Iterators into the list may be invalidated by the next
// call for the same key.
std::vector<RepositoryRef>* DataRepository::Live(EDataRespositoryKey key) {
    Table& table = m_DataResposityTable();
    auto it = table.find(key);
    if (it == table.end()) return nullptr;
    std::vector<RepositoryRef>& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [](const RepositoryRef& r) { return !r; }), list.end());
    return &list;
}

bool DataRepository::ContainsKey(EDataRespositoryKey key) { return m_DataResposityTable().count(key) != 0; }

bool DataRepository::Add(EDataRespositoryKey key) { return m_DataResposityTable().try_emplace(key).second; }

void DataRepository::Remove(EDataRespositoryKey key) {
    Table& table = m_DataResposityTable();
    auto it = table.find(key);
    if (it == table.end()) return;
    // Take the list out before it goes: a shared object may be released with it.
    std::vector<RepositoryRef> dropped = std::move(it->second);
    table.erase(it);
}

bool DataRepository::BindData(EDataRespositoryKey key, IRepositoryAble* object) {
    return Bind(key, RepositoryRef(object));
}

bool DataRepository::BindData(EDataRespositoryKey key, std::shared_ptr<IRepositoryAble> object) {
    return Bind(key, RepositoryRef(std::move(object)));
}

// On refusal the reference dies with the call, so a shared object with no other owner is
// destroyed. With uid 7 already bound, a second object reporting 7 is refused under this key but
// can still be bound under another.
bool DataRepository::Bind(EDataRespositoryKey key, RepositoryRef ref) {
    std::vector<RepositoryRef>* list = Live(key);
    IRepositoryAble* object = ref.get();
    if (object == nullptr || list == nullptr) {
        engine::Log::Error(kNeedAddKey);
        return false;
    }
    const std::int32_t uid = object->RepositoryUID();
    for (const RepositoryRef& bound : *list) {
        if (bound.get()->RepositoryUID() == uid) {
            engine::Log::Warning(engine::Format("Same Key:{0} And UID:{1} In Resposity", engine::EnumName(key), uid));
            engine::Log::Error(kNeedAddKey);
            return false;
        }
    }
    list->push_back(std::move(ref));
    return true;
}

bool DataRepository::UnBindData(EDataRespositoryKey key, IRepositoryAble* object) {
    std::vector<RepositoryRef>* list = Live(key);
    if (object == nullptr || list == nullptr) {
        engine::Log::Error(kNeedAddKey);
        return false;
    }
    auto it = std::find_if(list->begin(), list->end(), [object](const RepositoryRef& r) { return r.Is(object); });
    if (it != list->end()) {
        // Moved out first, so that a shared object released here is destroyed after the erase has
        // finished and its destructor finds the list whole.
        RepositoryRef dropped = std::move(*it);
        list->erase(it);
    }
    return true;
}

RepositoryList DataRepository::GetRepositoryDataList(EDataRespositoryKey key) { return RepositoryList(Live(key)); }
