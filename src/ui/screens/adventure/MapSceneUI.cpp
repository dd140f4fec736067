/*
 * Drives the overlay shown while a stage runs: title, mission counter, timer with score bar,
 * prestige marks and the buttons. Awake collects the nodes, Init sets them up from the scene row
 * and subscribes to the lock event, and SetContent fills in the texts. After that the overlay is
 * fed by Notify, which tells a timer from an adventure by its type, while Update only blinks the
 * time text. Button clicks are mostly passed on as EventNote events. Two routines show a treasure
 * chest, and since the overlay can disappear during their waits, they check a reference to it
 * after each one.
 */
#include "ui/screens/adventure/MapSceneUI.h"

#include <cmath>
#include <memory>

#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/ISubject.h"
#include "battle/engine/EStageState.h"
#include "core/UtilText.h"
#include "core/UtilTime.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/ItemData.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "assets/ILoadAdapter.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "stage/BattleStageSubject.h"
#include "tutorial/WindowNovice.h"
#include "presentation/staging/UtilSpecular.h"
#include "ui/framework/MainUI.h"
#include "ui/lists/ElementItem.h"
#include "ui/screens/adventure/AdventureNodes.h"
#include "ui/screens/adventure/TreasureFlight.h"
#include "ui/screens/battle/BuffIconControler.h"
#include "ui/screens/battle/WindowBattleInfo.h"
#include "ui/screens/battle/WindowEnd.h"
#include "world/Adventure.h"
#include "world/MissionManager.h"
#include "world/TimeStage.h"

namespace TzUI {

using adventure::Find;
using adventure::Show;

namespace {

constexpr int kTutorialMap = 1010;
constexpr int kScoreLabels = 5;

MissionManager* Missions() {
    CharacterManager* manager = CharacterManager::instance();
    return manager != nullptr ? manager->MissionManager().get() : nullptr;
}

// Subscribing and unsubscribing both build the handler here, so they name the same object and
// method.
EventNote::Message<bool> LockHandler(MapSceneUI* overlay) { return EventNote::Message<bool>(overlay, &MapSceneUI::LockButton); }

}  // namespace

MapSceneUI::MapSceneUI() = default;
// Copies only the base parts. The node references and the subscription flag are not taken over
// from the other overlay.
MapSceneUI::MapSceneUI(const MapSceneUI& other) : MainMenu(other), IDataObserver(other) {}

void MapSceneUI::Awake() {
    MainMenu::Awake();
    GetChilds();
    SetMenuShow(false, false, false, false, false);
}

void MapSceneUI::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_Title = Find<engine::Text>(root, "title/txt_title");
    m_Mission = root->FindChild("mission/element_mission");
    m_MissionName = Find<engine::Text>(root, "mission/element_mission/txt_mission");
    m_MissionNumber = Find<engine::Text>(root, "mission/element_mission/num_mission");
    m_Time = root->FindChild("time");
    m_TextTimeTitle = Find<engine::Text>(root, "time/txt_title");
    m_ImgTimePanel = Find<engine::Image>(root, "time/img");
    // Off by default; Init turns it on only for stages that use the score bar.
    if (m_ImgTimePanel) m_ImgTimePanel->SetEnabled(false);
    m_TextTime = Find<engine::Text>(root, "time/num_time");
    m_SliderScore = Find<engine::Slider>(root, "time/scorebar");
    m_SliderText.clear();
    // Only labels that exist are stored, so the list can be shorter than five. Init checks its
    // size before using an index.
    for (int i = 1; i <= kScoreLabels; ++i)
        if (engine::Ref<engine::Text> label = Find<engine::Text>(root, engine::Format("time/scorebar/txt_stage{0:D2}", i)))
            m_SliderText.push_back(label);
    m_SceneBuff = root->FindChild("area_scenebuff");
    if (m_SceneBuff) {
        Show(m_SceneBuff, true);
        adventure::Ensure<TzTurnBattle::BuffIconControler>(*m_SceneBuff)->GenEmptyBuffIconList();
    }
    m_ExploreRoot = root->FindChild("area_level02");
    m_TogglePrestigeList.clear();
    // Collected from 7 down to 1, so index 0 holds icon 07 and index 6 holds icon 01. Notify
    // depends on this order.
    for (int i = 7; i >= 1; --i)
        if (engine::Ref<engine::Toggle> mark = Find<engine::Toggle>(
                root, engine::Format("area_level02/prestige/area_prestige/icon_prestige0{0}", i)))
            m_TogglePrestigeList.push_back(mark);
    m_BtnAuto = Find<engine::Button>(root, "btn_auto");
    m_ImgAutoOn = root->FindChild("btn_auto/on");
    m_ImgAutoLock = root->FindChild("btn_auto/lock");
    m_BtnInfo = Find<engine::Button>(root, "btn_info");
    m_BtnBack = Find<engine::Button>(root, "btn_back");
    m_BtnExploreInfo = Find<engine::Button>(root, "area_level02/btn_info");
    m_areaTreasureTs = root->FindChild("area_trasure");
    if (m_areaTreasureTs) {
        m_treasureCameraModel = root->FindChild("area_trasure/area_model/camera_model");
        m_treasureEffectTs = root->FindChild("area_trasure/area_model/s70058");
    }
    m_FirstReward = root->FindChild("area_pktrasure");
    m_FirstRewardPos = root->FindChild("area_pktrasure/area_model/camera_model");
    m_EffectText = root->FindChild("area_pktrasure/s70068");
    m_EffectOpen = root->FindChild("area_pktrasure/area_model/s70058");
    m_EffectItem = root->FindChild("area_pktrasure/s70062");
    m_ElementItem = root->FindChild("clone_gameobj/element_item");
    using Listener = engine::UIEvent<void()>::Listener;
    if (m_BtnAuto) m_BtnAuto->onClick.AddListener(Listener(this, &MapSceneUI::ClickAutoPathMove));
    if (m_BtnInfo) m_BtnInfo->onClick.AddListener(Listener(this, &MapSceneUI::OpenBattleInfo));
    if (m_BtnBack) m_BtnBack->onClick.AddListener(Listener(this, &MapSceneUI::OpenBackCheck));
    if (m_BtnExploreInfo) m_BtnExploreInfo->onClick.AddListener(Listener(this, &MapSceneUI::OpenWindowNovice));
}

