/*
 * Runs the accessory bag: it lists the accessories the player holds and lets them be worn, taken
 * off, locked, sold or passed to the composer. The grid asks CheckTabType which items belong to
 * the current tab, and the in-grid panel AccessoryWindowItem acts on the selected one. The panel
 * finds its screen by climbing its parents and sends wear and take-off requests through it,
 * because the screen holds the target hero and slot. Whether the bag was reached from the menu or
 * for a hero decides which items and buttons appear. Requests go out through SendData, and Refresh
 * redraws when the matching events arrive.
 */
#include "ui/screens/hero/AccessoryUI.h"

#include <array>
#include <string>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/IEquipData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowSort.h"
#include "ui/lists/ItemListContent.h"
#include "ui/lists/TriggerMultiSelectItem.h"
#include "ui/screens/hero/AccessoryComposeUI.h"
#include "ui/screens/hero/GearSlotRow.h"
#include "ui/screens/hero/HeroAccessoryUI.h"
#include "ui/screens/hero/HeroViewUtil.h"

namespace TzUI {

namespace {

using EUI = UIName::EUI;

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Null when the hero database is missing or has no such hero; callers use that to refuse a job
// match or hide the wearer.
std::shared_ptr<HeroData> OwnedHero(int heroID) {
    HeroDB* heroes = CharacterManager::GetHeroDB();
    return heroes != nullptr ? heroes->GetHeroDataByID(heroID) : nullptr;
}

std::shared_ptr<ItemData> Accessory(int locID) {
    return GearSlotRow::HeldItem(EItemContainerType::eICT_Trophy, locID);
}

}  // namespace

namespace gearbag {

int Gold() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    return me ? me->Gold() : 0;
}

// Answers false without character data, so a sale is refused when the cap cannot be checked.
bool WithinGoldCap(int earn) {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    return me && me->CheckMaxCurrency(eCI_Gold, earn);
}

// Adds up the table prices of the given slots. Slots without an item or table row add nothing:
// prices 100 and 250 plus an empty slot give 350. A slot listed twice would count twice.
int PriceOf(EItemContainerType container, const std::vector<int>& locations) {
    int sum = 0;
    for (int loc : locations)
        if (std::shared_ptr<ItemData> item = GearSlotRow::HeldItem(container, loc))
            if (item->m_ItemQueryRow != nullptr) sum += item->m_ItemQueryRow->m_SystemPrice;
    return sum;
}

// Position -1 and height 0 take back the room the grid opened for the panel. Null is accepted
// because screens pass their grid pointer without checking it.
void CloseGridGap(ItemListContent* grid) {
    if (grid == nullptr) return;
    grid->ClickNewListPos(-1);
    grid->ClickNewContentHeight(0.0f, false);
}

void ShowGoldLimit(engine::Component* owner) {
    heroview::ShowMessage(engine::Ref<engine::Component>(owner), eTI_3042_GoldLimit, WindowCheck::EWindowType::eWT_None,
                          WindowCheck::EBtnType::eBT_Yes);
}

}  // namespace gearbag

// ---- the bag ----

void AccessoryUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    // The job is cast straight to a tab, so EBioJobType and EAccessoryTabType must keep the same
    // numbering.
    heroview::BindJobTabs(root, [this](EBioJobType job) { SetTabType(static_cast<EAccessoryTabType>(job)); });
    heroview::BindButton(this, root, "top/btn_organize", &AccessoryUI::SortBtnClick);
    heroview::BindButton(this, root, "btn_sell", &AccessoryUI::SellBtnClick);
    m_BtnSale = heroview::Find<engine::Toggle>(root, "top/btn_sale");
    if (m_BtnSale) m_BtnSale->onValueChanged.AddListener([this](bool) { SaleBtnClick(); });
    m_BtnSell = root->FindChild("btn_sell");
    m_TextMoney = heroview::Find<engine::Text>(root, "top/num_coin");
    m_NumAccessory = heroview::Find<engine::Text>(root, "top/num_accessory");
    m_EmptyArea = root->FindChild("bottom/scrollview/area_empty");
    if (engine::Ref<engine::SceneObject> grid = root->FindChild("bottom/scrollview"))
        m_ItemListContent = heroview::Ensure<ItemListContent>(grid.get());
    if (engine::Ref<engine::SceneObject> panel = root->FindChild("bottom/scrollview/viewport/content/window_item"))
        m_WindowItem = heroview::Ensure<AccessoryWindowItem>(panel.get());
    // Settled once when the screen wakes. It controls both the menu bar and the sale switch, so
    // selling in bulk is offered only in a bag reached from the menu.
    m_MenuBar = MainUI::IsTopUI(EUI::ui_menu) || MainUI::IsLastUI(EUI::ui_menu);
    SetMenuShow(false, false, false, true, m_MenuBar);
    // Starts hidden to match the single selection mode set in Init; SaleBtnClick shows it.
    Show(m_BtnSell, false);
    if (m_BtnSale) Show(m_BtnSale->gameObject(), m_MenuBar);
}

