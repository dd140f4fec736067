/*
 * Fills and runs the result screen after a stage from data that CharacterManager and the query
 * tables already hold. MapType has to be set before Init, because Init and SetReward choose labels
 * and banners by it. Init builds the team row and starts work that goes on afterwards: FixedUpdate
 * steps the experience bar, Invoke brings the stars a second later, and in automatic play
 * AutoUpdate counts down to a replay. A chest show for a first reward runs before the unlock
 * notices, whose timer lives in Update. The buttons lead to a SendData request for another run or,
 * through Exit, to clearing the drop and mission state.
 */
#include "ui/screens/adventure/MapRewardUI.h"

#include "assets/IAsyncRequestLoad.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "core/UtilScene.h"
#include "data/local/CharacterManager.h"
#include "data/local/PointManager.h"
#include "data/player/CharData.h"
#include "data/player/ItemData.h"
#include "data/player/MissionDB.h"
#include "data/player/SceneTransferData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/MissionQueryTable.h"
#include "data/tables/NoviceTeachingTable.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/SystemLockTable.h"
#include "data/tables/UtilTableText.h"
#include "data/local/IBattleStage.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweener.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "presentation/actors/ModelHelper.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/PromptData.h"
#include "ui/framework/UtilWindow.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/ElementItem.h"
#include "ui/lists/ListItemTableViewController.h"
#include "ui/screens/adventure/AdventureNodes.h"
#include "ui/screens/adventure/TreasureFlight.h"
#include "ui/screens/hero/ElementCrew.h"
#include "world/MissionManager.h"

