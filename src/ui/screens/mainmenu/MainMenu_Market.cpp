// MainMenu: the market area: seven market buttons from templates of their
// own, placed at six positions by parameters, shown by the item mall's sale
// and deposit windows.
#include <cstdint>
#include <string>

#include "assets/IAsyncRequestLoad.h"
#include "assets/IRequestAsset.h"
#include "assets/RequestItem.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/ItemmallData.h"
#include "data/player/SAccumulateRec.h"
#include "data/player/SShelvesInfoData.h"
#include "data/player/SWelfareData.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/framework/WindowUI.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/mainmenu/MainMenuEntries.h"

namespace TzUI {

using EUI = UIName::EUI;

namespace {

// One market button: `name` is the suffix of its effect child's name, `entry` the MainMenu method
// its click runs.
struct MarketButton {
    const char* name;
    void (MainMenu::*entry)();
};

// By EMarketBtnType; the templates are market_package01 (143) to market_wheel (149).
const MarketButton kMarketButtons[] = {
    {"package01", &MainMenu::Package01BtnClick}, {"package02", &MainMenu::Package02BtnClick},
    {"package03", &MainMenu::Package03BtnClick}, {"package04", &MainMenu::Package04BtnClick},
    {"package05", &MainMenu::Package05BtnClick}, {"count", &MainMenu::ConsumeCountBtnClick},
    {"wheel", &MainMenu::WheelBtnClick},
};

// The goods type of each package button's sale list.
const EShelvesGoodsType kPackageGoods[] = {eSHT_LimitedFukubukuro, eSHT_GeneralFukubukuro, eSHT_GrowingFukubukuro,
                                           eSHT_MonthlyFukubukuro, eSHT_ContinuousFukubukuro};

// In position order. The last id does not follow on from the others, so the ids are listed here
// instead of being counted up from the first.
const EParamIndex kPositionParameters[] = {EParamIndex::e472_Pos1MarketBtnType, EParamIndex::e473_Pos2MarketBtnType,
                                           EParamIndex::e474_Pos3MarketBtnType, EParamIndex::e475_Pos4MarketBtnType,
                                           EParamIndex::e476_Pos5MarketBtnType, EParamIndex::e519_Pos6MarketBtnType};

// True when at least one listing of the goods type is inside its sale window. The end is exclusive
// and 0 means open-ended: with begin 100 and end 200, 199 is on sale and 200 is not.
bool OnSale(ItemmallData& mall, EShelvesGoodsType type, int64_t now) {
    for (const auto& [id, entry] : mall.GetAllShelvesInfo()) {
        (void)id;
        // A begin time of 0 rules the listing out here, whereas DepositRunning accepts it as
        // already begun.
        if (!entry || entry->m_nGoods_Type != type || entry->m_nSellTimeBegin == 0) continue;
        const int64_t begin = entry->m_nSellTimeBegin, end = entry->m_nSellTimeEnd;
        if (now >= begin && (end == 0 || now < end)) return true;
    }
    return false;
}

// One running entry in any of the three deposit lists is enough. The window test is the one in
// OnSale: begin inclusive, end exclusive, end 0 without limit.
bool DepositRunning(ItemmallData& mall, int64_t now) {
    for (EActivityType type : {eACT_DayDeposit, eACT_WeeklyDeposit, eACT_ContinuityDeposit}) {
        ItemmallData::WelfareList* list = nullptr;
        // A type without a list is passed over, so the remaining types still get their turn.
        if (!mall.GetWelfareInfoList(type, list) || list == nullptr) continue;
        for (const auto& entry : *list) {
            if (!entry) continue;
            const int64_t begin = entry->m_nBeginTime, end = entry->m_nEndTime;
            if (now >= begin && (end == 0 || now < end)) return true;
        }
    }
    return false;
}

}  // namespace

// Works in three passes: create the buttons, hang them on their positions, then set which ones
// show. Visibility comes last because placement activates each button it places, whatever its sale
// state.
void MainMenu::SetAreaMarket(IRequestAsset& request) {
    Bar& b = bar();
    // Creation, in template order.
    for (int i = 0; i < eMBT_Max; ++i) {
        // The template ids run in step with the button index, so i = 5 gives 148, the count
        // button. A new button type needs its template id at the same offset.
        std::shared_ptr<RequestItem> item = request.Item(static_cast<EUI>(static_cast<int>(EUI::market_package01) + i));
        ObjectTemplatePtr prefab = item ? item->Prefab() : nullptr;
        // A button that fails one of these checks adds nothing to the lists, so the later ones
        // move down an index: without package03, index 2 holds package04.
        if (!prefab) continue;
        engine::Ref<engine::SceneObject> copy = engine::ObjectTemplate::Instantiate(*prefab, nullptr, false);
        if (!copy) continue;
        engine::Ref<engine::Button> button = copy->GetComponent<engine::Button>();
        if (!button) continue;
        const MarketButton& m = kMarketButtons[i];
        button->onClick.AddListener(engine::UIEvent<void()>::Listener(this, m.entry));
        // The four lists are pushed together, after the last check, so one index names the same
        // button in all of them.
        b.m_MarketBtnPrefab.push_back(copy);
        b.m_MarketButtons.push_back(button);
        b.m_MarketBtnImg.push_back(copy->FindChild("img_on"));
        b.m_MarketBtnEffect.push_back(copy->FindChild(engine::Format("effect_{0}", m.name)));
    }
    // Placement: a button named by two positions ends at the later one.
    const ParameterQueryTable* parameters = QueryDB::Parameter();
    // Stops at the shorter of the bar's positions and the parameter list.
    for (size_t p = 0; p < b.m_MarketBtnPos.size() && p < std::size(kPositionParameters); ++p) {
        int v = 0;
        if (parameters != nullptr) parameters->GetIntValue(kPositionParameters[p], v);
        // Parameters count from 1: 7 gives index 6, the wheel. A missing parameter leaves v at 0,
        // which gives -1 and leaves the position empty.
        const int index = v - 1;
        if (index < 0 || index >= eMBT_Max || index >= static_cast<int>(b.m_MarketBtnPrefab.size())) continue;
        engine::SceneObject* position = b.m_MarketBtnPos[p].get();
        engine::SceneObject* button = b.m_MarketBtnPrefab[static_cast<size_t>(index)].get();
        if (position == nullptr || button == nullptr) continue;
        // Reparenting moves the one copy; it is never duplicated for a second position.
        button->transform()->SetParent(position->transform(), false);
        button->SetActive(true);
        Show(b.m_MarketBtnImg[static_cast<size_t>(index)], false);
        Show(b.m_MarketBtnEffect[static_cast<size_t>(index)], true);
    }
    // Visibility, only with all seven buttons (else the indexes name other buttons).
    if (b.m_MarketBtnPrefab.size() != static_cast<size_t>(eMBT_Max)) return;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    ItemmallData* mall = DB::IsValid() ? DB::instance()->ItemmellDB() : nullptr;
    // Without a character the time is 0, so listings with a positive begin time count as not yet
    // started and their package buttons are hidden.
    const int64_t now = me ? static_cast<int64_t>(me->CurrentServerTime()) : 0;
    // The button index also picks the goods type, so kPackageGoods has to keep the order of the
    // package buttons.
    for (int i = eMBT_Package01; i <= eMBT_Package05; ++i)
        Show(b.m_MarketBtnPrefab[static_cast<size_t>(i)], mall != nullptr && OnSale(*mall, kPackageGoods[i], now));
    Show(b.m_MarketBtnPrefab[eMBT_Count], mall != nullptr && DepositRunning(*mall, now));
    // The wheel has no sale window to check.
    Show(b.m_MarketBtnPrefab[eMBT_Wheel], true);
}

// The market buttons' entries (rows of MainMenu_Entries.cpp).
void MainMenu::Package01BtnClick() { OpenEntry(Entry::Package01); }
void MainMenu::Package02BtnClick() { OpenEntry(Entry::Package02); }
void MainMenu::Package03BtnClick() { OpenEntry(Entry::Package03); }
void MainMenu::Package04BtnClick() { OpenEntry(Entry::Package04); }
void MainMenu::Package05BtnClick() { OpenEntry(Entry::Package05); }
void MainMenu::ConsumeCountBtnClick() { OpenEntry(Entry::ConsumeCount); }
// Unlike the other market rows, this one opens a screen: it does nothing while ui_wheel is already
// open, and otherwise marks the open feature screens for deletion first.
void MainMenu::WheelBtnClick() { OpenEntry(Entry::Wheel); }

// Puts every created button back to its effect look, as placement does, without changing which
// buttons are visible.
void MainMenu::SetShopHint() {
    Bar& b = bar();
    for (size_t i = 0; i < b.m_MarketBtnPrefab.size(); ++i) {
        if (i < b.m_MarketBtnEffect.size()) Show(b.m_MarketBtnEffect[i], true);
        if (i < b.m_MarketBtnImg.size()) Show(b.m_MarketBtnImg[i], false);
    }
}

}  // namespace TzUI
