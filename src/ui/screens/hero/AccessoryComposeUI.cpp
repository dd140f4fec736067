/*
 * Fills the accessory composer, lets the player choose materials for one accessory, and sends the
 * compose request. The grid lists candidates through CheckCanComposeItem, picks go through
 * SetCostCompose into m_costCompose, and the icons, stars and button are redrawn from that list's
 * size. Init only prepares the grid; the first drawing waits in Update until icons and cells are
 * ready, because AutoCompose walks the built cells. A compose runs from ClickComposeBtn through
 * the confirm window to ServerClickComposeBtn, and ends in ReLoadData or in the timeout in Update.
 * Accessories are addressed by container slot throughout, even where a name says UID.
 */
#include "ui/screens/hero/AccessoryComposeUI.h"

#include <algorithm>
#include <string>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/IRequestAsset.h"
#include "core/EventNote.h"
#include "core/PowerHintData.h"
#include "data/local/CharacterManager.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemData.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/lists/ElementItem.h"
#include "ui/lists/ItemListContent.h"
#include "ui/screens/hero/AccessoryUI.h"
#include "ui/screens/hero/GearSlotRow.h"
#include "ui/screens/hero/HeroViewUtil.h"

namespace TzUI {

namespace {

using EUI = UIName::EUI;

// Index 0 is the accessory being raised and 1 to 4 are the materials. SetIconAndStar and
// SetComposeIcon rely on this order when they treat every index above 0 as a material place.
constexpr const char* kIconPlaces[5] = {"compose_upgrade", "compose01", "compose02", "compose03", "compose04"};

// Looks the record up in the container again on each call, so callers see the current one. They
// treat a null result as an empty slot.
std::shared_ptr<ItemData> Accessory(int locID) {
    return GearSlotRow::HeldItem(EItemContainerType::eICT_Trophy, locID);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// A material may be an accessory that is unlocked and unworn.
bool Free(const ItemData& item) { return !item.Lock && item.HeroEquipPosHeroID() < 1; }

}  // namespace

// Answers false when the composer is not loaded, the same answer a cell gets when its pick is
// dropped or turned down.
bool AccessoryComposeLink::SetCostCompose(int locId) {
    AccessoryComposeUI* screen = MainUI::GetUI<AccessoryComposeUI>(EUI::ui_accessory_compose);
    return screen != nullptr && screen->SetCostCompose(locId);
}

// itemUID is the slot in the accessory container. The callback has to put it on the new screen
// because Init finds the accessory through ItemUID.
void AccessoryComposeUI::OpenFor(engine::Component* opener, int itemUID) {
    heroview::OpenScreenFor<AccessoryComposeUI>(opener, EUI::ui_accessory_compose,
                                                [itemUID](AccessoryComposeUI& screen) { screen.ItemUID = itemUID; });
}

void AccessoryComposeUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    for (int k = 0; k < 5; ++k)
        m_ComposeIcon[static_cast<size_t>(k)] =
            heroview::Find<engine::Image>(root, std::string("top/area_compose/") + kIconPlaces[k] + "/icon");
    // Rows here start at the first material, so row m belongs to m_ComposeIcon[m + 1]. The object
    // names count from 1: m = 0 and s = 4 give compose01/star/star05.
    for (int m = 0; m < kMaterials; ++m)
        for (int s = 0; s < m_MaxStar; ++s)
            m_ComposeStars[static_cast<size_t>(m)][static_cast<size_t>(s)] = root->FindChild(
                engine::Format("top/area_compose/compose0{0}/star/star0{1}", m + 1, s + 1));
    m_AreaStar = root->FindChild("top/area_compose/compose_upgrade/area_stars");
    m_TextStar = heroview::Find<engine::Text>(root, "top/area_compose/compose_upgrade/txt_star");
    // The caption's wording with its placeholder, kept before anything is written into it.
    if (m_TextStar) m_TextStarFormat = m_TextStar->text();
    m_ComposeEffect = root->FindChild("top/area_compose/compose_upgrade/effect_compose");
    m_EmptyArea = root->FindChild("bottom/area_compose/scrollview/area_empty");
    Show(m_EmptyArea, false);
    Show(m_ComposeEffect, false);
    if (engine::Ref<engine::SceneObject> grid = root->FindChild("bottom/area_compose/scrollview"))
        m_ItemListContent = heroview::Ensure<ItemListContent>(grid.get());
    if (engine::Ref<engine::SceneObject> panel = root->FindChild("bottom/area_compose/scrollview/viewport/content/window_item"))
        m_WindowItem = heroview::Ensure<AccessoryComposeWindowItem>(panel.get());
    m_BtnCompose = heroview::Find<engine::Button>(root, "bottom/btn_compose");
    heroview::BindButton(this, root, "bottom/btn_compose", &AccessoryComposeUI::ClickComposeBtn);
    SetBtnCD(0.5f);
    SetMenuShow(false, false, false, true, false);
}

void AccessoryComposeUI::OnPreLoad(IAsyncRequestLoad& request) { request.AddUI(EUI::element_star); }

// Returns false when the slot holds no accessory. The record must be set before the grid is
// initialised, since CheckCanComposeItem compares each candidate with it and lists nothing without
// it.
bool AccessoryComposeUI::Init(IRequestAsset& request) {
    m_nowItemData = Accessory(ItemUID);
    if (!m_nowItemData) return false;
    SetStar(0);
    if (m_ItemListContent) {
        m_ItemListContent->Loader = IALoader;
        // The filter outlives this call inside the grid, so it holds a Ref and tests it, and lists
        // nothing once the screen is gone.
        engine::Ref<AccessoryComposeUI> self(this);
        m_ItemListContent->EventItemListContent = [self](const ItemData& item) {
            return self && self->CheckCanComposeItem(item);
        };
        m_ItemListContent->SetEmptyHint(m_EmptyArea.get());
        m_ItemListContent->Init(EItemListType::eILT_AccessoryCompose, EItemSelectMode::eSelect_Single, true);
    }
    if (std::shared_ptr<RequestItem> item = request.Item(EUI::element_star)) m_elementStarTemplate = item->Prefab();
    // Drawing is left to Update, which waits for the loader and the grid.
    m_WaitingLoads = true;
    return true;
}

void AccessoryComposeUI::Update() {
    MainMenu::Update();
    // This check stands before the m_WaitingLoads return because that return is taken on every
    // frame after the first drawing. A compose sent at 100.0 gives its button back on the first
    // frame at or after 110.0.
    if (m_ComposeSentAt >= 0.0f && engine::Time::realtimeSinceStartup() - m_ComposeSentAt >= kComposeAnswerSeconds) {
        engine::Log::Warning(engine::Format("The compose had no answer in {0} s; its button is given back",
                                            static_cast<int>(kComposeAnswerSeconds)));
        // The mark must be cleared before SetButton, which keeps the button disabled while a
        // compose is pending. The chosen materials stay, so the player can press again at once.
        m_ComposeSentAt = -1.0f;
        SetButton();
    }
    if (!m_WaitingLoads) return;
    // A missing loader or grid does not hold up the drawing; only one that exists and is not ready
    // does.
    if ((IALoader != nullptr && !IALoader->IsReady()) || (m_ItemListContent && !m_ItemListContent->IsBuilt())) return;
    // Cleared first so that the initial drawing and the automatic choice happen once. A second
    // AutoCompose over the same cells would drop the picks, because SetCostCompose toggles.
    m_WaitingLoads = false;
    SetIconAndStar();
    SetData();
    AutoCompose();
}

void AccessoryComposeUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_BackRefresh:
        case ERefresh::eER_AccessoryCompose_Change: ReLoadData(); break;
        case ERefresh::eER_WindowItem_Close: gearbag::CloseGridGap(m_ItemListContent.get()); break;
        case ERefresh::eER_PowerUp: EventNote::Invoke("POWER_SHOW"); break;
        default: break;
    }
}