namespace TzUI {

using adventure::Find;
using adventure::Show;

namespace {

constexpr int kAbyssTeam = 11;
constexpr int kTutorialMap = 1010;

// Null when there is no character manager or it holds no mission manager, so callers test the
// result. The pointer is borrowed and should not be kept.
MissionManager* Missions() {
    CharacterManager* manager = CharacterManager::instance();
    return manager != nullptr ? manager->MissionManager().get() : nullptr;
}

// Node id 0 stands for no stage and is not looked up. The result is also null without node data or
// a scene table; IsFieldStage and NextScene accept null, so the calls can be nested without a test
// in between.
const SceneQueryRow* NodeScene() {
    std::shared_ptr<SceneTransferData> node = CharacterManager::SceneTransferData();
    const SceneQueryTable* scenes = QueryDB::Scene();
    return node && scenes != nullptr && node->m_NodeID != 0 ? scenes->GetDataByID(node->m_NodeID) : nullptr;
}

bool IsFieldStage(const SceneQueryRow* scene) {
    return scene != nullptr && (scene->m_sceneType == ESceneType::eST_Normal || scene->m_sceneType == ESceneType::eST_Explore);
}

// A m_continueScene of 0 marks a stage with no follow-up, which gives null just as a missing row
// or table does.
const SceneQueryRow* NextScene(const SceneQueryRow* scene) {
    const SceneQueryTable* scenes = QueryDB::Scene();
    return scene != nullptr && scenes != nullptr && scene->m_continueScene != 0 ? scenes->GetDataByID(scene->m_continueScene)
                                                                                : nullptr;
}

// The cast cuts the fraction off instead of rounding: 0.256 gives "25", and "100" appears only
// once the value reaches 1.
std::string Percent(float value) { return std::to_string(static_cast<int>(value * 100.0f)); }

}  // namespace

MapRewardUI::MapRewardUI() : m_model(std::make_shared<ModelHelper>()) {
    // Invoke and InvokeRepeating find these methods by string, so the names here must match those
    // used in SetReward and Init.
    RegisterMethod("ShowStar", &MapRewardUI::ShowStar);
    RegisterMethod("AutoUpdate", &MapRewardUI::AutoUpdate);
}
// A copy gets a ModelHelper of its own. With a shared one, OnDestroy of one screen would destroy
// the chest of the other. Fields not listed here, MapType among them, start from their defaults
// and are not copied.
MapRewardUI::MapRewardUI(const MapRewardUI& other) : MainMenu(other), m_model(std::make_shared<ModelHelper>()) {}

void MapRewardUI::Awake() {
    MainMenu::Awake();
    GetChilds();
    SetMenuShow(false, false, false, false, false);
}

void MapRewardUI::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_StarTweeners.clear();
    m_Stars.clear();
    // Both lists take an entry even when the node is missing, so index 0 to 2 always means the
    // same star. ShowStar relies on this when it turns the index into a bit.
    for (int i = 1; i <= 3; ++i) {
        engine::Ref<engine::UITweener> tweener = Find<engine::UITweener>(root, engine::Format("tweener_star{0:D2}", i));
        // Kept off until ShowStar picks the stars to animate; otherwise a tweener could play
        // before the result is known.
        if (tweener) tweener->SetEnabled(false);
        m_StarTweeners.push_back(tweener);
        m_Stars.push_back(Find<engine::CanvasGroup>(root, engine::Format("top/area_stars/on{0:D2}", i)));
    }
    m_SceneClearEffect = root->FindChild("top/effect/s70000_1");
    m_BattleClearEffect = root->FindChild("top/effect/s70000_2");
    m_Result = root->FindChild("top/img_result");
    m_ProgressExp = Find<engine::Slider>(root, "top/progress_exp");
    m_Level = Find<engine::Text>(root, "top/progress_exp/num_level");
    m_GetExp = Find<engine::Text>(root, "top/progress_exp/num_exp");
    m_TotalExp = Find<engine::Text>(root, "top/progress_exp/num_totalexp");
    m_ExpBarEffect = root->FindChild("top/progress_exp/fill_area/handle/effect_scorll");
    m_ElementCrewPos = root->FindChild("top/team_pos/container");
    m_Money = Find<engine::Text>(root, "top/num_money");
    if (engine::Ref<engine::SceneObject> list = root->FindChild("bottom/scrollview"))
        m_ListItemTableViewController = ListItemTableViewController::AttachTo(*list);
    m_EmptyArea = root->FindChild("bottom/scrollview/area_empty");
    m_CrewTemplate = root->FindChild("clone_gameobj/element_crew");
    m_ElementItem = root->FindChild("clone_gameobj/element_item");
    m_AvatarTemplate = Util::GetNowGameObject(root->transform(), "clone_gameobj/element_avatar", true);
    m_Unlock = root->FindChild("area_unlock");
    m_UnlockTarget = Find<engine::Text>(root, "area_unlock/txt_target");
    m_UnlockHint = Find<engine::Text>(root, "area_unlock/txt_hint");
    m_UnlockTweener = Find<engine::UITweener>(root, "tweener_unlock");
    if (m_UnlockTweener) m_UnlockTweener->SetEnabled(false);
    m_BtnCloseObj = root->FindChild("btn_close");
    m_BtnAutoObj = root->FindChild("btn_overauto");
    m_BtnPrevObj = root->FindChild("btn_prev");
    m_BtnNextObj = root->FindChild("btn_next");
    m_AutoText = Find<engine::Text>(root, "btn_overauto/txt_reciprocal");
    m_btnClose = Find<engine::Button>(root, "btn_close");
    m_btnPrev = Find<engine::Button>(root, "btn_prev");
    m_btnNext = Find<engine::Button>(root, "btn_next");
    using Listener = engine::UIEvent<void()>::Listener;
    if (m_btnClose) m_btnClose->onClick.AddListener(Listener(this, &MapRewardUI::OnClose));
    if (engine::Ref<engine::Button> stop = Find<engine::Button>(root, "btn_overauto"))
        stop->onClick.AddListener(Listener(this, &MapRewardUI::EndAutoPlay));
    if (m_btnPrev) m_btnPrev->onClick.AddListener(Listener(this, &MapRewardUI::PlayAgain));
    if (m_btnNext) m_btnNext->onClick.AddListener(Listener(this, &MapRewardUI::NextPlay));
    m_Point = root->FindChild("btn_point");
    // The button and the hint nested in it lead to the same handler; a path that is not found is
    // skipped.
    for (const char* path : {"btn_point", "btn_point/btn_hint"})
        if (engine::Ref<engine::Button> home = Find<engine::Button>(root, path))
            home->onClick.AddListener(Listener(this, &MapRewardUI::BackHome));
    m_FirstReward = root->FindChild("area_first");
    m_FirstRewardPos = root->FindChild("area_first/area_model/camera_model");
    m_EffectText = root->FindChild("area_first/s70060");
    m_EffectOpen = root->FindChild("area_first/area_model/s70058");
    m_EffectItem = root->FindChild("area_first/s70062");
}