void AccessoryUI::OnPreLoad(IAsyncRequestLoad& request) { request.AddEffect("s70040"); }

bool AccessoryUI::Init(IRequestAsset& request) {
    (void)request;
    // Must come before RedrawLabels, which writes this limit beside the number of held
    // accessories.
    m_bagSize = std::to_string(Util::IntParameter(e71_AccessoryBagLimit));
    RedrawLabels();
    // A screen without a grid still opens, with just its labels filled.
    if (!m_ItemListContent) return true;
    m_ItemListContent->Loader = IALoader;
    engine::Ref<AccessoryUI> self(this);
    m_ItemListContent->EventItemListContent = [self](const ItemData& item) { return self && self->CheckTabType(item); };
    m_ItemListContent->SetEmptyHint(m_EmptyArea.get());
    m_ItemListContent->Init(EItemListType::eILT_Accessory, EItemSelectMode::eSelect_Single, true);
    return true;
}

// Any missing link on the way to the container counts as zero accessories, so the label is always
// written.
void AccessoryUI::RedrawLabels() {
    SetLabel(m_TextMoney, std::to_string(gearbag::Gold()));
    DB* db = DB::instance();
    const ItemDB* items = db != nullptr ? db->ItemDB() : nullptr;
    const ItemDB::Container* held = items != nullptr ? items->Item(EItemContainerType::eICT_Trophy) : nullptr;
    const int count = held != nullptr ? static_cast<int>(held->size()) : 0;
    SetLabel(m_NumAccessory, engine::Format(Util::GetTextIndex(eTI_324_NumTxtWithFormat), count, m_bagSize));
}

void AccessoryUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_BackRefresh:
        case ERefresh::eER_Accessory_Change:
            RedrawLabels();
            if (m_ItemListContent) m_ItemListContent->SortRefresh();
            // The panel keeps its own record of the item, so a visible one must be redrawn after a
            // change. A hidden one is filled by SetData when it next opens.
            if (m_WindowItem && m_WindowItem->gameObject()->activeSelf()) m_WindowItem->Refresh();
            break;
        case ERefresh::eER_Accessory_Equip:
            // If the hero's accessory screen is still loaded, it is redrawn first and the top
            // screen is then closed. Otherwise that screen is opened for the same hero and slot
            // this bag was serving.
            if (HeroAccessoryUI* heroScreen = MainUI::GetUI<HeroAccessoryUI>(EUI::ui_hero_accessory)) {
                heroScreen->SetData();
                MainUI::OnDestroyTopUI(true, true);
            } else {
                MainUI::SetUIPreDeleteUI(EUI::ui_accessory);
                HeroAccessoryUI::OpenFor(this, HeroID, HeroEquipPos);
            }
            break;
        case ERefresh::eER_WindowItem_Close: gearbag::CloseGridGap(m_ItemListContent.get()); break;
        case ERefresh::eER_PowerUp: EventNote::Invoke("POWER_SHOW"); break;
        default: break;
    }
}

// Any bag already loaded is destroyed first, so a hero and slot from an earlier visit are not
// carried over. Awake then also judges the menu state again.
void AccessoryUI::OpenFor(engine::Component* opener, int heroID, EHeroEquipType pos) {
    MainUI::DestroyUI(EUI::ui_accessory);
    heroview::OpenScreenFor<AccessoryUI>(opener, EUI::ui_accessory, [heroID, pos](AccessoryUI& screen) {
        screen.HeroID = heroID;
        screen.HeroEquipPos = pos;
    });
}

