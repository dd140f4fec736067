#pragma once
// The resource loader as the staged presentation reaches it (ResourceLoader
// Adapter): every audio, effect and template load of these parts goes
// through it. Null while no loader is set.
class ILoadAdapter;

struct StagingLoader {
    static ILoadAdapter* Adapter();
};
