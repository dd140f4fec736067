#pragma once
// Bit set over the four instruction positions of a buff row: the positions
// that belong to the buff's transferred form.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EBuffTransitionInst, std::int32_t,
        (eBTI_None, 0),
        (eBTI_Inst1, 1),
        (eBTI_Inst2, 2),
        (eBTI_Inst3, 4),
        (eBTI_Inst4, 8))
