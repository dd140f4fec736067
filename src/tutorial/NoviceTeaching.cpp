/*
 * Turns the steps of one tutorial part into scene objects, places them over live UI controls and
 * takes them down again. GenerateItems makes the end object, then passes the steps to
 * AddScriptByType, which files a content in m_endObjs when its end item is watched and in m_allObj
 * when not. Steps tied to a control run a routine that awaits FindAnchor and then measures the
 * control to place a mask, text or picture. Update polls m_endItems and raises NEXT_STEP;
 * ResetState clears the part, and ResetEnd starts the next if m_generateNext is set. m_manager and
 * m_partData have to be filled before a part is built.
 */
#include "tutorial/NoviceTeaching.h"

#include <cmath>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "tutorial/AntiMask.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "tutorial/NoviceTeachingManager.h"
#include "tutorial/Transition.h"
#include "ui/framework/LoadingRoll.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowUI.h"
#include "ui/screens/battle/TurnBattleUI.h"

namespace {

using EndType = ENoviceTeachingEndType;
using Kind = ENoviceTeachingExecuteType;

// Gives null both for a null object and for one whose transform is not a RectTransform, so callers
// need a single test.
engine::RectTransform* RectOf(engine::SceneObject* o) {
    return o != nullptr ? dynamic_cast<engine::RectTransform*>(o->transform()) : nullptr;
}

void SetSize(engine::SceneObject* o, const engine::Vector2& size) {
    if (engine::RectTransform* r = RectOf(o)) r->SetSizeDelta(size);
}

// Reads the laid-out rectangle, not the size delta: for a stretched RectTransform the two differ,
// since the delta is then relative to the anchors.
engine::Vector2 SizeOf(engine::Transform* t) {
    auto* r = dynamic_cast<engine::RectTransform*>(t);
    if (r == nullptr) return {};
    const engine::Rect rect = r->rect();
    return {rect.width, rect.height};
}

// A template that is not set gives an empty Ref instead of a failed instantiate; callers test the
// result and skip the step.
engine::Ref<engine::SceneObject> Copy(const engine::Ref<engine::SceneObject>& original, engine::Transform* parent) {
    if (!original) return {};
    return engine::Object::Instantiate(original.get(), parent);
}

// Has no null test, unlike SetSize, so the object must exist.
void Reset(engine::SceneObject* o) {
    o->transform()->SetLocalScale(engine::Vector3::one());
    o->transform()->SetLocalPosition(engine::Vector3());
}

std::string TextById(int id) { return Util::GetTextIndex(static_cast<ETextIndex>(id)); }

// The control at a child path below a target, with its rectangle.
engine::RectTransform* ControlAt(engine::SceneObject* ui, const std::string& path) {
    // The returned pointer is not owned and lives only as long as the control, so callers use it
    // at once and do not keep it across a wait.
    if (ui == nullptr || path.empty()) return nullptr;
    engine::Ref<engine::SceneObject> node = ui->FindChild(path);
    return node ? RectOf(node.get()) : nullptr;
}

// No main UI counts as idle. Otherwise the wait loop in FindAnchor would never finish where there
// is no MainUI at all.
bool Idle() {
    TzUI::MainUI* ui = TzUI::MainUI::main();
    return ui == nullptr || !ui->IsLoading();
}

}  // namespace

// ---- easing ----

ENoviceEase NoviceTeaching::GetInterpolatorIndex(ENoviceTeachingSpeedType speedType) {
    // Speed types without a case of their own fall back to Linear, so the animation still runs, at
    // an even pace.
    switch (speedType) {
        case ENoviceTeachingSpeedType::ENTS_Accelerate: return ENoviceEase::Accelerate;
        case ENoviceTeachingSpeedType::ENTS_Decelerate: return ENoviceEase::Decelerate;
        case ENoviceTeachingSpeedType::ENTS_AccelerateDecelerate: return ENoviceEase::AccelerateDecelerate;
        case ENoviceTeachingSpeedType::ENTS_Sine: return ENoviceEase::Sine;
        default: return ENoviceEase::Linear;
    }
}

// All curves map 0 to 0 and 1 to 1 (within float rounding), so an animation starts at `from` and
// ends at `to` whatever the curve. At t = 0.5 Accelerate gives 0.25, Decelerate 0.75,
// AccelerateDecelerate 0.5 and Sine about 0.71. The input is not clamped; the caller keeps it in
// 0..1.
float NoviceTeaching::Ease(ENoviceEase ease, float t) {
    switch (ease) {
        case ENoviceEase::Accelerate: return t * t;
        case ENoviceEase::Decelerate: return 1.0f - (1.0f - t) * (1.0f - t);
        case ENoviceEase::AccelerateDecelerate: return (std::cos((t + 1.0f) * 3.14159265f) / 2.0f) + 0.5f;
        case ENoviceEase::Sine: return std::sin(t * 3.14159265f / 2.0f);
        default: return t;
    }
}

// Scales the point by the share of the screen it lies at, then moves the origin from the corner to
// the centre. On a 1920x1080 screen with a 1280x720 parent, the point (1920, 540) becomes (1280 -
// 640, 360 - 360) = (640, 0), and (0, 0) becomes (-640, -360).
engine::Vector2 NoviceTeaching::ScreenToLocal(const engine::Vector2& p, const engine::Vector2& parentSize) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    return {parentSize.x * (p.x / w) - parentSize.x * 0.5f, parentSize.y * (p.y / h) - parentSize.y * 0.5f};
}

