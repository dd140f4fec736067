#pragma once
// Stand-ins for what the battle engine drives but does not own: the battle
// view with its actors, HUD and action bar, the presentation that adds the
// view, the stage the battle runs in, and hero records with fixed values.
//
// The actor double plays its animations over frames and raises the
// animation events the way battle actors do: an attack raises its hit shares
// on "EVENT_BATTLE_HIT" (one per frame), a shot raises "EVENT_BATTLE_SS" and
// "EVENT_BATTLE_SF" before its hits, a cutscene action raises
// "EVENT_CUT_SCENE_START" and "EVENT_CUT_SCENE_END", and the death animation
// ends with "EVENT_BATTLE_DEAD". Its physics body starts kinematic, as a
// battle actor's does; a pushing hit on it while dynamic keeps it sliding
// (not at rest) for a number of frames.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/IBattleActionBar.h"
#include "battle/engine/IBattleCommand.h"
#include "battle/engine/IBattleActor.h"
#include "battle/engine/IBattlePresentation.h"
#include "battle/engine/IBattleSettings.h"
#include "battle/engine/IBattleUI.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "battle/engine/state/SpellUseInfo.h"
#include "core/IDataObserver.h"
#include "data/player/BioHeroData.h"
#include "data/player/HeroData.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace tztest {

using namespace TzTurnBattle;

// A hero copy with fixed attributes and no spells (the battle's hero kind).
class TestHero : public BioHeroData {
public:
    TestHero(int id, EBioJobType job, int hp, int atk, int speed, int star = 1);
    int GetHeroID() const override { return m_ID; }
    std::shared_ptr<IBioData> Clone() const override { return std::make_shared<TestHero>(*this); }
};

class TestBattleViewer;

class TestBattleActor : public engine::Component, public IBattleActor {
public:
    // How the actor animates.
    std::vector<int> hitShares{100};  // one hit a frame after an attack starts
    float moveTime = 0.35f;           // seconds of every timed move
    float deathTime = 0.3f;           // seconds of the death animation
    bool raisesDeathEnd = true;       // false: the death animation never reports its end
    bool refusesDeath = false;        // true: the switch to Dead is refused (a buff action holds it)
    int slideFrames = 0;              // frames a pushing hit keeps a dynamic body sliding
    bool kinematic = true;            // the body

    void Update() override;

    // IBattleActor
    engine::Component* ActorComponent() override { return this; }
    std::string_view Name() override { return name(); }
    BattleAttrData* AttrData() override { return m_Attr; }
    void SetAttrData(BattleAttrData* attr) override { m_Attr = attr; }
    EBattleTeamType TeamType() override { return m_Team; }
    void SetTeamType(EBattleTeamType team) override { m_Team = team; }
    void SetForward(int forward) override { m_Forward = forward; }
    IActorAnimState NowState() override { return m_State; }
    void SetNowState(IActorAnimState state) override { m_State = state; }
    IActorAnimState BuffAction() override { return IActorAnimState::None; }
    void SwitchAnState(IActorAnimState state) override;
    // Ends the clip: no further cutscene events or hits.
    void AnimatorInterrupt() override;
    // The number a hit shows: its share. A hit with force pushes a dynamic body.
    std::string DoHurt(bool, bool hasForce, int damgePer, const STurnDamageData&, bool) override {
        if (hasForce && !kinematic) m_SlideLeft = slideFrames;
        return std::to_string(damgePer);
    }
    void SetForceKinematic() override {
        kinematic = true;
        m_SlideLeft = 0;
    }
    void SetForceDyna() override { kinematic = false; }
    bool IsRigidBodyStop() override { return kinematic || m_SlideLeft <= 0; }
    void SetAnimateAlways() override { m_AnimateAlways = true; }
    void SetStandDummy(engine::Transform*) override {}
    void SetExitDummy(engine::Transform*) override {}
    void SetSourceRot(const engine::Quaternion&) override {}
    void ResumeToSourceRot() override {}
    bool MoveToStandPos() override { return StartMove(); }
    bool MoveToExitPos() override { return StartMove(); }
    bool UpdateMove(float deltaTime) override;
    void SwitchMoveSpeed(bool isEnter) override { m_MoveSpeed = isEnter; }
    void SetVisible(bool visible) override { m_Visible = visible; }
    void RemoveAllEffect() override { ++effectsRemoved; }
    // ITrunBattleActor
    void AddBuffInfoText(const BuffQueryRow*, bool) override {}
    void RefreshBuffEffect(int, bool, std::string_view, std::string_view) override {}
    void RemoveBuffEffect(const BuffQueryRow*, bool) override {}
    void SetBuffAction(std::string_view) override {}
    void RefreshBuffAction() override {}

