// The end conditions of a tutorial step: set-up, the per-frame checks, taps,
// drags and battle moments. The copies of target controls and the passing of
// pointer events to the controls beneath are in NoviceTeachingEndItem_Copy.cpp.
#include "tutorial/NoviceTeachingEndItem.h"

#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/UtilText.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/EventData.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Screen.h"
#include "presentation/staging/shows/GachaController.h"
#include "tutorial/BubbleBox.h"
#include "ui/framework/LoadingUI.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIName.h"
#include "ui/screens/dialog/DialogUI.h"
#include "ui/screens/hero/DragSlotHero.h"
#include "ui/screens/hero/ElementHero.h"
#include "ui/screens/hero/ElementTeam.h"
#include "ui/screens/hero/TeamUI.h"

using ET = ENoviceTeachingEndType;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

namespace {

// The name of the screen on top of the UI manager's stack; empty when none.
std::string TopName() {
    TzUI::UI* top = MainUI::GetTopUI();
    return top != nullptr ? top->gameObject()->name() : std::string();
}

// The field's screen is the player's: on top, or with the story dialog the
// stage opens as it starts lying over it (that dialog may come before the
// lesson's wait for the field does, and is read under no lesson's cover).
bool FieldScreenOnTop() {
    const std::string top = TopName();
    if (top == TzUI::UIName::GetUIName(EUI::ui_map_scene)) return true;
    return top == TzUI::UIName::GetUIName(EUI::ui_dialog) && MainUI::IsParentUI(EUI::ui_map_scene);
}

// Screen y grows upwards, so the left-up corner holds the larger y. All four borders count as
// inside: a point on the edge shared by two cells lies in both.
bool Inside(const engine::Vector2& p, const engine::Vector2& leftUp, const engine::Vector2& rightDown) {
    return p.x >= leftUp.x && p.x <= rightDown.x && p.y >= rightDown.y && p.y <= leftUp.y;
}

}  // namespace

// Yields null when the manager is gone or is a component that does not implement the interface, so
// each caller tests the result before using it.
INoviceTeachingOverlay* NoviceTeachingEndItem::Overlay() const {
    return dynamic_cast<INoviceTeachingOverlay*>(m_manager.get());
}

// ---------------------------------------------------------------- set-up

bool NoviceTeachingEndItem::IsValidBattleCondition(std::string_view text) {
    // The same minimum as in SetBattleCondition. Parts after the fourth are ignored, and whether
    // the parts are numbers is not looked at here.
    return engine::Split(text, ':').size() >= 4;
}

bool NoviceTeachingEndItem::SetDragCells(int cutX, int cutY, int startX, int startY, int endX, int endY) {
    // Must come before the divisions below, which would otherwise divide by zero. A refused grid
    // leaves the four corners as they were.
    if (!IsValidDragGrid(cutX, cutY)) {
        engine::Log::Error("NoviceTeachingEndItem: a drag grid of " + std::to_string(cutX) + " x " + std::to_string(cutY) +
                           " cells has no cells; the drag cannot end the step");
        return false;
    }
    // Whole-pixel cells: a width of 1920 cut into 7 gives 274, and the last 2 pixels on the right
    // belong to no cell.
    const int width = engine::Screen::width() / cutX;
    const int height = engine::Screen::height() / cutY;
    auto at = [](int a, int b) { return static_cast<float>(a * b); };
    // On a 1920 x 1080 screen cut 16 x 9 the cells are 120 x 120. Start cell (2, 3) then has its
    // left-up corner at (240, 480) and its right-down corner at (360, 360). The cell numbers
    // themselves are not checked against the grid.
    m_startLeftUp = {at(width, startX), at(height, startY + 1)};
    m_startRightDown = {at(width, startX + 1), at(height, startY)};
    m_endLeftUp = {at(width, endX), at(height, endY + 1)};
    m_endRightDown = {at(width, endX + 1), at(height, endY)};
    // Has an effect only if the formation screen is on top at this moment, so that screen must be
    // up before the cells are set.
    ControlRect(false);
    if (INoviceTeachingOverlay* overlay = Overlay()) overlay->MaskEnable(false);
    return true;
}