// ---- building a part ----

engine::Routine NoviceTeaching::GenerateItems() {
    // The component can be destroyed while the routine waits, so this Ref is tested after each
    // frame before a member is touched.
    engine::Ref<NoviceTeaching> self(this);
    while (TzUI::LoadingRoll::IsShow()) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    // Without a manager there are no templates or root size to build from; m_generateItem then
    // stays false.
    if (!m_manager) co_return;
    // Marks the part as being built or standing; ResetEnd clears it again.
    m_generateItem = true;
    CreateEndItem();
    const engine::Vector2 size = m_manager->RootSize();
    int number = 0;
    for (const NoviceTeachingExecuteData& step : m_partData.m_teachingDatas) {
        // Counted before the copy is tested, so a content's name follows the step's place in the
        // data: if the second copy fails, the third step is still "Content3".
        ++number;
        engine::Ref<engine::SceneObject> content = Copy(m_manager->m_contentObject, transform());
        if (!content) continue;
        content->SetName(engine::Format("Content{0}", number));
        Reset(content.get());
        content->SetActive(true);
        SetSize(content.get(), size);
        // The template may bring its own Transition; one is added only if it does not, so a
        // content never gets a second one here. LeaveAll looks this component up later to decide
        // how the content goes away.
        engine::Ref<Transition> transition = content->GetComponent<Transition>();
        if (!transition) transition = content->AddComponent<Transition>();
        transition->m_Type = step.m_transitionType;
        // The step is built on this child, not on the content itself, so the content stays a plain
        // holder for the Transition. The child is made here if the template lacks it, with the
        // RectTransform that SetSize needs.
        engine::Ref<engine::SceneObject> object = content->FindChild("Object");
        if (!object) {
            object = engine::SceneObject::Create("Object", content->transform());
            object->AddComponent<engine::RectTransform>();
        }
        SetSize(object.get(), size);
        // Only a fade step keeps the alpha the template came with; for the other types the group
        // is made fully visible here.
        if (step.m_transitionType != ETansitionType::eTT_Fade) {
            engine::Ref<engine::CanvasGroup> group = object->GetComponent<engine::CanvasGroup>();
            if (group) group->alpha = 1.0f;
        }
        AddScriptByType(content.get(), object.get(), step);
        // Runs after the type is set and the step's objects are in place, so both are there when
        // the transition is initialised.
        transition->Init();
    }
}

// Builds the object that carries the part's own end condition, taken from m_endData rather than
// from a step. It is watched in m_endItems like any step that can end the part.
void NoviceTeaching::CreateEndItem() {
    engine::Ref<engine::SceneObject> end = engine::SceneObject::Create("endObject", transform());
    engine::Ref<engine::RectTransform> rect = end->AddComponent<engine::RectTransform>();
    // Anchors and pivot all sit in the lower left corner, so a size delta equal to the root size
    // covers the root rectangle from that corner.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    rect->SetSizeDelta(m_manager->RootSize());
    rect->SetAnchoredPosition({0.0f, 0.0f});
    engine::Ref<engine::Image> picture = end->AddComponent<engine::Image>();
    picture->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    const EndType type = m_partData.m_endData.m_endType;
    // These two conditions are met by playing on in the battle or the menu, so neither the
    // transparent picture nor the manager's mask may hold back the presses.
    if (type == EndType::ENTE_BattleJudge || type == EndType::ENTE_MainMenuTrigger) {
        picture->raycastTarget = false;
        m_manager->MaskEnable(false);
    }
    NoviceTeachingEndItem* item = AddEndItem(end.get(), type);
    item->SetEndData(m_partData.m_endData);
    // The item and its object go into separate lists: Update reads the items, while LeaveAll and
    // HideAllItems work on the objects.
    m_endItems.emplace_back(item);
    m_endObjs.push_back(end);
}

// The scene object owns the new component; the returned pointer is for filling it in at once.
// Callers still have to call SetEndData, and an item only ends the part if it is also added to
// m_endItems.
NoviceTeachingEndItem* NoviceTeaching::AddEndItem(engine::SceneObject* on, ENoviceTeachingEndType type) {
    engine::Ref<NoviceTeachingEndItem> item = on->AddComponent<NoviceTeachingEndItem>();
    item->m_manager = engine::Ref<engine::Component>(m_manager.get());
    item->m_endType = type;
    return item.get();
}

// Alpha 0 keeps the picture invisible while it can still be hit by raycasts. An Image already on
// the object is reused, and its colour is overwritten.
void NoviceTeaching::AddCatcher(engine::SceneObject* obj, bool catches) {
    engine::Ref<engine::Image> picture = obj->GetComponent<engine::Image>();
    if (!picture) picture = obj->AddComponent<engine::Image>();
    picture->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    picture->raycastTarget = catches;
}

