/*
 * Orders the grades from ECR_S_Plus at 1 to ECR_D_Minus at 15, three per letter, so a smaller
 * number is a better grade, apart from 0.
 */
#pragma once
// Letter grades of a collected hero's attributes.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(ECollectRank, std::int32_t,
        (ECR_None, 0),
        (ECR_S_Plus, 1),
        (ECR_S, 2),
        (ECR_S_Minus, 3),
        (ECR_A_Plus, 4),
        (ECR_A, 5),
        (ECR_A_Minus, 6),
        (ECR_B_Plus, 7),
        (ECR_B, 8),
        (ECR_B_Minus, 9),
        (ECR_C_Plus, 10),
        (ECR_C, 11),
        (ECR_C_Minus, 12),
        (ECR_D_Plus, 13),
        (ECR_D, 14),
        (ECR_D_Minus, 15))
