#pragma once
// TzUI::SlotStage: the data of one adventure node, a map on the world map or
// a stage of a map's stage list. The screens fill it and call Init; the taps,
// the entry window and the world map's centring read ID, IsValid and IsLock.
#include <string>

#include "data/tables/ETransportSceneType.h"
#include "engine/Vector2.h"
#include "ui/framework/IElement.h"

namespace TzUI {

// The difficulties of the world map.
enum EDifficultType : int32_t { eDT_Level1 = 1, eDT_Level2 = 2, eDT_Level3 = 3, eDT_Level4 = 4, eDT_Max = 5 };

class SlotStage : public IElement {
public:
    // The screen kind that made the node (stage nodes name the stage list).
    enum class EMaker : int32_t { None, MapStageUI };

    SlotStage() = default;
    SlotStage(const SlotStage&) = default;

    std::string ButtonIconName;
    std::string AreaIconName;
    int ID = 0;
    ETransportSceneType MapType = ETransportSceneType::eTST_None;
    EMaker Type = EMaker::None;
    bool IsMap = false;
    bool IsMission = false;
    bool IsComplete = false;
    std::string Name;
    engine::Vector2 Pos;
    bool IsShowAreaLock = false;
    bool IsLock = false;
    EDifficultType MapLevel = eDT_Level1;

    bool IsValid() const { return !Name.empty(); }
    void Clear() {
        ID = 0;
        IsMap = false;
        IsComplete = false;
        Name.clear();
        Pos = engine::Vector2();
        IsShowAreaLock = false;
        MapLevel = eDT_Level1;
    }
};

}  // namespace TzUI
