/*
 * Reacts to bus events by changing the time scale, opening windows or starting timers that Update
 * and FixedUpdate run down. Speed and pause share the time scale, the stored battle speed and
 * m_oriBattleSpeed, which keeps the speed to return to. The power display takes two events in
 * order: SetPower stores the range and step, then ShowPowerUpMessage brings up the shared display
 * and FixedUpdate counts. Work that spans frames runs as routines or load callbacks, which test
 * their objects again before using them.
 */
#include "shell/GeneralExe.h"

#include <cmath>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Resettable.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/tables/ENoviceType.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "data/tables/VarDefine.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "tutorial/NoviceTeachingManager.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/battle/WindowContiuneBattle.h"
#include "ui/screens/dialog/DialogUI.h"
#include "ui/screens/hero/HeroUI.h"

namespace {

using EUI = TzUI::UIName::EUI;

// State shared by all GeneralExe instances. It is held through Resettable rather than in plain
// statics, and the two static accessors of the class hand out references into it.
struct GeneralStatics {
    engine::Ref<engine::SceneObject> elementPower;
    int updateCount = 0;
};
GeneralStatics& Statics() { return Resettable<GeneralStatics>::Get(); }

// The display holds two copies of the number and its arrows under these paths; ShowPower and
// ShowNumber treat both alike.
constexpr const char* kPower2 = "s70061/s01/s70044/power/s07088_2/";
constexpr const char* kPower3 = "s70061/s01/s70044/power/s07088_3/";

// Gives the fallback both when there is no parameter table and when the table has no such value,
// so callers need no check of their own.
float Parameter(EParamIndex index, float fallback) {
    const ParameterQueryTable* table = QueryDB::Parameter();
    float value = 0.0f;
    if (table != nullptr && table->GetFloatValue(index, value)) return value;
    return fallback;
}

// Compares with a small tolerance instead of testing for exactly 0. Both the pause and the
// temporary cancel use it to tell whether time stands still.
bool Stopped() { return std::fabs(engine::Time::timeScale()) < 1e-6f; }

// A path that is not found is passed over, so a display lacking an arrow node still shows its
// number.
void SetActiveAt(engine::SceneObject& root, const std::string& path, bool active) {
    if (engine::Ref<engine::Transform> node = root.transform()->Find(path)) node->gameObject()->SetActive(active);
}

// Gives an empty reference when the node or its text component is missing; ShowNumber tests for
// that before writing.
engine::Ref<engine::Text> TextAt(engine::SceneObject& root, const std::string& path) {
    engine::Ref<engine::Transform> node = root.transform()->Find(path);
    return node ? node->gameObject()->GetComponent<engine::Text>() : engine::Ref<engine::Text>();
}

}  // namespace

// The starting value matters when a resume arrives with no pause before it: BattlePause(false)
// then applies this speed.
GeneralExe::GeneralExe() : m_oriBattleSpeed(VarDefine::BATTLE_TIME_SCALE) {}
GeneralExe::~GeneralExe() = default;

engine::Ref<engine::SceneObject>& GeneralExe::m_ElementPower() { return Statics().elementPower; }
int& GeneralExe::ms_update_count() { return Statics().updateCount; }

