#pragma once
// What every fuzz target shares: a quiet log (the parsers log each refusal,
// which would drown the fuzzer's own lines) and a fresh world per input.
#include "engine/App.h"
#include "engine/Log.h"

namespace tzfuzz {

inline void FreshWorld() {
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
}

}  // namespace tzfuzz