// Chooses the builder by the step's kind and files the content for the later clean-up. The list
// matters: contents in m_endObjs belong to watched end items, those in m_allObj are only shown.
void NoviceTeaching::AddScriptByType(engine::SceneObject* objParent, engine::SceneObject* obj,
                                     const NoviceTeachingExecuteData& step) {
    engine::Ref<engine::SceneObject> content(objParent);
    // Shared by kinds that may or may not take part in ending the part. With `watch` false the end
    // item still exists and gets its data, but Update does not look at it and the catcher lets
    // presses through.
    auto watched = [&](EndType type, bool watch) {
        AddCatcher(obj, watch);
        NoviceTeachingEndItem* item = AddEndItem(obj, type);
        item->SetEndData(step);
        if (watch) {
            m_endItems.emplace_back(item);
            m_endObjs.push_back(content);
        } else {
            m_allObj.push_back(content);
        }
    };
    switch (step.m_excuteType) {
        case Kind::ENTE_Mask: BuildMask(obj, objParent, step); break;
        case Kind::ENTE_Guide:
            BuildGuide(obj, step);
            m_allObj.push_back(content);
            break;
        case Kind::ENTE_GuideText:
            BuildGuideText(obj, step);
            m_allObj.push_back(content);
            break;
        case Kind::ENTE_DialogEnd: watched(EndType::ENTE_DialogEnd, step.m_attendEndJudge); break;
        case Kind::ENTE_PopOutWindow: watched(EndType::ENTE_PopOutWindow, true); break;
        case Kind::ENTE_UIComponent: watched(EndType::ENTE_UIComponent, true); break;
        case Kind::ENTE_BubbleBox: watched(EndType::ENTE_BubbleBox, step.m_attendEndJudge); break;
        case Kind::ENTE_BattleAction:
            // Raised while the part is being built, in step order, with true for ENBA_Stop and
            // false for any other action. The content stays empty and is kept only so that it is
            // cleaned up with the rest.
            EventNote::Invoke(EventKeys::BATTLE_PAUSE, step.m_battleActionType == ENoviceBattleActionType::ENBA_Stop);
            m_allObj.push_back(content);
            break;
        case Kind::ENTE_UIComponentList: {
            // No catcher is added for this kind, so the "Object" child gets no input-blocking
            // picture here.
            NoviceTeachingEndItem* item = AddEndItem(obj, EndType::ENTE_ComponentList);
            item->SetEndData(step);
            m_endItems.emplace_back(item);
            m_endObjs.push_back(content);
            break;
        }
        case Kind::ENTE_HintLine: {
            NoviceTeachingEndItem* item = AddEndItem(obj, EndType::ENTE_HintLine);
            item->SetEndData(step);
            m_endItems.emplace_back(item);
            m_endObjs.push_back(content);
            break;
        }
        case Kind::ENTE_UIHintText:
            BuildHintPanel(obj, step);
            m_allObj.push_back(content);
            break;
        default: break;
    }
}

// Makes one of three masks: holes at given rectangles, holes over named controls, or a plain
// sheet. Rectangles win if a step has both rectangles and names. At most two holes are cut;
// further entries are ignored.
void NoviceTeaching::BuildMask(engine::SceneObject* obj, engine::SceneObject* content,
                               const NoviceTeachingExecuteData& step) {
    if (engine::RectTransform* r = RectOf(obj)) r->SetPivot({0.5f, 0.5f});
    Reset(obj);
    SetSize(obj, m_manager->RootSize());
    const bool holed = !step.m_maskAryRect.empty() || !step.m_maskComponentNames.empty();
    engine::Ref<engine::SceneObject> mask = Copy(holed ? m_manager->m_antimask : m_manager->m_mask, obj->transform());
    if (!mask) return;
    // Stretches the mask over its parent: with anchors at (0, 0) and (1, 1) and zero offsets it
    // has exactly the parent's size.
    if (engine::RectTransform* r = RectOf(mask.get())) {
        r->SetAnchorMin({0.0f, 0.0f});
        r->SetAnchorMax({1.0f, 1.0f});
        r->SetAnchoredPosition({0.0f, 0.0f});
        r->SetOffsetMin({0.0f, 0.0f});
        r->SetOffsetMax({0.0f, 0.0f});
    }
    mask->transform()->SetLocalScale(engine::Vector3::one());
    engine::Ref<AntiMask> anti = mask->GetComponent<AntiMask>();
    // From here on `anti` is set whenever `holed` is true, which the two branches below rely on
    // when they use it without a test.
    if (holed && !anti) anti = mask->AddComponent<AntiMask>();
    if (!step.m_maskAryRect.empty()) {
        const SerialRect& r1 = step.m_maskAryRect[0];
        anti->SetAniMask1(r1.x, r1.y, r1.width, r1.height, 0.0f);
        if (step.m_maskAryRect.size() > 1) {
            const SerialRect& r2 = step.m_maskAryRect[1];
            anti->SetAniMask2(r2.x, r2.y, r2.width, r2.height, 0.0f);
        }
        anti->SetColor(step.m_maskBackgroundColor);
        mask->SetActive(true);
        anti->RenderAntiMask();
    } else if (!step.m_maskComponentNames.empty()) {
        anti->SetColor(step.m_maskBackgroundColor);
        // Hidden until ComponentMaskUI has measured the controls and shows it again; shown now, it
        // would cover the screen without its holes.
        mask->SetActive(false);
        StartRoutine(CreateComponentMask(step.m_maskUIName, step.m_maskComponentNames, anti));
    } else if (engine::Ref<engine::Image> picture = mask->GetComponent<engine::Image>()) {
        picture->color = step.m_maskBackgroundColor;
    }
    engine::Ref<engine::SceneObject> holder(content);
    // A mask that does not take part in the end judgement is filed as plain content, with no end
    // item and no press handler.
    if (!step.m_maskAttendEndJudge) {
        m_allObj.push_back(holder);
        return;
    }
    // The end item sits on the mask, which receives the press, but the content is what goes into
    // m_endObjs, so that the whole step leaves together.
    NoviceTeachingEndItem* item = AddEndItem(mask.get(), EndType::ENTE_Click);
    item->SetEndData(step);
    m_endItems.emplace_back(item);
    m_endObjs.push_back(holder);
    engine::Ref<engine::EventTrigger> trigger = mask->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = mask->AddComponent<engine::EventTrigger>();
    engine::Ref<NoviceTeaching> self(this);
    engine::Ref<NoviceTeachingEndItem> watchedItem(item);
    // The handler only marks the item through OnClickMask; the part ends at the next Update. Both
    // Refs are tested at the press, so one that comes after either object is gone does nothing.
    trigger->Add(engine::EventTriggerType::PointerDown, [self, watchedItem](engine::BaseEventData&) {
        if (self && watchedItem) self->OnClickMask(watchedItem.get());
    });
}