bool NoviceTeachingEndItem::SetBattleCondition(std::string_view text) {
    const std::vector<std::string> parts = engine::Split(text, ':');
    // A short text wipes the previous condition rather than leaving half of it. The zeroed
    // condition still counts as one in BattleJudge: ENBT_EP with value 0 is met by an energy
    // moment of 0 or more, so the caller has to heed the false.
    if (parts.size() < 4) {
        m_camp = m_locate = m_conditionValue = 0;
        m_conditionType = ENBT_EP;
        return false;
    }
    m_camp = Util::ToInt(parts[0]);
    m_locate = Util::ToInt(parts[1]);
    // The number is cast without a range check; a type BattleJudge has no case for cannot end the
    // step.
    m_conditionType = static_cast<ENoviceBattleType>(Util::ToInt(parts[2]));
    m_conditionValue = Util::ToInt(parts[3]);
    return true;
}

void NoviceTeachingEndItem::SetMainMenuTrigger() {
    if (INoviceTeachingOverlay* overlay = Overlay()) {
        overlay->MaskEnable(false);
        overlay->SkipEnable(false);
    }
}

void NoviceTeachingEndItem::SetBubble(int dialogGroupID, bool attendEndJudge, const engine::Vector3& placement,
                                      bool gradually, float graduallyTime) {
    // Stored before the template is looked up, so the flag holds even when no bubble can be made.
    m_attendEndJudge = attendEndJudge;
    INoviceTeachingOverlay* overlay = Overlay();
    engine::SceneObject* bubbleTemplate = overlay != nullptr ? overlay->BubbleTemplate() : nullptr;
    if (bubbleTemplate == nullptr) {
        engine::Log::Error("NoviceTeachingEndItem: the tutorial has no bubble template");
        return;
    }
    m_bubbleObject = engine::Object::Instantiate(bubbleTemplate);
    if (!m_bubbleObject) return;
    m_bubbleObject->SetActive(true);
    m_bubbleObject->transform()->SetParent(transform(), true);
    // OnPointerClick works through this reference; while it is empty, taps on a bubble step do
    // nothing.
    m_bubbleBox = m_bubbleObject->GetComponent<BubbleBox>();
    if (!m_bubbleBox) {
        engine::Log::Error("NoviceTeachingEndItem: the bubble template carries no BubbleBox; the bubble cannot end the step");
        return;
    }
    m_bubbleBox->m_AttendEndJudge = m_attendEndJudge;
    m_bubbleBox->SetContentSize(placement);
    m_bubbleBox->SetContent(dialogGroupID, gradually, graduallyTime);
}

void NoviceTeachingEndItem::ControlRect(bool open) {
    if (TopName() != TzUI::UIName::GetUIName(EUI::ui_team)) return;
    if (TzUI::TeamUI* team = MainUI::GetUI<TzUI::TeamUI>(EUI::ui_team)) team->SetScrollRect(open);
}

// ---------------------------------------------------------------- lifetime

void NoviceTeachingEndItem::Start() {
    // Only a battle condition listens: the battle sends its moments only
    // while one waits for them.
    if (m_endType != ET::ENTE_BattleJudge || m_Listening) return;
    // Mirrors the registration: a second Start adds no second listener, and OnDestroy removes only
    // what was added. m_endType must therefore be set before Start runs.
    m_Listening = true;
    EventNote::Add(EventKeys::BATTLE_JUDGE,
                   EventNote::Message<std::shared_ptr<NoviceBattleData>>(this, &NoviceTeachingEndItem::BattleJudge));
}

void NoviceTeachingEndItem::OnDestroy() {
    if (m_bubbleObject) engine::Object::Destroy(m_bubbleObject.get());
    if (!m_Listening) return;
    m_Listening = false;
    // Names the same object and method as the Add in Start; the two must be changed together, or
    // the event would keep a listener to a destroyed item.
    EventNote::Remove(EventKeys::BATTLE_JUDGE,
                      EventNote::Message<std::shared_ptr<NoviceBattleData>>(this, &NoviceTeachingEndItem::BattleJudge));
}

// ---------------------------------------------------------------- per frame

