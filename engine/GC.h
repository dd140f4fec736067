#pragma once
// engine::GC: the garbage collection of the runtime this stands in for. Memory
// here is held with shared ownership and freed when the last holder lets go,
// so a collection frees nothing more; it is recorded, so that a caller's
// memory recycle can be observed. The count is reset with the world.
namespace engine {

class GC {
public:
    static void Collect();
    // Collections since the world began.
    static int CollectionCount();
};

}  // namespace engine
