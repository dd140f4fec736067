#pragma once
// A tutorial asset (the data type "NoviceTeachingPart"): its parts, each a
// set of steps shown together and one end condition. Stored as JSON with the
// records' field names (docs/CONTENT.md); enumeration fields take their value
// or their value name. The decoder refuses what a tutorial cannot play: an
// enumeration value it does not know, a drag end whose grid has no cells, a
// battle end whose condition text has fewer than four fields, more parts or
// steps than kMaxParts and kMaxSteps, a text nested deeper than kMaxDepth.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/SerialVector3.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"
#include "tutorial/NoviceTeachingEndItem.h"  // the end types and the highlight effects

// How a step's content enters and leaves.
enum class ETansitionType : std::int32_t { eTT_None = 0, eTT_Fade = 1, eTT_Move = 2 };

// The step kinds.
enum class ENoviceTeachingExecuteType : std::int32_t {
    ENTE_Mask = 0,
    ENTE_Guide = 1,
    ENTE_GuideText = 2,
    ENTE_DialogEnd = 3,
    ENTE_PopOutWindow = 4,
    ENTE_UIComponent = 5,
    ENTE_BubbleBox = 6,
    ENTE_BattleAction = 7,
    ENTE_UIComponentList = 8,
    ENTE_HintLine = 9,
    ENTE_UIHintText = 10,
};

enum class ENoviceTeachingGuideType : std::int32_t { ENTG_StaticImage = 0, ENTG_Effect = 1 };
enum class ENoviceTeachingGuideAction : std::int32_t { ENTA_Position = 0, ENTA_Alpha = 1, ENTA_Scale = 2, ENTA_Rotation = 3 };
enum class ENoviceTeachingGuidePlayType : std::int32_t {
    ENTP_PlayForever = 0,
    ENTP_StopWhenForwardToEnding = 1,
    ENTP_StopWhenBackToBeginning = 2,
    ENTP_BothStop = 3,
};
enum class ENoviceTeachingGuideLoopType : std::int32_t { ENTL_Clamp = 0, ENTL_Loop = 1, ENTL_PingPong = 2 };
enum class ENoviceTeachingSpeedType : std::int32_t {
    ENTS_Linear = 0,
    ENTS_Accelerate = 1,
    ENTS_Decelerate = 2,
    ENTS_AccelerateDecelerate = 3,
    ENTS_Sine = 4,
};
enum class ENoviceBattleActionType : std::int32_t { ENBA_Stop = 0, ENBA_Continue = 1 };

// A serialisable rectangle (position and size), field by field the engine's.
class SerialRect {
public:
    SerialRect() = default;
    SerialRect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    explicit SerialRect(const engine::Rect& r) : x(r.x), y(r.y), width(r.width), height(r.height) {}
    explicit operator engine::Rect() const { return engine::Rect{x, y, width, height}; }

    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// One step.
class NoviceTeachingExecuteData {
public:
    ETansitionType m_transitionType = ETansitionType::eTT_None;
    ENoviceTeachingExecuteType m_excuteType = ENoviceTeachingExecuteType::ENTE_Mask;
    engine::Color m_maskBackgroundColor{0.0f, 0.0f, 0.0f, 0.8f};
    std::vector<SerialRect> m_maskAryRect;
    bool m_maskAttendEndJudge = false;
    std::vector<std::string> m_maskComponentNames;
    std::string m_maskUIName;
    std::string m_guideName;
    SerialVector3 m_guideInitLocation;
    SerialVector3 m_guideInitScale{1.0f, 1.0f, 1.0f};
    SerialVector3 m_guideInitRotation;
    ENoviceTeachingGuideType m_guideImageType = ENoviceTeachingGuideType::ENTG_StaticImage;
    ENoviceTeachingGuideAction m_guideActionType = ENoviceTeachingGuideAction::ENTA_Position;
    ENoviceTeachingGuidePlayType m_guidePlayType = ENoviceTeachingGuidePlayType::ENTP_PlayForever;
    ENoviceTeachingGuideLoopType m_guideLoopType = ENoviceTeachingGuideLoopType::ENTL_Clamp;
    ENoviceTeachingSpeedType m_guideSpeedType = ENoviceTeachingSpeedType::ENTS_Linear;
    float m_guideStartDelay = 0.0f;
    float m_guideDuration = 1.0f;
    SerialVector3 m_guideFromAryRect;
    SerialVector3 m_guideToAryRect;
    float m_guideFromAlpha = 0.0f;
    float m_guideToAlpha = 1.0f;
    bool m_guideX = false;
    bool m_guideY = false;
    bool m_guideZ = false;
    int m_guideTextID = 0;
    bool m_guideTextImage = true;
    std::string m_guideTextComponentUI;
    std::string m_guideTextComponent;
    int m_dialogGroupID = 0;
    std::string m_uIName;
    std::string m_uIComponentName;
    SerialVector3 m_bubbleLocation;
    float m_bubbleLocationValue = 0.0f;
    bool m_bubbleGradually = false;
    float m_bubbleGraduallyTime = 0.0f;
    std::vector<std::string> m_popOutWindowData;
    std::vector<int> m_popOutWindowData2;
    ENoviceBattleActionType m_battleActionType = ENoviceBattleActionType::ENBA_Stop;
    bool m_attendEndJudge = true;
    std::vector<std::string> m_uIComponentNames;
    std::vector<ENoviceTeachingUIEffectType> m_uiComponentEffect;
    std::vector<std::string> m_HintLineComponentNames;
    std::vector<SerialVector3> m_HintLineStart;
    std::vector<SerialVector3> m_HintLineEnd;
    int m_HintTextTitleID = 0;
    bool m_bIsUseComponent = false;
};

// The end condition of a part.
class NoviceTeachingEndData {
public:
    using ENoviceTeachingEndType = ::ENoviceTeachingEndType;

    ENoviceTeachingEndType m_endType = ENoviceTeachingEndType::ENTE_Click;
    int m_slideCutX = 1;
    int m_slideCutY = 1;
    int m_slideStartX = 0;
    int m_slideStartY = 0;
    int m_slideEndX = 0;
    int m_slideEndY = 0;
    std::string m_battleJudge = "0:0:0:0";
};

// One part: steps shown together and the part's end.
class NoviceTeachingPartData {
public:
    std::vector<NoviceTeachingExecuteData> m_teachingDatas;
    NoviceTeachingEndData m_endData;
};

class NoviceTeachingPart {
public:
    // What a stored lesson may hold: more parts or steps, or a deeper
    // nesting of its JSON, is refused.
    static constexpr size_t kMaxParts = 100;
    static constexpr size_t kMaxSteps = 100;
    static constexpr size_t kMaxDepth = 16;

    bool m_skip = true;
    std::vector<NoviceTeachingPartData> m_teachingGroupDatas;

    // Reads the stored form; false with the reason when it is not one.
    static bool FromJson(const nlohmann::json& json, NoviceTeachingPart& out, std::string& error);
    // Registers the decoder of the data asset type "NoviceTeachingPart" (once).
    static void RegisterAssetType();
};