// Returns false, before subscribing to anything, if the node id has no scene row. A timer kind of
// eTCT_None hides the whole time area and also makes Notify ignore timer data.
bool MapSceneUI::Init(IRequestAsset& request) {
    (void)request;
    std::shared_ptr<SceneTransferData> node = CharacterManager::SceneTransferData();
    const int id = node ? node->m_NodeID : 0;
    const SceneQueryTable* scenes = QueryDB::Scene();
    const SceneQueryRow* row = scenes != nullptr && id != 0 ? scenes->GetDataByID(id) : nullptr;
    if (row == nullptr) {
        engine::Log::Error(engine::Format("SceneQueryRow with SceneID:{0} does not exist", id));
        return false;
    }
    if (row->IsNoShowMission()) Show(m_Mission, false);
    m_useTimer = row->m_LimitTimeItem != eTCT_None;
    Show(m_Time, m_useTimer);
    if (m_useTimer) {
        // Only eTCT_PosCount gets the plain timer title; every other timer kind gets the countdown
        // title.
        adventure::SetText(m_TextTimeTitle.get(), Util::GetTextIndex(row->m_LimitTimeItem == eTCT_PosCount
                                                                         ? ETextIndex::eTI_1185_TimerText
                                                                         : ETextIndex::eTI_1152_TimerCounterDownText));
        if (m_SliderScore) {
            m_useScoreSlider = row->HasFlag(2);
            ShowOf(m_SliderScore, m_useScoreSlider);
            if (m_ImgTimePanel) m_ImgTimePanel->SetEnabled(m_useScoreSlider);
            m_scoreLevel.clear();
            for (int i = 0; i < kScoreLabels; ++i) {
                // The score bar needs all five labels. At the first missing or empty one the bar
                // is hidden and the loop ends, leaving only the widths found so far.
                if (i >= static_cast<int>(m_SliderText.size()) || i >= static_cast<int>(row->m_Variable1.size()) ||
                    row->m_Variable1[i].empty()) {
                    ShowOf(m_SliderScore, false);
                    break;
                }
                m_SliderText[i]->SetText(row->m_Variable1[i]);
                const int value = std::atoi(row->m_Variable1[i].c_str());
                // The labels are running totals, but the distance to the previous label is stored.
                // Labels 0, 100, 300, 600, 1000 become 0, 100, 200, 300, 400, the form
                // GetScorePercentage adds up again.
                m_scoreLevel.push_back(i == 0 ? value : value - std::atoi(row->m_Variable1[i - 1].c_str()));
            }
        }
    }
    // node can be used without a test here: a row was found, which needs an id other than 0, and
    // that only comes from an existing node.
    ShowOf(m_BtnAuto, node->m_SceneType != ESceneType::eST_Explore && id != kTutorialMap);
    // The flag prevents a second subscription if Init runs again, and tells OnDestroy whether
    // there is one to remove.
    if (!m_subscribed) {
        EventNote::Add(EventKeys::LOCK_BUTTON, LockHandler(this));
        m_subscribed = true;
    }
    return true;
}