// Without a parameter table the hint time stays 0, and a system message is then switched off at
// the first Update that adds time.
void GeneralExe::Start() {
    m_ShowLockHintTime = 0.0f;
    if (const ParameterQueryTable* table = QueryDB::Parameter())
        table->GetFloatValue(EParamIndex::e75_ShowLockHintTime, m_ShowLockHintTime);
    using K = EventKeys;
    // Handlers without this are static and need no instance; the others are bound to this object
    // and must come off the bus before it goes.
    EventNote::Add(K::CHECK_CONTINUE_BATTLE, EventNote::Message<>(&GeneralExe::ContinueBattleCheck));
    EventNote::Add(K::CHECK_LOGIN_REWARD, EventNote::Message<>(&GeneralExe::LoginRewardCheck));
    EventNote::Add(K::CHECK_NOVICE_UNLOCK, EventNote::Message<>(&GeneralExe::NoviceUnlockCheck));
    EventNote::Add(K::BATTLE_SPEEDUP, EventNote::Message<ESpeedUpState>(&GeneralExe::BattleSpeedUp));
    EventNote::Add(K::TEMPCANCEL_SPEEDUP, EventNote::Message<bool>(this, &GeneralExe::TempCancelSpeedUp));
    EventNote::Add(K::BATTLE_PAUSE, EventNote::Message<bool>(this, &GeneralExe::BattlePause));
    EventNote::Add(K::TREASURE_SHOW, EventNote::Message<engine::Vector3>(this, &GeneralExe::TreasureShow));
    EventNote::Add(K::MESSAGE_SHOW, EventNote::Message<std::string>(this, &GeneralExe::ShowSystemMessage));
    EventNote::Add(K::TIME_TO_DISABLE_TIP, EventNote::Message<DisableQuery>(this, &GeneralExe::TimeToDisableTip));
    EventNote::Add(K::ACHIEVEMENT_DIALOG, EventNote::Message<int>(this, &GeneralExe::AchievementDialog));
    EventNote::Add(K::POWER_SET, EventNote::Message<PowerHintData>(this, &GeneralExe::SetPower));
    EventNote::Add(K::POWER_SHOW, EventNote::Message<>(this, &GeneralExe::ShowPowerUpMessage));
    m_Subscribed = true;
}

// Mirrors the list in Start: a key added there needs its removal here with the same handler. The
// flag skips the work for an object destroyed before Start ran.
void GeneralExe::OnDestroy() {
    if (!m_Subscribed) return;
    using K = EventKeys;
    EventNote::Remove(K::CHECK_CONTINUE_BATTLE, EventNote::Message<>(&GeneralExe::ContinueBattleCheck));
    EventNote::Remove(K::CHECK_LOGIN_REWARD, EventNote::Message<>(&GeneralExe::LoginRewardCheck));
    EventNote::Remove(K::CHECK_NOVICE_UNLOCK, EventNote::Message<>(&GeneralExe::NoviceUnlockCheck));
    EventNote::Remove(K::BATTLE_SPEEDUP, EventNote::Message<ESpeedUpState>(&GeneralExe::BattleSpeedUp));
    EventNote::Remove(K::TEMPCANCEL_SPEEDUP, EventNote::Message<bool>(this, &GeneralExe::TempCancelSpeedUp));
    EventNote::Remove(K::BATTLE_PAUSE, EventNote::Message<bool>(this, &GeneralExe::BattlePause));
    EventNote::Remove(K::TREASURE_SHOW, EventNote::Message<engine::Vector3>(this, &GeneralExe::TreasureShow));
    EventNote::Remove(K::MESSAGE_SHOW, EventNote::Message<std::string>(this, &GeneralExe::ShowSystemMessage));
    EventNote::Remove(K::TIME_TO_DISABLE_TIP, EventNote::Message<DisableQuery>(this, &GeneralExe::TimeToDisableTip));
    EventNote::Remove(K::ACHIEVEMENT_DIALOG, EventNote::Message<int>(this, &GeneralExe::AchievementDialog));
    EventNote::Remove(K::POWER_SET, EventNote::Message<PowerHintData>(this, &GeneralExe::SetPower));
    EventNote::Remove(K::POWER_SHOW, EventNote::Message<>(this, &GeneralExe::ShowPowerUpMessage));
    m_Subscribed = false;
}

// ---- battle speed and pause ----

