/*
 * Runs the battle screen: it binds the widgets, creates the pieces that draw fighters, rewards,
 * abilities and the action bar, and passes button presses on as settings and events. Init comes
 * first, because the other methods work on the references it fills. Reset then clears what an
 * earlier battle left, and InitRewardData and InitActorData connect the new battle's data to the
 * pieces. From there the pieces are driven by their own observers, while this class handles the
 * timer, round counter, cutscene switching and skill damage total. SetViewer must have been called
 * before the battle's manager or actors can be reached.
 */
#include "ui/screens/battle/TurnBattleUI.h"

#include <cmath>

#include "assets/ResourceLoader.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleRewardData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "core/DataRepository.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/ISubject.h"
#include "core/UtilScene.h"
#include "core/UtilTime.h"
#include "battle/engine/IBattleActor.h"
#include "battle/engine/record/BattleGroupData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharDB.h"
#include "data/player/DB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/UGUILongPress.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/screens/battle/HUDNodes.h"
#include "ui/screens/battle/HUDTables.h"
#include "ui/screens/battle/RewardUI.h"
#include "ui/screens/battle/TurnHeroIconControler.h"
#include "ui/screens/battle/WindowEnd.h"
#include "world/TimeStage.h"

namespace TzTurnBattle {

using HUDNodes::Get;
using HUDNodes::Node;

// The component is stored in place of the interface pointer; Manager and InitActorData get back to
// what they need from it.
void TurnBattleUI::SetViewer(IBattleViewer* viewer) {
    m_ViewerComponent = viewer != nullptr ? viewer->ViewerComponent() : nullptr;
}

// Looked up on the viewer's object at each call and not cached, so callers have to handle null
// when no viewer is set.
TurnBattleManager* TurnBattleUI::Manager() const {
    engine::Component* viewer = m_ViewerComponent.get();
    return viewer != nullptr ? viewer->GetComponent<TurnBattleManager>().get() : nullptr;
}

// Nodes are found by path, and one that is absent leaves its reference null. That is why the other
// methods test a widget before using it, and renaming a node in the layout turns its feature off
// without an error.
void TurnBattleUI::Init(engine::Transform* root) {
    if (root == nullptr) {
        engine::Log::Error("TurnBattleUI gameObj is gone.");
        return;
    }
    m_UITweener.clear();
    m_UITweener[eTBUIT_Bottom] = Get<engine::UITweener>(root, "tweener_bottom");
    m_UITweener[eTBUIT_LightSkill] = Get<engine::UITweener>(root, "tweener_lightskill");
    m_UITweener[eTBUIT_LightSkill_Enermy] = Get<engine::UITweener>(root, "tweener_lightskill_enermy");
    m_SkillShowTweener = m_UITweener[eTBUIT_LightSkill];
    m_SkillShowTweenerEnermy = m_UITweener[eTBUIT_LightSkill_Enermy];
    m_HIDRoot = Node(root, "HID_ROOT");
    // This bar serves the first ordinary fighter and is also the template AddActor copies for the
    // others, so it has to outlive every battle on this screen.
    if (engine::Ref<engine::SceneObject> bar = Node(root, "HID_ROOT/ui_HID")) {
        m_BaseTurnBattleHid = bar->AddComponent<TurnBattleHID>();
        m_BaseTurnBattleHid->Init(bar->transform());
    }
    m_UIROOT = Node(root, "ui_root");
    if (engine::Ref<engine::SceneObject> boss = Node(root, "ui_root/boss")) {
        boss->SetActive(true);
        m_TurnBattleBossHID = AddComponent<TrunBattleBossHID>();
        m_TurnBattleBossHID->Init(boss->transform());
    }
    if (engine::Ref<engine::SceneObject> coin = Node(root, "ui_root/stage_coin")) {
        coin->SetActive(true);
        m_TrunBattleStageCoinHID = AddComponent<TrunBattleStageCoinHID>();
        m_TrunBattleStageCoinHID->Init(coin->transform());
    }
    m_RewardUI = AddComponent<RewardUI>();
    m_RewardUI->Init(root);
    m_BattleAbilityUI = AddComponent<TrunBattleAbilityUI>();
    m_BattleAbilityUI->Init(root);

    // The toggle and the saved setting are kept in step both ways: OnAutoBtnClick writes a change
    // to the setting, and Reset loads the setting into the toggle.
    m_AutoBtn = Get<engine::Toggle>(root, "ui_root/bottom/btn_auto");
    if (m_AutoBtn)
        m_AutoBtn->onValueChanged.AddListener(engine::UIEvent<void(bool)>::Listener(this, &TurnBattleUI::OnAutoBtnClick));

    m_HeroIconRoot = Node(root, "ui_root/bottom/team");
    m_HeroIconControlerList.clear();
    if (engine::Ref<engine::SceneObject> first = Node(root, "ui_root/bottom/team/member01")) {
        std::vector<engine::Ref<engine::SceneObject>> nodes{first};
        // The copies are made before any run-time piece is added, so each
        // starts from the template alone.
        for (int i = 1; i < HERO_ICON_COUNT; ++i) {
            engine::Ref<engine::SceneObject> copy =
                engine::Object::Instantiate(first.get(), m_HeroIconRoot ? m_HeroIconRoot->transform() : nullptr);
            // The layout holds "member01" and the copies carry on from it: i = 1 is named
            // "member02", i = 2 "member03".
            copy->SetName(engine::Format("member{0:D2}", i + 1));
            nodes.push_back(copy);
        }
        for (const engine::Ref<engine::SceneObject>& node : nodes) {
            engine::Ref<TurnHeroIconControler> icon = node->AddComponent<TurnHeroIconControler>();
            icon->SetBattleUI(this);
            icon->Init(node->transform());
            m_HeroIconControlerList.push_back(icon);
        }
    }

    m_AreaFrame = Node(root, "ui_root/bottom/area_frame");
    // The press component hands the node to OnEnter, which cancels a pending skill choice. The
    // frame stays hidden until AreaFrameSwitch turns it on.
    if (m_AreaFrame) {
        engine::Ref<TzUI::UGUILongPress> press = m_AreaFrame->AddComponent<TzUI::UGUILongPress>();
        press->_onEnterWithData.AddListener(
            TzUI::UGUILongPress::NodeEvent::Listener(this, &TurnBattleUI::OnEnter));
        m_AreaFrame->SetActive(false);
    }
    m_BtnPause = Node(root, "ui_root/btn_pause");
    if (m_BtnPause)
        if (engine::Ref<engine::Button> button = m_BtnPause->GetComponent<engine::Button>())
            button->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &TurnBattleUI::OpenBackCheck));
    m_BtnSpeedUp = Node(root, "ui_root/btn_speed");
    if (m_BtnSpeedUp) {
        TzUI::EventTriggerListener::Get(m_BtnSpeedUp.get())
            ->onClick.Append(TzUI::EventTriggerListener::VoidDelegate(this, &TurnBattleUI::UIEventSpeedUp));
        // Cleared so that a second Init does not append the icons again. ShowSpeedIcon compares
        // the position in this list with the speed state, so "speed01" to "speed03" must stay in
        // order at positions 0 to 2.
        m_speedUpIcon.clear();
        for (int i = 1; i <= 3; ++i)
            if (engine::Ref<engine::SceneObject> icon = Node(root, engine::Format("ui_root/btn_speed/speed0{0}", i)))
                m_speedUpIcon.push_back(icon);
    }
    m_BtnCamera = Node(root, "ui_root/btn_camera");
    if (m_BtnCamera) {
        m_camToggle = m_BtnCamera->GetComponent<engine::Toggle>();
        m_camCheck = Get<engine::Image>(root, "ui_root/btn_camera/checkmark");
        TzUI::EventTriggerListener::Get(m_BtnCamera.get())
            ->onClick.Append(TzUI::EventTriggerListener::VoidDelegate(this, &TurnBattleUI::UIEventCamera));
    }
    m_TimeRoot = Node(root, "ui_root/time");
    m_TimeText = Get<engine::Text>(root, "ui_root/time/num_time");
    m_RoundRoot = Node(root, "ui_root/round");
    m_RoundText = Get<engine::Text>(root, "ui_root/round/num_round");
    if (engine::Ref<engine::SceneObject> bar = Node(root, "ui_root/area_action")) {
        bar->SetActive(true);
        m_ActionBar = bar->AddComponent<TurnBattleUIActionBar>();
        m_ActionBar->SetBattleUI(this);
        m_ActionBar->Init(root);
    }
    m_BlockPlay = Node(root, "ui_root/bottom/block_play");
    if (engine::Ref<engine::SceneObject> sceneBuff = Node(root, "ui_root/area_scenebuff")) sceneBuff->SetActive(false);
    BindSkillWindows(root);
    if (m_AbilityEffect) m_AbilityEffect->SetActive(false);

    m_SkipUI = Node(root, "ui_skip");
    if (m_SkipUI) {
        // Active while its children are bound and hidden again at the end of the block. A press on
        // "space" and a click on the button both lead to SetSkipCutscene; the true argument lets
        // the search find a button on an inactive child.
        m_SkipUI->SetActive(true);
        if (engine::Ref<engine::SceneObject> space = Node(root, "ui_skip/space")) {
            engine::Ref<TzUI::UGUILongPress> press = space->AddComponent<TzUI::UGUILongPress>();
            press->_onDown.AddListener(TzUI::UGUILongPress::Event::Listener(this, &TurnBattleUI::SetSkipCutscene));
        }
        if (engine::Ref<engine::Button> button = m_SkipUI->GetComponentInChildren<engine::Button>(true))
            button->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &TurnBattleUI::SetSkipCutscene));
        m_Damage = Get<engine::Text>(root, "ui_skip/area_damege/damege01/num01");
        m_SkipUI->SetActive(false);
    }
    m_OfflineHeroUI = Node(root, "ui_root/user_battle");
    if (m_OfflineHeroUI) {
        m_OfflineHeroName = Get<engine::Text>(root, "ui_root/user_battle/user_info/name/txt_name");
        m_OfflineHeroForce = Get<engine::Text>(root, "ui_root/user_battle/user_info/force/num_force");
        if (engine::Ref<engine::SceneObject> user = Node(root, "ui_root/user_battle/user_info/element_user"))
            m_OfflineElementUser = user->AddComponent<TzUI::ElementUser>();
        m_OfflineHeroUI->SetActive(false);
    }
    // The flag keeps a repeated Init from adding the handler twice, and OnDestroyTemplateMethod
    // clears it when it removes the handler.
    if (!m_Subscribed) {
        EventNote::Add(EVENT_OFF_CAM, EventNote::Message<>(this, &TurnBattleUI::OffCam));
        m_Subscribed = true;
    }
    SkillUIHide();
}