void AccessoryUI::SetTabType(EAccessoryTabType tabType) {
    // Choosing the current tab again changes nothing, so the grid is not sorted and redrawn for
    // it.
    if (tabType == AccessoryTabType) return;
    AccessoryTabType = tabType;
    if (m_ItemListContent) m_ItemListContent->SortRefresh();
}

// Outside the menu an item must also suit the hero: a non-zero m_ExtVar3 has to equal HeroID, and
// a tab other than 0 has to equal the hero's job. For a hero of job 3, tab 2 therefore lists
// nothing, while from the menu it lists every row whose m_ExtVar4 is 2.
bool AccessoryUI::CheckTabType(const ItemData& itemData) const {
    const ItemQueryRow* row = itemData.m_ItemQueryRow;
    if (row == nullptr) return false;
    const int tab = static_cast<int>(AccessoryTabType);
    if (!MainUI::IsLastUI(EUI::ui_menu)) {
        if (row->m_ExtVar3 != 0 && row->m_ExtVar3 != HeroID) return false;
        if (tab != 0) {
            std::shared_ptr<HeroData> hero = OwnedHero(HeroID);
            if (!hero || static_cast<int>(hero->JobType) != tab) return false;
        }
    }
    // The match is exact, so tab 0 lists the rows with m_ExtVar4 of 0 and is not a tab for
    // everything.
    return row->m_ExtVar4 == tab;
}

// Putting on uses the hero and slot this bag was opened for. Taking off uses the item's own
// wearer, because a bag opened from the menu may show accessories worn by any hero.
void AccessoryUI::EquipAccessory(const std::shared_ptr<ItemData>& item, bool equipAccessory) {
    if (!item || item->m_ItemQueryRow == nullptr) return;
    // The first argument is true for the right slot; every other value of HeroEquipPos is sent as
    // false.
    if (equipAccessory)
        SendData::luaHandleTrophyEquipment(HeroEquipPos == eHET_TrophyRight, HeroID, item->LocID, item->ItemID());
    else
        SendData::luaHandleTrophyLiftingEquipment(item->HeroEquipPosHeroID(), item->LocID, item->ItemID());
}

void AccessoryUI::SaleBtnClick() {
    const bool on = m_BtnSale && m_BtnSale->isOn();
    // The sell button is there to press while the switch is on.
    Show(m_BtnSell, on);
    // The grid takes its selection mode from Init, so it is initialised again each time the switch
    // changes.
    if (m_ItemListContent)
        m_ItemListContent->Init(EItemListType::eILT_Accessory,
                                on ? EItemSelectMode::eSelect_Multi : EItemSelectMode::eSelect_Single, true);
}

void AccessoryUI::SellBtnClick() {
    const std::vector<int>& picked = TriggerMultiSelectItem::GetSelected();
    const int sum = gearbag::PriceOf(EItemContainerType::eICT_Trophy, picked);
    // Stops both an empty selection and one whose items have no price, before any question is
    // shown.
    if (sum <= 0) return;
    // The whole sum is tested, because several sales that fit one by one may exceed the cap
    // together.
    if (!gearbag::WithinGoldCap(sum)) {
        gearbag::ShowGoldLimit(this);
        return;
    }
    engine::Ref<AccessoryUI> self(this);
    heroview::ShowMessage(engine::Ref<engine::Component>(this), engine::Format(Util::GetTextIndex(eTI_3050_SellMutiAccessory), sum),
                          WindowCheck::EWindowType::eWT_None, WindowCheck::EBtnType::eBT_YesOrNo,
                          WindowCheck::EventTriggerCheck::FromCallable([self](std::any) {
                              if (self) self->SellAccessory();
                          }));
}

void AccessoryUI::SellAccessory() { SendBatchSale(TriggerMultiSelectItem::GetSelected()); }

