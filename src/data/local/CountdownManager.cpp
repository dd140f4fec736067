/*
 * Counts the client's timers down in whole real seconds and passes the results on. Update measures
 * the seconds, CountDown hands them to one handler per running type, and the handlers write player
 * records, raise refresh codes or call a service. All of them share the map of running countdowns:
 * Sync puts a type in, RemoveSync takes it out, and a type that is absent is not ticked. Start
 * must run before the first Update, because it sets the point from which seconds are counted.
 */
#include "data/local/CountdownManager.h"

#include <algorithm>
#include <cmath>

#include "core/RefreshBroadcast.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/IBattleStage.h"
#include "data/local/IMainMenuEffects.h"
#include "data/local/IScreenManager.h"
#include "data/local/PointManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/FriendBattle.h"
#include "data/player/FriendDB.h"
#include "data/player/HeroAssignedData.h"
#include "data/player/ItemmallData.h"
#include "data/player/UtilParameter.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "net/bridge/SendData.h"

namespace {

using TzUI::ERefresh;
using EUI = TzUI::UIName::EUI;

void Refresh(ERefresh code) { RefreshBroadcast::Raise(code); }

}  // namespace

// Overwrites the time of a running countdown or adds a new one. CountdownTime has no default
// constructor, so the map's [] operator cannot be used here.
void CountdownManager::Sync(CountDownType type, double remainTime) {
    auto it = m_kTimeList.find(type);
    if (it != m_kTimeList.end()) {
        it->second.m_Time = remainTime;
        return;
    }
    m_kTimeList.emplace(type, CountdownTime(type, remainTime));
}

void CountdownManager::RemoveSync(CountDownType type) { m_kTimeList.erase(type); }

// An absent countdown and one standing at 0 both give 0; HasSync tells them apart.
double CountdownManager::GetSyncTime(CountDownType type) const {
    auto it = m_kTimeList.find(type);
    return it != m_kTimeList.end() ? it->second.m_Time : 0.0;
}

// Without this the first Update would count all the seconds since the program started as elapsed.
void CountdownManager::Start() { m_previousTime = engine::Time::realtimeSinceStartupAsDouble(); }

void CountdownManager::Update() {
    // With 10.0 counted so far and the clock at 12.7, elapsed is 2. The counted time then moves to
    // 12.0, and the 0.7 stays for a later frame.
    const double elapsed = std::floor(engine::Time::realtimeSinceStartupAsDouble() - m_previousTime);
    // Most frames end here, before a full second has gathered. The counted time is left untouched,
    // so the fraction keeps growing.
    if (engine::SaturateToInt(elapsed) <= 0) return;
    // Only the counted seconds are taken off; the fraction counts towards the next second.
    m_previousTime += elapsed;
    CountDown(static_cast<float>(elapsed));
}

void CountdownManager::CountDown(float diffSec) {
    // Walks the type numbers rather than the map. That fixes the order, which an unordered map
    // does not, and lets handlers add or erase entries during the walk without breaking an
    // iterator.
    for (int type = 0; type < eCDT_Max; ++type) {
        if (m_kTimeList.count(type) == 0) continue;
        switch (static_cast<CountDownType>(type)) {
            case eCDT_MainKey: UpdateMainKey(diffSec); break;
            case eCDT_ActivitiesKey: UpdateActivitiesKey(diffSec); break;
            case eCDT_PVPKey: UpdatePVPKey(diffSec); break;
            case eCDT_HeroAssign: UpdateHeroAssign(diffSec); break;
            case eCDT_FriendBattle: UpdateFriendBattle(diffSec); break;
            case eCDT_FreeGachaCD: UpdateFreeGacha(diffSec); break;
            case eCDT_GachaRemainTime: UpdateGachaRemainTime(diffSec); break;
            case eCDT_DailyActivityCD: UpdateDailyActivityTime(); break;
            case eCDT_GuildWar: UpdateGuildWarTime(); break;
            case eCDT_Stage: UpdateStageTime(diffSec); break;
            default: break;
        }
    }
}

