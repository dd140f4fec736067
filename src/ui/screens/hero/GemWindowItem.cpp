/*
 * Fills the gem panel from the gem's ItemData and turns its button presses into requests through
 * SendData or into other screens. GetChilds caches the nodes and binds the clicks. SetData then
 * decides from the parent screen, the lock and the wearer which buttons show, and Refresh runs it
 * again with the stored ids. The click handlers do nothing without both ItemData and the owning
 * GemUI. Two views of the gem are in play: the ItemData held by the panel and the record Gem()
 * looks up afresh.
 */
#include "ui/screens/hero/GemWindowItem.h"

#include <string>

#include "battle/rules/BuffHelper.h"
#include "data/local/CharacterManager.h"
#include "data/player/DB.h"
#include "data/player/HeroData.h"
#include "data/player/HeroDB.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/framework/TriggerToggle.h"
#include "ui/screens/hero/ArmyUI.h"
#include "ui/screens/hero/GemRefineUI.h"
#include "ui/screens/hero/GemUI.h"
#include "ui/screens/hero/HeroViewUtil.h"

namespace TzUI {

namespace {

// Null covers a missing DB, a missing ItemDB and a failed lookup alike, so callers need just one
// test.
std::shared_ptr<ItemData> Held(EItemContainerType container, int location) {
    DB* db = DB::instance();
    return db != nullptr && db->ItemDB() != nullptr ? db->ItemDB()->GetItem(container, location) : nullptr;
}

}  // namespace

engine::SceneObject* GemWindowItem::Button(const char* name) const {
    engine::Ref<engine::SceneObject> n = gameObject()->FindChild(name);
    return n.get();
}

void GemWindowItem::GetChilds() {
    WindowItem::GetChilds();
    engine::SceneObject* root = gameObject();
    m_TxtName = Text("txt_title");
    m_TxtTip = Text("txt_tip");
    m_AreaEquip = root->FindChild("area_equip");
    m_IconAvatar = heroview::Find<engine::Image>(root, "area_equip/avatar");
    m_ClassImage = heroview::Find<engine::Image>(root, "area_equip/edge");
    m_ClassFrame = heroview::Find<engine::Image>(root, "area_equip/frame");
    // The arrays count from 0 and the node names from 1: i = 0 finds "buff01" and
    // "buff01/txt_buff01", i = 3 finds "buff04".
    for (int i = 0; i < kBuffLines; ++i) {
        const std::string bar = engine::Format("buff0{0}", i + 1);
        m_BuffBars[static_cast<std::size_t>(i)] = root->FindChild(bar);
        m_TextBuff[static_cast<std::size_t>(i)] = heroview::Find<engine::Text>(root, bar + engine::Format("/txt_buff0{0}", i + 1));
    }
    m_BtnDecompose = root->FindChild("btn_decompose");
    m_BtnRefine = root->FindChild("btn_refine");
    m_BtnRemove = root->FindChild("btn_remove");
    m_TxtRemove = heroview::Find<engine::Text>(root, "btn_remove/txt_remove");
    m_BtnInlay = root->FindChild("btn_inlay");
    m_BtnLock = root->FindChild("btn_lock");
    heroview::BindButton(this, root, "btn_decompose", &GemWindowItem::ClickDecomposeBtn);
    heroview::BindButton(this, root, "btn_refine", &GemWindowItem::ClickRefineBtn);
    heroview::BindButton(this, root, "btn_remove", &GemWindowItem::ClickRemoveBtn);
    heroview::BindButton(this, root, "btn_inlay", &GemWindowItem::ClickInlayBtn);
    if (m_BtnLock) {
        // The toggle component is added only when the node lacks one. The listener below captures
        // a bare this, so it counts on the panel living as long as its lock node.
        if (!m_BtnLock->GetComponent<TriggerToggle>()) m_BtnLock->AddComponent<TriggerToggle>();
        if (EventTriggerListener* click = EventTriggerListener::Get(m_BtnLock.get()))
            click->onClick.Append(
                EventTriggerListener::VoidDelegate::FromCallable([this](engine::SceneObject*) { ClickLockBtn(); }));
    }
    // May find nothing at this point; SetData repeats the lookup while m_GemUI is empty.
    m_GemUI = root->GetComponentInParent<GemUI>(true);
}

GemUI* GemWindowItem::Owner() const { return m_GemUI.get(); }

// Looks the gem up by UID at each call, so it follows a record that was replaced after the panel
// took its ItemData.
std::shared_ptr<ItemData> GemWindowItem::Gem() const { return Held(EItemContainerType::eICT_Gem, UID); }

// GemEmbed is the location of the equipment piece that holds the gem. Values below 1 mean no piece
// and skip the lookup: 0 gives null, 37 asks for the piece at equipment location 37.
std::shared_ptr<ItemData> GemWindowItem::HoldingPiece() const {
    return ItemData && ItemData->GemEmbed >= 1 ? Held(EItemContainerType::eICT_Equip, ItemData->GemEmbed) : nullptr;
}

// Gives 0 when there is no item or no table row for it.
int GemWindowItem::ItemId() const {
    return ItemData && ItemData->m_ItemQueryRow != nullptr ? ItemData->m_ItemQueryRow->m_ID : 0;
}

bool GemWindowItem::CheckGemEquip() const {
    if (!ItemData || !m_GemUI || !HoldingPiece()) return false;
    // The leading :: is needed because the member ItemData hides the type of the same name inside
    // this class.
    std::shared_ptr<::ItemData> gem = Gem();
    return gem && gem->HeroEquipPosHeroID() >= 1;
}

// Redraws the whole panel for one gem. Without an ItemData after the base call, the buttons, buff
// lines and avatar are left as they were.
void GemWindowItem::SetData(int itemID, int iD, int uID) {
    if (!m_GemUI) m_GemUI = gameObject()->GetComponentInParent<GemUI>(true);
    WindowItem::SetData(itemID, iD, uID);
    if (!ItemData) return;
    const bool worn = ItemData->HeroEquipPosHeroID() >= 1;
    engine::Toggle* lock = m_BtnLock ? m_BtnLock->GetComponent<engine::Toggle>().get() : nullptr;
    // The same panel serves two screens, and the open one picks the button set. Here the remove
    // button has two uses, told apart by its text: taking off for a worn gem, use for a loose one.
    // ClickRemoveBtn makes the matching choice through CheckGemEquip.
    if (MainUI::IsParentUI(UIName::EUI::ui_menu)) {
        Show(m_BtnRefine, true);
        Show(m_BtnInlay, false);
        Show(m_BtnRemove, true);
        if (m_TxtRemove) m_TxtRemove->SetText(Util::GetTextIndex(worn ? eTI_112_RemoveEquio : eTI_111_EquipHero));
        // Set without notifying, so that drawing the stored state does not raise the toggle's
        // change event.
        if (lock != nullptr) lock->SetIsOnWithoutNotify(ItemData->Lock);
        Show(m_BtnLock, true);
    } else if (MainUI::IsParentUI(UIName::EUI::ui_hero_equip)) {
        Show(m_BtnRefine, false);
        if (lock != nullptr) lock->SetIsOnWithoutNotify(ItemData->Lock);
        Show(m_BtnLock, true);
        std::shared_ptr<::ItemData> target =
            m_GemUI ? Held(EItemContainerType::eICT_Equip, m_GemUI->EquipLocID) : nullptr;
        std::shared_ptr<::ItemData> gem = Gem();
        // Remove and inlay exclude each other. With a piece at EquipLocID and a gem that has a
        // wearer, remove shows and inlay hides; if the piece or the wearer is missing, it is the
        // other way round.
        const bool remove = target && gem && gem->HeroEquipPosHeroID() >= 1;
        Show(m_BtnRemove, remove);
        if (remove && m_TxtRemove) m_TxtRemove->SetText(Util::GetTextIndex(eTI_112_RemoveEquio));
        Show(m_BtnInlay, !remove);
    }
    const std::vector<int>& buffs = ItemData->Buff();
    for (int i = 0; i < kBuffLines; ++i) {
        const engine::Ref<engine::SceneObject>& bar = m_BuffBars[static_cast<std::size_t>(i)];
        const engine::Ref<engine::Text>& text = m_TextBuff[static_cast<std::size_t>(i)];
        if (!bar || !text) continue;
        // Blanked before the count check, so a gem with two buffs keeps no text of the previous
        // gem in lines three and four.
        text->SetText("");
        if (static_cast<int>(buffs.size()) <= i) continue;
        const BuffQueryRow* row = BuffHelper::GetBuffDataFromQueryRowAndTempData(buffs[static_cast<std::size_t>(i)]);
        Show(bar, row != nullptr);
        if (row != nullptr) text->SetText(row->m_Tip.str());
    }
    if (m_AreaEquip && m_IconAvatar) {
        // Hidden first and shown again only when the piece, the gem's wearer and the hero record
        // are all found, so a loose gem never keeps the last avatar.
        Show(m_AreaEquip, false);
        std::shared_ptr<::ItemData> piece = HoldingPiece();
        std::shared_ptr<::ItemData> gem = Gem();
        if (piece && gem && gem->HeroEquipPosHeroID() >= 1 && !piece->ExtraVar().empty()) {
            HeroDB* heroes = CharacterManager::GetHeroDB();
            // The first ExtraVar entry of a piece is its wearer's hero id; the test for an empty
            // list above guards this index.
            if (std::shared_ptr<HeroData> hero = heroes != nullptr ? heroes->GetHeroDataByID(piece->ExtraVar()[0]) : nullptr) {
                Show(m_AreaEquip, true);
                UI* screen = m_GemUI.get();
                if (ILoadAdapter* loader = screen != nullptr ? screen->IALoader : nullptr) {
                    const int job = static_cast<int>(hero->JobType);
                    loader->RequestIcon(hero->HeroIcon, m_IconAvatar);
                    // The job number is padded to two digits: job 3 asks for "edge_role03" and
                    // "frame_role03".
                    if (m_ClassImage) loader->RequestIcon(engine::Format("edge_role{0:00}", job), m_ClassImage);
                    if (m_ClassFrame) loader->RequestIcon(engine::Format("frame_role{0:00}", job), m_ClassFrame);
                }
            }
        }
    }
    Show(m_BtnDecompose, !ItemData->Lock && !worn);
}

void GemWindowItem::Refresh() {
    if (ItemData) SetData(ItemId(), ID, UID);
    WindowItem::Refresh();
}

void GemWindowItem::ClickDecomposeBtn() {
    if (!ItemData || !m_GemUI) return;
    engine::Log::Warning("分解");
    // Repeats the condition that shows the button, because ClickLockBtn can lock the gem without
    // redrawing the panel.
    if (ItemData->Lock || ItemData->HeroEquipPosHeroID() >= 1) return;
    const int yield = GemUI::CrushYield(*ItemData);
    engine::Ref<engine::Component> self(this);
    // Checked before the question, so the player is not asked to confirm a crush whose dust would
    // not fit.
    if (GemUI::DustWouldOverflow(yield)) {
        GemUI::ShowDustFull(self);
        return;
    }
    const std::string name = ItemData->m_ItemQueryRow != nullptr ? ItemData->m_ItemQueryRow->m_Name.str() : std::string();
    // The text takes the gem's name and the dust yield. The panel travels along as a Ref and comes
    // back to GoDecompose as its carrier.
    heroview::ShowTitledMessage(self, eTI_32_Gem, engine::Format(Util::GetTextIndex(eTI_3044_DecomposeGem), name, yield),
                   WindowCheck::EWindowType::eWT_None, WindowCheck::EBtnType::eBT_YesOrNo,
                   WindowCheck::EventTriggerCheck::FromCallable(&GemWindowItem::GoDecompose),
                   engine::Ref<GemWindowItem>(this));
}

// Static, so the panel comes from the carrier. The pointer form of any_cast gives null on another
// type instead of throwing, and the Ref is tested because the panel may be gone by the time the
// player answers.
void GemWindowItem::GoDecompose(std::any carrier) {
    const engine::Ref<GemWindowItem>* panel = std::any_cast<engine::Ref<GemWindowItem>>(&carrier);
    if (panel == nullptr || !*panel || !(*panel)->ItemData) return;
    SendData::luaHandleGemCrush((*panel)->ItemData->LocID, (*panel)->ItemId());
}

void GemWindowItem::ClickRefineBtn() {
    if (!ItemData || !m_GemUI) return;
    engine::Log::Warning("淬鍊");
    GemRefineUI::OpenFor(this, ItemData->LocID);
}

void GemWindowItem::ClickRemoveBtn() {
    if (!ItemData || !m_GemUI) return;
    engine::Log::Warning("卸下/使用");
    // A gem held by a worn piece is taken out at once; otherwise the hero roster opens with a
    // hint, and nothing is sent from here.
    if (CheckGemEquip()) {
        std::shared_ptr<::ItemData> piece = HoldingPiece();
        const int wearer = piece && !piece->ExtraVar().empty() ? piece->ExtraVar()[0] : 0;
        // The last argument gives the direction: 0 takes the gem out, 1 in ClickInlayBtn puts it
        // in. The hero id is 0 when the piece lists no wearer.
        SendData::luaHandleEquipmentEmbedGem(wearer, ItemData->GemEmbed, ItemData->LocID, 0);
        return;
    }
    heroview::OpenScreenFor<ArmyUI>(this, UIName::EUI::ui_army);
    if (MainUI* manager = MainUI::main()) manager->ShowSystemMessage(Util::GetTextIndex(eTI_3156_EquipGem));
}

// Hero and piece come from the GemUI the bag was opened with, not from the gem, whose own GemEmbed
// plays no part here.
void GemWindowItem::ClickInlayBtn() {
    if (!ItemData || !m_GemUI) return;
    engine::Log::Warning("鑲嵌");
    SendData::luaHandleEquipmentEmbedGem(m_GemUI->HeroID, m_GemUI->EquipLocID, ItemData->LocID, 1);
}

// Sends the state the toggle shows now, a missing toggle counting as unlocked. The local records
// are then written without waiting for an answer, so the next SetData draws the same state.
void GemWindowItem::ClickLockBtn() {
    if (!ItemData || !m_GemUI) return;
    engine::Log::Warning("鎖定");
    engine::Toggle* lock = m_BtnLock ? m_BtnLock->GetComponent<engine::Toggle>().get() : nullptr;
    const bool on = lock != nullptr && lock->isOn();
    SendData::luaHandleItemLock(EItemContainerType::eICT_Gem, ItemData->LocID, on, ItemId());
    // The gem's record as filed now (an item event may have replaced the panel's).
    ItemData->Lock = on;
    if (std::shared_ptr<::ItemData> filed = Gem()) filed->Lock = on;
}

}  // namespace TzUI
