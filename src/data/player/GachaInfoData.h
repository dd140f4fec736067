#pragma once
// One entry of a gacha pool, and one result of a draw as the purchase result
// delivers it (handed to the result screens, not kept).
#include <cstdint>

#include "data/player/SGetRewardData.h"

class GachaInfoData {
public:
    GachaInfoData() = default;
    GachaInfoData(ESlotItemContentType type, uint32_t id, uint32_t count)
        : item_type(type), item_id(id), drop_count(count) {}

    ESlotItemContentType item_type = ESlotItemContentType::eSICT_None;
    uint32_t item_id = 0;
    uint32_t drop_count = 0;
};

class GachaResultInfo {
public:
    uint32_t item_id = 0;
    uint32_t item_serial = 0;
    uint16_t item_type = 0;
    uint32_t item_count = 0;
    int16_t buy_type = 0;
    uint16_t hero_star = 0;  // star level of a hero result
    uint16_t star = 0;       // star level of an accessory result
};