// Asks for the chest ahead of time under the same name that LoadTreasureModel later fetches, so
// both must use kTreasureModel.
void MapRewardUI::OnPreLoad(IAsyncRequestLoad& request) { request.AddBiology(kTreasureModel); }

// Missing data does not stop the screen: absent missions count as 0 experience, absent nodes are
// skipped, and the result is true in every case.
bool MapRewardUI::Init(IRequestAsset& request) {
    (void)request;
    MissionManager* missions = Missions();
    const MissionQueryRow* mission = missions != nullptr ? missions->CurrentMissionData() : nullptr;
    const uint32_t heroExp = mission != nullptr ? mission->m_heroExp : 0;
    if (m_CrewTemplate && m_ElementCrewPos) {
        engine::Ref<engine::SceneObject> row =
            engine::Object::Instantiate(m_CrewTemplate.get(), m_ElementCrewPos->transform());
        if (row) {
            row->SetActive(true);
            engine::Ref<ElementCrew> crew = adventure::Ensure<ElementCrew>(*row);
            const int team = CharacterManager::GetNowTeamIndex();
            crew->TeamID = team;
            crew->ElementAvatarPrefab = m_AvatarTemplate;
            // Team 11 shows hit points on its avatars; other teams show the experience gained.
            // This and the other fields are filled in before the row's Init.
            crew->AvatarShowType = team == kAbyssTeam ? EAvatarShowType::eAST_Hp : EAvatarShowType::eAST_GetExp;
            crew->m_GetExp = heroExp;
            crew->TeamShowType = ETeamShowType::eTST_Self;
            crew->Init();
        }
    }
    // The two known map types start the bar. With another MapType m_expBarUpdate is left alone, so
    // by default the bar stays at the old value set below.
    if (MapType == EMapType::eEMT_Battle) {
        ShowOf(m_GetExp, false);
        m_expBarUpdate = true;
    } else if (MapType == EMapType::eEMT_Scene) {
        ShowOf(m_GetExp, true);
        // The label's own text serves as the format pattern. SetText replaces it, placeholder
        // included, so a label can be filled this way only once.
        if (m_GetExp) m_GetExp->SetText(engine::Format(m_GetExp->text(), mission != nullptr ? mission->m_characterExp : 0));
        m_expBarUpdate = true;
    }
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    // The old level and the old bar value form the starting point from which ExpChange climbs.
    // Without character data the level starts at 0, and ExpChange then does nothing.
    m_oldCharLv = me ? me->OldLV() : 0;
    const float old = CharacterManager::GetOldExpBarValue();
    if (m_ProgressExp) m_ProgressExp->SetValue(old);
    Util::SetReadTextIndexWithFormatText(m_TotalExp.get(), Percent(old));
    Util::SetReadTextIndexWithFormatText(m_Level.get(), m_oldCharLv);
    SetReward();
    SetBtnState();
    if (me && me->IsAutoPlay()) {
        m_autoTime = Util::FloatParameter(EParamIndex::e431_NodeAutoPlayWaitTime);
        SetAutoText();
        // The first tick comes without delay and already takes a second off. With a wait of 3 the
        // ticks leave 2, 1 and 0, so the replay starts about two seconds after the first tick.
        InvokeRepeating("AutoUpdate", 0.0f, 1.0f);
    }
    CharacterManager* manager = CharacterManager::instance();
    // The point button appears only if point ids are waiting and no novice entry is pending, since
    // a pending entry takes over the way out of this screen.
    if (!CheckNoviceTable(false) && manager != nullptr && manager->PointMgr() != nullptr &&
        !manager->PointMgr()->GetPointIDs().empty())
        Show(m_Point, true);
    // The overlay is only switched off here, not destroyed.
    if (UI* overlay = MainUI::GetUI<UI>(UIName::EUI::ui_map_scene)) overlay->gameObject()->SetActive(false);
    return true;
}

