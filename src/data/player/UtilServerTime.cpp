#include "data/player/UtilServerTime.h"

#include <cstdint>

#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

namespace Util {

bool IsVaildTime(int year, int month, int day, int hour, int min, int sec, bool isBegin) {
    if (!engine::Clock::IsValidCivil(year, month, day, hour, min, sec)) {
        engine::Log::Error(engine::Format("IsVaildTime: {0}-{1}-{2} {3}:{4}:{5} is no date", year, month, day, hour,
                                          min, sec));
        return false;
    }
    // Without a data root there is no character: the check reads the root
    // only when one exists, and never makes one as a side effect.
    DB* root = DB::IsValid() ? DB::instance() : nullptr;
    ::CharDB* charDB = root != nullptr ? root->CharDB() : nullptr;
    const std::shared_ptr<CharData> charData = charDB != nullptr ? charDB->CharData() : nullptr;
    if (charData == nullptr) {
        engine::Log::Error("IsVaildTime: no character, so no server time");
        return false;
    }
    const int64_t moment = (engine::Clock::TicksFromCivil(year, month, day, hour, min, sec) -
                            engine::Clock::UnixEpochTicks) / engine::Clock::TicksPerSecond;
    const int64_t d = moment - static_cast<int64_t>(charData->CurrentServerTime());
    return isBegin ? d < 0 : d >= 0;
}

}  // namespace Util