// Puts the tweener on the "Object" child and the picture one level below it. ComponentTweenerPos
// depends on this layout, as it finds the tweener through the picture's parent. Guide types other
// than the static image build nothing.
void NoviceTeaching::BuildGuide(engine::SceneObject* obj, const NoviceTeachingExecuteData& step) {
    if (step.m_guideImageType != ENoviceTeachingGuideType::ENTG_StaticImage) return;
    engine::Ref<NoviceGuideTweener> tweener = obj->AddComponent<NoviceGuideTweener>();
    // Kept off while its values are filled in, so it cannot sample half-set data; it is enabled on
    // the last line, and stays off for an action without a case.
    tweener->SetEnabled(false);
    tweener->delay = step.m_guideStartDelay;
    tweener->duration = step.m_guideDuration;
    tweener->loop = step.m_guideLoopType;
    tweener->play = step.m_guidePlayType;
    tweener->ease = GetInterpolatorIndex(step.m_guideSpeedType);
    engine::Ref<engine::SceneObject> picture = engine::SceneObject::Create("TweenerChildObj", obj->transform());
    picture->SetActive(false);
    engine::Ref<engine::RectTransform> rect = picture->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    engine::Ref<engine::Image> image = picture->AddComponent<engine::Image>();
    // The picture is only a pointer for the player and must not catch the press meant for the
    // control under it.
    image->raycastTarget = false;
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) loader->RequestIcon(step.m_guideName, image);
    const engine::Vector3 initLocation(step.m_guideInitLocation);
    const engine::Vector3 from(step.m_guideFromAryRect);
    const engine::Vector3 to(step.m_guideToAryRect);
    // With a UI name the positions are offsets from a control, known only after the lookup;
    // without one they are local positions and apply at once.
    const bool anchored = !step.m_guideTextComponentUI.empty();
    tweener->action = step.m_guideActionType;
    tweener->target = picture;
    switch (step.m_guideActionType) {
        case ENoviceTeachingGuideAction::ENTA_Position:
            picture->transform()->SetLocalScale(engine::Vector3(step.m_guideInitScale));
            picture->transform()->SetLocalRotation(engine::Quaternion::Euler(engine::Vector3(step.m_guideInitRotation)));
            tweener->axisX = step.m_guideX;
            tweener->axisY = step.m_guideY;
            tweener->axisZ = step.m_guideZ;
            tweener->from = from;
            tweener->to = to;
            // Here `from` and `to` are offsets. The values just put in the tweener are
            // provisional: ComponentTweenerPos replaces them with offsets added to the control's
            // place.
            if (anchored) StartRoutine(SetTweenerPos(step.m_guideTextComponentUI, step.m_guideTextComponent, picture, from, to));
            else picture->transform()->SetLocalPosition(from);
            break;
        case ENoviceTeachingGuideAction::ENTA_Alpha:
        case ENoviceTeachingGuideAction::ENTA_Scale:
        case ENoviceTeachingGuideAction::ENTA_Rotation:
            // The property being animated gets no initial value, since the tweener drives it from
            // `from`; the other one is set here because nothing else will set it.
            if (step.m_guideActionType != ENoviceTeachingGuideAction::ENTA_Scale)
                picture->transform()->SetLocalScale(engine::Vector3(step.m_guideInitScale));
            if (step.m_guideActionType != ENoviceTeachingGuideAction::ENTA_Rotation)
                picture->transform()->SetLocalRotation(engine::Quaternion::Euler(engine::Vector3(step.m_guideInitRotation)));
            if (step.m_guideActionType == ENoviceTeachingGuideAction::ENTA_Alpha) {
                // Sample writes the alpha through this CanvasGroup and does nothing for an alpha
                // action without one. The alpha travels in x alone, with y and z unused.
                picture->AddComponent<engine::CanvasGroup>();
                tweener->from = engine::Vector3(step.m_guideFromAlpha, 0.0f, 0.0f);
                tweener->to = engine::Vector3(step.m_guideToAlpha, 0.0f, 0.0f);
            } else {
                tweener->from = from;
                tweener->to = to;
                tweener->axisX = step.m_guideX;
                tweener->axisY = step.m_guideY;
                tweener->axisZ = step.m_guideZ;
            }
            if (anchored)
                StartRoutine(SetTweenerInitPos(step.m_guideTextComponentUI, step.m_guideTextComponent, picture, initLocation));
            else picture->transform()->SetLocalPosition(initLocation);
            break;
        default: return;
    }
    tweener->SetEnabled(true);
}

