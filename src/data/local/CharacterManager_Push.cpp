/*
 * Turns game state into reminder moments and hands them to the SDK, recording each id under its
 * kind in the character manager. InitPush is the full rebuild: it clears everything, then runs the
 * setter of each kind whose switch is on. The setters work out a moment from a parameter, a timer
 * or a table row, and all of them end in Schedule, the one place that adds and records. ClearPush
 * later uses those records to withdraw a single kind. The setters test whether push is enabled but
 * not the player's own switches, which InitPush alone reads.
 */
#include "data/local/CharacterManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/local/CharacterManager_Shared.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharData.h"
#include "data/player/HeroAssignedData.h"
#include "data/tables/ActivitiesQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "platform/sdk/CvSDKCall.h"

// The local reminders scheduled with the SDK.

using namespace character_manager_detail;

namespace {

// ---- reminders ----

struct PushMoment {
    // The strings are what goes to the SDK, padded with zeros; the numbers below serve to build an
    // id. A moment cut from table text fills just the strings and leaves the numbers at 0.
    std::string date;
    std::string hour;
    std::string minute;
    int day = 0;
    int hourValue = 0;
    int minuteValue = 0;
};

// Splits a civil time into both forms: 7 March 2024, 9:05 gives "20240307", "09" and "05". Seconds
// are dropped, so a moment is rounded down to its minute.
PushMoment MomentOf(const engine::CivilTime& t) {
    PushMoment m;
    m.date = engine::Format("{0:D4}{1:D2}{2:D2}", t.year, t.month, t.day);
    m.hour = engine::Format("{0:D2}", t.hour);
    m.minute = engine::Format("{0:D2}", t.minute);
    m.day = t.day;
    m.hourValue = t.hour;
    m.minuteValue = t.minute;
    return m;
}

// Today (device-local) at the hour and minute of an hhmm number.
PushMoment TodayAt(int hhmm) {
    engine::CivilTime t = engine::Clock::LocalNow();
    // 1830 / 100 is 18 and 1830 % 100 is 30. The date stays today even if that time has already
    // passed; both callers schedule the result as daily.
    t.hour = hhmm / 100;
    t.minute = hhmm % 100;
    PushMoment m = MomentOf(t);
    return m;
}

// Device-local now plus whole seconds.
PushMoment FromNow(std::int64_t seconds) {
    // The sum is made in 64-bit ticks and then split, so minutes, days and months carry over by
    // themselves.
    return MomentOf(engine::Clock::ToCivil(engine::Clock::LocalNowTicks() + seconds * engine::Clock::TicksPerSecond));
}

// The ids scheduled of each kind, kept by the character manager (none
// without it).
std::vector<std::vector<int>>* Scheduled() {
    CharacterManager* manager = CharacterManager::instance();
    // Points at the manager's own lists, so callers change them in place. Null means there is
    // nowhere to record ids.
    return manager != nullptr ? &manager->ScheduledPushIds() : nullptr;
}

void Schedule(EPushContent kind, int pushID, ETextIndex title, const std::string& content, const PushMoment& m,
              bool daily) {
    // The SDK call comes first and does not depend on the record: without a character manager the
    // reminder is still added, but ClearPush has no id for it.
    CvSDKCall::API_LocalPushAdd(pushID, Util::GetTextIndex(title), content, m.date, m.hour, m.minute, daily);
    if (std::vector<std::vector<int>>* scheduled = Scheduled()) {
        // InitPush empties the outer list, so the first reminder after it has to bring back one
        // inner list per kind before the list is indexed. The kind must lie below ePC_Max.
        if (scheduled->size() < static_cast<size_t>(ePC_Max)) scheduled->resize(ePC_Max);
        std::vector<int>& ids = (*scheduled)[static_cast<size_t>(kind)];
        // Keeps each id once per kind. InitPush reaches both free AP setters under each of their
        // two kinds, so the same id does come here again.
        if (std::find(ids.begin(), ids.end(), pushID) == ids.end()) ids.push_back(pushID);
    }
}

// Used for reminders whose id equals their kind, hence the cast below. Just the time parameter has
// to exist; the amount is read without a found check.
void ScheduleFreeAp(int pushID, EParamIndex timeFrame, EParamIndex amount, bool log) {
    if (!CvSDKCall::API_IsPushEnable()) return;
    bool found = false;
    const int p = Util::IntParameter(timeFrame, &found);
    if (!found) return;
    const PushMoment m = TodayAt(p);
    if (log) engine::Log::Warning(engine::Format("ePC_GetFreeApA Time Day{0} Hour{1} , Min{2}", m.date, m.hour, m.minute));
    // The raw hhmm number fills the first placeholder of the text, the amount the second.
    const std::string content = engine::Format(Util::GetTextIndex(eTI_1318_GetFreeAp), p, Util::IntParameter(amount));
    Schedule(static_cast<EPushContent>(pushID), pushID, eTI_1310_GetAp, content, m, true);
}

void ScheduleKeyFull(int pushID, int keys, int maxKeys, int keyTime, EParamIndex period, ETextIndex title,
                     ETextIndex content) {
    if (!CvSDKCall::API_IsPushEnable()) return;
    // Full keys need no reminder. This also keeps the factor (maxKeys - keys - 1) below from going
    // negative.
    if (keys >= maxKeys) return;
    bool found = false;
    const float recover = Util::FloatParameter(period, &found);
    if (!found) return;
    // The running key needs keyTime seconds and each further one a whole period. With 7 of 10
    // keys, 120 seconds to the next and a period of 300, that is 120 + 300 * 2 = 720 seconds.
    const std::int64_t seconds =
        static_cast<std::int64_t>(keyTime) + static_cast<std::int64_t>(engine::SaturateToInt(recover)) * (maxKeys - keys - 1);
    // The extra 60 seconds make up for the dropped seconds of a moment. Keys full at 12:00:40
    // would be announced at 12:00, too early; with the extra minute the reminder falls at 12:01.
    Schedule(static_cast<EPushContent>(pushID), pushID, title, Util::GetTextIndex(content), FromNow(seconds + 60), false);
}

// The switch that governs a reminder kind.
int SwitchOf(int kind) {
    // Indexed by the kind's number, with no range check. Kinds 0 and 1 share switch 0, and the
    // order is not a plain shift: kind 6 uses switch 6 while kind 7 uses switch 5. A new kind
    // needs its entry here, or it falls to switch 0.
    static constexpr int kSwitch[ePC_Max] = {0, 0, 1, 2, 3, 4, 6, 5, 7, 8};
    return kSwitch[kind];
}

}  // namespace

