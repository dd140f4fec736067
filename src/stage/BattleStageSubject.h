#pragma once
// BattleStageSubject: the controller of one stage, owned by the stage
// adapter. It holds the stage's battle mode and scene row, the map and battle
// scene roots and lights and the battle root; it sets the stage up for its
// battle mode (InitStage), switches the view between the field map and the
// battle, starts each battle, handles the common results of node battles
// (score, mission completion, the death windows, the leave request), keeps
// the stage stars and steers the avatar's automatic path moves. The map
// screen observes it.
//
// State changes it asks for go to the adapter through "CHANGE_STATE". The
// flags BattleMode (the battle side shows) and IsBattle (a battle runs) are
// process-wide.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/engine/BattleTypes.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/ISubject.h"
#include "data/tables/ESceneType.h"
#include "data/tables/VarDefine.h"
#include "engine/Ref.h"
#include "world/scene/SceneCommonTool.h"

class IBattleSceneStrategy;
class Adventure;
class IBioData;
class IDataObserver;
class PlayerActor;
class SceneQueryRow;
class SceneTip;
class TimeStage;

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace TzTurnBattle {

class BattleGroupData;
class BattleStageAdapt;
class IStageAvatar;
class SBattlePrePareData;
class SBattleStagePrePareData;
class TurnBattleManager;

enum EStageFunc : std::int32_t { eEF_Adventure = 0, eEF_TimeStage = 1 };

class BattleStageSubject : public ISubject {
public:
    static constexpr EventKey SWITCH_AUTO_PATH_MOVE = EventKeys::SWITCH_AUTO_PATH_MOVE;
    static constexpr EventKey DO_AUTO_PATH_MOVE = EventKeys::DO_AUTO_PATH_MOVE;
    static constexpr EventKey STOP_AUTO_PATH_MOVE = EventKeys::STOP_AUTO_PATH_MOVE;
    static constexpr EventKey PERFORM_END = "PERFORM_END";
    static constexpr EventKey SAVE_BATTLE_DATA = EventKeys::SAVE_BATTLE_DATA;
    // The scene whose stage switches automatic path finding off.
    static constexpr int kNoAutoPathScene = 1010;
    // A round without music of its own plays the empty sound.
    static constexpr std::string_view kDefaultBattleMusic = VarDefine::EMPTY_SOUND;
    // The model the character rides in explore stages.
    static constexpr const char* kExploreCarrier = "m477";

    // Subscribes the automatic path moves and the battle saves; finds the
    // canvas.
    explicit BattleStageSubject(BattleStageAdapt* adapter);
    ~BattleStageSubject() override;

    // ---- set-up ----
    bool InitStage(std::shared_ptr<IBattleSceneStrategy> strategy, bool onlineMode);
    void SetScene();
    void InitSceneStar();
    bool SetBattleScene(IBattleSceneStrategy& strategy);
    bool InitMapStage(IBattleSceneStrategy& strategy, bool onlineMode);
    bool InitBattleStage(IBattleSceneStrategy& strategy);
    bool InitMainActor(int bornPointNo);

    // ---- battles ----
    bool StartBattle(IBattleSceneStrategy& strategy);
    void RandomPlayVoice12(const std::vector<std::shared_ptr<IBioData>>& bioDataList);
    void MapSceneSwitchBattle(bool isEnterBattle);
    void BattleSceneSwitchBattle(bool isEnterBattle);
    // With an avatar the map switch, else the battle-only switch.
    void AvatarSwitchBattle(bool isEnterBattle);
    void CommonBattleResult(EBattleResult result);
    // Whether the common result of a leave sends the exit request itself
    // (not on scenes with fail rewards, friend or guild battles, the abyss).
    bool LeaveSendsExitNode() const;
    int GetScore();
    bool IsMissionComplete();
    void SaveBattleData(std::shared_ptr<BattleGroupData> group);

    // ---- automatic path moves ----
    void SwitchAutoPathMoveMode();
    void AutoPathMove();
    void StopAutoPathMove();
    bool CanAutoMove() const;
    // The road sign or the first field monster that is no treasure,
    // whichever is nearer the player; null without either.
    engine::Transform* FindShortestTarget(IStageAvatar* player);

    // ---- the rest ----
    void SetSceneUIActive(bool active);
    engine::Ref<engine::SceneObject> GetCurrentLight() const;
    // The stage timer, then the explore events, by elapsed seconds.
    void Tick(float seconds);
    // Adds the observer to the explore events (eEF_Adventure) or the stage
    // timer (eEF_TimeStage) and tells it at once; nothing for another part
    // or without one.
    void SetObserver(EStageFunc func, IDataObserver* observer);
    static int Power(int value, int exp);
    void Dispose();

    int SceneID() const;
    ESceneType SceneType() const;
    EMapType MapType() const;
    const SceneQueryRow* CurrentScene() const { return m_currentScene; }
    SBattlePrePareData* CurrentBattle() const;
    SBattleStagePrePareData* BattleStagePrePareData() const;
    engine::Transform* TransCanvas() const;
    engine::Ref<engine::SceneObject> SceneRoot() const { return m_SceneRoot; }
    engine::Ref<engine::SceneObject> BattleSceneObjRoot() const { return m_BattleSceneObjRoot; }
    TurnBattleManager* BattleManager() const;
    TimeStage* GSTimeStage() const { return m_timeStage.get(); }
    Adventure* Adv() const { return m_adv.get(); }
    bool IsAdventure() const { return SceneType() == ESceneType::eST_Explore; }
    bool Disposed() const { return m_disposed; }
    // The stage's banners (none in the tutorial battle or once disposed).
    SceneTip* Tip() const { return m_SceneTip.get(); }

    static bool IsLockAutoMove();
    static bool BattleMode();
    static void SetBattleMode(bool value);
    static bool IsBattle();
    static void SetIsBattle(bool value);

    BattleStageAdapt* StageAdapter = nullptr;
    std::shared_ptr<IBattleSceneStrategy> BattleSceneStrategy;

private:
    void Subscribe(bool add);
    static void BindAvatar(PlayerActor* avatar);
    void ScoreStep();
    bool GoesOnToScore() const;

    const SceneQueryRow* m_currentScene = nullptr;
    bool m_disposed = false;
    std::shared_ptr<TimeStage> m_timeStage;
    std::unique_ptr<SceneTip> m_SceneTip;
    std::shared_ptr<Adventure> m_adv;
    engine::Ref<engine::SceneObject> m_transCanvas;
    engine::Ref<TurnBattleManager> m_battleManager;
    engine::Ref<engine::SceneObject> m_mapLight;
    engine::Ref<engine::SceneObject> m_battleLight;
    engine::Ref<engine::SceneObject> m_SceneRoot;
    engine::Ref<engine::SceneObject> m_sceneUI;
    engine::Ref<engine::SceneObject> m_BattleSceneObjRoot;
    // The battle HUD ("ui_game"): the battle view shows and hides it; the
    // stage does too, so that a battle without a view (a battle scene
    // without its cameras) leaves no HUD over the field and the result.
    engine::Ref<engine::SceneObject> m_battleUI;

    EventNote::Message<> m_OnSwitchAutoPath;
    EventNote::Message<> m_OnAutoPath;
    EventNote::Message<> m_OnStopAutoPath;
    EventNote::Message<std::shared_ptr<BattleGroupData>> m_OnSaveBattleData;
};

}  // namespace TzTurnBattle
