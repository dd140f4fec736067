/*
 * Lets the player pick an experience item and a count, and shows on the hero screen what that
 * count would bring before it is used. The row keeps no hero of its own: it fetches the open
 * HeroUI each time, reads its hero and drives its preview, and does nothing when that screen is
 * absent. SetData starts the slider at the highest useful count, and each slider move then goes
 * through SetNumber to PreviewHeroData. Using the item only sends a request; the list follows when
 * Refresh reports changed items.
 */
#include "ui/screens/hero/HeroUpGrade.h"

#include <algorithm>

#include "data/player/HeroData.h"
#include "data/player/HeroDataProcessor.h"
#include "data/player/ItemData.h"
#include "data/tables/ItemQueryTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/lists/ItemListContent.h"
#include "ui/screens/hero/HeroUI.h"
#include "ui/screens/hero/HeroViewUtil.h"

namespace TzUI {

namespace {
// The count travels as a 16-bit number.
constexpr int kMaxCount = 32767;
}  // namespace

// ---- the row ----

HeroUI* HeroInfoWindowItem::Screen() { return MainUI::GetUI<HeroUI>(UIName::EUI::ui_hero); }

// Experience one piece gives, or 0 without an item or its table row. It is 64 bits wide so that
// multiplying it by a count does not overflow an int.
int64_t HeroInfoWindowItem::ItemExp() const {
    return ItemData && ItemData->m_ItemQueryRow != nullptr ? ItemData->m_ItemQueryRow->m_ExtVar1 : 0;
}

void HeroInfoWindowItem::GetChilds() {
    WindowItem::GetChilds();
    m_TxtName = Text("txt_title");
    if (engine::Ref<engine::SceneObject> n = gameObject()->FindChild("slider_number")) {
        m_Slider = n->GetComponent<engine::Slider>();
        // Every slider change that notifies comes through here and redraws the number and the
        // preview together.
        if (m_Slider) m_Slider->onValueChanged.AddListener([this](float) { SetNumber(); });
    }
    m_btnUse = heroview::Find<engine::Button>(gameObject(), "btn_use");
    if (m_btnUse) m_btnUse->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &HeroInfoWindowItem::UseExpItem));
}

// The hero screen treats this row being active as the preview being open; OnDisable takes that
// back.
void HeroInfoWindowItem::OnEnable() {
    WindowItem::OnEnable();
    if (HeroUI* screen = Screen()) screen->OnWindowItemEanble(true);
}

void HeroInfoWindowItem::OnDisable() {
    if (HeroUI* screen = Screen()) screen->OnWindowItemEanble(false);
}

// The base call has to come first, because ItemData is read right after it.
void HeroInfoWindowItem::SetData(int itemID, int iD, int uID) {
    WindowItem::SetData(itemID, iD, uID);
    HeroUI* screen = Screen();
    if (screen == nullptr || !ItemData) return;
    screen->HeroSliderPreviewShow(true);
    const int max = MaxSliderValue();
    if (engine::Slider* s = m_Slider.get()) {
        // The range is set before the value, so the new value is not held to the previous item's
        // range. Setting it without notifying keeps the slider listener quiet; the number and the
        // preview are refreshed once, below.
        s->SetMaxValue(static_cast<float>(max));
        s->SetValueWithoutNotify(static_cast<float>(max));
    }
    WindowItem::SetNumber();
    PreviewHeroData();
    uint32_t need = 0;
    HeroDataProcessor::GetMaxLimitNeedExp(screen->m_HeroData.get(), need);
    // Needing no experience means the hero is at the limit, so the item can't be used.
    if (m_btnUse) m_btnUse->SetInteractable(need != 0);
}

// The count is the smallest of what the hero needs, what the player owns and what the request can
// carry. With 2500 experience needed and 1000 per item, 2500 / 1000 gives 2 and the remainder
// raises it to 3; owning only 2 makes it 2.
int HeroInfoWindowItem::MaxSliderValue() const {
    HeroUI* screen = Screen();
    if (screen == nullptr || !ItemData) return 0;
    uint32_t need = 0;
    HeroDataProcessor::GetMaxLimitNeedExp(screen->m_HeroData.get(), need);
    const int64_t e = ItemExp();
    // This also keeps the division below from dividing by zero.
    if (e < 1) return 0;  // such items are not offered
    int64_t count = static_cast<int64_t>(need) / e;
    if (static_cast<int64_t>(need) % e != 0) ++count;
    return static_cast<int>(std::min<int64_t>({count, ItemData->Amount(), kMaxCount}));
}

