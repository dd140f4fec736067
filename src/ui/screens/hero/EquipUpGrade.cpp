/*
 * Lets the player spend a stack of material on strengthening a worn piece of gear. The window
 * hands hero and gear position to its grid, and the panel finds the window through its parents to
 * read the same two values. Using a material notes the stack on the gear screen and then sends the
 * request. When the open window is refreshed afterwards, the grid is sorted again and the noted
 * count is turned into the amount used. The gear screen thus carries the state between request and
 * reply.
 */
#include "ui/screens/hero/EquipUpGrade.h"

#include <cmath>

#include "data/local/CharacterManager.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/IEquipData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/ItemQueryTable.h"
#include "engine/ui/Slider.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/hero/HeroEquipUI.h"
#include "ui/screens/hero/HeroViewUtil.h"

namespace TzUI {

namespace {

// Null when the hero store is missing, so callers test the hero before asking for its gear.
std::shared_ptr<HeroData> Hero(int heroID) {
    HeroDB* heroes = CharacterManager::GetHeroDB();
    return heroes != nullptr ? heroes->GetHeroDataByID(heroID) : nullptr;
}

HeroEquipUI* GearScreen() { return MainUI::GetUI<HeroEquipUI>(UIName::EUI::ui_hero_equip); }

}  // namespace

// ---- the panel ----

EquipUpGrade* EquipUpgradeWindowItem::Window() const {
    // The window whose hierarchy holds the panel.
    for (engine::Transform* t = transform(); t != nullptr; t = t->parent().get())
        if (engine::Ref<EquipUpGrade> window = t->gameObject()->GetComponent<EquipUpGrade>()) return window.get();
    // Reached when the panel hangs under no such window; the callers then do nothing.
    return nullptr;
}

void EquipUpgradeWindowItem::GetChilds() {
    WindowItem::GetChilds();
    m_TxtName = Text("txt_title");
    m_TxtTip = Text("txt_tip");
    m_TxtNumber = Text("txt_number");
    if (engine::Ref<engine::SceneObject> n = gameObject()->FindChild("slider_number")) {
        m_Slider = n->GetComponent<engine::Slider>();
        // Each move of the slider goes through SetNumber, which also checks the use button again.
        if (m_Slider) m_Slider->onValueChanged.AddListener([this](float) { SetNumber(); });
    }
    m_UseBtn = heroview::Find<engine::Button>(gameObject(), "btn_use");
    if (m_UseBtn) m_UseBtn->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &EquipUpgradeWindowItem::UseItem));
}

void EquipUpgradeWindowItem::SetData(int itemID, int iD, int uID) {
    WindowItem::SetData(itemID, iD, uID);
    // The whole stack is chosen.
    if (m_Slider) m_Slider->SetValueWithoutNotify(m_Slider->maxValue());
    // Called by hand, because the slider was set without notification and its listener did not
    // run.
    SetNumber();
}

void EquipUpgradeWindowItem::SetNumber() {
    WindowItem::SetNumber();
    EquipUpGrade* window = Window();
    if (window == nullptr || !m_UseBtn) return;
    std::shared_ptr<HeroData> hero = Hero(window->HeroID);
    std::shared_ptr<IEquipData> piece = hero ? hero->GetEquip(static_cast<EHeroEquipType>(window->HeroEquipPos)) : nullptr;
    // The piece must be below the hero's level: with a hero at 10, a piece at 9 enables the button
    // and one at 10 disables it. If hero or piece is not found, the button keeps its state.
    if (hero && piece) m_UseBtn->SetInteractable(piece->Lv < hero->Lv());
}

void EquipUpgradeWindowItem::UseItem() {
    // ServerUseItem reads both without testing them, so it has to be entered through here.
    if (!ItemData || !m_Slider) return;
    ServerUseItem();
}