void MapSceneUI::SetContent(const std::string& sceneName, bool isExplore) {
    Show(m_ExploreRoot, isExplore);
    adventure::SetText(m_Title.get(), sceneName);
    SetMissionTargetText();
    SetMissionTargetAmount();
}

// Each text overwrites the one before, so with several targets the last one stays.
// SetMissionTargetAmount takes the last amount to match it.
void MapSceneUI::SetMissionTargetText() {
    MissionManager* missions = Missions();
    std::vector<ETextIndex> texts;
    if (missions != nullptr && missions->CurrentMissionData() != nullptr) texts = missions->GetMissionTargetTextIndex();
    if (texts.empty()) adventure::SetText(m_MissionName.get(), "");
    for (ETextIndex text : texts) adventure::SetText(m_MissionName.get(), Util::GetTextIndex(text));
}

void MapSceneUI::SetMissionTargetAmount() {
    MissionManager* missions = Missions();
    std::vector<int> amounts;
    if (missions != nullptr && missions->CurrentMissionData() != nullptr) amounts = missions->GetMaxMissionTargetAmount();
    m_maxMissionAmount = amounts.empty() ? 0 : amounts.back();
    UpdateMissionNum();
}

// A maximum of 0 means there is nothing to count and leaves the field blank; otherwise the
// completed amount and the maximum go into one text.
void MapSceneUI::UpdateMissionNum() {
    if (m_maxMissionAmount == 0) {
        adventure::SetText(m_MissionNumber.get(), "");
        return;
    }
    MissionManager* missions = Missions();
    adventure::SetText(m_MissionNumber.get(),
                       engine::Format(Util::GetTextIndex(ETextIndex::eTI_205_TwoTxt),
                                      missions != nullptr ? missions->GetTargetCompleteAmount() : 0, m_maxMissionAmount));
}

// Called with whichever subject changed. The auto-path marks are refreshed on each call; the rest
// depends on the type found by dynamic_cast, and a null or unrelated subject changes nothing more.
void MapSceneUI::Notify(ISubject* data) {
    if (TzTurnBattle::BattleStageSubject::IsLockAutoMove()) {
        Show(m_ImgAutoLock, true);
        Show(m_ImgAutoOn, false);
    } else {
        Show(m_ImgAutoOn, GlobalPlayerSetting::IsValid() && GlobalPlayerSetting::instance()->AutoPathFind());
    }
    if (auto* timer = dynamic_cast<TimeStage*>(data); timer != nullptr && m_useTimer) {
        const float left = Util::UpdateSceneTimerUI(timer->TimerType(), timer->SceneNowTimer(), timer->SceneMaxTimer(),
                                                    m_Time.get(), m_TextTime.get());
        // In the last 30 seconds each notification sets the blink timer to the true remaining
        // time, and Update counts it down until the next one.
        if (left <= 30.0f) m_twinkleTimer = left;
        if (m_SliderScore && m_useScoreSlider)
            m_SliderScore->SetValue(GetScorePercentage(static_cast<float>(timer->TotalScore())));
    } else if (auto* adventure = dynamic_cast<Adventure*>(data)) {
        // Only the mark whose position equals the prestige is on. Because of the reversed order,
        // prestige 1 lights icon 07 and prestige 7 lights icon 01; 0 lights none.
        for (int k = 0; k < static_cast<int>(m_TogglePrestigeList.size()); ++k)
            if (m_TogglePrestigeList[k]) m_TogglePrestigeList[k]->SetIsOn(adventure->AdvPrestige() == k + 1);
    }
}

