#pragma once
// engine::Asset: a loaded asset of any kind, held with shared ownership and
// its exact type. Bundles, the built-in resources and the game's loaders hand
// assets out this way; a reader takes one back with As<T>(), which answers
// null for any other type. An asset made from a copyable type can be cloned
// (Clone), which is how a loader hands out a fresh copy of a data asset.
#include <memory>
#include <typeinfo>
#include <type_traits>

namespace engine {

class Asset {
public:
    Asset() = default;
    template <class T>
    static Asset Make(std::shared_ptr<T> asset) {
        Asset a;
        if (asset) {
            a.m_Type = &typeid(T);
            if constexpr (std::is_copy_constructible_v<std::remove_const_t<T>> &&
                          !std::is_abstract_v<std::remove_const_t<T>>) {
                a.m_Clone = [](const std::shared_ptr<void>& p) -> std::shared_ptr<void> {
                    using U = std::remove_const_t<T>;
                    return std::make_shared<U>(*static_cast<const U*>(p.get()));
                };
            }
            a.m_Asset = std::const_pointer_cast<void>(std::static_pointer_cast<const void>(std::move(asset)));
        }
        return a;
    }

    explicit operator bool() const { return m_Asset != nullptr; }
    // The asset when it was stored as a T (exact type), else null.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!m_Asset || *m_Type != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(m_Asset);
    }
    template <class T>
    bool Is() const {
        return m_Asset && *m_Type == typeid(T);
    }
    // The stored type (typeid(void) when empty).
    const std::type_info& type() const { return m_Asset ? *m_Type : typeid(void); }
    // True when both hold the same object.
    bool SameObject(const Asset& other) const { return m_Asset == other.m_Asset; }
    // A new copy of the asset when its type can be copied, else empty.
    Asset Clone() const {
        Asset a;
        if (!m_Asset || !m_Clone) return a;
        a.m_Asset = m_Clone(m_Asset);
        a.m_Type = m_Type;
        a.m_Clone = m_Clone;
        return a;
    }
    void Reset() {
        m_Asset.reset();
        m_Type = nullptr;
        m_Clone = nullptr;
    }

private:
    using CloneFn = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);
    std::shared_ptr<void> m_Asset;
    const std::type_info* m_Type = nullptr;
    CloneFn m_Clone = nullptr;
};

}  // namespace engine