void EquipUpgradeWindowItem::ServerUseItem() {
    EquipUpGrade* window = Window();
    if (window == nullptr) return;
    std::shared_ptr<HeroData> hero = Hero(window->HeroID);
    std::shared_ptr<IEquipData> piece = hero ? hero->GetEquip(static_cast<EHeroEquipType>(window->HeroEquipPos)) : nullptr;
    // Nothing is noted or sent unless the hero still wears a piece at this position.
    if (!hero || !piece) return;
    // Noted before sending, since the count before use can no longer be read from the bag once the
    // reply has changed it.
    if (HeroEquipUI* screen = GearScreen()) {
        screen->UsedItemAmount = ItemData->Amount();
        screen->UsedItemData = ItemData;
    }
    // The slider value is a float and the request takes a whole number; the fraction is cut off,
    // so 7.9 sends 7.
    SendData::luaHandleEquipmentStrengthen(window->HeroID, piece->LocID, ItemData->LocID,
                                           static_cast<int>(std::trunc(m_Slider->value())));
}

// ---- the window ----

void EquipUpGrade::GetChilds() {
    engine::SceneObject* root = gameObject();
    if (engine::Ref<engine::SceneObject> grid = root->FindChild("window/scrollview"))
        m_ItemListContent = heroview::Ensure<ItemListContent>(grid.get());
    if (engine::Ref<engine::SceneObject> panel = root->FindChild("window/scrollview/viewport/content/window_item"))
        m_WindowItem = heroview::Ensure<EquipUpgradeWindowItem>(panel.get());
    m_EmptyArea = root->FindChild("window/scrollview/area_empty");
    if (engine::Ref<engine::Button> close = heroview::Find<engine::Button>(root, "btn_close"))
        close->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &EquipUpGrade::CloseBtnClick));
}

void EquipUpGrade::Init() {
    ItemListContent* grid = m_ItemListContent.get();
    if (grid == nullptr) return;
    // The grid works on its own copies of hero and position, so these, the hint and the loader are
    // set before its Init.
    grid->HeroID = HeroID;
    grid->EquipPos = HeroEquipPos;
    grid->SetEmptyHint(m_EmptyArea.get());
    grid->Loader = IALoader;
    grid->Init(EItemListType::eILT_EquipExp, EItemSelectMode::eSelect_Single, true);
}

void EquipUpGrade::Refresh(ERefresh refreshType) {
    ItemListContent* grid = m_ItemListContent.get();
    if (grid == nullptr) return;
    switch (refreshType) {
        case ERefresh::eER_None:
        case ERefresh::eER_Equip_Change:
            // Passed on again before sorting, in case the window's hero or position changed since
            // Init.
            grid->HeroID = HeroID;
            grid->EquipPos = HeroEquipPos;
            grid->SortRefresh();
            break;
        case ERefresh::eER_WindowItem_Close:
            // Closing the panel clears the grid's chosen position and takes back the extra content
            // height.
            grid->ClickNewListPos(-1);
            grid->ClickNewContentHeight(0.0f, false);
            break;
        default: break;
    }
}

void EquipUpGrade::SetUseItemAmount() {
    HeroEquipUI* screen = GearScreen();
    // Without a noted material there is nothing to work out, for instance when the refresh did not
    // follow a use.
    if (screen == nullptr || !m_WindowItem || !screen->UsedItemData || screen->UsedItemData->m_ItemQueryRow == nullptr)
        return;
    DB* db = DB::instance();
    ItemDB* items = db != nullptr ? db->ItemDB() : nullptr;
    std::shared_ptr<::ItemData> now =
        items != nullptr ? items->GetItem(screen->UsedItemData->m_ItemQueryRow->m_ID, screen->UsedItemData->LocID) : nullptr;
    if (!now) return;  // the whole stack was used
    // The field changes meaning here, from the count before to the amount used: 30 noted and 25
    // left gives 5.
    screen->UsedItemAmount -= now->Amount();
    // Dropping the material stops a second refresh from subtracting again, which would turn that 5
    // into 5 - 25 = -20.
    screen->UsedItemData.reset();
}

void EquipUpGrade::RefreshOpenWindow() {
    EquipUpGrade* window = MainUI::GetWindowUI<EquipUpGrade>(UIName::EUI::window_equip_upgrade);
    if (window == nullptr) return;
    window->Refresh(ERefresh::eER_Equip_Change);
    window->SetUseItemAmount();
}

}  // namespace TzUI
