// DialogUI: the speaker models. Every distinct model of the group is loaded
// once before the first line and parked between uses; a line only moves,
// poses and scales models that are already there.
#include <memory>

#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/tables/VarDefine.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextUtil.h"
#include "presentation/actors/ActorModelData.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/actors/ModelHelper.h"
#include "presentation/actors/ModelPool.h"
#include "presentation/actors/ResourceUtil.h"
#include "presentation/staging/UtilSpecular.h"
#include "core/UtilText.h"
#include "ui/screens/dialog/DialogUI.h"
#include "ui/screens/dialog/HeroDialogAction.h"

namespace TzUI {

namespace {
// The model's animator, when the holder's actor has a model with one.
engine::Animator* AnimatorOf(HeroDialogAction* actor) {
    // Gives null for a missing actor, model data or animator alike, so callers need to test only
    // the result.
    if (actor == nullptr) return nullptr;
    ActorModelData* model = actor->GetActorModelData().get();
    return model != nullptr ? model->m_Animator.get() : nullptr;
}

}  // namespace

}  // namespace TzUI

// With no camera on the node: "Set Camera To DialHero No Cam" and nothing.
void Util::SetDialogHero(TzUI::HeroDialogAction& actor, engine::Transform* camera, const engine::Vector3& rotation,
                         const engine::Vector3& position, float size) {
    engine::Camera* cam = camera != nullptr ? camera->GetComponent<engine::Camera>().get() : nullptr;
    if (cam == nullptr) {
        engine::Log::Error("Set Camera To DialHero No Cam");
        return;
    }
    // Runs only for the first model placed, since the flag is false afterwards. With these planes
    // a model is visible between depths 0.3 and 5, which after the 2.8 push below means a table z
    // from about -2.5 to 2.2.
    if (cam->orthographic) {
        cam->orthographic = false;
        cam->nearClipPlane = 0.3f;
        cam->farClipPlane = 5.0f;
    }
    engine::Transform* ts = actor.transform();
    // Parenting comes first because the position and scale below are relative to the camera node,
    // while the rotation is set in world space. A table z of 0.5 ends up 3.3 in front of the
    // camera.
    ts->SetParent(camera, false);
    ts->SetRotation(engine::Quaternion::Euler(rotation));
    ts->SetLocalPosition(engine::Vector3(position.x, position.y, position.z + 2.8f));
    ts->SetLocalScale(engine::Vector3(size, size, size));
}

