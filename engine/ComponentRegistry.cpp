#include "engine/ComponentRegistry.h"

#include <deque>
#include <unordered_map>

#include "engine/Component.h"

namespace engine {

namespace {
struct Registry {
    std::deque<ComponentType> types;  // stable addresses
    std::unordered_map<std::string, const ComponentType*> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};
// Registered types are code, not world state: no reset.
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

const ComponentType& ComponentRegistry::Enter(ComponentType type) {
    // Called once per type (from Of<T>'s own static), so no look-up by type
    // here: types of the same name in different anonymous namespaces can
    // compare equal as type_info and must still get entries of their own.
    Registry& r = R();
    r.types.push_back(std::move(type));
    const ComponentType* t = &r.types.back();
    r.byType.emplace(t->type, t);
    r.byName.emplace(t->name, t);
    return *t;
}

void ComponentRegistry::Alias(const ComponentType& type, std::string_view alias) {
    R().byName[std::string(alias)] = &type;
}

const ComponentType* ComponentRegistry::Find(std::string_view fullName) {
    Registry& r = R();
    auto it = r.byName.find(std::string(fullName));
    return it == r.byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) {
    Registry& r = R();
    auto it = r.byType.find(std::type_index(type));
    return it == r.byType.end() ? nullptr : it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view fullName) {
    const ComponentType* t = Find(fullName);
    return t ? t->create() : nullptr;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (const ComponentType& t : R().types) out.push_back(t.name);
    return out;
}

}  // namespace engine