void CountdownManager::KeyUpdate(float diffSec, float recoverTime, float& nowRemainSec, int& addKeys) {
    addKeys = 0;
    // The time to the next key is used up, so at least one key is gained. With 5 seconds left, 70
    // elapsed and a period of 30, over is 65: 65 / 30 gives 2 full periods, plus the first key
    // makes 3.
    if (nowRemainSec <= diffSec) {
        const float over = diffSec - nowRemainSec;
        addKeys = engine::SaturateToInt(over / recoverTime) + 1;
        // The rest of the unfinished period: 30 - (65 mod 30) = 25 seconds. When over is an exact
        // multiple the result is a full period, never 0. recoverTime must be above 0, which
        // UpdateKey checks before calling.
        nowRemainSec = recoverTime - std::fmod(over, recoverTime);
    } else {
        nowRemainSec -= diffSec;
    }
}

void CountdownManager::UpdateMainKey(float diffSec) { UpdateKey(KeyKind::Main, eCDT_MainKey, diffSec); }
void CountdownManager::UpdateActivitiesKey(float diffSec) {
    UpdateKey(KeyKind::Activities, eCDT_ActivitiesKey, diffSec);
}
void CountdownManager::UpdatePVPKey(float diffSec) { UpdateKey(KeyKind::PVP, eCDT_PVPKey, diffSec); }

// One routine for the three key kinds: it reads the kind's count, maximum and period, lets
// KeyUpdate do the arithmetic, then writes the result to the player record and to the countdown.
// The record gets whole seconds, while the countdown keeps the fraction.
void CountdownManager::UpdateKey(KeyKind kind, CountDownType type, float diffSec) {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me) return;
    int keys = 0, maxKeys = 0;
    // The main key's period is the starting value, so the Main case below does not set it.
    EParamIndex period = e47_ApRecoverPointPerSec;
    switch (kind) {
        case KeyKind::Main:
            keys = me->MainKey();
            maxKeys = me->MaxMainKey();
            break;
        case KeyKind::Activities:
            keys = me->ActivitiesKey();
            maxKeys = me->MaxActivitiesKey();
            period = e49_ActivitiesKeyRecoverPerSec;
            break;
        case KeyKind::PVP:
            keys = me->PVPKey();
            maxKeys = me->MaxPVPKey();
            period = e51_PVPKeyRecoverPerSec;
            break;
    }
    // The two setters pick the record's field by kind, so the code below stays the same for all
    // three.
    const auto setTimer = [&](int value) {
        switch (kind) {
            case KeyKind::Main: me->SetMainKeyTime(value); break;
            case KeyKind::Activities: me->SetActivitiesKeyTime(value); break;
            case KeyKind::PVP: me->SetPVPKeyTime(value); break;
        }
    };
    const auto setKeys = [&](int value) {
        switch (kind) {
            case KeyKind::Main: me->SetMainKey(value); break;
            case KeyKind::Activities: me->SetActivitiesKey(value); break;
            case KeyKind::PVP: me->SetPVPKey(value); break;
        }
    };

    // At or above the maximum nothing regenerates. Both clocks go to 0 and the count is left
    // alone, so keys above the maximum are not cut back.
    if (keys >= maxKeys) {
        setTimer(0);
        Sync(type, 0);
        return;
    }
    bool found = false;
    const float recover = Util::FloatParameter(period, &found);
    if (!found) return;
    // Written as a negated comparison so that NaN is refused too. A period of 0 would be a
    // division by zero in KeyUpdate.
    if (!(recover > 0.0f)) {
        engine::Log::Error(engine::Format("Key recover period {0} of parameter {1} is not above 0", recover,
                                          static_cast<int>(period)));
        return;
    }
    auto it = m_kTimeList.find(type);
    // CountDown calls just for running types, but the Update...Key methods are public and may be
    // called without a countdown.
    if (it == m_kTimeList.end()) return;

    float remain = static_cast<float>(it->second.m_Time);
    int added = 0;
    KeyUpdate(diffSec, recover, remain, added);
    setTimer(engine::SaturateToInt(remain));
    if (added != 0) {
        keys += added;
        // A long gap can bring more keys than fit: 8 of 10 with 5 gained stops at 10. The timer
        // written a moment ago is then replaced by 0.
        if (keys >= maxKeys) {
            keys = maxKeys;
            setTimer(0);
        }
        setKeys(keys);
        if (kind == KeyKind::Main) Service<IMainMenuEffects>::Get().ShowGainKeyEffect();
        // The count is refreshed when keys were gained; the time refresh further down is raised on
        // each tick that gets that far.
        Refresh(ERefresh::eER_Menu_Key);
    }
    Sync(type, remain);
    Refresh(ERefresh::eER_Menu_Time);
}