void AccessoryComposeUI::UpdateSort() {
    if (m_ItemListContent) m_ItemListContent->SortRefresh();
}

void AccessoryComposeUI::ReLoadData() {
    m_ComposeSentAt = -1.0f;  // the answer came
    // Runs before SelectOne can change m_nowItemData, because the power to recompute belongs to
    // the hero wearing the accessory that was just composed.
    RefreshHero();
    // The old picks name slots whose contents may have changed. The list must also be empty before
    // AutoCompose, or its toggling would drop those picks instead of choosing them.
    m_costCompose.clear();
    if (m_ItemListContent) m_ItemListContent->SortRefresh();
    SetIconAndStar();
    SetData();
    SelectOne();
    AutoCompose();
}

// Does nothing for an unworn accessory, since no hero's power depends on it. Otherwise the
// wearer's values are recomputed first, so that the total read afterwards includes the raised
// accessory.
void AccessoryComposeUI::RefreshHero() {
    if (!m_nowItemData || m_nowItemData->HeroEquipPosHeroID() < 1) return;
    HeroDB* heroes = CharacterManager::GetHeroDB();
    std::shared_ptr<HeroData> hero = heroes != nullptr ? heroes->GetHeroDataByID(m_nowItemData->HeroEquipPosHeroID()) : nullptr;
    if (!hero) return;
    hero->ReComputerDynamicData();
    const int power = heroes->GetAllHeroPower();
    // m_LastPower is the total stored just before a compose was sent, and 0 means none was stored,
    // so a reload before the first compose shows no power change. POWER_SET delivers the two
    // totals before the refresh leads to POWER_SHOW.
    if (m_LastPower != 0 && m_LastPower != power) {
        EventNote::Invoke("POWER_SET", PowerHintData(m_LastPower, power));
        MainUI::OnRefresh(ERefresh::eER_PowerUp);
    }
}

