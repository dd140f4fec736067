#pragma once
// What the battle engine asks of the battle HUD (TurnBattleUI): its set-up at
// each wave, the cutscene mode, the overhead bars and the skill damage
// counter.
#include "battle/engine/BattleTypes.h"

class SpellQueryRow;

namespace engine {
class SceneObject;
}

namespace TzTurnBattle {

class BattleGroupData;
class BattleRewardData;
class IBattleActionBar;
class SBattlePrePareTeamData;
class TrunBattleCharacter;
class TurnBattleTeam;

class IBattleUI {
public:
    virtual ~IBattleUI() = default;

    virtual void InitRewardData(const SBattlePrePareTeamData* homeTeam, BattleRewardData* rewardData,
                                EBattleTeamType playerTeam) = 0;
    // The hero rows of both sides.
    virtual void InitActorData(TurnBattleTeam& homeTeam, TurnBattleTeam& awayTeam) = 0;
    virtual void InitSpeedUp() = 0;
    virtual void InitBattleCharacter(TrunBattleCharacter* leader) = 0;
    virtual void HideTime() = 0;
    virtual void PVPMode() = 0;
    virtual void SetRoundActive(bool active, EBattleEndType endType) = 0;
    virtual void InitCameraButton(bool awayHasBoss) = 0;
    virtual IBattleActionBar* ActionBar() = 0;
    virtual void SetCutsceneUI(bool visible, bool useSkipIcon) = 0;
    virtual void SetAllHIDVisible(bool visible) = 0;
    // One combatant's overhead bar.
    virtual void SetHIDVisible(int uid, bool visible) { (void)uid, (void)visible; }
    // Resets the skill damage counter to 0 and shows it.
    virtual void ClearSkillDamage() = 0;
    // Adds a unique skill's shown hit to the counter and shows the sum.
    virtual void SetSkillDamageText(int damage) { (void)damage; }
    // What the view asks when it resets and shows the HUD: the per-battle
    // reset, the area frame of a held hero icon, the skill windows closed.
    virtual void Reset() {}
    virtual void AreaFrameSwitch(bool on) { (void)on; }
    virtual void CloseSkillWindows() {}
    // The skill-name banner (on the enemy side when enemy) and the leader
    // ability's display; the HUD shows them.
    virtual void SkillUIhow(const SpellQueryRow* spell, bool enemy) { (void)spell, (void)enemy; }
    virtual void AbilitySkillUIhow(const SpellQueryRow* spell) { (void)spell; }
    // Hides the leader ability's display (its effect object destroyed).
    virtual void SetAbilitySkillUIHide() {}
    // The player's request to skip the running unique-skill cutscene (the
    // skip overlay, or the stage timer at time-up): read by the unique-skill
    // command every frame, cleared by it once it has skipped.
    virtual bool SkipCutScene() { return false; }
    virtual void SetSkipCutScene(bool skip) { (void)skip; }
    // What the stage timer asks at time-up during a battle: the cutscene
    // skipped and the skill-name banners hidden. The attack commands hide
    // the banners too, at each state they enter and at a unique skill's end.
    virtual void SetSkipCutscene() { SetSkipCutScene(true); }
    virtual void SkillUIHide() {}
    // The panel of the other player's team of the battle group, filled and
    // shown (the offline battle's banner); none without one.
    virtual engine::SceneObject* ShowOfflineHeroInfo(const BattleGroupData* group) {
        (void)group;
        return nullptr;
    }
};

}  // namespace TzTurnBattle
