/*
 * Fills the offer rows of the gacha carousel. The controller turns its offer list into cell
 * records; a cell hands its record to the row component on the same object, which copies the
 * offer's fields and draws them. Time left is not worked out here: the row reads the store's
 * shared value, which the gacha screen sets for the current offer. Awake must have found the child
 * nodes before a row can show anything.
 */
#include "ui/screens/mall/GachaLoopTableViewController.h"

#include <cmath>
#include <utility>

#include "assets/ILoadAdapter.h"
#include "core/LOG.h"
#include "data/player/ItemmallData.h"
#include "data/tables/UtilTableText.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UtilWindow.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

void ElementGacha::Awake() {
    IElement::Awake();
    engine::SceneObject* root = gameObject();
    m_Title = mall::Find<engine::Text>(root, "txt_title");
    m_Time = mall::Node(root, "time");
    m_TimeText = mall::Find<engine::Text>(root, "time");
    m_SpendCoin = mall::Node(root, "spend_coin");
    m_NumCoin = mall::Find<engine::Text>(root, "spend_coin/num_coin");
    m_SpendDiamond = mall::Node(root, "spend_diamond");
    m_NumDiamond = mall::Find<engine::Text>(root, "spend_diamond/num_diamond");
    m_Picture = mall::Find<engine::Image>(root, "img_pakege");
    if (engine::Ref<engine::Button> detail = mall::Find<engine::Button>(root, "btn_detail"))
        detail->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ElementGacha::OpenGachaContentList));
}

// The copied fields are set before Init because SetGacha draws from them, not from Data; a null
// offer leaves the copies as they were.
void ElementGacha::InitGachaData(std::shared_ptr<GachaData> offer) {
    Data = std::move(offer);
    if (Data) {
        TempleID = Data->m_GachaID;
        GachaName = Data->m_GachaName;
        GachaIconName = Data->m_GachaIcon;
        CostType = static_cast<uint16_t>(Data->m_currency_type);
        CostNum = Data->m_GachaPriceT1;
        SellTimeForEver = Data->m_Selltime_forevetr;
    }
    Init(MainUI::CommonLoader());
}

bool ElementGacha::SetData() {
    if (!MainUI::IsExistUI(UIName::EUI::ui_gacha)) return false;
    SetGacha();
    return true;
}

void ElementGacha::SetGacha() {
    mall::SetText(m_Title.get(), GachaName);
    if (!GachaIconName.empty() && m_Picture)
        if (ILoadAdapter* loader = MainUI::CommonLoader()) loader->RequestIcon(GachaIconName, m_Picture);
    if (SellTimeForEver) {
        mall::SetText(m_TimeText.get(), "");
        Show(m_Time, false);
    } else {
        Show(m_Time, true);
        ItemmallData* store = mall::Store();
        UpdateGachaRemainTime(store != nullptr ? store->RemainSellTime() : 0.0);
    }
    // Both branches also hide and blank the other currency, since the same row can be given
    // another offer later.
    if (CostType == eCI_PayGem) {
        Show(m_SpendCoin, false);
        mall::SetText(m_NumCoin.get(), "");
        Show(m_SpendDiamond, true);
        mall::SetText(m_NumDiamond.get(), std::to_string(CostNum));
    } else if (CostType == eCI_Gold) {
        Show(m_SpendCoin, true);
        mall::SetText(m_NumCoin.get(), std::to_string(CostNum));
        Show(m_SpendDiamond, false);
        mall::SetText(m_NumDiamond.get(), "");
    }
}

// Splits seconds into days, hours and minutes and drops the rest: 93784 gives 93784 / 86400 = 1
// day, 7384 / 3600 = 2 hours and 184 / 60 = 3 minutes.
void ElementGacha::UpdateGachaRemainTime(double remainSeconds) {
    const int whole = static_cast<int>(remainSeconds);
    const double rest = std::fmod(std::fmod(remainSeconds, 86400.0), 3600.0);
    mall::SetText(m_TimeText.get(), engine::Format(Util::GetTextIndex(ETextIndex::eTI_805_Time), whole / 86400,
                                                   whole % 86400 / 3600, static_cast<int>(rest) / 60));
}

void ElementGacha::OpenGachaContentList() {
    LOG::logD("轉蛋介面:禮包詳細資訊");
    Util::ShowUnderConstruction();
}

void GachaLoopTableViewCell::UpdateContent(ElementGachaData record) {
    if (ElementGacha* row = GetElement()) row->InitGachaData(std::move(record.m_GachaData));
}

ElementGacha* GachaLoopTableViewCell::GetElement() const { return GetComponent<ElementGacha>().get(); }

// Rebuilds the records from m_Datas, so the caller must assign the new list before calling; an
// empty list leaves no records.
void GachaLoopTableViewController::SetData() {
    tableData.clear();
    for (const std::shared_ptr<GachaData>& offer : m_Datas) tableData.push_back(ElementGachaData{offer});
    UpdateContents();
}

ElementGacha* GachaLoopTableViewController::GetNowData() const {
    // The cast gives null both for no current cell and for a cell of another class, so callers
    // must accept a null row.
    auto* cell = dynamic_cast<GachaLoopTableViewCell*>(GetNowCell());
    return cell != nullptr ? cell->GetElement() : nullptr;
}

}  // namespace TzUI
