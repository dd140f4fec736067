/*
 * Makes the cutscene classes known to the engine by registering the controller component, the clip
 * and track kinds and the data asset type in one call. The engine's own cutscene components go in
 * first, then the game's kinds, each clip and track under a string name.
 */
#include "presentation/staging/cutscenes/CutsceneComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/cutscene/Cutscene.h"
#include "presentation/staging/cutscenes/CutsceneController.h"
#include "presentation/staging/cutscenes/CutsceneData.h"
#include "presentation/staging/cutscenes/KyActiveTweenerClip.h"
#include "presentation/staging/cutscenes/KyActorVoice.h"
#include "presentation/staging/cutscenes/KyAnimatorClip.h"
#include "presentation/staging/cutscenes/KyAnimatorPauseClip.h"
#include "presentation/staging/cutscenes/KyAnimatorTrack.h"
#include "presentation/staging/cutscenes/KyAudioClip.h"
#include "presentation/staging/cutscenes/KyCulling.h"
#include "presentation/staging/cutscenes/KyEffectClip.h"
#include "presentation/staging/cutscenes/KyPauseClip.h"
#include "presentation/staging/cutscenes/KySkinRenderClip.h"
#include "presentation/staging/cutscenes/KyUIText.h"
#include "presentation/staging/cutscenes/KyWorldEventClip.h"

void RegisterCutsceneTypes() {
    // The work sits in the initialiser of a function-local static, which the language runs once,
    // so a second call of RegisterCutsceneTypes registers nothing again.
    static const bool done = [] {
        engine::Cutscene::RegisterComponents();
        engine::ComponentRegistry::Register<CutsceneController>();
        // Each string repeats its class name by hand. Renaming a class leaves its registered name
        // as it was, so change a string only when the name itself is meant to change.
        engine::CutsceneTypes::RegisterClip<KyPauseClip>("KyPauseClip");
        engine::CutsceneTypes::RegisterClip<KyWorldEventClip>("KyWorldEventClip");
        engine::CutsceneTypes::RegisterClip<KyCulling>("KyCulling");
        engine::CutsceneTypes::RegisterClip<KyActorVoice>("KyActorVoice");
        engine::CutsceneTypes::RegisterClip<KyAudioClip>("KyAudioClip");
        engine::CutsceneTypes::RegisterClip<KyAnimatorClip>("KyAnimatorClip");
        engine::CutsceneTypes::RegisterClip<KyAnimatorPauseClip>("KyAnimatorPauseClip");
        engine::CutsceneTypes::RegisterClip<KyActiveTweenerClip>("KyActiveTweenerClip");
        engine::CutsceneTypes::RegisterClip<KyEffectClip>("KyEffectClip");
        engine::CutsceneTypes::RegisterClip<KySkinRenderClip>("KySkinRenderClip");
        engine::CutsceneTypes::RegisterClip<KyUIText>("KyUIText");
        engine::CutsceneTypes::RegisterTrack<KyAnimatorTrack>("KyAnimatorTrack");
        // No include above bears this track's name; its declaration arrives through one of the
        // other headers.
        engine::CutsceneTypes::RegisterTrack<KyActionTrack>("KyActionTrack");
        CutsceneData::RegisterAssetType();
        return true;
    }();
    (void)done;
}