// The copy starts hidden and is shown once it has a position: at once for a fixed location, or by
// ComponentGuideUI after the control is found. The text and background are set in both cases.
void NoviceTeaching::BuildGuideText(engine::SceneObject* obj, const NoviceTeachingExecuteData& step) {
    engine::Ref<engine::SceneObject> text = Copy(m_manager->m_guideTextObject, obj->transform());
    if (!text) return;
    text->SetActive(false);
    // Takes the scale from the template, so a text designed at another size than one keeps it
    // under its new parent.
    text->transform()->SetLocalScale(m_manager->m_guideTextObject->transform()->localScale());
    const engine::Vector3 offset(step.m_guideInitLocation);
    if (!step.m_guideTextComponentUI.empty()) {
        StartRoutine(CreateGuideText(step.m_guideTextComponentUI, step.m_guideTextComponent, text, offset));
    } else {
        text->transform()->SetLocalPosition(engine::Vector3(offset.x, offset.y, 0.0f));
        text->SetActive(true);
    }
    if (engine::Ref<engine::SceneObject> label = text->FindChild("txt"))
        if (engine::Ref<engine::Text> t = label->GetComponent<engine::Text>()) t->SetText(TextById(step.m_guideTextID));
    if (!step.m_guideTextImage)
        if (engine::Ref<engine::Image> background = text->GetComponent<engine::Image>()) background->SetEnabled(false);
}

void NoviceTeaching::BuildHintPanel(engine::SceneObject* obj, const NoviceTeachingExecuteData& step) {
    engine::Ref<engine::SceneObject> panel = Copy(m_manager->m_bluePanel, obj->transform());
    if (!panel) return;
    // In this mode m_bubbleLocationValue is a share of the screen height, counted from the bottom
    // and moved to a centred origin. With a height of 1080, a value of 0.25 gives 270 - 540 =
    // -270, and 0.5 gives 0, the middle.
    if (step.m_bIsUseComponent) {
        const int h = engine::Screen::height();
        panel->transform()->SetLocalPosition(
            engine::Vector3(0.0f, step.m_bubbleLocationValue * static_cast<float>(h) - static_cast<float>(h / 2), 0.0f));
    } else {
        panel->transform()->SetLocalPosition(engine::Vector3(step.m_guideInitLocation.x, step.m_guideInitLocation.y, 0.0f));
    }
    panel->transform()->SetLocalScale(engine::Vector3::one());
    // A panel without the child or its Text is left as it is, so a template may lack either line.
    auto set = [&](const char* path, int id) {
        if (engine::Ref<engine::SceneObject> node = panel->FindChild(path))
            if (engine::Ref<engine::Text> t = node->GetComponent<engine::Text>()) t->SetText(TextById(id));
    };
    set("txt_main", step.m_HintTextTitleID);
    set("txt_green", step.m_guideTextID);
    panel->SetActive(true);
}

// ---- anchors ----

engine::Routine NoviceTeaching::FindAnchor(std::string uiName, std::shared_ptr<Anchor> out, bool guideText) {
    // Tries the sources in a fixed order: an open window, a screen, the battle screen, then a copy
    // made from the UI's template. If none is found, `out` keeps an empty target, and the callers
    // must cope with a null UI.
    engine::Ref<NoviceTeaching> self(this);
    ILoadAdapter* loader = ResourceLoader::Adapter();
    // Loads under way and the main UI's own loading are waited out first; a screen still being
    // opened would otherwise be missed and a needless copy made.
    if (loader != nullptr) co_await loader->WaitLoading();
    while (self && !Idle()) co_await engine::NextFrame{};
    if (!self) co_return;
    if (TzUI::MainUI::main() != nullptr) {
        if (TzUI::WindowUI* window = TzUI::MainUI::GetWindowUI(uiName)) {
            out->target = engine::Ref<engine::SceneObject>(window->gameObject());
            co_return;
        }
        const std::vector<TzUI::UI*> screens = TzUI::MainUI::Screens();
        // Goes from the last screen to the first, so if two share the name the one later in the
        // list is taken.
        for (auto it = screens.rbegin(); it != screens.rend(); ++it)
            if (*it != nullptr && (*it)->gameObject()->name() == uiName) {
                out->target = engine::Ref<engine::SceneObject>((*it)->gameObject());
                co_return;
            }
    }
    if (uiName == NoviceTeachingManager::kBattleScreen) {
        if (engine::Ref<TzTurnBattle::TurnBattleUI> battle = engine::Object::FindObjectOfType<TzTurnBattle::TurnBattleUI>()) {
            out->target = engine::Ref<engine::SceneObject>(battle->gameObject());
            co_return;
        }
    }
    if (loader == nullptr) co_return;
    bool arrived = false;
    ObjectTemplatePtr prefab;
    // The callback fills locals of this routine. `arrived` tells an answer apart from none, and an
    // answer may still carry an empty template, so both are tested after the wait.
    loader->RequestUI(uiName, [&arrived, &prefab](ObjectTemplatePtr t) {
        prefab = std::move(t);
        arrived = true;
    });
    co_await loader->WaitLoading();
    if (!self || !arrived || !prefab) {
        if (self) engine::Log::Warning(engine::Format("Tutorial: the screen {0} could not be measured", uiName));
        co_return;
    }
    engine::Ref<engine::SceneObject> copy = engine::ObjectTemplate::Instantiate(*prefab, transform(), false);
    if (!copy) co_return;
    copy->SetName(uiName);
    // Only the guide text needs the copy active already, for the extra frames below; for masks and
    // pictures it stays hidden until the measuring method shows it.
    copy->SetActive(!guideText ? false : true);
    co_await engine::NextFrame{};
    if (guideText) {
        co_await engine::EndOfFrame{};
        co_await engine::EndOfFrame{};
    }
    if (!self) co_return;
    out->target = copy;
    // Tells the measuring method that the UI is a copy made for this purpose and has to be hidden
    // afterwards; screens that were already open keep `created` false and stay visible.
    out->created = true;
}

