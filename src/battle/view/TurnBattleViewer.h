#pragma once
// TurnBattleViewer: the presentation side of one turn battle, a component on
// the battle root next to the battle manager. It maps combatant uids to
// their battle actors (loading them from the model pool), chooses and
// switches the normal or boss battle camera through the camera manager's bus
// keys, queues the floating texts and releases them at most one every 0.1 s
// of real time (buff notices at once), plays deaths one at a time for the
// engine's death check, and keeps the unique-skill aura and the one
// full-screen effect of the current attack.
//
// The battle manager it serves is the stage's battle root
// (BattleStageAdapt.TurnManager, through ITurnBattleStage). The battle HUD
// is attached to the battle UI root at set-up through the HUD's provider; the
// floating-text component is put on a child "HUDText" of the root when the
// root has none. The set-up also makes the free-camera stick from the scene's
// "Joystick" and "Stick" objects; its images are hidden and shown through the
// view, and nothing turns its reading into camera moves (the free camera
// moves by the HUD's camera button). The battle's cutscene commands ask the
// cutscene player through the view: its battle state is set while they play
// one, and they wait while it plays.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/engine/IBattleViewer.h"
#include "battle/rules/SHUDTextData.h"
#include "battle/view/HUDText.h"
#include "battle/view/TrunBattleActor.h"
#include "battle/view/TurnUniqueSkillControler.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "world/field/JoyStick.h"

namespace TzTurnBattle {

class TurnBattleManager;

class TurnBattleViewer : public engine::Component, public IBattleViewer {
public:
    static constexpr float HOME_TEAM_FOV = 55.0f;
    static constexpr float AWAY_TEAM_FOV = 55.0f;
    static constexpr float HUD_POP_DELAY = 0.1f;
    static constexpr const char* UNIQUE_EFFECT = "s01231";

    void Awake() override;
    void Update() override;

    // ---- IBattleViewer ----
    engine::Component* ViewerComponent() override { return this; }
    void Reset() override;
    void SetUIVisible(bool visible) override;
    void SetActiveCam(ECameraType type, bool visible) override;
    ECameraType NowCamType() override { return m_NowCamType; }
    void InitBattleStageViewer(engine::Transform* flyDummy, engine::SceneObject* bossCam,
                               engine::SceneObject* normalCam, engine::SceneObject* battleUIRoot) override;
    IBattleActor* LoadActor(BattleAttrData& attr, const engine::Vector3& position) override;
    void AddActor(int uid, IBattleActor* actor) override;
    TrunBattleActor* GetActor(int uid) override;
    void ActorRecyle(int uid) override;
    void SetAllActorVisible(bool visible) override;
    bool HasDeadProcess() override;
    void PushHUDData(const std::shared_ptr<SHUDTextData>& data) override;
    void AddUniqueEffect(BattleAttrData* attr) override;
    // The HUD the battle UI root carries (through Service<IBattleUIProvider>).
    IBattleUI* BattleUI() override;
    // The cutscene player's battle state, and whether it plays (false while
    // there is no player).
    void SetCutsceneBattleState(bool inBattle) override;
    bool IsCutscenePlaying() override;
    void PlayCutSceneAudio(std::string_view name, bool isLoop) override;
    void PlayHeroVoice_4(int heroID) override;
    void StopVoice() override;
    int AddEffectOnDummy(std::string_view name, engine::Transform* dummy, float existTime, bool isLoop,
                         bool cutSceneLayer, bool keepRotate) override;
    int AddEffect(std::string_view name, const engine::Vector3& position, const engine::Quaternion& rotation,
                  float existTime, bool isLoop) override;
    int AddFlyEffect(std::string_view name, const engine::Vector3& start, const engine::Vector3& end, float travel,
                     const engine::Quaternion& rotation) override;
    void PlayEffectSound(int instanceID) override;
    // Through UniSkillViewer (false without one).
    bool StageUniqueSkill(BattleAttrData* attack, const std::vector<BattleAttrData*>& targets,
                          const SpellQueryRow* spell) override;
    void EndUniqueSkillStaging() override;
    // The battle HUD's skill-name banner and leader-ability display (nothing
    // while there is no HUD).
    void SetSkillUiShow(const SpellQueryRow* spell, bool isEnemy) override;
    void SetAbilitySkillUIShow(const SpellQueryRow* spell) override;
    // The free-camera stick's images (nothing before set-up).
    void HideJoyStickImage(bool hide) override;

    // ---- the rest of the view ----
    void SetVisible(bool visible);
    void SetMainCamVisible(bool visible) { SetActiveCam(m_NowCamType, visible); }
    float GetZoomInFov(EBattleTeamType team) const {
        return team == eBBTT_AwayTeam ? AWAY_TEAM_FOV : HOME_TEAM_FOV;
    }
    std::vector<TrunBattleActor*> BattleActorList(EBattleTeamType team);
    void SetAllActorLayer(std::string_view layerName) override;
    void SetForceKinematic(EBattleTeamType team) override;
    bool AllInIdle();
    void RemoveUniqueEffectByActor(TrunBattleActor* actor);
    void AddDeadEffect(BattleAttrData* attr);
    void AddUIEffect(std::string_view effectName, float existTime) override;
    void RemoveNowUIEffect() override;
    void ShowHUDText(const std::shared_ptr<SHUDTextData>& data);
    void PopHUDText();
    void DelayPopHUD();

    engine::Transform* FlyDummy() const override { return m_FlyDummy.get(); }
    HUDText* HudText() const { return m_HudText.get(); }
    TurnUniqueSkillControler* UniSkillViewer() const { return m_UniSkillViewer.get(); }
    // The free-camera stick, made at set-up (none before).
    const JoyStick* FreeCamJoyStick() const { return m_joyStick ? &*m_joyStick : nullptr; }
    std::size_t QueuedTexts() const { return m_hudTextQueue.size(); }
    int UIEffectID() const { return m_UIEffectID; }

private:
    TurnBattleManager* Manager();
    // The side's combatants in team order (none without a manager).
    std::vector<BattleAttrData*> TeamOf(EBattleTeamType team);
    // Removes the unique-skill aura recorded under the uid.
    void RemoveUniqueEffect(int uid);

    ECameraType m_NowCamType = eNormalCam;
    engine::Ref<engine::Transform> m_FlyDummy;
    engine::Ref<engine::SceneObject> m_BattleUIRoot;
    engine::Ref<engine::Component> m_BattleUI;
    engine::Ref<HUDText> m_HudText;
    engine::Ref<TurnUniqueSkillControler> m_UniSkillViewer;
    std::optional<JoyStick> m_joyStick;
    float m_hudPopTimer = HUD_POP_DELAY;
    std::deque<std::shared_ptr<SHUDTextData>> m_hudTextQueue;
    std::string m_BattleTextAniList[7];
    std::map<int, int> m_UniueEffectMapping;
    std::map<int, engine::Ref<TrunBattleActor>> m_ActorMapping;
    int m_UIEffectID = 0;
};

}  // namespace TzTurnBattle
