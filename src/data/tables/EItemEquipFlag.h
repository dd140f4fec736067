/*
 * Numbers the slots 0 to 14 as single choices, not bits: 3 is eIEF_Body. Fashion slots take 6 to 9
 * and gems 10 to 13.
 */
#pragma once
// Slot an item is worn in.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EItemEquipFlag, std::int32_t,
        (eIEF_None, 0),
        (eIEF_Weapon, 1),
        (eIEF_Head, 2),
        (eIEF_Body, 3),
        (eIEF_Hand, 4),
        (eIEF_Trophy, 5),
        (eIEF_WeaponFashion, 6),
        (eIEF_HeadFashion, 7),
        (eIEF_BodyFashion, 8),
        (eIEF_BackFashion, 9),
        (eIEF_RedGem, 10),
        (eIEF_YellowGem, 11),
        (eIEF_BlueGem, 12),
        (eIEF_GreenGem, 13),
        (eIEF_Spirit, 14))
