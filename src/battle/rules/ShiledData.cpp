/*
 * Runs an incoming hit through the count part first and the value part second, so a blocked hit
 * never costs shield points. ComputerDamge only books losses as pending, DoComputerHarm subtracts
 * them from the stored amounts, and HitShiled separately tracks how much of the loss the bar
 * already shows. HitShiled reads the pending loss, so it has to run before DoComputerHarm clears
 * it.
 */
#include "battle/rules/ShiledData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/rules/BattleInstControler.h"
#include "battle/rules/IBattleCommandProcess.h"
#include "core/UDebug.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"

namespace {
// Callers subtract in 64 bits, so the difference cannot overflow before it is clamped. Pending
// harm may exceed the stored amount: 100 stored minus 150 pending gives 0, not -50.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}
}  // namespace

bool ShiledData::Lottery(int prob) {
    // Without a process the draw counts as lost, so nothing pierces.
    if (m_Process == nullptr) {
        engine::Log::Error("No Battle Process");
        return false;
    }
    return m_Process->Lottery(prob, true);
}

// The flag is tested first, so no draw is made while it is off. This holds for the three checks
// below too.
bool ShiledData::CheckIgnoreAtkShiledCount() { return OnceIgnoreCount && Lottery(OnceIgnoreProb); }
bool ShiledData::CheckIgnoreAtkShiledValue() { return OnceIgnoreValue && Lottery(OnceIgnoreProb); }
bool ShiledData::CheckIgnoreDefShiledCount() { return IgnoreCount >= 1 && Lottery(IgonreProb); }
bool ShiledData::CheckIgnoreDefShiledValue() { return IgnoreValue >= 1 && Lottery(IgonreProb); }

int ShiledData::RemainShiledValue() const {
    return ClampToInt(static_cast<std::int64_t>(NowShieldValue) - m_NowTurnShiledHarm);
}

int ShiledData::RemainShiledCount() const {
    return ClampToInt(static_cast<std::int64_t>(ShieldSubTimes) - m_NowTurnShiledTimeHarm);
}

float ShiledData::ShiledPer() const {
    // Uses the loss already shown, not the pending one, so the bar follows the animation: 80
    // stored, 30 shown and a total of 100 give 0.5.
    const int shown = NowShieldValue - m_NowViewerShiledHarm;
    if (shown < 1 || TotalShieldValue == 0) return 0.0f;
    return static_cast<float>(shown) / static_cast<float>(TotalShieldValue);
}

int ShiledData::ComputerDamge(int attackerId, int damage) {
    ShiledData* attacker = nullptr;
    BattleInstControler* controler = m_Process != nullptr ? m_Process->GetInstControler() : nullptr;
    // The attacker's shield object is needed for its piercing counters, not its points. If it
    // stays null, the attacker pierces nothing.
    if (controler != nullptr) attacker = controler->GenBattleInstTriggerResult(attackerId)->Shiled.get();

    // The draws are made up front in this order, even if the shield turns out to be empty. Moving
    // them into the branches would change how many draws happen and when.
    const bool onceCount = CheckIgnoreAtkShiledCount();
    const bool pierceCount = attacker != nullptr && attacker->CheckIgnoreDefShiledCount();
    const bool onceValue = CheckIgnoreAtkShiledValue();
    const bool pierceValue = attacker != nullptr && attacker->CheckIgnoreDefShiledValue();

    const int attackCount = m_Process != nullptr ? m_Process->GetEnterAttackCount() : 0;
    UDebug::LogFormat("第幾回:{0} 算之前 Damge Shild:{1}", attackCount, damage);

    if (RemainShiledCount() > 0) {
        // One count swallows the whole hit whatever its size. A hit of 0 or less uses up no count.
        if (damage > 0 && !onceCount && !pierceCount) {
            ++m_NowTurnShiledTimeHarm;
            NotifyAll();
            UDebug::LogFormat("第幾回:{0} 檔次數噸:{1}", attackCount, damage);
            return 0;
        }
        if (onceCount) {
            OnceIgnoreCount = false;
            // The chance is shared with the value flag, so it is kept while that flag is still
            // set.
            if (!OnceIgnoreValue) OnceIgnoreProb = 0;
        }
    }
    if (RemainShiledValue() >= 1) {
        if (onceValue || pierceValue) {
            if (onceCount) {
                OnceIgnoreValue = false;
                OnceIgnoreProb = 0;
            }
        } else {
            // Must be computed before the pending harm grows, since RemainShiledValue reads it.
            // With 100 left, a hit of 150 lets 50 through and books the full 150, after which the
            // remainder clamps to 0.
            const int result = std::max(0, damage - RemainShiledValue());
            m_NowTurnShiledHarm += std::max(0, damage);
            NotifyAll();
            UDebug::LogFormat("第幾回:{0} 檔護盾傷:{1}", attackCount, result);
            return result;
        }
    }
    UDebug::LogFormat("第幾回:{0} 算之後 Damge Shild:{1}", attackCount, damage);
    return damage;
}

void ShiledData::DoComputerHarm() {
    NowShieldValue -= m_NowTurnShiledHarm;
    // An overbooked loss ends at 0 here. The total is reset with it, so the next shield added
    // starts with a full bar.
    if (NowShieldValue < 1) {
        NowShieldValue = 0;
        TotalShieldValue = 0;
    }
    NotifyAll();
    ShieldSubTimes = std::max(0, ShieldSubTimes - m_NowTurnShiledTimeHarm);
    NotifyAll();
    // Cleared only after both subtractions have used them. The last notification is the one sent
    // with no harm pending.
    m_NowTurnShiledHarm = 0;
    m_NowTurnShiledTimeHarm = 0;
    m_NowViewerShiledHarm = 0;
    NotifyAll();
}

void ShiledData::AddShieldValue(int value) {
    // The total grows along with the value: 40 of 100 plus 50 becomes 90 of 150.
    TotalShieldValue += value;
    NowShieldValue += value;
    NotifyAll();
}

void ShiledData::AddShiledCount(int count) {
    ShieldSubTimes += count;
    NotifyAll();
}

void ShiledData::SubShieldValue(int value) {
    // The total stays while anything is left, so the bar drops: 90 of 150 minus 30 shows 0.4.
    NowShieldValue -= value;
    if (NowShieldValue < 1) {
        NowShieldValue = 0;
        TotalShieldValue = 0;
    }
    NotifyAll();
}

void ShiledData::SubShiledCount(int count) {
    ShieldSubTimes = std::max(0, ShieldSubTimes - count);
    NotifyAll();
}

void ShiledData::AddNowTurnHarm(int valueHarm, int countHarm) {
    m_NowTurnShiledHarm += valueHarm;
    m_NowTurnShiledTimeHarm += countHarm;
    NotifyAll();
}

void ShiledData::ClearShiled(bool clearValue, bool clearCount) {
    // Pending harm is left alone, so it still counts against points added before the next
    // DoComputerHarm.
    if (clearValue) {
        NowShieldValue = 0;
        TotalShieldValue = 0;
    }
    if (clearCount) ShieldSubTimes = 0;
}

void ShiledData::HitShiled(float percent) {
    // Calls add up: with 200 pending, 25 and then 75 percent bring the shown loss to 50 and then
    // 200.
    m_NowViewerShiledHarm += engine::SaturateToInt(m_NowTurnShiledHarm * (percent / 100.0));
    NotifyAll();
}
