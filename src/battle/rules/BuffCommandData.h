#pragma once
// The state of one applied buff, written from the request and the buff row
// of the applied form. It owns the buff's instructions (IInstOwner).
#include "battle/rules/IInstOwner.h"
#include "data/tables/EBuffFlag.h"
#include "data/tables/EBuffTransitionMethod.h"
#include "data/tables/EBuffType.h"

class BuffCommandData : public IInstOwner {
public:
    static constexpr float BUFF_TIMEBASE = 10.0f;

    // No buff rule asks a buff for an id through its owner interface: logs
    // the error and gives 0.
    int GetID() override;

    int buffID = 0;
    bool isTransferBuff = false;
    EBuffFlag buffFlag = eBF_None;
    EBuffTransitionMethod buffTransMethod = eBTM_None;
    float buffTransCD = 0.0f;
    float buffTransRemainCD = 0.0f;  // 0 when made; kept by refreshes
    int highPriority = 0;
    int lowPriority = 0;
    float buffRemainTime = 0.0f;  // turns; -2 eternal
    int buffStack = 0;
    int buffExeInterval = 0;  // cycle of the buff's periodic instructions
    float buffLastExeRemainTime = 0.0f;
    EBuffType buffType = eBFT_None;

    bool HasFlag(EBuffFlag flag) const { return (static_cast<int>(buffFlag) & static_cast<int>(flag)) != 0; }
};
