/*
 * Runs the spirit bag screen and the detail panel inside its grid. The list asks CheckTabType
 * about each item, so a tab change or a sort only has to call SortRefresh. The batch toggle starts
 * the same list again in multi-select mode, and the sell path then works on the selection held by
 * TriggerMultiSelectItem. The panel finds its screen by walking up the scene tree and reads HeroID
 * from it to learn what the hero wears now. Wearing and deleting only send requests; labels, grid
 * and panel change when Refresh is called with the matching event.
 */
#include "ui/screens/hero/SpiritUI.h"

#include <string>

#include "assets/IAsyncRequestLoad.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/IEquipData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/player/SpiritData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowSort.h"
#include "ui/lists/ItemListContent.h"
#include "ui/lists/TriggerMultiSelectItem.h"
#include "ui/screens/hero/AccessoryUI.h"
#include "ui/screens/hero/GearSlotRow.h"
#include "ui/screens/hero/HeroViewUtil.h"

namespace TzUI {

namespace {

using EUI = UIName::EUI;

// A label the layout does not have is skipped, so callers need no test of their own.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Looks a spirit up by its location in the spirit container. The result can be null, so callers
// test it before use.
std::shared_ptr<ItemData> Spirit(int locID) { return GearSlotRow::HeldItem(EItemContainerType::eICT_Spirit, locID); }

}  // namespace

// Does nothing while a spirit screen exists, so a second tap cannot stack another. The callback
// sets the hero and puts the tab back to eSTT_All.
void SpiritUI::OpenFor(engine::Component* opener, int heroID) {
    if (MainUI::IsExistUI(EUI::ui_spirit)) return;
    heroview::OpenScreenFor<SpiritUI>(opener, EUI::ui_spirit, [heroID](SpiritUI& screen) {
        screen.HeroID = heroID;
        screen.HeroEquipPos = eHET_Spirit;
        screen.SpiritTabType = ESpiritTabType::eSTT_All;
    });
}

void SpiritUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    // The order matters: the index in this array is cast to ESpiritTabType in the click handler.
    // "tab_spirit03" is at index 3 and so selects the tab with value 3. Moving a name without the
    // enum would make a tab filter by the wrong value.
    const char* tabs[] = {"tab_all", "tab_spirit01", "tab_spirit02", "tab_spirit03", "tab_spirit04", "tab_spirit05"};
    for (int i = 0; i < 6; ++i)
        if (engine::Ref<engine::Button> tab = heroview::Find<engine::Button>(root, std::string("bottom/area_tabs/") + tabs[i]))
            tab->onClick.AddListener([this, i] { SetTabType(static_cast<ESpiritTabType>(i)); });
    heroview::BindButton(this, root, "top/btn_organize", &SpiritUI::SortBtnClick);
    heroview::BindButton(this, root, "btn_sell", &SpiritUI::SellBtnClick);
    m_BtnDelete = heroview::Find<engine::Toggle>(root, "top/btn_destory");
    // The handler ignores the value passed in, because DestoryBtnClick reads the toggle itself.
    if (m_BtnDelete) m_BtnDelete->onValueChanged.AddListener([this](bool) { DestoryBtnClick(); });
    m_BtnSell = root->FindChild("btn_sell");
    m_NumSprit = heroview::Find<engine::Text>(root, "top/num_item");
    m_TextMoney = heroview::Find<engine::Text>(root, "top/num_coin");
    m_EmptyArea = root->FindChild("bottom/scrollview/area_empty");
    if (engine::Ref<engine::SceneObject> grid = root->FindChild("bottom/scrollview"))
        m_ItemListContent = heroview::Ensure<ItemListContent>(grid.get());
    if (engine::Ref<engine::SceneObject> panel = root->FindChild("bottom/scrollview/viewport/content/window_item"))
        m_WindowItem = heroview::Ensure<SpiritWindowItem>(panel.get());
    // The sell button stays hidden until the batch toggle is switched on, since only then can
    // several spirits be picked.
    Show(m_BtnSell, false);
    SetMenuShow(false, false, false, true, false);
}

void SpiritUI::OnPreLoad(IAsyncRequestLoad& request) { request.AddEffect("s70040"); }

bool SpiritUI::Init(IRequestAsset& request) {
    (void)request;
    RedrawLabels();
    // Without a list the screen still counts as initialised; the labels are already written.
    if (!m_ItemListContent) return true;
    m_ItemListContent->Loader = IALoader;
    engine::Ref<SpiritUI> self(this);
    // The filter, like the loader and the empty hint, is handed over before the list's Init, so
    // the list has them when it starts. The filter tests self on each call and rejects the item
    // when the screen is gone.
    m_ItemListContent->EventItemListContent = [self](const ItemData& item) { return self && self->CheckTabType(item); };
    m_ItemListContent->SetEmptyHint(m_EmptyArea.get());
    m_ItemListContent->Init(EItemListType::eILT_Spirit, EItemSelectMode::eSelect_Single, true);
    return true;
}

