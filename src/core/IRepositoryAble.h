#pragma once
// An object that can be bound in the DataRepository under a key; its
// RepositoryUID identifies it within that key.
#include <cstdint>
#include <memory>

#include "engine/Ref.h"

namespace engine {
class Object;
}

class IRepositoryAble {
public:
    IRepositoryAble() = default;
    // A copy is another object: it is not bound anywhere.
    IRepositoryAble(const IRepositoryAble&) {}
    IRepositoryAble& operator=(const IRepositoryAble&) { return *this; }
    virtual ~IRepositoryAble() = default;

    virtual std::int32_t RepositoryUID() = 0;

private:
    friend class RepositoryRef;
    // Created when the object is first bound; the repository's weak links read
    // null once the object is destroyed.
    std::shared_ptr<IRepositoryAble*> m_RepositoryLife;
};

// The repository's hold on one bound object. Made from a plain pointer it does
// not own the object and reads null once the object is destroyed (for an engine
// object, once it is destroyed in the engine's sense); made from a shared_ptr it
// shares the ownership, so an object bound only here stays alive while bound.
class RepositoryRef {
public:
    RepositoryRef() = default;
    explicit RepositoryRef(IRepositoryAble* object);
    explicit RepositoryRef(std::shared_ptr<IRepositoryAble> object);

    // The object, or null once it is gone.
    IRepositoryAble* get() const;
    explicit operator bool() const { return get() != nullptr; }
    // Whether this holds that very object (and it is still there).
    bool Is(const IRepositoryAble* object) const { return object != nullptr && get() == object; }

private:
    IRepositoryAble* m_Object = nullptr;
    std::weak_ptr<IRepositoryAble*> m_Life;
    std::shared_ptr<IRepositoryAble> m_Keep;
    engine::Ref<engine::Object> m_EngineObject;  // set when the object is an engine object
};