// The pieces can be registered as observers with battle data that lives longer than this screen,
// so each one is taken out through ISubject before it goes away.
void TurnBattleUI::OnDestroyTemplateMethod() {
    for (const engine::Ref<TurnHeroIconControler>& icon : m_HeroIconControlerList)
        if (icon) ISubject::RemoveGlobalSubjectRef(icon.get());
    if (m_RewardUI) ISubject::RemoveGlobalSubjectRef(m_RewardUI.get());
    if (m_BaseTurnBattleHid) ISubject::RemoveGlobalSubjectRef(m_BaseTurnBattleHid.get());
    if (m_TurnBattleBossHID) ISubject::RemoveGlobalSubjectRef(m_TurnBattleBossHID.get());
    if (m_TrunBattleStageCoinHID) ISubject::RemoveGlobalSubjectRef(m_TrunBattleStageCoinHID.get());
    if (m_BattleAbilityUI) ISubject::RemoveGlobalSubjectRef(m_BattleAbilityUI.get());
    if (m_ActionBar) ISubject::RemoveGlobalSubjectRef(m_ActionBar.get());
    m_HIDRoot = {};
    if (m_Subscribed) {
        // The message is built anew from the same object and method as in Init, so the two calls
        // have to keep naming the same pair.
        EventNote::Remove(EVENT_OFF_CAM, EventNote::Message<>(this, &TurnBattleUI::OffCam));
        m_Subscribed = false;
    }
}