float GeneralExe::GetSpeedByState(ESpeedUpState state) {
    switch (state) {
        case eSUS_Speed2x: {
            // A character's own rate overrides the table if it lies above 0 and at most 10. A rate
            // of 3 gives 3; 0, 12 or the -1 used for a missing character fall through to the
            // parameter, and to 2 if that is missing too.
            std::shared_ptr<CharData> character = CharacterManager::GetCharData();
            const float rate = character ? character->GMBattleSpeedRate() : -1.0f;
            if (rate > 0.0f && rate <= 10.0f) return rate;
            return Parameter(EParamIndex::e380_BattleSpeedUp2nd, 2.0f);
        }
        case eSUS_Speed1x: return Parameter(EParamIndex::e379_BattleSpeedUp1st, 1.5f);
        default: return 1.0f;
    }
}

// The setting and the time scale are written together and must stay equal, because BattlePause
// reads the setting to learn the speed it has to restore.
void GeneralExe::BattleSpeedUp(ESpeedUpState state) {
    const float speed = GetSpeedByState(state);
    GlobalPlayerSetting::SetBattleSpeed(speed);
    engine::Time::SetTimeScale(speed);
}

void GeneralExe::TempCancelSpeedUp(bool cancel) {
    const ESpeedUpState chosen = GlobalPlayerSetting::SpeedUpState();
    // Setting a speed here would end a running pause. While time stands still only the speed for
    // the resume is replaced, from the player's chosen state.
    if (Stopped()) {
        m_oriBattleSpeed = GetSpeedByState(chosen);
        return;
    }
    BattleSpeedUp(cancel ? eSUS_None : chosen);
}

void GeneralExe::BattlePause(bool pause) {
    if (pause) {
        // A second pause must not save the stopped speed. With 1.5 running, the first pause stores
        // 1.5 and sets 0; the second returns here, so the resume gives 1.5 and not 0.
        if (Stopped()) return;
        m_oriBattleSpeed = GlobalPlayerSetting::BattleSpeed();
        GlobalPlayerSetting::SetBattleSpeed(0.0f);
        engine::Time::SetTimeScale(0.0f);
        return;
    }
    // Resuming does not test whether a pause was on; it simply applies the last stored speed to
    // both places.
    GlobalPlayerSetting::SetBattleSpeed(m_oriBattleSpeed);
    engine::Time::SetTimeScale(m_oriBattleSpeed);
}

// ---- checks ----

void GeneralExe::ContinueBattleCheck() {
    std::shared_ptr<CharData> character = CharacterManager::GetCharData();
    if (!character || !character->ContiuneBattle()) return;
    TzUI::MainUI::LoadWindowUI<TzUI::WindowContiuneBattle>(TzUI::UIName::EUI::window_default,
                                                          [](TzUI::WindowContiuneBattle* window) {
                                                              if (window != nullptr) window->Init();
                                                          });
}

// Asks for the reward only once the server check has passed, the tutorial manager reports its
// lesson ended and no further lesson is due. If one condition fails nothing is sent or queued, so
// the event has to be raised again later.
void GeneralExe::LoginRewardCheck() {
    std::shared_ptr<CharData> character = CharacterManager::GetCharData();
    if (!character || !character->ServerCheckPass()) return;
    NoviceTeachingManager* tutorial = NoviceTeachingManager::Instance();
    if (tutorial == nullptr || !tutorial->m_endTeaching) return;
    if (CharacterManager::GetCanUseNoviceTeaching() != ENoviceType::eNT_None) return;
    SendData::luaCheckLoginReward();
}

