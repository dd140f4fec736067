// The set-up of an end item from the tutorial part's records.
#include "engine/Log.h"
#include "engine/ui/Screen.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "tutorial/NoviceTeachingPart.h"

namespace {

// Turns the tutorial part's records into the set-up of an end item. One overload takes end data
// and configures the item directly, the other takes execute data and mostly starts a routine that
// opens or marks UI. Both choose by m_endType, so it must be set before either is called, and
// types that an overload does not list are ignored there.
engine::Vector3 Point(const SerialVector3& v) { return {v.x, v.y, v.z}; }

std::vector<engine::Vector3> Points(const std::vector<SerialVector3>& list) {
    std::vector<engine::Vector3> out;
    out.reserve(list.size());
    for (const SerialVector3& v : list) out.push_back(Point(v));
    return out;
}

}  // namespace

void NoviceTeachingEndItem::SetEndData(const NoviceTeachingEndData& data) {
    switch (m_endType) {
    case ENoviceTeachingEndType::ENTE_MainMenuTrigger:
        SetMainMenuTrigger();
        break;
    case ENoviceTeachingEndType::ENTE_BattleJudge:
        // A condition that cannot be parsed is only logged, and the step stays active.
        if (!SetBattleCondition(data.m_battleJudge))
            engine::Log::Error("NoviceTeachingEndItem: the battle condition \"" + data.m_battleJudge +
                               "\" is not camp:place:type:value; it waits for any energy report");
        break;
    case ENoviceTeachingEndType::ENTE_Drag:
        SetDragCells(data.m_slideCutX, data.m_slideCutY, data.m_slideStartX, data.m_slideStartY, data.m_slideEndX,
                     data.m_slideEndY);
        break;
    default:
        break;
    }
}

void NoviceTeachingEndItem::SetEndData(const NoviceTeachingExecuteData& data) {
    switch (m_endType) {
    case ENoviceTeachingEndType::ENTE_DialogEnd:
        // The judge flag is stored before the routine starts, and also when the group ID is below
        // 1 and no dialogue is opened.
        m_attendEndJudge = data.m_attendEndJudge;
        if (data.m_dialogGroupID >= 1) StartRoutine(_DialogUI(data.m_dialogGroupID));
        break;
    case ENoviceTeachingEndType::ENTE_PopOutWindow:
        StartRoutine(ENTE_PopOutWindow(data.m_popOutWindowData, data.m_popOutWindowData2));
        break;
    case ENoviceTeachingEndType::ENTE_UIComponent:
        StartRoutine(DoENTE_UIComponet(data.m_uIName, data.m_uIComponentName));
        break;
    case ENoviceTeachingEndType::ENTE_ComponentList:
        StartRoutine(DoENTE_UIComponetList(data.m_uIName, data.m_uIComponentNames, data.m_uiComponentEffect));
        break;
    case ENoviceTeachingEndType::ENTE_HintLine:
        // Points returns fresh vectors that move into the routine's by-value parameters, so the
        // converted lists live as long as the routine does.
        StartRoutine(DoENTE_HintLine(data.m_uIName, data.m_HintLineComponentNames, Points(data.m_HintLineStart),
                                     Points(data.m_HintLineEnd)));
        break;
    case ENoviceTeachingEndType::ENTE_BubbleBox: {
        // With the component flag set, the placement is a share of the screen height: a value of
        // 0.25 on a 1080 pixel high screen gives y 270, with x and z at 0. Otherwise the recorded
        // point is used unchanged.
        const engine::Vector3 placement =
            data.m_bIsUseComponent
                ? engine::Vector3(0.0f, static_cast<float>(engine::Screen::height()) * data.m_bubbleLocationValue, 0.0f)
                : Point(data.m_bubbleLocation);
        // The judge flag is passed as an argument here, whereas the dialogue case writes the field
        // itself.
        SetBubble(data.m_dialogGroupID, data.m_attendEndJudge, placement, data.m_bubbleGradually, data.m_bubbleGraduallyTime);
        break;
    }
    default:
        break;
    }
}
