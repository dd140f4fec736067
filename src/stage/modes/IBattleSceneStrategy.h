#pragma once
// A battle mode: what one stage is (its scene row, the node record for node
// and expedition stages, the buffs added besides the scene buff). One is made
// for each stage and sent on the event bus with "LOAD_SCENE"; the scene flow
// loads the stage with it.
//
// The preload steps are run by the scene controller (world/scene), which
// hands them the stage's scene loader; the steps queue their requests and
// record some of them in the preload list. The stage controller
// (stage/BattleStageSubject) calls the switch between map and battle, the
// start of each battle and the result of each battle.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/RequestItem.h"
#include "battle/engine/BattleTypes.h"
#include "battle/engine/ESceneDataType.h"
#include "data/tables/EBattleTeamType.h"
#include "data/tables/ESceneType.h"
#include "engine/OrderedMap.h"
#include "engine/Routine.h"
#include "world/scene/SceneCommonTool.h"

class GuildData;
class SceneLoader;
class SceneQueryRow;
class SpellQueryRow;
class SceneTransferData;

namespace TzTurnBattle {
class BattleStageSubject;
class SBattleStagePrePareData;
}

enum EBattleSceneStrategyType : std::int32_t {
    eBSST_Normal = 0,
    eBSST_PVP = 1,
    eBSST_GuildFight = 2,
    eBSST_ExpeditionScene = 3,
};

class IBattleSceneStrategy {
public:
    virtual ~IBattleSceneStrategy() = default;

    virtual EBattleSceneStrategyType GetStrategyType() const = 0;

    // The stage's scene row; null (logged "SceneRow Null") when the mode got none.
    const SceneQueryRow* Scene() const { return m_Scene; }
    ESceneType SceneType() const { return m_SceneType; }
    // The node record of node and expedition stages; null for the others.
    const std::shared_ptr<SceneTransferData>& TransData() const { return m_TransData; }
    // Buffs added besides the scene buff; null without a scene row.
    const std::shared_ptr<std::vector<int>>& ExtraBuffs() const { return m_ExtraBuffs; }
    EBattleTeamType PlayerTeam() const { return m_PlayerTeam; }
    // The stage's prepared battles, made by the modes of server-computed
    // battles when they are built; null for the other modes until the stage
    // flow makes theirs.
    const std::shared_ptr<TzTurnBattle::SBattleStagePrePareData>& BattleStagePrePareData() const {
        return m_BattleStagePrePareData;
    }

    // ---- preload steps (the scene controller runs them in this order) ----
    // The scenes and world of the stage; the base queues nothing.
    virtual engine::Routine PreLoadScene(SceneLoader& sceneLoader);
    // The models of the teams; the base queues nothing.
    virtual void PreLoadActor(SceneLoader& sceneLoader) { (void)sceneLoader; }
    // The stage's cutscenes, then the resources of its buffs.
    virtual engine::Routine PreLoadOthers(SceneLoader& sceneLoader);

    // ---- the stage flow ----
    // Shows the battle side (true) or leaves it (false).
    virtual void SwitchScene(TzTurnBattle::BattleStageSubject& stageSubject, bool isEnterBattle) = 0;
    // What the mode does with the result of a battle.
    virtual void BattleResult(TzTurnBattle::BattleStageSubject& stageSubject,
                              TzTurnBattle::EBattleResult battleResult) = 0;
    // Starts the current round of the current battle (the stage controller's
    // start); false when there is none or the preparation is invalid.
    virtual bool StartBattle(TzTurnBattle::BattleStageSubject& stageSubject);
    // The scene row's music; empty without a row.
    virtual std::string BGM() const;

    // The map type of the mode's scene type (the opening battle's while it
    // is registered).
    EMapType MapType() const;

    // The spells the player's guild lends in a scene: the decree's skill
    // while the decree lasts (scenes that allow decrees), and every
    // technology of skill type 2 (scenes that allow technology). Kept as
    // the last result in m_GuildSpellList; none without a guild, and none,
    // logged, without a scene row.
    static const std::vector<const SpellQueryRow*>& GetFamilySkillList(const GuildData* guild, const SceneQueryRow* scene);
    static std::vector<const SpellQueryRow*>& m_GuildSpellList();

    // The requests the preload recorded, by type.
    engine::OrderedMap<ESceneDataType, std::shared_ptr<RequestItem>> ScenePreloadList;
    template <class T>
    std::shared_ptr<T> GetScenePreLoadRequest(ESceneDataType type) const {
        const std::shared_ptr<RequestItem>* item = ScenePreloadList.get(type);
        return item != nullptr ? std::dynamic_pointer_cast<T>(*item) : nullptr;
    }

protected:
    explicit IBattleSceneStrategy(const SceneQueryRow* sceneRow);

    // ---- what several modes share ----
    // The end of a server-computed stage: "STAGE_END" with no delay.
    static void EndStageAtOnce();
    // The guild war data, asked for while the player's guild is at war.
    static void AskGuildWarData();

    const SceneQueryRow* m_Scene = nullptr;
    ESceneType m_SceneType = ESceneType::eST_None;
    std::shared_ptr<SceneTransferData> m_TransData;
    std::shared_ptr<std::vector<int>> m_ExtraBuffs;
    EBattleTeamType m_PlayerTeam = eBBTT_None;
    std::shared_ptr<TzTurnBattle::SBattleStagePrePareData> m_BattleStagePrePareData;
};