// Sends the slots in groups of five, the number one message carries. Seven slots make two
// messages: the first five, then the sixth and seventh followed by three zeros.
void AccessoryUI::SendBatchSale(const std::vector<int>& locations) {
    std::array<int, 5> places{};
    size_t filled = 0;
    auto send = [&places] {
        SendData::luaHandleItemBatchSell(EItemContainerType::eICT_Trophy, places[0], places[1], places[2], places[3],
                                         places[4]);
        // Without this reset a short last group would repeat slots from the group before it.
        places.fill(0);
    };
    for (int loc : locations) {
        places[filled++] = loc;
        if (filled == places.size()) {
            send();
            filled = 0;
        }
    }
    // Only an incomplete group is left to send here, so ten slots make exactly two messages and an
    // empty list makes none.
    if (filled > 0) send();
}

void AccessoryUI::SortBtnClick() {
    engine::Ref<AccessoryUI> self(this);
    MainUI::LoadWindowUI<WindowSort>(EUI::window_organize, [self](WindowSort* window) {
        if (window == nullptr) return;
        // The window loads asynchronously. If the bag has closed by then, the window would have no
        // screen to sort, so it is destroyed.
        if (!self) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        window->LinkUIType = EUI::ui_accessory;
        // The saved sort choice is filled in before Init, so that the window opens showing it.
        // Without settings the window keeps the values it already has.
        if (GlobalPlayerSetting* s = GlobalPlayerSetting::instance()) {
            window->TypeSort = s->AccessorySortType();
            window->SequenceSort = s->AccessorySortSequence();
        }
        window->Init();
    });
}

void AccessoryUI::UpdateSort() {
    if (m_ItemListContent) m_ItemListContent->SortRefresh();
}

// ---- the panel ----

void AccessoryWindowItem::GetChilds() {
    WindowItem::GetChilds();
    engine::SceneObject* root = gameObject();
    m_TxtBuff = heroview::Find<engine::Text>(root, "txt_buff");
    m_AreaEquip = root->FindChild("area_equip");
    m_IconAvatar = heroview::Find<engine::Image>(root, "area_equip/avatar");
    m_ClassImage = heroview::Find<engine::Image>(root, "area_equip/edge");
    m_ClassFrame = heroview::Find<engine::Image>(root, "area_equip/frame");
    m_BtnComposeObject = root->FindChild("btn_compose");
    m_BtnCompose = heroview::Find<engine::Button>(root, "btn_compose");
    m_BtnSale = root->FindChild("btn_sale");
    m_BtnRemove = root->FindChild("btn_remove");
    m_TxtRemove = heroview::Find<engine::Text>(root, "btn_remove/txt_remove");
    m_BtnWear = root->FindChild("btn_wear");
    m_WearButton = heroview::Find<engine::Button>(root, "btn_wear");
    if (engine::Ref<engine::SceneObject> lock = root->FindChild("btn_lock")) {
        m_BtnLock = heroview::Ensure<engine::Toggle>(lock.get());
        // Runs on every notified change of the toggle, which is why Refresh sets the toggle
        // without notifying.
        m_BtnLock->onValueChanged.AddListener([this](bool) { ClickLockBtn(); });
    }
    heroview::BindButton(this, root, "btn_compose", &AccessoryWindowItem::ClickComposeBtn);
    heroview::BindButton(this, root, "btn_sale", &AccessoryWindowItem::ClickSaleBtn);
    heroview::BindButton(this, root, "btn_remove", &AccessoryWindowItem::ClickRemoveBtn);
    heroview::BindButton(this, root, "btn_wear", &AccessoryWindowItem::ClickWearBtn);
    // Climbs from the panel itself to the root without stopping at a match, so the outermost
    // AccessoryUI would win. If none is found m_AccessoryUI stays empty, and the button handlers
    // that need it do nothing.
    for (engine::Transform* t = root->transform(); t != nullptr; t = t->parent().get())
        if (engine::Ref<AccessoryUI> screen = t->gameObject()->GetComponent<AccessoryUI>()) m_AccessoryUI = screen;
}

void AccessoryWindowItem::SetData(int itemID, int iD, int uID) {
    WindowItem::SetData(itemID, iD, uID);
    Refresh();
}

