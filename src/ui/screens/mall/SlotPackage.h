#pragma once
// TzUI::SlotPackage and TzUI::SlotPageCount: what a carousel page of the
// package windows and of the accumulated purchase window holds: the shelf
// good (or welfare entry) it shows and the picture names taken from it,
// every ".png" removed.
//
// PageParts: the nodes every such page shares (main picture, time left, the
// price areas) and the time-left line, rewritten once a second while the
// page shows an end time and stopped once it reaches 0.
#include <cstdint>
#include <memory>
#include <string>

#include "data/player/ECurrencyType.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/IElement.h"

class SShelvesInfoData;
class SWelfareData;

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class SlotPackage : public IElement {
public:
    SlotPackage() = default;
    SlotPackage(const SlotPackage&) = default;

    std::shared_ptr<SShelvesInfoData> CurrentPackageData;
    std::string ImageNameMain;
    std::string IconNameProduct;

    bool SetData() override;
};

class SlotPageCount : public IElement {
public:
    SlotPageCount() = default;
    SlotPageCount(const SlotPageCount&) = default;

    std::shared_ptr<SWelfareData> CurrentWelfareData;
    std::string ImageNameMain;

    bool SetData() override;
};

// The node paths of a page's shared parts (an empty path: the page has none).
struct PagePaths {
    const char* main;
    const char* time;
    const char* coin;
    const char* coinNum;
    const char* diamond;
    const char* diamondNum;
    const char* cash;
    const char* cashNum;
};

struct PageParts {
    engine::Ref<engine::Image> m_ImgMain;
    engine::Ref<engine::SceneObject> m_ObjTime;
    engine::Ref<engine::Text> m_TxtTime;
    engine::Ref<engine::SceneObject> m_ObjCoin, m_ObjDiamond, m_ObjCash;
    engine::Ref<engine::Text> m_NumCoin, m_NumDiamond, m_NumCash;

    void Find(engine::SceneObject* page, const PagePaths& paths);
    // Hides the three price areas and empties their texts.
    void ClearPrices();
    // One price area shown with `value`: gems, gold or cash by the unit.
    void ShowPrice(ECurrencyType unit, int value);
};

// "{0:D3}:{1:D2}:{2:D2}" of the seconds left (hours, minutes, seconds).
std::string TimeLeftText(int seconds);

// The time-left ticker of a page: `Start` shows the line at once and then
// every second through the page's method "SetTimeLeftString"; a page whose
// end time is 0 hides the line. It stops when the time reaches 0.
class TimeLeftTicker {
public:
    void Start(engine::Component& page, PageParts& parts, uint32_t endTime);
    // Writes the line; false once the time is up (the caller stops).
    bool Write(PageParts& parts) const;

private:
    uint32_t m_EndTime = 0;
};

}  // namespace TzUI
