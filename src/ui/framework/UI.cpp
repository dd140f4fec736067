/*
 * Supplies what the full screens have in common: a gate that holds refreshes back until
 * initialisation, canvas switching, menu flags, the press debounce and the way to the shop. The
 * static accessors return references into one shared object, so a selection written by one screen
 * is seen by the others. Culling and the check for an open shop go through MainUI, while the shop
 * itself is opened through a service.
 */
#include "ui/framework/UI.h"

#include "core/Resettable.h"
#include "core/Service.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/IShopScreen.h"
#include "ui/framework/MainUI.h"

namespace TzUI {

namespace {
struct SharedSelections {
    EBioJobType classSort = eBJT_None;
    ESortSequenceType sequenceSort = eSST_Up;
    EFriendTabType friendSort = eFTT_Friend;
    EMailType mailSort = eMT_FriendMail;
    ECollectBelong collectSort = ECB_None;
    engine::OrderedMap<EAchievementFlag, bool> achievementFilter;
};
SharedSelections& Selections() { return Resettable<SharedSelections>::Get(); }
}  // namespace

EBioJobType& UI::m_ClassSort() { return Selections().classSort; }
ESortSequenceType& UI::m_SequenceSort() { return Selections().sequenceSort; }
EFriendTabType& UI::m_FriendSort() { return Selections().friendSort; }
EMailType& UI::m_MailSort() { return Selections().mailSort; }
ECollectBelong& UI::m_CollectSort() { return Selections().collectSort; }
engine::OrderedMap<EAchievementFlag, bool>& UI::m_AchievementFilter() { return Selections().achievementFilter; }

void UI::Culling() { MainUI::RenderTerrainCulling(); }

void UI::DelegateRefresh(ERefresh refreshType) {
    // A code that arrives too early is not kept for later delivery.
    if (m_bInit) Refresh(refreshType);
}

// Relies on MainUI naming each screen's object after its EUI value; renaming the object breaks the
// match.
bool UI::Equals(UIName::EUI ui) const { return gameObject() != nullptr && gameObject()->name() == UIName::GetUIName(ui); }

engine::Canvas* UI::GetCanvas() const { return GetComponent<engine::Canvas>().get(); }

void UI::SetCanvasEnabled(bool on) {
    if (engine::Canvas* c = GetCanvas()) c->SetEnabled(on);
}

// Only stores the flags; the menu bar follows when SetMenuState applies them.
void UI::SetMenuShow(bool menuTop, bool menuTopMarquee, bool sceneShow, bool backShow, bool menuShow) {
    m_MenuTop = menuTop;
    m_MenuTopMarquee = menuTopMarquee;
    m_SceneShow = sceneShow;
    m_BackShow = backShow;
    m_MenuShow = menuShow;
}

void UI::OpenCurrencyShopUI() {
    if (MainUI::IsExistUI(UIName::EUI::ui_shop)) return;
    Service<IShopScreen>::Get().OpenCurrencyShop(engine::Ref<engine::Component>(this));
}

void UI::OpenCurrencyShopUI(std::any) { OpenCurrencyShopUI(); }

bool UI::UIBtnReaction() { return UIBtnReaction(m_BtnCD); }

bool UI::UIBtnReaction(float cd) {
    const float now = engine::Time::realtimeSinceStartup();
    // A refused press leaves m_BtnTime alone, so rapid tapping does not lengthen the wait: with a
    // cd of 1.5 and a press accepted at 10.0, one at 11.0 is refused and one at 11.5 accepted.
    if (now - m_BtnTime < cd) return false;
    m_BtnTime = now;
    return true;
}

}  // namespace TzUI