// The arguments are taken by value because the routine runs on after the caller has returned;
// references to the step's strings could be dead by the time it resumes. The same holds for the
// three routines below.
engine::Routine NoviceTeaching::CreateComponentMask(std::string uiName, std::vector<std::string> names,
                                                    engine::Ref<AntiMask> antiMask) {
    // Shared, so that the result stays valid for both routines while this one is suspended and
    // FindAnchor fills it in.
    auto anchor = std::make_shared<Anchor>();
    co_await FindAnchor(uiName, anchor, false);
    ComponentMaskUI(anchor->target.get(), names, antiMask, anchor->created);
}

engine::Routine NoviceTeaching::CreateGuideText(std::string uiName, std::string name,
                                                engine::Ref<engine::SceneObject> text, engine::Vector3 offset) {
    auto anchor = std::make_shared<Anchor>();
    co_await FindAnchor(uiName, anchor, true);
    ComponentGuideUI(anchor->target.get(), name, text, offset, anchor->created);
}

engine::Routine NoviceTeaching::SetTweenerPos(std::string uiName, std::string name,
                                              engine::Ref<engine::SceneObject> picture, engine::Vector3 from,
                                              engine::Vector3 to) {
    auto anchor = std::make_shared<Anchor>();
    co_await FindAnchor(uiName, anchor, false);
    ComponentTweenerPos(anchor->target.get(), name, picture, from, to, anchor->created);
}

engine::Routine NoviceTeaching::SetTweenerInitPos(std::string uiName, std::string name,
                                                  engine::Ref<engine::SceneObject> picture, engine::Vector3 offset) {
    auto anchor = std::make_shared<Anchor>();
    co_await FindAnchor(uiName, anchor, false);
    ComponentTweenerInitPos(anchor->target.get(), name, picture, offset, anchor->created);
}

// Cuts a hole over each named control, using the UI only long enough to measure it. With a null UI
// no control is found, and the mask is still drawn and shown, without new holes.
void NoviceTeaching::ComponentMaskUI(engine::SceneObject* ui, const std::vector<std::string>& names,
                                     engine::Ref<AntiMask> antiMask, bool IsCreate) {
    if (ui != nullptr) ui->SetActive(true);
    // The mask may be gone by the time the lookup ends. The copied UI was just shown, so it has to
    // be hidden again before leaving.
    if (!antiMask) {
        engine::Log::Error("Novice AntiMask has been Destroyed!");
        if (ui != nullptr && IsCreate) ui->SetActive(false);
        return;
    }
    const engine::Vector2 parentSize = SizeOf(antiMask->transform()->parent().get());
    // The index picks the hole, not the count of controls found: if the first name is missing, the
    // second control still goes to the second hole.
    for (size_t i = 0; i < names.size() && i < 2; ++i) {
        engine::RectTransform* control = ControlAt(ui, names[i]);
        if (control == nullptr) {
            engine::Log::Warning(engine::Format("Tutorial: the control {0} is not there", names[i]));
            continue;
        }
        // The control's world x and y are taken as screen pixels, which ScreenToLocal turns into
        // the mask parent's centred coordinates. The hole's size comes straight from the control's
        // rectangle, without that conversion.
        const engine::Vector3 world = control->position();
        const engine::Vector2 local = ScreenToLocal({world.x, world.y}, parentSize);
        const engine::Rect r = control->rect();
        if (i == 0) antiMask->SetAniMask1(local.x, local.y, r.width, r.height, 0.0f);
        else antiMask->SetAniMask2(local.x, local.y, r.width, r.height, 0.0f);
    }
    antiMask->RenderAntiMask();
    if (ui != nullptr && IsCreate) ui->SetActive(false);
    // Comes last, so the mask appears with its holes already drawn.
    antiMask->gameObject()->SetActive(true);
}