// ---- local reminders ----

void CharacterManager::InitPush() {
    // Clearing comes before any scheduling, in the SDK and in the recorded ids alike, so the two
    // stay in step. Without settings nothing is scheduled afterwards.
    CvSDKCall::API_LocalPushClearAll();
    if (std::vector<std::vector<int>>* scheduled = Scheduled()) scheduled->clear();
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    for (int kind = 0; kind < ePC_Max; ++kind) {
        if (settings == nullptr || !settings->GetPush(SwitchOf(kind))) continue;
        switch (kind) {
            case ePC_GetFreeApA:
            case ePC_GetFreeApB:
                SetPushByFreeApA();
                SetPushByFreeApB();
                break;
            case ePC_MainKey: SetPushByMainKey(); break;
            case ePC_ActivityKey: SetPushByActivitiesKey(); break;
            case ePC_PVPKey: SetPushByPVPKey(); break;
            case ePC_MazeMap: SetPushByMazeMap(); break;
            case ePC_GuildBattle: SetPushByGuildBattle(); break;
            case ePC_EventOpen: SetPushByEventBeginTime(); break;
            // Kinds without a setter are passed over even when their switch is on.
            default: break;
        }
    }
}

void CharacterManager::SetPushByFreeApA() {
    ScheduleFreeAp(ePC_GetFreeApA, e53_DailyFreeAPTimeFrameA, e54_DailyFreeAPAmountA, true);
}

void CharacterManager::SetPushByFreeApB() {
    ScheduleFreeAp(ePC_GetFreeApB, e55_DailyFreeAPTimeFrameB, e56_DailyFreeAPAmountB, false);
}

void CharacterManager::SetPushByMainKey() {
    // Reads the key count, maximum and timer as they stand now; the reminder does not follow later
    // changes, so it has to be set again when keys are spent or gained.
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) return;
    ScheduleKeyFull(ePC_MainKey, me->MainKey(), me->MaxMainKey(), me->MainKeyTime(), e47_ApRecoverPointPerSec,
                    eTI_1311_MainKeyFull, eTI_1319_MainKeyFull);
}

void CharacterManager::SetPushByActivitiesKey() {
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) return;
    ScheduleKeyFull(ePC_ActivityKey, me->ActivitiesKey(), me->MaxActivitiesKey(), me->ActivitiesKeyTime(),
                    e49_ActivitiesKeyRecoverPerSec, eTI_1312_ActivityKeyFull, eTI_1320_ActivityKeyFull);
}

