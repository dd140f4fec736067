/*
 * Shows the stage banners by switching parts of a single effect object on and off. The constructor
 * creates the effect, looks up its parts once and subscribes one handler per tip event. A handler
 * hides all parts first and then passes its own to ShowPart, which turns it on, plays its sound,
 * requests the timed hiding and restarts the particles. The offline banner is the exception, as it
 * uses a panel of the battle HUD instead of an effect part. Dispose undoes the set-up once and
 * ignores further calls.
 */
#include "world/scene/SceneTip.h"

#include "battle/engine/IBattleUI.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "core/DisableQuery.h"
#include "core/EventKeys.h"
#include "core/Service.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/UtilTableText.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/staging/audio/AudioPlayList.h"

namespace {

// A missing root or node gives an empty reference, so every part is optional and a changed effect
// layout costs a banner, not a crash in the lookup.
engine::Ref<engine::Transform> Find(engine::Transform* root, const char* path) {
    if (root == nullptr) return {};
    engine::Ref<engine::SceneObject> node = root->gameObject()->FindChild(path);
    return node ? engine::Ref<engine::Transform>(node->transform()) : engine::Ref<engine::Transform>();
}

engine::Ref<engine::Text> FindText(engine::Transform* root, const char* path) {
    engine::Ref<engine::Transform> node = Find(root, path);
    return node ? node->gameObject()->GetComponent<engine::Text>() : engine::Ref<engine::Text>();
}

void Show(const engine::Ref<engine::Transform>& part, bool visible) {
    if (part) part->gameObject()->SetActive(visible);
}

}  // namespace

SceneTip::SceneTip(engine::Transform* canvas) : m_canvas(canvas) {
    EffectManager* effects = EffectManager::instance();
    m_sceneTipEffectID = effects->AddEffectOnDummy(EFFECT, canvas, -2.0f, false, false, true);
    // Without an effect object all parts stay empty. The handlers are still subscribed below, and
    // the offline banner works even then.
    if (engine::Ref<engine::SceneObject> effect = effects->GetEffectObject(m_sceneTipEffectID)) {
        m_sceneTipEffect = engine::Ref<engine::Transform>(effect->transform());
        m_particleRoot = effect->GetComponent<engine::ParticleSystem>();
        engine::Transform* root = m_sceneTipEffect.get();
        m_s01 = Find(root, "s01");
        m_s02 = Find(root, "s02");
        m_s02Elite = Find(root, "s02/warning/elite");
        m_s02Boss = Find(root, "s02/warning/boss");
        m_s03 = Find(root, "s03");
        m_s04 = Find(root, "s04");
        if (m_s03) {
            // Switched on only while its two texts are looked up; DisableAll below hides it again
            // with the rest.
            Show(m_s03, true);
            m_s03WaveText = FindText(m_s03.get(), "s70045/s07059/num_wave");
            m_s03WaveTextCover = FindText(m_s03.get(), "s70045/s07059_2/num_wave");
        }
        DisableAll();
    }
    // The messages are kept as members because Subscribe(false) has to hand the same objects to
    // Remove. Their callbacks capture this, so they must be off the bus before the tip is gone.
    m_OnStageStart = EventNote::Message<>::FromCallable([this] { ShowStageStartTip(); });
    m_OnBattleEnter = EventNote::Message<TzTurnBattle::EBattleType>::FromCallable(
        [this](TzTurnBattle::EBattleType type) { ShowBattleEnterTip(type); });
    m_OnOfflineBattleEnter = EventNote::Message<>::FromCallable([this] { ShowOfflineBattleEnterTip(); });
    m_OnContinueBattle = EventNote::Message<>::FromCallable([this] { ShowContinueBattleTip(); });
    m_OnTimeUp = EventNote::Message<>::FromCallable([this] { ShowTimeUpTip(); });
    Subscribe(true);
}

SceneTip::~SceneTip() {
    // Finalisation only marks it; a tip not disposed still lets go of the bus.
    if (!m_disposed) Subscribe(false);
    m_disposed = true;
}

void SceneTip::Dispose() { Dispose(true); }

void SceneTip::Dispose(bool disposing) {
    if (m_disposed) return;
    if (disposing) {
        m_s01 = m_s02 = m_s02Elite = m_s02Boss = m_s03 = m_s04 = {};
        m_s03WaveText = m_s03WaveTextCover = {};
        m_particleRoot = {};
        m_sceneTipEffect = {};
        // An id of 0 counts as no effect, and the manager may already be gone when the stage is
        // torn down.
        if (m_sceneTipEffectID != 0 && EffectManager::IsValid())
            EffectManager::instance()->RemoveEffectByInstanceID(m_sceneTipEffectID);
        Subscribe(false);
    }
    m_disposed = true;
}

