/*
 * Keeps the collection count in a function-local static whose first use also registers its zeroing
 * with App.
 */
#include "engine/GC.h"

#include "engine/App.h"

namespace engine {
namespace {
int& Count() {
    static int count = 0;
    static const bool registered = [] {
        App::RegisterReset([] { Count() = 0; });
        return true;
    }();
    (void)registered;
    return count;
}
}  // namespace

void GC::Collect() { ++Count(); }

int GC::CollectionCount() { return Count(); }

}  // namespace engine
