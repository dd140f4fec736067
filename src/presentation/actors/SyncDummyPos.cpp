/*
 * Hangs an effect below a model and gives each matching direct child its dummy once; from then on
 * the component's LateUpdate does the following, frame by frame.
 */
#include "presentation/actors/SyncDummyPos.h"

#include "core/UtilText.h"
#include "engine/Layers.h"
#include "engine/SceneObject.h"
#include "engine/text/TextUtil.h"
#include "presentation/actors/ActorModelData.h"

void Util::SetEffectSyncActorDummy(ActorModelData* model, engine::Transform* effect) {
    if (!model || !effect) return;
    effect->SetParent(model->transform(), false);
    effect->SetLocalPosition(engine::Vector3::zero());
    SetLayerRecursively(effect->gameObject(), engine::Layers::NameToLayer(ActorModelData::CutSceneLayerStr));
    for (int i = 0; i < effect->childCount(); ++i) {
        engine::Ref<engine::Transform> child = effect->GetChild(i);
        // A child named " Hand_l " is looked up as "HAND_L".
        engine::Transform* dummy = model->GetDummyByName(engine::ToUpper(engine::Trim(child->gameObject()->name())));
        if (!dummy) continue;
        // Reusing a component already there lets a second call point the child at another dummy
        // instead of adding a second follower.
        engine::Ref<SyncDummyPos> sync = child->gameObject()->GetComponent<SyncDummyPos>();
        if (!sync) sync = child->gameObject()->AddComponent<SyncDummyPos>();
        sync->m_SyncDummy = dummy;
    }
}
