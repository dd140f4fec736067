#include "shell/ClientWiring.h"

#include <memory>
#include <string>
#include <utility>

#include "core/Service.h"
#include "data/local/IScreenManager.h"
#include "net/bridge/IHintPopup.h"
#include "ui/framework/HintUI.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowUI.h"

namespace {

using TzUI::MainUI;

// The scripts' hints go to the screen manager's system hint.
class HintPopupLink : public IHintPopup {
public:
    void CallHintUI(const std::string& message) override {
        if (TzUI::HintUI* hint = TzUI::HintUI::main()) hint->CallHintUI(message);
    }
};

// The player-local services see and open screens through the screen manager.
class ScreenManagerLink : public IScreenManager {
public:
    bool IsExistUI(EUI ui) override { return MainUI::IsExistUI(ui); }
    bool IsExistWindowUI(EUI ui) override { return MainUI::IsExistWindowUI(ui); }
    bool IsTopUI(EUI ui) override { return MainUI::IsTopUI(ui); }
    void OpenWindow(EUI ui, std::function<void(engine::Ref<engine::Component>)> opened) override {
        MainUI::LoadWindowUI<TzUI::WindowUI>(ui, [opened = std::move(opened)](TzUI::WindowUI* window) {
            if (window == nullptr) return;
            if (opened) opened(engine::Ref<engine::Component>(window));
            window->Init();
        });
    }
    void CloseWindow(EUI ui) override {
        if (TzUI::WindowUI* window = MainUI::GetWindowUI(TzUI::UIName::GetUIName(ui)))
            MainUI::OnDestroyWindowUI(window->gameObject());
    }
};

}  // namespace

void ClientWiring::WireProviders() {
    Service<IHintPopup>::Wire(std::make_shared<HintPopupLink>());
    Service<IScreenManager>::Wire(std::make_shared<ScreenManagerLink>());
}