// Chooses the list, gold and banner, then starts the timed parts. Those parts read the same
// first-drop list, so it must be filled before this call.
void MapRewardUI::SetReward() {
    Show(m_EmptyArea, false);
    std::vector<std::shared_ptr<ItemData>>* first = CharacterManager::GetFirstDropItemList();
    std::vector<std::shared_ptr<ItemData>>* drops = CharacterManager::GetDropItemList();
    // A null list and an empty one count the same. The empty notice needs both lists to be without
    // items; one first reward is enough to show the list.
    const bool noFirst = first == nullptr || first->empty();
    if (noFirst && (drops == nullptr || drops->empty())) {
        Show(m_EmptyArea, true);
    } else if (m_ListItemTableViewController) {
        m_ListItemTableViewController->showType = EListItemShowType::eLIT_DropItemList;
        m_ListItemTableViewController->Init();
    }
    if (std::shared_ptr<SceneTransferData> node = CharacterManager::SceneTransferData())
        Util::SetReadTextIndexWithFormatText(m_Money.get(), node->m_Gold + CharacterManager::GetDropGold());
    const SceneQueryRow* scene = NodeScene();
    // The scene type is asked before MapType, so a normal or explore stage gets the scene banner
    // even when MapType says battle. If neither test holds, no banner is switched on.
    if (IsFieldStage(scene)) {
        Show(m_Result, false);
        Show(m_SceneClearEffect, true);
    } else if (MapType == EMapType::eEMT_Battle) {
        Show(m_Result, true);
        Show(m_BattleClearEffect, true);
    }
    // Hidden at once, because ShowStar only runs a second later and the stars would otherwise be
    // visible until then.
    for (const engine::Ref<engine::CanvasGroup>& star : m_Stars)
        if (star) star->alpha = 0.0f;
    Invoke("ShowStar", 1.0f);
    // The unlock notices must not cover the chest. With a first reward, FirstRewardShow therefore
    // calls UnlockShow itself when it ends; without one they start right away.
    if (noFirst) UnlockShow();
    else StartRoutine(FirstRewardShow());
    if (std::shared_ptr<SceneTransferData> node = CharacterManager::SceneTransferData(); node && node->m_NodeID == kTutorialMap)
        CvSDKCall::API_EventLog_cvTutorial_complete("1-0");
}

// Does nothing when the stage is no longer active or the character has no state for the scene; the
// stars then stay hidden as SetReward left them.
void MapRewardUI::ShowStar() {
    IBattleStage& stage = Service<IBattleStage>::Get();
    if (!stage.IsActive()) return;
    const int scene = stage.StageSceneID();
    // An id below 1 is not a stage with stars, so the tweeners are stopped and the stars cleared.
    if (scene < 1) {
        for (std::size_t i = 0; i < m_Stars.size(); ++i) {
            if (i < m_StarTweeners.size() && m_StarTweeners[i]) m_StarTweeners[i]->SetEnabled(false);
            if (m_Stars[i]) m_Stars[i]->alpha = 0.0f;
        }
        return;
    }
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    std::shared_ptr<NodeState> state = me ? me->GetNodeState(scene) : nullptr;
    if (!state) return;
    const int all = state->AchieveStars(), gained = state->GetClearNodeStarNum();
    for (int i = 0; i < 3 && i < static_cast<int>(m_Stars.size()); ++i) {
        // Bit i belongs to star i. With all = 3 and gained = 1, star 0 plays its tweener, star 1
        // is shown at full alpha without animation because it was not gained in this run, and star
        // 2 stays hidden.
        const int bit = 1 << i;
        if (i < static_cast<int>(m_StarTweeners.size()) && m_StarTweeners[i]) {
            m_StarTweeners[i]->SetEnabled((gained & bit) != 0);
            m_StarTweeners[i]->ResetToBeginning();
        }
        // The alpha of a star gained now is left to its tweener; writing it here would interfere
        // with the animation.
        if ((gained & bit) == 0 && m_Stars[i]) m_Stars[i]->alpha = (all & bit) != 0 ? 1.0f : 0.0f;
    }
}

void MapRewardUI::FixedUpdate() {
    MainMenu::FixedUpdate();
    if (m_expBarUpdate) ExpChange();
}