    bool Visible() const { return m_Visible; }
    bool AnimateAlways() const { return m_AnimateAlways; }
    int Forward() const { return m_Forward; }
    int effectsRemoved = 0;
    int interrupts = 0;
    std::vector<IActorAnimState> states;  // every state switched to

private:
    bool StartMove();

    BattleAttrData* m_Attr = nullptr;
    EBattleTeamType m_Team = eBBTT_None;
    int m_Forward = 0;
    IActorAnimState m_State = IActorAnimState::Idle;
    bool m_AnimateAlways = false;
    bool m_Visible = false;
    bool m_MoveSpeed = false;
    float m_MoveLeft = 0.0f;
    std::vector<int> m_PendingHits;
    int m_PendingPreludes = 0;  // shot and cutscene events still to raise before the hits
    bool m_CutsceneAction = false;
    float m_DeathLeft = -1.0f;
    int m_SlideLeft = 0;  // frames the body still slides
};

class TestActionBar : public IBattleActionBar, public IDataObserver {
public:
    void SetBarType(EBattleActionBarType type) override { barType = type; }
    void SetActionBarInfo(IBattleViewer*) override { ++infoSet; }
    void ShowSkillEffect(const std::vector<SpellUseInfo>& uses) override { shownUses = uses.size(); }
    void SkillEnd(BattleAttrData*) override {}
    IDataObserver* QueueObserver() override { return this; }
    // The command the queue entered.
    void Notify(ISubject* subject) override;
    void OnDestroy() override {}
    void ReleaseResource() override {}

    EBattleActionBarType barType = eBAB_Normal;
    int infoSet = 0;
    std::size_t shownUses = 0;
    std::vector<EBattleCommandName> entered;
};

class TestBattleUI : public IBattleUI {
public:
    void InitRewardData(const SBattlePrePareTeamData*, BattleRewardData*, EBattleTeamType) override { Log("Reward"); }
    void InitActorData(TurnBattleTeam&, TurnBattleTeam&) override { Log("Actors"); }
    void InitSpeedUp() override { Log("SpeedUp"); }
    void InitBattleCharacter(TrunBattleCharacter*) override { Log("Leader"); }
    void HideTime() override { Log("HideTime"); }
    void PVPMode() override { Log("PVPMode"); }
    void SetRoundActive(bool, EBattleEndType) override { Log("Round"); }
    void InitCameraButton(bool awayHasBoss) override { Log(awayHasBoss ? "CameraBoss" : "Camera"); }
    IBattleActionBar* ActionBar() override { return &bar; }
    void SetCutsceneUI(bool visible, bool) override { Log(visible ? "CutsceneUI on" : "CutsceneUI off"); }
    void SetAllHIDVisible(bool visible) override { Log(visible ? "Bars on" : "Bars off"); }
    void ClearSkillDamage() override { Log("ClearSkillDamage"); }
    void SetSkillDamageText(int damage) override { Log("SkillDamage " + std::to_string(damage)); }
    void SkillUIHide() override { Log("SkillUIHide"); }
    void SetAbilitySkillUIHide() override { Log("AbilityHide"); }
    bool SkipCutScene() override { return skipCutScene; }
    void SetSkipCutScene(bool skip) override { skipCutScene = skip; }
    bool skipCutScene = false;

    void Log(std::string line) { calls.push_back(std::move(line)); }
    bool HasCall(const std::string& line) const {
        for (const std::string& call : calls)
            if (call == line) return true;
        return false;
    }
    TestActionBar bar;
    std::vector<std::string> calls;
};

class TestBattleViewer : public engine::Component, public IBattleViewer {
public:
    // Combatants whose actor fails to load.
    std::vector<int> failLoad;
    // Frames the cutscene player reports playing after the battle state is
    // switched on.
    int cutsceneFrames = 0;

