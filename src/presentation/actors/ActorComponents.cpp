/*
 * Fills the engine's component registry with the types that actor models and effects are put
 * together from, and registers the animator state behaviours with them, all behind a guard that
 * lets the work run a single time.
 */
#include "presentation/actors/ActorComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "presentation/actors/ActorColorControler.h"
#include "presentation/actors/ActorEffectControler.h"
#include "presentation/actors/ActorModelData.h"
#include "presentation/actors/BaseLayerStateControler.h"
#include "presentation/actors/EffectControler.h"
#include "presentation/actors/SyncDummyPos.h"
#include "presentation/staging/audio/AudioPlayList.h"

void RegisterActorComponents() {
    // The initialiser of a function-local static runs on the first call alone, so later calls cost
    // a check and register nothing again.
    static const bool done = [] {
        engine::RegisterRenderComponents();
        engine::ComponentRegistry::Register<engine::Animator>();
        engine::ComponentRegistry::Register<ActorModelData>();
        engine::ComponentRegistry::Register<ActorEffectControler>();
        engine::ComponentRegistry::Register<ActorColorControler>();
        engine::ComponentRegistry::Register<SyncDummyPos>();
        engine::ComponentRegistry::Register<EffectControler>();
        engine::ComponentRegistry::Register<ParticleAutoDestruction>();
        engine::ComponentRegistry::Register<AudioPlayList>();
        RegisterActorStateBehaviours();
        return true;
    }();
    (void)done;
}