// Decides whether the hero this bag serves may wear the item. The table row must not be null;
// Refresh checks that before calling.
bool AccessoryWindowItem::FitsHero(const ::ItemData& item) const {
    const ItemQueryRow* row = item.m_ItemQueryRow;
    const int heroID = m_AccessoryUI ? m_AccessoryUI->HeroID : 0;
    std::shared_ptr<HeroData> hero = OwnedHero(heroID);
    // A row bound to one hero is judged by that hero alone and skips the job test. Only a row with
    // m_ExtVar3 of 0 is compared by job, and m_ExtVar4 of 0 fits every job.
    if (row->m_ExtVar3 != 0) {
        if (row->m_ExtVar3 != heroID) return false;
    } else if (row->m_ExtVar4 != 0 && (!hero || static_cast<int>(hero->JobType) != row->m_ExtVar4)) {
        return false;
    }
    // An item flagged eIOF_Only may not be worn twice by one hero, so the other accessory slot is
    // searched for the same item id.
    if ((row->m_ItemOpFlag & eIOF_Only) != 0 && row->m_ItemType == EItemType::eIT_Trophy && hero) {
        const EHeroEquipType filling = m_AccessoryUI->HeroEquipPos;
        for (EHeroEquipType pos : {eHET_TrophyLeft, eHET_TrophyRight}) {
            // The slot being filled is skipped because its present accessory gives way to the new
            // one. When filling the right slot, the same item on the left refuses it, but the same
            // item already on the right does not.
            if (pos == filling) continue;
            std::shared_ptr<IEquipData> worn = hero->GetEquip(pos);
            std::shared_ptr<::ItemData> other = worn && worn->LocID > 0 ? Accessory(worn->LocID) : nullptr;
            if (other && other->ItemID() == item.ItemID()) return false;
        }
    }
    return true;
}

void AccessoryWindowItem::Refresh() {
    if (!gameObject()->activeInHierarchy() || !ItemData || ItemData->m_ItemQueryRow == nullptr) return;
    // The record may have been replaced by an item event since it was shown.
    if (std::shared_ptr<::ItemData> now = Accessory(UID)) ItemData = now;
    // Bound only after the record may have been replaced, so that everything below reads the
    // current one.
    const ::ItemData& item = *ItemData;
    const ItemQueryRow* row = item.m_ItemQueryRow;
    const bool worn = item.HeroEquipPosHeroID() >= 1;
    // The panel is reused from item to item, and only the unworn branch sets this again. Resetting
    // it here keeps a refusal from carrying over.
    if (m_WearButton) m_WearButton->SetInteractable(true);
    if (m_BtnLock) m_BtnLock->SetIsOnWithoutNotify(item.Lock);
    Show(m_BtnLock ? m_BtnLock->gameObject() : nullptr, true);
    // From the menu no hero has been chosen, so the wear button is hidden and the remove button
    // does both jobs. Its label follows the worn state, and ClickRemoveBtn branches on the same
    // test.
    if (MainUI::IsParentUI(UIName::EUI::ui_menu)) {
        Show(m_BtnWear, false);
        Show(m_BtnRemove, true);
        Show(m_BtnComposeObject, true);
        // Composing stops at the level in m_ExtVar2: with a value of 5, LV 4 can still be composed
        // and LV 5 cannot.
        if (m_BtnCompose) m_BtnCompose->SetInteractable(item.LV < row->m_ExtVar2);
        SetLabel(m_TxtRemove, Util::GetTextIndex(worn ? eTI_112_RemoveEquio : eTI_111_EquipHero));
        // Worn or locked accessories offer no sale.
        Show(m_BtnSale, !worn && !item.Lock);
    } else {
        // A bag opened for a hero is there to change what that hero wears, so composing and
        // selling are hidden and exactly one of wear and remove is shown.
        Show(m_BtnComposeObject, false);
        Show(m_BtnSale, false);
        if (!worn) {
            Show(m_BtnWear, true);
            Show(m_BtnRemove, false);
            if (m_WearButton) m_WearButton->SetInteractable(FitsHero(item));
        } else {
            SetLabel(m_TxtRemove, Util::GetTextIndex(eTI_112_RemoveEquio));
            Show(m_BtnWear, false);
            Show(m_BtnRemove, true);
        }
    }
    // Only the first buff is described. The label is written even when there is none, which
    // removes the text of the item shown before.
    std::string buff;
    if (!item.Buff().empty())
        if (const BuffQueryTable* buffs = QueryDB::Buff())
            if (const BuffQueryRow* b = buffs->GetDataByID(item.Buff()[0])) buff = std::string(b->m_Tip.view());
    SetLabel(m_TxtBuff, buff);
    // Stays null for an unworn item or when the wearer is not found, and the wearer area is hidden
    // in both cases.
    std::shared_ptr<HeroData> wearer = worn ? OwnedHero(item.HeroEquipPosHeroID()) : nullptr;
    Show(m_AreaEquip, wearer != nullptr);
    if (wearer && m_AccessoryUI) {
        ILoadAdapter* loader = m_AccessoryUI->IALoader;
        const int job = static_cast<int>(wearer->JobType);
        if (loader != nullptr) {
            if (m_IconAvatar) loader->RequestIcon(wearer->HeroIcon, m_IconAvatar);
            // The job is padded to two digits, so job 3 requests edge_role03 and frame_role03.
            if (m_ClassImage) loader->RequestIcon(engine::Format("edge_role{0:00}", job), m_ClassImage);
            if (m_ClassFrame) loader->RequestIcon(engine::Format("frame_role{0:00}", job), m_ClassFrame);
        }
    }
}