void AccessoryComposeUI::SetIconAndStar() {
    if (!m_nowItemData || m_nowItemData->m_ItemQueryRow == nullptr) return;
    const std::string icon(m_nowItemData->m_ItemQueryRow->m_Icon.view());
    for (size_t k = 0; k < m_ComposeIcon.size(); ++k) {
        if (!m_ComposeIcon[k]) continue;
        if (IALoader != nullptr) IALoader->RequestIcon(icon, m_ComposeIcon[k]);
        // Every place gets the same icon, as the materials are copies of the main accessory.
        // Material icons start hidden and SetComposeIcon reveals them as picks are made.
        if (k > 0) m_ComposeIcon[k]->SetEnabled(false);
    }
    const int level = m_nowItemData->LV;
    if (static_cast<int>(m_stars.size()) < level && m_elementStarTemplate && m_AreaStar) {
        while (static_cast<int>(m_stars.size()) < level + 1) {
            engine::Ref<engine::SceneObject> star =
                engine::ObjectTemplate::Instantiate(*m_elementStarTemplate, m_AreaStar->transform(), false);
            if (!star) break;
            Show(star->FindChild("element_star01"), true);
            Show(star->FindChild("element_star02"), false);
            m_stars.push_back(star);
        }
    }
    SetStar(static_cast<int>(m_costCompose.size()));
}

void AccessoryComposeUI::SetData() {
    // The format is the caption's own wording (its text id's when it names
    // one), so every redraw shows the current star count.
    std::string format = m_TextStarFormat;
    // A ReadTextIndex on the caption takes precedence over the wording saved in Awake, unless its
    // text is empty. The number written is the star count after composing, so an accessory at LV 2
    // shows 3.
    if (m_TextStar)
        if (engine::Ref<ReadTextIndex> id = m_TextStar->gameObject()->GetComponent<ReadTextIndex>())
            if (std::string text = id->GetTextIndex(); !text.empty()) format = text;
    if (m_nowItemData) SetLabel(m_TextStar, engine::Format(format, m_nowItemData->LV + 1));
    const bool empty = !m_ItemListContent || m_ItemListContent->ItemDatas().empty();
    Show(m_EmptyArea, empty);
    SetButton();
}

// Draws the stars of the filled material places; every material has the main accessory's LV. With
// two picks at LV 3, all four rows are hidden, then rows 0 and 1 show three stars each.
bool AccessoryComposeUI::SetStar(int composeItemCount) {
    if (!m_nowItemData) return false;
    const int starUp = m_nowItemData->LV;
    // With all four places filled the loop below rewrites every row, so clearing first is needed
    // only for smaller counts.
    if (composeItemCount != kMaterials)
        for (const auto& stars : m_ComposeStars) SetComposeItemStar(stars, 0, false);
    for (int slot = 0; slot < std::min(composeItemCount, kMaterials); ++slot)
        SetComposeItemStar(m_ComposeStars[static_cast<size_t>(slot)], starUp, true);
    return true;
}

void AccessoryComposeUI::SetComposeItemStar(const std::array<engine::Ref<engine::SceneObject>, m_MaxStar>& stars,
                                            int starUp, bool bShow) {
    for (int k = 0; k < m_MaxStar; ++k) Show(stars[static_cast<size_t>(k)], bShow && k < starUp);
}

// Icon k is shown while k is no greater than the number of picks: two picks show places 1 and 2.
// Places reflect the count and not a particular slot, so dropping an earlier pick empties the last
// place.
void AccessoryComposeUI::SetComposeIcon() {
    const size_t chosen = m_costCompose.size();
    for (size_t k = 1; k < m_ComposeIcon.size(); ++k)
        if (m_ComposeIcon[k]) m_ComposeIcon[k]->SetEnabled(k <= chosen);
    SetButton();
}

