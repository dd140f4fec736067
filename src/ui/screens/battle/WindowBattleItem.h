#pragma once
// TzUI::WindowBattleItem (template "window_default"): the confirmation of one
// gem-paid stage item: its cost against the player's gems, OK running the
// item's use action. With too few gems it explains the shortage and offers
// only the acknowledge button. Presses outside and the base close do not
// close it.
#include <cstdint>

#include "engine/Delegate.h"
#include "ui/framework/WindowUI.h"
#include "ui/screens/battle/WindowMessageNodes.h"

namespace TzUI {

class WindowBattleItem : public WindowUI {
public:
    enum class EUseType : std::int32_t { eUT_ShowTrap = 0, eUT_Recover = 1, eUT_Revival = 2, eUT_NoDiamond = 3 };
    using EventBattleItem = engine::Delegate<void()>;

    WindowBattleItem() = default;
    WindowBattleItem(const WindowBattleItem&) = delete;

    void GetChilds() override;
    void Init() override;
    void CloseBtnClick() override {}
    void ClickWindowOutSide() override {}
    void OnOk();
    void OnClose();

    EventBattleItem m_EventBattleItem;
    EUseType UseType = EUseType::eUT_NoDiamond;
    const WindowMessageNodes& Nodes() const { return m_Nodes; }

    static int Cost(EUseType type);

private:
    void ShowContent(EUseType type);

    WindowMessageNodes m_Nodes;
};

}  // namespace TzUI
