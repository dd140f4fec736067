#pragma once
// NoviceTeachingEndItem: watches one tutorial step (or the end of a part) and
// sets its end flag `m_bExecuteEnd` when the player has done what the step
// asks: a tap, a drag from one screen cell to another, a dialogue or pop-out
// window closed, a copied control tapped, a bubble read, a battle moment, a
// screen reached. The step player reads the flag every frame.
//
// The creator adds the item to a full-screen object of the tutorial overlay,
// sets `m_manager` (the tutorial manager, which implements
// INoviceTeachingOverlay) and `m_endType`, then calls one SetEndData at once.
// Taps and drags that reach the overlay are passed on to the controls beneath
// where the step lets them through.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/engine/NoviceBattleData.h"
#include "data/tables/ENoviceType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {
class Button;
class PointerEventData;
class SceneObject;
}  // namespace engine

namespace TzUI {
class DialogUI;
class UI;
class WindowUI;
}  // namespace TzUI

class BubbleBox;
class NoviceTeachingEndData;
class NoviceTeachingExecuteData;

// What a step's end condition waits for.
enum class ENoviceTeachingEndType : std::int32_t {
    ENTE_Click = 0,
    ENTE_Drag = 1,
    ENTE_Skip = 2,
    ENTE_DialogEnd = 3,
    ENTE_PopOutWindow = 4,
    ENTE_UIComponent = 5,
    ENTE_BubbleBox = 6,
    ENTE_BattleJudge = 7,
    ENTE_MainMenuTrigger = 8,
    ENTE_MapTrigger = 9,
    ENTE_GachaTrigger = 10,
    ENT_DontEndType = 1000,
    ENTE_ComponentList = 1001,
    ENTE_HintLine = 1002,
};

// The highlight shown on a copied control of a control list.
enum class ENoviceTeachingUIEffectType : std::int32_t {
    ENTE_None = 0,
    ENTE_Effec01 = 1,
    ENTE_Effec02 = 2,
};

// What an end item asks of the tutorial manager that runs it.
class INoviceTeachingOverlay {
public:
    virtual ~INoviceTeachingOverlay() = default;
    // The full-screen blocker and the skip button.
    virtual void MaskEnable(bool enable) = 0;
    virtual void SkipEnable(bool enable) = 0;
    // Hides every item of the running step.
    virtual void HideAllItems() = 0;
    // A battle tutorial runs (m_IsBattleTeach).
    virtual bool IsBattleTeach() const = 0;
    // The running tutorial type (m_nowType).
    virtual ENoviceType NowType() const = 0;
    // The templates the items clone: the blocker (m_mask), the bubble
    // (m_uiBubble), the highlight effect (m_Effect70018), the hint line
    // (m_draw2DLine). Null when the manager has none.
    virtual engine::SceneObject* MaskTemplate() const = 0;
    virtual engine::SceneObject* BubbleTemplate() const = 0;
    virtual engine::SceneObject* EffectTemplate() const = 0;
    virtual engine::SceneObject* LineTemplate() const = 0;
};

class NoviceTeachingEndItem : public engine::Component,
                              public engine::IPointerClickHandler,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