// The presence of the key is the whole flag; the value stored under it is not read.
bool TurnBattleUI::IsNoviceTechBattle() const { return DataRepository::ContainsKey(eDRT_NoviceTechBattle); }

// Brings the screen back to a state in which a new battle can be attached. The base bar is just
// hidden because later copies are made from it, while the copied bars are destroyed.
void TurnBattleUI::Reset() {
    for (const engine::Ref<TurnBattleHID>& bar : m_TurnBattleHIDList) {
        if (!bar) continue;
        if (bar == m_BaseTurnBattleHid) bar->gameObject()->SetActive(false);
        else engine::Object::Destroy(bar->gameObject());
    }
    if (m_TurnBattleBossHID) m_TurnBattleBossHID->SetVisible(false);
    if (m_TrunBattleStageCoinHID) m_TrunBattleStageCoinHID->SetVisible(false);
    // Emptying the list also makes the next AddActor call take the base bar again before it starts
    // copying.
    m_TurnBattleHIDList.clear();
    if (IsNoviceTechBattle()) {
        for (engine::SceneObject* node : {m_AutoBtn ? m_AutoBtn->gameObject() : nullptr, m_BtnPause.get(),
                                          m_BtnSpeedUp.get(), m_BtnCamera.get()})
            if (node != nullptr) node->SetActive(false);
        if (m_BattleAbilityUI) m_BattleAbilityUI->SetActive(false);
    }
    // Puts the speed back to eSUS_None without touching the saved choice. InitSpeedUp sends the
    // saved state, so it has to run after Reset to take effect.
    EventNote::Invoke(EventKeys::BATTLE_SPEEDUP, eSUS_None);
    if (m_AutoBtn)
        if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance()) m_AutoBtn->SetIsOn(settings->AutoBattle());
    if (m_BattleAbilityUI) m_BattleAbilityUI->Reset();
    for (const engine::Ref<TurnHeroIconControler>& icon : m_HeroIconControlerList)
        if (icon) icon->ResetSkillComp();
}

