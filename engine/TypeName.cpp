/*
 * Turns compiler type names into dotted display names; TypeNameOf runs DisplayTypeName once per
 * type and serves later calls from a static map.
 */
#include "engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

std::string DisplayTypeName(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must be released with
    // std::free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    // A name that cannot be demangled is used as it came.
    std::string name = (status == 0 && demangled) ? std::string(demangled.get()) : std::string(mangled);
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        // Only a double colon becomes a dot; a single one is copied.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out.push_back('.');
            ++i;
        } else {
            out.push_back(name[i]);
        }
    }
    return out;
}

const std::string& TypeNameOf(const std::type_info& type) {
    // Type names never change during a run, so this cache needs no reset.
    static std::unordered_map<std::type_index, std::string> cache;
    auto it = cache.find(type);
    // References to unordered_map elements survive rehashing, so returned names stay valid as the
    // cache grows.
    if (it == cache.end()) it = cache.emplace(type, DisplayTypeName(type.name())).first;
    return it->second;
}

}  // namespace engine