// Gives each gap between neighbouring labels a quarter of the bar, however wide the gap is. With
// widths 0, 100, 200, 300, 400 a score of 200 lies in the third entry, halfway from 100 to 300, so
// the result is (1 + 0.5) * 0.25 = 0.375.
float MapSceneUI::GetScorePercentage(float score) const {
    float sum = 0.0f;
    for (std::size_t i = 0; i < m_scoreLevel.size(); ++i) {
        const float width = static_cast<float>(m_scoreLevel[i]);
        // A width of 0 never gets this far, because score < sum has already failed in an earlier
        // entry, so there is no division by zero for it.
        if (score < sum + width)
            return (static_cast<float>(static_cast<int>(i) - 1) + (score - sum) / width) * 0.25f;
        sum += width;
    }
    // At or above the last label the bar is full.
    return m_scoreLevel.empty() ? 0.0f : 1.0f;
}

void MapSceneUI::Update() {
    MainMenu::Update();
    const float scale = engine::Time::timeScale();
    // A time scale near 0 means the game is paused. The blink then stands still, and the division
    // below is avoided.
    if (m_twinkleTimer <= 0.0f || std::fabs(scale) < 1e-6f) return;
    // Dividing by the scale turns game time back into real time: at double speed a delta of 0.04
    // takes 0.02 off the timer.
    m_twinkleTimer -= engine::Time::deltaTime() / scale;
    if (m_TextTime) m_TextTime->color = Util::TwinkleColor(m_twinkleTimer, engine::Color::white(), engine::Color::red());
}

// Locks the info and back buttons only; the auto-path button stays usable. Unlocking also sets the
// images back to white.
void MapSceneUI::LockButton(bool isLock) {
    for (const engine::Ref<engine::Button>& button : {m_BtnInfo, m_BtnBack}) {
        if (!button) continue;
        button->SetInteractable(!isLock);
        if (!isLock)
            if (engine::Ref<engine::Image> image = button->GetComponent<engine::Image>()) image->color = engine::Color::white();
    }
}

// Only announces the click. The mark on the button changes later, when Notify reads the setting.
void MapSceneUI::ClickAutoPathMove() { EventNote::Invoke(EventKeys::SWITCH_AUTO_PATH_MOVE); }

void MapSceneUI::OpenWindowNovice() {
    // The exploration help: three pictures with their titles.
    MainUI::LoadWindowUI<WindowNovice>(UIName::EUI::window_novice, [](WindowNovice* window) {
        if (window == nullptr) return;
        window->m_PopOutDatas = {"novice_adventure03", "novice_adventure01", "novice_adventure04"};
        window->m_PopOutDatas2 = {1053, 1055, 1056};
        window->Init();
    });
}