// The reward piece is registered as observer first and drawn once directly, so it shows the
// starting values without waiting for a change. Without a reward piece the method returns early
// and InitEP is not called either.
void TurnBattleUI::InitRewardData(const SBattlePrePareTeamData* homeTeam, BattleRewardData* rewardData,
                                  EBattleTeamType playerTeam) {
    (void)playerTeam;
    TurnBattleManager* manager = Manager();
    TurnBattleDataBase* database = manager != nullptr ? manager->DataBase() : nullptr;
    if (!m_RewardUI) return;
    if (rewardData != nullptr) rewardData->AddObserver(m_RewardUI.get());
    if (database != nullptr) {
        TurnBattleTeam& team = database->GetPlayerTeam();
        team.InitEP(homeTeam, m_RewardUI.get());
        m_RewardUI->Refresh(team);
    }
    if (rewardData != nullptr) m_RewardUI->Refresh(*rewardData);
}

void TurnBattleUI::InitActorData(TurnBattleTeam& homeTeam, TurnBattleTeam& awayTeam) {
    IBattleViewer* viewer = dynamic_cast<IBattleViewer*>(m_ViewerComponent.get());
    // Without a viewer the actor is null, and AddActor then returns without making a bar.
    auto actorOf = [viewer](BattleAttrData* attr) { return viewer != nullptr ? viewer->GetActor(attr->UId) : nullptr; };
    const std::vector<BattleAttrData*>& heroes = homeTeam.TeamActor();
    // Heroes and icons are paired by position. With three heroes, icons 0 to 2 receive one each
    // and the icons after them receive null. A hero beyond the last icon gets no icon and no
    // floating bar, since both are set up in this loop.
    for (std::size_t i = 0; i < m_HeroIconControlerList.size(); ++i) {
        TurnHeroIconControler* icon = m_HeroIconControlerList[i].get();
        if (icon == nullptr) continue;
        if (i < heroes.size()) {
            icon->AddNotify(heroes[i]);
            AddActor(heroes[i], actorOf(heroes[i]));
        } else {
            icon->AddNotify(nullptr);
        }
    }
    for (BattleAttrData* enemy : awayTeam.TeamActor())
        if (enemy != nullptr) AddActor(enemy, actorOf(enemy));
}