    engine::Component* ViewerComponent() override { return this; }
    // The battle frees its combatant records before it resets the view, so the
    // actors kept for the test to inspect drop theirs.
    void Reset() override {
        Log("Reset");
        for (auto& entry : actors)
            if (entry.second) entry.second->SetAttrData(nullptr);
    }
    void SetUIVisible(bool visible) override { uiVisible = visible; }
    void SetActiveCam(ECameraType type, bool visible) override;
    ECameraType NowCamType() override { return m_Cam; }
    void InitBattleStageViewer(engine::Transform* flyDummy, engine::SceneObject* bossCam,
                               engine::SceneObject* normalCam, engine::SceneObject* battleUIRoot) override;
    IBattleActor* LoadActor(BattleAttrData& attr, const engine::Vector3& position) override;
    void AddActor(int uid, IBattleActor* actor) override;
    TestBattleActor* GetActor(int uid) override;
    void ActorRecyle(int uid) override;
    void SetAllActorVisible(bool visible) override;
    // Every actor of the side's body kinematic.
    void SetForceKinematic(EBattleTeamType team) override;
    bool HasDeadProcess() override;
    void PushHUDData(const std::shared_ptr<SHUDTextData>& data) override { huds.push_back(data); }
    void AddUniqueEffect(BattleAttrData*) override { Log("UniqueEffect"); }
    IBattleUI* BattleUI() override { return &ui; }
    void SetCutsceneBattleState(bool inBattle) override;
    bool IsCutscenePlaying() override;
    void PlayCutSceneAudio(std::string_view name, bool) override { Log("Audio " + std::string(name)); }
    void PlayHeroVoice_4(int heroID) override { Log("Voice " + std::to_string(heroID)); }
    void StopVoice() override { Log("StopVoice"); }
    int AddEffectOnDummy(std::string_view name, engine::Transform*, float existTime, bool, bool, bool) override;
    int AddEffect(std::string_view name, const engine::Vector3&, const engine::Quaternion&, float existTime,
                  bool) override {
        Log("Effect " + std::string(name) + " " + std::to_string(existTime));
        return 1;
    }
    int AddFlyEffect(std::string_view name, const engine::Vector3&, const engine::Vector3&, float,
                     const engine::Quaternion&) override {
        Log("Fly " + std::string(name));
        return 1;
    }
    void AddUIEffect(std::string_view name, float existTime) override {
        Log("UIEffect " + std::string(name) + " " + std::to_string(existTime));
    }
    void RemoveNowUIEffect() override { Log("UIEffect off"); }
    // Every actor's object on the layer.
    void SetAllActorLayer(std::string_view layerName) override;
    bool StageUniqueSkill(BattleAttrData*, const std::vector<BattleAttrData*>& targets, const SpellQueryRow*) override {
        Log("Stage " + std::to_string(targets.size()));
        return !failsStaging;
    }
    void EndUniqueSkillStaging() override { Log("StageEnd"); }
    void SetSkillUiShow(const SpellQueryRow* spell, bool isEnemy) override {
        Log("Banner " + std::to_string(spell != nullptr ? spell->m_ID : 0) + (isEnemy ? " enemy" : " own"));
    }
    void SetAbilitySkillUIShow(const SpellQueryRow* spell) override {
        Log("Ability " + std::to_string(spell != nullptr ? spell->m_ID : 0));
    }

    void Log(std::string line) { calls.push_back(std::move(line)); }
    bool HasCall(const std::string& line) const;
    bool failsStaging = false;  // the unique skill's close-up cannot be staged

    TestBattleUI ui;
    std::vector<std::string> calls;
    std::vector<std::shared_ptr<SHUDTextData>> huds;
    std::map<int, engine::Ref<TestBattleActor>> actors;
    std::vector<int> loaded;    // uids whose actor was loaded, in order
    std::vector<int> recycled;  // uids whose actor was taken off the field
    bool uiVisible = false;
    bool initialised = false;

private:
    ECameraType m_Cam = eNormalCam;
    int m_CutsceneLeft = 0;
};

// Adds the view double to the battle root.
class TestPresentation : public IBattlePresentation {
public:
    void AddViewer(engine::SceneObject& battleRoot) override;
};

// The stage: its preparation data and, like the stage adapter, the next wave
// on "RESTART_TO_BATTLE".
class TestStage : public ITurnBattleStage {
public:
    TestStage();
    ~TestStage() override;

    bool HasStageAdapter() override { return true; }
    TurnBattleManager* TurnManager() override { return manager.get(); }
    SBattleStagePrePareData* BattleStagePrePareData() override { return stage.get(); }
    void SetIsBattle(bool isBattle) override { this->isBattle = isBattle; }
    void AddSceneStar(ESceneInfoTargetType type, int value) override;
    int SceneID() override { return sceneID; }

    engine::Ref<TurnBattleManager> manager;
    std::shared_ptr<SBattleStagePrePareData> stage;
    bool isBattle = true;
    int sceneID = 0;
    int dieStars = 0;
    int uniqueStars = 0;
    int restarts = 0;

private:
    void Restart(bool fullHp);
};

class TestSettings : public IBattleSettings {
public:
    bool AutoBattle() override { return autoBattle; }
    bool autoBattle = false;
};

}  // namespace tztest

namespace tztest {

// One of the player's own heroes with fixed attributes (the own-hero kind).
class TestOwnHero : public HeroData {
public:
    TestOwnHero(int id, EBioJobType job, int hp, int atk, int speed);
    std::shared_ptr<IBioData> Clone() const override { return std::make_shared<TestOwnHero>(*this); }
};

}  // namespace tztest
