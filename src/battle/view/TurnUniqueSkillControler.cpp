/*
 * Stages a skill close-up as a set of reversible changes to live actors, and undoes them from
 * saved poses. SetPlayer records each pose just before changing it, and it hides the battle view
 * last, once nothing can fail any more. Restore is the shared way back: SetPlayer calls it when
 * staging breaks off part way, and CutSceneEnd calls it when the close-up is over. Both directions
 * rely on m_Attack, m_DefList and the saved source pose, so a new step that moves or relayers
 * something also needs its counterpart in Restore.
 */
#include "battle/view/TurnUniqueSkillControler.h"

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "battle/engine/IBattleUI.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/view/TrunBattleActor.h"
#include "battle/view/TurnBattleViewer.h"
#include "core/UtilScene.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/ParticleSystem.h"
#include "presentation/actors/ActorModelData.h"
#include "presentation/actors/SyncDummyPos.h"

namespace TzTurnBattle {

namespace {

// Tries the underscored name first and the spaced one only when that gives null, so models with
// either spelling work. The result is null when neither exists or there is no model, and callers
// have to test it.
engine::Transform* DummyOf(ActorModelData* model, const char* underscored, const char* spaced) {
    if (model == nullptr) return nullptr;
    engine::Transform* dummy = model->GetDummyByName(underscored);
    return dummy != nullptr ? dummy : model->GetDummyByName(spaced);
}

// Changes the object and everything below it. A negative index means that the name is not a known
// layer; that is logged and the layers stay as they were.
void SetLayer(engine::SceneObject* object, const char* layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    if (object == nullptr) return;
    if (layer < 0) {
        engine::Log::Error(std::string("The layer ") + layerName + " is not named");
        return;
    }
    Util::SetLayerRecursively(object, layer);
}

// Touches just the objects that carry a particle system, not their children, so the rest of an
// actor keeps the layer SetLayer gave it. An unknown layer name is skipped without a log line.
void SetParticlesLayer(const std::vector<engine::Ref<engine::ParticleSystem>>& particles, const char* layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    if (layer < 0) return;
    for (const engine::Ref<engine::ParticleSystem>& particle : particles)
        if (particle) particle->gameObject()->SetLayer(layer);
}

}  // namespace

TurnBattleViewer* TurnUniqueSkillControler::Viewer() { return GetComponent<TurnBattleViewer>().get(); }

bool TurnUniqueSkillControler::SetPlayer(BattleAttrData* attack, const std::vector<BattleAttrData*>& deferList,
                                         const SpellQueryRow* spell) {
    TurnBattleViewer* viewer = Viewer();
    // Up to the attacker check nothing has been changed, so these early exits need no Restore.
    if (attack == nullptr || deferList.empty() || spell == nullptr || viewer == nullptr) return false;
    TrunBattleActor* attacker = viewer->GetActor(attack->UId);
    if (attacker == nullptr) return false;
    ActorModelData* model = attacker->GetActorModelData().get();
    engine::Transform* slots = DummyOf(model, "monster_root", "monster root");
    cameraRoot = DummyOf(model, "camera_root", "camera root");
    m_Attack = attacker;
    // The world pose has to be read before the local rotation is reset below; Restore writes these
    // two values back.
    m_SourcePos = attacker->transform()->position();
    m_SourceRot = attacker->transform()->rotation();
    attacker->transform()->SetLocalRotation(engine::Quaternion::identity());
    if (cameraRoot) {
        cameraRoot->gameObject()->SetActive(true);
        // The true argument includes inactive objects in the search. The small near plane keeps
        // geometry very close to the camera from being clipped away in the close-up.
        engine::Ref<engine::Camera> camera = cameraRoot->gameObject()->GetComponentInChildren<engine::Camera>(true);
        if (camera) camera->nearClipPlane = 0.01f;
    }
    // Collected before any defender is hung below the attacker, while the search still finds the
    // attacker's own particle systems.
    const std::vector<engine::Ref<engine::ParticleSystem>> attackerParticles =
        attacker->GetComponentsInChildren<engine::ParticleSystem>(true);
    m_DefList.clear();
    m_HasDefList = true;
    for (std::size_t i = 0; i < deferList.size(); ++i) {
        BattleAttrData* defer = deferList[i];
        if (defer == nullptr) continue;
        // The slot is chosen by the position in deferList, not by how many were placed: with three
        // entries and a null in the middle, children 0 and 2 are used and child 1 stays empty. An
        // entry past the last child gets no slot, so its actor stays where it stands and is not
        // recorded.
        engine::Transform* slot =
            slots != nullptr && slots->childCount() > static_cast<int>(i) ? slots->GetChild(static_cast<int>(i)).get() : nullptr;
        TrunBattleActor* actor = viewer->GetActor(defer->UId);
        // A defender without an actor cancels the whole staging, even if others already stand in
        // their slots; Restore puts those back from m_DefList.
        if (actor == nullptr) {
            Restore();
            return false;
        }
        if (slot == nullptr) continue;
        // Taken before SetParent, because afterwards the parent and the world pose are those of
        // the slot.
        TurnUniqueSkillDeferData record{engine::Ref<TrunBattleActor>(actor), actor->transform()->parent(),
                                        actor->transform()->position(),
                                        actor->transform()->rotation()};
        actor->transform()->SetParent(slot, false);
        actor->transform()->SetLocalPosition(engine::Vector3::zero());
        if (actor != attacker) actor->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        m_DefList.push_back(record);
    }
    ILoadAdapter* loader = ResourceLoader::Adapter();
    std::shared_ptr<const nlohmann::json> effect =
        spell->m_ShootEffect1.empty() || loader == nullptr ? nullptr : loader->FetchEffect(spell->m_ShootEffect1);
    // The effect is looked up after the defenders have been moved, so a spell without one must
    // also go through Restore.
    if (!effect) {
        Restore();
        return false;
    }
    m_CutSceneEffect = engine::Object::Instantiate(*effect);
    if (model != nullptr && m_CutSceneEffect) Util::SetEffectSyncActorDummy(model, m_CutSceneEffect->transform());
    // The recursive change also reaches defenders hanging in the attacker's slots. The particle
    // layers therefore have to be set after it; in the opposite order it would overwrite them.
    SetLayer(attacker->gameObject(), CUTSCENE_LAYER);
    SetParticlesLayer(attackerParticles, DEFAULT_LAYER);
    for (const TurnUniqueSkillDeferData& record : m_DefList)
        if (record.m_Actor)
            SetParticlesLayer(record.m_Actor->GetComponentsInChildren<engine::ParticleSystem>(true), DEFAULT_LAYER);
    SetLayer(m_CutSceneEffect.get(), CUTSCENE_LAYER);
    // Done last, after every exit that answers false, which is why Restore does not deal with the
    // battle camera or the HUD.
    viewer->SetMainCamVisible(false);
    if (IBattleUI* ui = viewer->BattleUI()) ui->SetCutsceneUI(true, true);
    return true;
}

// Shows the battle camera and HUD again before the check on the staging, so they come back even
// when no attacker is left to restore.
void TurnUniqueSkillControler::CutSceneEnd() {
    if (TurnBattleViewer* viewer = Viewer()) {
        viewer->SetMainCamVisible(true);
        if (IBattleUI* ui = viewer->BattleUI()) ui->SetCutsceneUI(false, true);
    }
    if (!m_HasDefList || !m_Attack) return;
    ActorModelData* model = m_Attack->GetActorModelData().get();
    if (engine::Transform* rig = DummyOf(model, "camera_root", "camera root")) rig->gameObject()->SetActive(false);
    Restore();
}

void TurnUniqueSkillControler::Restore() {
    if (cameraRoot) cameraRoot->gameObject()->SetActive(false);
    // Clearing the reference after Destroy lets Restore run again without destroying the same
    // effect twice. On the failure paths of a first staging it is still empty here.
    if (m_CutSceneEffect) engine::Object::Destroy(m_CutSceneEffect.get());
    m_CutSceneEffect = nullptr;
    TrunBattleActor* attacker = m_Attack.get();
    if (attacker != nullptr) {
        SetLayer(attacker->gameObject(), DEFAULT_LAYER);
        attacker->SwitchAnState(IActorAnimState::Idle);
    }
    for (const TurnUniqueSkillDeferData& record : m_DefList) {
        TrunBattleActor* actor = record.m_Actor.get();
        if (actor == nullptr) continue;
        // The old parent is set first and the world pose afterwards, so the recorded position and
        // rotation are what finally holds, whatever the parent change did to them.
        actor->transform()->SetParent(record.m_SourceParent.get(), true);
        actor->transform()->SetPositionAndRotation(record.m_SourcePos, record.m_SourceRot);
        SetLayer(actor->gameObject(), DEFAULT_LAYER);
        actor->SwitchAnState(IActorAnimState::Idle);
    }
    // Comes after the defenders have left the slots, so turning the attacker back does not carry
    // them along.
    if (attacker != nullptr) attacker->transform()->SetPositionAndRotation(m_SourcePos, m_SourceRot);
}

// Compares actor identity against the recorded defenders; the attacker counts only if it was
// recorded as a defender too.
bool TurnUniqueSkillControler::ActorInDefCutSceneing(const TrunBattleActor* actor) const {
    if (actor == nullptr) return false;
    for (const TurnUniqueSkillDeferData& record : m_DefList)
        if (record.m_Actor.get() == actor) return true;
    return false;
}

}  // namespace TzTurnBattle
