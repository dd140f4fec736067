#pragma once
// The closet slots of costume items (vocabulary: includes nothing).
#include <cstdint>

enum class ECostumeTabType : int32_t { eCTT_Special = 0, eCTT_Head = 1, eCTT_Body = 2, eCTT_Back = 3, eCTT_Max = 4 };

// The slots worn as items, in the order they are loaded and bound; the body
// slot acts through the style rules instead.
inline constexpr ECostumeTabType kWornItemSlots[] = {ECostumeTabType::eCTT_Special, ECostumeTabType::eCTT_Head,
                                                     ECostumeTabType::eCTT_Back};