void SpiritUI::RedrawLabels() {
    DB* db = DB::instance();
    const ItemDB* items = db != nullptr ? db->ItemDB() : nullptr;
    // Despite its name, free is the count returned by NoEquipItemCount, not the room left in the
    // bag. It is 0 when the player data is not there. The text shows it first and the bag limit
    // second.
    const int free = items != nullptr ? items->NoEquipItemCount(EItemContainerType::eICT_Spirit) : 0;
    SetLabel(m_NumSprit, engine::Format(Util::GetTextIndex(eTI_324_NumTxtWithFormat), free,
                                        std::to_string(Util::IntParameter(e508_SpiritBagLimit))));
    SetLabel(m_TextMoney, std::to_string(gearbag::Gold()));
}

// After a removal the labels and the grid are brought up to date before the panel, and the panel
// is touched only while it is switched on.
void SpiritUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_WindowItem_Close: gearbag::CloseGridGap(m_ItemListContent.get()); break;
        case ERefresh::eER_SpiritRemove:
            RedrawLabels();
            if (m_ItemListContent) m_ItemListContent->SortRefresh();
            if (m_WindowItem && m_WindowItem->gameObject()->activeSelf()) m_WindowItem->Refresh();
            break;
        case ERefresh::eER_SpiritEquip: BackBtnClick(); break;
        default: break;
    }
}

void SpiritUI::UpdateSort() {
    if (m_ItemListContent) m_ItemListContent->SortRefresh();
}

void SpiritUI::SetTabType(ESpiritTabType tabType) {
    // A tap on the tab already shown ends here and saves a rebuild of the list.
    if (tabType == SpiritTabType) return;
    SpiritTabType = tabType;
    if (m_ItemListContent) m_ItemListContent->SortRefresh();
}

// An item worn by a hero (hero ID 1 or more) or without a table row is never listed, whatever the
// tab. The row test must stay ahead of the return, which reads the row. With tab value 3, an
// unworn spirit passes when its m_ExtVar2 is 3; with value 0 every unworn spirit that has a row
// passes.
bool SpiritUI::CheckTabType(const ItemData& itemData) const {
    if (itemData.HeroEquipPosHeroID() >= 1 || itemData.m_ItemQueryRow == nullptr) return false;
    return SpiritTabType == ESpiritTabType::eSTT_All ||
           itemData.m_ItemQueryRow->m_ExtVar2 == static_cast<int>(SpiritTabType);
}

// Switches the list between single and multi-select by running its Init again. A missing toggle
// counts as off, which gives single selection and a hidden sell button.
void SpiritUI::DestoryBtnClick() {
    const bool on = m_BtnDelete && m_BtnDelete->isOn();
    Show(m_BtnSell, on);
    if (m_ItemListContent)
        m_ItemListContent->Init(EItemListType::eILT_Spirit, on ? EItemSelectMode::eSelect_Multi : EItemSelectMode::eSelect_Single,
                                true);
}

void SpiritUI::SellBtnClick() {
    const int sum = gearbag::PriceOf(EItemContainerType::eICT_Spirit, TriggerMultiSelectItem::GetSelected());
    // The gold cap is tested with the whole sum before the question is asked, so a sale that would
    // pass the cap never reaches the yes/no box.
    if (!gearbag::WithinGoldCap(sum)) {
        gearbag::ShowGoldLimit(this);
        return;
    }
    engine::Ref<SpiritUI> self(this);
    heroview::ShowMessage(engine::Ref<engine::Component>(this), engine::Format(Util::GetTextIndex(eTI_2980_SellSpirit), sum),
                          WindowCheck::EWindowType::eWT_None, WindowCheck::EBtnType::eBT_YesOrNo,
                          WindowCheck::EventTriggerCheck::FromCallable([self](std::any) {
                              // The answer comes later, when the screen may already be closed;
                              // then nothing is sold.
                              if (self) self->SellSpirit();
                          }));
}

void SpiritUI::SellSpirit() {
    // Reads the selection anew after the yes. A location that no longer holds a spirit is skipped,
    // and the item ID goes out together with the location.
    for (int loc : TriggerMultiSelectItem::GetSelected())
        if (std::shared_ptr<ItemData> spirit = Spirit(loc)) SendData::luaHandleSpiritDelete(loc, spirit->ItemID());
}

void SpiritUI::SortBtnClick() {
    engine::Ref<SpiritUI> self(this);
    MainUI::LoadWindowUI<WindowSort>(EUI::window_organize, [self](WindowSort* window) {
        if (window == nullptr) return;
        // The window loads asynchronously. If the bag is gone by the time it arrives, nobody is
        // left to take the sort, so the window is removed again.
        if (!self) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        // The link and the saved sort values are set before Init. Without a settings object the
        // window keeps its own default type and sequence.
        window->LinkUIType = EUI::ui_spirit;
        if (GlobalPlayerSetting* s = GlobalPlayerSetting::instance()) {
            window->TypeSort = s->SpiritSortType();
            window->SequenceSort = s->SpiritSortSequence();
        }
        window->Init();
    });
}

