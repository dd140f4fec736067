#pragma once
// engine::TemplateRefs: assets that object templates refer to by id.
//
// A template decoded from a bundle may name an asset of its own bundle in a
// component field (a renderer's "mesh": "b2002s01.mesh"). The bundle decodes
// that asset once, binds it here and writes {"asset": id} in place of the
// name; the decoded template keeps the asset alive for as long as anyone
// holds the template, and every object made from it shares the one asset
// (as copies of a model share its mesh). A component reading the field finds
// the asset with Find while the template lives; ids are never given twice.
//
// The table holds the assets weakly and is emptied by a world reset.
#include <cstdint>
#include <memory>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class TemplateRefs {
public:
    template <class T>
    static int64_t Bind(const std::shared_ptr<T>& asset) {
        return BindErased(std::static_pointer_cast<const void>(asset), typeid(T));
    }
    // The bound asset when it is a T and still held, else null.
    template <class T>
    static std::shared_ptr<T> Find(int64_t id) {
        std::shared_ptr<const void> p = FindErased(id, typeid(T));
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(p));
    }
    // The id of a field written by the bundle ({"asset": id}), or -1.
    static int64_t IdOf(const nlohmann::json& field);

private:
    static int64_t BindErased(std::shared_ptr<const void> asset, const std::type_info& type);
    static std::shared_ptr<const void> FindErased(int64_t id, const std::type_info& type);
};

}  // namespace engine
