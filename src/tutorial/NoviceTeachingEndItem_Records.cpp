// NoviceTeachingEndItem: its set-up from the tutorial's records (the part's
// end record, a step record), which feed the item's own set-ups.
#include "engine/ui/Screen.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "tutorial/NoviceTeachingPart.h"

void NoviceTeachingEndItem::SetEndData(const NoviceTeachingEndData& data) {
    switch (m_endType) {
        case ENoviceTeachingEndType::ENTE_MainMenuTrigger: SetMainMenuTrigger(); break;
        case ENoviceTeachingEndType::ENTE_BattleJudge: SetBattleCondition(data.m_battleJudge); break;
        case ENoviceTeachingEndType::ENTE_Drag:
            SetDragCells(data.m_slideCutX, data.m_slideCutY, data.m_slideStartX, data.m_slideStartY, data.m_slideEndX,
                         data.m_slideEndY);
            break;
        default: break;
    }
}

void NoviceTeachingEndItem::SetEndData(const NoviceTeachingExecuteData& data) {
    switch (m_endType) {
        case ENoviceTeachingEndType::ENTE_DialogEnd:
            m_attendEndJudge = data.m_attendEndJudge;
            if (data.m_dialogGroupID >= 1) StartRoutine(_DialogUI(data.m_dialogGroupID));
            break;
        case ENoviceTeachingEndType::ENTE_UIComponent:
            StartRoutine(DoENTE_UIComponet(data.m_uIName, data.m_uIComponentName));
            break;
        case ENoviceTeachingEndType::ENTE_BubbleBox: {
            const engine::Vector3 placement =
                data.m_bIsUseComponent
                    ? engine::Vector3(0.0f, static_cast<float>(engine::Screen::height()) * data.m_bubbleLocationValue, 0.0f)
                    : engine::Vector3(data.m_bubbleLocation);
            SetBubble(data.m_dialogGroupID, data.m_attendEndJudge, placement, data.m_bubbleGradually,
                      data.m_bubbleGraduallyTime);
            break;
        }
        default: break;
    }
}