// Moves the bar one step per fixed update until level and value both match the character. From
// level 5 at 0.95 to level 6 at 0.30, the bar climbs to 1, the level becomes 6 and the bar 0, then
// it climbs on to 0.30 and stops.
void MapRewardUI::ExpChange() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me || !m_ProgressExp) return;
    const float target = CharacterManager::GetExpBarValue();
    float bar = m_ProgressExp->value();
    // The level is compared as well as the value. Before a level-up the old bar is often above the
    // new target, and the value alone would end the climb at once.
    if (m_oldCharLv == me->LV() && bar >= target) {
        // Steps of 0.01 can overshoot, so the last one is replaced by the exact target.
        m_ProgressExp->SetValue(target);
        m_expBarUpdate = false;
        Show(m_ExpBarEffect, false);
    } else if (me->LV() >= m_oldCharLv) {
        if (bar >= 1.0f) {
            // A full bar uses up a whole call for the level change, and each level passed is
            // logged and shown on its own, even when several are gained.
            ++m_oldCharLv;
            m_ProgressExp->SetValue(0.0f);
            CvSDKCall::API_EventLog_levelup(m_oldCharLv);
            Util::SetReadTextIndexWithFormatText(m_Level.get(), m_oldCharLv);
        } else {
            m_ProgressExp->SetValue(bar + 0.01f);
            // Sounds only on odd whole percentages, which is about every second step: 33 plays it,
            // 34 does not.
            if (static_cast<int>(m_ProgressExp->value() * 100.0f) % 2 == 1) AudioMgr::PlayOneShot("uisound015");
        }
    }
    Util::SetReadTextIndexWithFormatText(m_TotalExp.get(), Percent(m_ProgressExp->value()));
}

// Switches only the close, again and next buttons. The automatic-play and point buttons are not
// affected.
void MapRewardUI::SetButtonsEnabled(bool on) {
    for (const engine::Ref<engine::Button>& button : {m_btnClose, m_btnPrev, m_btnNext})
        if (button) button->SetInteractable(on);
}

// With nothing unlocked it returns before touching the buttons. Otherwise it locks them, and
// CloseUnlockInfo releases them after the last entry.
void MapRewardUI::UnlockShow() {
    CharacterManager* manager = CharacterManager::instance();
    if (manager == nullptr || manager->CurrentUnlockSystemList().empty()) return;
    if (m_Unlock) {
        if (engine::Ref<engine::Image> image = m_Unlock->GetComponent<engine::Image>()) image->raycastTarget = true;
        EventTriggerListener* trigger = EventTriggerListener::Get(m_Unlock.get());
        // The handler is added only once. A second one would call CloseUnlockInfo twice per click
        // and pass over an entry.
        if (trigger->onClick.Count() == 0)
            trigger->onClick.Append(EventTriggerListener::VoidDelegate::FromCallable(
                [self = engine::Ref<MapRewardUI>(this)](engine::SceneObject*) {
                    if (MapRewardUI* screen = self.get()) screen->CloseUnlockInfo();
                }));
    }
    SHOW_UNLOCK_TIME = Util::FloatParameter(EParamIndex::e349_SystemUnlockShowSpeed);
    Show(m_BtnCloseObj, false);
    // A timer of exactly 0 is the sign on which Update calls ShowUnlockInfo, so resetting it here
    // brings up the first notice on the next update.
    m_unlockShowTimer = 0.0f;
    m_unlockIndex = 0;
    m_showUnlock = true;
    SetButtonsEnabled(false);
}

void MapRewardUI::Update() {
    MainMenu::Update();
    if (!m_showUnlock) return;
    if (m_unlockShowTimer >= SHOW_UNLOCK_TIME) CloseUnlockInfo();
    else if (m_unlockShowTimer == 0.0f) ShowUnlockInfo();
    m_unlockShowTimer += engine::Time::deltaTime();
}