// Both conditions are tested here so that changing the picks while a compose is pending cannot
// enable the button again.
void AccessoryComposeUI::SetButton() {
    if (m_BtnCompose)
        m_BtnCompose->SetInteractable(static_cast<int>(m_costCompose.size()) == kMaterials && m_ComposeSentAt < 0.0f);
}

// The main accessory matches its own item and level, so it is excluded by slot. Locked or worn
// copies are left out of the list.
bool AccessoryComposeUI::CheckCanComposeItem(const ItemData& itemData) const {
    if (!m_nowItemData) return false;
    return itemData.LocID != m_nowItemData->LocID && itemData.LV == m_nowItemData->LV &&
           itemData.ItemID() == m_nowItemData->ItemID() && Free(itemData);
}

// Toggles a slot and returns whether it is chosen afterwards. False therefore means either that it
// was dropped or that four were already chosen. Erasing keeps the order of the rest: dropping 7
// from 3, 7, 9 leaves 3, 9, and the request follows that order.
bool AccessoryComposeUI::SetCostCompose(int uid) {
    auto at = std::find(m_costCompose.begin(), m_costCompose.end(), uid);
    if (at != m_costCompose.end()) {
        m_costCompose.erase(at);
        SetComposeIcon();
        SetStar(static_cast<int>(m_costCompose.size()));
        return false;
    }
    if (static_cast<int>(m_costCompose.size()) >= kMaterials) return false;
    m_costCompose.push_back(uid);
    SetComposeIcon();
    SetStar(static_cast<int>(m_costCompose.size()));
    return true;
}

// Expects an empty choice. Offers each visible cell in list order, and after the fourth pick
// SetCostCompose returns false, which unchecks the remaining cells. Item and level are not tested
// again, as the grid's filter has done that.
void AccessoryComposeUI::AutoCompose() {
    if (!m_ItemListContent || !m_nowItemData) return;
    for (ElementItem* cell : m_ItemListContent->Items()) {
        if (cell == nullptr || !cell->gameObject()->activeInHierarchy()) continue;
        std::shared_ptr<ItemData> item = Accessory(cell->LocID);
        if (!item || !Free(*item) || item->LocID == m_nowItemData->LocID) continue;
        cell->SetChecked(SetCostCompose(cell->LocID));
    }
}

// Returns the slot of the first usable accessory among the cells that start a row, or -1. With 12
// cells in 5 columns it looks at indices 0, 5 and 10.
int AccessoryComposeUI::FindOneUID() const {
    if (!m_ItemListContent || !m_nowItemData) return -1;
    const std::vector<ElementItem*> cells = m_ItemListContent->Items();
    // At least 1, because a step of 0 would never leave the loop.
    const int columns = std::max(1, m_ItemListContent->Columns());
    // The first cell of each row, in row order.
    for (size_t i = 0; i < cells.size(); i += static_cast<size_t>(columns)) {
        ElementItem* cell = cells[i];
        if (cell == nullptr) return -1;
        if (!cell->gameObject()->activeInHierarchy()) continue;
        std::shared_ptr<ItemData> item = Accessory(cell->LocID);
        if (!item || !Free(*item) || item->LocID == m_nowItemData->LocID) continue;
        if (std::find(m_costCompose.begin(), m_costCompose.end(), item->LocID) != m_costCompose.end()) continue;
        return item->LocID;
    }
    return -1;
}

void AccessoryComposeUI::SelectOne() {
    ItemUID = FindOneUID();
    // Without a candidate the current accessory stays the main one.
    if (ItemUID <= 0) return;
    if (std::shared_ptr<ItemData> main = Accessory(ItemUID)) m_nowItemData = main;
    m_costCompose.clear();
    // The filter depends on the main accessory, so the grid has to be listed again after it
    // changes.
    if (m_ItemListContent) m_ItemListContent->SortRefresh();
}

void AccessoryComposeUI::ClickComposeBtn() {
    if (!UIBtnReaction() || !m_nowItemData || m_nowItemData->m_ItemQueryRow == nullptr) return;
    // The answer may come after the screen has closed, so the handler holds a Ref and tests it
    // before sending.
    engine::Ref<AccessoryComposeUI> self(this);
    heroview::ShowMessage(engine::Ref<engine::Component>(this),
                          engine::Format(Util::GetTextIndex(eTI_3051_AccessoryCompose),
                                         std::string(m_nowItemData->m_ItemQueryRow->m_Name.view())),
                          WindowCheck::EWindowType::eWT_None, WindowCheck::EBtnType::eBT_YesOrNo,
                          WindowCheck::EventTriggerCheck::FromCallable([self](std::any) {
                              if (self) self->ServerClickComposeBtn();
                          }));
}

