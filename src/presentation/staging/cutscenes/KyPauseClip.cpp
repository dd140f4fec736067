/*
 * Asks for the dialog first, then pauses the cutscene if there is one.
 */
#include "presentation/staging/cutscenes/KyPauseClip.h"

#include "core/EventKeys.h"
#include "core/EventNote.h"

void KyPauseClip::Enter() {
    EventNote::Invoke(EventKeys::SHOW_DIALOG, true);
    if (engine::Cutscene* root = cutscene()) root->Pause();
}