// Shows the entry at m_unlockIndex and changes neither index nor timer; those belong to
// CloseUnlockInfo and Update. An index past the end shows nothing.
void MapRewardUI::ShowUnlockInfo() {
    CharacterManager* manager = CharacterManager::instance();
    if (manager == nullptr || m_unlockIndex >= static_cast<int>(manager->CurrentUnlockSystemList().size())) return;
    Show(m_Unlock, true);
    if (m_UnlockTweener) {
        m_UnlockTweener->gameObject()->SetActive(true);
        m_UnlockTweener->SetEnabled(true);
        // Rewound because the same tweener serves every notice and may stand at its end from the
        // one before.
        m_UnlockTweener->ResetToBeginning();
    }
    std::shared_ptr<SystemLockTable> locks = CharacterManager::GetSystemLockTable();
    const ESystemType type = manager->CurrentUnlockSystemList()[static_cast<std::size_t>(m_unlockIndex)];
    adventure::SetText(m_UnlockTarget.get(), engine::Format(Util::GetTextIndex(ETextIndex::eTI_939_SystemUnlockInfo),
                                                            locks ? locks->GetSystemNameByType(type) : std::string()));
    adventure::SetText(m_UnlockHint.get(), Util::GetTextIndex(ETextIndex::eTI_940_SystemUnlockCheck));
}

// Reached both from the timer in Update and from a click on the notice. The flag test makes a
// click after the last notice harmless, as the index no longer moves.
void MapRewardUI::CloseUnlockInfo() {
    if (!m_showUnlock) return;
    if (m_UnlockTweener) {
        m_UnlockTweener->SetEnabled(false);
        m_UnlockTweener->gameObject()->SetActive(false);
    }
    Show(m_Unlock, false);
    m_unlockShowTimer = 0.0f;
    ++m_unlockIndex;
    CharacterManager* manager = CharacterManager::instance();
    // The index is already raised here. With two entries the first close leaves 1 and carries on;
    // the second reaches 2, empties the list so these unlocks are not announced again, and frees
    // the buttons.
    if (manager == nullptr || m_unlockIndex >= static_cast<int>(manager->CurrentUnlockSystemList().size())) {
        m_showUnlock = false;
        if (manager != nullptr) manager->CurrentUnlockSystemList().clear();
        Show(m_BtnCloseObj, true);
        SetButtonsEnabled(true);
    }
}

// Plays the chest for the first item only, even if the list holds more. The fixed waits add up to
// four seconds, with the item's flight on top, and both ways through the show end in UnlockShow.
engine::Routine MapRewardUI::FirstRewardShow() {
    std::vector<std::shared_ptr<ItemData>>* first = CharacterManager::GetFirstDropItemList();
    if (first == nullptr || first->empty()) co_return;
    // Holds the item itself across the waits, so nothing after this line depends on the drop list
    // still being filled.
    const std::shared_ptr<ItemData> item = first->front();
    Show(m_FirstReward, true);
    Show(m_EffectText, true);
    co_await engine::WaitForSeconds(1.0f);
    if (!LoadTreasureModel()) {
        // Without the chest there is no show, but the unlock notices still come.
        Show(m_FirstReward, false);
        UnlockShow();
        co_return;
    }
    co_await engine::WaitForSeconds(1.5f);
    Show(m_EffectOpen, true);
    co_await ShowTreasureModelAnimation(item);
    Show(m_FirstReward, false);
    UnlockShow();
}

// Returns false when the template, the camera node or the copy is missing. The old model is
// dropped only after these tests.
bool MapRewardUI::LoadTreasureModel() {
    ILoadAdapter* loader = MainUI::CommonLoader();
    ObjectTemplatePtr chest = loader != nullptr ? loader->FetchBio(kTreasureModel) : nullptr;
    if (!chest || !m_FirstRewardPos) return false;
    engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(*chest);
    if (!copy) return false;
    // The helper is reused, so what it held before has to go before the new chest is attached.
    m_model->Destroy();
    m_model->Attach(copy.get());
    m_model->SetAction(401);
    m_model->AttachToCamera(m_FirstRewardPos->transform(), true, 40.0f, -1.0f);
    copy->transform()->SetLocalPosition(engine::Vector3(0.0f, -5.0f, 130.0f));
    copy->transform()->SetLocalScale(engine::Vector3(2.0f, 2.0f, 2.0f));
    copy->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, -150.0f, 0.0f));
    return true;
}