public:
    static constexpr const char* BATTLE_JUDGE = "BATTLE_JUDGE";

    NoviceTeachingEndItem() = default;
    NoviceTeachingEndItem(const NoviceTeachingEndItem&) = default;

    // ---- set by the creator ----
    ENoviceTeachingEndType m_endType = ENoviceTeachingEndType::ENTE_Click;
    engine::Ref<engine::Component> m_manager;  // implements INoviceTeachingOverlay

    // Set-up from the part's end record / from a step record; called once,
    // right after m_endType is set.
    void SetEndData(const NoviceTeachingEndData& data);
    void SetEndData(const NoviceTeachingExecuteData& data);

    // ---- the set-ups the records feed (usable on their own) ----
    // The drag cells of a grid of cutX x cutY cells over the screen, counted
    // from the bottom-left cell (0, 0). False (nothing set) for a grid without
    // cells.
    bool SetDragCells(int cutX, int cutY, int startX, int startY, int endX, int endY);
    // The battle condition "camp:place:type:value". False (the condition
    // stays all zero) for a text of fewer than four parts.
    bool SetBattleCondition(std::string_view text);
    // Whether a grid / a battle condition text is one a part may carry.
    static bool IsValidDragGrid(int cutX, int cutY) { return cutX > 0 && cutY > 0; }
    static bool IsValidBattleCondition(std::string_view text);

    // Main menu trigger: the blocker and the skip button hidden.
    void SetMainMenuTrigger();
    // Bubble step: the manager's bubble template cloned below this item,
    // placed by `placement`, fed with the dialogue group.
    void SetBubble(int dialogGroupID, bool attendEndJudge, const engine::Vector3& placement, bool gradually,
                   float graduallyTime);
    // Dialogue step: the story dialogue of the group is opened once its
    // cutscenes are loaded; the step ends when it is closed.
    engine::Routine _DialogUI(int dialogID);
    // Pop-out window step: the paged picture guide "window_novice" opened on
    // this item with the step's pages; the step ends when it is closed.
    engine::Routine ENTE_PopOutWindow(std::vector<std::string> pictures, std::vector<int> titles);
    // Control step: the control at `componentName` of the screen, window or
    // battle HUD named `uiName` is copied above a dim layer; a tap on the copy
    // is carried out on the control and ends the step.
    engine::Routine DoENTE_UIComponet(std::string uiName, std::string componentName);
    engine::Routine CopyComponent(engine::Ref<engine::SceneObject> ui, std::string componentName);
    // The same at once, for a source without a screen component.
    void CopyComponentNotUI(engine::SceneObject* ui, const std::string& componentName);
    // Control list step: copies of several controls over a darker layer that
    // lets the pointer through, each with its highlight; they only show.
    engine::Routine DoENTE_UIComponetList(std::string uiName, std::vector<std::string> names,
                                          std::vector<ENoviceTeachingUIEffectType> effects);
    engine::Routine CopyComponentList(engine::Ref<engine::SceneObject> ui, std::vector<std::string> names,
                                      std::vector<ENoviceTeachingUIEffectType> effects);
    void CopyComponentListNotUI(engine::SceneObject* ui, const std::vector<std::string>& names,
                                const std::vector<ENoviceTeachingUIEffectType>& effects);
    // Hint line step: lines between points given as offsets from controls of
    // the source (scaled by this item's scale), or as fixed points ("None").
    engine::Routine DoENTE_HintLine(std::string uiName, std::vector<std::string> names,
                                    std::vector<engine::Vector3> starts, std::vector<engine::Vector3> ends);
    engine::Routine HintLine(engine::Ref<engine::SceneObject> ui, std::vector<std::string> names,
                             std::vector<engine::Vector3> starts, std::vector<engine::Vector3> ends);
    void HintLineNotUI(engine::SceneObject* ui, const std::vector<std::string>& names,
                       const std::vector<engine::Vector3>& starts, const std::vector<engine::Vector3>& ends);
    // Re-sorts the source screen's hero list for the running tutorial (sets
    // m_UIUpdate when the stored sort changed).
    void SetUISort();
    // The formation screen's hero list scrolls (true) or stands (false) when
    // it is the top screen.
    void ControlRect(bool open);

    // Hands an overlay pointer event to the first control beneath it.
    template <class H>
    void PassEvent(engine::PointerEventData& data, engine::ExecuteEvents::EventFunction<H> handler);
    // Offers a drag to what lies beneath: only a begin-drag on a hero avatar
    // ("avatar") is taken, which then follows the drag (m_DragObj).
    template <class H>
    void PassDragEvent(engine::PointerEventData& data, engine::ExecuteEvents::EventFunction<H> handler);
    // Runs the tap action of a control without a button, found up its parents.
    void FindEvent(engine::SceneObject* object, engine::PointerEventData& data);

    // ---- output ----
    bool m_bExecuteEnd = false;

    // ---- state ----
    engine::Vector2 m_startLeftUp;
    engine::Vector2 m_startRightDown;
    engine::Vector2 m_endLeftUp;
    engine::Vector2 m_endRightDown;
    engine::Ref<BubbleBox> m_bubbleBox;
    engine::Ref<engine::SceneObject> m_bubbleObject;
    engine::Ref<TzUI::DialogUI> m_dialogUI;
    engine::Ref<TzUI::WindowUI> m_popOutWindow;
    engine::Ref<engine::Button> Btn;
    int m_camp = 0;
    int m_locate = 0;
    ENoviceBattleType m_conditionType = ENBT_EP;
    int m_conditionValue = 0;
    bool m_bClickInStart = false;
    bool m_bSetData = false;
    bool m_attendEndJudge = true;
    bool m_bWaitGacha = false;
    engine::Ref<engine::SceneObject> m_DragObj;
    bool m_UIUpdate = false;
    engine::Ref<engine::SceneObject> m_targetObject;
    engine::Ref<engine::SceneObject> m_newObject;
    engine::Ref<engine::SceneObject> m_go;
    std::string m_name;

    // "BATTLE_JUDGE": one battle moment.
    void BattleJudge(std::shared_ptr<NoviceBattleData> data);

    // Pointer handlers of the overlay.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // A tap on the copied control: carried out once on the real control, and
    // the step ends.
    void onCopyBtnClick(engine::SceneObject* go);
    // After a hero avatar was tapped on the maze or tower map: the roster
    // (a maze group without its treasure hero) or the tower's formation.
    void UITrigger();
    // The deferred copy of the map screen's control (m_go, m_name).
    void T0();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    INoviceTeachingOverlay* Overlay() const;
    // The dim layer below the copies: the blocker's clone, at the size of the
    // overlay's root.
    void MakeDimLayer(float alpha, bool catchesPointer);
    void LayOutCopy(engine::SceneObject* target, engine::SceneObject* copy, bool anchorRule);
    void HookCopy(engine::SceneObject* copy);
    // An open window of that name, else a screen of that name, else for
    // "ui_game" the running battle's HUD; null when none.
    static engine::SceneObject* OpenSource(const std::string& uiName);
    // Loads the template of that name and hands a clone of it, named after
    // it, to `use` (with whether it carries a screen component); the clone is
    // hidden afterwards unless `use` answers true.
    void FromTemplate(const std::string& uiName, std::function<bool(engine::SceneObject*, bool)> use);
    // A map template without its screen: made a map screen, its control
    // copied 3 s later (T0).
    void MapCopyLater(engine::SceneObject* clone, const std::string& componentName);
    // The copy of an item icon and of a stage button shows what the target shows.
    static void AdaptItemCopy(engine::SceneObject* copy, engine::SceneObject* target);
    static void AdaptStageCopy(engine::SceneObject* copy, engine::SceneObject* target);
    engine::Ref<engine::SceneObject> CopyOf(engine::SceneObject* target);
    void AddHighlight(engine::SceneObject* copy, ENoviceTeachingUIEffectType effect);
    bool m_Listening = false;
};
