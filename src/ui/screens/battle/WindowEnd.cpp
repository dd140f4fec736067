/*
 * Shows one window for four endings, chosen by EndType: leaving the stage, leaving a battle, a
 * defeat and a failed expedition. EndType must be set before Init, which picks the texts and
 * buttons, and both button handlers switch on it again. The positive button leads to
 * CloseBtnClick, which stays or restarts, while the negative and acknowledge buttons lead to
 * OnCancel, which leaves. Init pauses a battle through BATTLE_PAUSE, and the handlers release that
 * pause with the same event.
 */
#include "ui/screens/battle/WindowEnd.h"

#include "battle/engine/BattleTypes.h"
#include "battle/engine/EStageState.h"
#include "battle/engine/ITurnBattleStage.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/IBattleStage.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/ExpeditionDB.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/text/Format.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/ListItemTableViewController.h"
#include "ui/screens/battle/StageItems.h"

namespace TzUI {

namespace {

engine::Ref<engine::SceneObject> Child(engine::SceneObject* root, const char* path) {
    return root != nullptr ? root->FindChild(path) : engine::Ref<engine::SceneObject>();
}

// Goes through Child, so a null root, a missing node and a missing component all end as an empty
// Ref.
template <class T>
engine::Ref<T> ChildOf(engine::SceneObject* root, const char* path) {
    engine::Ref<engine::SceneObject> n = Child(root, path);
    return n ? n->GetComponent<T>() : engine::Ref<T>();
}

// Lets the callers set texts without checking whether the template has the node.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

bool InBattleScene() { return Service<IBattleStage>::Get().InBattleMode(); }

void AutoPlayOff() {
    if (std::shared_ptr<CharData> ch = CharacterManager::GetCharData()) ch->SetIsAutoPlay(false);
}

// Does nothing when no CharacterManager exists.
void SetExitNode() {
    if (CharacterManager* manager = CharacterManager::instance()) manager->SetExitNode(true);
}

}  // namespace

WindowEnd::WindowEnd() { m_BtnCD = 2.0f; }

void WindowEnd::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_Title = ChildOf<engine::Text>(root, "window/txt_title");
    m_Leave = ChildOf<engine::Text>(root, "window/txt_leave");
    m_Death = ChildOf<engine::Text>(root, "window/txt_death");
    if (engine::Ref<engine::SceneObject> list = Child(root, "window/scrollview"))
        m_ListItemTableViewController = ListItemTableViewController::AttachTo(*list);
    m_EmptyArea = Child(root, "window/scrollview/area_empty");
    m_Proscons = Child(root, "window/buttons/area_proscons");
    m_BtnCancel = ChildOf<engine::Button>(root, "window/buttons/area_proscons/btn_negative");
    m_BtnCancelTxt = ChildOf<engine::Text>(root, "window/buttons/area_proscons/btn_negative/txt");
    m_BtnOk = ChildOf<engine::Button>(root, "window/buttons/area_proscons/btn_positive");
    m_BtnOkTxt = ChildOf<engine::Text>(root, "window/buttons/area_proscons/btn_positive/txt");
    m_AreaCost = Child(root, "window/buttons/area_proscons/btn_positive/area_cost");
    Show(m_AreaCost, false);
    m_TxtDiamond = ChildOf<engine::Text>(root, "window/buttons/area_proscons/btn_positive/area_cost/txt_diamond");
    m_BtnAdmit = ChildOf<engine::Button>(root, "window/buttons/btn_admit");
    using Listener = engine::UIEvent<void()>::Listener;
    if (m_BtnCancel) m_BtnCancel->onClick.AddListener(Listener(this, &WindowEnd::OnCancel));
    // Acknowledge shares the leave handler: where it is the only button shown, pressing it means
    // leaving.
    if (m_BtnAdmit) m_BtnAdmit->onClick.AddListener(Listener(this, &WindowEnd::OnCancel));
    // The positive button is the close action itself, so a close call and an OK press follow the
    // same path.
    if (m_BtnOk) m_BtnOk->onClick.AddListener(Listener(this, &WindowEnd::CloseBtnClick));
}

int WindowEnd::RestartCost() { return StageItems::Cost(StageItems::EItem::Restart); }

