#pragma once
// A loaded asset of any kind, as a request item holds it: shared ownership of
// the asset object together with its exact type. Loaders store what their
// kind produces (an object template, a table, a sprite, a clip, ...); readers
// take it back with As<T>(), which answers null for any other type.
#include <memory>
#include <typeinfo>

class AssetHandle {
public:
    AssetHandle() = default;
    template <class T>
    static AssetHandle Make(std::shared_ptr<T> asset) {
        AssetHandle h;
        if (asset) {
            h.m_Type = &typeid(T);
            h.m_Asset = std::const_pointer_cast<void>(std::static_pointer_cast<const void>(std::move(asset)));
        }
        return h;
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
    void Reset() {
        m_Asset.reset();
        m_Type = nullptr;
    }

private:
    std::shared_ptr<void> m_Asset;
    const std::type_info* m_Type = nullptr;
};
