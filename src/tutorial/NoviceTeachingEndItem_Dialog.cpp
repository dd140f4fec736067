// The dialogue step's routine.
#include "engine/Log.h"
#include "presentation/staging/cutscenes/CutsceneController.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/dialog/DialogUI.h"

engine::Routine NoviceTeachingEndItem::_DialogUI(int dialogID) {
    for (const std::string& cutscene : TzUI::DialogUI::preLoad(dialogID))
        if (CutsceneController* controller = CutsceneController::Controller())
            co_await controller->LoadCutscene(cutscene, false, true);
    co_await TzUI::MainUI::WaitLoading();
    engine::Ref<NoviceTeachingEndItem> self(this);
    TzUI::DialogOpener::ShowDialog(dialogID, nullptr, [self](TzUI::DialogUI* dialog) {
        if (!self) return;
        self->m_dialogUI = engine::Ref<TzUI::DialogUI>(dialog);
        self->m_bSetData = true;
    });
    co_await TzUI::MainUI::WaitLoading();
}