// Ends early without an item or an effect node; the caller then simply goes on to its closing
// steps.
engine::Routine MapRewardUI::ShowTreasureModelAnimation(std::shared_ptr<ItemData> firstItem) {
    if (!firstItem || !m_EffectItem) co_return;
    Show(m_EffectItem, true);
    engine::Routine flight = adventure::FlyTreasureItem(m_EffectItem, TUEASURE_SHOW_TIME);
    co_await std::move(flight);
    // Tested again because the node may have been destroyed during the flight.
    if (!m_EffectItem) co_return;
    if (m_ElementItem) {
        // The item becomes a child of the effect node, so it is shown where the flight ended and
        // is hidden along with that node.
        engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(m_ElementItem.get(), m_EffectItem->transform());
        if (copy) {
            copy->SetActive(true);
            adventure::ShowTreasureItem(*adventure::Ensure<ElementItem>(*copy), *firstItem, m_EffectItem->transform());
        }
    }
    co_await engine::WaitForSeconds(1.5f);
}

// Can be called again at any time, as it hides all four buttons before choosing. EndAutoPlay uses
// this to swap the stop button for the normal set.
void MapRewardUI::SetBtnState() {
    for (const auto* button : {&m_BtnCloseObj, &m_BtnAutoObj, &m_BtnPrevObj, &m_BtnNextObj}) Show(*button, false);
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (me && me->IsAutoPlay()) {
        Show(m_BtnAutoObj, true);
    } else {
        Show(m_BtnCloseObj, true);
        Show(m_BtnPrevObj, true);
        Show(m_BtnNextObj, true);
        SetPrevBtnState();
        SetNextBtnState();
    }
    // Has to come last, since it overrides the choices above. While a novice entry is pending,
    // replaying is not offered, and the close button leads to the novice window.
    if (CheckNoviceTable(false)) {
        Show(m_BtnPrevObj, false);
        Show(m_BtnNextObj, false);
    }
}

// Only normal and explore stages can be played again from here.
void MapRewardUI::SetPrevBtnState() { Show(m_BtnPrevObj, IsFieldStage(NodeScene())); }

void MapRewardUI::SetNextBtnState() { Show(m_BtnNextObj, NextScene(NodeScene()) != nullptr); }

// A label with a ReadTextIndex gets the number formatted into its table text; any other label gets
// the bare number. The cast drops fractions, so 2.5 shows as 2.
void MapRewardUI::SetAutoText() {
    if (m_AutoText && m_AutoText->GetComponent<ReadTextIndex>())
        Util::SetReadTextIndexWithFormatText(m_AutoText.get(), static_cast<int>(m_autoTime));
    else
        adventure::SetText(m_AutoText.get(), std::to_string(static_cast<int>(m_autoTime)));
}

// Ticks once a second. If automatic play was stopped in the meantime it returns before counting,
// which is how EndAutoPlay halts the replay without cancelling the timer.
void MapRewardUI::AutoUpdate() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me || !me->IsAutoPlay()) return;
    m_autoTime -= 1.0f;
    SetAutoText();
    if (m_autoTime > 0.0f) return;
    SendData::luaReEnterNode();
    // Cleared along with the timer, so that no later tick can send the request again.
    me->SetIsAutoPlay(false);
    CancelInvoke();
}

// With false it only answers whether a novice entry is pending; with true it also opens the window
// for the first one. An empty list gives false either way.
bool MapRewardUI::CheckNoviceTable(bool OpenWindow) {
    CharacterManager* manager = CharacterManager::instance();
    if (manager == nullptr || manager->CurrentUnlockNoviceList().empty()) return false;
    if (!OpenWindow) return true;
    int textParameter = 0;
    std::shared_ptr<NoviceTeachingTable> novices = CharacterManager::GetNoviceTable();
    // The text is found in two steps: the row names a parameter, and that parameter's value is the
    // text index. Without a row the index stays 0.
    if (novices)
        if (auto rows = novices->GetNoviceTeachingRowByType(manager->CurrentUnlockNoviceList().front()); !rows.empty())
            textParameter = Util::IntParameter(static_cast<EParamIndex>(rows.front()->m_systemInfo));
    PromptData box("", Util::GetTextIndex(static_cast<ETextIndex>(textParameter)), WindowCheck::EBtnType::eBT_Novice,
                   WindowCheck::EWindowType::eWT_NoviceOpen);
    box.SetCost(WindowCheck::ECostType::eCT_None, "0", true);
    box.SetEventTrigger(WindowCheck::EventTriggerCheck::FromCallable(&MapRewardUI::OpenNovice), std::any());
    Util::OpenCheckWindow(box, engine::Ref<engine::SceneObject>(gameObject()));
    return true;
}