void HeroInfoWindowItem::SetNumber() {
    WindowItem::SetNumber();
    PreviewHeroData();
}

void HeroInfoWindowItem::PreviewHeroData() {
    HeroUI* screen = Screen();
    if (screen == nullptr || !ItemData || !screen->m_HeroData) return;
    const uint32_t gain = static_cast<uint32_t>(ItemExp() * Number());
    // A count of 0 has nothing to preview, so the hero's real values are drawn again and the
    // preview is cleared.
    if (gain == 0) {
        screen->SetHeroData(false);
        screen->ResetPreview();
        return;
    }
    uint32_t exp = 0;
    int level = 0, power = 0;
    if (HeroDataProcessor::GainExpPreview(*screen->m_HeroData, gain, exp, level, power))
        screen->SetHeroDataPreview(exp, level, power);
}

// At the level limit the click does nothing.
void HeroInfoWindowItem::UseExpItem() {
    HeroUI* screen = Screen();
    if (screen == nullptr || !screen->m_HeroData) return;
    if (screen->m_HeroData->GetNowLv() < HeroDataProcessor::GetMaxLimitLevel(*screen->m_HeroData)) DoUseExpItem();
}

void HeroInfoWindowItem::DoUseExpItem() {
    HeroUI* screen = Screen();
    if (screen == nullptr || !ItemData || ItemData->m_ItemQueryRow == nullptr || !m_Slider) return;
    // Without the clamp a larger count would wrap in the 16-bit cast: 32768 would turn into
    // -32768.
    const int count = std::clamp(Number(), 0, kMaxCount);
    SendData::luaHandleItemUse(EItemContainerType::eICT_Item, ItemData->LocID, static_cast<std::int16_t>(count),
                               ItemData->m_ItemQueryRow->m_ID, screen->m_HeroID);
    // The preview closes as soon as the request is sent, without waiting for the answer.
    screen->HeroSliderPreviewShow(false);
}

// ---- the window ----

void HeroUpGrade::GetChilds() {
    engine::SceneObject* root = gameObject();
    if (engine::Ref<engine::SceneObject> grid = root->FindChild("window/scrollview"))
        m_ItemListContent = heroview::Ensure<ItemListContent>(grid.get());
    if (engine::Ref<engine::SceneObject> row = root->FindChild("window/scrollview/viewport/content/window_item"))
        m_WindowItem = heroview::Ensure<HeroInfoWindowItem>(row.get());
    m_EmptyArea = root->FindChild("window/scrollview/area_empty");
    if (engine::Ref<engine::Button> close = heroview::Find<engine::Button>(root, "btn_close"))
        close->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &HeroUpGrade::CloseBtnClick));
}

void HeroUpGrade::Init() {
    ItemListContent* grid = m_ItemListContent.get();
    if (grid == nullptr) return;
    grid->SetEmptyHint(m_EmptyArea.get());
    grid->Loader = IALoader;
    // Uses the same bound as MaxSliderValue, so an item whose slider would stay at 0 is not
    // listed.
    grid->EventItemListContent = [](const ::ItemData& item) {
        return item.m_ItemQueryRow != nullptr && item.m_ItemQueryRow->m_ExtVar1 >= 1;
    };
    // Comes last, so the loader, the filter and the empty hint are already set when the grid
    // starts.
    grid->Init(EItemListType::eILT_Exp, EItemSelectMode::eSelect_Single, true);
}

void HeroUpGrade::Refresh(ERefresh refreshType) {
    ItemListContent* grid = m_ItemListContent.get();
    if (grid == nullptr) return;
    switch (refreshType) {
        case ERefresh::eER_WindowItem_Close:
            // Position -1 matches no list entry and height 0 reserves no room, so the closed row
            // leaves no gap.
            grid->ClickNewListPos(-1);
            grid->ClickNewContentHeight(0.0f, false);
            break;
        case ERefresh::eER_Item_Change: grid->SortRefresh(); break;
        default: break;
    }
}

void HeroUpGrade::CloseBtnClick() {
    // Ends the preview on the hero screen, which stays open behind, before the window itself
    // closes.
    if (HeroUI* screen = MainUI::GetUI<HeroUI>(UIName::EUI::ui_hero)) screen->HeroSliderPreviewShow(false);
    WindowUI::CloseBtnClick();
}

}  // namespace TzUI