void NoviceTeachingEndItem::Update() {
    // Only the conditions that must be polled are handled here. Drags and bubbles raise the end
    // flag in the pointer handlers, a copied control in onCopyBtnClick, battle moments in
    // BattleJudge.
    switch (m_endType) {
    case ET::ENTE_Click:
        if (m_bWaitGacha) {
            // Assigned, not or-ed: while waiting, the flag follows whether the ui_shift screen is
            // on top and can fall back to false.
            m_bExecuteEnd = TopName() == TzUI::UIName::GetUIName(EUI::ui_shift);
        } else if (MainUI::IsExistUI(EUI::ui_gacha) && GachaController::IsValid() &&
                   GachaController::Controller()->IsTurnEggShow()) {
            // From now on a tap alone no longer ends the step (see the last line of
            // OnPointerClick); the branch above decides.
            m_bWaitGacha = true;
            if (INoviceTeachingOverlay* overlay = Overlay()) overlay->HideAllItems();
        }
        break;
    case ET::ENTE_DialogEnd:
        // The reference turns empty when the dialogue is destroyed. It is empty before the
        // dialogue opens as well, so m_bSetData has to be true first, or the step would end at
        // once.
        if (m_bSetData && m_attendEndJudge) m_bExecuteEnd = m_bExecuteEnd || !m_dialogUI;
        break;
    case ET::ENTE_PopOutWindow:
        if (m_bSetData) m_bExecuteEnd = m_bExecuteEnd || !m_popOutWindow;
        break;
    case ET::ENTE_BattleJudge:
        // The pause is sent again each frame while the step waits for a skill to be used, and no
        // longer once the end flag is set. The CanUse conditions and ENBT_EP let the battle run
        // on, since their moment has yet to come.
        if ((m_conditionType == ENBT_UseNormalSkillSkill || m_conditionType == ENBT_UseSpecialSkill ||
             m_conditionType == ENBT_UseAwakeSkill) &&
            !m_bExecuteEnd)
            EventNote::Invoke(EventKeys::BATTLE_PAUSE, true);
        break;
    case ET::ENTE_MainMenuTrigger:
        m_bExecuteEnd = m_bExecuteEnd || TopName() == TzUI::UIName::GetUIName(EUI::ui_menu);
        break;
    case ET::ENTE_MapTrigger: {
        INoviceTeachingOverlay* overlay = Overlay();
        // Hidden anew each frame and shown again below in the same frame once the field is ready,
        // so the button does not appear while the step waits.
        if (overlay != nullptr) overlay->SkipEnable(false);
        if (FieldScreenOnTop() && !TzUI::LoadingUI::IsShow()) {
            m_bExecuteEnd = true;
            if (overlay != nullptr) overlay->SkipEnable(true);
        }
        // Sent each frame of the wait, including the one that ends it.
        EventNote::Invoke(EventKeys::STOP_AUTO_PATH_MOVE);
        break;
    }
    case ET::ENTE_GachaTrigger:
        // The order matters: the controller is asked only after the screen and the controller's
        // validity are established.
        if (TopName() == TzUI::UIName::GetUIName(EUI::ui_gacha) && MainUI::IsExistUI(EUI::ui_gacha) && GachaController::IsValid())
            m_bExecuteEnd = m_bExecuteEnd || GachaController::Controller()->IsDragPlate();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- taps and drags

void NoviceTeachingEndItem::OnPointerClick(engine::PointerEventData& eventData) {
    if (m_endType == ET::ENTE_BubbleBox) {
        if (m_bubbleBox) {
            m_bubbleBox->ClickBubble();
            // Read after ClickBubble, so the tap just handed over can itself end the step.
            m_bExecuteEnd = m_bExecuteEnd || m_bubbleBox->m_ExecuteEnd;
        }
        return;
    }
    if (m_endType != ET::ENTE_Click) return;
    // Passed on first, so that the gacha check below sees the state this tap has brought about.
    PassEvent(eventData, engine::ExecuteEvents::pointerClickHandler);
    if (TopName() == TzUI::UIName::GetUIName(EUI::ui_gacha) && GachaController::IsValid() &&
        GachaController::Controller()->IsDragPlate()) {
        m_bWaitGacha = true;
        if (INoviceTeachingOverlay* overlay = Overlay()) overlay->HideAllItems();
        GachaController::Controller()->DragLock = false;
    }
    // Without a gacha wait the tap ends the step; with one, the flag keeps its value and Update
    // takes over.
    m_bExecuteEnd = !m_bWaitGacha || m_bExecuteEnd;
}

void NoviceTeachingEndItem::OnBeginDrag(engine::PointerEventData& eventData) {
    PassDragEvent(eventData, engine::ExecuteEvents::beginDragHandler);
    if (m_endType == ET::ENTE_Drag) {
        if (Inside(eventData.position, m_startLeftUp, m_startRightDown)) m_bClickInStart = true;
    } else {
        m_bClickInStart = false;
    }
    if (!m_DragObj) PassDragEvent(eventData, engine::ExecuteEvents::beginDragHandler);
}

void NoviceTeachingEndItem::OnDrag(engine::PointerEventData& eventData) {
    // For this handler type PassDragEvent does nothing; the movement reaches the avatar through
    // m_DragObj, set at the begin-drag.
    PassDragEvent(eventData, engine::ExecuteEvents::dragHandler);
    if (m_DragObj) engine::ExecuteEvents::Execute(m_DragObj.get(), eventData, engine::ExecuteEvents::dragHandler);
}

void NoviceTeachingEndItem::OnEndDrag(engine::PointerEventData& eventData) {
    PassDragEvent(eventData, engine::ExecuteEvents::endDragHandler);
    INoviceTeachingOverlay* overlay = Overlay();
    if (overlay != nullptr && overlay->IsBattleTeach()) PassEvent(eventData, engine::ExecuteEvents::pointerUpHandler);
    // In the formation lesson a drag that carries no avatar must not count, even if it runs from
    // the start cell to the end cell.
    if (overlay != nullptr && overlay->NowType() == ENoviceType::eNT_TeamFormation && !m_DragObj) m_bClickInStart = false;
    // -1 stands for no hero. The number has to be read before m_DragObj is cleared, as the slot
    // below needs it.
    int heroID = -1;
    if (m_DragObj) {
        if (engine::Ref<TzUI::DragSlotHero> slot = m_DragObj->GetComponent<TzUI::DragSlotHero>())
            if (TzUI::ElementHero* hero = slot->GetElementHero()) heroID = hero->HeroTampleID;
        engine::ExecuteEvents::Execute(m_DragObj.get(), eventData, engine::ExecuteEvents::endDragHandler);
        m_DragObj = nullptr;
    }
    if (m_endType != ET::ENTE_Drag || !m_bClickInStart || !Inside(eventData.position, m_endLeftUp, m_endRightDown)) return;
    if (TopName() == TzUI::UIName::GetUIName(EUI::ui_team) && heroID != -1)
        if (TzUI::TeamUI* team = MainUI::GetUI<TzUI::TeamUI>(EUI::ui_team))
            if (TzUI::ElementTeam* row = team->NowTeam()) {
                const float left = m_endLeftUp.x;
                // The end cell covers four slots side by side. From x 400 to 800 a quarter is 100:
                // a release at 650 gives 2.5, so slot 2, and one at 800 gives 4, capped to 3.
                const float quarter = (m_endRightDown.x - left) * 0.25f;
                // A release on the cell's right edge belongs to the last slot.
                const int slot = std::min(static_cast<int>((eventData.position.x - left) / quarter), 3);
                row->SetTeam(slot, heroID);
            }
    m_bExecuteEnd = true;
}

void NoviceTeachingEndItem::OnPointerDown(engine::PointerEventData& eventData) {
    INoviceTeachingOverlay* overlay = Overlay();
    // Presses reach the battle controls only in a battle lesson's own battle step; OnPointerUp has
    // the same test so that press and release stay paired.
    if (m_endType == ET::ENTE_BattleJudge && overlay != nullptr && overlay->IsBattleTeach())
        PassEvent(eventData, engine::ExecuteEvents::pointerDownHandler);
}

void NoviceTeachingEndItem::OnPointerUp(engine::PointerEventData& eventData) {
    INoviceTeachingOverlay* overlay = Overlay();
    if (m_endType == ET::ENTE_BattleJudge && overlay != nullptr && overlay->IsBattleTeach())
        PassEvent(eventData, engine::ExecuteEvents::pointerUpHandler);
}

// ---------------------------------------------------------------- battle moments

void NoviceTeachingEndItem::BattleJudge(std::shared_ptr<NoviceBattleData> data) {
    // Repeats the type test of Start because this method is public and can be called without the
    // event.
    if (m_endType != ET::ENTE_BattleJudge || !data) return;
    switch (m_conditionType) {
    case ENBT_CanUseNormalSkill:
    case ENBT_CanUseSpecialSkill:
    case ENBT_CanUseAwakeSkill:
    case ENBT_UseNormalSkillSkill:
    case ENBT_UseSpecialSkill:
    case ENBT_UseAwakeSkill:
        // All three must agree: with camp 1 and place 3 awaited, the same skill moment from camp
        // 1, place 2 changes nothing.
        if (data->m_Camp == m_camp && data->m_Locate == m_locate && data->m_ConditionType == m_conditionType)
            m_bExecuteEnd = true;
        break;
    // A threshold, not an exact match: with 50 awaited, a moment of 49 is passed over, while 50 or
    // 70 ends the step.
    case ENBT_EP:
        // The player side's energy: camp and place are not compared.
        if (data->m_ConditionType == ENBT_EP && data->m_ConditionValue >= m_conditionValue)
            m_bExecuteEnd = true;
        break;
    default:
        break;
    }
}