// The window arrives through a callback, and the overlay may be gone by then. In that case the
// window is destroyed instead of being left open without its owner.
void MapSceneUI::OpenBattleInfo() {
    engine::Ref<MapSceneUI> self(this);
    MainUI::LoadWindowUI<WindowBattleInfo>(UIName::EUI::window_list, [self](WindowBattleInfo* window) {
        if (window == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        window->Init();
    });
    // Sent from here and not from the callback, so the pause does not depend on the window having
    // arrived.
    EventNote::Invoke(EventKeys::CHANGE_STATE, eSS_Pause);
}

void MapSceneUI::OpenBackCheck() {
    engine::Ref<MapSceneUI> self(this);
    MainUI::LoadWindowUI<WindowEnd>(UIName::EUI::window_end, [self](WindowEnd* window) {
        if (window == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        // Set before Init, so that the window already knows its kind while it sets itself up.
        window->EndType = WindowEnd::EEndType::eET_Leave;
        window->Init();
    });
    EventNote::Invoke(EventKeys::CHANGE_STATE, eSS_Pause);
}

// A waiting drop is picked up whenever the overlay is enabled. FirstRewardShow clears it only at
// its end, so a show that was cut short leaves the drop in place for the next time.
void MapSceneUI::OnEnable() {
    MainMenu::OnEnable();
    CharacterManager* manager = CharacterManager::instance();
    if (manager != nullptr && manager->m_pkTreasureDrop) StartRoutine(FirstRewardShow(manager->m_pkTreasureDrop));
}

// Hands back a chest that the caller must later give to RemoveChest. An empty reference means that
// the template, the holder or the copy was missing, and both shows then end before displaying
// anything.
engine::Ref<engine::SceneObject> MapSceneUI::PlaceChest(engine::SceneObject* holder) {
    ILoadAdapter* loader = MainUI::CommonLoader();
    ObjectTemplatePtr chest = loader != nullptr ? loader->FetchBio(kTreasureModel) : nullptr;
    if (!chest || holder == nullptr) return {};
    engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(*chest);
    if (!copy) return {};
    engine::Transform* ts = copy->transform();
    // Parented first, because the position, angles and scale that follow are relative to the
    // holder.
    ts->SetParent(holder->transform(), false);
    ts->SetLocalPosition(engine::Vector3(0.0f, -1.75f, 45.0f));
    ts->SetLocalEulerAngles(engine::Vector3(0.0f, 195.0f, 0.0f));
    ts->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    Util::AutoAdjustModelSpecular(copy.get());
    return copy;
}

namespace {

// The chest's opening action; false when the copy has no animator.
bool OpenChest(engine::SceneObject& chest) {
    engine::Ref<engine::Animator> animator = chest.GetComponentInChildren<engine::Animator>();
    if (!animator) return false;
    // The action id is set before the trigger, so the transition that the trigger starts finds the
    // right value.
    animator->SetInteger("ActionID", 401);
    animator->SetTrigger("Trigger");
    return true;
}

// Undoes the specular change made by PlaceChest before destroying the copy. An empty or already
// destroyed chest is ignored.
void RemoveChest(const engine::Ref<engine::SceneObject>& chest) {
    if (!chest) return;
    Util::ResetModelSpecular(chest.get());
    engine::Object::Destroy(chest.get());
}

}  // namespace

// Shows the chest for half a second and, if there is an effect node, two seconds more. A chest
// without an animator is removed at once, with no waiting.
engine::Routine MapSceneUI::ShowTreasure() {
    // The overlay may go while the field waits for the show.
    engine::Ref<MapSceneUI> self(this);
    if (!m_areaTreasureTs) co_return;
    engine::Ref<engine::SceneObject> chest = PlaceChest(m_treasureCameraModel.get());
    if (!chest) co_return;
    Show(m_areaTreasureTs, true);
    if (OpenChest(*chest)) {
        co_await engine::WaitForSeconds(0.5f);
        if (!self) co_return;
        if (m_treasureEffectTs) {
            Show(m_treasureEffectTs, true);
            co_await engine::WaitForSeconds(2.0f);
            if (!self) co_return;
            Show(m_treasureEffectTs, false);
        }
    }
    RemoveChest(chest);
    Show(m_areaTreasureTs, false);
}

// The caller's item is taken by shared pointer and so outlives the waits, even if the manager
// drops its own reference. The fixed waits come to three seconds, plus the flight of the item.
engine::Routine MapSceneUI::FirstRewardShow(std::shared_ptr<ItemData> firstDropItems) {
    engine::Ref<MapSceneUI> self(this);
    // Without the chest there is no show, and the auto path stays as it is.
    engine::Ref<engine::SceneObject> chest = PlaceChest(m_FirstRewardPos.get());
    if (!chest) co_return;
    GlobalPlayerSetting* settings = GlobalPlayerSetting::IsValid() ? GlobalPlayerSetting::instance() : nullptr;
    const bool autoPath = settings != nullptr && settings->AutoPathFind();
    // Automatic walking is paused for the length of the show. The old state is remembered, so a
    // player who had it off does not find it switched on afterwards.
    if (autoPath) settings->SetAutoPathFind(false);
    // Hidden first, so that switching them on below starts them afresh even if an earlier show
    // left them visible.
    Show(m_EffectOpen, false);
    Show(m_EffectItem, false);
    Show(m_FirstReward, true);
    Show(m_EffectText, true);
    Show(m_FirstRewardPos, true);
    OpenChest(*chest);
    Util::ResetModelSpecular(chest.get());
    Show(m_EffectOpen, true);
    co_await engine::WaitForSeconds(1.5f);
    if (!self) co_return;
    if (m_EffectItem) {
        // The node is reused by each show, so scale and position are reset before the flight,
        // whatever the last one left.
        m_EffectItem->transform()->SetLocalScale(engine::Vector3());
        m_EffectItem->transform()->SetLocalPosition(engine::Vector3());
        Show(m_EffectItem, true);
        engine::Routine flight = adventure::FlyTreasureItem(m_EffectItem, TUEASURE_SHOW_TIME);
        co_await std::move(flight);
        if (!self) co_return;
        // The item copy is made on the first show and kept; later shows only put new content into
        // it.
        if (!m_ItemGo && m_ElementItem && m_EffectItem) {
            m_ItemGo = engine::Object::Instantiate(m_ElementItem.get(), m_EffectItem->transform());
            if (m_ItemGo) {
                m_ItemGo->SetActive(true);
                m_Element = adventure::Ensure<ElementItem>(*m_ItemGo);
            }
        }
        if (m_Element && firstDropItems && m_EffectItem)
            adventure::ShowTreasureItem(*m_Element, *firstDropItems, m_EffectItem->transform());
    }
    co_await engine::WaitForSeconds(1.5f);
    if (!self) co_return;
    for (const engine::Ref<engine::SceneObject>& node : {m_FirstReward, m_EffectText, m_EffectOpen, m_EffectItem, m_FirstRewardPos})
        Show(node, false);
    RemoveChest(chest);
    // Cleared only after the whole show, so that the next OnEnable does not play it again.
    if (CharacterManager* manager = CharacterManager::instance()) manager->ClearPkTreasureDrop();
    // The settings are looked up again, since they may have gone during the waits. The event is
    // needed as well as the flag, to get the walking started again.
    if (autoPath && GlobalPlayerSetting::IsValid()) {
        GlobalPlayerSetting::instance()->SetAutoPathFind(true);
        EventNote::Invoke(EventKeys::DO_AUTO_PATH_MOVE);
    }
}

// Only buttons that are still usable are set back to white; the image of a locked one keeps its
// colour until LockButton frees it.
void MapSceneUI::OnDisable() {
    for (const engine::Ref<engine::Button>& button : {m_BtnInfo, m_BtnBack})
        if (button && button->interactable())
            if (engine::Ref<engine::Image> image = button->GetComponent<engine::Image>()) image->color = engine::Color::white();
    MainMenu::OnDisable();
}

// With the lists empty a late Notify finds no marks to set, and GetScorePercentage returns 0.
// GetChilds refills the first two lists, Init the score widths.
void MapSceneUI::ReleaseResource() {
    m_SliderText.clear();
    m_TogglePrestigeList.clear();
    m_scoreLevel.clear();
}

void MapSceneUI::OnDestroy() {
    // Taken out of the subjects first, so that none of them calls Notify on a destroyed overlay.
    ISubject::RemoveGlobalSubjectRef(this);
    if (m_subscribed) EventNote::Remove(EventKeys::LOCK_BUTTON, LockHandler(this));
    MainMenu::OnDestroy();
}

}  // namespace TzUI
