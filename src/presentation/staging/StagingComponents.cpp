/*
 * Registers the component types used by the staged presentation with the engine's component
 * registry, so that object templates can build them. Audio, camera, animation and cutscene types
 * come in through registration functions of their own, while the remaining types are entered one
 * by one here. The whole list runs inside the initializer of a function-local static, so the first
 * call does the work and later calls pass straight through.
 */
#include "presentation/staging/StagingComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/rendering/Camera.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/audio/AudioPlayList.h"
#include "presentation/staging/audio/EnablePlaySound.h"
#include "presentation/staging/audio/TriggerPlaySound.h"
#include "presentation/staging/audio/UGUIAudioEvent.h"
#include "presentation/staging/cameras/CameraAct.h"
#include "presentation/staging/cameras/CameraLookAt.h"
#include "presentation/staging/cameras/CameraManager.h"
#include "presentation/staging/cameras/CameraShake.h"
#include "presentation/staging/cameras/KyImageEffectControler.h"
#include "presentation/staging/cameras/KyImageEffect_BlurFocus.h"
#include "presentation/staging/cameras/KyImageEffect_SceneBlack.h"
#include "presentation/staging/cameras/SplineWalker.h"
#include "presentation/staging/cutscenes/CutsceneComponents.h"
#include "presentation/staging/shows/ImageScrollingUVs.h"
#include "presentation/staging/shows/ScrollingUVs.h"
#include "presentation/staging/shows/TweenControler.h"

void RegisterStagingComponents() {
    // The language runs this initializer exactly once, even if two threads arrive together, so
    // repeated calls register nothing twice. The bool exists only to give the static something to
    // hold.
    static const bool done = [] {
        engine::Audio::RegisterComponents();
        engine::Camera::RegisterComponents();
        // A new component type of these parts needs its own line in this list, or must be entered
        // by one of the grouped functions called here, before a template can use it.
        engine::ComponentRegistry::Register<AudioMgr>();
        engine::ComponentRegistry::Register<AudioPlayList>();
        engine::ComponentRegistry::Register<EnablePlaySound>();
        engine::ComponentRegistry::Register<TzUI::TriggerPlaySound>();
        engine::ComponentRegistry::Register<UGUIAudioEvent>();
        engine::ComponentRegistry::Register<CameraManager>();
        engine::ComponentRegistry::Register<CameraAct>();
        engine::ComponentRegistry::Register<CameraLookAt>();
        engine::ComponentRegistry::Register<CameraShake>();
        engine::ComponentRegistry::Register<SplineWalker>();
        engine::ComponentRegistry::Register<KyImageEffectControler>();
        engine::ComponentRegistry::Register<KyImageEffect_SceneBlack>();
        engine::ComponentRegistry::Register<KyImageEffect_BlurFocus>();
        RegisterCutsceneTypes();
        engine::RegisterAnimationComponents();
        engine::ComponentRegistry::Register<TweenControler>();
        engine::ComponentRegistry::Register<ImageScrollingUVs>();
        engine::ComponentRegistry::Register<ScrollingUVs>();
        return true;
    }();
    (void)done;
}