void CharacterManager::SetPushByPVPKey() {
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) return;
    ScheduleKeyFull(ePC_PVPKey, me->PVPKey(), me->MaxPVPKey(), me->PVPKeyTime(), e51_PVPKeyRecoverPerSec,
                    eTI_1313_PVPKeyFull, eTI_1321_PVPKeyFull);
}

void CharacterManager::SetPushByMazeMap() {
    if (!CvSDKCall::API_IsPushEnable()) return;
    std::shared_ptr<::HeroAssignedData> assigned = GetHeroAssignedData();
    if (!assigned) return;
    for (int slot = 0; slot < 4; ++slot) {
        std::shared_ptr<AssignData> assign = assigned->GetHeroAssigned(slot);
        // Skips empty slots and assignments that have already run out, since their moment would
        // not lie ahead.
        if (!assign || assign->LeftTime <= 0) continue;
        const PushMoment m = FromNow(assign->LeftTime);
        // The id is built from the end moment, not from the slot: day 15 at 8:30 gives 150000 +
        // 800 + 30 = 150830, plus the kind's number. This is what the numeric fields of PushMoment
        // are for.
        const int pushID = m.day * 10000 + m.hourValue * 100 + m.minuteValue + ePC_MazeMap;
        engine::Log::Warning(
            engine::Format("ePC_MazeMap id{0} Time Day{1} Hour{2} , Min{3}", pushID, m.date, m.hour, m.minute));
        Schedule(ePC_MazeMap, pushID, eTI_1314_MapMazeBack, Util::GetTextIndex(eTI_1322_MapMazeFinish), m, false);
    }
}

void CharacterManager::SetPushByGuildBattle() {
    if (!CvSDKCall::API_IsPushEnable()) return;
    bool found = false;
    // An hhmm number as well, repeated daily; a missing parameter means no reminder.
    const int p = Util::IntParameter(e454_PushGuildBattleTime, &found);
    if (!found) return;
    Schedule(ePC_GuildBattle, ePC_GuildBattle, eTI_1316_GuildBattleOpen, Util::GetTextIndex(eTI_1317_GuildBattleContent), TodayAt(p),
             true);
}

void CharacterManager::SetPushByEventBeginTime() {
    if (!CvSDKCall::API_IsPushEnable()) return;
    const ActivitiesQueryTable* activities = QueryDB::Activities();
    if (activities == nullptr) return;
    for (int i = 0; i < activities->GetDataCount(); ++i) {
        const ActivitiesQueryRow* row = activities->GetDataByIndex(i);
        // A begin time of 0 marks a row without one and is skipped silently, unlike a malformed
        // time, which is logged.
        if (row == nullptr || row->m_BeginTime == 0) continue;
        const std::string digits = std::to_string(row->m_BeginTime);
        // The fixed cuts below need 12 digits. Longer numbers pass, and whatever follows the
        // minutes is ignored.
        if (digits.size() < 12) {
            engine::Log::Error(engine::Format("Activity {0}: begin time {1} is not yyyyMMddHHmm", row->m_ID, digits));
            continue;
        }
        // The limit is checked by subtraction because the sum EVENT_PUSH_ID_BASE + m_ID could
        // itself overflow an int. Negative ids are refused so that event ids do not fall below the
        // base.
        if (row->m_ID < 0 || row->m_ID > INT32_MAX - EVENT_PUSH_ID_BASE) {
            engine::Log::Error(engine::Format("Activity {0}: no reminder id for this activity id", row->m_ID));
            continue;
        }
        PushMoment m;
        // 202403151830 becomes "20240315", "18" and "30". The digits go to the SDK as they are,
        // with no time zone conversion.
        m.date = digits.substr(0, 8);
        m.hour = digits.substr(8, 2);
        m.minute = digits.substr(10, 2);
        const std::string content = engine::Format(Util::GetTextIndex(eTI_1389_EventOpenContent), row->m_Name);
        Schedule(ePC_EventOpen, EVENT_PUSH_ID_BASE + row->m_ID, eTI_1388_EventOpenTitle, content, m, false);
    }
}

void CharacterManager::ClearPush(EPushContent kind) {
    std::vector<std::vector<int>>* scheduled = Scheduled();
    // The lists are empty until something has been scheduled after InitPush, so a valid kind can
    // still lie beyond their size.
    if (scheduled == nullptr || kind < 0 || static_cast<size_t>(kind) >= scheduled->size()) return;
    std::vector<int>& ids = (*scheduled)[static_cast<size_t>(kind)];
    for (int id : ids) CvSDKCall::API_LocalPushClear(id);
    // Empties the kind's ids but keeps its slot, so the positions of the other kinds do not move.
    ids.clear();
}
