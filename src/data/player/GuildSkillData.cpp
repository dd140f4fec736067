/*
 * Derives a technology's state from end times compared with the server time. The result is stored,
 * so UpdateState must run again before IsInProcessOf can notice that a time has passed.
 */
#include "data/player/GuildSkillData.h"

#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"

void GuildSkillData::UpdateState() {
    m_State = 0;
    DB* db = DB::instance();
    const std::shared_ptr<CharData>& charData = db->CharDB()->CharData();
    // Without character data, any end time above 0 counts as still running.
    const int now = charData != nullptr ? charData->CurrentServerTime() : 0;
    const std::shared_ptr<GuildData>& own = db->GuildDB()->GuildData();
    if (now < m_ResearchTime) {
        m_State = EGSS_Researching;
    } else if (m_GroupID == own->UseSkillGroup() && now < own->UseSkillTime()) {
        m_State = EGSS_USing;
    } else if (now < m_CdTime) {
        m_State = EGSS_CoolDown;
    } else if (m_GroupID == own->SkillGroup()) {
        m_State = EGSS_Mark;
    }
}