// ---- the panel ----

void SpiritWindowItem::GetChilds() {
    WindowItem::GetChilds();
    engine::SceneObject* root = gameObject();
    m_TxtBuff = heroview::Find<engine::Text>(root, "txt_hint");
    m_Del = root->FindChild("btn_sale");
    m_Use = root->FindChild("btn_use");
    m_UseText = heroview::Find<engine::Text>(root, "btn_use/txt_itemuse");
    heroview::BindButton(this, root, "btn_sale", &SpiritWindowItem::ClickDelBtn);
    heroview::BindButton(this, root, "btn_use", &SpiritWindowItem::ClickUseBtn);
    Show(m_Del, true);
    // Climbs from the panel to the scene root without stopping at the first hit, so the outermost
    // SpiritUI wins. If there is none, m_SpiritUI stays empty and the use button does nothing.
    for (engine::Transform* t = root->transform(); t != nullptr; t = t->parent().get())
        if (engine::Ref<SpiritUI> screen = t->gameObject()->GetComponent<SpiritUI>()) m_SpiritUI = screen;
}

// GetEquipSpirit must run before SetBuff, which picks the button text from the worn spirit. The
// last call names the base class on purpose: the override would do both steps a second time.
void SpiritWindowItem::SetData(int itemID, int iD, int uID) {
    WindowItem::SetData(itemID, iD, uID);
    GetEquipSpirit();
    SetBuff();
    WindowItem::Refresh();
}

void SpiritWindowItem::Refresh() {
    // A hidden panel or one without an item is left as it is; SetData does the full work when it
    // is next filled.
    if (!gameObject()->activeInHierarchy() || !ItemData) return;
    GetEquipSpirit();
    SetBuff();
}

void SpiritWindowItem::GetEquipSpirit() {
    HeroDB* heroes = CharacterManager::GetHeroDB();
    std::shared_ptr<HeroData> hero = heroes != nullptr && m_SpiritUI ? heroes->GetHeroDataByID(m_SpiritUI->HeroID) : nullptr;
    if (!hero) return;  // the worn spirit found before, if any, stays
    std::shared_ptr<IEquipData> slot = hero->GetEquip(eHET_Spirit);
    m_equipSpiritData = nullptr;
    // The field was cleared just before, so a hero without a spirit does not keep the old one. A
    // slot that is not a SpiritData, or has a LocID of 0 or less, counts as empty.
    if (std::dynamic_pointer_cast<SpiritData>(slot) && slot->LocID > 0) m_equipSpiritData = Spirit(slot->LocID);
}

void SpiritWindowItem::SetBuff() {
    if (m_TxtBuff) m_TxtBuff->SetText(ItemData ? ItemData->GetBuffTipText() : std::string());
    // The button offers a change only when the spirit found is still marked as worn by a hero;
    // otherwise it offers to equip.
    const bool changing = m_equipSpiritData && m_equipSpiritData->HeroEquipPosHeroID() >= 1;
    SetLabel(m_UseText, Util::GetTextIndex(changing ? eTI_141_ChangeEquip : eTI_111_EquipHero));
}

void SpiritWindowItem::ClickUseBtn() {
    if (!ItemData || !m_SpiritUI) return;
    // Asks only when there is a worn spirit to replace. One without a table row is replaced
    // unasked, because the question needs the name from that row.
    if (!m_equipSpiritData || m_equipSpiritData->HeroEquipPosHeroID() < 1 || m_equipSpiritData->m_ItemQueryRow == nullptr) {
        EquipSpirit();
        return;
    }
    engine::Ref<SpiritWindowItem> self(this);
    // The leading :: is needed: inside this class plain ItemData is the panel's item member and
    // hides the type.
    std::shared_ptr<::ItemData> worn = m_equipSpiritData;
    heroview::ShowMessage(engine::Ref<engine::Component>(this),
                          engine::Format(Util::GetTextIndex(eTI_2982_ChangeEquipHint),
                                         std::string(worn->m_ItemQueryRow->m_Name.view())),
                          WindowCheck::EWindowType::eWT_None, WindowCheck::EBtnType::eBT_YesOrNo,
                          WindowCheck::EventTriggerCheck::FromCallable([self](std::any) {
                              if (self) self->EquipSpirit();
                          }));
}

void SpiritWindowItem::EquipSpirit() {
    if (ItemData && m_SpiritUI) SendData::luaHandleSpiritEquip(m_SpiritUI->HeroID, ItemData->LocID, ItemData->ItemID());
}

void SpiritWindowItem::ClickDelBtn() {
    // One spirit is deleted at once: no box, no gold-cap test.
    if (ItemData) SendData::luaHandleSpiritDelete(ItemData->LocID, ItemData->ItemID());
}

}  // namespace TzUI