void CountdownManager::UpdateHeroAssign(float diffSec) {
    std::shared_ptr<HeroAssignedData> assigned = CharacterManager::GetHeroAssignedData();
    bool finished = false;
    if (assigned) {
        const int elapsed = engine::SaturateToInt(diffSec);
        for (int slot = 0; slot < HeroAssignedData::ASSIGN_COUNT; ++slot) {
            std::shared_ptr<AssignData> assign = assigned->GetHeroAssigned(slot);
            // A slot counts as empty when it has neither an item nor time left. One at 0 seconds
            // that still holds an item is not skipped, so it reports finished again on later
            // ticks.
            if (!assign || (assign->ItemID < 1 && assign->LeftTime < 1)) continue;
            // Stops at 0: 3 seconds left and 5 elapsed give 0, not -2.
            assign->LeftTime = std::max(0, assign->LeftTime - elapsed);
            if (assign->LeftTime == 0) finished = true;
        }
    }
    // One request covers all slots that finished in this tick. It goes through the point manager
    // when there is one and straight to the server otherwise.
    if (finished) {
        PointManager* points = CharacterManager::instance() ? CharacterManager::instance()->PointMgr() : nullptr;
        if (points != nullptr) points->AskPoint(eHT_FindTreasure);
        else SendData::luaPoint(eHT_FindTreasure);
    }
    // Raised whether or not anything finished, as the remaining times change every tick, but just
    // while the maze screen exists.
    if (Service<IScreenManager>::Get().IsExistUI(EUI::ui_map_maze)) Refresh(ERefresh::eER_MapMaze_AssignUpdateLeftTime);
}

void CountdownManager::UpdateFriendBattle(float diffSec) {
    ::FriendDB* friends = DB::instance() ? DB::instance()->FriendDB() : nullptr;
    if (friends == nullptr || friends->RaidFightingDic().empty()) return;
    const int elapsed = engine::SaturateToInt(diffSec);
    // EndTime is lowered like a count of seconds left. The inner map's key is not changed with it,
    // so the key and the raid's EndTime drift apart, and EndTime may fall below 0.
    for (auto& [owner, raids] : friends->RaidFightingDic())
        for (auto& [endTime, raid] : raids)
            if (raid) raid->EndTime -= elapsed;
    Refresh(ERefresh::eER_FriendBattle_UpdateTime);
}

void CountdownManager::UpdateFreeGacha(float diffSec) { UpdateGachaTimer(eCDT_FreeGachaCD, diffSec, true); }

void CountdownManager::UpdateGachaRemainTime(float diffSec) {
    UpdateGachaTimer(eCDT_GachaRemainTime, diffSec, false);
}

void CountdownManager::UpdateGachaTimer(CountDownType type, float diffSec, bool freeGacha) {
    auto it = m_kTimeList.find(type);
    if (it == m_kTimeList.end()) return;
    ::ItemmallData* mall = DB::instance() ? DB::instance()->ItemmellDB() : nullptr;
    // Picks the record's field by the kind of timer. Without the record nothing is stored, but the
    // countdown still runs and ends.
    const auto store = [mall, freeGacha](double seconds) {
        if (mall == nullptr) return;
        if (freeGacha) mall->SetGachaCoolDownTime(seconds);
        else mall->SetRemainSellTime(seconds);
    };
    // Copied out first, because RemoveSync below erases the entry the iterator points to.
    double remaining = it->second.m_Time;
    // 0 still counts as running, so the end comes one step after going negative. From 1 with ticks
    // of one second the values are 0, then -1, and the next tick stores 0 and removes the
    // countdown.
    if (remaining >= 0) {
        remaining -= diffSec;
        store(remaining);
        Sync(type, remaining);
    } else {
        store(0);
        RemoveSync(type);
    }
    Refresh(freeGacha ? ERefresh::eER_Gacha_CoolDown_refresh : ERefresh::eER_Gacha_Element_Time_Refresh);
}

// Does no counting: the tick just prompts the screens, and the seconds held in the countdown stay
// as Sync left them.
void CountdownManager::UpdateDailyActivityTime() { Refresh(ERefresh::eER_DailyActivity_UpdateTime); }

void CountdownManager::UpdateGuildWarTime() { Refresh(ERefresh::eER_GWar_UpdateTime); }

void CountdownManager::UpdateStageTime(float diffSec) {
    // The stage keeps its own time; the countdown entry merely decides whether it is ticked from
    // here.
    Service<IBattleStage>::Get().Tick(diffSec);
}
