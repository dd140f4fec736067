#pragma once
// CountdownManager: the client-side clocks, in whole seconds of real time:
// the regeneration of the main, activity and PvP keys, the hero assignment,
// friend battle and gacha timers, and the once-a-second refresh of the daily
// activity, guild war and stage timers. Server events and screens start or
// correct a countdown with Sync; each tick advances every running countdown,
// writes the values into the player records and broadcasts the screens'
// refresh codes.
//
// The tick counts whole seconds of real time since the last counted second;
// the fraction left over is kept for the next tick, so a slow frame does not
// slow the clocks. A component on the character manager's object.
#include <cstdint>
#include <unordered_map>

#include "engine/Component.h"

class CountdownManager : public engine::Component {
public:
    enum CountDownType : std::int32_t {
        eCDT_MainKey = 0,
        eCDT_ActivitiesKey = 1,
        eCDT_PVPKey = 2,
        eCDT_HeroAssign = 3,
        eCDT_FriendBattle = 4,
        eCDT_FreeGachaCD = 5,
        eCDT_GachaRemainTime = 6,
        eCDT_DailyActivityCD = 7,
        eCDT_GuildWar = 8,
        eCDT_Stage = 9,
        eCDT_Max = 10,
    };

    // One running countdown: its type and the seconds left (a marker for
    // the types that only tick).
    class CountdownTime {
    public:
        CountdownTime(int type, double time) : m_Type(type), m_Time(time) {}
        int m_Type;
        double m_Time;
    };

    // Starts or corrects the countdown of a type.
    void Sync(CountDownType type, double remainTime);
    // Stops the countdown of a type.
    void RemoveSync(CountDownType type);
    // Whether a countdown of the type runs, and its seconds left (0 when none).
    bool HasSync(CountDownType type) const { return m_kTimeList.count(type) != 0; }
    double GetSyncTime(CountDownType type) const;

    // Advances every running countdown by whole seconds, in type order.
    void CountDown(float diffSec);

    // Key regeneration: `addKeys` keys gained and `nowRemainSec` (the seconds
    // to the next key) advanced by `diffSec` with one key every
    // `recoverTime` seconds.
    static void KeyUpdate(float diffSec, float recoverTime, float& nowRemainSec, int& addKeys);

    void UpdateMainKey(float diffSec);
    void UpdateActivitiesKey(float diffSec);
    void UpdatePVPKey(float diffSec);
    void UpdateHeroAssign(float diffSec);
    void UpdateFriendBattle(float diffSec);
    void UpdateFreeGacha(float diffSec);
    void UpdateGachaRemainTime(float diffSec);
    void UpdateDailyActivityTime();
    void UpdateGuildWarTime();
    void UpdateStageTime(float diffSec);

    void Start() override;
    void Update() override;

private:
    enum class KeyKind { Main, Activities, PVP };
    void UpdateKey(KeyKind kind, CountDownType type, float diffSec);
    // The gacha timers: the seconds left fall by the elapsed seconds; once
    // below 0 the record gets 0 and the countdown ends.
    void UpdateGachaTimer(CountDownType type, float diffSec, bool freeGacha);

    // Real time since start-up up to which the seconds have been counted.
    double m_previousTime = 0.0;
    std::unordered_map<int, CountdownTime> m_kTimeList;
};