// Chooses the bar by fighter type: ordinary fighters get a floating bar each, and a boss gets the
// coin bar or the boss bar depending on the stage's scene row. The actor must also be an engine
// component, because the bar follows its transform.
void TurnBattleUI::AddActor(BattleAttrData* record, IBattleActor* actor) {
    auto* component = dynamic_cast<engine::Component*>(actor);
    if (record == nullptr || component == nullptr) return;
    if (record->GetBioType() != EBioType::eBT_Boss) {
        if (!m_BaseTurnBattleHid || !m_HIDRoot) return;
        engine::Ref<TurnBattleHID> bar;
        // Three ordinary fighters use the base bar and two copies of it placed under HID_ROOT. A
        // copy gets its own TurnBattleHID and its own Init, so that its references point at its
        // own child nodes.
        if (m_TurnBattleHIDList.empty()) {
            bar = m_BaseTurnBattleHid;
            bar->gameObject()->SetActive(true);
        } else {
            engine::Ref<engine::SceneObject> copy =
                engine::Object::Instantiate(m_BaseTurnBattleHid->gameObject(), m_HIDRoot->transform());
            bar = copy->AddComponent<TurnBattleHID>();
            bar->Init(copy->transform());
        }
        // This object's transform serves as the canvas. The bar casts it to RectTransform to place
        // itself, so it would stay put if this component sat on an object with a plain transform.
        bar->SetHIDActor(record, component->transform(), transform());
        m_TurnBattleHIDList.push_back(bar);
        return;
    }
    // Without a scene row neither bar is shown. There is one piece of either kind, so a second
    // boss would be set on the same piece as the first.
    const SceneQueryRow* scene = HUDTables::StageScene();
    if (scene == nullptr) return;
    if (scene->IsCoinUI()) {
        if (!m_TrunBattleStageCoinHID) return;
        m_TrunBattleStageCoinHID->SetHIDActor(record);
        m_TrunBattleStageCoinHID->SetVisible(true);
    } else if (m_TurnBattleBossHID) {
        m_TurnBattleBossHID->SetHIDActor(record, component->transform());
        m_TurnBattleBossHID->SetVisible(true);
    }
}

// Covers the floating bars in the list; the boss bar and the coin bar have their own SetVisible.
void TurnBattleUI::SetAllHIDVisible(bool visible) {
    for (const engine::Ref<TurnBattleHID>& bar : m_TurnBattleHIDList)
        if (bar) bar->gameObject()->SetActive(visible);
}

// The UID is the one SetHIDActor took from the combatant, and an unknown uid changes nothing.
void TurnBattleUI::SetHIDVisible(int uid, bool visible) {
    for (const engine::Ref<TurnBattleHID>& bar : m_TurnBattleHIDList)
        if (bar && bar->UID == uid) bar->gameObject()->SetActive(visible);
}

// Returns the panel, or null when there is no group or no panel. If the player is not found, the
// panel is still shown and returned with its texts left as they were.
engine::SceneObject* TurnBattleUI::ShowOfflineHeroInfo(const BattleGroupData* group) {
    if (group == nullptr || !m_OfflineHeroUI) return nullptr;
    // Shown first, so that the avatar's nodes are bound when it is drawn.
    m_OfflineHeroUI->SetActive(true);
    std::shared_ptr<BioHeroPlayerData> player;
    if (CharDB* chars = DB::instance() != nullptr ? DB::instance()->CharDB() : nullptr)
        if (chars->GetMapBioHeroData(group->m_generateID, player) && player) {
            if (m_OfflineHeroName) m_OfflineHeroName->SetText(TzUI::UIText::Plain(player->m_Name));
            if (m_OfflineHeroForce) m_OfflineHeroForce->SetText(std::to_string(player->m_Power));
            if (m_OfflineElementUser) {
                // The avatar's fields are filled before Init is called, so they are in place when
                // it runs.
                m_OfflineElementUser->UserType = TzUI::SlotUser::EUserType::eET_Normal;
                m_OfflineElementUser->Gender = player->m_Gender;
                m_OfflineElementUser->Icon = player->m_Icon;
                m_OfflineElementUser->Lv = player->m_Level;
                m_OfflineElementUser->Init(ResourceLoader::Adapter());
            }
        }
    return m_OfflineHeroUI.get();
}

void TurnBattleUI::InitSpeedUp() {
    const ESpeedUpState state = GlobalPlayerSetting::SpeedUpState();
    EventNote::Invoke(EventKeys::BATTLE_SPEEDUP, state);
    ShowSpeedIcon(state);
}

// Lights the icon whose position equals the state's number: state 1 shows the second icon and
// hides the other two. Nothing changes while the screen is inactive.
void TurnBattleUI::ShowSpeedIcon(ESpeedUpState state) {
    if (!gameObject()->activeInHierarchy() || m_speedUpIcon.empty()) return;
    for (std::size_t i = 0; i < m_speedUpIcon.size(); ++i)
        if (m_speedUpIcon[i]) m_speedUpIcon[i]->SetActive(static_cast<int>(i) == static_cast<int>(state));
}