// A pending novice entry turns the click into opening the window, and the screen stays up; leaving
// is then up to OpenNovice.
void MapRewardUI::OnClose() {
    if (!UIBtnReaction()) return;
    if (CheckNoviceTable(false)) {
        CheckNoviceTable(true);
        return;
    }
    Exit();
}

void MapRewardUI::EndAutoPlay() {
    if (std::shared_ptr<CharData> me = CharacterManager::GetCharData()) me->SetIsAutoPlay(false);
    SetBtnState();
}

// The key check is skipped when there is no hub menu, but with one a refusal ends the click
// without sending anything.
void MapRewardUI::PlayAgain() {
    if (!UIBtnReaction()) return;
    std::shared_ptr<SceneTransferData> node = CharacterManager::SceneTransferData();
    MainMenu* hub = MainMenu::Hub();
    if (!node || (hub != nullptr && !hub->_CheckMainKey(node->m_NodeID))) return;
    // Locked before the request goes out, so a second click cannot send it twice.
    if (m_btnPrev) m_btnPrev->SetInteractable(false);
    SendData::luaReEnterNode();
}

// Looks the next scene up again instead of trusting the visible button, then tests the key for
// that scene, not for the current one.
void MapRewardUI::NextPlay() {
    if (!UIBtnReaction()) return;
    MissionManager* missions = Missions();
    if (!CharacterManager::SceneTransferData() || missions == nullptr) return;
    const SceneQueryRow* next = NextScene(NodeScene());
    if (next == nullptr) return;
    MainMenu* hub = MainMenu::Hub();
    if (hub != nullptr && !hub->_CheckMainKey(next->m_ID)) return;
    // One invalid mission in the next scene is enough to block it. A scene without a mission list
    // is not blocked.
    if (const MissionQueryTable* table = QueryDB::Mission())
        if (const MissionQueryTable::SceneMissions* list = table->GetSceneMissions(next->m_ID))
            for (const auto& [mission, row] : *list)
                if (missions->CheckSceneShow(mission) == static_cast<int>(eMS_Invalid)) return;
    if (m_btnNext) m_btnNext->SetInteractable(false);
    SendData::luaNextEnterNode(next->m_ID);
}

void MapRewardUI::BackHome() {
    // Stopped first, so the countdown cannot start a replay while the novice window is open or the
    // screen is closing.
    EndAutoPlay();
    if (CheckNoviceTable(false)) {
        CheckNoviceTable(true);
        return;
    }
    CharacterManager* manager = CharacterManager::instance();
    if (manager != nullptr && manager->PointMgr() != nullptr) {
        manager->PointMgr()->SetStrongOpen(true);
        manager->PointMgr()->SetCanOpen(false);
    }
    if (MainMenu* hub = MainMenu::Hub()) {
        hub->ResumeHideMenu();
        hub->HomeBtnClick();
    }
    Exit();
}

// Drops and mission data are cleared before STAGE_END is sent, so its listeners should not expect
// to read them. PlayAgain and NextPlay do not come through here.
void MapRewardUI::Exit() {
    CharacterManager::ClearNodeDrop();
    if (MissionManager* missions = Missions()) missions->ClearCurrentMissionInfo();
    EventNote::Invoke(EventKeys::STAGE_END, 0.0f);
    MainUI::OnDestroyTopUI(true, true);
}

// Runs when the novice window is confirmed. It clears the same state as Exit but takes down all of
// the UI instead of just the top screen. It is static, so it needs no living screen.
void MapRewardUI::OpenNovice(std::any carrier) {
    (void)carrier;
    CharacterManager::ClearNodeDrop();
    if (MissionManager* missions = Missions()) missions->ClearCurrentMissionInfo();
    EventNote::Invoke(EventKeys::STAGE_END, 0.0f);
    MainUI::OnAllDestroyUI(true);
}

void MapRewardUI::OnDestroy() {
    // The chest belongs to the helper, so it is destroyed here, before the base class cleans up.
    if (m_model) m_model->Destroy();
    MainMenu::OnDestroy();
}

}  // namespace TzUI
