#pragma once
// What the battle engine asks of the battle view (TurnBattleViewer): the
// actors by combatant uid, the cameras, the HUD, floating texts, the death
// presentation, and the staging the battle flow starts through the view (the
// cutscene player's battle state, cutscene audio and voices, effects on scene
// points). Implemented by a component of the battle view on the battle root's
// object; the battle runs without one (headless) when none is there.
#include <memory>
#include <string_view>
#include <vector>

#include "battle/engine/BattleTypes.h"
#include "battle/engine/IBattleActor.h"
#include "battle/rules/ITurnBattleViewer.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

class SHUDTextData;
class SpellQueryRow;

namespace engine {
class Component;
class SceneObject;
class Transform;
}  // namespace engine

namespace TzTurnBattle {

class BattleAttrData;
class IBattleUI;

class IBattleViewer : public ITurnBattleViewer {
public:
    // The component the view is.
    virtual engine::Component* ViewerComponent() = 0;

    virtual void Reset() = 0;
    virtual void SetUIVisible(bool visible) = 0;
    virtual void SetActiveCam(ECameraType type, bool visible) = 0;
    virtual ECameraType NowCamType() = 0;
    virtual void InitBattleStageViewer(engine::Transform* flyDummy, engine::SceneObject* bossCam,
                                       engine::SceneObject* normalCam, engine::SceneObject* battleUIRoot) = 0;

    // Builds the battle actor of a combatant's creature at a position; none
    // when it fails. The view owns it.
    virtual IBattleActor* LoadActor(BattleAttrData& attr, const engine::Vector3& position) = 0;
    virtual void AddActor(int uid, IBattleActor* actor) = 0;
    IBattleActor* GetActor(int uid) override = 0;
    // Takes the combatant's actor off the field.
    virtual void ActorRecyle(int uid) = 0;
    virtual void SetAllActorVisible(bool visible) = 0;
    // Makes the physics bodies of every actor of a side kinematic.
    virtual void SetForceKinematic(EBattleTeamType team) { (void)team; }
    // True while a combatant without hit points still has an actor not in
    // Dead; asking switches the first such actor to Dead.
    virtual bool HasDeadProcess() = 0;

    virtual void PushHUDData(const std::shared_ptr<SHUDTextData>& data) = 0;
    // The unique-skill ready effect on the combatant's actor.
    virtual void AddUniqueEffect(BattleAttrData* attr) = 0;
    // The battle HUD; none before the view has one.
    virtual IBattleUI* BattleUI() = 0;

    // The cutscene player plays inside a battle (set) and whether it plays.
    virtual void SetCutsceneBattleState(bool inBattle) = 0;
    virtual bool IsCutscenePlaying() = 0;
    virtual void PlayCutSceneAudio(std::string_view name, bool isLoop) = 0;
    // The death line "h{0}_4" of a hero (id at least three digits).
    virtual void PlayHeroVoice_4(int heroID) = 0;
    // Stops the voice playing (a skipped unique skill's lines).
    virtual void StopVoice() {}
    virtual int AddEffectOnDummy(std::string_view name, engine::Transform* dummy, float existTime, bool isLoop,
                                 bool cutSceneLayer, bool keepRotate) = 0;

    // The unique skill's close-up, staged on the attacker's model when its
    // cutscene starts; false when it cannot be staged (nothing then stays
    // staged and the skill goes on without it). A view with nothing to stage
    // answers true.
    virtual bool StageUniqueSkill(BattleAttrData* attack, const std::vector<BattleAttrData*>& targets,
                                  const SpellQueryRow* spell) {
        (void)attack, (void)targets, (void)spell;
        return true;
    }
    // Ends the close-up and puts attacker and targets back; harmless when
    // nothing is staged.
    virtual void EndUniqueSkillStaging() {}
    // The skill-name banner of a spell, on the enemy side when isEnemy, and
    // the leader ability's display: shown by the battle HUD when there is one.
    virtual void SetSkillUiShow(const SpellQueryRow* spell, bool isEnemy) { (void)spell, (void)isEnemy; }
    virtual void SetAbilitySkillUIShow(const SpellQueryRow* spell) { (void)spell; }
    // Effects through the effect manager, their instance id (0 when not
    // shown): at a place for a time, and flying from a start to an end (the
    // travel value handed to its flight); the sound of a shown effect.
    virtual int AddEffect(std::string_view name, const engine::Vector3& position, const engine::Quaternion& rotation,
                          float existTime, bool isLoop) {
        (void)name, (void)position, (void)rotation, (void)existTime, (void)isLoop;
        return 0;
    }
    virtual int AddFlyEffect(std::string_view name, const engine::Vector3& start, const engine::Vector3& end,
                             float travel, const engine::Quaternion& rotation) {
        (void)name, (void)start, (void)end, (void)travel, (void)rotation;
        return 0;
    }
    virtual void PlayEffectSound(int instanceID) { (void)instanceID; }
    // The fly point of a shot (none before set-up).
    virtual engine::Transform* FlyDummy() const { return nullptr; }
    // Every actor with all its parts on a render layer.
    virtual void SetAllActorLayer(std::string_view layerName) { (void)layerName; }
    // The one screen effect of the current attack on the HUD: shown for a
    // time (replacing the one shown), and removed.
    virtual void AddUIEffect(std::string_view effectName, float existTime) { (void)effectName, (void)existTime; }
    virtual void RemoveNowUIEffect() {}
    // Hides (or shows again) the images of the view's free-camera stick.
    virtual void HideJoyStickImage(bool hide) { (void)hide; }
};

}  // namespace TzTurnBattle