namespace TzUI {

// "m012$80" leaves "m012" in the argument and returns 0.8. Callers must pass a copy of the table's
// text, since the string is changed in place.
float DialogUI::ParseModelName(std::string& modelName) {
    const std::vector<std::string> parts = engine::Split(modelName, "$");
    if (parts.size() != 2) return 1.0f;
    modelName = parts[0];
    return engine::ParseFloat(parts[1]) / 100.0f;
}

// The result goes into the animator's battle parameter. The comparison is for the exact name, so
// "1012" gives 0 although it starts with "101".
float DialogUI::GetBattleValue(const std::string& animationName) {
    for (const char* battle : {"101", "201", "202", "3001", "701", "702", "751"})
        if (animationName == battle) return 1.0f;
    return 0.0f;
}

void DialogUI::LoadModel(const DialogQueryRow& row) {
    for (const SubDialogData& slot : row.m_SubDialogData) {
        // Slots are filled from the front: the first empty one ends the row, here as in SetModel.
        if (slot.m_Model.empty()) return;
        std::string name = slot.m_Model;
        ParseModelName(name);
        bool known = false;
        // The pool is keyed by the name without its size, so "m012$80" and "m012$120" share one
        // model and SetModel scales it for each line.
        for (const DialogModelData& entry : m_actorPool) known = known || entry.m_modelName == name;
        if (known) continue;
        std::string asset;
        ModelType kind = ModelType::eNone;
        if (name[0] == 'b' || name[0] == 'm') {
            // Only the asset name is rewritten. The pool keeps "b012" as its key, because SetModel
            // searches with the name as the table writes it; "b012" and "m012" are therefore two
            // entries built from the same asset.
            asset = engine::Replace(name, "b", "m");
            kind = ModelType::eBiology;
        } else if (name[0] == 'h') {
            asset = engine::Replace(name, "h", "m");
            kind = ModelType::eHero;
        } else if (name == "char") {
            std::shared_ptr<CharData> me = CharacterManager::GetCharData();
            asset = ModelHelper::ApplyCharacterItemRule(me ? me->CharacterStyle() : std::string());
            kind = ModelType::eChar;
        } else {
            return;
        }
        engine::Ref<engine::SceneObject> holder = engine::SceneObject::Create(asset);
        engine::Log::Info("dialog modelName = " + asset);
        engine::Ref<HeroDialogAction> actor = holder->AddComponent<HeroDialogAction>();
        // The player's model is built by ResourceUtil from the character, the others are loaded by
        // asset name into the same kind of holder.
        const bool loaded = kind == ModelType::eChar ? ResourceUtil::CreateChar(actor.get()) : actor->LoadActor(asset);
        if (!loaded) {
            // A model taken from the pool goes back, with its specular settings reset, before the
            // holder is destroyed; otherwise it would be destroyed as part of the holder. The
            // player's model does not go back to ModelPool and goes with its holder.
            if (kind != ModelType::eChar && actor) {
                Util::ResetModelSpecular(holder.get());
                if (actor->ModelRoot()) ModelPool::DespawnModel(actor->ModelRoot().get());
            }
            engine::Object::Destroy(holder.get());
            return;
        }
        if (engine::Animator* animator = AnimatorOf(actor.get())) animator->SetFloat(VarDefine::ANIM_BATTLE(), 0.0f);
        m_actorPool.emplace_back(name, kind, engine::Ref<engine::Transform>(holder->transform()));
        // Parked at once, so a model loaded for a later line is not seen before its turn.
        m_actorPool.back().ResetModel();
    }
}

void DialogUI::ResetModel() {
    for (DialogModelData& entry : m_actorPool) entry.ResetModel();
}

// Poses and places the row's models from the pool; nothing is loaded here. InitDialogData must
// have filled the pool, and the caller parks the previous line's models first.
void DialogUI::SetModel(const DialogQueryRow& row) {
    for (const SubDialogData& slot : row.m_SubDialogData) {
        if (slot.m_Model.empty()) return;
        std::string name = slot.m_Model;
        const float size = ParseModelName(name);
        // The pointer into m_actorPool stays valid because nothing is added to the pool during
        // this loop.
        const DialogModelData* entry = nullptr;
        for (const DialogModelData& e : m_actorPool)
            if (e.m_modelName == name) entry = &e;
        if (entry == nullptr) {
            engine::Log::Error(engine::Format("Can't find dialogModelData with name({0})!!", name));
            return;
        }
        engine::Transform* holder = entry->m_modelTs.get();
        HeroDialogAction* actor = holder != nullptr ? holder->GetComponent<HeroDialogAction>().get() : nullptr;
        if (actor == nullptr || !actor->GetActorModelData()) {
            engine::Log::Error(engine::Format("DialogModel({0}) does not have HeroDialogAction!!", name));
            return;
        }
        if (engine::Animator* animator = AnimatorOf(actor)) {
            // The battle value is set before the state change so that the new state starts with
            // it. Update(0.0f) applies the pose at once without advancing time, so the model does
            // not show its old pose for a frame.
            animator->SetFloat(VarDefine::ANIM_BATTLE(), GetBattleValue(slot.m_Animation));
            actor->SwitchAnState(IActor::TransActionStringToState(slot.m_Animation), false);
            animator->Update(0.0f);
        }
        Util::SetDialogHero(*actor, m_CameraModel ? m_CameraModel->transform() : nullptr, slot.m_Rotation,
                            slot.m_Position, size);
        Util::AutoAdjustModelSpecular(actor->gameObject());
        // Comes after the placing, because the effect takes its position and rotation from the
        // model as it now stands.
        SetEffect(&slot, actor);
        if (engine::SceneObject* camera = m_CameraModel.get()) {
            // Takes the camera out of the screen's hierarchy with its local values kept and its
            // scale set to 1, so the screen's own scale no longer affects the models under it.
            // From here on the camera is not destroyed with the screen; ReleaseModels does that.
            camera->transform()->SetParent(nullptr, false);
            camera->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        }
    }
}

void DialogUI::SetEffect(const SubDialogData* subDialogData, HeroDialogAction* dialogAction) {
    if (subDialogData == nullptr || dialogAction == nullptr || subDialogData->m_Effect.empty()) return;
    ActorModelData* model = dialogAction->GetActorModelData().get();
    if (model == nullptr) return;
    const std::vector<std::string> parts = engine::Split(subDialogData->m_Effect, "$");
    const std::string effect = parts.size() == 2 ? parts[0] : std::string(subDialogData->m_Effect);
    // The part after "$" picks the attachment point: "fx$05" plays "fx" at "L05", while plain "fx"
    // plays at "L11".
    const std::string dummy = parts.size() == 2 ? "L" + parts[1] : std::string("L11");
    EffectManager::instance()->AddEffect(effect, model->GetDummyPos(dummy), dialogAction->transform()->rotation(), 2.0f,
                                         false);
}

// Puts the current line's models up again without touching its text, cutscene or event.
void DialogUI::RefreshModel() {
    ResetModel();
    if (const DialogQueryRow* row = Row(m_nowIndex)) SetModel(*row);
}

void DialogUI::ReleaseModels() {
    if (m_Released || !m_CameraModel) return;
    // Set before the work starts, so a repeated call returns at the test above.
    m_Released = true;
    for (DialogModelData& entry : m_actorPool) {
        engine::Transform* holder = entry.m_modelTs.get();
        // Pooled models are handed back before their holder is destroyed, since a child still
        // attached would be destroyed with it. The player's model skips this and goes with the
        // holder.
        if (entry.m_modelType != ModelType::eChar && holder != nullptr) {
            Util::ResetModelSpecular(holder->gameObject());
            engine::Ref<ActorModelData> model = holder->gameObject()->GetComponentInChildren<ActorModelData>();
            if (!model) {
                engine::Log::Error(engine::Format("Can't find ActorModelData in dialog model({0})!!", entry.m_modelName));
                continue;
            }
            // Built before DespawnModel, while the model is still in use under the name the pool's
            // name is derived from.
            const std::string poolName = Util::EliminateCloneWord(model->gameObject()->name()) + "_prefab";
            ModelPool::DespawnModel(model->gameObject());
            // Without the flag the pool stays, and the returned model can be used again.
            if (m_EndReleaseModel) ModelPool::DestroySpawnPool(poolName);
        }
        if (holder != nullptr) engine::Object::Destroy(holder->gameObject());
    }
    m_actorPool.clear();
    // SetModel has detached the camera from the screen, so it needs its own Destroy. It goes last
    // because holders in use are its children.
    engine::Object::Destroy(m_CameraModel.get());
}

}  // namespace TzUI
