#pragma once
// NoviceTeaching: the step player. It plays one part of the running tutorial
// at a time on the tutorial's object ("Part{0}" under the manager's "parts"):
// one end object for the part's end condition ("endObject"), one content per
// step ("Content{0}", each with its "Object" child and a Transition), built
// by the step's kind (masks with holes, guide pictures and texts, hint
// panels, battle pause and resume, end items for the kinds that end a part).
// Every frame it looks at the watched end items; the first that is done ends
// the part ("NEXT_STEP"). A reset takes the part's contents away through
// their leave transitions and builds the next part 0.5 s later (at once in a
// battle tutorial).
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "tutorial/NoviceTeachingPart.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class AntiMask;
class NoviceTeachingEndItem;
class NoviceTeachingManager;

// The easing curves of the guide animation.
enum class ENoviceEase : int { Linear, Accelerate, Decelerate, AccelerateDecelerate, Sine };

class NoviceTeaching : public engine::Component {
public:
    NoviceTeaching() = default;
    NoviceTeaching(const NoviceTeaching&) = default;

    bool m_executeEnd = false;
    bool m_generateItem = false;
    bool m_generateNext = false;
    NoviceTeachingPartData m_partData;
    std::vector<engine::Ref<NoviceTeachingEndItem>> m_endItems;
    std::vector<engine::Ref<engine::SceneObject>> m_allObj;
    std::vector<engine::Ref<engine::SceneObject>> m_endObjs;
    engine::Ref<NoviceTeachingManager> m_manager;

    // Builds the current part (routine).
    engine::Routine GenerateItems();
    void CreateEndItem();
    // Builds one step on its content (objParent) and its "Object" child (obj).
    void AddScriptByType(engine::SceneObject* objParent, engine::SceneObject* obj,
                         const NoviceTeachingExecuteData& teachingData);
    void ResetState(bool GenerateNext);
    void ResetEnd();
    void DestroyAllobj();
    void HideAllItems();
    // Marks an end item done (a press on a Click mask).
    void OnClickMask(NoviceTeachingEndItem* endItem);
    static ENoviceEase GetInterpolatorIndex(ENoviceTeachingSpeedType speedType);
    // The eased value of a linear factor 0..1.
    static float Ease(ENoviceEase ease, float t);

    // A screen point (pixels) in the local coordinates of a parent of that
    // size whose origin is its centre.
    static engine::Vector2 ScreenToLocal(const engine::Vector2& screenPoint, const engine::Vector2& parentSize);

    // ---- placement over a control of a screen or window ----
    engine::Routine CreateComponentMask(std::string uiName, std::vector<std::string> names,
                                        engine::Ref<AntiMask> antiMask);
    engine::Routine CreateGuideText(std::string uiName, std::string name, engine::Ref<engine::SceneObject> text,
                                    engine::Vector3 offset);
    engine::Routine SetTweenerPos(std::string uiName, std::string name, engine::Ref<engine::SceneObject> picture,
                                  engine::Vector3 from, engine::Vector3 to);
    engine::Routine SetTweenerInitPos(std::string uiName, std::string name, engine::Ref<engine::SceneObject> picture,
                                      engine::Vector3 offset);
    void ComponentMaskUI(engine::SceneObject* ui, const std::vector<std::string>& ComponentNames,
                         engine::Ref<AntiMask> antiMask, bool IsCreate);
    void ComponentGuideUI(engine::SceneObject* ui, const std::string& ComponentName,
                          engine::Ref<engine::SceneObject> CopyTextObject, const engine::Vector3& offset,
                          bool IsCreate);
    void ComponentTweenerPos(engine::SceneObject* ui, const std::string& ComponentName,
                             engine::Ref<engine::SceneObject> CopyTextObject, const engine::Vector3& from,
                             const engine::Vector3& to, bool IsCreate);
    void ComponentTweenerInitPos(engine::SceneObject* ui, const std::string& ComponentName,
                                 engine::Ref<engine::SceneObject> CopyTextObject, const engine::Vector3& offset,
                                 bool IsCreate);

    void Update() override;

private:
    struct Anchor {
        engine::Ref<engine::SceneObject> target;
        bool created = false;
    };
    // Finds the screen or window named uiName (open, the battle screen, or a
    // hidden copy made from its template); `guideText` waits two more frames
    // with the copy shown.
    engine::Routine FindAnchor(std::string uiName, std::shared_ptr<Anchor> out, bool guideText);
    void BuildMask(engine::SceneObject* obj, engine::SceneObject* content, const NoviceTeachingExecuteData& step);
    void BuildGuide(engine::SceneObject* obj, const NoviceTeachingExecuteData& step);
    void BuildGuideText(engine::SceneObject* obj, const NoviceTeachingExecuteData& step);
    void BuildHintPanel(engine::SceneObject* obj, const NoviceTeachingExecuteData& step);
    NoviceTeachingEndItem* AddEndItem(engine::SceneObject* on, ENoviceTeachingEndType type);
    // A transparent picture over the whole object that catches input or not.
    static void AddCatcher(engine::SceneObject* obj, bool catches);
    void LeaveAll(std::vector<engine::Ref<engine::SceneObject>>& list);
    engine::Routine ResetLater();
};

// The guide picture's animation: from one value to another over a run of
// `duration` seconds after `delay`, on unscaled time (it keeps moving while a
// battle is paused), clamped, looped or ping-ponged, stopping as the play
// type says, eased by the speed type. Position drives only the chosen axes.
class NoviceGuideTweener : public engine::Component {
public:
    NoviceGuideTweener() = default;
    NoviceGuideTweener(const NoviceGuideTweener&) = default;

    ENoviceTeachingGuideAction action = ENoviceTeachingGuideAction::ENTA_Position;
    ENoviceTeachingGuideLoopType loop = ENoviceTeachingGuideLoopType::ENTL_Clamp;
    ENoviceTeachingGuidePlayType play = ENoviceTeachingGuidePlayType::ENTP_PlayForever;
    ENoviceEase ease = ENoviceEase::Linear;
    float delay = 0.0f;
    float duration = 1.0f;
    engine::Vector3 from;
    engine::Vector3 to;
    bool axisX = true, axisY = true, axisZ = true;
    engine::Ref<engine::SceneObject> target;

    // The value at a linear factor 0..1 (eased), applied to the target.
    void Sample(float factor);
    void Update() override;

private:
    float m_Elapsed = 0.0f;
    bool m_Stopped = false;
};