void GeneralExe::NoviceUnlockCheck() {
    const ENoviceType type = CharacterManager::GetCanUseNoviceTeaching();
    if (type == ENoviceType::eNT_None) return;
    // All lessons but the hero equipment one load at once. That one needs the hero screen open
    // first, so it goes through a box whose answer calls NoviceReOpen.
    if (type != ENoviceType::eNT_HeroEquipUpGrade) {
        if (NoviceTeachingManager* tutorial = NoviceTeachingManager::Instance())
            tutorial->LoadNoviceTeachingDataByType(type);
        return;
    }
    using TzUI::WindowCheck;
    int textIndex = 0;
    if (const ParameterQueryTable* table = QueryDB::Parameter()) table->GetIntValue(EParamIndex::e427_, textIndex);
    const std::string text = Util::GetTextIndex(static_cast<ETextIndex>(textIndex));
    // The text is captured by value, since the window may finish loading after this method has
    // returned.
    TzUI::MainUI::LoadWindowUI<WindowCheck>(EUI::window_default, [text](WindowCheck* box) {
        if (box == nullptr) return;
        box->WindowType = WindowCheck::EWindowType::eWT_NoviceReOpen;
        // Yes and No get the same handler: either answer leads on to the lesson.
        auto reopen = WindowCheck::EventTriggerCheck::FromCallable([](std::any) { NoviceReOpen(); });
        box->m_EventTriggerCheck = reopen;
        box->m_EventCheckNo = reopen;
        box->InitWindow("", WindowCheck::ETextType::eTT_MidText, text, WindowCheck::ECostType::eCT_None, "",
                        WindowCheck::EBtnType::eBT_Yes);
    });
}

void GeneralExe::NoviceReOpen() {
    // Only while the equipment lesson is still the one to run (the box may
    // have waited while progress moved on): the hero screen on the newest
    // hero, then the lesson on it.
    if (CharacterManager::GetCanUseNoviceTeaching() != ENoviceType::eNT_HeroEquipUpGrade) return;
    TzUI::MainUI::LoadUI<TzUI::HeroUI>(EUI::ui_hero, false, [](TzUI::HeroUI* screen) {
        if (screen == nullptr || DB::instance() == nullptr) return;
        HeroDB* heroes = CharacterManager::GetHeroDB();
        // Sorted by the time of getting, downwards, so the front entry is the newest hero. With no
        // heroes the list is empty and the screen keeps the hero ID it already has.
        const std::vector<std::shared_ptr<HeroData>> newest =
            heroes != nullptr ? heroes->GetHeroBySort(eBJT_None, eSST_Down, ESortHeroType::eSGT_GotTime)
                              : std::vector<std::shared_ptr<HeroData>>();
        if (!newest.empty() && newest.front()) screen->m_HeroID = newest.front()->GetHeroID();
        // The hero ID is set before the screen is shown, and the lesson loads last because it runs
        // on that screen.
        TzUI::MainUI::SetUI(screen);
        if (NoviceTeachingManager* tutorial = NoviceTeachingManager::Instance())
            tutorial->LoadNoviceTeachingDataByType(ENoviceType::eNT_HeroEquipUpGrade);
    });
}

// ---- messages and tips ----

void GeneralExe::ShowSystemMessage(std::string content) {
    if (TzUI::MainUI* ui = TzUI::MainUI::main()) ui->ShowSystemMessage(content);
    // Each message restarts the clock, so the time-out counts from the latest one. With a hint
    // time of 3, a message at 0 and another at 2 seconds go together after 5.
    m_showTimer = 0.0f;
    m_showFlag = true;
}

// Only one tip can wait for its time-out. A new query hides the tip still waiting at once, since
// its remaining time is overwritten and nothing would hide it later.
void GeneralExe::TimeToDisableTip(DisableQuery query) {
    if (m_objDisableQuery && m_objDisableQuery->Obj) m_objDisableQuery->Obj->gameObject()->SetActive(false);
    m_objDisableQuery = std::move(query);
}

// Runs two independent time-outs, the system message counting up to its limit and the stage tip
// counting its own DisableTime down below 0.
void GeneralExe::Update() {
    const float dt = engine::Time::deltaTime();
    if (m_showFlag) {
        m_showTimer += dt;
        if (m_showTimer > m_ShowLockHintTime) {
            m_showFlag = false;
            if (TzUI::MainUI* ui = TzUI::MainUI::main()) ui->SetSceneTextShow(false);
        }
    }
    if (m_objDisableQuery) {
        m_objDisableQuery->DisableTime -= dt;
        if (m_objDisableQuery->DisableTime < 0.0f) {
            // The tip's object may have been destroyed while the time ran, so the reference is
            // tested; the query is dropped either way.
            if (m_objDisableQuery->Obj) m_objDisableQuery->Obj->gameObject()->SetActive(false);
            m_objDisableQuery.reset();
        }
    }
}

