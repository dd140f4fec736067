/*
 * Satisfies the owner interface with a constant 0, so this id cannot tell buffs apart.
 */
#include "battle/rules/BuffCommandData.h"

#include "engine/Log.h"

int BuffCommandData::GetID() {
    engine::Log::Error("BuffCommandData.GetID is not implemented");
    return 0;
}
