// The dialogue and pop-out window steps' routines.
#include "engine/Log.h"
#include "presentation/staging/cutscenes/CutsceneController.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "tutorial/WindowNovice.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/dialog/DialogUI.h"

// Shows a dialogue or a pop-out window for a tutorial step and keeps a reference to what was
// opened. Both routines hand a callback to the UI layer, and that callback stores the reference
// and sets m_bSetData, so the flag stays untouched until the dialogue or window has been
// delivered. The dialogue routine first loads the needed cutscenes one after another.
engine::Routine NoviceTeachingEndItem::_DialogUI(int dialogID) {
    for (const std::string& cutscene : TzUI::DialogUI::preLoad(dialogID))
        if (CutsceneController* controller = CutsceneController::Controller())
            co_await controller->LoadCutscene(cutscene, false, true);
    co_await TzUI::MainUI::WaitLoading();
    // The callback holds its own reference and tests it before use, because the item may be gone
    // when the dialogue arrives.
    engine::Ref<NoviceTeachingEndItem> self(this);
    TzUI::DialogOpener::ShowDialog(dialogID, nullptr, [self](TzUI::DialogUI* dialog) {
        if (!self) return;
        self->m_dialogUI = engine::Ref<TzUI::DialogUI>(dialog);
        self->m_bSetData = true;
    });
    co_await TzUI::MainUI::WaitLoading();
}

engine::Routine NoviceTeachingEndItem::ENTE_PopOutWindow(std::vector<std::string> pictures, std::vector<int> titles) {
    engine::Ref<NoviceTeachingEndItem> self(this);
    TzUI::MainUI::LoadWindowUI<TzUI::WindowNovice>(
        TzUI::UIName::EUI::window_novice,
        [self, pictures = std::move(pictures), titles = std::move(titles)](TzUI::WindowNovice* window) {
            if (!self || window == nullptr) return;
            self->m_popOutWindow = engine::Ref<TzUI::WindowUI>(window);
            window->transform()->SetParent(self->transform(), false);
            self->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            if (auto* rect = dynamic_cast<engine::RectTransform*>(window->transform())) {
                rect->SetPivot({0.0f, 0.0f});
                rect->SetAnchoredPosition({0.0f, 0.0f});
            }
            window->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            // The captured lists are const inside this lambda, so they are copied. They are filled
            // in before Init so that it can read them, and the flag is set last.
            window->m_PopOutDatas = pictures;
            window->m_PopOutDatas2 = titles;
            window->Init();
            self->m_bSetData = true;
        });
    co_await TzUI::MainUI::WaitLoading();
}