// Both branches must name the same keys with the same messages. A key that is added but not
// removed would leave a callback into a destroyed tip.
void SceneTip::Subscribe(bool add) {
    if (add) {
        EventNote::Add(TIP_STAGE_START, m_OnStageStart);
        EventNote::Add(TIP_BATTLE_ENTER, m_OnBattleEnter);
        EventNote::Add(TIP_OFFLINE_BATTLE_ENTER, m_OnOfflineBattleEnter);
        EventNote::Add(TIP_CONTINUE_BATTLE, m_OnContinueBattle);
        EventNote::Add(TIP_TIME_UP, m_OnTimeUp);
    } else {
        EventNote::Remove(TIP_STAGE_START, m_OnStageStart);
        EventNote::Remove(TIP_BATTLE_ENTER, m_OnBattleEnter);
        EventNote::Remove(TIP_OFFLINE_BATTLE_ENTER, m_OnOfflineBattleEnter);
        EventNote::Remove(TIP_CONTINUE_BATTLE, m_OnContinueBattle);
        EventNote::Remove(TIP_TIME_UP, m_OnTimeUp);
    }
}

engine::Transform* SceneTip::Part(int index) const {
    switch (index) {
        case 1: return m_s01.get();
        case 2: return m_s02.get();
        case 3: return m_s03.get();
        case 4: return m_s04.get();
        default: return nullptr;
    }
}

void SceneTip::DisableAll() {
    Show(m_s01, false);
    Show(m_s02, false);
    // The two warnings sit below "s02" but have their own active state. If only the parent were
    // hidden, a boss warning would come back with the next ordinary battle.
    Show(m_s02Elite, false);
    Show(m_s02Boss, false);
    Show(m_s03, false);
    Show(m_s04, false);
}

void SceneTip::PlaySound(engine::Transform* part) {
    if (part == nullptr) return;
    if (engine::Ref<AudioPlayList> list = part->gameObject()->GetComponent<AudioPlayList>()) list->Play();
}

void SceneTip::TipReplay() {
    if (!m_particleRoot) return;
    // From the start again, the root with its children.
    for (const engine::Ref<engine::ParticleSystem>& particles :
         m_particleRoot->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        if (particles) particles->Play();
}

// No timer is kept here: the query carries the transform and the delay to the handler of the
// event.
void SceneTip::DisableAfter(engine::Transform* part) {
    EventNote::Invoke(EventKeys::TIME_TO_DISABLE_TIP, DisableQuery(part, TIP_REMOVE_TIME));
}

// Hides nothing itself, so the callers run DisableAll first. A missing part ends the call before
// any sound, hiding request or replay.
void SceneTip::ShowPart(engine::Transform* part, bool sound) {
    if (part == nullptr) return;
    // Comes first, so that the sound and the particles start on a part that is already active.
    part->gameObject()->SetActive(true);
    if (sound) PlaySound(part);
    DisableAfter(part);
    TipReplay();
}

void SceneTip::ShowStageStartTip() {
    DisableAll();
    ShowPart(m_s01.get(), true);
}

void SceneTip::ShowTimeUpTip() {
    DisableAll();
    ShowPart(m_s04.get(), true);
}

void SceneTip::ShowBattleEnterTip(TzTurnBattle::EBattleType battleType) {
    DisableAll();
    if (!m_s02) return;
    // The warning is set before its parent is shown, so the banner appears complete. Types other
    // than elite and boss get the plain banner.
    if (battleType == TzTurnBattle::eBAT_Elite) Show(m_s02Elite, true);
    if (battleType == TzTurnBattle::eBAT_Boss) Show(m_s02Boss, true);
    ShowPart(m_s02.get(), true);
}

void SceneTip::ShowContinueBattleTip() {
    DisableAll();
    const TzTurnBattle::SBattlePrePareData* battle = Service<TzTurnBattle::ITurnBattleStage>::Get().CurrentBattle();
    const std::string format = Util::GetTextIndex(eTI_432_Proportion);
    std::string wave;
    // The battle index counts from 0, so index 1 of 3 rounds passes 2 and 3 to the format. Without
    // a format or a current battle the text stays empty, which also wipes the number of an earlier
    // wave, and the banner is still shown.
    if (!format.empty() && battle != nullptr) wave = engine::Format(format, battle->BattleIndex() + 1, battle->TotalRound());
    if (m_s03WaveText) m_s03WaveText->SetText(wave);
    if (m_s03WaveTextCover) m_s03WaveTextCover->SetText(wave);
    ShowPart(m_s03.get(), true);
}

void SceneTip::ShowOfflineBattleEnterTip() {
    DisableAll();
    TzTurnBattle::TurnBattleManager* manager = Service<TzTurnBattle::ITurnBattleStage>::Get().TurnManager();
    TzTurnBattle::IBattleViewer* viewer = manager != nullptr ? manager->Viewer() : nullptr;
    TzTurnBattle::IBattleUI* hud = viewer != nullptr ? viewer->BattleUI() : nullptr;
    // A missing manager or viewer also ends up here as a null HUD, so manager can be used below
    // without another check.
    if (hud == nullptr) return;
    engine::SceneObject* panel = hud->ShowOfflineHeroInfo(manager->GroupData().get());
    // The panel is not one of the effect's parts, so DisableAll does not reach it and this request
    // is what hides it.
    if (panel != nullptr) DisableAfter(panel->transform());
}
