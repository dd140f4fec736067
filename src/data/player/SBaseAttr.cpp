/*
 * Fallback that GetAttr reaches only when no switch case matches.
 */
#include "data/player/SBaseAttr.h"

#include <string>

#include "engine/Log.h"

int SBaseAttr::NullAttr(EHeroAttr heroAttr) {
    engine::Log::Error("Attr Null: " + std::to_string(static_cast<int>(heroAttr)));
    return 0;
}