void NoviceTeaching::ComponentGuideUI(engine::SceneObject* ui, const std::string& name,
                                      engine::Ref<engine::SceneObject> text, const engine::Vector3& offset,
                                      bool IsCreate) {
    if (ui != nullptr) ui->SetActive(true);
    engine::RectTransform* control = ControlAt(ui, name);
    if (control != nullptr && text) {
        // Works in world space, unlike the mask and picture methods, so the offset has to be
        // scaled: with a lossy scale of 0.5 an offset of 100 moves the text by 50. The x scale is
        // used for all axes, which presumes a uniform scale.
        const float scale = transform()->lossyScale().x;
        text->transform()->SetPosition(control->position() + offset * scale);
        text->SetActive(true);
    }
    if (ui != nullptr && IsCreate) ui->SetActive(false);
}

void NoviceTeaching::ComponentTweenerPos(engine::SceneObject* ui, const std::string& name,
                                         engine::Ref<engine::SceneObject> picture, const engine::Vector3& from,
                                         const engine::Vector3& to, bool IsCreate) {
    if (ui != nullptr) ui->SetActive(true);
    engine::RectTransform* control = ControlAt(ui, name);
    if (control != nullptr && picture) {
        const engine::Vector3 world = control->position();
        const engine::Vector2 local = ScreenToLocal({world.x, world.y}, SizeOf(picture->transform()->parent().get()));
        // The offsets are added to the control's local place: a control at (200, 50) with `from`
        // (0, 20) and `to` (0, 40) gives a run from (200, 70) to (200, 90). z is set to 0 at both
        // ends.
        const engine::Vector3 start(local.x + from.x, local.y + from.y, 0.0f);
        const engine::Vector3 end(local.x + to.x, local.y + to.y, 0.0f);
        if (engine::Ref<NoviceGuideTweener> tweener = picture->transform()->parent()->gameObject()->GetComponent<NoviceGuideTweener>()) {
            tweener->from = start;
            tweener->to = end;
        }
        // Put at the start before it is shown, so it does not appear elsewhere for the length of
        // the tweener's delay.
        picture->transform()->SetLocalPosition(start);
        picture->SetActive(true);
    }
    if (ui != nullptr && IsCreate) ui->SetActive(false);
}

void NoviceTeaching::ComponentTweenerInitPos(engine::SceneObject* ui, const std::string& name,
                                             engine::Ref<engine::SceneObject> picture, const engine::Vector3& offset,
                                             bool IsCreate) {
    if (ui != nullptr) ui->SetActive(true);
    engine::RectTransform* control = ControlAt(ui, name);
    if (control != nullptr && picture) {
        const engine::Vector3 world = control->position();
        const engine::Vector2 local = ScreenToLocal({world.x, world.y}, SizeOf(picture->transform()->parent().get()));
        // Placed in the picture's parent space, as the position animation is.
        picture->transform()->SetLocalPosition(engine::Vector3(local.x + offset.x, local.y + offset.y, 0.0f));
        picture->SetActive(true);
    }
    if (ui != nullptr && IsCreate) ui->SetActive(false);
}

// ---- the part's end ----

void NoviceTeaching::Update() {
    // Stays set until ResetEnd, so a part raises NEXT_STEP once even if several end items are
    // done.
    if (m_executeEnd) return;
    for (const engine::Ref<NoviceTeachingEndItem>& item : m_endItems) {
        if (!item || !item->m_bExecuteEnd) continue;
        // Ends lookups and placements still running for this part. It has to come before the
        // event, as it would otherwise also stop a routine that a listener starts on this
        // component, such as the one in ResetState.
        StopAllRoutines();
        m_executeEnd = true;
        EventNote::Invoke(EventKeys::NEXT_STEP);
        // Leaves the loop at once, because a listener may have reset the part and emptied
        // m_endItems, the list being walked.
        return;
    }
}

void NoviceTeaching::OnClickMask(NoviceTeachingEndItem* endItem) {
    if (endItem != nullptr) endItem->m_bExecuteEnd = true;
}

// Contents with a real transition type are left to their Transition to remove; the others are
// destroyed directly. Entries that are already gone are skipped. The list keeps its entries, so
// the caller decides when to clear it.
void NoviceTeaching::LeaveAll(std::vector<engine::Ref<engine::SceneObject>>& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        engine::SceneObject* content = it->get();
        if (content == nullptr) continue;
        engine::Ref<Transition> transition = content->GetComponent<Transition>();
        if (transition && transition->m_Type != ETansitionType::eTT_None) transition->DestroyAfterTasnsition();
        else engine::Object::Destroy(content);
    }
}

// Takes the part down and remembers whether another is to follow. In a battle tutorial the reset
// finishes within this call; otherwise ResetLater waits half a second, which leaves the old
// contents time for their transitions.
void NoviceTeaching::ResetState(bool GenerateNext) {
    LeaveAll(m_allObj);
    // Dropped before the objects leave, so nothing of the old part is watched while its contents
    // are still fading out.
    m_endItems.clear();
    LeaveAll(m_endObjs);
    m_endObjs.clear();
    m_generateNext = GenerateNext;
    if (m_manager && m_manager->m_IsBattleTeach) {
        // Uses the entries that LeaveAll left in m_allObj and removes them immediately, without
        // letting their transitions play out. Contents in m_endObjs still leave through theirs.
        DestroyAllobj();
        ResetEnd();
        return;
    }
    StartRoutine(ResetLater());
}

engine::Routine NoviceTeaching::ResetLater() {
    co_await engine::WaitForSeconds(0.5f);
    ResetEnd();
}

