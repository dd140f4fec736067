/*
 * Supplies the carousel pages with picture names, prices and the remaining time. PageParts::Find
 * has to run first, because ClearPrices, ShowPrice and the ticker write through the references it
 * stores. ShowPrice switches one area on and leaves the others alone, so ClearPrices must come
 * before it when the unit changes. Start writes the first time line, and the page's repeated
 * method goes on calling Write.
 */
#include "ui/screens/mall/SlotPackage.h"

#include "data/player/CharData.h"
#include "data/player/SShelvesInfoData.h"
#include "data/player/SWelfareData.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/Show.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

// With no good set, the names keep their former values and false reports that nothing was taken
// over.
bool SlotPackage::SetData() {
    if (!CurrentPackageData) return false;
    ImageNameMain = mall::WithoutPng(CurrentPackageData->m_nADImage);
    IconNameProduct = mall::WithoutPng(CurrentPackageData->m_nGoodsImage);
    return true;
}

bool SlotPageCount::SetData() {
    if (!CurrentWelfareData) return false;
    ImageNameMain = mall::WithoutPng(CurrentWelfareData->m_nADImageFileName);
    return true;
}

void PageParts::Find(engine::SceneObject* page, const PagePaths& p) {
    const auto node = [page](const char* path) {
        return *path != '\0' ? mall::Node(page, path) : engine::Ref<engine::SceneObject>();
    };
    const auto text = [page](const char* path) {
        return *path != '\0' ? mall::Find<engine::Text>(page, path) : engine::Ref<engine::Text>();
    };
    m_ImgMain = mall::Find<engine::Image>(page, p.main);
    m_ObjTime = node(p.time);
    // The text is a child of the time area, so an empty area path has to skip the lookup instead
    // of searching for "/time".
    m_TxtTime = *p.time != '\0' ? mall::Find<engine::Text>(page, std::string(p.time) + "/time") : engine::Ref<engine::Text>();
    m_ObjCoin = node(p.coin);
    m_NumCoin = text(p.coinNum);
    m_ObjDiamond = node(p.diamond);
    m_NumDiamond = text(p.diamondNum);
    m_ObjCash = node(p.cash);
    m_NumCash = text(p.cashNum);
}

void PageParts::ClearPrices() {
    Show(m_ObjCoin, false);
    Show(m_ObjDiamond, false);
    Show(m_ObjCash, false);
    mall::SetText(m_NumCoin.get(), "");
    mall::SetText(m_NumDiamond.get(), "");
    mall::SetText(m_NumCash.get(), "");
}

void PageParts::ShowPrice(ECurrencyType unit, int value) {
    engine::SceneObject* area = nullptr;
    engine::Text* number = nullptr;
    if (mall::IsGem(unit)) {
        area = m_ObjDiamond.get();
        number = m_NumDiamond.get();
    } else if (unit == eCI_Gold) {
        area = m_ObjCoin.get();
        number = m_NumCoin.get();
    } else if (unit == eCI_Cash) {
        area = m_ObjCash.get();
        number = m_NumCash.get();
    }
    // A unit other than gems, gold or cash leaves both pointers null, and no area is switched on.
    Show(area, area != nullptr);
    mall::SetText(number, std::to_string(value));
}

// 3725 seconds give 3725 / 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5, so 001:02:05. Hours are not
// folded into days.
std::string TimeLeftText(int s) { return engine::Format("{0:D3}:{1:D2}:{2:D2}", s / 3600, s % 3600 / 60, s % 60); }

void TimeLeftTicker::Start(engine::Component& page, PageParts& parts, uint32_t endTime) {
    // Cancelled first, so that restarting a page does not leave two repeats running.
    page.CancelInvoke("SetTimeLeftString");
    m_EndTime = endTime;
    Show(parts.m_ObjTime, endTime != 0);
    if (endTime == 0) return;
    if (Write(parts)) page.InvokeRepeating("SetTimeLeftString", 1.0f, 1.0f);
}

bool TimeLeftTicker::Write(PageParts& parts) const {
    std::shared_ptr<CharData> me = mall::Me();
    const int now = me ? me->CurrentServerTime() : 0;
    // Signed seconds; a time already past shows 0 and the line stands still.
    int left = static_cast<int>(m_EndTime) - now;
    if (left < 0) left = 0;
    mall::SetText(parts.m_TxtTime.get(), TimeLeftText(left));
    return left > 0;
}

}  // namespace TzUI
