/*
 * Binds a creature record to its AI table row, limits its rage and looks up its spells. The AI
 * setters lead into each other: the id is resolved to a row, and the row's lists are then viewed
 * in place, not copied. Lookups that fail give null.
 */
#include "data/player/IBioData.h"

#include "data/player/UtilParameter.h"
#include "data/tables/AIQueryTable.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"

namespace {
using Util::IntParameter;
}  // namespace

void IBioData::SetAIQueryID(int value) {
    m_AIQueryID = value;
    const AIQueryTable* ai = QueryDB::AI();
    // A missing table and an unknown id take the same path: both hand on null.
    SetAIQueryRow(ai != nullptr ? ai->GetDataByID(value) : nullptr);
}

void IBioData::SetAIQueryRow(const ::AIQueryRow* row) {
    m_AIQueryRow = row;
    if (row == nullptr) return;
    AIUseSkillProbList = {row->m_AIUseSkillProbList.data(), row->m_AIUseSkillProbList.size()};
    NormalAttackSeq = {row->m_NormalAttackSeq.data(), row->m_NormalAttackSeq.size()};
    SwitchAttackSeqCountList = {row->m_SwitchAttackSeqCountList.data(), row->m_SwitchAttackSeqCountList.size()};
}

void IBioData::SetNowAngry(int value) {
    // With parameter 467 at 2, the value is still stored at AngryTimes 0 and 1; from 2 on
    // m_NowAngry keeps what it had.
    if (AngryTimes >= IntParameter(e467_AwakeSkillTimes)) return;
    m_NowAngry = value;
    const int maxAngry = IntParameter(e466_MaxAngry);
    if (m_NowAngry > maxAngry) m_NowAngry = maxAngry;
}

const SpellQueryRow* IBioData::GetSpellInfo(ESpellClass spellClass) const {
    if (SpellInfoList == nullptr) {
        engine::Log::Error("Spell Info List is null!!");
        return nullptr;
    }
    if (SpellInfoList->empty()) {
        engine::Log::Error("Spell Info List is empty!!");
        return nullptr;
    }
    // Compared as a signed int, so a negative class is caught before the cast to size_t could turn
    // it into a huge index.
    const int index = static_cast<int>(spellClass);
    if (index < 0 || index >= static_cast<int>(SpellInfoList->size())) {
        engine::Log::Error("index Over Spell Info List !!");
        return nullptr;
    }
    return (*SpellInfoList)[static_cast<size_t>(index)];
}