void NoviceTeaching::ResetEnd() {
    // Both flags are cleared before the next build starts, since GenerateItems sets m_generateItem
    // itself and Update must be able to see the new part's end.
    m_executeEnd = false;
    m_generateItem = false;
    if (m_generateNext) StartRoutine(GenerateItems());
}

// Destroys at once rather than at the end of the frame, so the old contents are gone before new
// ones with the same names are built.
void NoviceTeaching::DestroyAllobj() {
    for (const engine::Ref<engine::SceneObject>& content : m_allObj)
        if (content) engine::Object::DestroyImmediate(content.get());
    m_allObj.clear();
}

void NoviceTeaching::HideAllItems() {
    // The part's end object is told apart by the name CreateEndItem gives it and stays active;
    // renaming it in one place only would hide it too.
    for (const engine::Ref<engine::SceneObject>& o : m_endObjs)
        if (o && o->name() != "endObject") o->SetActive(false);
    for (const engine::Ref<engine::SceneObject>& o : m_allObj)
        if (o) o->SetActive(false);
}

// ---- the guide animation ----

void NoviceGuideTweener::Sample(float factor) {
    // The target can be destroyed while the tweener lives on, so it is tested at each sample.
    if (!target) return;
    const float t = NoviceTeaching::Ease(ease, factor);
    const engine::Vector3 v = from + (to - from) * t;
    engine::Transform* tr = target->transform();
    switch (action) {
        case ENoviceTeachingGuideAction::ENTA_Position: {
            // Starts from the current position and replaces only the chosen axes, so an axis that
            // is switched off keeps its value. Scale does the same.
            engine::Vector3 p = tr->localPosition();
            if (axisX) p.x = v.x;
            if (axisY) p.y = v.y;
            if (axisZ) p.z = v.z;
            tr->SetLocalPosition(p);
            break;
        }
        case ENoviceTeachingGuideAction::ENTA_Alpha:
            if (engine::Ref<engine::CanvasGroup> group = target->GetComponent<engine::CanvasGroup>()) group->alpha = v.x;
            break;
        case ENoviceTeachingGuideAction::ENTA_Scale: {
            engine::Vector3 s = tr->localScale();
            if (axisX) s.x = v.x;
            if (axisY) s.y = v.y;
            if (axisZ) s.z = v.z;
            tr->SetLocalScale(s);
            break;
        }
        // The angles themselves are interpolated, not the rotations, so a run from 0 to 360 makes
        // a full turn instead of standing still.
        case ENoviceTeachingGuideAction::ENTA_Rotation: tr->SetLocalRotation(engine::Quaternion::Euler(v)); break;
        default: break;
    }
}

void NoviceGuideTweener::Update() {
    if (m_Stopped) return;
    m_Elapsed += engine::Time::unscaledDeltaTime();
    const float run = m_Elapsed - delay;
    // Nothing is sampled during the delay, so the target keeps the values it was set up with.
    if (run < 0.0f) return;
    // Avoids a division by zero: a duration of zero or less becomes a tiny one, and a clamped run
    // then reaches its end with the first frame after the delay.
    const float length = duration > 0.0f ? duration : 1e-6f;
    const float cycles = run / length;
    // `whole` counts the finished runs and `factor` is the place in the current one. With a delay
    // of 0.5 and a duration of 2, at 3 seconds the run is 2.5, cycles 1.25, whole 1 and factor
    // 0.25.
    const int whole = static_cast<int>(cycles);
    float factor = cycles - static_cast<float>(whole);
    switch (loop) {
        case ENoviceTeachingGuideLoopType::ENTL_Clamp:
            factor = cycles >= 1.0f ? 1.0f : cycles;
            if (cycles >= 1.0f) m_Stopped = true;
            break;
        case ENoviceTeachingGuideLoopType::ENTL_Loop: break;
        case ENoviceTeachingGuideLoopType::ENTL_PingPong:
            // Odd runs go backwards: in the same example factor 0.25 becomes 0.75, a quarter of
            // the way back from the end.
            if (whole % 2 == 1) factor = 1.0f - factor;
            break;
    }
    // Stopping at an end of the run, as the play type says: forward at the
    // end of the first run, back at the start once a run has come back.
    const bool stopAtEnd = play == ENoviceTeachingGuidePlayType::ENTP_StopWhenForwardToEnding ||
                           play == ENoviceTeachingGuidePlayType::ENTP_BothStop;
    const bool stopAtStart = play == ENoviceTeachingGuidePlayType::ENTP_StopWhenBackToBeginning ||
                             play == ENoviceTeachingGuidePlayType::ENTP_BothStop;
    // Tested first, so ENTP_BothStop stops at the end of the first run. The factor is forced to 1
    // because a frame seldom hits the end exactly: at cycles 1.02 a loop would otherwise freeze at
    // 0.02.
    if (stopAtEnd && whole >= 1) {
        factor = 1.0f;
        m_Stopped = true;
    } else if (stopAtStart && whole >= (loop == ENoviceTeachingGuideLoopType::ENTL_PingPong ? 2 : 1)) {
        factor = 0.0f;
        m_Stopped = true;
    }
    // Sampled after m_Stopped may have been set, so the last frame still applies the exact end
    // value before later updates return early.
    Sample(factor);
}