// ---- the treasure flight and the achievement dialog ----

void GeneralExe::TreasureShow(engine::Vector3 position) { StartRoutine(TreasureShowRoutine(position)); }

engine::Routine GeneralExe::TreasureShowRoutine(engine::Vector3 position) {
    TzUI::UI* overlay = TzUI::MainUI::GetUI<TzUI::UI>(EUI::ui_map_scene);
    engine::Ref<engine::Camera> camera = engine::Camera::main();
    // Leaves before anything is created, so there is nothing to clean up on this path.
    if (overlay == nullptr || !camera || !EffectManager::IsValid()) co_return;
    engine::Ref<engine::SceneObject> fly = engine::SceneObject::Create("TreasureFlyEffect");
    fly->transform()->SetParent(overlay->transform(), true);
    fly->transform()->SetPosition(camera->WorldToScreenPoint(position));
    // The instance ID is kept to remove exactly this effect at the end.
    const int effect =
        EffectManager::instance()->AddEffect("s70009", fly->transform(), 2.0f, engine::Vector3(1, 1, 1), false, false);
    // Without the info button the flight heads for a fixed point instead.
    engine::Ref<engine::Transform> info = overlay->transform()->Find("btn_info");
    const engine::Vector3 target = info ? info->position() : engine::Vector3(-200.0f, -780.0f, 0.0f);
    // The spiral: each frame the point of the frame before, then the next one.
    const engine::Vector3 origin = fly->transform()->position();
    engine::Vector3 next = origin;
    for (float t = 0.0f; t < TREASURE_SHOW_DURATION;) {
        t += engine::Time::deltaTime();
        // The object can be destroyed while the routine is suspended, so it is tested after each
        // wait before being moved.
        if (!fly) co_return;
        fly->transform()->SetPosition(engine::Vector3(next.x, next.y, 0.0f));
        // The radius grows by 200 a second and the angle by one turn a second. At t = 0.25 the
        // point lies 50 above the origin, at t = 0.5 it lies 100 to the right, where the spiral
        // ends after half a turn.
        const float r = 200.0f * t, a = 2.0f * engine::Mathf::PI * t;
        next = engine::Vector3(origin.x - r * std::cos(a), origin.y + r * std::sin(a), 0.0f);
        co_await engine::NextFrame();
    }
    if (!fly) co_return;
    const engine::Vector3 from = fly->transform()->position();
    // The factor is 2 * s because s runs to 0.5: the flight starts at a tenth of the way (s =
    // 0.05) and nears 1 as the loop ends.
    for (float s = 0.05f; s < TREASURE_SHOW_DURATION;) {
        if (!fly) co_return;
        fly->transform()->SetPosition(engine::Vector3::Slerp(from, target, 2.0f * s));
        s += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(0.3f);
    // The effect manager may have gone during the wait; the carrier object is destroyed
    // regardless.
    if (EffectManager::IsValid()) EffectManager::instance()->RemoveEffectByInstanceID(effect);
    if (fly) engine::Object::Destroy(fly.get());
}

void GeneralExe::AchievementDialog(int dialogGroupID) {
    // A group ID of 0 or less means no dialog.
    if (dialogGroupID <= 0) return;
    StartRoutine(TzUI::DialogOpener::PreloadAndShow(dialogGroupID));
}


// ---- the combat-power display ----

void GeneralExe::SetPower(PowerHintData hint) {
    m_NowValue = hint.m_InitValue;
    m_EndValue = hint.m_FinalValue;
    m_PowerCount = 0;
    // A rise of 20 or more is split into 20 steps with integer division: 1000 to 1450 steps by 22.
    // A smaller rise steps by 1, a fall by -1, and an unchanged value counts as a rise.
    const int d = hint.m_FinalValue - hint.m_InitValue;
    if (d >= 20) m_AddValue = d / 20;
    else m_AddValue = hint.m_FinalValue < hint.m_InitValue ? -1 : 1;
}

// The first call requests the template and the load callback shows the display; later calls reuse
// the display. A call made while the template is still loading shows nothing itself, but the
// callback uses the values of the latest SetPower.
void GeneralExe::ShowPowerUpMessage() {
    if (!m_isPowerLoading) {
        m_isPowerLoading = true;
        ILoadAdapter* loader = ResourceLoader::Adapter();
        if (loader == nullptr) return;
        engine::Ref<GeneralExe> self(this);
        loader->RequestUI(kPowerTemplate, [self](ObjectTemplatePtr prefab) {
            // The component may be gone by the time the template arrives, so the reference is
            // asked again here.
            GeneralExe* exe = self.get();
            if (exe == nullptr || !prefab) return;
            m_ElementPower() = engine::ObjectTemplate::Instantiate(*prefab, nullptr, false);
            if (m_ElementPower()) exe->ShowPower();
        });
        return;
    }
    if (m_ElementPower()) {
        m_ElementPower()->SetActive(true);
        ShowPower();
    }
}

void GeneralExe::ShowPower() {
    engine::SceneObject* display = m_ElementPower().get();
    if (display == nullptr) return;
    if (TzUI::MainUI* ui = TzUI::MainUI::main())
        if (ui->m_effectLayer) display->transform()->SetParent(ui->m_effectLayer->transform(), false);
    // The sign of the step picks the arrows, so SetPower has to come before this.
    const bool up = m_AddValue >= 1;
    for (const char* base : {kPower2, kPower3}) {
        SetActiveAt(*display, std::string(base) + "up", up);
        SetActiveAt(*display, std::string(base) + "down", !up);
    }
    // Looked up on each showing, as the display is shared while the text references belong to this
    // instance.
    m_PowerText1 = TextAt(*display, std::string(kPower2) + "num_force");
    m_PowerText2 = TextAt(*display, std::string(kPower3) + "num_force");
    ShowNumber(m_NowValue);
    display->SetActive(true);
    m_powershowTimer = 0.0f;
    m_powershowFlag = true;
}

void GeneralExe::ShowNumber(int value) {
    if (m_PowerText1) m_PowerText1->SetText(std::to_string(value));
    if (m_PowerText2) m_PowerText2->SetText(std::to_string(value));
}

// Three phases by the timer: up to 1 second a counting step every 0.05 seconds, then the final
// value, and after m_ShowPowerHintTime the display is hidden.
void GeneralExe::FixedUpdate() {
    if (!m_powershowFlag) return;
    m_powershowTimer += engine::Time::fixedDeltaTime();
    if (m_powershowTimer > m_ShowPowerHintTime) {
        m_powershowFlag = false;
        if (m_ElementPower()) m_ElementPower()->SetActive(false);
        return;
    }
    // Guarantees the exact end value whatever the step. For 1000 to 1450 the last counted value is
    // 1000 + 19 * 22 = 1418, and this branch then shows 1450; a long fall in steps of -1 jumps
    // here too.
    if (m_powershowTimer > 1.0f) {
        ShowNumber(m_EndValue);
        return;
    }
    // The counter lets the sound play on every second fixed step instead of each one.
    if (ms_update_count() % 2 == 1) AudioMgr::PlayOneShot("uisound015");
    ++ms_update_count();
    if (m_powershowTimer > static_cast<float>(m_PowerCount) * 0.05f) {
        int v = m_NowValue + m_PowerCount * m_AddValue;
        // Stops the count at the end value in either direction: 100 to 103 shows 100, 101, 102,
        // 103 and then stays at 103.
        if ((m_AddValue >= 1 && v >= m_EndValue) || (m_AddValue < 1 && v < m_EndValue)) {
            v = m_EndValue;
            ms_update_count() = 0;
        }
        ShowNumber(v);
        ++m_PowerCount;
    }
}
