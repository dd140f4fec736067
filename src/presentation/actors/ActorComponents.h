#pragma once
// Enters the component and state-behaviour types of actor models and effects
// for object templates and animator assets (once): ActorModelData,
// ActorEffectControler, ActorColorControler, SyncDummyPos, EffectControler,
// ParticleAutoDestruction, the layer controllers and AnimatorBehaviour, with
// the engine's render components and animator. The actor base and the
// effect manager call it before they make models or effects.
void RegisterActorComponents();