void AccessoryComposeUI::ServerClickComposeBtn() {
    if (!UIBtnReaction() || !m_nowItemData) return;
    // The request reads m_costCompose[0] to [3], so fewer than four picks must stop here.
    // SetCostCompose never lets the list grow past four.
    if (static_cast<int>(m_costCompose.size()) < kMaterials) {
        engine::Log::Error(engine::Format("ServerClickComposeBtn costCompose count {0} < 4", m_costCompose.size()));
        return;
    }
    m_ComposeSentAt = engine::Time::realtimeSinceStartup();
    if (m_BtnCompose) m_BtnCompose->SetInteractable(false);
    HeroDB* heroes = CharacterManager::GetHeroDB();
    // Read before the request goes out, so that RefreshHero has the old total to compare with.
    m_LastPower = heroes != nullptr ? heroes->GetAllHeroPower() : 0;
    // The argument order is uneven: the item id stands between the first and the second material
    // slot.
    SendData::luaHandleTrophyStrengthen(m_nowItemData->LocID, m_costCompose[0], m_nowItemData->ItemID(), m_costCompose[1],
                                        m_costCompose[2], m_costCompose[3]);
    // Hidden and then shown, so that the effect goes through a fresh activation even if an earlier
    // compose left it showing.
    Show(m_ComposeEffect, false);
    Show(m_ComposeEffect, true);
}

// ---- the panel ----

void AccessoryComposeWindowItem::GetChilds() {
    WindowItem::GetChilds();
    engine::SceneObject* root = gameObject();
    m_Title = heroview::Find<engine::Text>(root, "txt_title");
    m_Tip = heroview::Find<engine::Text>(root, "txt_tip");
    m_Buff = heroview::Find<engine::Text>(root, "txt_buff");
    m_IsEquip = root->FindChild("txt_equip");
    m_BtnRemove = root->FindChild("btn_remove");
    heroview::BindButton(this, root, "btn_remove", &AccessoryComposeWindowItem::ClickRemoveBtn);
    if (engine::Ref<engine::SceneObject> lock = root->FindChild("btn_lock")) {
        m_BtnLock = heroview::Ensure<engine::Toggle>(lock.get());
        m_BtnLock->onValueChanged.AddListener([this](bool) { OnLockChanged(); });
    }
}

void AccessoryComposeWindowItem::SetData(int itemID, int iD, int uID) {
    WindowItem::SetData(itemID, iD, uID);
    if (!ItemData || ItemData->m_ItemQueryRow == nullptr) return;
    const bool worn = ItemData->HeroEquipPosHeroID() >= 1;
    Show(m_BtnRemove, worn);
    // Set without notifying, because a notification would run OnLockChanged and send a lock
    // request for an accessory that is merely being displayed.
    if (m_BtnLock) m_BtnLock->SetIsOnWithoutNotify(ItemData->Lock);
    SetLabel(m_Title, std::string(ItemData->m_ItemQueryRow->m_Name.view()));
    SetLabel(m_Tip, std::string(ItemData->m_ItemQueryRow->m_Tip.view()));
    SetLabel(m_Buff, ItemData->GetBuffTipText());
    Show(m_IsEquip, worn);
}

void AccessoryComposeWindowItem::ClickRemoveBtn() {
    if (ItemData)
        SendData::luaHandleTrophyLiftingEquipment(ItemData->HeroEquipPosHeroID(), ItemData->LocID, ItemData->ItemID());
}

void AccessoryComposeWindowItem::OnLockChanged() {
    // The control only locks.
    if (!ItemData) return;
    ItemData->Lock = true;
    // The record in the container may be a different object from the panel's, so both get the
    // lock, and Free sees it when materials are next chosen. The :: is needed because the member
    // ItemData hides the class name here.
    if (std::shared_ptr<::ItemData> filed = GearSlotRow::HeldItem(EItemContainerType::eICT_Trophy, ItemData->LocID))
        filed->Lock = true;
    SendData::luaHandleItemLock(EItemContainerType::eICT_Trophy, ItemData->LocID, true, ItemData->ItemID());
}

}  // namespace TzUI
