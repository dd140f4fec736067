/*
 * Tells the player in a message box how many whole hours the activity keys need to recover,
 * reading the time in seconds from a parameter.
 */
#include "ui/screens/adventure/ActivityKeys.h"

#include <cmath>

#include "data/player/UtilParameter.h"
#include "data/tables/UtilTableText.h"
#include "engine/text/Format.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"

namespace TzUI::adventure {

// For example, 5400 s is 1.5 and gives 1, and 7200 s gives 2.
int RecoverHours(float seconds) { return static_cast<int>(std::trunc(seconds / 3600.0f)); }

void ShowKeysShort(bool zeroWhenMissing) {
    bool found = false;
    float seconds = Util::FloatParameter(EParamIndex::e49_ActivitiesKeyRecoverPerSec, &found);
    // Only the found flag decides here, so a parameter that was read as 0 still shows the box.
    if (!found && !zeroWhenMissing) return;
    if (!found) seconds = 0.0f;
    MainUI::ShowMessageCheckBox(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle),
                                engine::Format(Util::GetTextIndex(ETextIndex::eTI_3139_APNotEnough), RecoverHours(seconds)),
                                WindowCheck::EBtnType::eBT_Yes);
}

}  // namespace TzUI::adventure
