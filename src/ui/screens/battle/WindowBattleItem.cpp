/*
 * Fills the shared message template as a purchase confirmation and runs the delegate given by the
 * opener on OK. Init hides the optional nodes, then ShowContent turns on either the confirm or the
 * shortage layout by comparing cost and gems. The caller must set UseType and m_EventBattleItem
 * before Init and the OK press.
 */
#include "ui/screens/battle/WindowBattleItem.h"

#include "data/tables/ETextIndex.h"
#include "data/tables/UtilTableText.h"
#include "engine/text/Format.h"
#include "ui/framework/Show.h"
#include "ui/screens/battle/StageItems.h"

namespace TzUI {

void WindowBattleItem::GetChilds() {
    m_Nodes.Bind(gameObject());
    using Listener = engine::UIEvent<void()>::Listener;
    if (m_Nodes.positive) m_Nodes.positive->onClick.AddListener(Listener(this, &WindowBattleItem::OnOk));
    if (m_Nodes.negative) m_Nodes.negative->onClick.AddListener(Listener(this, &WindowBattleItem::OnClose));
    if (m_Nodes.admit) m_Nodes.admit->onClick.AddListener(Listener(this, &WindowBattleItem::OnClose));
}

// Maps the window's use type to the stage item's price; eUT_NoDiamond has no item and costs 0.
int WindowBattleItem::Cost(EUseType type) {
    switch (type) {
        case EUseType::eUT_ShowTrap: return StageItems::Cost(StageItems::EItem::ShowTrap);
        case EUseType::eUT_Recover: return StageItems::Cost(StageItems::EItem::Recover);
        case EUseType::eUT_Revival: return StageItems::Cost(StageItems::EItem::Revival);
        case EUseType::eUT_NoDiamond: break;
    }
    return 0;
}

// Starts from hidden content, price and buttons, so ShowContent only has to switch on what its
// branch needs.
void WindowBattleItem::Init() {
    if (m_Nodes.title) m_Nodes.title->SetText(Util::GetTextIndex(eTI_3000_SystemTitle));
    Show(m_Nodes.areaInput, false);
    ShowOf(m_Nodes.contentTop, false);
    ShowOf(m_Nodes.contentMid, false);
    Show(m_Nodes.money, false);
    Show(m_Nodes.iconMoney, false);
    Show(m_Nodes.iconDiamond, true);
    ShowOf(m_Nodes.admit, false);
    Show(m_Nodes.proscons, false);
    ShowContent(UseType);
}

void WindowBattleItem::ShowContent(EUseType type) {
    const int cost = Cost(type);
    ETextIndex name = eTI_0_None;
    switch (type) {
        case EUseType::eUT_ShowTrap: name = eTI_658_ShowTrap; break;
        case EUseType::eUT_Recover: name = eTI_656_RecoverHero; break;
        case EUseType::eUT_Revival: name = eTI_657_RevivalHero; break;
        case EUseType::eUT_NoDiamond: break;
    }
    const int gems = StageItems::Gems();
    // With a cost of 50, 30 gems take this branch and show only the acknowledge button, while
    // exactly 50 gems go on to the confirmation.
    if (gems < cost) {
        ShowOf(m_Nodes.contentMid, true);
        if (m_Nodes.contentMid) m_Nodes.contentMid->SetText(Util::GetTextIndex(eTI_3077_LeaveBattleToBuy));
        ShowOf(m_Nodes.admit, true);
        return;
    }
    ShowOf(m_Nodes.contentTop, true);
    if (m_Nodes.contentTop)
        m_Nodes.contentTop->SetText(engine::Format(Util::GetTextIndex(eTI_3078_BattleItemCost), cost,
                                                   name == eTI_0_None ? std::string() : Util::GetTextIndex(name)));
    Show(m_Nodes.money, true);
    if (m_Nodes.txtMoney) m_Nodes.txtMoney->SetText(engine::Format(Util::GetTextIndex(eTI_2_ColorTxt1), cost, gems));
    Show(m_Nodes.proscons, true);
    ShowOf(m_Nodes.positive, true);
    ShowOf(m_Nodes.negative, true);
}

void WindowBattleItem::OnOk() {
    // The delegate is a member of this window, so it runs before the window is destroyed. An unset
    // delegate is skipped and OK only closes.
    if (m_EventBattleItem) m_EventBattleItem();
    DestroyWindow();
}

void WindowBattleItem::OnClose() { DestroyWindow(); }

}  // namespace TzUI