// Chooses the leave text by scene type. Only the eST_FamilysWar case also relabels the two
// buttons; the other cases keep the labels they have. Without a scene row every text stays as it
// is.
void WindowEnd::ShowBattleLeaveTexts() {
    const SceneQueryRow* scene = StageItems::StageScene();
    if (scene == nullptr) return;
    switch (scene->m_sceneType) {
        case ESceneType::eST_FamilysWar:
            SetText(m_Leave, Util::GetTextIndex(eTI_2987_Leave_GwarBattle));
            SetText(m_BtnCancelTxt, Util::GetTextIndex(eTI_1555_Skip));
            SetText(m_BtnOkTxt, Util::GetTextIndex(eTI_1554_Continue));
            break;
        case ESceneType::eST_Colosseum: SetText(m_Leave, Util::GetTextIndex(eTI_3158_)); break;
        case ESceneType::eST_ActivityBattle: SetText(m_Leave, Util::GetTextIndex(eTI_3141_LeaveActivity)); break;
        case ESceneType::eST_FriendBattle: SetText(m_Leave, Util::GetTextIndex(eTI_3070_NoSaveForAFK)); break;
        case ESceneType::eST_FamilysBattle: SetText(m_Leave, Util::GetTextIndex(eTI_3126_LeaveFamilyBattle)); break;
        default: SetText(m_Leave, Util::GetTextIndex(eTI_3137_LeaveBattle)); break;
    }
}

void WindowEnd::Init() {
    EventNote::Invoke(EventKeys::STOP_AUTO_PATH_MOVE);
    if (m_ListItemTableViewController) {
        m_ListItemTableViewController->Init();
        Show(m_EmptyArea, m_ListItemTableViewController->GetTableDataCount() == 0);
    }
    // All the optional parts go dark first, so each case below lists only what it shows.
    Show(m_Leave, false);
    Show(m_Death, false);
    Show(m_Proscons, false);
    Show(m_BtnAdmit, false);
    switch (EndType) {
        case EEndType::eET_Leave:
            Show(m_Leave, true);
            Show(m_Proscons, true);
            SetText(m_Title, Util::GetTextIndex(eTI_127_ExitTxt));
            SetText(m_Leave, Util::GetTextIndex(eTI_3137_LeaveBattle));
            break;
        case EEndType::eET_BattleLeave:
            Show(m_Leave, true);
            Show(m_Proscons, true);
            SetText(m_Title, Util::GetTextIndex(eTI_964_PauseGame));
            ShowBattleLeaveTexts();
            // Sent without checking the battle mode, unlike the two defeat cases, which can also
            // be reached outside a battle scene.
            EventNote::Invoke(EventKeys::BATTLE_PAUSE, true);
            break;
        case EEndType::eET_Dead: {
            SetText(m_Title, Util::GetTextIndex(eTI_965_DeathHint));
            const int cost = RestartCost();
            SetText(m_TxtDiamond, engine::Format(Util::GetTextIndex(eTI_5_SpecialTxt), cost));
            SetText(m_Death, engine::Format(Util::GetTextIndex(eTI_3138_FailBattle), cost));
            // Where the scene allows stage items, the restart offer appears with its price and two
            // buttons. Otherwise only the leave text and the acknowledge button show, so OnCancel
            // is the only choice offered.
            const bool items = StageItems::CanUseItem(StageItems::StageScene());
            Show(m_Proscons, items);
            Show(m_Death, items);
            Show(m_AreaCost, items);
            Show(m_Leave, !items);
            Show(m_BtnAdmit, !items);
            // Equality is enough: a cost of 100 gives true with 100 gems and false with 99.
            m_bIsDiamondEnough = StageItems::Gems() >= cost;
            if (InBattleScene()) EventNote::Invoke(EventKeys::BATTLE_PAUSE, true);
            break;
        }
        case EEndType::eET_ExpedtiionFaild:
            SetText(m_Title, Util::GetTextIndex(eTI_965_DeathHint));
            Show(m_AreaCost, true);
            Show(m_TxtDiamond, false);
            SetText(m_Death, Util::GetTextIndex(eTI_1581_AbyssFaildTxt));
            Show(m_Death, true);
            Show(m_BtnAdmit, true);
            if (InBattleScene()) EventNote::Invoke(EventKeys::BATTLE_PAUSE, true);
            break;
    }
}