void TurnBattleUI::UIEventSpeedUp(engine::SceneObject* go) {
    (void)go;
    // Steps through the states in a ring: 0 gives 1, 1 gives 2, and 2 gives 3, which wraps to 0.
    // The new state is stored before the event goes out, so a listener that reads the setting
    // finds the same value.
    int next = static_cast<int>(GlobalPlayerSetting::SpeedUpState()) + 1;
    if (next >= 3) next = 0;
    const auto state = static_cast<ESpeedUpState>(next);
    GlobalPlayerSetting::SetSpeedUpState(state);
    EventNote::Invoke(EventKeys::BATTLE_SPEEDUP, state);
    ShowSpeedIcon(state);
    if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance()) settings->SaveBattleSpeed();
}

void TurnBattleUI::UIEventCamera(engine::SceneObject* go) {
    (void)go;
    if (!gameObject()->activeInHierarchy()) return;
    // The value sent depends on the flag before it is flipped: a click while off sends 100 and
    // turns the flag on, the next one sends 0 and turns it off. Flipping first would swap the two.
    EventNote::Invoke(EventKeys::EVENT_SET_FREECAM, m_camOnOff ? 0.0f : 100.0f);
    m_camOnOff = !m_camOnOff;
    if (m_camCheck) {
        m_camCheck->SetEnabled(m_camOnOff);
        StartRoutine(Util::FixedGraphicComponentShow(engine::Ref<engine::Graphic>(m_camCheck.get())));
    }
}

// Answers EVENT_OFF_CAM by clearing the flag and the check mark. It sends no camera event itself,
// and the next click sends 100 again.
void TurnBattleUI::OffCam() {
    m_camOnOff = false;
    if (m_camCheck) m_camCheck->SetEnabled(false);
}

void TurnBattleUI::OnAutoBtnClick(bool isOn) {
    if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance()) settings->SetAutoBattle(isOn);
}

void TurnBattleUI::OpenBackCheck() {
    // The window arrives through a callback that can run after this screen is gone. The captured
    // reference is tested there, and a window that comes too late is destroyed so that it is not
    // left open.
    engine::Ref<TurnBattleUI> self(this);
    TzUI::MainUI::LoadWindowUI<TzUI::WindowEnd>(TzUI::UIName::EUI::window_end, [self](TzUI::WindowEnd* window) {
        if (window == nullptr) return;
        if (!self) {
            window->DestroyWindow();
            return;
        }
        // Set before Init, so the window already knows which kind of ending it asks about.
        window->EndType = TzUI::WindowEnd::EEndType::eET_BattleLeave;
        window->Init();
    });
}

void TurnBattleUI::InitBattleCharacter(TrunBattleCharacter* leader) {
    if (m_BattleAbilityUI && leader != nullptr) m_BattleAbilityUI->SetCharacter(leader);
}

void TurnBattleUI::Notify(ISubject* subject) {
    auto* timer = dynamic_cast<TimeStage*>(subject);
    if (timer == nullptr) return;
    const float left = Util::UpdateSceneTimerUI(timer->TimerType(), timer->SceneNowTimer(), timer->SceneMaxTimer(),
                                                m_TimeRoot.get(), m_TimeText.get());
    // Once the time left is at or below the limit, each notification sets the blink timer to the
    // real remaining time, and Update counts it down between notifications.
    if (left <= TIME_TWINKLE_FROM) m_twinkleTimer = left;
}

void TurnBattleUI::Update() {
    // Blinking stops while the game is paused with a time scale of 0. Otherwise unscaled time is
    // used, so a faster battle speed does not make the text blink faster.
    if (m_twinkleTimer <= 0.0f || engine::Time::timeScale() == 0.0f) return;
    m_twinkleTimer -= engine::Time::unscaledDeltaTime();
    if (!m_TimeText) return;
    // The text is white in the upper half of each second and red in the lower: 3.7 gives 0.7 and
    // white, 3.2 gives 0.2 and red. Just below zero, floor would give a fraction near 1 and so
    // white; the extra test makes the last colour red, which then stays because Update returns
    // from there on.
    const float fraction = m_twinkleTimer - std::floor(m_twinkleTimer);
    m_TimeText->color = m_twinkleTimer < 0.0f || fraction < 0.5f ? engine::Color::red() : engine::Color::white();
}

void TurnBattleUI::HideTime() {
    if (m_TimeRoot) m_TimeRoot->SetActive(false);
}

void TurnBattleUI::PVPMode() {
    if (m_AutoBtn) m_AutoBtn->gameObject()->SetActive(false);
    if (m_BattleAbilityUI) m_BattleAbilityUI->SetActive(false);
    if (m_BlockPlay) m_BlockPlay->SetActive(true);
}

