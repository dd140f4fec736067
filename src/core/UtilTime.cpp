/*
 * Turns seconds and clock ticks into readable text. UpdateSceneTimerUI derives a shown value and a
 * remaining value from the running time and its limit, writes the first to the label and returns
 * the second. SetBeginTime and ComputeRunTime share one stored start time, so a new start replaces
 * the earlier one and nested measurements are not kept apart.
 */
#include "core/UtilTime.h"

#include <cmath>

#include "core/Resettable.h"
#include "core/UtilText.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Text.h"

namespace {
struct BeginTime {
    int64_t ticks = 0;
};
int64_t& LoadUITime() { return Resettable<BeginTime>::Get().ticks; }

// A duration in 100-ns ticks written as a time span: hours, minutes and
// seconds with two digits each, preceded by the days and a dot from one day
// on, followed by a dot and seven digits when the seconds are not whole.
std::string TimeSpanText(int64_t ticks) {
    std::string s;
    uint64_t t;
    if (ticks < 0) {
        s = "-";
        // Adding 1 before negating keeps the lowest int64_t value from overflowing; the 1 is put
        // back once the number is unsigned.
        t = static_cast<uint64_t>(-(ticks + 1)) + 1;
    } else {
        t = static_cast<uint64_t>(ticks);
    }
    const uint64_t perSecond = static_cast<uint64_t>(engine::Clock::TicksPerSecond);
    const uint64_t days = t / static_cast<uint64_t>(engine::Clock::TicksPerDay);
    const uint64_t rest = t % static_cast<uint64_t>(engine::Clock::TicksPerDay);
    const uint64_t hours = rest / (perSecond * 3600);
    // Each unit is divided out and then cut to its own range: 5025 seconds give hour 1, 83 % 60 =
    // 23 minutes and 45 seconds.
    const uint64_t minutes = rest / (perSecond * 60) % 60;
    const uint64_t seconds = rest / perSecond % 60;
    const uint64_t fraction = rest % perSecond;
    if (days > 0) s += std::to_string(days) + ".";
    s += engine::Format("{0:D2}:{1:D2}:{2:D2}", static_cast<int64_t>(hours), static_cast<int64_t>(minutes),
                        static_cast<int64_t>(seconds));
    if (fraction != 0) s += engine::Format(".{0:D7}", static_cast<int64_t>(fraction));
    return s;
}
}  // namespace

namespace Util {

float UpdateSceneTimerUI(ETimerCountType type, float nowTimer, float maxTimer, engine::SceneObject* root,
                         engine::Text* text) {
    if (type == eTCT_None) {
        if (root != nullptr) root->SetActive(false);
        return -1.0f;
    }
    if (root != nullptr) root->SetActive(true);
    float shown = 0.0f;
    float remaining = 0.0f;
    if (type == eTCT_PosCount) {
        // The cap keeps the remaining time at 0 or above once the limit is passed: 70 of 60 shows
        // 60 and leaves 0.
        shown = nowTimer < maxTimer ? nowTimer : maxTimer;
        remaining = maxTimer - shown;
    } else if (type == eTCT_NegCount && nowTimer <= maxTimer) {
        // Past the limit this branch is skipped, and both values keep their initial 0.
        shown = remaining = maxTimer - nowTimer;
    }
    const int minutes = engine::SaturateToInt(shown / 60.0f);
    const int seconds = engine::SaturateToInt(std::fmod(shown, 60.0f));
    if (text != nullptr) text->SetText(engine::Format("{0:D2}:{1:D2}", minutes, seconds));
    return remaining;
}

void SetBeginTime() { LoadUITime() = engine::Clock::LocalNowTicks(); }

void ComputeRunTime(std::string_view message) {
    // Both readings are local time, so a device clock set back in between can give a negative
    // span, which TimeSpanText writes with a minus sign.
    const int64_t elapsed = engine::Clock::LocalNowTicks() - LoadUITime();
    engine::Log::Info(engine::Format("{0}:{1}", ColorBlue(message), ColorRed(TimeSpanText(elapsed))));
}

}  // namespace Util