void AccessoryWindowItem::ClickWearBtn() {
    if (ItemData && m_AccessoryUI) m_AccessoryUI->EquipAccessory(ItemData, true);
}

void AccessoryWindowItem::ClickRemoveBtn() {
    if (!ItemData || !m_AccessoryUI) return;
    // A worn accessory is taken off. An unworn one, reached here when the button reads as wear,
    // needs a hero first, so the army screen opens with a hint.
    if (ItemData->HeroEquipPosHeroID() >= 1) {
        m_AccessoryUI->EquipAccessory(ItemData, false);
        return;
    }
    heroview::OpenScreenFor<UI>(this, UIName::EUI::ui_army);
    if (MainUI* main = MainUI::main()) main->ShowSystemMessage(Util::GetTextIndex(eTI_3155_EquipAccessory));
}

void AccessoryWindowItem::ClickLockBtn() {
    if (!ItemData || !m_BtnLock) return;
    const bool on = m_BtnLock->isOn();
    SendData::luaHandleItemLock(EItemContainerType::eICT_Trophy, ItemData->LocID, on, ItemData->ItemID());
    // The new state is stored at once without waiting for an answer, in the panel's record and in
    // the container's, which may be different objects. Otherwise a redraw before the answer would
    // set the toggle back.
    ItemData->Lock = on;
    if (std::shared_ptr<::ItemData> filed = GearSlotRow::HeldItem(EItemContainerType::eICT_Trophy, ItemData->LocID))
        filed->Lock = on;
}

void AccessoryWindowItem::ClickSaleBtn() {
    if (!ItemData || !m_AccessoryUI || ItemData->m_ItemQueryRow == nullptr) return;
    // The toggle is tested besides the record, so either one showing a lock stops the sale.
    if ((m_BtnLock && m_BtnLock->isOn()) || ItemData->Lock) return;
    const ItemQueryRow* row = ItemData->m_ItemQueryRow;
    if (!gearbag::WithinGoldCap(row->m_SystemPrice)) {
        gearbag::ShowGoldLimit(this);
        return;
    }
    // The confirm window can outlast the panel, so the handler tests its Ref before selling.
    engine::Ref<AccessoryWindowItem> self(this);
    heroview::ShowMessage(engine::Ref<engine::Component>(this),
                          engine::Format(Util::GetTextIndex(eTI_3041_SellItem), std::string(row->m_Name.view()),
                                         row->m_SystemPrice),
                          WindowCheck::EWindowType::eWT_None, WindowCheck::EBtnType::eBT_YesOrNo,
                          WindowCheck::EventTriggerCheck::FromCallable([self](std::any) {
                              if (self) self->ServerSale();
                          }));
}

void AccessoryWindowItem::ServerSale() {
    if (ItemData) SendData::luaHandleItemSell(EItemContainerType::eICT_Trophy, ItemData->LocID, 1, ItemData->ItemID());
}

void AccessoryWindowItem::ClickComposeBtn() {
    if (!ItemData || !m_AccessoryUI) return;
    // The composer finds its accessory by slot, so LocID is passed; an item id could not tell
    // copies of the same accessory apart.
    AccessoryComposeUI::OpenFor(this, ItemData->LocID);
}

}  // namespace TzUI