// The end type selects the parameter holding the limit and restarts the count; other end types
// keep the earlier numbers. The text is not written here, so it changes at the next SetRoundText.
void TurnBattleUI::SetRoundActive(bool active, EBattleEndType endType) {
    if (!m_RoundRoot) return;
    m_RoundRoot->SetActive(active);
    if (endType == eBET_PVP) {
        m_RoundTotalNum = HUDTables::ParamInt(EParamIndex::e435_PVPBattleNormalAttackLimit);
        m_RoundNowNum = 0;
    } else if (endType == eBET_GuildCystResult || endType == eBET_GuildFight) {
        m_RoundTotalNum = HUDTables::ParamInt(EParamIndex::e436_GuildBattleNormalAttackLimit);
        m_RoundNowNum = 0;
    }
}

// Adds to the count and does not set it: with a limit of 20, a first call with 1 fills the format
// with 1 and 20, a second with 2 and 20. The sum is not capped at the limit, and passing 0 just
// redraws.
void TurnBattleUI::SetRoundText(int add) {
    if (!m_RoundRoot) return;
    m_RoundNowNum += add;
    if (m_RoundText)
        m_RoundText->SetText(engine::Format(Util::GetTextIndex(eTI_432_Proportion), m_RoundNowNum, m_RoundTotalNum));
}

void TurnBattleUI::InitCameraButton(bool awayHasBoss) {
    if (m_BtnCamera) m_BtnCamera->SetActive(!awayHasBoss);
}

void TurnBattleUI::SetVisible(bool visible) {
    if (m_UIROOT) m_UIROOT->SetActive(visible);
    if (m_HIDRoot) m_HIDRoot->SetActive(visible);
    if (m_SkipUI) m_SkipUI->SetActive(visible);
    // The floating bars end up hidden for either argument, so a caller that wants them shown calls
    // SetAllHIDVisible or SetHIDVisible afterwards.
    SetAllHIDVisible(false);
}

// The argument speaks of the cutscene, so true hides the battle UI and false brings it back. With
// useSkipIcon false the skip panel keeps its state.
void TurnBattleUI::SetCutsceneUI(bool visible, bool useSkipIcon) {
    if (m_UIROOT) m_UIROOT->SetActive(!visible);
    if (m_HIDRoot) m_HIDRoot->SetActive(!visible);
    if (useSkipIcon) UseSkip(visible);
    // Sent just when the battle UI has been hidden. activeSelf reads the node's own switch, so an
    // inactive parent does not trigger the event.
    if (m_UIROOT && !m_UIROOT->activeSelf()) EventNote::Invoke(EventKeys::BATTLE_PAUSE, false);
}

void TurnBattleUI::UseSkip(bool isActive) {
    if (m_SkipUI) m_SkipUI->SetActive(isActive);
    // BtnUp is called on each hero icon whether the panel is being shown or hidden, so a press
    // under way is not carried across the switch.
    for (const engine::Ref<TurnHeroIconControler>& icon : m_HeroIconControlerList)
        if (icon) icon->BtnUp(icon->gameObject(), false);
}

// Starts a new total; without this call the next skill's hits would be added to the previous sum.
void TurnBattleUI::ClearSkillDamage() {
    totalDamage = 0;
    if (m_Damage) m_Damage->SetText("0");
}

// Takes the damage of one hit and shows the running sum: after a clear, hits of 120 and 80 show
// 120 and then 200. The sum is kept even when there is no text to show it.
void TurnBattleUI::SetSkillDamageText(int damage) {
    totalDamage += damage;
    if (m_Damage) m_Damage->SetText(std::to_string(totalDamage));
}

void TurnBattleUI::AreaFrameSwitch(bool on) {
    if (m_AreaFrame) m_AreaFrame->SetActive(on);
}

// Called by the long press component on the area frame. It refreshes the skill windows and then
// sets each hero icon's selected spell class to eSC_None, so no icon keeps a choice waiting.
void TurnBattleUI::OnEnter(engine::SceneObject* go) {
    (void)go;
    SetSkillWindows();
    for (const engine::Ref<TurnHeroIconControler>& icon : m_HeroIconControlerList)
        if (icon) icon->SetNowSelectSpellClass(eSC_None);
}

}  // namespace TzTurnBattle
