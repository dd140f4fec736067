/*
 * Hands out ids for assets and finds the assets again by id and type. BindErased stores a weak
 * pointer beside the type, and FindErased turns it back into a shared one if the asset is still
 * held elsewhere. A reset empties the table but not the id counter, so an id from before it finds
 * nothing instead of another asset.
 */
#include "engine/assets/TemplateRefs.h"

#include <typeindex>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/App.h"

namespace engine {

namespace {

// The type is kept because the pointer to void no longer tells it.
struct Entry {
    std::weak_ptr<const void> asset;
    std::type_index type;
};

struct Table {
    std::unordered_map<int64_t, Entry> entries;
};

Table& T() {
    static Table table = [] {
        App::RegisterReset([] { T().entries.clear(); });
        return Table{};
    }();
    return table;
}

// Never reset: an id is never given to a second asset.
int64_t g_next = 1;

}  // namespace

int64_t TemplateRefs::BindErased(std::shared_ptr<const void> asset, const std::type_info& type) {
    // The sweep below first runs at 512 entries, then at further multiples of 256, so most binds
    // do not pay for a full pass.
    Table& t = T();
    // Drop entries whose assets are gone, now and then.
    if (t.entries.size() > 256 && t.entries.size() % 256 == 0)
        std::erase_if(t.entries, [](const auto& e) { return e.second.asset.expired(); });
    const int64_t id = g_next++;
    t.entries.emplace(id, Entry{asset, std::type_index(type)});
    return id;
}

std::shared_ptr<const void> TemplateRefs::FindErased(int64_t id, const std::type_info& type) {
    auto it = T().entries.find(id);
    // The type must be exactly the bound one, because Find casts the void pointer straight back;
    // an asset bound as a base class is not found as a derived one.
    if (it == T().entries.end() || it->second.type != std::type_index(type)) return nullptr;
    return it->second.asset.lock();
}

int64_t TemplateRefs::IdOf(const nlohmann::json& field) {
    if (!field.is_object()) return -1;
    auto it = field.find("asset");
    return it != field.end() && it->is_number_integer() ? it->get<int64_t>() : -1;
}

}  // namespace engine