// Handles staying: it resumes the path movement that Init stopped, then undoes the window's effect
// by EndType. A press refused by UIBtnReaction returns before any event is sent, so it changes
// nothing.
void WindowEnd::CloseBtnClick() {
    if (!UIBtnReaction()) return;
    EventNote::Invoke(EventKeys::DO_AUTO_PATH_MOVE);
    switch (EndType) {
        case EEndType::eET_Leave:
            // Calls the base explicitly, since the plain name would call this method again. The
            // field state is restored after the base close.
            WindowUI::CloseBtnClick();
            EventNote::Invoke(EventKeys::CHANGE_STATE, EStageState::eSS_InScene);
            break;
        case EEndType::eET_BattleLeave:
            // Releases the pause set in Init so that battle time runs on once the window is
            // closed.
            EventNote::Invoke(EventKeys::BATTLE_PAUSE, false);
            WindowUI::CloseBtnClick();
            break;
        case EEndType::eET_Dead:
            if (InBattleScene()) EventNote::Invoke(EventKeys::BATTLE_PAUSE, false);
            // The known gems only gate the request; the server decides.
            if (!StageItems::GemsCover(StageItems::EItem::Restart)) {
                MainUI::ShowMessageCheckBox(Util::GetTextIndex(eTI_3000_SystemTitle),
                                            Util::GetTextIndex(eTI_3077_LeaveBattleToBuy), WindowCheck::EBtnType::eBT_Yes);
            } else {
                // Only the request goes out here; this branch does not close the window itself.
                StageItems::Request(StageItems::EItem::Restart);
            }
            break;
        case EEndType::eET_ExpedtiionFaild: break;
    }
}

// Handles leaving. Each case switches auto play off, and a press refused by UIBtnReaction is
// dropped before that.
void WindowEnd::OnCancel() {
    if (!UIBtnReaction()) return;
    switch (EndType) {
        case EEndType::eET_Leave:
            AutoPlayOff();
            // The exit mark is set before the exit message is sent, so it is already in place when
            // a reply arrives.
            SetExitNode();
            SendData::luaExitNode();
            break;
        case EEndType::eET_BattleLeave:
            AutoPlayOff();
            // The pause is lifted first, then the leave event goes out, and the result eBR_Leave
            // comes last. The defeat case keeps this order.
            EventNote::Invoke(EventKeys::BATTLE_PAUSE, false);
            EventNote::Invoke(EventKeys::EVENT_LEAVE_BATTLE);
            EventNote::Invoke(EventKeys::BATTLE_RESULT, TzTurnBattle::eBR_Leave);
            break;
        case EEndType::eET_Dead:
            // A defeat can be shown outside a battle scene, where there is no pause to lift and no
            // battle to leave; the result is still reported.
            if (InBattleScene()) {
                EventNote::Invoke(EventKeys::BATTLE_PAUSE, false);
                EventNote::Invoke(EventKeys::EVENT_LEAVE_BATTLE);
            }
            AutoPlayOff();
            EventNote::Invoke(EventKeys::BATTLE_RESULT, TzTurnBattle::eBR_Leave);
            break;
        case EEndType::eET_ExpedtiionFaild: {
            if (InBattleScene()) {
                EventNote::Invoke(EventKeys::BATTLE_PAUSE, false);
                EventNote::Invoke(EventKeys::EVENT_LEAVE_BATTLE);
            }
            AutoPlayOff();
            SetExitNode();
            ::ExpeditionDB* expedition = DB::instance() != nullptr ? DB::instance()->ExpeditionDB() : nullptr;
            // The expedition result needs both a stage adapter and the expedition data, from which
            // the rival and the two teams are taken. If either is absent, the plain node exit is
            // sent instead, so the server hears of the exit in both cases.
            if (Service<TzTurnBattle::ITurnBattleStage>::Get().HasStageAdapter() && expedition != nullptr)
                SendData::luaFightExpeditionEnd(expedition->AttackRivalUID, expedition->MyTeam, expedition->EnemyTeam);
            else
                SendData::luaExitNode();
            break;
        }
    }
}

}  // namespace TzUI
