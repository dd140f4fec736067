#pragma once
// One welfare entry of the item mall (first-deposit, monthly, growing, daily,
// weekly and continuity deposit gifts), its rewards, and the player's status
// of an entry.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/player/SAccumulateRec.h"

enum EWelfareCommandType : std::int32_t {
    eWCT_UnKnow = 0,
    eWCT_GiveItem = 1,
    eWCT_GiveCoin = 2,
    eWCT_Max = 3,
};

// One reward.
class SWelfareCommand {
public:
    EWelfareCommandType m_nWelfareCmdType = eWCT_UnKnow;
    uint32_t m_nID = 0;  // item or currency id
    uint32_t m_nCount = 0;
};

class SWelfareData {
public:
    uint32_t m_kID = 0;  // key of its status and of a claim
    EActivityType m_nActivityType = eACT_UnKnow;
    EActivityFlag m_nActivityFlag = eACF_UnKnow;
    EDepositType m_nDepositType = eEDT_None;
    // Accumulation group of a deposit entry; for a monthly gift the gift-pack
    // group of its monthly pack.
    uint32_t m_nIndexID = 0;
    uint32_t m_nBeginTime = 0;
    uint32_t m_nEndTime = 0;
    uint16_t m_nSortID = 0;
    uint16_t m_nVariable = 0;  // the accumulated count that achieves it
    uint32_t m_nActivityNameID = 0;
    std::string m_nADImageFileName;
    uint32_t m_nActivityTip = 0;
    uint32_t m_nGroupPrevIndex = 0;  // the entry before it in a continuity chain; 0 none
    std::vector<std::shared_ptr<SWelfareCommand>> m_kRewardCommand;
};

// The player's status of a welfare entry.
class SWelfareStatus {
public:
    uint32_t ID = 0;  // the entry's m_kID
    EActivityType Type = eACT_UnKnow;
    uint32_t NextRewardTime = 0;  // server seconds from which the next claim is allowed
    int16_t IsGotItem = 0;        // 1: reward taken
};
